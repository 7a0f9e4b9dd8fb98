// The advanced score kept during a run follows the timetable through the
// engine's own placing and taking away of rings: after every move it equals
// a whole count. The sample school gives real weighting and alternation
// parts (subjects of several sessions a week, weighted subjects); its rings
// are taken away, moved, put back where they were and put back at once, in
// a fixed pseudo-random order.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/zelterra-bench/Banco.h"
#include "generation/Avanzada.h"
#include "generation/ColocarCuenta.h"
#include "generation/EstadoGenerar.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

ParametrosMotor parametrosAlta;
bool capturados = false;

void CapturarParametros(const Combinacion& /*propuesta*/, const ParametrosMotor& parametros) {
  parametrosAlta = parametros;
  capturados = true;
}

bool MismasPartes(const Combinacion& a, const Combinacion& b, std::string& detalle) {
  bool igual = a.Total == b.Total;
  std::ostringstream texto;
  texto << "total " << a.Total << " vs " << b.Total;
  for (int k = 0; k < NUM_PARTES_COMBINACION; ++k) {
    igual = igual && a.Partes[k] == b.Partes[k];
    texto << ", part " << k << ": " << a.Partes[k] << " vs " << b.Partes[k];
  }
  detalle = texto.str();
  return igual;
}

// The rings of the timetable by their representatives (one per ring).
std::vector<int> Anillos() {
  std::set<int> vistos;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i)
    if (EsMiembroReal(SesionesHorario[i])) vistos.insert(SesionDeAnillo(i));
  return {vistos.begin(), vistos.end()};
}

class PuntuacionGuardadaTest : public ::testing::Test {
 protected:
  // The sample school generated at the high level with a shallow search; the
  // high level's parameters (weights of every part) are taken from the
  // run's first scoring.
  void SetUp() override {
    ASSERT_EQ(1, ReiniciarPrograma());
    anterior_ = CosturaObservadorPropuestas().set(&CapturarParametros);
    capturados = false;
    OpcionesBanco o;
    o.documento = std::string(ZEL_ESCUELAS_DIR) + "/EJEMPLO.DAT";
    o.nivel = NivelAsistente::Alta;
    o.potencia = 1;
    std::ostringstream linea, errores;
    ASSERT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();
    CosturaObservadorPropuestas().set(anterior_);
    ASSERT_TRUE(capturados);
    ASSERT_NE(0, parametrosAlta.PesoPonder);
    ASSERT_NE(0, parametrosAlta.PesoAlter);
    // The high level switches the weighting criterion off; its part is
    // scored at the lowest level that still checks the day's load, with
    // the position rule of heavy subjects on top.
    parametrosAlta.PonderacionMin = 1;
    parametrosAlta.AsigPonderacionAlta = 'A';
  }
  void TearDown() override {
    CosturaObservadorPropuestas().set(anterior_);
    EXPECT_EQ(1, ReiniciarPrograma());
  }

  // The kept score, then a whole count: every part must agree.
  void Compara(const std::string& paso) {
    Combinacion guardada{}, entera{};
    PuntuarCambios(guardada, parametrosAlta);
    PuntuarEn(entera, parametrosAlta);
    std::string detalle;
    EXPECT_TRUE(MismasPartes(guardada, entera, detalle)) << paso << ": " << detalle;
    totales_.insert(entera.Total);
    if (entera.Partes[PARTE_PONDERACION] != ponderacionInicial_) ponderacionCambio_ = true;
    if (entera.Partes[PARTE_ALTERNANCIA] != alternanciaInicial_) alternanciaCambio_ = true;
    if (!vista_) {
      vista_ = true;
      huecosInicial_ = entera.Partes[PARTE_HUECOS];
      cargaDiaInicial_ = entera.Partes[PARTE_CARGA_DIA];
    }
    if (entera.Partes[PARTE_HUECOS] != huecosInicial_) huecosCambio_ = true;
    if (entera.Partes[PARTE_CARGA_DIA] != cargaDiaInicial_) cargaDiaCambio_ = true;
  }

