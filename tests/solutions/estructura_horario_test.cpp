// Inserting and deleting hours and days under a placed timetable, headless:
// grids, preference codes, cuts, sessions and free texts move with their
// hour or day, and the timetable is regenerated for the new shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bench/checker/Verificador.h"
#include "model/Anillos.h"
#include "model/Apila.h"
#include "model/Claves.h"
#include "model/Numerar.h"
#include "model/Traduccion.h"
#include "solutions/EstructuraHorario.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

class EstructuraHorarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.asignatura("MAT");
    e.asignatura("LEN");
    e.grupo("1A");
    prof = e.profesor("P1");
    e.aula("A1");
    // Numbering needs a line.
    lin = e.linea("LEN", "1A", "P1", "A1", "1", "1");
  }
  void TearDown() override {
    const InformeHorario informe = VerificarHorario();
    for (const Violacion& v : informe.violaciones)
      ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
    LiberaTrabajoNumerar();
  }
  // Numbers the lines and stacks their sessions.
  void Apilar() {
    e.claves();
    ClavesPendientes = 1;
    PreguntarComprobaciones = 0;
    ASSERT_EQ(Numerar(), 1);
    ASSERT_EQ(Apila(), 1);
    PreguntarComprobaciones = 1;
  }
  // The first session of the k-th ring of line l.
  static int Anillo(int l, int k) {
    for (int s = 0; s <= UltimaSesion; ++s) {
      if (SesionesHorario[s].Linea != l || SesionDeAnillo(s) != s) continue;
      if (k-- == 0) return s;
    }
    return -1;
  }
  static int Celda(int l, int k) {
    const int s = Anillo(l, k);
    return s < 0 ? -2 : SesionesHorario[s].Celda;
  }
  static std::string Codigo(const char* c) { return std::string(c, strnlen(c, 40)); }

  ScriptedScreen pantalla;
  ConstructorEscuela e{5, 6};
  int prof = 0;
  int lin = 0;
};

TEST_F(EstructuraHorarioTest, AnInsertedHourMovesTheMarksAfterIt) {
  // 'x' on Monday hour 3 (positions 4 and 5) and on Tuesday hour 1.
  e.cuadricula(e.p(prof), 0, "....xx");
  e.cuadricula(e.p(prof), 1, "xx");
  e.cuadriculaLinea(lin, 0, "....xx");
  Apilar();
  ASSERT_TRUE(InsertarHora(1));
  EXPECT_EQ(7, NumHoras);
  const char* c = Profes[prof].Cuadricula;
  EXPECT_EQ("......xx......", std::string(c, 14));  // Monday, 14 positions
  EXPECT_EQ("xx......", std::string(c + 14, 8));    // Tuesday's marks at slots 14 and 15
  EXPECT_EQ('.', c[CELDAS_SEMANA - 1]);
  EXPECT_EQ("......xx", std::string(Lineas[lin].Cuadricula, 8));  // the line's own grid too
}

TEST_F(EstructuraHorarioTest, DeletingAnHourSplitsTheBlockOnItAndMovesTheLaterSessions) {
  const int bloque = e.linea("MAT", "1A", "P1", "A1", "2", "2");
  const int suelta = e.linea("LEN", "1A", "P1", "A1", "1", "1");
  Apilar();
  // Wednesday: the block from hour 2 (positions 2 and 4), a session at 8.
  ASSERT_EQ(1, PonAnillo(Anillo(bloque, 0), 2 * 12 + 2));
  ASSERT_EQ(1, PonAnillo(Anillo(suelta, 0), 2 * 12 + 8));
  ASSERT_TRUE(EliminarHora(2));
  EXPECT_EQ(5, NumHoras);
  int puesta = 0, fuera = 0;
  for (int s = 0; s <= UltimaSesion; ++s) {
    if (SesionesHorario[s].Linea != bloque) continue;
    if (SesionesHorario[s].Celda == 2 * 10 + 2) ++puesta;
    if (SesionesHorario[s].Celda == -1) ++fuera;
  }
  EXPECT_EQ(1, puesta);  // the piece at position 2 stays
  EXPECT_EQ(1, fuera);   // the piece at position 4 leaves
  EXPECT_EQ(2 * 10 + 6, Celda(suelta, 0));
}

TEST_F(EstructuraHorarioTest, CutsMoveWithTheirHoursAndTheSegmentsFollow) {
  struct Caso {
    bool insertar;
    int a;
    int32_t corte1, corte2;
  };
  for (const Caso caso :
       {Caso{true, 0, 4, 6}, Caso{false, 3, 3, 4}, Caso{false, 0, 2, 4}, Caso{true, 6, 3, 5}}) {
    SCOPED_TRACE(std::to_string(caso.insertar) + " " + std::to_string(caso.a));
    ConstructorEscuela otra{5, 7};
    otra.cortes({3, 5});
    ASSERT_TRUE(caso.insertar ? InsertarHora(caso.a) : EliminarHora(caso.a));
    EXPECT_EQ(caso.corte1, Corte1);
    EXPECT_EQ(caso.corte2, Corte2);
    EXPECT_EQ(0, Corte3);
    EXPECT_EQ(3, NumTramos);
    EXPECT_EQ(0, InicioTramo[0]);
    EXPECT_EQ(2 * caso.corte1, InicioTramo[1]);
    EXPECT_EQ(2 * caso.corte2, InicioTramo[2]);
    EXPECT_EQ(2 * NumHoras, InicioTramo[3]);
    EXPECT_EQ(-1, InicioTramo[4]);
  }
  // A cut that lands on the one before it is dropped and the rest stay left.
  ConstructorEscuela otra{5, 7};
  otra.cortes({3, 4});
  ASSERT_TRUE(EliminarHora(3));
  EXPECT_EQ(3, Corte1);
  EXPECT_EQ(0, Corte2);
  EXPECT_EQ(2, NumTramos);
}

