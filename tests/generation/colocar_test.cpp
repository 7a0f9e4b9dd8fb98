// Placement of one ring: the depth of the displacement search, the undo of
// failed tries, Stop, moves, and the walks over rings of the stack.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bench/checker/Verificador.h"
#include "generation/ColocarArbol.h"
#include "generation/ColocarSesion.h"
#include "generation/Generar.h"
#include "generation/GenerarDialogo.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

// Every occupancy cell (all room layers), every session's cell and marks.
std::vector<int32_t> Foto() {
  std::vector<int32_t> foto;
  for (int g = 0; g < NumGrupos; ++g)
    foto.insert(foto.end(), Grupos[g].Ocupacion, Grupos[g].Ocupacion + CELDAS_SEMANA);
  for (int p = 0; p < NumProfes; ++p)
    foto.insert(foto.end(), Profes[p].Ocupacion, Profes[p].Ocupacion + CELDAS_SEMANA);
  for (int a = 0; a < NumAulas; ++a)
    foto.insert(foto.end(), Aulas[a].Ocupacion, Aulas[a].Ocupacion + CAPAS_AULA * CELDAS_SEMANA);
  for (int i = 0; i <= UltimaSesion; ++i) {
    foto.push_back(SesionesHorario[i].Celda);
    foto.push_back(SesionesHorario[i].Marcas);
    foto.push_back(SesionesHorario[i].AulaElegida);
  }
  return foto;
}

// One day of two hours (cells 0-1 and 2-3): group 1A with the rings of
// lines A (teacher ANA) and B (teacher BEA), each one hour long, each in its
// own room. B may only go to the first hour.
class ColocarTest : public MotorPrueba {
 protected:
  void SetUp() override {
    Escuela(1, 2, 0);
    e.grupo("1A", "", "", "");
    e.profesor("ANA");
    e.profesor("BEA");
    e.aula("A1");
    e.aula("A2");
    e.asignatura("MAT");
    e.asignatura("LEN");
    lineaA = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "A1", .nhoras = "1", .sesi = "1"});
    lineaB = e.linea(
        {.asig = "LEN", .grup = "1A", .prof = "BEA", .aula = "A2", .nhoras = "1", .sesi = "1"});
    std::memset(Lineas[lineaB].Cuadricula + 2, 'z', 2);
    e.resuelveLineas();
    ReservaTrabajo();
    a = e.anillo(lineaA, 1);
    b = e.anillo(lineaB, 1);
    Motor.Colocando = 1;
  }

  int lineaA = 0, lineaB = 0, a = 0, b = 0;
};

TEST_F(ColocarTest, OneDisplacementNeedsDepthTwo) {
  ASSERT_EQ(1, PonAnillo(a, 0));
  const std::vector<int32_t> antes = Foto();

  parametrosMotor.Potencia = 1;
  EXPECT_EQ(0, ColocarSesion(b, -1));
  EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
  EXPECT_EQ(-1, SesionesHorario[b].Celda);
  EXPECT_EQ(antes, Foto()) << "a failed placement leaves the occupancy as it was";

  Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  parametrosMotor.Potencia = 2;
  EXPECT_EQ(1, ColocarSesion(b, -1));
  EXPECT_EQ(GENERAR_EN_MARCHA, Motor.EstadoGenerar);
  EXPECT_EQ(0, SesionesHorario[b].Celda);
  EXPECT_EQ(2, SesionesHorario[a].Celda) << "the displaced ring went to the other hour";
  EXPECT_EQ(0, Motor.MemoriaNodos);
}

