// The leaves' quick refusal from a ring prepared once per node: it answers as
// the plain shortcut does, with the rings numbered or not, and after the
// members change (a room chosen, a room cleared) as soon as it is told to
// look at them again.

#include <string>

#include "generation/AnfitrionGenerar.h"
#include "generation/ColocarSesion.h"
#include "generation/GenerarDialogo.h"
#include "generation/HojaSinRastro.h"
#include "model/Anillos.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class HojaSinRastroPrueba : public MotorPrueba {
 protected:
  // A line of its own group and teacher in room `aula`.
  int Linea(const char* asig, const char* grupo, const char* profe, const char* aula) {
    return e.linea(
        {.asig = asig, .grup = grupo, .prof = profe, .aula = aula, .nhoras = "1", .sesi = "1"});
  }

  // A school where the ring of two members (1A with P1 in A1, 1B with P2 in
  // A2, one connection column) meets other rings: 1A's group at cell 0, P2
  // at cell 4, A1's room only at cell 8.
  void Escuela() {
    e.asignatura("MAT");
    e.asignatura("LEN");
    for (const char* g : {"1A", "1B", "1C"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2", "P3"}) e.profesor(p);
    e.aula("A1");
    e.aula("A2");
    e.aula("A3");
    const int l1 = Linea("MAT", "1A", "P1", "A1");
    const int l2 = Linea("MAT", "1B", "P2", "A2");
    const int mismoGrupo = Linea("LEN", "1A", "P3", "A3");
    const int mismoProfe = Linea("LEN", "1B", "P2", "A3");
    const int mismaAula = Linea("LEN", "1C", "P3", "A1");
    e.resuelveLineas();
    ReservaTrabajo();
    anillo = e.anilloDeLineas({l1, l2});
    ASSERT_EQ(PonAnillo(e.anillo(mismoGrupo, 1), 0), 1);
    ASSERT_EQ(PonAnillo(e.anillo(mismoProfe, 1), 4), 1);
    ASSERT_EQ(PonAnillo(e.anillo(mismaAula, 1), 8), 1);
    segundo = SesionesHorario[anillo].Siguiente;
    ASSERT_NE(segundo, anillo) << "a ring of two members";
    ASSERT_EQ(SesionesHorario[segundo].Linea, l2);
  }

  // Every cell of the week (and one on each side), the prepared ring against
  // the plain shortcut; how many cells it skips.
  int ComparaEnCadaCelda(const std::string& cuando) {
    int ocupadas = 0;
    for (int x0 = -1; x0 <= CELDAS_SEMANA; ++x0) {
      const bool esperada = OcupadaSinRastro(anillo, x0);
      EXPECT_EQ(esperada, OcupadaSinRastroPreparada(preparado, x0)) << cuando << ", cell " << x0;
      ocupadas += esperada;
    }
    return ocupadas;
  }

  int anillo = -1, segundo = -1;
  AnilloPreparado preparado;
};

TEST_F(HojaSinRastroPrueba, AnswersAsTheShortcutWithTheRingsNumberedOrNot) {
  Escuela();
  for (const bool numerados : {false, true}) {
    const std::string cuando = numerados ? "numbered" : "not numbered";
    if (numerados) NumerarAnillos();
    ASSERT_EQ(numerados, NumeroDeAnillo(anillo) >= 0) << cuando;
    ASSERT_TRUE(PrepararAnillo(anillo, preparado));
    EXPECT_TRUE(OcupadaSinRastroPreparada(preparado, 0)) << cuando << ": 1A is held";
    EXPECT_TRUE(OcupadaSinRastroPreparada(preparado, 4)) << cuando << ": P2 is held";
    EXPECT_FALSE(OcupadaSinRastroPreparada(preparado, 8)) << cuando << ": only a room";
    EXPECT_FALSE(OcupadaSinRastroPreparada(preparado, 2)) << cuando << ": free";
    const int atajos = ComparaEnCadaCelda(cuando);
    EXPECT_GE(atajos, 2);

    // The ring's own member in the rows it would use stands in nobody's way;
    // another ring there does.
    ASSERT_EQ(PonAnillo(anillo, 20), 1);
    ASSERT_TRUE(PrepararAnillo(anillo, preparado));
    EXPECT_FALSE(OcupadaSinRastroPreparada(preparado, 20)) << cuando;
    EXPECT_EQ(ComparaEnCadaCelda(cuando + ", placed at 20"), atajos);
    QuitaAnillo(anillo);
  }
  OlvidarNumeracionAnillos();
}

// What the members would leave behind is kept between questions: told to
// look again, the prepared ring follows every change of the members.
TEST_F(HojaSinRastroPrueba, FollowsTheMembersOnceToldToLookAgain) {
  Escuela();
  NumerarAnillos();
  ASSERT_TRUE(PrepararAnillo(anillo, preparado));
  const int atajos = ComparaEnCadaCelda("as built");
  ASSERT_GE(atajos, 2);
  struct Caso {
    const char* cambio;
    bool atajos;  // whether the shortcut still skips the busy cells
  };
  const Caso casos[] = {
      {"aula elegida", false},  // the check would clear it
      {"", true},               // and back
      {"aula indeterminada", false},
      {"sin profesor", false},
      {"profesor elegido", true},
      {"", true},
  };
  for (const Caso& c : casos) {
    Sesion& m = SesionesHorario[segundo];
    const std::string cambio = c.cambio;
    m.AulaElegida = cambio == "aula elegida" ? 0 : SIN_VALOR;
    m.Aula = cambio == "aula indeterminada" ? INDETERMINADO : 1;
    m.Prof = cambio == "sin profesor" || cambio == "profesor elegido" ? INDETERMINADO : 1;
    m.ProfElegido = cambio == "profesor elegido" ? 1 : SIN_VALOR;
    OlvidarRastro(preparado);
    EXPECT_EQ(c.atajos ? atajos : 0, ComparaEnCadaCelda(cambio)) << cambio;
  }
  OlvidarNumeracionAnillos();
}

TEST_F(HojaSinRastroPrueba, PreparingAgainForgetsWhatTheLastRingLeft) {
  Escuela();
  ASSERT_TRUE(PrepararAnillo(anillo, preparado));
  SesionesHorario[segundo].AulaElegida = 0;
  EXPECT_FALSE(OcupadaSinRastroPreparada(preparado, 0)) << "a room chosen: no shortcut";
  SesionesHorario[segundo].AulaElegida = SIN_VALOR;
  ASSERT_TRUE(PrepararAnillo(anillo, preparado));
  EXPECT_TRUE(OcupadaSinRastroPreparada(preparado, 0));
}

// A watched window's events may act between two questions: the search knows
// it from the count of event rounds, which a headless run never moves.
TEST_F(HojaSinRastroPrueba, EventRoundsAreCountedOnlyWhereEventsRun) {
  const uint32_t antes = TandasEventos;
  ProcesarEventosPendientes(true);
  EXPECT_EQ(TandasEventos, antes + 1);
  OlvidarEventosProcesados();
  MostrarMemoria();
  EXPECT_EQ(TandasEventos, antes + 2) << "a watched window lets events run";
}

// A leaf whose every candidate the shortcut skips runs no whole fit check:
// a watched window still gets its events at the skipped cells, so a Stop
// pressed there ends the search at once and leaves everything as it was.
TEST_F(HojaSinRastroPrueba, AStopPressedAtASkippedLeafCellIsSeenAtOnce) {
  Escuela();
  NumerarAnillos();
  // 1A is held at cell 0 and P2 at cell 4: the ring may only go there.
  for (const int m : {anillo, segundo}) {
    for (int c = 0; c < CELDAS_SEMANA; ++c)
      if (c / 2 != 0 && c / 2 != 2) Lineas[SesionesHorario[m].Linea].Cuadricula[c] = 'z';
  }
  for (const bool parar : {false, true}) {
    Motor.EstadoGenerar = GENERAR_EN_MARCHA;
    Motor.CursorGenerar = 0;
    OlvidarEventosProcesados();
    int rondas = 0;
    juego.pantalla.onProcessEvents([&] {
      ++rondas;
      if (parar) BPararClick();
    });
    const int resultado = IntentoColocacion(anillo, -1, parametrosMotor, IntentoBusqueda{});
    juego.pantalla.onProcessEvents(nullptr);
    EXPECT_EQ(resultado, 0) << "parar " << parar;
    EXPECT_EQ(SesionesHorario[anillo].Celda, -1) << "nothing placed";
    EXPECT_GE(rondas, 1) << "the skipped cells let the watched window's events run";
    if (parar) {
      EXPECT_EQ(rondas, 1) << "the walk stops at the next candidate";
      EXPECT_EQ(Motor.EstadoGenerar, GENERAR_PARADO);
    } else {
      EXPECT_EQ(Motor.EstadoGenerar, GENERAR_EN_MARCHA);
    }
  }
  OlvidarNumeracionAnillos();
}

}  // namespace
}  // namespace zel::prueba
