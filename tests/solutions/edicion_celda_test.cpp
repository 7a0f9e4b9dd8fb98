// The popup commands of a timetable cell and the drop of a drag, on a small
// placed school, with a scripted change preview; the independent checker
// looks at every timetable a test leaves.

#include <gtest/gtest.h>

#include <cstring>

#include "generation/EdicionOperaciones.h"
#include "model/Combinacion.h"
#include "model/TextosLibres.h"
#include "solutions/EdicionCelda.h"
#include "tests/generation/EdicionPrueba.h"

namespace zel::prueba {
namespace {

// Week of 5 days x 6 hours without half hours: hour h (from 1) of day d
// (from 0) starts at half hour 2 (h - 1).
int Media(int hora) { return 2 * (hora - 1); }
// Index in the whole week, while Media counts within one day: hour 3 of day 2 is 2 * 12 + 4 = 28.
int Celda(int dia, int hora) { return dia * 12 + Media(hora); }

// Adds three subjects, two groups, two teachers and two rooms to the base school. The tests name
// them by order of creation: group 0 is 1A, teacher 1 is P2, room 1 is A2.
class EdicionCeldaTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    for (const char* a : {"MAT", "LEN", "ING"}) e.asignatura(a);
    for (const char* g : {"1A", "1B"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2"}) Profe(p);
    e.aula("A1");
    e.aula("A2");
    BorrarCombinaciones(1);
    // These are globals and -1 means none. Without the reset, a session stored by one test would
    // still be there for a paste in the next.
    SesionActual = SesionCelda = TextoLibreCelda = -1;
  }

  int Linea(const char* asig, const char* grup, const char* prof, const char* aula = "A1") {
    const int l = e.linea({.asig = asig, .grup = grup, .prof = prof, .aula = aula});
    e.resuelveLineas();
    return l;
  }
  // A placed ring of `unidades` hours of a fresh line.
  int Anillo(const char* asig, const char* grup, const char* prof, int celda, int unidades = 1,
             const char* aula = "A1") {
    // Returns the first session of the ring; the following hours are s + 1 and on. A failed
    // placement is reported, but s is returned all the same.
    const int s = e.anillo(Linea(asig, grup, prof, aula), unidades);
    EXPECT_EQ(1, PonAnillo(s, celda));
    return s;
  }
  static CeldaVista En(HorarioEntidad* entidades, int entidad, int dia, int hora) {
    return {entidades, entidad, dia, Media(hora)};
  }
  // Sets only the group, so the text shows in that group's timetable. The line must fit in
  // Renglones[0].
  static int Texto(int grupo, int celda, const char* renglon) {
    const int t = NuevoTextoLibre();
    TextosLibres[t].Celda = static_cast<int16_t>(celda);
    TextosLibres[t].Grupo = grupo;
    std::strcpy(TextosLibres[t].Renglones[0], renglon);
    return t;
  }
  // A drag from one cell to another, as the grid's press and release run it.
  static int Arrastra(const CeldaVista& desde, const CeldaVista& hasta) {
    // The press must be noted first, because the release takes what to move from it. The result is
    // a PONER_ code, or -1 when there is nothing to do.
    AnotarOrigen(desde);
    return SoltarArrastre(hasta);
  }
};

TEST_F(EdicionCeldaTest, CopyOnAnEmptyCellStoresNothingAndDescribesNothing) {
  Anillo("MAT", "1A", "P1", Celda(0, 1));
  // Any value other than -1 would do; it shows that copying an empty cell clears what was stored
  // before.
  SesionCelda = TextoLibreCelda = 7;
  CopiarCelda(En(Grupos, 0, 1, 2));
  EXPECT_EQ(-1, SesionCelda);
  EXPECT_EQ(-1, TextoLibreCelda);
  // The panel still has its initial text, so no description was written.
  EXPECT_EQ("sin tocar", soluc.panel);
  CopiarCelda(En(Grupos, 0, 0, 1));
  EXPECT_EQ(SesionesHorario[SesionCelda].Celda, Celda(0, 1));
  EXPECT_NE("sin tocar", soluc.panel);
}

TEST_F(EdicionCeldaTest, CutTakesTheSessionOutAndLeavesTheFreeText) {
  const int s = Anillo("MAT", "1A", "P1", Celda(0, 1));
  const int t = Texto(0, Celda(0, 1), "EXAMEN");
  CortarCelda(En(Grupos, 0, 0, 1));
  EXPECT_EQ(s, SesionCelda);
  // The text is stored for a paste as well, yet it keeps its place in the timetable, unlike the
  // session.
  EXPECT_EQ(t, TextoLibreCelda);
  EXPECT_EQ(-1, SesionesHorario[s].Celda);
  EXPECT_EQ(Celda(0, 1), TextosLibres[t].Celda);
  EXPECT_EQ(s, SesionActual);  // the cut session is the current one
}

TEST_F(EdicionCeldaTest, CutThenPasteElsewhereMovesTheSession) {
  const int s = Anillo("MAT", "1A", "P1", Celda(0, 1), 2);
  // The cut is made on the second hour, but it takes out the whole ring.
  CortarCelda(En(Grupos, 0, 0, 2));
  EXPECT_EQ(PONER_HECHO, PegarCelda(En(Grupos, 0, 2, 3)));
  EXPECT_EQ(Celda(2, 3), SesionesHorario[s].Celda);
  // The second hour of the new place holds session s + 1, so the ring went in whole, starting at
  // the paste cell.
  EXPECT_EQ(s, Grupos[0].Ocupacion[Celda(2, 4)] - 1);
  EXPECT_EQ(-1, Grupos[0].Ocupacion[Celda(0, 1)]);
  // The destination was free, so the change preview never opened.
  EXPECT_EQ(0, ventana.veces);
}

TEST_F(EdicionCeldaTest, PasteWithNothingStoredPlacesNothingAndStillRefreshes) {
  Anillo("MAT", "1A", "P1", Celda(0, 1));
  const int antes = soluc.estados;
  EXPECT_EQ(PONER_NADA_ACTUAL, PegarCelda(En(Grupos, 0, 3, 3)));
  EXPECT_EQ(antes + 1, soluc.estados);
}

TEST_F(EdicionCeldaTest, ARefusedPasteChangesNothingAndRefreshesNothing) {
  const int a = Anillo("MAT", "1A", "P1", Celda(0, 1));
  const int b = e.anillo(Linea("LEN", "1A", "P2"), 1);
  // Session b was never placed; storing it by hand stands in for a cut.
  SesionCelda = b;
  const int antes = soluc.estados;
  ventana.respuesta = CAMBIOS_NO_PONER;
  EXPECT_EQ(PONER_RECHAZADO, PegarCelda(En(Grupos, 0, 0, 1)));
  // Group 1A already has MAT in that cell, so the preview opens once, and its scripted answer
  // refuses the change.
  EXPECT_EQ(1, ventana.veces);
  EXPECT_EQ(Celda(0, 1), SesionesHorario[a].Celda);
  EXPECT_EQ(-1, SesionesHorario[b].Celda);
  EXPECT_EQ(antes, soluc.estados);
}

TEST_F(EdicionCeldaTest, FixingAndMarkingExcludeEachOther) {
  const int s = Anillo("MAT", "1A", "P1", Celda(0, 1), 2);
  MarcarCelda(En(Profes, 0, 0, 2));
  // Marcas is compared whole, so each command replaces the other's mark instead of adding to it.
  // The click was on the second hour and the mark is read on the first: the ring is marked as one.
  EXPECT_EQ(MARCA_MARCADA, SesionesHorario[s].Marcas);
  FijarCelda(En(Profes, 0, 0, 1));
  EXPECT_EQ(MARCA_FIJA, SesionesHorario[s].Marcas);
  EXPECT_EQ(MARCA_FIJA, SesionesHorario[s + 1].Marcas);
  MarcarCelda(En(Profes, 0, 0, 1));
  EXPECT_EQ(MARCA_MARCADA, SesionesHorario[s + 1].Marcas);
  FijarCelda(En(Profes, 0, 4, 6));  // an empty cell: nothing
  EXPECT_EQ(MARCA_MARCADA, SesionesHorario[s].Marcas);
}

TEST_F(EdicionCeldaTest, FixAllCopiesTheCellsStateToItsTimetableAndFixTimetableToTheSchool) {
  const int a = Anillo("MAT", "1A", "P1", Celda(0, 1));
  const int b = Anillo("LEN", "1A", "P2", Celda(1, 1));
  const int otro = Anillo("ING", "1B", "P2", Celda(2, 1));
  for (int s : {a, b, otro}) SesionesHorario[s].Marcas = MARCA_FIJA;
  // Only the clicked session is left unfixed, so a 0 found elsewhere afterwards must have been
  // copied from it.
  SesionesHorario[a].Marcas = 0;
  FijarTodoCelda(En(Grupos, 0, 0, 1));  // the clicked session is not fixed
  EXPECT_EQ(0, SesionesHorario[a].Marcas);
  EXPECT_EQ(0, SesionesHorario[b].Marcas);
  EXPECT_EQ(MARCA_FIJA, SesionesHorario[otro].Marcas);  // another group's timetable
  FijarHorarioCelda(En(Grupos, 0, 0, 1));
  EXPECT_EQ(0, SesionesHorario[otro].Marcas);
  // The same spread in the other direction: fixing the session of 1B first gives the whole school
  // a fixed state to copy.
  FijarCelda(En(Grupos, 1, 2, 1));
  FijarHorarioCelda(En(Grupos, 1, 2, 1));
  for (int s : {a, b, otro}) EXPECT_EQ(MARCA_FIJA, SesionesHorario[s].Marcas) << s;
}

TEST_F(EdicionCeldaTest, TheEditorGetsTheStoredUnplacedSessionOnAnEmptyCell) {
  const int puesta = Anillo("MAT", "1A", "P1", Celda(0, 1));
  const int suelta = e.anillo(Linea("LEN", "1A", "P2"), 1);
  SesionCelda = suelta;
  EXPECT_EQ(suelta, ObjetoParaEditor(En(Grupos, 0, 3, 3)).sesion);
  // On an occupied cell its own session wins over the stored one.
  EXPECT_EQ(puesta, ObjetoParaEditor(En(Grupos, 0, 0, 1)).sesion);
  SesionCelda = puesta;
  // A stored session that is already placed is not offered for an empty cell.
  EXPECT_EQ(-1, ObjetoParaEditor(En(Grupos, 0, 3, 3)).sesion);
}

TEST_F(EdicionCeldaTest, ADropMovesTheRing) {
  const int s = Anillo("MAT", "1A", "P1", Celda(0, 1));
  EXPECT_EQ(PONER_HECHO, Arrastra(En(Profes, 0, 0, 1), En(Profes, 0, 1, 3)));
  EXPECT_EQ(Celda(1, 3), SesionesHorario[s].Celda);
  EXPECT_EQ(s, SesionCelda);
  EXPECT_EQ(s, SesionSeleccionada);
}

TEST_F(EdicionCeldaTest, ABlockPressedOnItsSecondHourStartsAtTheReleaseCell) {
  const int s = Anillo("MAT", "1A", "P1", Celda(0, 1), 2);
  // The release cell becomes the start of the block, whichever hour was pressed: released at 3 *
  // 12 + 8 = 44, the hours lie at 44 and 46, not at 42 and 44.
  Arrastra(En(Profes, 0, 0, 2), En(Profes, 0, 3, 5));
  EXPECT_EQ(Celda(3, 5), SesionesHorario[s].Celda);
  EXPECT_EQ(Celda(3, 6), SesionesHorario[s + 1].Celda);
  // The combination in progress keeps the move in two entries: entry 0 has the cell left, 0, and
  // entry 1 the cell taken, 44.
  EXPECT_EQ(Celda(3, 5), TablaCombinaciones[COMBINACION_EN_CURSO].Movimientos[1].CeldaNueva);
  EXPECT_EQ(Celda(0, 1), TablaCombinaciones[COMBINACION_EN_CURSO].Movimientos[0].CeldaAnterior);
}

TEST_F(EdicionCeldaTest, AReleaseOnTheSameDayAndHalfHourChangesNothingInAnyRow) {
  const int s = Anillo("MAT", "1A", "P1", Celda(0, 1));
  const int antes = soluc.estados;
  // The row released on is another teacher's, but only the day and half hour are compared, so this
  // is not a move.
  EXPECT_EQ(-1, Arrastra(En(Profes, 0, 0, 1), En(Profes, 1, 0, 1)));
  EXPECT_EQ(-1, Arrastra(En(Profes, 0, 2, 2), En(Profes, 0, 4, 4)));  // nothing pressed
  EXPECT_EQ(Celda(0, 1), SesionesHorario[s].Celda);
  EXPECT_EQ(antes, soluc.estados);
}

TEST_F(EdicionCeldaTest, NoPonerPutsTheRingBackWithItsChosenRoomAndTeacherUses) {
  RegAsigProf& reg = AsigProfs[0];
  reg.ID = 0;
  reg.IdsProf[0] = 0;
  reg.NGR[0] = 2;
  NumAsigProf = 1;
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "*", .aula = "A1", .aula1 = "A2"});
  e.resuelveLineas();
  const int s = e.anillo(l, 2);
  // Both hours of the ring carry the same choice of teacher and room.
  for (int i = s; i <= s + 1; ++i) {
    SesionesHorario[i].Prof = INDETERMINADO;
    SesionesHorario[i].ProfElegido = 0;
    SesionesHorario[i].IndiceAsigProf = 0;
    SesionesHorario[i].AulaElegida = 1;  // A2
  }
  // The line allows two rooms, so the session has no fixed one and AulaElegida decides: 1 is the
  // second, A2.
  ASSERT_EQ(INDETERMINADO, SesionesHorario[s].Aula);
  ASSERT_EQ(1, PonAnillo(s, Celda(0, 1)));
  // Set by hand as the count the ring already uses; after the refusal it must be 1 again, neither
  // lost nor counted twice.
  reg.UsosProf[0] = 1;
  Anillo("LEN", "1A", "P2", Celda(2, 3));  // the drop's destination is busy
  ventana.respuesta = CAMBIOS_NO_PONER;
  EXPECT_EQ(PONER_RECHAZADO, Arrastra(En(Grupos, 0, 0, 1), En(Grupos, 0, 2, 3)));
  EXPECT_EQ(1, ventana.veces);
  EXPECT_EQ(Celda(0, 1), SesionesHorario[s].Celda);
  EXPECT_EQ(1, SesionesHorario[s].AulaElegida);
  EXPECT_EQ(1, SesionesHorario[s + 1].AulaElegida);
  // The chosen room's own grid must show the ring again, not just the session's fields.
  EXPECT_EQ(s, Aulas[1].Ocupacion[Celda(0, 1)]);
  EXPECT_EQ(1, reg.UsosProf[0]);
  // A completed drop leaves the ring in SesionCelda; a refused one leaves nothing stored, current
  // or described.
  EXPECT_EQ(-1, SesionCelda);
  EXPECT_EQ(-1, SesionActual);
  EXPECT_EQ("", pantalla.statusText(2));
}

