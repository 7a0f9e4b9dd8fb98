// The entry point and the modes, run headless on a small school, every
// result checked by the independent timetable checker.

#include "generation/Generar.h"

#include <gtest/gtest.h>

#include <string>

#include "bench/checker/Verificador.h"
#include "generation/AnfitrionGenerar.h"
#include "generation/BucleGenerar.h"
#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "generation/Incidencias.h"
#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "storage/Reinicio.h"
#include "tests/generation/PruebaVerificada.h"
#include "tests/support/EscuelaGenerar.h"
#include "tests/support/FuenteParametrosPrueba.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

using prueba::EscuelaGenerar;

using prueba::Hallazgos;

class GenerarTest : public prueba::PruebaVerificada {
 protected:
  void SetUp() override { parametros.avisosPrevios = false; }

  // A full generation of the school; the checker must find nothing.
  InformeHorario GeneraTodo(uint32_t semilla) {
    EXPECT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, semilla, parametros).terminada);
    InformeHorario informe = VerificarHorario();
    EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);
    return informe;
  }

  JuegoGuionizado juego;
  VentanaGenerarSinPantalla& anfitrion = juego.ventanaGenerar;
  ParametrosGenerar parametros;
};

TEST_F(GenerarTest, PonerTodasPlacesTheWholeSchoolWithoutViolations) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  const int eventos = juego.pantalla.processEventsCount();
  const InformeHorario informe = GeneraTodo(11);
  EXPECT_EQ(eventos, juego.pantalla.processEventsCount())
      << "nobody watches a headless run: its fit checks let no events run";
  EXPECT_EQ(escuela.sesionesEsperadas, informe.sesiones);
  EXPECT_EQ(0, informe.noColocadas);
  EXPECT_EQ(informe.sesiones, informe.colocadas);
  EXPECT_EQ(1, HaySolucion);
  EXPECT_EQ(0, Motor.MemoriaNodos);  // every tree and candidate list released
  EXPECT_EQ("0", anfitrion.etiquetas[EtiquetaGenerar::SinColSes]);
  EXPECT_TRUE(anfitrion.botones[BotonGenerar::Salir]);
  EXPECT_FALSE(anfitrion.botones[BotonGenerar::Parar]);
}

TEST_F(GenerarTest, SameSeedGivesTheSameTimetable) {
  uint64_t huellas[2];
  for (uint64_t& huella : huellas) {
    ConstructorEscuela e;
    EscuelaGenerar escuela(e);
    GeneraTodo(99);
    huella = HuellaHorario();
  }
  EXPECT_EQ(huellas[0], huellas[1]);
}

// A headless run reads the fixed record it is handed, never the planner's
// parameters: with the planner's set far apart, the same record and seed
// give the same timetable, and the planner's parameters are as they were.
TEST_F(GenerarTest, AHeadlessRunReadsItsFixedRecordAndLeavesThePlannersAlone) {
  ParametrosMotor planificadores[2];
  planificadores[1].Potencia = 6;
  planificadores[1].Prohibiciones = 0;
  planificadores[1].Contiguidad = planificadores[1].ContiguidadMin = 2;
  planificadores[1].GenAvanzada = 1;
  planificadores[1].TiempoParada = 99;
  ParametrosMotor fijo;
  fijo.Potencia = 3;
  fijo.Preferencias = 1;
  uint64_t huellas[2];
  for (int k = 0; k < 2; ++k) {
    ConstructorEscuela e;
    EscuelaGenerar escuela(e);
    ParametrosDialogoGenerar().Poner(planificadores[k]);
    EXPECT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 5, fijo).terminada) << k;
    huellas[k] = HuellaHorario();
    EXPECT_EQ(planificadores[k], ParametrosDialogoGenerar().Vigentes()) << k;
    EXPECT_EQ(&ParametrosDialogoGenerar(), &FuenteParametrosEnUso())
        << "the run's own source is gone with the run";
  }
  EXPECT_EQ(huellas[0], huellas[1]);
}

