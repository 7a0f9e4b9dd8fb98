// The entry point and the modes, run headless on a small school, every
// result checked by the independent timetable checker.

#include <gtest/gtest.h>

#include <string>

#include "bench/checker/Verificador.h"
#include "generation/AnfitrionGenerar.h"
#include "generation/BucleGenerar.h"
#include "generation/EstadoGenerar.h"
#include "generation/Generar.h"
#include "generation/Incidencias.h"
#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "tests/generation/EscuelaGenerar.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::EscuelaGenerar;

std::string Hallazgos(const InformeHorario& informe) {
  std::string texto;
  for (const Violacion& v : informe.violaciones)
    texto += std::string(NombreClase(v.clase)) + ": " + v.detalle + "\n";
  return texto;
}

class GenerarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LiberaTrabajoNumerar();
    ReiniciarEstadoGenerar();
    FijarAnfitrion(&anfitrion);
    FijarDestinoIncidencias(&incidencias);
    parametros.avisosPrevios = false;
  }
  void TearDown() override {
    LiberaTrabajoNumerar();
    FijarAnfitrion(nullptr);
    FijarDestinoIncidencias(nullptr);
  }

  // A full generation of the school; the checker must find nothing.
  InformeHorario GeneraTodo(uint32_t semilla) {
    EXPECT_EQ(1, GenerarSinPantalla("PonerTodas", semilla, parametros));
    InformeHorario informe = VerificarHorario();
    EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);
    return informe;
  }

  AnfitrionSilencioso anfitrion;
  IncidenciasEnMemoria incidencias;
  ParametrosGenerar parametros;
};

TEST_F(GenerarTest, PonerTodasPlacesTheWholeSchoolWithoutViolations) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  const InformeHorario informe = GeneraTodo(11);
  EXPECT_EQ(escuela.sesionesEsperadas, informe.sesiones);
  EXPECT_EQ(0, informe.noColocadas);
  EXPECT_EQ(informe.sesiones, informe.colocadas);
  EXPECT_EQ(1, HaySolucion);
  EXPECT_EQ(0, MemoriaNodos);  // every tree and candidate list released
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

}  // namespace
}  // namespace zel
