/*
 * Checks how Apila turns numbered lines into the stack of session records in SesionesHorario, from
 * index 0 to UltimaSesion, with pieces and connected lines linked in rings through Siguiente. The
 * order of calls matters: the lines are added, e.claves() builds their keys, OrdenAsig is filled
 * with the stacking order, and then Apila runs. A successful Apila uses up OrdenAsig and sets
 * HaySolucion, while a refused one leaves the stack as it was.
 */
#include "model/Apila.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Claves.h"
#include "model/Numerar.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;

namespace {

class ApilaTest : public ::testing::Test {
 protected:
  // The lines in index order, as the numbering would leave them when all
  // scored alike; the keys must have been built.
  static void OrdenPorIndice() {
    // Frees the previous table before the pointer is overwritten.
    LiberaOrdenAsig();
    // The word struct is needed because the global variable hides the type of the same name. The
    // trailing parentheses zero every record, the spare ones included.
    OrdenAsig = new struct OrdenAsig[NumLineas + EXTRA_REGISTROS]();
    for (int i = 0; i < NumLineas; ++i) OrdenAsig[i].Linea = i;
  }

  // The members of the ring of session s, walking Siguiente once.
  static std::vector<int> Anillo(int s) {
    // Stops at 100 members, so a chain that never returns to s gives a wrong list and not an
    // endless loop.
    std::vector<int> miembros{s};
    for (int k = SesionesHorario[s].Siguiente; k != s && miembros.size() < 100;
         k = SesionesHorario[k].Siguiente)
      miembros.push_back(k);
    return miembros;
  }

  // Captures the messages Apila shows, so tests can check whether it complained and whether it
  // left the screen busy.
  ScriptedScreen pantalla;
};

TEST_F(ApilaTest, TwoHourSessionGivesTwoLinkedPieces) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  int g = e.grupo("G");
  int p = e.profesor("P1");
  int l = e.linea("MAT", "G", "P1", "", "2", "2");
  ASSERT_EQ(e.claves(), 1);
  OrdenPorIndice();
  // The counter is global and may not start at zero, so the test compares against its value before
  // the call.
  const int piezasAntes = ContadorPiezas;
  ASSERT_EQ(Apila(), 1);
  ASSERT_EQ(UltimaSesion, 1);
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(OrdenAsig, nullptr);
  for (int i = 0; i < 2; ++i) {
    const Sesion& s = SesionesHorario[i];
    EXPECT_EQ(s.Linea, l);
    EXPECT_EQ(s.Grupo, g);
    EXPECT_EQ(s.Prof, p);
    EXPECT_EQ(s.Pieza, i);
    EXPECT_EQ(s.NumPiezas, 2);
    // Both pieces share one new IdPieza, and each carries the full duration of 2, not its own
    // part.
    EXPECT_EQ(s.IdPieza, piezasAntes + 1);
    EXPECT_EQ(s.Duracion, 2);
    EXPECT_EQ(s.Celda, -1);
    EXPECT_EQ(s.Columna, i);
    EXPECT_EQ(s.Fila, 0);
    EXPECT_EQ(s.NCON, SIN_VALOR);
    EXPECT_EQ(s.ProfElegido, SIN_VALOR);
  }
  EXPECT_EQ(SesionesHorario[0].Siguiente, 1);
  EXPECT_EQ(SesionesHorario[1].Siguiente, 0);
  EXPECT_EQ(ContadorPiezas, piezasAntes + 1);
}

