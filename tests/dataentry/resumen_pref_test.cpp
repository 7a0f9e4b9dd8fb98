/*
 * Checks the preference summary, a grid of days and hours whose cells hold two counts parted by a
 * slash. Teachers, groups or subject lines are counted from the model as it stands, so the school
 * must be complete, with claves() run where lines are joined, before ResumenPref is called.
 * Filters narrow what is counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "dataentry/ResumenPref.h"
#include "model/Modelo.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

TEST(ResumenPref, ShapeHeadingsAndHalvesCountedApart) {
  ConstructorEscuela e(5, 6, true);
  e.profesor("P1");
  e.profesor("P2");
  Profes[0].Cuadricula[1] = 'x';  // Monday, second half of the first hour
  FiltrosResumenPref f;
  f.prof = "  P1      x";  // cut to ten characters and trimmed
  const TablaResumenPref t = ResumenPref(ResumenDe::Profesores, f);
  // One column of hours plus 5 days of two halves makes 11; three heading rows plus 6 hours makes
  // 9.
  EXPECT_EQ(t.columnas, 11);
  EXPECT_EQ(t.filas, 9);
  EXPECT_EQ(t.Celda(0, 1), "Lunes");
  EXPECT_EQ(t.Celda(1, 0), "Hora");
  EXPECT_EQ(t.Celda(1, 1), "1\xAA/2");
  EXPECT_EQ(t.Celda(1, 2), "2\xAA/2");
  EXPECT_EQ(t.Celda(2, 2), ".p/xz");
  EXPECT_EQ(t.Celda(3, 0), " 1");
  // The left count takes the marks '.' and 'p', the right one 'x' and 'z'. Grid cell 1 is column 2
  // of the first hour, so the 'x' of P1 shows there as 0/1 and its neighbours stay 1/0.
  EXPECT_EQ(t.Celda(3, 1), "1/0");
  EXPECT_EQ(t.Celda(3, 2), "0/1");
  EXPECT_EQ(t.Celda(4, 2), "1/0");
  EXPECT_FALSE(t.columnaOculta[2]);
  // Both teachers with the pattern "*".
  EXPECT_EQ(ResumenPref(ResumenDe::Profesores, {}).Celda(3, 2), "1/1");
  EXPECT_EQ(ResumenPref(ResumenDe::Grupos, {}).Celda(3, 1), "0/0");
}

TEST(ResumenPref, LinesWithoutRoomsAndConnectionsCountOnce) {
  ConstructorEscuela e;  // whole hours
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A");
  e.profesor("P1");
  e.profesor("P2");
  e.aula("A1");
  e.linea("MAT", "1A", "P1", "", "2", "11");
  const int c1 = e.linea("LEN", "1A", "P2", "A1", "2", "11");
  const int c2 = e.linea("MAT", "1A", "P2", "", "2", "11");
  // Both lines join connection 5, so together they add one to the count.
  e.conecta(c1, 5, "1");
  e.conecta(c2, 5, "1");
  ASSERT_EQ(e.claves(), 1);
  TablaResumenPref t = ResumenPref(ResumenDe::Asignaturas, {});
  // The free line and the connection counted once.
  EXPECT_EQ(t.Celda(3, 1), "2/0");
  EXPECT_TRUE(t.columnaOculta[2]);
  EXPECT_EQ(t.Celda(1, 1), "");
  EXPECT_EQ(t.Celda(3, 2), "2/0");  // filled though hidden
  FiltrosResumenPref f;
  // The connection passes because one of its lines uses A1; the free line has no room and drops
  // out, leaving 1/0.
  f.aula = "A1";
  EXPECT_EQ(ResumenPref(ResumenDe::Asignaturas, f).Celda(3, 1), "1/0");
  f.aula = "ZZ";
  EXPECT_EQ(ResumenPref(ResumenDe::Asignaturas, f).Celda(3, 1), "0/0");
}

}  // namespace
