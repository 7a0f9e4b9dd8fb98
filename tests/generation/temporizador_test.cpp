// The dialog's one-second timer, ticked by the test: when it asks for the
// resume after a failure pause, and when its per-ring time limit acts.

#include <gtest/gtest.h>

#include "generation/EstadoGenerar.h"
#include "generation/GenerarDialogo.h"
#include "storage/Reinicio.h"
#include "tests/support/FuenteParametrosPrueba.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

// The window's clock counts in days, so a second is 1/86400 of a unit.
constexpr double SEGUNDO = 1.0 / 86400.0;

class TemporizadorTest : public ::testing::Test {
 protected:
  // juego is declared before ventana because the reference binds to one of its members.
  prueba::FuenteParametrosPrueba fuente;  // the pause and the time limit the timer reads
  JuegoGuionizado juego;
  VentanaGenerarSinPantalla& ventana = juego.ventanaGenerar;
};

TEST_F(TemporizadorTest, TheResumeIsAskedForOnlyOnceThePauseIsOver) {
  const struct {
    const char* caso;
    int colocando, parada, paradaUsuario;
    double segundos;  // since the pause began
    bool reanuda;
  } casos[] = {
      {"placing, 2 s pause, 1.5 s", 1, 2, 0, 1.5, false},
      {"placing, 2 s pause, 2.5 s", 1, 2, 0, 2.5, true},
      {"placing, no pause, first tick", 1, 0, 0, 0.5, true},
      {"moving waits 1 second, not the pause", 0, 10, 0, 0.5, false},
      {"moving after 1 second", 0, 10, 0, 1.5, true},
      {"Parar during the pause", 1, 2, 1, 30.0, false},
  };
  // Each pass sets again all that the tick depends on, since a tick that asks for the resume
  // changes InicioPausa for the next case.
  for (const auto& caso : casos) {
    Motor.Colocando = caso.colocando;
    fuente.parametros.TiempoParada = caso.parada;
    Motor.ParadaUsuario = caso.paradaUsuario;
    Motor.EstadoGenerar = GENERAR_PARADO;
    // The start is not 0, so that a cleared InicioPausa can be told from an untouched one.
    Motor.InicioPausa = 1.0;
    ventana.tiempo = 1.0 + caso.segundos * SEGUNDO;
    EXPECT_EQ(caso.reanuda, Timer1Timer()) << caso.caso;
    // Asking for the resume also clears the start of the pause to 0; a tick that does not ask must
    // leave it at 1.0.
    EXPECT_EQ(caso.reanuda ? 0.0 : 1.0, Motor.InicioPausa) << caso.caso;
  }
}

TEST_F(TemporizadorTest, TheTimeLimitActsOnlyWhileARingIsSearched) {
  fuente.parametros.TiempoMaxSesion = 1;
  // The limit is in minutes and the ring's time in days: 61 seconds is just past the 1 minute set
  // above.
  ventana.sesion = 61 * SEGUNDO;
  const struct {
    const char* caso;
    bool buscando;
    int estado;
    bool salta;
  } casos[] = {
      {"searching", true, GENERAR_EN_MARCHA, true},
      {"idle or finished", false, GENERAR_EN_MARCHA, false},
      {"paused after a failure", false, GENERAR_PARADO, false},
      {"stopped while searching", true, GENERAR_PARADO, false},
  };
  for (const auto& caso : casos) {
    // Emptied in each pass, so that a button noted below can only come from this tick.
    ventana.botones.clear();
    BusquedaAnilloEnCurso = caso.buscando;
    Motor.EstadoGenerar = caso.estado;
    EXPECT_FALSE(Timer1Timer()) << caso.caso;
    EXPECT_EQ(caso.salta ? GENERAR_SALTAR : caso.estado, Motor.EstadoGenerar) << caso.caso;
    EXPECT_EQ(caso.salta, !ventana.botones.empty()) << caso.caso;
  }
  // With the same 61 seconds on the clock and a ring being searched, only the limit of 0 can hold
  // the skip back.
  BusquedaAnilloEnCurso = false;
  fuente.parametros.TiempoMaxSesion = 0;
  Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  BusquedaAnilloEnCurso = true;
  EXPECT_FALSE(Timer1Timer());
  EXPECT_EQ(GENERAR_EN_MARCHA, Motor.EstadoGenerar) << "0 minutes: no limit";
  BusquedaAnilloEnCurso = false;
}

TEST_F(TemporizadorTest, TheQueuedResumeDoesNothingOnceThePlannerStoppedOrLeft) {
  AbrirDialogoGenerar();
  Motor.EstadoGenerar = GENERAR_PARADO;
  Motor.ParadaUsuario = 1;
  ReanudarTrasPausa();
  EXPECT_TRUE(ventana.botones[BotonGenerar::Generar]) << "Generar was not pressed";
  // The user's stop is lifted, so that only the closed dialog can keep the second resume from
  // acting.
  Motor.ParadaUsuario = 0;
  CerrarDialogoGenerar();
  ventana.botones.clear();
  ReanudarTrasPausa();
  EXPECT_TRUE(ventana.botones.empty()) << "a closed dialog is not resumed";
}

}  // namespace
}  // namespace zel
