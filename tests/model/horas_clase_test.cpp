#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/HorasClase.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

// Two lines of group G in normal connection 5, each with SESI 22 and SESICON 2.
struct EscuelaConectada : ::testing::Test {
  ConstructorEscuela e;
  int g = 0, p1 = 0, p2 = 0, conectada1 = 0;
  void SetUp() override {
    e.asignatura("MAT");
    e.asignatura("FIS");
    e.asignatura("LEN");
    g = e.grupo("G");
    p1 = e.profesor("P1");
    p2 = e.profesor("P2");
    conectada1 = e.linea("MAT", "G", "P1", "", "4", "22");
    e.conecta(conectada1, 5, "2");
    e.conecta(e.linea("FIS", "G", "P2", "", "4", "22"), 5, "2");
    ASSERT_EQ(e.claves(), 1);
  }
};

TEST_F(EscuelaConectada, ConnectedTimeCountsOncePerConnection) {
  // 4 + 4 outside the connection, 4 for the two connected columns.
  EXPECT_EQ(HorasClaseGrupo(g), 12);
  EXPECT_EQ(HorasClase(CLASE_GRUPO, g), 12);
  // Each teacher: 4 outside, and the columns where his own line sits.
  EXPECT_EQ(HorasClaseProf(p1), 8);
  EXPECT_EQ(HorasClase(CLASE_PROFESOR, p2), 8);
  EXPECT_EQ(HorasClase(7, g), 0);
}

TEST_F(EscuelaConectada, LineOutsideAnyConnectionAddsItsHours) {
  e.linea("LEN", "G", "P1", "", "2\xBD", "2\xBD");
  ASSERT_EQ(e.claves(), 1);
  EXPECT_EQ(HorasClaseGrupo(g), 12 + 5);
  EXPECT_EQ(HorasClaseProf(p1), 8 + 5);
}

TEST(HorasClase, RoomCountsItsLines) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("G");
  e.profesor("P1");
  int a = e.aula("A1");
  e.aula("A2");
  e.linea("MAT", "G", "P1", "A1", "3", "111");
  e.linea("MAT", "G", "P1", "A1,A2", "2", "11");  // several rooms: chosen at placement
  ASSERT_EQ(e.claves(), 1);
  EXPECT_EQ(HorasClaseAula(a), 6);
  EXPECT_EQ(HorasClase(CLASE_AULA, a), 6);
}

TEST(HorasClase, TeacherOfTeacherSubjectRecordGetsHoursTimesGroups) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A", "2", "BAC", "A");
  e.grupo("1B", "2", "BAC", "B");
  e.profesor("P1");
  e.profesor("P2");
  int p3 = e.profesor("P3");
  e.linea("MAT", "1A", "*", "", "3", "111");
  e.asigProf("MAT", "2", "BAC", {{"P1", 0}, {"P2", 0}, {"P3", 2}});
  ASSERT_EQ(e.claves(), 1);
  EXPECT_FLOAT_EQ(HorasAsigCurso("MAT", "2", "BAC"), 6.0f);
  EXPECT_FLOAT_EQ(HorasAsigCurso("MAT", "1", "BAC"), 0.0f);
  EXPECT_FLOAT_EQ(HorasAsigCurso("FIS", "2", "BAC"), 0.0f);
  EXPECT_EQ(HorasClaseProf(p3), 12);
}

TEST(CargaPonderadaGrupo, WeightTimesHoursOverClassCellsPlusOne) {
  ConstructorEscuela e;
  e.asignatura("MAT", 3);
  e.asignatura("FIS", 3);
  int g = e.grupo("G");
  e.profesor("P1");
  for (int i = 0; i < 5; ++i) e.linea("MAT", "G", "P1", "", "6", "222");
  ASSERT_EQ(e.claves(), 1);
  // 30 hours of weight 3 over 60 class cells: 180 / 60 + 1.
  EXPECT_EQ(CargaPonderadaGrupo(g, 60), 4);
  EXPECT_EQ(CargaPonderadaGrupo(g, 0), 1);
  EXPECT_EQ(CargaPonderadaGrupo(g, 1000), 1);

  // Two more lines in one connection count once.
  e.conecta(e.linea("FIS", "G", "P1", "", "5", "11111"), 8, "1");
  e.conecta(e.linea("FIS", "G", "P1", "", "5", "11111"), 8, "1");
  ASSERT_EQ(e.claves(), 1);
  EXPECT_EQ(CargaPonderadaGrupo(g, 30), (180 + 30) / 30 + 1);
}