TEST_F(EdicionCeldaTest, NoPonerOnACellWithAFreeTextDescribesTheText) {
  Anillo("MAT", "1A", "P1", Celda(0, 1));
  Texto(0, Celda(0, 1), "EXAMEN");
  Anillo("LEN", "1A", "P2", Celda(2, 3));
  EXPECT_EQ(PONER_RECHAZADO, Arrastra(En(Grupos, 0, 0, 1), En(Grupos, 0, 2, 3)));
  // Here the source cell also has a free text, so the status text describes it instead of ending
  // up empty as in the test before.
  EXPECT_NE(std::string::npos, pantalla.statusText(2).find("EXAMEN"));
}

TEST_F(EdicionCeldaTest, TheDropMovesThePressedRingOfARoomNotTheOneBelowItsStart) {
  const int lab = e.aulaCapacidad("LAB", '2');                     // two uses at once
  const int a = Anillo("MAT", "1A", "P1", Celda(0, 1), 2, "LAB");  // layer 0, hours 1-2
  const int b = Anillo("LEN", "1B", "P2", Celda(0, 2), 2, "LAB");  // layer 1 at 2, 0 at 3
  // The room's grid has one layer of CELDAS_SEMANA per use. At hour 2 ring a holds layer 0, so b
  // goes to layer 1; at hour 3 layer 0 is free and b + 1 goes there. Looking up b's start in layer
  // 0 would therefore find a, and the wrong ring would move.
  ASSERT_EQ(b, Aulas[lab].Ocupacion[CELDAS_SEMANA + Celda(0, 2)]);
  ASSERT_EQ(b + 1, Aulas[lab].Ocupacion[Celda(0, 3)]);
  EXPECT_EQ(PONER_HECHO, Arrastra(En(Aulas, lab, 0, 3), En(Aulas, lab, 3, 1)));
  EXPECT_EQ(Celda(3, 1), SesionesHorario[b].Celda);
  EXPECT_EQ(Celda(0, 1), SesionesHorario[a].Celda);
}

TEST_F(EdicionCeldaTest, DraggingAFreeTextPutsACopyForTheEntityOfTheDestinationRow) {
  const int t = Texto(0, Celda(0, 1), "GUARDIA");
  soluc.vista = {'G', 1};
  EXPECT_EQ(PONER_HECHO, Arrastra(En(Grupos, 0, 0, 1), En(Grupos, 1, 1, 2)));
  // The original stays where it was: dragging a text copies it, while dragging a session moves it.
  EXPECT_EQ(Celda(0, 1), TextosLibres[t].Celda);
  // The copy is looked up under group 1, the row of the release, though the original belongs to
  // group 0.
  const int copia = BuscarTextoLibre(1, Media(2), Grupos, 1);
  ASSERT_GE(copia, 0);
  EXPECT_STREQ("GUARDIA", TextosLibres[copia].Renglones[0]);
}

}  // namespace
}  // namespace zel::prueba
