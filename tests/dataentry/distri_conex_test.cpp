/*
 * Exercises the grid on which the sessions of a connection are arranged, one matrix row per level
 * and one column per simultaneous slot. Each test builds a school, has its keys assigned, loads
 * one connection and then exchanges, drags, resets or draws cells. The arrangement lives in global
 * state that the calls share, so loading must come before any other operation. Matrix cells count
 * from 0, while calls that take a grid position also count the headings, two rows above and one
 * column to the left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dataentry/DistriConex.h"
#include "model/Claves.h"
#include "model/Seams.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;

namespace {

constexpr int V = SIN_VALOR;
constexpr int FLEX = 12;

// A school whose flexible connection 12 is built from the given lines.
class DistriConexTest : public ::testing::Test {
 protected:
  // The loaded connection is global, so it is reset before and after each test to keep one
  // arrangement from leaking into the next.
  void SetUp() override { ReiniciarDistriConex(); }
  void TearDown() override { ReiniciarDistriConex(); }

  ConstructorEscuela e;

  // Starts by clearing the builder, so a test may call it twice. Keys must be assigned before a
  // connection is loaded, and clearing the change flag last lets a later ArchivoModificado of 1 be
  // put down to the operation under test.
  void Escuela(std::initializer_list<DatosLinea> lineas) {
    e.reinicia();
    for (const char* a : {"MAT", "LEN", "FIS"}) e.asignatura(a);
    for (const char* p : {"ANA", "LUIS", "EVA"}) e.profesor(p);
    for (const DatosLinea& l : lineas) e.linea(l);
    ASSERT_EQ(AsignaClav(), 1);
    DocumentoEnCurso.SinCambios();
  }
  static DatosLinea Una(const char* asig, const char* prof, int nivel = 1) {
    return {
        .asig = asig, .prof = prof, .sesi = "1", .sesicon = "1", .nconflex = FLEX, .nivel = nivel};
  }
  // Returns a reference into the live matrix, so a test can mark a session as placed by writing
  // its Celda.
  static CeldaConexion& C(int fila, int columna) {
    return *PunteroCeldaConexion(FLEX, fila, columna);
  }
  static std::vector<int> Fila(int fila, int columnas) {
    std::vector<int> v;
    for (int c = 0; c < columnas; ++c) v.push_back(C(fila, c).Linea);
    return v;
  }
};

TEST_F(DistriConexTest, PairExchangesFollowTheOdometerAndStartOverWhenUsedUp) {
  Escuela({Una("MAT", "ANA"), Una("LEN", "LUIS"), Una("FIS", "EVA")});
  CargarDistribucionConex(FLEX);
  ASSERT_EQ(Fila(0, 3), (std::vector<int>{0, 1, 2}));
  struct Pulsacion {
    bool cambia;
    std::vector<int> fila;
  };
  // Each exchange works on the row left by the one before, not on the starting row: {1, 0, 2} with
  // columns 0 and 2 exchanged gives {2, 0, 1}. The used-up press changes nothing but rewinds the
  // sequence, so the next press exchanges columns 0 and 1 again.
  const std::vector<Pulsacion> pulsaciones = {{true, {1, 0, 2}},   // (0, 1)
                                              {true, {2, 0, 1}},   // (0, 2)
                                              {true, {2, 1, 0}},   // (1, 2)
                                              {false, {2, 1, 0}},  // used up
                                              {true, {1, 2, 0}}};  // (0, 1) again
  for (std::size_t i = 0; i < pulsaciones.size(); ++i) {
    // Argument 2 is a grid row: after the two heading rows it means matrix row 0, level 1.
    EXPECT_EQ(OtraCombinacionNivel(2), pulsaciones[i].cambia) << i;
    EXPECT_EQ(Fila(0, 3), pulsaciones[i].fila) << i;
  }
  EXPECT_EQ(ArchivoModificado, 1);
}

TEST_F(DistriConexTest, APairOfTheSameLessonOrAPlacedSessionIsSkipped) {
  Escuela({Una("MAT", "ANA"), Una("MAT", "ANA"), Una("LEN", "LUIS")});
  CargarDistribucionConex(FLEX);
  // One press passes over the useless pair and goes straight on to (0, 2), so the user still sees
  // a change.
  EXPECT_TRUE(OtraCombinacionNivel(2));  // (0, 1) holds the same lesson twice
  EXPECT_EQ(Fila(0, 3), (std::vector<int>{2, 1, 0}));

  Escuela({Una("MAT", "ANA"), Una("LEN", "LUIS"), Una("FIS", "EVA")});
  CargarDistribucionConex(FLEX);
  C(0, 0).Celda = 7;  // column 0's session is placed
  // Both pairs that touch column 0 are ruled out, which leaves (1, 2). After that nothing remains,
  // so the next press returns false and keeps the row.
  EXPECT_TRUE(OtraCombinacionNivel(2));
  EXPECT_EQ(Fila(0, 3), (std::vector<int>{0, 2, 1}));
  EXPECT_FALSE(OtraCombinacionNivel(2));
  EXPECT_EQ(Fila(0, 3), (std::vector<int>{0, 2, 1}));
}

TEST_F(DistriConexTest, AnExchangeClashingWithAnotherRowIsRefused) {
  // Level 2 holds LUIS in column 0: LUIS's lesson may not move there.
  Escuela({Una("MAT", "ANA"), Una("LEN", "LUIS"), Una("FIS", "LUIS", 2)});
  CargarDistribucionConex(FLEX);
  // The candidate from column 1 is LUIS's, and row 1 already has LUIS in column 0. ANA's session
  // moving to column 1 meets no clash, but an exchange needs both moves to be possible, so it is
  // refused.
  EXPECT_FALSE(CeldaCompatible(FLEX, 0, C(0, 1), 0));
  EXPECT_TRUE(CeldaCompatible(FLEX, 0, C(0, 0), 1));
  EXPECT_FALSE(OtraCombinacionNivel(2));
  EXPECT_EQ(Fila(0, 2), (std::vector<int>{0, 1}));
  EXPECT_EQ(ArchivoModificado, 0);
}

TEST_F(DistriConexTest, ExchangesOnHighLevelsStayInBounds) {
  // One line with no teacher on each level 1 to 20, two more on level 16.
  e.reinicia();
  for (const char* a : {"MAT", "LEN", "FIS"}) e.asignatura(a);
  for (const char* p : {"ANA", "LUIS"}) e.profesor(p);
  for (int nivel = 1; nivel <= 20; ++nivel) e.linea(Una("FIS", "", nivel));
  e.linea(Una("MAT", "ANA", 16));
  e.linea(Una("LEN", "LUIS", 16));
  ASSERT_EQ(AsignaClav(), 1);
  CargarDistribucionConex(FLEX);
  ASSERT_EQ(Conexiones[FLEX].Filas, 21 - 1);
  ASSERT_EQ(Fila(15, 3), (std::vector<int>{15, 20, 21}));
  EXPECT_TRUE(OtraCombinacionNivel(2 + 15));
  EXPECT_EQ(DistriConex.NivelSeleccionado, 15);
  EXPECT_EQ(Fila(15, 3), (std::vector<int>{20, 15, 21}));
  // A row index past the matrix is brought back to its last row.
  OtraCombinacionNivel(2 + 40);
  EXPECT_EQ(DistriConex.NivelSeleccionado, 19);
}

TEST_F(DistriConexTest, DragPickUpAndDropRules) {
  Escuela(
      {{.asig = "MAT", .prof = "ANA", .sesi = "2", .sesicon = "2", .nconflex = FLEX, .nivel = 1},
       Una("LEN", "LUIS"),
       Una("FIS", "EVA", 2)});
  CargarDistribucionConex(FLEX);
  ASSERT_EQ(Fila(0, 3), (std::vector<int>{0, 0, 1}));
  // Pressing the second cell of the two-column session picks up all of it.
  EXPECT_TRUE(RecogerBloque(2, 1));
  EXPECT_EQ(DistriConex.ColumnaArrastre, 0);
  EXPECT_EQ(DistriConex.LongitudArrastre, 2);
  EXPECT_FALSE(SoltarBloque(1));  // its own second cell occupies the target
  EXPECT_EQ(Fila(0, 3), (std::vector<int>{0, 0, 1}));
  ASSERT_TRUE(RecogerBloque(2, 0));
  // Columns 0 to 2 are in use, so target 9 becomes column 3 and the block fills 3 and 4. Its old
  // cells are left as SIN_VALOR, without closing the gap.
  EXPECT_TRUE(SoltarBloque(9));  // past the last used column: the first free one
  EXPECT_EQ(Fila(0, 5), (std::vector<int>{V, V, 1, 0, 0}));
  EXPECT_EQ(ArchivoModificado, 1);

  // A placed session is not picked up, and its column refuses a drop.
  C(1, 0).Celda = 3;
  EXPECT_FALSE(RecogerBloque(3, 0));
  ASSERT_TRUE(RecogerBloque(2, 2));
  EXPECT_FALSE(SoltarBloque(0));
  EXPECT_EQ(Fila(0, 3), (std::vector<int>{V, V, 1}));
  ASSERT_TRUE(RecogerBloque(2, 2));
  EXPECT_TRUE(SoltarBloque(1));
  EXPECT_EQ(Fila(0, 3), (std::vector<int>{V, 1, V}));
}

TEST_F(DistriConexTest, ANormalConnectionOnlySelects) {
  // These lines use ncon instead of nconflex, which makes connection 5 a normal one. Pressing grid
  // row 3 still selects matrix row 1, although nothing is picked up.
  Escuela({{.asig = "MAT", .prof = "ANA", .sesi = "1", .sesicon = "1", .ncon = 5},
           {.asig = "LEN", .prof = "LUIS", .sesi = "1", .sesicon = "1", .ncon = 5}});
  CargarDistribucionConex(5);
  EXPECT_FALSE(RecogerBloque(3, 0));
  EXPECT_EQ(DistriConex.NivelSeleccionado, 1);
  EXPECT_FALSE(SoltarBloque(1));
}

TEST_F(DistriConexTest, DayAndHourOfAPlacedCell) {
  Escuela({Una("MAT", "ANA"), Una("LEN", "LUIS")});
  CargarDistribucionConex(FLEX);
  // With 12 half-hour cells to a day, 17 is one full day plus 5. That gives day 2, and 5 halves
  // into it is hour 3.5, counting hours from 1.
  C(0, 0).Celda = 2 * 6 + 5;  // Tuesday, third hour, second half
  C(0, 0).SesionPuesta = -1;
  // The position is given as column, then row, so (1, 2) is matrix cell (0, 0). The literal is
  // split because the 'a' after \xED would otherwise be read as another hexadecimal digit of the
  // escape.
  EXPECT_EQ(TextoDiaHoraCelda(1, 2),
            "D\xED"
            "a: 2, Hora: 3.5");
  C(0, 0).Celda = 0;
  EXPECT_EQ(TextoDiaHoraCelda(1, 2),
            "D\xED"
            "a: 1, Hora: 1.0");
  EXPECT_EQ(TextoDiaHoraCelda(2, 2), "");  // unplaced
  EXPECT_EQ(TextoDiaHoraCelda(0, 2), "");  // a heading
}

TEST_F(DistriConexTest, WhatEachCellShows) {
  Escuela(
      {{.asig = "MAT", .prof = "ANA", .sesi = "2", .sesicon = "2", .nconflex = FLEX, .nivel = 1},
       Una("LEN", "LUIS", 2)});
  NomAsignaturas[0].COLORFONDO = 0x00FF00;
  NomAsignaturas[0].COLORFUENT = 0x0000FF;
  CargarDistribucionConex(FLEX);
  // Only the second half of the two-column session is marked as placed, so the checks below show
  // that colocada is judged cell by cell.
  C(0, 1).Celda = 4;
  const AspectoCelda esquina = AspectoCeldaConex(0, 0, -1, -1);
  EXPECT_EQ(esquina.fondo, 0xFFFFFF);
  EXPECT_EQ(esquina.texto, "");
  const AspectoCelda titulo = AspectoCeldaConex(1, 0, -1, -1);
  EXPECT_EQ(titulo.texto, " 1");
  EXPECT_EQ(titulo.fondo, 0x808080);
  const AspectoCelda fila = AspectoCeldaConex(0, 2, -1, -1);
  EXPECT_EQ(fila.texto, " 1");
  EXPECT_EQ(fila.letra, 0x0000FF);  // the selected level in red
  const AspectoCelda primera = AspectoCeldaConex(1, 2, -1, -1);
  EXPECT_EQ(primera.texto, "MA");
  EXPECT_EQ(primera.fondo, 0x00FF00);
  EXPECT_EQ(primera.letra, 0x0000FF);
  // The next column continues the same session, so the two cells are drawn joined. The second cell
  // ends the session and does not join to the right.
  EXPECT_TRUE(primera.unirDerecha);
  EXPECT_FALSE(primera.colocada);
  const AspectoCelda segunda = AspectoCeldaConex(2, 2, 2, 2);  // the current cell
  // Being current changes the background from the subject's 0x00FF00 to 0x0000FF.
  EXPECT_EQ(segunda.fondo, 0x0000FF);
  EXPECT_FALSE(segunda.unirDerecha);
  EXPECT_TRUE(segunda.colocada);
  const AspectoCelda vacia = AspectoCeldaConex(3, 2, -1, -1);
  EXPECT_EQ(vacia.fondo, 0xFFFFFF);
  EXPECT_EQ(vacia.texto, "");
  EXPECT_EQ(AspectoCeldaConex(1, 1, -1, -1).fondo, 0xFFFFFF);  // block 1: white
}

TEST_F(DistriConexTest, GridSizeAndAnEmptyConnection) {
  Escuela({Una("MAT", "ANA"), Una("LEN", "LUIS")});
  const TamanoRejillaConex flexible = TamanoRejilla(FLEX);
  EXPECT_TRUE(flexible.visible);
  // Two used columns, the heading column and one free column at the end. The rows are one level
  // plus the two headings.
  EXPECT_EQ(flexible.columnas, 2 + 1 + 1);
  EXPECT_EQ(flexible.filas, 1 + 2);
  EXPECT_FALSE(TamanoRejilla(40).visible);  // no rows and no columns
}

TEST_F(DistriConexTest, FirstArrangementAnsweredNoTouchesNothing) {
  Escuela({Una("MAT", "ANA"), Una("LEN", "LUIS")});
  CargarDistribucionConex(FLEX);
  // Moves the row away from its first arrangement, so that a reset would be visible.
  ASSERT_TRUE(OtraCombinacionNivel(2));
  C(0, 0).Celda = 3;
  ScriptedScreen pantalla;
  pantalla.expectMessage("Hay sesiones colocadas", Answer::No);
  // The exchange above set the change flag. It is cleared here so that the 0 expected below proves
  // the refused reset did not set it again.
  DocumentoEnCurso.SinCambios();
  EXPECT_FALSE(ActualizarPrimeraConex());
  EXPECT_EQ(Fila(0, 2), (std::vector<int>{1, 0}));
  EXPECT_EQ(C(0, 0).Celda, 3);
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(pantalla.pendingExpectations(), 0u);

  C(0, 0).Celda = -1;
  EXPECT_TRUE(ActualizarPrimeraConex());  // nothing placed: no question
  EXPECT_EQ(Fila(0, 2), (std::vector<int>{0, 1}));
  // The count is still the one message from the refused attempt.
  EXPECT_EQ(pantalla.messages().size(), 1u);
}

TEST_F(DistriConexTest, FixingChangesTheKindOfAFlexibleConnectionOnly) {
  Escuela(
      {Una("MAT", "ANA"), {.asig = "LEN", .prof = "LUIS", .sesi = "1", .sesicon = "1", .ncon = 5}});
  CargarDistribucionConex(FLEX);
  // Fixing moves TipoConexion from 1 to 2 and releasing brings it back to 1. A normal connection
  // has 0 and keeps it.
  FijarConexMostrada(true);
  EXPECT_EQ(Conexiones[FLEX].TipoConexion, 2);
  FijarConexMostrada(false);
  EXPECT_EQ(Conexiones[FLEX].TipoConexion, 1);
  CargarDistribucionConex(5);
  FijarConexMostrada(true);
  EXPECT_EQ(Conexiones[5].TipoConexion, 0);
}

}  // namespace