TEST(CuentaPermitidosPorCelda, CountsAllowedAndForbiddenHalvesPerHour) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("G");
  e.grupo("H");
  int p1 = e.profesor("P1");
  int p2 = e.profesor("P2");
  e.linea("MAT", "G", "P1", "", "1", "1");
  e.linea("MAT", "G", "P2", "", "1", "1");
  e.linea("MAT", "H", "P2", "", "1", "1");
  e.cuadricula(e.p(p1), 0, "xx");
  e.cuadricula(e.p(p2), 0, "z.");
  e.cuadricula(e.p(p2), 1, "pa");
  ASSERT_EQ(e.claves(), 1);

  std::vector<CuentaHora> tabla(HorasCuenta());
  ASSERT_EQ(HorasCuenta(), 30);
  CuentaPermitidosPorCelda("*", "G", "*", "*", CUENTA_LINEAS, tabla.data());
  EXPECT_EQ(tabla[0].PermitidosPrimera, 0);
  EXPECT_EQ(tabla[0].ProhibidosPrimera, 2);
  EXPECT_EQ(tabla[0].PermitidosSegunda, 1);
  EXPECT_EQ(tabla[0].ProhibidosSegunda, 1);
  EXPECT_EQ(tabla[6].PermitidosPrimera, 2);  // day 1, hour 0: 'p' and '.' allow
  EXPECT_EQ(tabla[6].PermitidosSegunda, 2);  // 'a' allows
  EXPECT_EQ(tabla[29].PermitidosPrimera, 2);

  // Own grids of the teachers that match the filter.
  CuentaPermitidosPorCelda("*", "*", "P*", "*", CUENTA_PROFESORES, tabla.data());
  EXPECT_EQ(tabla[0].ProhibidosPrimera, 2);
  EXPECT_EQ(tabla[0].PermitidosSegunda, 1);
  CuentaPermitidosPorCelda("*", "*", "P1", "*", CUENTA_PROFESORES, tabla.data());
  EXPECT_EQ(tabla[0].ProhibidosPrimera, 1);
  EXPECT_EQ(tabla[0].PermitidosSegunda, 0);
}

TEST(CuentaPermitidosPorCelda, ConnectionCountsAsOneMergedGrid) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("G");
  int p1 = e.profesor("P1");
  e.profesor("P2");
  e.conecta(e.linea("MAT", "G", "P1", "", "1", "1"), 3, "1");
  e.conecta(e.linea("MAT", "G", "P2", "", "1", "1"), 3, "1");
  e.cuadricula(e.p(p1), 0, "x");
  ASSERT_EQ(e.claves(), 1);
  std::vector<CuentaHora> tabla(HorasCuenta());
  CuentaPermitidosPorCelda("*", "G", "*", "*", CUENTA_LINEAS, tabla.data());
  EXPECT_EQ(tabla[0].ProhibidosPrimera, 1);
  EXPECT_EQ(tabla[0].PermitidosPrimera, 0);
  EXPECT_EQ(tabla[1].PermitidosPrimera, 1);
}

// An occupancy row of the week, all free.
std::vector<int32_t> FilaLibre() { return std::vector<int32_t>(CELDAS_SEMANA, -1); }

// A code from entries of four characters.
std::vector<char> Codigo(std::initializer_list<const char*> entradas) {
  std::vector<char> codigo(41, 0);
  int i = 0;
  for (const char* e : entradas) std::memcpy(&codigo[4 * i++], e, 4);
  return codigo;
}

TEST(PrefNoCumplidas, BlockEntryCountsFreePartsOfTheDay) {
  ConstructorEscuela e;  // 6 hours a day
  e.cortes({2, 4});      // parts [0,4), [4,8), [8,12)
  ASSERT_EQ(NumTramos, 3);
  std::vector<char> codigo = Codigo({"@B2@"});
  std::vector<int32_t> fila = FilaLibre();
  fila[1] = 7;  // part 0 of Monday taken; the candidate goes there too
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 2, 'p'), 0);
  fila[5] = 8;  // part 1 taken as well
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 2, 'p'), 1);
  // Another day is unaffected.
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 12 + 2, 'p'), 0);
  // A block entry for Tuesday only ignores a Monday candidate.
  std::vector<char> martes = Codigo({"BB3@"});
  EXPECT_EQ(PrefNoCumplidas(fila.data(), martes.data(), 2, 'p'), 0);
}

