// Permuting marked sessions along a cycle, headless, with a scripted change
// preview; the independent checker looks at every timetable a test leaves.

#include "solutions/Permutar.h"

#include <gtest/gtest.h>

#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "solutions/CeldasMarcadas.h"
#include "tests/generation/EdicionPrueba.h"

namespace zel::prueba {
namespace {

// Half-hour index within the week: a day holds 12 half hours and hours count from 1, so Celda(1,
// 2) is 12 + 2 = 14.
int Celda(int dia, int hora) { return dia * 12 + 2 * (hora - 1); }

class PermutarTest : public EdicionPrueba {
 protected:
  // The base fixture goes first because the school e is filled right after it. The marks are
  // cleared here as well as in TearDown, so a test starts from none whatever ran before it.
  void SetUp() override {
    EdicionPrueba::SetUp();
    for (const char* a : {"MAT", "LEN", "ING", "FIS"}) e.asignatura(a);
    e.grupo("1A", "", "", "");
    for (const char* p : {"P1", "P2", "P3"}) Profe(p);
    e.aula("A1");
    BorrarCombinaciones(1);
    LimpiarCeldasMarcadas();
    SesionActual = SesionCelda = TextoLibreCelda = -1;
  }
  // Verifica has to run before the base fixture is torn down, because it checks the timetable
  // exactly as the test left it.
  void TearDown() override {
    Verifica();
    LimpiarCeldasMarcadas();
    EdicionPrueba::TearDown();
  }
  // Returns the first session of a new ring; the second hour of a longer one is the next index, as
  // a + 1 below. Every ring shares group 1A and room A1, so two of them cannot stand in the same
  // cell, which is what forces displacements. A negative celda leaves the ring unplaced.
  int Anillo(const char* asig, const char* prof, int celda, int unidades = 1) {
    const int l = e.linea({.asig = asig, .grup = "1A", .prof = prof, .aula = "A1"});
    e.resuelveLineas();
    const int s = e.anillo(l, unidades);
    if (celda >= 0) {
      EXPECT_EQ(1, PonAnillo(s, celda));
    }
    return s;
  }
  // The view cell keeps day and half hour apart, where Celda joins them: hour 2 of day 1 is
  // {Grupos, 0, 1, 2} here and 14 there.
  static CeldaVista En(int dia, int hora) { return {Grupos, 0, dia, 2 * (hora - 1)}; }
  // Gives the number of the new mark, 0 when the click removed a mark, or -1 when no mark was left
  // to give.
  static int Marca(int dia, int hora) {
    const CeldaVista c = En(dia, hora);
    return MarcarParaPermutar(SesionParaPermutar(c), c);
  }
};

TEST_F(PermutarTest, EachMarkTakesThePlaceOfTheNextWithoutPreviewAndTheMarksClear) {
  struct Caso {
    int marcas;
  };
  // Both cases share one fixture, so the loop takes its three rings out again at the end;
  // otherwise the second round would find its cells occupied.
  for (const Caso caso : {Caso{2}, Caso{3}}) {
    SCOPED_TRACE(caso.marcas);
    const int a = Anillo("MAT", "P1", Celda(0, 1));
    const int b = Anillo("LEN", "P2", Celda(1, 2));
    const int c = Anillo("ING", "P3", Celda(2, 3));
    EXPECT_EQ(1, Marca(0, 1));
    EXPECT_EQ(2, Marca(1, 2));
    if (caso.marcas == 3) {
      EXPECT_EQ(3, Marca(2, 3));
    }
    // Clears the modified flag after the set-up placements, so the 1 checked below comes from the
    // permutation itself.
    DocumentoEnCurso.SolucionRestaurada(false);
    EXPECT_EQ(CAMBIOS_PONER, PermutarMarcadas());
    // No unmarked ring is in the way, so the change is made without opening the preview.
    EXPECT_EQ(0, ventana.veces);
    EXPECT_EQ(Celda(1, 2), SesionesHorario[a].Celda);  // A takes B's place
    if (caso.marcas == 2) {
      EXPECT_EQ(Celda(0, 1), SesionesHorario[b].Celda);
      EXPECT_EQ(Celda(2, 3), SesionesHorario[c].Celda);
    } else {
      EXPECT_EQ(Celda(2, 3), SesionesHorario[b].Celda);  // B takes C's
      EXPECT_EQ(Celda(0, 1), SesionesHorario[c].Celda);  // C takes A's
    }
    EXPECT_EQ(1, SolucionModificada);
    EXPECT_EQ(0, NumCeldasMarcadas());
    for (int s : {a, b, c}) QuitaAnillo(s);
  }
}

TEST_F(PermutarTest, MarkingAMarkedRingRemovesItAndATenthMarkIsRefused) {
  const int a = Anillo("MAT", "P1", Celda(0, 1));
  const int b = Anillo("LEN", "P2", Celda(1, 1), 2);
  const int c = Anillo("ING", "P3", Celda(2, 1));
  Marca(0, 1);
  Marca(1, 1);
  Marca(2, 1);
  // B covers cells 12 and 14, and a click on either finds the same ring. Removing mark 2 closes
  // the gap: C moves down from 3 to 2. Marks are numbered from 1, so index 0 is not checked.
  EXPECT_EQ(0, Marca(1, 2));  // the second hour of B's ring
  ASSERT_EQ(2, NumCeldasMarcadas());
  EXPECT_EQ(a, CeldasMarcadas[1].Sesion);
  EXPECT_EQ(c, CeldasMarcadas[2].Sesion);
  EXPECT_EQ(Celda(2, 1), CeldasMarcadas[2].Celda);
  // B marked on its second hour is marked with its start.
  EXPECT_EQ(3, Marca(1, 2));
  EXPECT_EQ(Celda(1, 1), CeldasMarcadas[3].Celda);
  EXPECT_EQ(1, MismoAnillo(b, CeldasMarcadas[3].Sesion));
  // Three marks exist at this point, so hours 1 to 6 of day 3 bring the count to 9 and use up that
  // day's 12 half hours.
  for (int h = 1; NumCeldasMarcadas() < 9; ++h) {
    Anillo("FIS", "P1", Celda(3, h));
    EXPECT_GT(Marca(3, h), 0);
  }
  Anillo("FIS", "P2", Celda(4, 1));
  EXPECT_EQ(-1, Marca(4, 1));
  EXPECT_EQ(9, NumCeldasMarcadas());
}

TEST_F(PermutarTest, ARefusedPreviewPutsEveryMarkedAndDisplacedRingBackAndKeepsTheMarks) {
  const int a = Anillo("MAT", "P1", Celda(0, 1), 2);  // two hours: it covers B and D
  const int b = Anillo("LEN", "P2", Celda(1, 1));
  const int d = Anillo("ING", "P3", Celda(1, 2));
  // An unplaced session found through the edit texts, marked on an empty cell.
  const int u = Anillo("FIS", "P3", -1);
  Marca(0, 1);
  Marca(1, 1);
  // Cell (3, 4) is empty, so the session to mark comes from this subject text, which matches the
  // unplaced FIS ring.
  std::snprintf(TextoAsigActual, TAM_TEXTO_EDICION, "FIS");
  EXPECT_EQ(3, Marca(3, 4));
  TextoAsigActual[0] = 0;
  DocumentoEnCurso.SolucionRestaurada(false);
  ventana.respuesta = CAMBIOS_NO_PONER;
  EXPECT_EQ(CAMBIOS_NO_PONER, PermutarMarcadas());
  // A needs cells 12 and 14. B leaves 12 because it is marked too, but D at 14 is outside the
  // cycle, and that alone brings up the preview.
  EXPECT_EQ(1, ventana.veces);  // D had to make room
  EXPECT_EQ(Celda(0, 1), SesionesHorario[a].Celda);
  EXPECT_EQ(Celda(0, 2), SesionesHorario[a + 1].Celda);
  EXPECT_EQ(Celda(1, 1), SesionesHorario[b].Celda);
  EXPECT_EQ(Celda(1, 2), SesionesHorario[d].Celda);
  EXPECT_EQ(-1, SesionesHorario[u].Celda);  // never put anywhere
  EXPECT_EQ(0, SolucionModificada);
  EXPECT_EQ(3, NumCeldasMarcadas());
  // Accepted, the cycle stands: D stays out, U lands in A's place.
  ventana.respuesta = CAMBIOS_PONER;
  // The refusal kept the three marks, so the same cycle runs again without marking anything: A
  // goes to 12, B to 42 and U to 0.
  EXPECT_NE(CAMBIOS_NO_PONER, PermutarMarcadas());
  EXPECT_EQ(Celda(1, 1), SesionesHorario[a].Celda);
  EXPECT_EQ(Celda(3, 4), SesionesHorario[b].Celda);
  EXPECT_EQ(Celda(0, 1), SesionesHorario[u].Celda);
  EXPECT_EQ(-1, SesionesHorario[d].Celda);
  EXPECT_EQ(0, NumCeldasMarcadas());
}

// A cycle needs two places; with one mark the call returns 0 and leaves both the ring and the mark
// alone.
TEST_F(PermutarTest, OneMarkDoesNothing) {
  const int a = Anillo("MAT", "P1", Celda(0, 1));
  Marca(0, 1);
  EXPECT_EQ(0, PermutarMarcadas());
  EXPECT_EQ(Celda(0, 1), SesionesHorario[a].Celda);
  EXPECT_EQ(1, NumCeldasMarcadas());
}

}  // namespace
}  // namespace zel::prueba