TEST_F(ColocarTest, FailedTriesWithDisplacementsUndoEverything) {
  // A may only stay in the first hour too: lifting it leads nowhere.
  std::memset(Lineas[lineaA].Cuadricula + 2, 'z', 2);
  ASSERT_EQ(1, PonAnillo(a, 0));
  const std::vector<int32_t> antes = Foto();

  EXPECT_EQ(0, IntentoColocacion(b, -1, parametrosMotor, IntentoBusqueda{.profundidad = 1}));
  EXPECT_EQ(antes, Foto());
  parametrosMotor.Potencia = 4;
  EXPECT_EQ(0, ColocarSesion(b, -1));
  EXPECT_EQ(antes, Foto());
  EXPECT_EQ(0, Motor.MemoriaNodos);
  EXPECT_EQ(nullptr, Motor.ArbolBusqueda);
}

TEST_F(ColocarTest, StopDuringTheSearchLeavesTheOccupancyAndReportsNothingPlaced) {
  ASSERT_EQ(1, PonAnillo(a, 0));
  const std::vector<int32_t> antes = Foto();
  parametrosMotor.Potencia = 3;
  // Stop is pressed at the first processing of events, in the first fit
  // check of the search.
  juego.pantalla.onProcessEvents([] { BPararClick(); });

  EXPECT_EQ(0, ColocarSesion(b, -1)) << "an abandoned search is not a placed ring";
  EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
  EXPECT_EQ(CURSOR_ABANDONADO, Motor.CursorGenerar);
  EXPECT_EQ(antes, Foto());
  EXPECT_EQ(0, Motor.MemoriaNodos);
}

TEST_F(ColocarTest, AMovedRingNeverTakesItsOldCellAndGoesBackWhenNothingElseFits) {
  ASSERT_EQ(1, PonAnillo(b, 0));
  const std::vector<int32_t> antes = Foto();
  Motor.Colocando = 0;
  MoverAnillo(b);  // its only cell is the one it comes from
  EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
  EXPECT_EQ(antes, Foto());

  Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  ASSERT_EQ(1, PonAnillo(a, 2));
  const std::vector<int32_t> conA = Foto();
  MoverAnillo(a);  // the first hour is b's and b cannot leave it
  EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
  EXPECT_EQ(conA, Foto());
}

TEST_F(ColocarTest, PotenciaOneAcceptsDirectFitsOnly) {
  parametrosMotor.Potencia = 1;
  EXPECT_EQ(1, ColocarSesion(b, -1));
  EXPECT_EQ(0, SesionesHorario[b].Celda);
  EXPECT_EQ(1, ColocarSesion(a, -1));
  EXPECT_EQ(2, SesionesHorario[a].Celda);
}

// Rings of the stack: [0,1] [2] [3,4,5].
TEST_F(ColocarTest, NeighbourRingsInTheStack) {
  Escuela(5, 6, 0);
  e.grupo("1A", "", "", "");
  e.profesor("ANA");
  e.asignatura("MAT");
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .nhoras = "6", .sesi = "213"});
  e.resuelveLineas();
  ASSERT_EQ(0, e.anillo(l, 2));
  ASSERT_EQ(2, e.anillo(l, 1));
  ASSERT_EQ(3, e.anillo(l, 3));
  const struct {
    int i, anterior;
  } anteriores[] = {{5, 2}, {4, 2}, {3, 2}, {2, 1}, {1, -1}, {0, -1}, {-111, -111}, {9, 5}};
  for (const auto& c : anteriores) EXPECT_EQ(c.anterior, AnilloAnterior(c.i)) << c.i;
  // After a chain that placed [3,4,5] and stopped at ring [2], the driver's
  // next step lands on [2]; after one that placed [2] and stopped at [0,1]
  // it lands on [2] again, which the walk passes as placed.
  EXPECT_EQ(3, AnilloSiguiente(2));
  EXPECT_EQ(2, AnilloAnterior(AnilloSiguiente(2)));
  EXPECT_EQ(3, AnilloSiguiente(1));
  EXPECT_EQ(-1, AnilloSiguiente(-1));
}

