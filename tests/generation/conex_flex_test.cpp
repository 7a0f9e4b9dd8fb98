#include "bench/checker/Verificador.h"
#include "generation/CabeSesion.h"
#include "generation/ProfIndet.h"
#include "model/Claves.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

// A flexible connection 5 of two levels and two columns: L1 | L2 over
// L3 | L4, stored as sessions lo..lo+3 (one column per ring), followed by a
// session of another line that the re-deal must never touch.
class ConexFlex : public MotorPrueba {
 protected:
  void Monta(int columnasMatriz) {
    e.asignatura("MAT");
    const char* grupos[5] = {"G1", "G2", "G3", "G4", "G5"};
    const char* profes[5] = {"P1", "P2", "P3", "P4", "P5"};
    for (int k = 0; k < 5; ++k) {
      e.grupo(grupos[k], "", "", "");
      e.profesor(profes[k]);
      lineas[k] = e.linea({.asig = "MAT",
                           .grup = grupos[k],
                           .prof = profes[k],
                           .nhoras = "1",
                           .sesi = "1",
                           .nconflex = k < 4 ? 5 : SIN_VALOR});
    }
    e.resuelveLineas();
    lo = e.anilloDeLineas({lineas[0], lineas[2]});
    const int segunda = e.anilloDeLineas({lineas[1], lineas[3]});
    SesionesHorario[segunda].Columna = SesionesHorario[segunda + 1].Columna = 1;
    centinela = e.anillo(lineas[4], 1);

    Conexion& cx = Conexiones[5];
    cx.TipoConexion = 1;
    cx.Filas = 2;
    cx.Columnas = columnasMatriz;
    cx.Matriz = new CeldaConexion[(cx.Filas + 1) * cx.Columnas];
    for (int k = 0; k < (cx.Filas + 1) * cx.Columnas; ++k) IniciaCeldaConexion(&cx.Matriz[k]);
    Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  }

  std::vector<int> LineasDe() {
    std::vector<int> v;
    for (int i = lo; i < lo + 4; ++i) v.push_back(SesionesHorario[i].Linea);
    return v;
  }

  int lineas[5] = {};
  int lo = 0, centinela = 0;
};

// A flexible connection's lines take turns: each ring holds some of them, so
// a cell is refused for the teachers of the lines the ring holds, not for
// those of the connection's other lines, which are elsewhere then. (The
// merged grid of all a connection's lines is the rule of a normal
// connection, whose every ring holds every line.) The checker reads it
// alike: a session is checked against its own line and entities.
TEST_F(ConexFlex, ACellIsRefusedForTheTeachersOfTheLinesTheRingHoldsOnly) {
  Monta(2);
  auto profeDe = [&](int linea) {
    for (int i = lo; i < lo + 4; ++i)
      if (SesionesHorario[i].Linea == linea) return SesionesHorario[i].Prof;
    return SIN_VALOR;
  };
  int lista[TAM_LISTA_DESPLAZADAS];
  Profes[profeDe(lineas[1])].Cuadricula[0] = 'z';  // a line of the other ring
  EXPECT_EQ(0, CabeSesion(lo, 0, parametrosMotor, IntentoBusqueda{}, lista));
  ASSERT_EQ(1, PonAnillo(lo, 0));
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty()) << "the checker agrees";
  QuitaAnillo(lo);

  Profes[profeDe(lineas[2])].Cuadricula[0] = 'z';  // a line of the ring itself
  EXPECT_EQ(CABE_IMPOSIBLE, CabeSesion(lo, 0, parametrosMotor, IntentoBusqueda{}, lista));
  ASSERT_EQ(1, PonAnillo(lo, 0));
  EXPECT_GT(VerificarHorario().Cuenta(ClaseViolacion::Prohibida), 0)
      << "the checker finds the teacher of a line the ring holds";
  QuitaAnillo(lo);
}

TEST_F(ConexFlex, ReDealsTheFailingRingWithinTheConnectionsOwnSessions) {
  Monta(2);
  ASSERT_EQ(ReintentarConexFlex(lo + 1), 1);
  EXPECT_EQ(LineasDe(), (std::vector<int>{lineas[0], lineas[3], lineas[1], lineas[2]}));
  for (int d = 0; d < 4; ++d) {
    const Sesion& s = SesionesHorario[lo + d];
    EXPECT_EQ(s.Fila, d % 2);
    EXPECT_EQ(s.Columna, d / 2);
    EXPECT_EQ(s.Siguiente, d % 2 == 0 ? lo + d + 1 : lo + d - 1);
  }
  EXPECT_EQ(SesionesHorario[centinela].Linea, lineas[4]);
}

TEST_F(ConexFlex, NeverWritesPastTheConnectionWhenTheMatrixHoldsMoreThanItsSessions) {
  Monta(3);
  PunteroCeldaConexion(5, 0, 2)->Linea = lineas[4];  // a column with no session behind it
  const Sesion antes = SesionesHorario[centinela];
  EXPECT_EQ(ReintentarConexFlex(lo + 1), 0);
  EXPECT_EQ(LineasDe(), (std::vector<int>{lineas[0], lineas[2], lineas[1], lineas[3]}));
  EXPECT_EQ(SesionesHorario[centinela].Linea, antes.Linea);
  EXPECT_EQ(SesionesHorario[centinela].Siguiente, antes.Siguiente);
}

TEST_F(ConexFlex, PlacedSessionsKeepTheirIndices) {
  Monta(2);
  ASSERT_EQ(PonAnillo(lo, 0), 1);
  const int profe = SesionesHorario[lo].Prof;
  ReintentarConexFlex(lo + 3);
  EXPECT_EQ(SesionesHorario[lo].Celda, 0);
  EXPECT_EQ(SesionesHorario[lo].Linea, lineas[0]);
  EXPECT_EQ(Profes[profe].Ocupacion[0], lo);
}

TEST_F(ConexFlex, NoReDealOutsideAFullGenerationForAFixedArrangementOrForPieces) {
  Monta(2);
  const auto inicial = LineasDe();
  Motor.ModoGenerar = ModoGeneracion::PonerNoColocadas;
  EXPECT_EQ(ReintentarConexFlex(lo + 1), 0);
  Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  Conexiones[5].TipoConexion = 2;
  EXPECT_EQ(ReintentarConexFlex(lo + 1), 0);
  Conexiones[5].TipoConexion = 1;
  SesionesHorario[lo + 2].IdPieza = static_cast<int16_t>(lo + 2);
  EXPECT_EQ(ReintentarConexFlex(lo + 1), 0);
  EXPECT_EQ(ReintentarConexFlex(centinela), 0) << "not in a flexible connection";
  EXPECT_EQ(LineasDe(), inicial);
}

}  // namespace
}  // namespace zel::prueba