TEST_F(ApilaTest, OneUnitSessionsAreRingsOfOne) {
  ConstructorEscuela e(5, 6, true);  // half-hour mode: one cell a unit
  e.asignatura("MAT");
  e.grupo("G");
  // The last literal is split because a hex escape takes in every hex digit that follows, and the
  // 1 would be read as part of \xBD.
  e.linea("MAT", "G", "", "", "1\xBD",
          "0\xBD"
          "1");
  ASSERT_EQ(e.claves(), 1);
  OrdenPorIndice();
  ASSERT_EQ(Apila(), 1);
  ASSERT_EQ(UltimaSesion, 2);
  EXPECT_EQ(SesionesHorario[0].Siguiente, 0);  // the half hour, a ring of one
  EXPECT_EQ(SesionesHorario[0].IdPieza, SIN_VALOR);
  EXPECT_EQ(SesionesHorario[0].Duracion, 1);
  EXPECT_EQ(Anillo(1), (std::vector<int>{1, 2}));
  // Columns keep counting across the sessions of a line, so the second session has columns 1 and
  // 2.
  EXPECT_EQ(SesionesHorario[2].Columna, 2);
}

// A connection puts its lines in rows and its units in columns: here one column with two rows, a
// in row 0 and b in row 1.
TEST_F(ApilaTest, TwoConnectedLinesGiveOneRing) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("FIS");
  e.grupo("G");
  e.grupo("H");
  e.profesor("P1");
  e.profesor("P2");
  int a = e.linea("MAT", "G", "P1", "", "1", "1");
  int b = e.linea("FIS", "H", "P2", "", "1", "1");
  e.conecta(a, 5, "1");
  e.conecta(b, 5, "1");
  ASSERT_EQ(e.claves(), 1);
  OrdenPorIndice();
  ASSERT_EQ(Apila(), 1);
  ASSERT_EQ(UltimaSesion, 1);  // the connected sessions are not stacked again
  EXPECT_EQ(Anillo(0), (std::vector<int>{0, 1}));
  EXPECT_EQ(SesionesHorario[0].Linea, a);
  EXPECT_EQ(SesionesHorario[1].Linea, b);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(SesionesHorario[i].Columna, 0);
    EXPECT_EQ(SesionesHorario[i].Fila, i);
    EXPECT_EQ(SesionesHorario[i].NCON, 5);
  }
  // No session is left in either text to be stacked on its own.
  EXPECT_EQ(std::string(InfoLineas[a].Sesiones), "*");
  EXPECT_EQ(std::string(InfoLineas[a].SesConex), "*");
}

// Two columns by two rows give four records, though the lines need only three. Line b has nothing
// in column 1, so record 3 is a filler, which has no line or subject but keeps its row, column and
// connection number.
TEST_F(ApilaTest, EmptyCellOfABlockGivesAFiller) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("FIS");
  e.grupo("G");
  e.grupo("H");
  e.profesor("P1");
  e.profesor("P2");
  int a = e.linea("MAT", "G", "P1", "", "2", "2");
  int b = e.linea("FIS", "H", "P2", "", "1", "1");
  e.conecta(a, 7, "2");  // two columns in one block
  e.conecta(b, 7, "1");  // only the first of them
  ASSERT_EQ(e.claves(), 1);
  OrdenPorIndice();
  ASSERT_EQ(Apila(), 1);
  ASSERT_EQ(UltimaSesion, 3);
  EXPECT_EQ(Anillo(0).size(), 4u);
  // Column by column, row 0 then row 1.
  EXPECT_EQ(SesionesHorario[0].Linea, a);
  EXPECT_EQ(SesionesHorario[1].Linea, b);
  EXPECT_EQ(SesionesHorario[2].Linea, a);
  const Sesion& relleno = SesionesHorario[3];
  EXPECT_EQ(relleno.Linea, SIN_VALOR);
  EXPECT_EQ(relleno.Asig, SIN_VALOR);
  EXPECT_EQ(relleno.Celda, -1);
  EXPECT_EQ(relleno.Fila, 1);
  EXPECT_EQ(relleno.Columna, 1);
  EXPECT_EQ(relleno.NCON, 7);
  EXPECT_EQ(SesionesHorario[0].Siguiente, 3);  // the first points to the last
  // The other links run downwards, so the ring goes 0, 3, 2, 1 and back to 0.
  EXPECT_EQ(SesionesHorario[3].Siguiente, 2);
}