// A dialog whose session clock the test sets; its modal showing does
// nothing, so that the test presses the buttons and ticks the timer itself.
class DialogoReloj : public VentanaGenerarSinPantalla {
 public:
  void mostrarModal() override {}
};

constexpr double SEGUNDO = 1.0 / 86400.0;

TEST_F(GenerarTest, TheTimerResumesAfterThePauseAndSkipsARingOverItsTimeLimit) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  e.asignatura("REL");
  const int noe = e.profesor("NOE");
  ConstructorEscuela::llena(e.p(noe).Cuadricula, 'z');
  e.linea("REL", "2B", "NOE", "A4", "1", "1");  // cannot be placed anywhere
  DialogoReloj dialogo;
  Instalada<VentanaGenerar> instalado(CosturaVentanaGenerar(), &dialogo);
  prueba::FuenteParametrosPrueba fuente;  // the pause (10 s) and the time limit
  PreguntarComprobaciones = 0;
  Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  AbrirDialogoGenerar();
  dialogo.tiempo = 1.0;
  BGenerarClick();
  ASSERT_EQ(GENERAR_PARADO, Motor.EstadoGenerar)
      << "the walk pauses at the ring that cannot be placed";
  ASSERT_FALSE(GeneracionTerminada);
  EXPECT_EQ(1.0, Motor.InicioPausa);
  EXPECT_TRUE(dialogo.botones[BotonGenerar::Generar]);

  dialogo.tiempo = 1.0 + 5 * SEGUNDO;
  EXPECT_FALSE(Timer1Timer()) << "the pause (10 s) is not over";
  EXPECT_FALSE(GeneracionTerminada);
  dialogo.tiempo = 1.0 + 11 * SEGUNDO;
  ASSERT_TRUE(Timer1Timer()) << "the pause is over: the timer asks for the resume";
  EXPECT_FALSE(GeneracionTerminada) << "the timer never runs the walk itself";
  EXPECT_EQ(0.0, Motor.InicioPausa);
  ReanudarTrasPausa();
  EXPECT_TRUE(GeneracionTerminada) << "the queued resume pressed Generar and the walk ended";
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);
  EXPECT_EQ(1, informe.noColocadas);

  // After the finish the time limit changes nothing: no ring is searched.
  fuente.parametros.TiempoMaxSesion = 1;
  dialogo.sesion = 61 * SEGUNDO;
  dialogo.botones.clear();
  const int estado = Motor.EstadoGenerar;
  EXPECT_FALSE(Timer1Timer());
  EXPECT_EQ(estado, Motor.EstadoGenerar);
  EXPECT_TRUE(dialogo.botones.empty()) << "Generar and Salir are not shown again after the finish";

  // While a ring's search runs, the limit skips it.
  BusquedaAnilloEnCurso = true;
  Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  EXPECT_FALSE(Timer1Timer());
  BusquedaAnilloEnCurso = false;
  EXPECT_EQ(GENERAR_SALTAR, Motor.EstadoGenerar) << "a ring over its time limit is skipped";
  CerrarDialogoGenerar();
}

TEST_F(GenerarTest, PararDuringAPauseStopsTheAutomaticResume) {
  DialogoReloj dialogo;
  Instalada<VentanaGenerar> instalado(CosturaVentanaGenerar(), &dialogo);
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  AbrirDialogoGenerar();
  Motor.EstadoGenerar = GENERAR_PARADO;
  Motor.InicioPausa = 1.0;
  BPararClick();
  dialogo.tiempo = 2.0;
  EXPECT_FALSE(Timer1Timer());
  EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
  EXPECT_EQ(1, Motor.ParadaUsuario);
  EXPECT_EQ(0.0, Motor.InicioPausa);
  BSalirClick();
  EXPECT_FALSE(DialogoGenerarAbierto);
  EXPECT_EQ(-1, Motor.SesionPonerEditada);
  EXPECT_EQ(-1, Motor.SesionMoverEditada);
  EXPECT_EQ(1, dialogo.cierres);
}

}  // namespace
}  // namespace zel
