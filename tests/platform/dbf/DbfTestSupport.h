/*
 * Gives the table tests a fresh temporary folder opened as a database, plus helpers to fill
 * tables, read a column back and handle files as raw bytes. A test creates a table through db,
 * opens a cursor on it, adds rows with addRows and compares what column returns with the expected
 * list. readFile and writeFile go past the table layer, so tests can check what reached the disk
 * or damage it on purpose. A derived fixture that overrides SetUp must call this one first, since
 * db has no folder until then.
 */
#pragma once
// Shared fixture of the table-layer tests: a scratch folder as database and
// the assignment-lines layout (27 fields, 19 tags) as a realistic table.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel::dbf::testing {

inline std::vector<FieldDef> asigFields() {
  return {FieldDef::S("N"),           FieldDef::S("N2"),          FieldDef::S("ID"),
          FieldDef::C("ASIG", 10),    FieldDef::C("GRUP", 10),    FieldDef::C("PROF", 10),
          FieldDef::C("AULA0", 10),   FieldDef::C("AULA1", 10),   FieldDef::C("AULA2", 10),
          FieldDef::C("AULA3", 10),   FieldDef::C("AULA4", 10),   FieldDef::C("ACTIV", 10),
          FieldDef::C("NALUM", 4),    FieldDef::C("NHORAS", 3),   FieldDef::C("SESI", 28),
          FieldDef::C("TIPO", 1),     FieldDef::C("NCON", 3),     FieldDef::C("SESICON", 28),
          FieldDef::C("NCONFLEX", 3), FieldDef::C("NIVELCON", 2), FieldDef::C("EDIFICIO", 1),
          FieldDef::C("PREF", 80),    FieldDef::S("PROFN"),       FieldDef::S("GRUPN"),
          FieldDef::S("AULAN"),       FieldDef::C("CUAD1", 200),  FieldDef::C("CUAD2", 200)};
}

// Each tag is on a single field of asigFields and is named after it, so a field renamed there must
// be renamed here too.
inline std::vector<TagDef> asigTags() {
  std::vector<TagDef> tags;
  for (const char* f :
       {"N", "N2", "ID", "ASIG", "GRUP", "PROF", "AULA0", "AULA1", "AULA2", "AULA3", "AULA4",
        "ACTIV", "NCON", "NCONFLEX", "NIVELCON", "EDIFICIO", "PROFN", "GRUPN", "AULAN"})
    tags.push_back(TagDef::on(f));
  return tags;
}

// Binary mode keeps the bytes as they are, which offsets into a header depend on. A file that
// cannot be opened reads as an empty string, not as a failure.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DbfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db = Database(dir_.path().toStdString());
  }
  std::string folder() const { return dir_.path().toStdString(); }

  // Appends one row per entry, setting the named fields from text.
  static void addRows(Cursor& c,
                      const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
    // Each row is posted before the next append, so the cursor ends on the last row added. A
    // failed ASSERT leaves this helper, not the test that called it.
    for (const auto& row : rows) {
      ASSERT_TRUE(c.append()) << c.lastError();
      for (const auto& [field, value] : row)
        ASSERT_TRUE(c.setFieldString(field, value)) << c.lastError();
      ASSERT_TRUE(c.post()) << c.lastError();
    }
  }

  // The values of one field, walking the cursor from first to last.
  static std::vector<std::string> column(Cursor& c, const std::string& field) {
    // The walk moves the cursor and leaves it at the end, so a test that needs its old row must
    // seek it again. Order, range and filter apply as they are set on the cursor.
    std::vector<std::string> values;
    for (c.first(); !c.eof(); c.next()) values.push_back(c.fieldAsString(field));
    return values;
  }

  // Declared before db, so it is destroyed after it; cursors held by derived fixtures go earlier
  // still. The folder is thus removed once they are gone.
  QTemporaryDir dir_;
  Database db;
};

}  // namespace zel::dbf::testing
