// The advanced mode: the score of a timetable, the recording of proposals
// without duplicates, and the application of the best one.

#include "generation/Avanzada.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bench/checker/Verificador.h"
#include "generation/ColocarSesion.h"
#include "model/Combinacion.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class AvanzadaTest : public MotorPrueba {
 protected:
  // Only the five weights change here; the other engine parameters keep what the fixture or the
  // test gave them.
  void Pesos(int huecos, int prohib, int prefer, int ponder, int alter) {
    parametrosMotor.PesoHuecos = huecos;
    parametrosMotor.PesoProhib = prohib;
    parametrosMotor.PesoPrefer = prefer;
    parametrosMotor.PesoPonder = ponder;
    parametrosMotor.PesoAlter = alter;
  }
};

// Half-hour mode, one day of four hours: teacher ANA teaches at half hours
// 0 and 4, with 'x' marks on both, so she has 3 gap cells and 2 cells on
// prohibited marks.
TEST_F(AvanzadaTest, ScoreCountsIntegerHalvesPerTeacherAndOnlyWeightedParts) {
  Escuela(1, 4, 1);
  e.grupo("1A", "", "", "");
  const int ana = e.profesor("ANA");
  e.asignatura("MAT");
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  ReservaTrabajo();
  const int s1 = e.anillo(l, 1);
  const int s2 = e.anillo(l, 1);
  // The marks go straight into ANA's grid, on the very cells where her two half-hour sessions are
  // then placed, so both placements land on an 'x'.
  Profes[ana].Cuadricula[0] = 'x';
  Profes[ana].Cuadricula[4] = 'x';
  ASSERT_EQ(1, PonAnillo(s1, 0));
  ASSERT_EQ(1, PonAnillo(s2, 4));
  // The last two weights are zero, so the weighting and alternation parts must come out as 0.
  Pesos(50, 20, 10, 0, 0);
  parametrosMotor.MinSesionesProf = 0;

  PuntuarSolucion(parametrosMotor);
  const Combinacion& actual = TablaCombinaciones[COMBINACION_ACTUAL];
  // Cells 1, 2 and 3 lie between the sessions at 0 and 4, and 3 / 2 in integers is 1.
  EXPECT_EQ(1.0f, actual.Partes[PARTE_HUECOS]) << "3 gap cells count 1";
  // The two 'x' cells make 2 / 2 = 1, and the same pair also counts 1 in the undesired part, so
  // one mark is charged under two weights.
  EXPECT_EQ(1.0f, actual.Partes[PARTE_PROHIBIDAS]);
  EXPECT_EQ(1.0f, actual.Partes[PARTE_NO_DESEADAS]);
  EXPECT_EQ(0.0f, actual.Partes[PARTE_PREFERENCIAS]);
  EXPECT_EQ(0.0f, actual.Partes[PARTE_CARGA_DIA]);
  EXPECT_EQ(0.0f, actual.Partes[PARTE_PONDERACION]);
  EXPECT_EQ(0.0f, actual.Partes[PARTE_ALTERNANCIA]);
  EXPECT_EQ(50.0f + 20.0f + 10.0f, actual.Total);
  // Scoring the timetable as it stands fills the parts and the total of the current record but
  // lists no moves in it.
  EXPECT_EQ(0, actual.NumMovimientos);
}

// One day of two hours: ring a (teacher ANA) in the first hour, ring b
// (teacher BEA, 'x' marks on the second hour) to be placed. b fits directly
// in the second hour (found at depth 0 and again at depth 1), or in the
// first hour by moving a to the second.
class AvanzadaColocarTest : public AvanzadaTest {
 protected:
  void SetUp() override {
    Escuela(1, 2, 0);
    e.grupo("1A", "", "", "");
    e.profesor("ANA");
    const int bea = e.profesor("BEA");
    e.aula("A1");
    e.aula("A2");
    e.asignatura("MAT");
    e.asignatura("LEN");
    const int la = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "A1", .nhoras = "1", .sesi = "1"});
    const int lb = e.linea(
        {.asig = "LEN", .grup = "1A", .prof = "BEA", .aula = "A2", .nhoras = "1", .sesi = "1"});
    e.resuelveLineas();
    ReservaTrabajo();
    a = e.anillo(la, 1);
    b = e.anillo(lb, 1);
    // An hour takes two cells even in a school of whole hours, so the second hour is cells 2 and 3
    // and both get the mark.
    std::memset(Profes[bea].Cuadricula + 2, 'x', 2);
    // Ring a must hold cell 0 before b is tried; otherwise b would fit there directly and no
    // proposal would have to move a.
    ASSERT_EQ(1, PonAnillo(a, 0));
    Pesos(50, 20, 10, 0, 0);
    parametrosMotor.GenAvanzada = 1;
    parametrosMotor.Potencia = 2;
    Motor.Colocando = 1;
  }
  int a = 0, b = 0;
};