TEST_F(EstructuraHorarioTest, EveryPreferenceEntryWithPositionsMoves) {
  // Day entries, every-day, number-of-days, a digit macro and the
  // alternation: (2, 8) on Monday and (0, 4) every day, in a teacher's code
  // and in a line's.
  const char codigo[] = "Ax28@p042B57T@@@";
  const int l = e.linea("MAT", "1A", "P1", "A1", "1", "1");
  struct Caso {
    bool insertar;
    const char* esperado;
  };
  for (const Caso caso : {Caso{true, "Ax2:@p042B57T@@@"}, Caso{false, "Ax26@p042B57T@@@"}}) {
    std::memset(Profes[prof].CodigoPref, 0, sizeof Profes[prof].CodigoPref);
    std::memcpy(Profes[prof].CodigoPref, codigo, 16);
    std::memset(Lineas[l].CodigoPref, 0, sizeof Lineas[l].CodigoPref);
    std::memcpy(Lineas[l].CodigoPref, codigo, 16);
    ASSERT_TRUE(caso.insertar ? InsertarHora(2) : EliminarHora(2));
    EXPECT_EQ(caso.esperado, Codigo(Profes[prof].CodigoPref));
    EXPECT_EQ(caso.esperado, Codigo(Lineas[l].CodigoPref));
  }
}

TEST_F(EstructuraHorarioTest, DeletingADayKeepsTheOtherDaysAndRenumbersTheirEntries) {
  for (int d = 0; d < 5; ++d) {
    const char marca[] = {"xpzad"[d], 0};
    e.cuadricula(e.p(prof), d, marca);
  }
  std::memcpy(Profes[prof].CodigoPref, "Bx02Cx24Dx46", 12);
  const int dos = e.linea("MAT", "1A", "P1", "A1", "2", "11");
  Apilar();
  ASSERT_EQ(1, PonAnillo(Anillo(dos, 0), 1 * 12 + 2));  // Tuesday hour 2: deleted
  ASSERT_EQ(1, PonAnillo(Anillo(dos, 1), 3 * 12 + 4));  // Thursday hour 3
  ASSERT_TRUE(EliminarDia(1));
  EXPECT_EQ(4, NumDias);
  const char* c = Profes[prof].Cuadricula;
  for (int d = 0; d < 4; ++d) EXPECT_EQ("xzad"[d], c[d * 12]) << d;
  EXPECT_EQ('.', c[4 * 12]);
  EXPECT_EQ("Bx24Cx46", Codigo(Profes[prof].CodigoPref));
  std::vector<int> celdas = {Celda(dos, 0), Celda(dos, 1)};
  std::sort(celdas.begin(), celdas.end());
  EXPECT_EQ((std::vector<int>{-1, 2 * 12 + 4}), celdas);
  ASSERT_TRUE(InsertarDia(0));
  EXPECT_EQ('.', Profes[prof].Cuadricula[0]);
  EXPECT_EQ('x', Profes[prof].Cuadricula[12]);
  EXPECT_EQ("Cx24Dx46", Codigo(Profes[prof].CodigoPref));
}

TEST_F(EstructuraHorarioTest, FreeTextsAnywhereInTheTableMoveOrGo) {
  ASSERT_GT(CapTextosLibres, 2999);
  Apilar();
  TextosLibres[2].Celda = 1 * 12 + 6;     // Tuesday hour 4
  TextosLibres[2999].Celda = 1 * 12 + 4;  // Tuesday hour 3: deleted
  TextosLibres[50].Celda = 1 * 12 + 5;    // its second half goes too
  NumTextosLibres = 1;                    // as if only the front were in use
  ASSERT_TRUE(EliminarHora(2));
  EXPECT_EQ(1 * 10 + 4, TextosLibres[2].Celda);
  EXPECT_EQ(-1, TextosLibres[2999].Celda);
  EXPECT_EQ(-1, TextosLibres[50].Celda);
  EXPECT_EQ(1, NumTextosLibres);
  TextosLibres[2999].Celda = 0;
  ASSERT_TRUE(InsertarHora(0));
  EXPECT_EQ(2, TextosLibres[2999].Celda);
  EXPECT_EQ(2, NumTextosLibres);
}

TEST_F(EstructuraHorarioTest, OperationsOutsideTheLimitsChangeNothing) {
  Apilar();
  EXPECT_FALSE(EliminarHora(6));
  EXPECT_FALSE(InsertarHora(7));
  EXPECT_FALSE(EliminarDia(5));
  ConstructorEscuela una{1, 1};
  EXPECT_FALSE(EliminarHora(0));
  EXPECT_FALSE(EliminarDia(0));
  EXPECT_EQ(1, NumHoras);
  EXPECT_EQ(1, NumDias);
  ConstructorEscuela llena{7, 20};
  EXPECT_FALSE(InsertarHora(3));
  EXPECT_FALSE(InsertarDia(0));
  EXPECT_EQ(20, NumHoras);
}

}  // namespace
}  // namespace zel