// A '*' line of group 1A with three one-hour rings (indices 0, 1, 2) and a
// teacher-subject record offering P1 for one group.
class CadenaTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    e.asignatura("MAT");
    e.grupo("1A", "", "", "");
    p1 = e.profesor("P1");
    const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "*", .nhoras = "3", .sesi = "111"});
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
    for (int k = 0; k < 3; ++k) {
      const int s = e.anillo(l, 1);
      SesionesHorario[s].Prof = INDETERMINADO;
      SesionesHorario[s].IndiceAsigProf = 0;
    }
    Motor.Colocando = 1;
    Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  }
  int p1 = 0;
};

TEST_F(CadenaTest, CandidateTeachersPlaceTheChainDownToIndexOne) {
  EXPECT_EQ(1, ColocarSesion(2, -1));
  EXPECT_NE(-1, SesionesHorario[2].Celda);
  EXPECT_NE(-1, SesionesHorario[1].Celda);
  EXPECT_EQ(-1, SesionesHorario[0].Celda) << "the ring at index 0 is left to the driver";
  EXPECT_EQ(p1, SesionesHorario[2].ProfElegido);
  EXPECT_EQ(p1, SesionesHorario[1].ProfElegido);
  EXPECT_EQ(0, AnilloAnterior(Motor.CursorGenerar)) << "the driver goes on with ring 0";
  EXPECT_EQ(GENERAR_EN_MARCHA, Motor.EstadoGenerar);
}

TEST_F(CadenaTest, AStoppedChainEndsAtTheAbandonedSearchAndIsNotReportedAsPlaced) {
  // Stop is pressed during the first fit check, which finds a direct fit:
  // ring 2 is placed, the search for ring 1 starts stopped and is abandoned.
  juego.pantalla.onProcessEvents([] { BPararClick(); });
  EXPECT_EQ(0, ColocarSesion(2, -1));
  EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
  EXPECT_EQ(CURSOR_ABANDONADO, Motor.CursorGenerar);
  EXPECT_NE(-1, SesionesHorario[2].Celda);
  EXPECT_EQ(-1, SesionesHorario[1].Celda);
  EXPECT_EQ(-1, SesionesHorario[0].Celda);
  EXPECT_EQ(0, Motor.MemoriaNodos);
}

// Node arrays are handed out again once a tree is released: each comes back
// with every node free and the new parent, whatever the old tree held, and
// the memory count is the same as for fresh arrays.
TEST(ArraysNodosTest, AReleasedArrayComesBackFreshAndCounted) {
  const int antes = Motor.MemoriaNodos;
  NodoBusqueda* raiz = NuevoArrayNodos(nullptr);
  ASSERT_NE(raiz, nullptr);
  raiz[3] = {7, 2, 4, nullptr, nullptr};
  raiz[3].Hijos = NuevoArrayNodos(raiz);
  ASSERT_NE(raiz[3].Hijos, nullptr);
  raiz[3].Hijos[0] = {9, 1, 5, nullptr, raiz};
  EXPECT_EQ(antes + 2 * BYTES_ARRAY_NODOS, Motor.MemoriaNodos);
  LiberarArbol(raiz);
  EXPECT_EQ(antes, Motor.MemoriaNodos);

  NodoBusqueda padre[NODOS_POR_ARRAY];
  for (NodoBusqueda* nuevo : {NuevoArrayNodos(padre), NuevoArrayNodos(padre)}) {
    ASSERT_NE(nuevo, nullptr);
    for (int j = 0; j < NODOS_POR_ARRAY; ++j) {
      EXPECT_EQ(-1, nuevo[j].Sesion);
      EXPECT_EQ(-1, nuevo[j].CeldaAnterior);
      EXPECT_EQ(-1, nuevo[j].CeldaNueva);
      EXPECT_EQ(nullptr, nuevo[j].Hijos);
      EXPECT_EQ(padre, nuevo[j].Padre);
    }
    LiberarArbol(nuevo);
  }
  EXPECT_EQ(antes, Motor.MemoriaNodos);
}

}  // namespace
}  // namespace zel::prueba