  // A fixed pseudo-random walk over the rings (taken away, moved, put back
  // where they were, taken away and put back at once, several moves between
  // two scorings), the kept score compared with a whole count after each
  // step.
  void Pasea(uint32_t semilla) {
    const std::vector<int> anillos = Anillos();
    ASSERT_GT(anillos.size(), 100u);
    std::mt19937 azar(semilla);
    const int semana = CeldasSemanaUsadas();
    // Rings taken away, with the start they had.
    std::vector<std::pair<int, int>> fuera;
    for (int paso = 0; paso < 400; ++paso) {
      const int a = anillos[azar() % anillos.size()];
      const int inicio = InicioDeAnillo(a);
      std::string que;
      switch (azar() % 5) {
        case 0:  // taken away
          if (inicio < 0) continue;
          QuitaAnilloMotor(a);
          fuera.emplace_back(a, inicio);
          que = "taken away";
          break;
        case 1:  // moved to any start (refused where another ring holds a cell)
          if (inicio >= 0) QuitaAnilloMotor(a);
          (void)PonAnilloMotor(a, static_cast<int>(azar() % static_cast<unsigned>(semana)));
          que = "moved";
          break;
        case 2:  // a ring taken away earlier put back where it was
          if (fuera.empty()) continue;
          // Refused when another ring has moved in since: the score follows either way.
          (void)PonAnilloMotor(fuera.back().first, fuera.back().second);
          fuera.pop_back();
          que = "put back";
          break;
        case 3:  // taken away and put back between two scorings: no change
          if (inicio < 0) continue;
          QuitaAnilloMotor(a);
          ASSERT_TRUE(PonAnilloMotor(a, inicio)) << "its own place was free";
          que = "taken away and put back";
          break;
        default:  // several moves between two scorings
          for (int k = 0; k < 3; ++k) {
            const int b = anillos[azar() % anillos.size()];
            if (InicioDeAnillo(b) >= 0) QuitaAnilloMotor(b);
            (void)PonAnilloMotor(b, static_cast<int>(azar() % static_cast<unsigned>(semana)));
          }
          que = "three moves";
          break;
      }
      Compara("step " + std::to_string(paso) + " (" + que + ")");
      if (HasFailure()) return;
    }
  }

  ObservadorPropuestas anterior_ = nullptr;
  std::set<float> totales_;
  float ponderacionInicial_ = 0.0f, alternanciaInicial_ = 0.0f;
  bool ponderacionCambio_ = false, alternanciaCambio_ = false;
  bool vista_ = false;  // the first scoring's teacher parts are below
  float huecosInicial_ = 0.0f, cargaDiaInicial_ = 0.0f;
  bool huecosCambio_ = false, cargaDiaCambio_ = false;
};

TEST_F(PuntuacionGuardadaTest, KeptScoreEqualsTheWholeCountAfterEveryMove) {
  OlvidarPartesPuntuadas();
  Combinacion inicial{};
  PuntuarEn(inicial, parametrosAlta);
  ponderacionInicial_ = inicial.Partes[PARTE_PONDERACION];
  alternanciaInicial_ = inicial.Partes[PARTE_ALTERNANCIA];
  Compara("first scoring");

  Pasea(20261218);
  if (HasFailure()) return;
  // The walk changed what the kept score keeps: not one unchanging value.
  EXPECT_GT(totales_.size(), 10u);
  EXPECT_TRUE(ponderacionCambio_);
  EXPECT_TRUE(alternanciaCambio_);
}

// The teachers' parts are kept per day and counted again only on the days a
// move wrote on: the gaps, the forbidden and unwanted cells, and the day-load
// rule (switched on here, with daily limits that the walk's moves break and
// mend) must follow every move.
TEST_F(PuntuacionGuardadaTest, KeptTeacherDaysFollowTheDayLoadRule) {
  parametrosAlta.MinSesionesProf = 1;
  for (int t = 0; t < NumProfes && t < CapProfes; ++t) {
    Profes[t].MAXHDIA = t % 2 == 0 ? 3 : 0;
    Profes[t].MINHDIA = t % 3 == 0 ? 2 : 0;
  }
  OlvidarPartesPuntuadas();
  Compara("first scoring");
  Pasea(7);
  if (HasFailure()) return;
  EXPECT_GT(totales_.size(), 10u);
  EXPECT_TRUE(huecosCambio_);
  EXPECT_TRUE(cargaDiaCambio_);
}

// Rings moved outside the engine's placing are not noted: forgetting the
// kept counts (as a new run or a re-deal does) makes the next scoring
// count everything, and the moves noted after it are followed again.
TEST_F(PuntuacionGuardadaTest, ForgottenCountsStartAgainFromTheModel) {
  Compara("first scoring");
  const std::vector<int> anillos = Anillos();
  ASSERT_GT(anillos.size(), 2u);
  const int a = anillos[0], b = anillos[anillos.size() / 2];
  const int inicioA = InicioDeAnillo(a);
  ASSERT_GE(inicioA, 0);
  QuitaAnillo(a);  // not noted
  OlvidarPartesPuntuadas();
  Compara("after a ring taken away unnoted and the counts forgotten");
  if (InicioDeAnillo(b) >= 0) QuitaAnilloMotor(b);
  Compara("after a noted removal");
  ASSERT_TRUE(PonAnilloMotor(a, inicioA));
  Compara("after a noted placement");
}

}  // namespace
}  // namespace zel
