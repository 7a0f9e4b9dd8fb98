// The check of a hand placement: what is in the way, which rules break, and
// the room and teacher chosen for undetermined members.

#include <gtest/gtest.h>

#include <cstring>

#include "generation/CabeSesion.h"
#include "generation/EdicionComprobar.h"
#include "tests/generation/EdicionPrueba.h"

namespace zel::prueba {
namespace {

// Drops a ring on a cell with ComprobarColocacion and reads back three things: the number
// returned, the rings written to lista, and the room or teacher the check wrote into the session.
// The tested ring stays off the timetable during the check, while the rings it may meet are placed
// beforehand by Colocada. The derived fixtures leave the room or the teacher open, so the check
// has to choose one before it can look at its cells. The last tests call the condition checks
// directly, for a session and for a free text.
class ComprobarTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    mat = e.asignatura("MAT");
    len = e.asignatura("LEN");
    g1 = e.grupo("1A", "", "", "");
    g2 = e.grupo("1B", "", "", "");
    g3 = e.grupo("1C", "", "", "");
    p1 = Profe("P1");
    p2 = Profe("P2");
    p3 = Profe("P3");
    a1 = e.aula("A1");
    a2 = e.aula("A2");
    for (int& e : lista) e = -1;
  }

  // An unplaced ring of `unidades` units of a fresh line.
  int Anillo(const DatosLinea& datos, int unidades) {
    const int l = e.linea(datos);
    e.resuelveLineas();
    return e.anillo(l, unidades);
  }

  // A small result is the number of rings that must move, listed from lista[0]. A refusal or a
  // rule problem comes back as its code times 256, so the two cannot be confused.
  int Comprueba(int s, int celda) { return ComprobarColocacion(s, celda, lista); }

  int mat = 0, len = 0, g1 = 0, g2 = 0, g3 = 0, p1 = 0, p2 = 0, p3 = 0, a1 = 0, a2 = 0;
  int lista[40];
};

TEST_F(ComprobarTest, AFreeCellCostsNothing) {
  const int s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"}, 1);
  EXPECT_EQ(0, Comprueba(s, 0));
  EXPECT_EQ(-1, lista[0]);
}

TEST_F(ComprobarTest, TheSameSubjectOnOneDayIsAProblemUnlessBothAreTypeB) {
  struct Caso {
    const char* grupo;
    char tipo;
    int esperado;
  };
  // The two sessions share group and subject but neither teacher nor room, so nothing except the
  // subject rule can answer. The type B case uses another group and Tuesday, clear of the first
  // case's ring, which is still placed at cell 0.
  for (const Caso& c : {Caso{"1A", ' ', COLOC_MISMA_ASIG_DIA * 256}, Caso{"1B", 'B', 0}}) {
    SCOPED_TRACE(c.tipo);
    Colocada({.asig = "MAT", .grup = c.grupo, .prof = "P2", .aula = "A2", .tipo = c.tipo},
             c.tipo == 'B' ? 12 : 0);
    const int s =
        Anillo({.asig = "MAT", .grup = c.grupo, .prof = "P1", .aula = "A1", .tipo = c.tipo}, 1);
    // A day has 12 cells, two to the hour: 0 + 4 stays on Monday, 12 + 4 = 16 stays on Tuesday,
    // and adding 24 lands two days later.
    const int lunesOMartes = c.tipo == 'B' ? 12 : 0;
    EXPECT_EQ(c.esperado, Comprueba(s, lunesOMartes + 4));
    EXPECT_EQ(0, Comprueba(s, lunesOMartes + 24));  // two days later
  }
}

TEST_F(ComprobarTest, ATwoHourSessionInTheLastHourDoesNotFitOnce) {
  const int s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"}, 2);
  // Two hours from cell 10 would take cells 10 to 13, but the day ends at cell 11.
  EXPECT_EQ(COLOC_NO_CABE * 256, Comprueba(s, 10));
}

TEST_F(ComprobarTest, CutsCountOnlyWhenTheyArePrefix) {
  struct Caso {
    int c1, c2, c3;
    int esperado;
  };
  // The cuts are read up to the first zero. With 2, 4, 0 the cut at 4 falls inside the ring's
  // cells 2 to 5; with 2, 0, 4 the zero hides it.
  for (const Caso& caso : {Caso{2, 4, 0, COLOC_CORTE * 256}, Caso{2, 0, 4, 0}}) {
    SCOPED_TRACE(caso.c2);
    Corte1 = caso.c1;
    Corte2 = caso.c2;
    Corte3 = caso.c3;
    const int s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"}, 2);
    EXPECT_EQ(caso.esperado, Comprueba(s, 2));  // the second hour, over cell 4
  }
}

