#include "generation/AnfitrionGenerar.h"
#include "generation/EstadoGenerar.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

TEST(EstadoGenerar, TheGlobalNamesAreTheFieldsOfTheOneRecordAndResetToTheirStartValues) {
  Potencia = 5;
  EXPECT_EQ(Motor.Potencia, 5);
  Motor.EstadoGenerar = GENERAR_SALTAR;
  EXPECT_EQ(EstadoGenerar, GENERAR_SALTAR);
  AsigPonderacionAlta = 'A';
  ModoGenerar = "PonerTodas";
  TextoFallo[0] = 'x';
  ReiniciarEstadoGenerar();
  EXPECT_EQ(Potencia, 2);
  EXPECT_EQ(EstadoGenerar, GENERAR_EN_MARCHA);
  EXPECT_EQ(AsigPonderacionAlta, '?');
  EXPECT_EQ(Prohibiciones, 1);
  EXPECT_EQ(CambioEdificioCortes, 1);
  EXPECT_EQ(TiempoParada, 10);
  EXPECT_EQ(PesoHuecos, 50);
  EXPECT_EQ(PesoAlter, 50);
  EXPECT_TRUE(ModoGenerar.empty());
  EXPECT_EQ(TextoFallo[0], 0);
}

class AnfitrionMotor : public MotorPrueba {};

TEST_F(AnfitrionMotor, PendingEventsRunAtMostEveryFewMilliseconds) {
  ProcesarEventosPendientes(true);
  const int antes = juego.pantalla.processEventsCount();
  for (int k = 0; k < 10000; ++k) ProcesarEventosPendientes();
  EXPECT_LE(juego.pantalla.processEventsCount() - antes, 10) << "throttled";
  const int despues = juego.pantalla.processEventsCount();
  ProcesarEventosPendientes(true);
  EXPECT_EQ(juego.pantalla.processEventsCount(), despues + 1) << "forced";
}

TEST_F(AnfitrionMotor, MemoryCounterIsShownAndAStopPressedDuringEventsIsSeen) {
  MemoriaNodos = 3;
  juego.pantalla.onProcessEvents([] { EstadoGenerar = GENERAR_PARADO; });
  ProcesarEventosPendientes(true);
  MostrarMemoria();
  EXPECT_EQ(ventana.etiquetas[EtiquetaGenerar::MemDisp], "300");
  EXPECT_EQ(EstadoGenerar, GENERAR_PARADO);
}

TEST_F(AnfitrionMotor, WithoutAWindowTheStandInRecords) {
  VentanaGenerar* instalada = FijarVentanaGenerar(nullptr);
  EXPECT_EQ(instalada, &ventana);
  EXPECT_EQ(&ventanaGenerar(), &ventanaGenerarSinPantalla());
  ventanaGenerar().ponerEtiqueta(EtiquetaGenerar::TextoGen, "x");
  EXPECT_EQ(ventanaGenerar().tiempoTotal(), 0.0);
  EXPECT_EQ(ventanaGenerarSinPantalla().etiquetas[EtiquetaGenerar::TextoGen], "x");
  EXPECT_TRUE(ventana.etiquetas.empty()) << "the test's window was not used";
  EXPECT_EQ(FijarVentanaGenerar(instalada), nullptr) << "null stands for the stand-in";
}

}  // namespace
}  // namespace zel::prueba
