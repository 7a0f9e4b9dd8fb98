/*
 * Tests how department lines pass between the AsigDeparts array and their table, and how their
 * hours are totalled. Each test fills slots, writes the table with CargarTablaAsigDepart, changes
 * rows where needed and reads them back. The reader decides what is kept: unusable rows are left
 * out, unknown teachers lose their groups, and hours become whole numbers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dataentry/PuenteAsigDepart.h"
#include "model/Modelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;
using PuenteAsigDepartTest = MarcoPrueba;

// Fills one active record and raises the count if the slot lies beyond it. Teacher positions are
// left as the builder set them.
void LineaDepart(int i, const char* depart, const char* asig, const char* nhoras, int ngrupos) {
  RegAsigDepart& r = AsigDeparts[i];
  r.ID = i;
  std::strcpy(r.DEPART, depart);
  std::strcpy(r.ASIG, asig);
  std::strcpy(r.NHORAS, nhoras);
  r.NGRUPOS = ngrupos;
  r.MARCA = 1;
  r.TIPO = 'G';
  if (NumAsigDepart < i + 1) NumAsigDepart = i + 1;
}

TEST_F(PuenteAsigDepartTest, HoursOfALineAreGroupsTimesHours) {
  // The half sign counts as 0.5, so 2½ hours for 3 groups give 7.5. Empty hours count as zero, and
  // the text form drops decimals that are not needed.
  EXPECT_DOUBLE_EQ(HorasTotalesDepart("2\xBD", 3), 7.5);
  EXPECT_DOUBLE_EQ(HorasTotalesDepart("4", 2), 8.0);
  EXPECT_DOUBLE_EQ(HorasTotalesDepart("", 5), 0.0);
  EXPECT_EQ(TextoHoras(7.5), "7.5");
  EXPECT_EQ(TextoHoras(12), "12");
  EXPECT_EQ(TextoHoras(0.25), "0.25");
}

TEST_F(PuenteAsigDepartTest, TotalHoursAreRealInTheTableAndWholeInTheModel) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.profesor("P1");
  LineaDepart(0, "Ciencias", "MAT", "2\xBD", 3);
  LineaDepart(1, "Ciencias", "MAT", "1", 2);
  LineaDepart(2, "Lengua", "MAT", "3", 1);
  CargarTablaAsigDepart();
  dbf::Cursor& tabla = M().TablaAsigDepart;
  ASSERT_TRUE(tabla.setFilter("DEPART='Ciencias'"));
  tabla.setFiltered(true);
  // Just the visible rows are added: 2.5 x 3 + 1 x 2 = 9.5, leaving out the 3 hours of "Lengua".
  EXPECT_DOUBLE_EQ(RecalcularHorasDepart(tabla), 9.5);
  ASSERT_TRUE(IrAId(tabla, 0));
  EXPECT_DOUBLE_EQ(tabla.fieldAsDouble("THORAS"), 7.5);
  LeerTablaAsigDepart();
  // The table keeps 7.5 but the model's field is whole, so the half is cut off, not rounded up.
  EXPECT_EQ(AsigDeparts[0].THORAS, 7);
  EXPECT_EQ(AsigDeparts[1].THORAS, 2);
  EXPECT_EQ(AsigDeparts[2].ID, 2);  // the filter does not hide rows from the reader
  EXPECT_EQ(AsigDeparts[0].TIPO, 'G');
  EXPECT_EQ(tabla.filterText(), "DEPART='Ciencias'");
  EXPECT_TRUE(tabla.filtered());
}

TEST_F(PuenteAsigDepartTest, ReaderSkipsRowsBeyondTheCapacityAndPlaceholders) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  LineaDepart(0, "Ciencias", "MAT", "2", 1);
  LineaDepart(1, "Ciencias", "MAT", "2", 1);
  CargarTablaAsigDepart();
  dbf::Cursor& tabla = M().TablaAsigDepart;
  ASSERT_TRUE(IrAId(tabla, 1));
  ASSERT_TRUE(tabla.edit());
  // An ID beyond the array must be skipped, or reading would write outside it. The row's old slot
  // 1 then has no row and is freed.
  tabla.setFieldInt("ID", 1000);
  ASSERT_TRUE(tabla.post());
  ASSERT_TRUE(tabla.append());
  tabla.setFieldInt("ID", 5);
  // A row whose subject is "." is a placeholder, so slot 5 stays free although its ID is valid.
  tabla.setFieldString("ASIG", ".");
  ASSERT_TRUE(tabla.post());
  LeerTablaAsigDepart();
  EXPECT_EQ(NumAsigDepart, 1);
  EXPECT_EQ(AsigDeparts[1].ID, SIN_VALOR);
  EXPECT_EQ(AsigDeparts[5].ID, SIN_VALOR);
}

TEST_F(PuenteAsigDepartTest, TeacherPositionsKeepOnlyWhatNamesATeacher) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.profesor("P1");
  LineaDepart(0, "Ciencias", "MAT", "2", 3);
  CargarTablaAsigDepart();
  dbf::Cursor& tabla = M().TablaAsigDepart;
  ASSERT_TRUE(IrAId(tabla, 0));
  ASSERT_TRUE(tabla.edit());
  // A known teacher, the wildcard and an unknown name. For the last two the typed text is kept,
  // but the id, group count and group list are reset, so no groups hang on a position without a
  // teacher.
  const char* textos[] = {"P1", "*", "P9"};
  for (int n = 0; n < 3; ++n) {
    // Table fields count from 1 and array positions from 0, so PR1 lands in PR[0].
    const std::string k = std::to_string(n + 1);
    tabla.setFieldString("PR" + k, textos[n]);
    tabla.setFieldString("NGR" + k, "2");
    tabla.setFieldString("GR" + k, "A,B");
  }
  ASSERT_TRUE(tabla.post());
  LeerRegistroAsigDepart(tabla, 0);
  const RegAsigDepart& r = AsigDeparts[0];
  EXPECT_EQ(r.IdsProf[0], 0);
  EXPECT_EQ(r.NGR[0], 2);
  EXPECT_STREQ(r.GR[0], "A,B");
  for (int n = 1; n < 3; ++n) {
    SCOPED_TRACE(textos[n]);
    EXPECT_STREQ(r.PR[n], textos[n]);
    EXPECT_EQ(r.IdsProf[n], SIN_VALOR);
    EXPECT_EQ(r.NGR[n], 0);
    EXPECT_STREQ(r.GR[n], "");
  }
  EXPECT_EQ(NumeroLineaDepart[0], 1);
}

}  // namespace
}  // namespace zel