TEST(PrefNoCumplidas, CountEntryWeighsOnlyFromTheThreshold) {
  ConstructorEscuela e;
  std::vector<char> codigo = Codigo({"2x08"});  // two days with hours 0..4 free
  std::vector<int32_t> fila = FilaLibre();
  for (int d = 0; d < 3; ++d) fila[d * 12 + 3] = 1;  // Monday..Wednesday taken
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 12 * 4, 'p'), 1);  // candidate on Friday
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 12 * 4, 'x'), 1);
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 12 * 4, 'z'), 0);
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 12 * 4 + 9, 'p'),
            0);  // outside the interval
  // The whole timetable: asked 2, one free day after Friday's session.
  EXPECT_EQ(PrefNoCumplidasHorario(fila.data(), codigo.data()), 0);  // 2 - 2
  fila[12 * 3] = 1;
  EXPECT_EQ(PrefNoCumplidasHorario(fila.data(), codigo.data()), 1);  // 2 - 1
}

TEST(PrefNoCumplidas, PairEntryWeighsTwoIntervalsTogether) {
  ConstructorEscuela e;
  std::vector<char> codigo = Codigo({"AI02", "Bi02"});  // Monday 0-1, Tuesday 0-1
  std::vector<int32_t> fila = FilaLibre();
  fila[12] = 4;                                                        // Tuesday taken
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 0, 'p'), 2);   // both
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 5, 'p'), 0);   // one only
  EXPECT_EQ(PrefNoCumplidas(fila.data(), codigo.data(), 24, 'p'), 0);  // not its days
  EXPECT_EQ(PrefNoCumplidasHorario(fila.data(), codigo.data()), 1);
  std::vector<char> todos = Codigo({"@I02", "@i46"});
  fila[12 + 4] = 4;
  EXPECT_EQ(PrefNoCumplidas(fila.data(), todos.data(), 12 + 8, 'p'), 2);  // Tuesday both taken
  EXPECT_EQ(PrefNoCumplidasHorario(fila.data(), todos.data()), 2);
}

TEST(PrefNoCumplidas, EmptyCodeGivesZeroEverywhere) {
  ConstructorEscuela e;
  std::vector<int32_t> fila = FilaLibre();
  fila[0] = 3;
  char vacio[41] = {};
  Sesion s{};
  s.Grupo = s.GrupoReasig = SIN_VALOR;
  EXPECT_EQ(PrefNoCumplidas(fila.data(), vacio, 0, 'p'), 0);
  EXPECT_EQ(PrefNoCumplidasSesion(s, vacio, 0, 'p'), 0);
  EXPECT_EQ(PrefNoCumplidasHorario(fila.data(), vacio), 0);
}

TEST(PrefNoCumplidas, BlockEntryOverTheWholeTimetable) {
  ConstructorEscuela e;
  e.cortes({3});  // parts [0,6), [6,12)
  std::vector<int32_t> fila = FilaLibre();
  fila[0] = 1;
  fila[7] = 1;  // Monday: both parts taken
  // Every day asks 2 free parts: Monday misses 2, the other days none.
  EXPECT_EQ(PrefNoCumplidasHorario(fila.data(), Codigo({"@B2@"}).data()), 2);
  // Monday only: 2 missing, and each other day of seven gives 2 - 2.
  EXPECT_EQ(PrefNoCumplidasHorario(fila.data(), Codigo({"AB2@"}).data()), 2);
}

TEST(PrefNoCumplidasSesion, OnlyCellsOfTheSameLineCountAsTaken) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  int g = e.grupo("G");
  e.profesor("P1");
  e.linea("MAT", "G", "P1", "", "1", "1");
  e.linea("MAT", "G", "P1", "", "1", "1");
  UltimaSesion = 1;
  SesionesHorario[0].Linea = 0;
  SesionesHorario[0].Grupo = g;
  SesionesHorario[1].Linea = 1;
  SesionesHorario[1].Grupo = g;
  e.g(g).Ocupacion[12 + 1] = 1;  // Tuesday: a session of line 1
  std::vector<char> codigo = Codigo({"AI02", "Bi02"});
  EXPECT_EQ(PrefNoCumplidasSesion(SesionesHorario[0], codigo.data(), 0, 'p'), 0);
  EXPECT_EQ(PrefNoCumplidasSesion(SesionesHorario[1], codigo.data(), 0, 'p'), 2);
}

}  // namespace
