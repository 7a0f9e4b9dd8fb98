// The curriculum templates that come with the program: written at build time
// into the program folder's Plantillas from their readable descriptions.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/dbf/Dbf.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// ZEL_PROGRAM_DIR must reach the compiler as a string macro. The tests read real files under that
// folder, so the templates have to be written there before the tests run.
const fs::path kPlantillas = fs::path(ZEL_PROGRAM_DIR) / "Plantillas";

TEST(PlantillasEnviadasTest, BlankTablesAndGeneralComeWithTheirTags) {
  // The same three blank tables are expected in the Plantillas folder itself and in its general
  // subfolder.
  for (const fs::path& carpeta : {kPlantillas, kPlantillas / "general"}) {
    for (const char* tabla : {"NomAsgpl", "NivCurPl", "AsigCurPl"}) {
      EXPECT_TRUE(fs::exists(carpeta / (std::string(tabla) + ".dbf"))) << carpeta << tabla;
      EXPECT_TRUE(fs::exists(carpeta / (std::string(tabla) + ".tag"))) << carpeta << tabla;
      dbf::Cursor cursor;
      // ASSERT ends the whole test at the first table that does not open, because the cursor calls
      // below need an open table.
      ASSERT_TRUE(cursor.open(dbf::Database(carpeta.string()), tabla).ok) << carpeta << tabla;
      // The cursor is placed on the first record before asking for the end; with no records it is
      // at the end at once.
      cursor.first();
      EXPECT_TRUE(cursor.eof()) << carpeta << tabla << " should be blank";
    }
  }
}

// Every course of the secondary-school template names only subjects of its
// own list, once each, with hours and one session digit per hour's worth.
TEST(PlantillasEnviadasTest, SecondarySchoolTemplateIsConsistent) {
  const dbf::Database base((kPlantillas / "ESO-Bachillerato").string());
  dbf::Cursor nombres, cursos, asignaturas;
  ASSERT_TRUE(nombres.open(base, "NomAsgpl").ok);
  ASSERT_TRUE(cursos.open(base, "NivCurPl").ok);
  // This name carries its extension and the two above do not, so open has to accept both forms.
  ASSERT_TRUE(asignaturas.open(base, "AsigCurPl.DBF").ok);

  // Filled before the subjects are read, so that each ABREV can be looked up below. A repeated
  // ABREV would keep only its last name.
  std::map<std::string, std::string> nombrePorAbrev;
  for (nombres.first(); !nombres.eof(); nombres.next())
    nombrePorAbrev[nombres.fieldAsString("ABREV")] = nombres.fieldAsString("NOMBRE");
  // A missing MAT yields an empty string and fails here. The hex escape ends at the t, which is
  // not a hex digit.
  EXPECT_EQ(nombrePorAbrev["MAT"], "Matem\xE1ticas");  // Windows-1252 in the table

  std::set<std::string> nivCurs;
  for (cursos.first(); !cursos.eof(); cursos.next()) {
    // The key is the plain joining of both fields: NIVEL "ESO" and CURSO "1" must give "ESO1".
    EXPECT_EQ(cursos.fieldAsString("NIVCUR"),
              cursos.fieldAsString("NIVEL") + cursos.fieldAsString("CURSO"));
    nivCurs.insert(cursos.fieldAsString("NIVCUR"));
  }
  EXPECT_EQ(nivCurs, (std::set<std::string>{"ESO1", "ESO2", "ESO3", "ESO4", "BACH1", "BACH2"}));

  std::map<std::string, std::set<std::string>> porCurso;
  std::map<std::string, int> comunes;
  for (asignaturas.first(); !asignaturas.eof(); asignaturas.next()) {
    const std::string nivCur = asignaturas.fieldAsString("NIVCUR");
    const std::string abrev = asignaturas.fieldAsString("ABREV");
    const std::string bloque = asignaturas.fieldAsString("BLOQUE");
    EXPECT_TRUE(nivCurs.count(nivCur)) << nivCur;
    EXPECT_TRUE(nombrePorAbrev.count(abrev)) << abrev << " has no name";
    // insert reports false in second when the subject is already in that course's set. The same
    // subject in another course is fine.
    EXPECT_TRUE(porCurso[nivCur].insert(abrev).second) << abrev << " twice in " << nivCur;
    EXPECT_TRUE(bloque == "C" || bloque == "O") << bloque;
    if (bloque == "C") ++comunes[nivCur];
    int sumaSesiones = 0;
    // Each character counts as one digit, so "211" adds up to 4 and NHORAS must read exactly "4",
    // as the comparison is between texts.
    for (char cifra : asignaturas.fieldAsString("SESIONES")) sumaSesiones += cifra - '0';
    EXPECT_EQ(std::to_string(sumaSesiones), asignaturas.fieldAsString("NHORAS"))
        << abrev << " in " << nivCur;
  }
  // A course without any "C" subject reads as 0 here and fails, instead of being skipped.
  for (const std::string& nivCur : nivCurs) EXPECT_GE(comunes[nivCur], 4) << nivCur;
}

}  // namespace
}  // namespace zel
