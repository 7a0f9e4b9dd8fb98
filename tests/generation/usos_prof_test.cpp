// A '*' line holds one use of its chosen teacher for as long as one of its
// sessions carries that teacher. Whatever clears the chosen teacher of an
// unplaced session must give that use back, or the teacher looks full to the
// next assignment and the line can no longer get him.

#include <gtest/gtest.h>

#include <cstring>

#include "bench/checker/Verificador.h"
#include "generation/BucleGenerar.h"
#include "generation/ColocarSesion.h"
#include "generation/ProfIndet.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

// One '*' line of group 1A with a single one-hour session; the only
// candidate teacher P1 may take one group. The line may first go nowhere.
class UsosProfTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    e.asignatura("MAT");
    e.grupo("1A", "", "", "");
    p1 = e.profesor("P1");
    linea = e.linea({.asig = "MAT", .grup = "1A", .prof = "*", .nhoras = "1", .sesi = "1"});
    e.resuelveLineas();
    RegAsigProf& reg = AsigProfs[0];
    reg.ID = 0;
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      reg.IdsProf[k] = SIN_VALOR;
      reg.NGR[k] = 0;
      reg.UsosProf[k] = 0;
    }
    reg.IdsProf[0] = p1;
    reg.NGR[0] = 1;
    NumAsigProf = 1;
    ReservaTrabajo();
    s = e.anillo(linea, 1);
    SesionesHorario[s].Prof = INDETERMINADO;
    SesionesHorario[s].IndiceAsigProf = 0;
    Motor.Colocando = 1;
    Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  }

  void Prohibe(char marca) { std::memset(Lineas[linea].Cuadricula, marca, CELDAS_SEMANA); }

  // The ring cannot go anywhere: the failed placement leaves P1 chosen.
  void FallaColocacion() {
    Prohibe('z');
    ASSERT_EQ(0, ColocarSesion(s, -1));
    ASSERT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
    ASSERT_EQ(-1, SesionesHorario[s].Celda);
    Prohibe('.');
    Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  }

  static int Usos() { return AsigProfs[0].UsosProf[0]; }

  int p1 = 0, linea = 0, s = 0;
};

TEST_F(UsosProfTest, AFailedRingGetsItsTeacherAgainWhenTriedOnceMore) {
  FallaColocacion();
  EXPECT_LE(Usos(), 1);
  // A later try of the same ring (the first review pass, "PonerNoColocadas").
  EXPECT_EQ(1, ColocarSesion(s, -1));
  EXPECT_NE(-1, SesionesHorario[s].Celda);
  EXPECT_EQ(p1, SesionesHorario[s].ProfElegido);
  EXPECT_EQ(1, Usos());
  const InformeHorario informe = VerificarHorario();
  for (const Violacion& v : informe.violaciones)
    ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
}

TEST_F(UsosProfTest, TheFinishGivesBackTheUseOfAnUnplacedLine) {
  FallaColocacion();
  FinGenerar();
  EXPECT_EQ(SIN_VALOR, SesionesHorario[s].ProfElegido);
  EXPECT_EQ(0, Usos()) << "no session of the line carries P1 any more";
  ASSERT_EQ(1, AsignarProfIndet(s, 0));
  EXPECT_EQ(p1, SesionesHorario[s].ProfElegido);
  EXPECT_EQ(1, Usos());
}

}  // namespace
}  // namespace zel::prueba
