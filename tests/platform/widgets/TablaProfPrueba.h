/*
 * Builds the table anew for each test: SetUp creates the file with its tags, opens it through both
 * cursors, sets their orders, adds the rows through TablaProfList and leaves TablaProf on the
 * first one. Both cursors work on the same file, so a row posted through one can be read through
 * the other. A derived fixture with its own SetUp has to call this one before it uses db.
 */
#pragma once
// A teachers' table (the prof.dbf layout) in a scratch folder with a few
// rows, and the two table objects the pages use on it: TablaProf in N order
// and TablaProfList in ABREV order.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "platform/dbf/Dbf.h"

namespace zel::prueba {

class TablaProfPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db = dbf::Database(dir_.path().toStdString());
    using dbf::FieldDef;
    ASSERT_TRUE(
        db.createTable("prof.dbf",
                       {FieldDef::S("N"), FieldDef::S("N2"), FieldDef::S("ID"),
                        FieldDef::C("NOMBRE", 30), FieldDef::C("ABREV", 10), FieldDef::S("MAXHDIA"),
                        FieldDef::S("MINHDIA"), FieldDef::C("DEPART", 30), FieldDef::C("PREF", 80),
                        FieldDef::C("CUAD1", 200), FieldDef::C("CUAD2", 80)},
                       {dbf::TagDef::on("N"), dbf::TagDef::on("ABREV"), dbf::TagDef::on("NOMBRE"),
                        dbf::TagDef::on("DEPART")}));
    ASSERT_TRUE(TablaProf.open(db, "prof.dbf"));
    ASSERT_TRUE(TablaProfList.open(db, "prof.dbf"));
    ASSERT_TRUE(TablaProf.setIndex("N"));
    ASSERT_TRUE(TablaProfList.setIndex("ABREV"));
    for (int i = 1; i <= filas(); ++i) Anadir(i * 10, "T" + std::to_string(i), departamento(i));
    TablaProf.first();
  }

  // May be overridden for another number of rows; SetUp runs after construction, so the override
  // is the one called.
  virtual int filas() const { return 12; }
  static std::string departamento(int i) { return i % 3 == 0 ? "MAT" : "LEN"; }

  void Anadir(int n, const std::string& abrev, const std::string& depart) {
    ASSERT_TRUE(TablaProfList.append());
    TablaProfList.setFieldInt("N", n);
    // Numbers go up in tens and IDs from zero: 10 gives 0 and 120 gives 11.
    TablaProfList.setFieldInt("ID", n / 10 - 1);
    TablaProfList.setFieldString("ABREV", abrev);
    TablaProfList.setFieldString("NOMBRE", "Profesor " + abrev);
    TablaProfList.setFieldString("DEPART", depart);
    ASSERT_TRUE(TablaProfList.post()) << TablaProfList.lastError();
  }

  QTemporaryDir dir_;
  dbf::Database db;
  dbf::Cursor TablaProf;
  dbf::Cursor TablaProfList;
};

}  // namespace zel::prueba
