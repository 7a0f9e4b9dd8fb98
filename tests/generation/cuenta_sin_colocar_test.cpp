// The running count of unplaced sessions (ColocarCuenta) is kept by the
// engine's own placements and removals. Whatever rings they move, every
// range it is asked about must hold what a walk over the stack counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/ColocarCuenta.h"
#include "model/AnillosRecorrido.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

int ContadasEntre(int desde, int hasta) {
  int n = 0;
  for (int i = std::max(desde, 0); i <= hasta && i <= UltimaSesion; ++i)
    if (EsMiembroReal(SesionesHorario[i]) && SesionesHorario[i].Celda == -1) ++n;
  return n;
}

// Some 170 sessions (more than two blocks of the count): eight groups with
// a teacher each, every line one session of one hour, some of two pieces,
// and a few rings of a line of each of three groups with a filler member.
class CuentaSinColocarTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    e.asignatura("MAT");
    std::vector<int> lineas;
    for (int g = 0; g < 8; ++g) {
      const std::string grupo = "G" + std::to_string(g);
      const std::string profe = "P" + std::to_string(g);
      e.grupo(grupo.c_str(), "", "", "");
      e.profesor(profe.c_str());
      lineas.push_back(e.linea({.asig = "MAT", .grup = grupo.c_str(), .prof = profe.c_str()}));
    }
    e.resuelveLineas();
    for (int k = 0; k < 150; ++k) anillos.push_back(e.anillo(lineas[k % 8], k % 5 == 0 ? 2 : 1));
    for (int k = 0; k < 5; ++k)
      anillos.push_back(e.anilloDeLineas({lineas[k], SIN_VALOR, lineas[k + 3]}));
    NumerarAnillos();
  }
  void TearDown() override {
    OlvidarNumeracionAnillos();
    MotorPrueba::TearDown();
  }

  void ComparaRangos(int paso) {
    const int ultima = UltimaSesion;
    const std::vector<std::pair<int, int>> rangos = {{0, ultima},  {0, 0},
                                                     {0, 63},      {63, 64},
                                                     {64, 127},    {1, 62},
                                                     {65, ultima}, {ultima, ultima},
                                                     {-5, 10},     {100, ultima + 20},
                                                     {40, 30},     {128, 170},
                                                     {17, 131},    {ultima - 1, ultima}};
    for (const auto& [desde, hasta] : rangos)
      ASSERT_EQ(SinColocarEntre(desde, hasta), ContadasEntre(desde, hasta))
          << "step " << paso << ", sessions " << desde << ".." << hasta;
    ASSERT_EQ(SinColocar(), ContadasEntre(0, ultima)) << "step " << paso;
  }

  std::vector<int> anillos;
};

TEST_F(CuentaSinColocarTest, EveryRangeFollowsThePlacementsAndRemovals) {
  ASSERT_GT(UltimaSesion, 150);
  InvalidarCuentaSinColocar();
  ComparaRangos(-1);
  uint32_t azar = 7;
  int cambios = 0;
  for (int paso = 0; paso < 600; ++paso) {
    azar = azar * 1103515245u + 12345u;
    const int a = anillos[(azar >> 8) % anillos.size()];
    if (SesionesHorario[a].Celda < 0) {
      // An hour of the week where even a ring of two pieces ends
      // within the day.
      const int inicio = static_cast<int>(12 * ((azar >> 16) % 5) + 2 * ((azar >> 20) % 5));
      cambios += PonAnilloMotor(a, inicio);
    } else {
      cambios += QuitaAnilloMotor(a) >= 0 ? 1 : 0;
    }
    ComparaRangos(paso);
  }
  // The walk must have placed and removed enough to test anything.
  EXPECT_GT(cambios, 200);
}

// A placement outside the engine's wrappers is not noted: the count is
// forgotten and asked again, and then holds what the stack holds.
TEST_F(CuentaSinColocarTest, AForgottenCountIsTakenAgainFromTheStack) {
  InvalidarCuentaSinColocar();
  ASSERT_EQ(SinColocar(), ContadasEntre(0, UltimaSesion));
  const int antes = SinColocar();
  ASSERT_EQ(PonAnillo(anillos[3], 6), 1);
  ASSERT_EQ(PonAnillo(anillos[150], 20), 1);
  InvalidarCuentaSinColocar();
  EXPECT_EQ(SinColocar(), antes - 3);  // one session, and a ring of two real members
  ComparaRangos(0);
}

// Without a stack (the array not there while the last index says
// otherwise) nothing counts as unplaced and no range reads past the count.
TEST_F(CuentaSinColocarTest, WithoutAStackNothingIsUnplaced) {
  Sesion* const pila = SesionesHorario;
  SesionesHorario = nullptr;
  InvalidarCuentaSinColocar();
  const int sinPila = SinColocarEntre(0, 100);
  const int todas = SinColocar();
  SesionesHorario = pila;
  InvalidarCuentaSinColocar();
  EXPECT_EQ(sinPila, 0);
  EXPECT_EQ(todas, 0);
  EXPECT_GT(SinColocar(), 0) << "with the stack back, its sessions count again";
}

}  // namespace
}  // namespace zel::prueba
