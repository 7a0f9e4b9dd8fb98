/*
 * Runs the windowless data service on a small school and checks both directions of flow: the load
 * calls turn model slots into table rows, and a row appended to the teacher table becomes a
 * teacher in the model. Each test installs the service in the seam before it builds the school.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dataentry/DatosSinVentana.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;
using DatosSinVentanaTest = MarcoPrueba;

// The windowless data view writes and reads the tables through the same
// bridges as the data view: every column, sort keys and grids included.
TEST_F(DatosSinVentanaTest, WritesEveryColumnThroughTheBridges) {
  DatosSinVentana datos;
  Instalada<ServiciosDatos> instalada(CosturaDatos(), &datos);
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.aula("A1");
  // The three N values differ from each other and from slot index 0, so a column filled from the
  // wrong entity, or with an index, would show.
  Profes[0].N = 10, Grupos[0].N = 20, Aulas[0].N = 30;
  const int l = e.linea("MAT", "1A", "P1", "A1", "2", "11");
  std::strcpy(Lineas[l].CodigoPref, "@x0:");
  Lineas[l].Cuadricula[0] = '0';
  e.asigProf("MAT", "1", "ESO", {{"P1", 2}});
  serviciosDatos().CargarTablaAsig();
  dbf::Cursor& asig = M().TablaAsig;
  ASSERT_TRUE(IrAId(asig, l));
  EXPECT_FALSE(asig.fieldAsString("PREF").empty());
  // Only the first place was set, so CUAD1 reads as one '0' and 59 dots.
  EXPECT_EQ(asig.fieldAsString("CUAD1"), "0" + std::string(59, '.'));
  EXPECT_EQ(asig.fieldAsInt("PROFN"), 10);
  EXPECT_EQ(asig.fieldAsInt("GRUPN"), 20);
  EXPECT_EQ(asig.fieldAsInt("AULAN"), 30);
  serviciosDatos().CargarTablaAsigProf();
  ASSERT_TRUE(IrAId(M().TablaAsigProf, 0));
  EXPECT_EQ(M().TablaAsigProf.fieldAsString("NGR1"), "2");
}

TEST_F(DatosSinVentanaTest, ANewTeacherRowReachesTheModel) {
  DatosSinVentana datos;
  Instalada<ServiciosDatos> instalada(CosturaDatos(), &datos);
  ConstructorEscuela e;
  e.profesor("P1");
  ASSERT_TRUE(M().TablaProf.Abrir());
  ASSERT_TRUE(M().TablaProf.append());  // the new-record event posts and reads the row
  // P1 holds slot 0, so the appended row must take slot 1.
  EXPECT_EQ(NumProfes, 2);
  EXPECT_EQ(Profes[1].ID, 1);
  EXPECT_NE(Profes[1].Ocupacion, nullptr);
  EXPECT_STREQ(Profes[1].ABREV, std::to_string(Profes[1].N).c_str());
}

}  // namespace
}  // namespace zel