TEST_F(ComprobarTest, AFixedTeacherSessionInTheWayRefusesAfterOtherRingsWereListed) {
  const int movible = Colocada({.asig = "LEN", .grup = "1A", .prof = "P2", .aula = "A2"}, 0);
  const int fija = Colocada({.asig = "LEN", .grup = "1B", .prof = "P1", .aula = "A2"}, 2);
  SesionesHorario[fija].Marcas = MARCA_FIJA;
  const int s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"}, 2);
  // The span is cells 0 to 3: the movable ring of the group is met first, then the teacher's fixed
  // ring at cell 2. The refusal drops the count but leaves lista[0] written, so the list has to be
  // read together with the result.
  EXPECT_EQ(COLOC_FIJA * 256, Comprueba(s, 0));
  EXPECT_EQ(movible, lista[0]);
}

TEST_F(ComprobarTest, ARoomProhibitedOverTheSpanRefuses) {
  std::memset(Aulas[a1].Cuadricula, 'z', CELDAS_SEMANA);
  const int s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"}, 1);
  EXPECT_EQ(COLOC_FIJA * 256, Comprueba(s, 0));
}

TEST_F(ComprobarTest, ARoomOfTwoUsesListsTheRingThatCanMove) {
  std::memset(Aulas[a1].Cuadricula, '2', CELDAS_SEMANA);
  const int fija = Colocada({.asig = "LEN", .grup = "1B", .prof = "P2", .aula = "A1"}, 0);
  SesionesHorario[fija].Marcas = MARCA_FIJA;
  const int otra = Colocada({.asig = "LEN", .grup = "1C", .prof = "P3", .aula = "A1"}, 0);
  Verifica();
  const int s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"}, 1);
  // Both uses of A1 are taken, and groups and teachers differ, so the room is the sole clash.
  // Moving one ring is enough, and the fixed one cannot be it.
  EXPECT_EQ(1, Comprueba(s, 0));
  EXPECT_EQ(otra, lista[0]);
}

// The room choice of an undetermined room: the candidates offered, what the
// planner answers, and a room of two uses with one taken.
class EleccionAulaTest : public ComprobarTest {
 protected:
  void SetUp() override {
    ComprobarTest::SetUp();
    std::memset(Aulas[a1].Cuadricula, '2', CELDAS_SEMANA);
    ocupa = Colocada({.asig = "LEN", .grup = "1B", .prof = "P2", .aula = "A1"}, 0);
    // Naming two rooms is what makes the room undetermined. A1 has one of its two uses taken at
    // cell 0 and A2 is free.
    s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1", .aula1 = "A2"}, 1);
    ASSERT_EQ(INDETERMINADO, SesionesHorario[s].Aula);
    SesionesHorario[s].AulaElegida = SIN_VALOR;
  }
  int ocupa = 0, s = 0;
};

TEST_F(EleccionAulaTest, ARoomOfTwoUsesWithOneFreeLayerIsOfferedAndAccepted) {
  CualquierAula = 0;
  // The answer carries trailing spaces, and the room must still be found by its name.
  soluc.eleccion = {1, "A1  ", false};
  EXPECT_EQ(0, Comprueba(s, 0));
  ASSERT_EQ(1u, soluc.peticiones.size());
  EXPECT_EQ((std::vector<std::string>{"A1", "A2"}), soluc.peticiones[0].aulas);
  EXPECT_FALSE(soluc.peticiones[0].cualquiera);
  EXPECT_EQ(a1, SesionesHorario[s].AulaElegida);
  EXPECT_EQ(0, CualquierAula);
  ASSERT_EQ(1, PonAnillo(s, 0));
  Verifica();
}

TEST_F(EleccionAulaTest, CancelOrATextNamingNoRoomSettlesNoRoom) {
  // The first answer names a real room but cancels, the second accepts with a name no room has.
  // This e hides the fixture's e inside the loop.
  for (const EleccionAula& e : {EleccionAula{2, "A1", false}, EleccionAula{1, "ZZ", false}}) {
    SCOPED_TRACE(e.aula);
    CualquierAula = 0;
    SesionesHorario[s].AulaElegida = SIN_VALOR;
    soluc.eleccion = e;
    EXPECT_EQ(COLOC_NO_CABE * 256, Comprueba(s, 0));
    EXPECT_EQ(SIN_VALOR, SesionesHorario[s].AulaElegida);
    EXPECT_EQ(0, CualquierAula);
  }
}

TEST_F(EleccionAulaTest, AnyFreeRoomIsTakenWithoutAskingOnceThePlannerSaidSo) {
  soluc.eleccion = {1, "", true};
  EXPECT_EQ(0, Comprueba(s, 0));  // asks once: "any" ticked
  EXPECT_EQ(1, CualquierAula);
  EXPECT_EQ(a1, SesionesHorario[s].AulaElegida);
  // Forgetting the room forces a second choice. CualquierAula is now 1, so the number of requests
  // must stay at one.
  SesionesHorario[s].AulaElegida = SIN_VALOR;
  EXPECT_EQ(0, Comprueba(s, 2));
  EXPECT_EQ(1u, soluc.peticiones.size());
  EXPECT_EQ(a1, SesionesHorario[s].AulaElegida);
}

