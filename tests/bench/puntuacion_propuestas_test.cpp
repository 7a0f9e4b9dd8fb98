// The advanced mode scores every proposal while one ring is placed, counting
// again only the teachers whose occupancy changed since the last count, and
// the timetable at the start of every placement from the counts kept during
// the run. Each score must be the one a whole count gives, on every proposal
// and every placement of an advanced run of both sample schools.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "generation/Avanzada.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

int propuestas = 0;
int distintas = 0;

void CompararConCuentaEntera(const Combinacion& propuesta, const ParametrosMotor& parametros) {
  Combinacion entera = propuesta;
  PuntuarEn(entera, parametros);
  ++propuestas;
  bool igual = entera.Total == propuesta.Total;
  for (int k = 0; k < NUM_PARTES_COMBINACION; ++k)
    igual = igual && entera.Partes[k] == propuesta.Partes[k];
  if (!igual) ++distintas;
}

class PuntuacionPropuestasTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { anterior_ = CosturaObservadorPropuestas().set(&CompararConCuentaEntera); }
  void TearDown() override { CosturaObservadorPropuestas().set(anterior_); }
  ObservadorPropuestas anterior_ = nullptr;
};

TEST_P(PuntuacionPropuestasTest, EveryScoreOfTheRunIsTheWholeCountOfTheTimetable) {
  OpcionesBanco o;
  o.documento = std::string(ZEL_ESCUELAS_DIR) + "/" + GetParam();
  o.nivel = NivelAsistente::Alta;  // the advanced mode with the high level's weights
  o.potencia = 1;                  // shallow: the whole count of every proposal is slow
  propuestas = distintas = 0;
  std::ostringstream linea, errores;
  ASSERT_EQ(1, ReiniciarPrograma());
  EXPECT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();
  EXPECT_GT(propuestas, 0) << "the run scored proposals";
  EXPECT_EQ(0, distintas) << "of " << propuestas << " proposals";
}

// The benchmark's debug switch runs the same comparison and says what it
// found; a difference would fail the run with its own exit code.
TEST_P(PuntuacionPropuestasTest, TheBenchmarksSwitchComparesEveryKeptScore) {
  CosturaObservadorPropuestas().set(anterior_);  // the switch installs its own
  OpcionesBanco o;
  o.documento = std::string(ZEL_ESCUELAS_DIR) + "/" + GetParam();
  o.nivel = NivelAsistente::Alta;
  o.potencia = 1;
  o.verificarPuntuacion = true;
  std::ostringstream linea, errores;
  ASSERT_EQ(1, ReiniciarPrograma());
  EXPECT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();
  std::smatch m;
  const std::string texto = errores.str();
  ASSERT_TRUE(std::regex_search(
      texto, m, std::regex("scores compared with a whole count: ([0-9]+), different: ([0-9]+)")))
      << texto;
  EXPECT_GT(std::stoi(m[1].str()), 0);
  EXPECT_EQ("0", m[2].str());
}

INSTANTIATE_TEST_SUITE_P(Escuelas, PuntuacionPropuestasTest,
                         ::testing::Values("EJEMPLO.DAT", "DENSO.DAT"));

}  // namespace
}  // namespace zel