TEST_F(ApilaTest, NoLinesLeavesAnEmptyStack) {
  ConstructorEscuela e;
  ASSERT_EQ(e.claves(), 1);
  OrdenPorIndice();
  ASSERT_EQ(Apila(), 1);
  // UltimaSesion is the index of the last record, so -1 means none; an empty stack still counts as
  // a solution.
  EXPECT_EQ(UltimaSesion, -1);
  EXPECT_EQ(HaySolucion, 1);
}

TEST_F(ApilaTest, WithoutNumberingThereIsNothingToStack) {
  ConstructorEscuela e;
  // A value that an empty stack would change to -1, so 0 afterwards shows that nothing was
  // touched.
  UltimaSesion = 0;
  DocumentoEnCurso.HaySolucion = 0;  // a school without a timetable (no transition drops only it)
  EXPECT_EQ(Apila(), 0);
  EXPECT_EQ(UltimaSesion, 0);
  EXPECT_EQ(HaySolucion, 0);
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(ApilaTest, RefusesAStackThatWouldNotFit) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("G");
  // Three texts of sessions but six one-unit records.
  e.linea("MAT", "G", "", "", "6", "222");
  ASSERT_EQ(e.claves(), 1);
  OrdenPorIndice();
  // Three sessions of two units need 3 * 2 = 6 records.
  EXPECT_EQ(SesionesNecesarias(), 6);
  CapSesiones = 5;
  // With a capacity of 5 the valid indices are 0 to 4, so record 5 is the first that must not be
  // written.
  const Sesion guarda = SesionesHorario[5];
  UltimaSesion = 0;
  EXPECT_EQ(Apila(), 0);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("EN APILA"), std::string::npos);
  EXPECT_EQ(UltimaSesion, 0);
  EXPECT_EQ(SesionesHorario[5].Linea, guarda.Linea);
  // The order table survives a refusal, which lets the second call succeed without numbering
  // again.
  EXPECT_NE(OrdenAsig, nullptr);
  EXPECT_FALSE(pantalla.busy());

  CapSesiones = 6;
  EXPECT_EQ(Apila(), 1);
  // Six records fit a capacity of 6 exactly, with the last at index 5.
  EXPECT_EQ(UltimaSesion, 5);
}

TEST_F(ApilaTest, StackFollowsTheOrderHardestOnTop) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("G");
  e.profesor("P1");
  int primera = e.linea("MAT", "G", "P1", "", "1", "1");
  int segunda = e.linea("MAT", "G", "P1", "", "2", "2");
  ASSERT_EQ(e.claves(), 1);
  LiberaOrdenAsig();
  OrdenAsig = new struct OrdenAsig[NumLineas + EXTRA_REGISTROS]();
  // The reverse of index order, so stacking by line index would fail: segunda fills records 0 and
  // 1, and primera record 2.
  OrdenAsig[0].Linea = segunda;
  OrdenAsig[1].Linea = primera;
  ASSERT_EQ(Apila(), 1);
  EXPECT_EQ(SesionesHorario[0].Linea, segunda);
  EXPECT_EQ(SesionesHorario[UltimaSesion].Linea, primera);
}

TEST_F(ApilaTest, BuildingComesFromTheLineElseItsRoom) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("G");
  e.aula("A1", 'C');
  int propia = e.linea("MAT", "G", "", "A1", "1", "1");
  // Both lines use room A1 of building C, but only this one has its own building, and that one
  // wins.
  e.l(propia).EDIFICIO = 'B';
  e.linea("MAT", "G", "", "A1", "1", "1");
  ASSERT_EQ(e.claves(), 1);
  OrdenPorIndice();
  ASSERT_EQ(Apila(), 1);
  EXPECT_EQ(SesionesHorario[0].EDIFICIO, 'B');
  EXPECT_EQ(SesionesHorario[1].EDIFICIO, 'C');
}

}  // namespace