TEST_F(EleccionAulaTest, WithNoCandidateOnlyCancelIsOffered) {
  // Without the '2' marks the ring already in A1 fills it, and the next line fills A2.
  std::memset(Aulas[a1].Cuadricula, '.', CELDAS_SEMANA);
  Colocada({.asig = "LEN", .grup = "1C", .prof = "P3", .aula = "A2"}, 0);
  EXPECT_EQ(COLOC_NO_CABE * 256, Comprueba(s, 0));
  ASSERT_EQ(1u, soluc.peticiones.size());
  EXPECT_TRUE(soluc.peticiones[0].aulas.empty());
  EXPECT_NE(std::string::npos, soluc.peticiones[0].aulasDisponibles.find("no hay aula"));
}

// A session of a '*' line gets its teacher from the check itself; that
// teacher's cells are then checked like any other's.
class ProfIndetTest : public ComprobarTest {
 protected:
  void SetUp() override {
    ComprobarTest::SetUp();
    RegAsigProf& reg = AsigProfs[0];
    reg.ID = 0;
    reg.IdsProf[0] = p1;
    // The line has a single candidate, P1, who may take one group.
    reg.NGR[0] = 1;
    NumAsigProf = 1;
    s = Anillo({.asig = "MAT", .grup = "1A", .prof = "*", .aula = "A1"}, 1);
    SesionesHorario[s].Prof = INDETERMINADO;
    SesionesHorario[s].ProfElegido = SIN_VALOR;
    SesionesHorario[s].IndiceAsigProf = 0;
  }
  int s = 0;
};

TEST_F(ProfIndetTest, TheTeacherChosenOnTheFirstDropIsAcceptedAndHisCellsChecked) {
  const int suya = Colocada({.asig = "LEN", .grup = "1B", .prof = "P1", .aula = "A2"}, 0);
  // P1 is chosen first and his own ring is then found in the way. The check also counts the use of
  // the teacher, although nothing has been placed.
  EXPECT_EQ(1, Comprueba(s, 0));
  EXPECT_EQ(p1, SesionesHorario[s].ProfElegido);
  EXPECT_EQ(suya, lista[0]);
  EXPECT_EQ(1, AsigProfs[0].UsosProf[0]);
}

TEST_F(ProfIndetTest, NoTeacherLeftRefusesWithNoCount) {
  AsigProfs[0].NGR[0] = 0;
  // This ring blocks the group's cell, yet the result must be the bare code with no ring added to
  // it.
  Colocada({.asig = "LEN", .grup = "1A", .prof = "P2", .aula = "A2"}, 0);
  EXPECT_EQ(COLOC_SIN_PROFESOR * 256, Comprueba(s, 0));
}

TEST_F(ComprobarTest, ConditionCodesFollowTheOrderOfTheTests) {
  const int s = Anillo({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"}, 1);
  const int l = SesionesHorario[s].Linea;
  Lineas[l].Cuadricula[0] = 'p';
  Lineas[l].Cuadricula[1] = 'p';
  // The line's 'p' gives -8 until the group's 'x' on the same cell gives -1, so the group is
  // tested before the line. The marks on cells 3 and 5 show that the second cell of an hour counts
  // too: the calls start at 2 and 4.
  EXPECT_EQ(-8, ComprobarCondiciones(SesionesHorario[s], 0));
  Grupos[g1].Cuadricula[0] = 'x';
  EXPECT_EQ(-1, ComprobarCondiciones(SesionesHorario[s], 0));
  Profes[p1].Cuadricula[3] = 'x';
  EXPECT_EQ(-2, ComprobarCondiciones(SesionesHorario[s], 2));
  Aulas[a1].Cuadricula[5] = 'p';
  EXPECT_EQ(-6, ComprobarCondiciones(SesionesHorario[s], 4));
  EXPECT_EQ(1, ComprobarCondiciones(SesionesHorario[s], 6));
}

TEST_F(ComprobarTest, AFreeTextNamingNoEntityBreaksNoCondition) {
  Grupos[g1].Cuadricula[0] = 'x';
  EXPECT_EQ(1, ComprobarCondicionesTexto(0));
  TextoLibreActual.Grupo = g1;
  EXPECT_EQ(-1, ComprobarCondicionesTexto(0));
  Profes[p1].Cuadricula[1] = 'p';
  TextoLibreActual.Prof = p1;
  // The group's mark is on cell 0, so at cell 1 the teacher's 'p' alone answers.
  EXPECT_EQ(-5, ComprobarCondicionesTexto(1));
}

}  // namespace
}  // namespace zel::prueba
