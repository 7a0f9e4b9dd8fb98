// The relaxation ladder of a normal placement: which tries it makes, in which
// order, and that a criterion is relaxed only down to its floor.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/checker/Verificador.h"
#include "generation/ColocarSesion.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

// Records, for every try, the depth and the four criterion switches shown.
class AnfitrionEscalera : public VentanaGenerarSinPantalla {
 public:
  void ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) override {
    VentanaGenerarSinPantalla::ponerEtiqueta(etiqueta, texto);
    if (etiqueta == EtiquetaGenerar::Pot) tries.push_back(texto);
    if (!tries.empty() &&
        (etiqueta == EtiquetaGenerar::Pond || etiqueta == EtiquetaGenerar::Alter ||
         etiqueta == EtiquetaGenerar::Contig || etiqueta == EtiquetaGenerar::Prefer)) {
      tries.back() += texto;
    }
  }
  std::vector<std::string> tries;  // e.g. "1SNSN": depth 1, weighting on, ...
};

// Group 1A, teacher ANA and one one-hour line MAT in a 5-day, 6-hour week.
class EscaleraTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    e.grupo("1A", "", "", "");
    ana = e.profesor("ANA");
    e.asignatura("MAT");
    linea = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .nhoras = "1", .sesi = "1"});
    e.resuelveLineas();
    ReservaTrabajo();
    s = e.anillo(linea, 1);
    Motor.Colocando = 1;
    parametrosMotor.Prohibiciones = 1;
  }

  struct Niveles {
    int w, wMin, a, aMin, k, kMin, p, pMin, m, potencia;
  };
  void Fija(const Niveles& n) {
    parametrosMotor.Ponderacion = static_cast<int8_t>(n.w);
    parametrosMotor.PonderacionMin = static_cast<int8_t>(n.wMin);
    parametrosMotor.Alternancia = static_cast<int8_t>(n.a);
    parametrosMotor.AlternanciaMin = static_cast<int8_t>(n.aMin);
    parametrosMotor.Contiguidad = static_cast<int8_t>(n.k);
    parametrosMotor.ContiguidadMin = static_cast<int8_t>(n.kMin);
    parametrosMotor.Preferencias = static_cast<int8_t>(n.p);
    parametrosMotor.PreferenciasMin = static_cast<int8_t>(n.pMin);
    parametrosMotor.MinSesionesProf = static_cast<uint8_t>(n.m);
    parametrosMotor.Potencia = static_cast<int8_t>(n.potencia);
  }

  AnfitrionEscalera registro;
  Instalada<VentanaGenerar> registroInstalado{CosturaVentanaGenerar(), &registro};
  int ana = 0, linea = 0, s = 0;
};

TEST_F(EscaleraTest, EveryRungIsTriedFromTheStartDownToTheFloorDepthsFastest) {
  // The line may go nowhere: every try fails and the whole ladder is walked.
  std::memset(Lineas[linea].Cuadricula, 'z', CELDAS_SEMANA);
  struct Caso {
    Niveles niveles;
    std::vector<std::string> tries;
  };
  const Caso casos[] = {
      // Every start equal to its floor: exactly Potencia tries.
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {"1NNNN", "2NNNN", "3NNNN"}},
      {{1, 1, 2, 2, 1, 1, 1, 1, 0, 1}, {"1SSSS"}},
      // The day load goes to 0 before preferences are relaxed.
      {{0, 0, 0, 0, 0, 0, 1, 0, 1, 2},
       {"1NNNS", "2NNNS", "1NNNS", "2NNNS", "1NNNN", "2NNNN", "1NNNN", "2NNNN"}},
      // Contiguity from 2 down to 0, relaxed after preferences.
      {{0, 0, 0, 0, 2, 0, 1, 0, 0, 1}, {"1NNSS", "1NNSN", "1NNSS", "1NNSN", "1NNNS", "1NNNN"}},
      // Alternation 3, 2, 1, 0 and weighting last.
      {{1, 0, 3, 0, 0, 0, 0, 0, 0, 1},
       {"1SSNN", "1SSNN", "1SSNN", "1SNNN", "1NSNN", "1NSNN", "1NSNN", "1NNNN"}},
  };
  for (const Caso& caso : casos) {
    registro.tries.clear();
    Fija(caso.niveles);
    EXPECT_EQ(0, ColocaNormal(s, -1, parametrosMotor));
    EXPECT_EQ(caso.tries, registro.tries);
    EXPECT_EQ(0, Motor.MemoriaNodos) << "every try releases what it took";
    EXPECT_EQ(-1, SesionesHorario[s].Celda);
  }
}

TEST_F(EscaleraTest, APreferenceIsRelaxedOnlyDownToItsFloor) {
  // Every cell of the teacher is not desired: only preference level 0 fits.
  std::memset(Profes[ana].Cuadricula, 'p', CELDAS_SEMANA);
  Fija({0, 0, 0, 0, 0, 0, 1, 1, 0, 2});
  EXPECT_EQ(0, ColocaNormal(s, -1, parametrosMotor)) << "the floor is 1: never relaxed";
  EXPECT_EQ(-1, SesionesHorario[s].Celda);

  registro.tries.clear();
  Fija({0, 0, 0, 0, 0, 0, 1, 0, 0, 2});
  EXPECT_EQ(1, ColocaNormal(s, -1, parametrosMotor));
  EXPECT_NE(-1, SesionesHorario[s].Celda);
  EXPECT_EQ((std::vector<std::string>{"1NNNS", "2NNNS", "1NNNN"}), registro.tries)
      << "placed at the first try of the relaxed rung, by a direct fit";
  const InformeHorario informe = VerificarHorario();
  for (const Violacion& v : informe.violaciones)
    ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
}

}  // namespace
}  // namespace zel::prueba