TEST_F(AvanzadaColocarTest, DuplicatesAreStoredOnceAndTheBestIsApplied) {
  parametrosMotor.Alternancia = parametrosMotor.AlternanciaMin = 2;
  // Taken after the alternation is set to 2, so the comparison after the call covers those two
  // values as well.
  const ParametrosMotor enVigor = parametrosMotor;
  EXPECT_EQ(1, ColocarSesion(b, -1));
  EXPECT_EQ(enVigor, parametrosMotor) << "the advanced mode tries with its criteria off in its own "
                                         "record: the alternation in force stays";
  ASSERT_EQ(2, NumCombinaciones) << "the direct fit found at two depths is stored once";
  const Combinacion& mejor = TablaCombinaciones[0];
  const Combinacion& peor = TablaCombinaciones[1];
  // With b at cell 0 and a at cell 2, each teacher has a single session, so there are no gaps, and
  // BEA is off her marked hour: 50 x 0 + 20 x 0 + 10 x 0.
  EXPECT_EQ(0.0f, mejor.Total);
  EXPECT_EQ(30.0f, peor.Total);  // BEA on two 'x' cells: 20 x 1 + 10 x 1
  // The session being placed comes first, with -1 as its old cell because it had none. The ring
  // that makes room follows, going from cell 0 to cell 2.
  ASSERT_EQ(2, mejor.NumMovimientos);
  EXPECT_EQ(b, mejor.Movimientos[0].Sesion);
  EXPECT_EQ(0, mejor.Movimientos[0].CeldaNueva);
  EXPECT_EQ(-1, mejor.Movimientos[0].CeldaAnterior);
  EXPECT_EQ(a, mejor.Movimientos[1].Sesion);
  EXPECT_EQ(2, mejor.Movimientos[1].CeldaNueva);
  EXPECT_EQ(0, mejor.Movimientos[1].CeldaAnterior);
  ASSERT_EQ(1, peor.NumMovimientos);
  EXPECT_EQ(2, peor.Movimientos[0].CeldaNueva);

  EXPECT_EQ(0, SesionesHorario[b].Celda) << "the best proposal is the one applied";
  EXPECT_EQ(2, SesionesHorario[a].Celda);
  // The count of search nodes is back at zero, so the proposals kept in the table do not hold on
  // to the tree they were read from.
  EXPECT_EQ(0, Motor.MemoriaNodos);
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty());
  EXPECT_EQ(0, informe.noColocadas);
}

TEST_F(AvanzadaColocarTest, GuardarCombinacionSkipsAnEqualMoveList) {
  NodoBusqueda* raiz = NuevoArrayNodos(nullptr);
  // One node without children stands for a proposal of a single move: b, unplaced so far, goes to
  // cell 2.
  raiz[0] = {b, -1, 2, nullptr, nullptr};
  BorrarCombinaciones(0);
  GuardarCombinacion(raiz, parametrosMotor);
  GuardarCombinacion(raiz, parametrosMotor);
  EXPECT_EQ(1, NumCombinaciones);
  // The same session with another target cell is a different move list, so this third call adds a
  // record where the second did not.
  raiz[0].CeldaNueva = 0;
  GuardarCombinacion(raiz, parametrosMotor);
  EXPECT_EQ(2, NumCombinaciones);
  // The test built the tree itself, so it must release it; the node count then shows that nothing
  // is left.
  LiberarArbol(raiz);
  EXPECT_EQ(0, Motor.MemoriaNodos);
}

TEST(CombinacionTest, ResetAndOrder) {
  // Each record is filled with values that a reset would change, so an untouched record can be
  // told from an emptied one.
  for (int i = 0; i < NUM_REGISTROS_COMBINACION; ++i) {
    TablaCombinaciones[i].NumMovimientos = 3;
    TablaCombinaciones[i].Total = 7.0f;
  }
  NumCombinaciones = 5;
  // The number of stored proposals drops from 5 to 0 in this mode too, although records 0 to 199
  // keep their contents.
  BorrarCombinaciones(1);
  EXPECT_EQ(0, NumCombinaciones);
  EXPECT_EQ(3, TablaCombinaciones[199].NumMovimientos) << "mode 1 empties record 200 only";
  EXPECT_EQ(0, TablaCombinaciones[200].NumMovimientos);
  EXPECT_EQ(-1, TablaCombinaciones[200].Movimientos[199].Sesion);
  BorrarCombinaciones(0);
  EXPECT_EQ(0, TablaCombinaciones[0].NumMovimientos);
  EXPECT_EQ(0.0f, TablaCombinaciones[0].Total);
  EXPECT_EQ(7.0f, TablaCombinaciones[201].Total) << "the current score is never touched";

  // Two totals are equal, so the sort and the comparison both meet a tie.
  const float totales[] = {5.0f, 1.0f, 3.0f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    TablaCombinaciones[i].Total = totales[i];
    TablaCombinaciones[i].NumMovimientos = i;
  }
  NumCombinaciones = 4;
  OrdenaCombinaciones();
  const float ordenados[] = {1.0f, 1.0f, 3.0f, 5.0f};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ordenados[i], TablaCombinaciones[i].Total);
  // The indices refer to the sorted table: 1 against 5 gives -1, 1 against 1 gives 0, and 5
  // against 3 gives 1.
  EXPECT_EQ(-1, ComparaCombinaciones(0, 3));
  EXPECT_EQ(0, ComparaCombinaciones(0, 1));
  EXPECT_EQ(1, ComparaCombinaciones(3, 2));
  // The table is global, so the made-up proposals are cleared before another test can read them.
  BorrarCombinaciones(0);
}

}  // namespace
}  // namespace zel::prueba
