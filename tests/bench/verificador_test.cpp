#include "bench/checker/Verificador.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/Anillos.h"
#include "model/Modelo.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// A small placed school, 5 days x 6 hours (12 cells a day), hour mode:
// groups 1A and 1B, teachers ANA, LUIS, EVA, rooms A1, A2 and LAB (two uses
// at once). Every test starts from a clean timetable made by the ring
// placement and then breaks one rule by hand.
class VerificadorTest : public ::testing::Test {
 protected:
  // SetUp makes the school afresh: a test may call it again between cases.
  void SetUp() override {
    e.reinicia();
    g1 = e.grupo("1A", "", "", "");
    g2 = e.grupo("1B", "", "", "");
    ana = e.profesor("ANA");
    luis = e.profesor("LUIS");
    eva = e.profesor("EVA");
    a1 = e.aula("A1");
    a2 = e.aula("A2");
    lab = e.aulaCapacidad("LAB", '2');
    for (const char* asig : {"MAT", "LEN", "FIS", "FRA", "ALE"}) e.asignatura(asig);
    matA = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "A1", .nhoras = "2", .sesi = "2"});
    lenB = e.linea(
        {.asig = "LEN", .grup = "1B", .prof = "LUIS", .aula = "A2", .nhoras = "1", .sesi = "1"});
    fisA = e.linea(
        {.asig = "FIS", .grup = "1A", .prof = "EVA", .aula = "LAB", .nhoras = "1", .sesi = "1"});
    fisB = e.linea(
        {.asig = "FIS", .grup = "1B", .prof = "LUIS", .aula = "LAB", .nhoras = "1", .sesi = "1"});
    fraA = e.linea({.asig = "FRA",
                    .grup = "1A",
                    .prof = "ANA",
                    .aula = "A1",
                    .nhoras = "1",
                    .sesi = "1",
                    .ncon = 3});
    aleA = e.linea({.asig = "ALE",
                    .grup = "1A",
                    .prof = "EVA",
                    .aula = "A2",
                    .nhoras = "1",
                    .sesi = "1",
                    .ncon = 3});
    e.resuelveLineas();
    mat = e.anillo(matA, 2);  // two units: cells 0-1 and 2-3 from its start
    len = e.anillo(lenB, 1);
    fis1 = e.anillo(fisA, 1);
    fis2 = e.anillo(fisB, 1);
    optativa = e.anilloDeLineas({fraA, aleA, SIN_VALOR});  // one connected ring with a filler
    ASSERT_EQ(1, PonAnillo(mat, 0));
    ASSERT_EQ(1, PonAnillo(len, 0));
    ASSERT_EQ(1, PonAnillo(fis1, 12));  // both groups in the lab at once
    ASSERT_EQ(1, PonAnillo(fis2, 12));
    ASSERT_EQ(1, PonAnillo(optativa, 24));
  }

  // Puts a ring at `inicio` the way a careless placer would: cells written
  // over whatever the grids held, rooms in their first free layer.
  static void ColocaSinComprobar(int s, int inicio) {
    int i = s;
    do {
      Sesion& x = SesionesHorario[i];
      if (x.Linea != SIN_VALOR) {
        x.Celda = inicio + (x.Desplazamiento + x.Pieza) * 2;
        for (int c = x.Celda; c < x.Celda + x.Duracion; ++c) {
          Grupos[x.Grupo].Ocupacion[c] = i;
          Profes[x.Prof].Ocupacion[c] = i;
          int capa = 0;
          while (Aulas[x.Aula].Ocupacion[capa * CELDAS_SEMANA + c] != -1) ++capa;
          Aulas[x.Aula].Ocupacion[capa * CELDAS_SEMANA + c] = i;
        }
      }
      i = x.Siguiente;
    } while (i != s);
  }

  static std::string Clases(const InformeHorario& informe) {
    std::string texto;
    for (const Violacion& v : informe.violaciones)
      texto += std::string(NombreClase(v.clase)) + ": " + v.detalle + "\n";
    return texto;
  }

  ConstructorEscuela e;
  int g1, g2, ana, luis, eva, a1, a2, lab;
  int matA, lenB, fisA, fisB, fraA, aleA;
  int mat, len, fis1, fis2, optativa;
};

TEST_F(VerificadorTest, ACleanTimetableHasNoViolationsAndCountsRealSessions) {
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty()) << Clases(informe);
  EXPECT_EQ(7, informe.sesiones);  // 2 + 1 + 1 + 1 + 2 connected; the filler is not a session
  EXPECT_EQ(7, informe.colocadas);
  EXPECT_EQ(0, informe.noColocadas);

  QuitaAnillo(mat);
  const InformeHorario sinMat = VerificarHorario();
  EXPECT_TRUE(sinMat.violaciones.empty()) << Clases(sinMat);
  EXPECT_EQ(5, sinMat.colocadas);
  EXPECT_EQ(2, sinMat.noColocadas);
}

TEST_F(VerificadorTest, TwoRingsInOneGroupCellAreAnExcess) {
  QuitaAnillo(fis1);
  ColocaSinComprobar(fis1, 2);  // 1A already has the second unit of MAT there
  const InformeHorario informe = VerificarHorario();
  EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::ExcesoGrupo)) << Clases(informe);  // both half hours
  EXPECT_EQ(0, informe.Cuenta(ClaseViolacion::ExcesoProfesor));
  EXPECT_EQ(0, informe.Cuenta(ClaseViolacion::ExcesoAula));
  const Violacion& v = informe.violaciones[0];
  EXPECT_EQ(g1, v.entidad);
  EXPECT_EQ(2, v.celda);
}

TEST_F(VerificadorTest, OneTeacherInTwoGroupsAtOnceIsAnExcess) {
  QuitaAnillo(len);
  Lineas[lenB].IdProf = ana;
  SesionesHorario[len].Prof = ana;
  ColocaSinComprobar(len, 0);  // ANA teaches MAT to 1A there
  const InformeHorario informe = VerificarHorario();
  EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::ExcesoProfesor))
      << Clases(informe);  // both half hours
  EXPECT_EQ(0, informe.Cuenta(ClaseViolacion::ExcesoGrupo));
}

TEST_F(VerificadorTest, RoomsAreJudgedByTheirCapacityCode) {
  // LAB takes two uses: the two physics rings are fine; a third one is not.
  e.grupo("1C", "", "", "");
  e.profesor("PACO");
  const int fisC = e.linea(
      {.asig = "FIS", .grup = "1C", .prof = "PACO", .aula = "LAB", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  const int tercera = e.anillo(fisC, 1);
  ColocaSinComprobar(tercera, 12);
  InformeHorario informe = VerificarHorario();
  EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::ExcesoAula)) << Clases(informe);  // both half hours
  EXPECT_EQ(2, informe.violaciones.size()) << Clases(informe);

  // A plain room takes one use: LAB coded '.' fails with the two rings.
  QuitaAnillo(tercera);
  std::memset(Aulas[lab].Cuadricula, '.', CELDAS_SEMANA);
  informe = VerificarHorario();
  EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::ExcesoAula)) << Clases(informe);
  // '3' takes three, and the capacity is read cell by cell.
  std::memset(Aulas[lab].Cuadricula, '3', CELDAS_SEMANA);
  ColocaSinComprobar(tercera, 12);
  EXPECT_TRUE(VerificarHorario().violaciones.empty()) << Clases(VerificarHorario());
  Aulas[lab].Cuadricula[13] = '2';
  informe = VerificarHorario();
  ASSERT_EQ(1, informe.Cuenta(ClaseViolacion::ExcesoAula)) << Clases(informe);
  EXPECT_EQ(13, informe.violaciones[0].celda);
  EXPECT_EQ(lab, informe.violaciones[0].entidad);
}

TEST_F(VerificadorTest, MembersOfOneConnectionRingMayShareTheirGroup) {
  // FRA and ALE of 1A are taught at once: one ring, no excess, and the
  // group's cell naming either member agrees with the sessions.
  const int duena = Grupos[g1].Ocupacion[24];
  ASSERT_TRUE(duena == optativa || duena == optativa + 1);
  Grupos[g1].Ocupacion[25] = duena == optativa ? optativa + 1 : optativa;
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty()) << Clases(informe);
}

TEST_F(VerificadorTest, UndeterminedAndReassignedEntitiesCountWhereTheyAre) {
  // LEN of 1B moved by the planner to 1A: it now clashes with MAT of 1A.
  QuitaAnillo(len);
  SesionesHorario[len].GrupoReasig = g1;
  SesionesHorario[len].Celda = 2;
  Grupos[g2].Ocupacion[2] = Grupos[g2].Ocupacion[3] = -1;
  Profes[luis].Ocupacion[2] = Profes[luis].Ocupacion[3] = len;
  Aulas[a2].Ocupacion[2] = Aulas[a2].Ocupacion[3] = len;
  InformeHorario informe = VerificarHorario();
  EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::ExcesoGrupo)) << Clases(informe);
  // MAT's cells name MAT; LEN's group cells are not in 1A's grid.
  EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::Ocupacion)) << Clases(informe);

  // An undetermined room counts as the room chosen at placement.
  QuitaAnillo(len);
  SesionesHorario[len].GrupoReasig = SIN_VALOR;
  SesionesHorario[len].Aula = INDETERMINADO;
  SesionesHorario[len].AulaElegida = a1;
  ASSERT_EQ(1, PonAnillo(len, 4));
  EXPECT_TRUE(VerificarHorario().violaciones.empty());
  SesionesHorario[mat + 1].Celda =
      4;  // cheat MAT's second unit onto A1 at 4 (and out of its ring offset)
  informe = VerificarHorario();
  EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::ExcesoAula)) << Clases(informe);
  EXPECT_EQ(1, informe.Cuenta(ClaseViolacion::AnilloPartido)) << Clases(informe);
}

TEST_F(VerificadorTest, AbsolutelyProhibitedCellsOfEveryEntityAndLine) {
  struct Caso {
    const char* quien;
    char* cuadricula;
    char* codigo;
  };
  const Caso casos[] = {
      {"grupo", Grupos[g1].Cuadricula, Grupos[g1].CodigoPref},
      {"profesor", Profes[ana].Cuadricula, Profes[ana].CodigoPref},
      {"aula", Aulas[a1].Cuadricula, Aulas[a1].CodigoPref},
      {"linea", Lineas[matA].Cuadricula, Lineas[matA].CodigoPref},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.quien);
    // 'x' is a prohibition the planner may overrule: not a violation.
    caso.cuadricula[1] = 'x';
    EXPECT_EQ(0, VerificarHorario().Cuenta(ClaseViolacion::Prohibida));
    // 'z' in the grid, on MAT's first unit (cells 0-1): one finding.
    caso.cuadricula[1] = 'z';
    InformeHorario informe = VerificarHorario();
    ASSERT_EQ(1, informe.Cuenta(ClaseViolacion::Prohibida)) << Clases(informe);
    EXPECT_EQ(mat, informe.violaciones[0].sesion);
    EXPECT_EQ(1, informe.violaciones[0].celda);
    caso.cuadricula[1] = '.';
    // 'z' from the preference code: Monday, half hours 2 to 3 (MAT's second unit).
    std::memcpy(caso.codigo, "Az24", 4);
    informe = VerificarHorario();
    EXPECT_EQ(2, informe.Cuenta(ClaseViolacion::Prohibida)) << Clases(informe);
    std::memset(caso.codigo, 0, 41);
  }
  EXPECT_TRUE(VerificarHorario().violaciones.empty());
}

TEST_F(VerificadorTest, RingsMustBePlacedWhole) {
  // One unit of MAT unplaced, the other left in place.
  SesionesHorario[mat + 1].Celda = -1;
  Grupos[g1].Ocupacion[2] = Grupos[g1].Ocupacion[3] = -1;
  Profes[ana].Ocupacion[2] = Profes[ana].Ocupacion[3] = -1;
  Aulas[a1].Ocupacion[2] = Aulas[a1].Ocupacion[3] = -1;
  InformeHorario informe = VerificarHorario();
  EXPECT_EQ(1, informe.Cuenta(ClaseViolacion::AnilloPartido)) << Clases(informe);
  EXPECT_EQ(1, informe.violaciones.size()) << Clases(informe);
  EXPECT_EQ(1, informe.noColocadas);

  // A connection ring with one member left out.
  QuitaAnillo(mat);
  SesionesHorario[optativa + 1].Celda = -1;
  informe = VerificarHorario();
  EXPECT_EQ(1, informe.Cuenta(ClaseViolacion::AnilloPartido)) << Clases(informe);
}

TEST_F(VerificadorTest, ARingMemberAwayFromItsOffsetOrDayIsReported) {
  // MAT's second unit belongs two half hours after the first.
  QuitaAnillo(mat);
  ColocaSinComprobar(mat, 8);  // cells 8-9 and 10-11, the end of Monday
  EXPECT_TRUE(VerificarHorario().violaciones.empty()) << Clases(VerificarHorario());
  QuitaAnillo(mat);
  ColocaSinComprobar(mat, 10);  // the second unit would fall on Tuesday
  const InformeHorario informe = VerificarHorario();
  EXPECT_EQ(1, informe.Cuenta(ClaseViolacion::AnilloPartido)) << Clases(informe);
}

TEST_F(VerificadorTest, BrokenRingLinksAreReported) {
  SesionesHorario[mat + 1].Siguiente = UltimaSesion + 7;
  EXPECT_EQ(1, VerificarHorario().Cuenta(ClaseViolacion::AnilloPartido));
  SesionesHorario[mat + 1].Siguiente = mat + 1;  // a loop that never returns to mat
  EXPECT_EQ(1, VerificarHorario().Cuenta(ClaseViolacion::AnilloPartido));
}

TEST_F(VerificadorTest, SessionsOutsideTheWeekOrAcrossDaysOrOnHalfHours) {
  const int semana = 5 * 12;
  struct Caso {
    int celda;
    const char* porque;
  };
  for (const Caso& caso :
       {Caso{semana - 1, "past the end"}, Caso{semana, "after the week"}, Caso{-5, "negative"},
        Caso{11, "across midnight"}, Caso{3, "odd half hour"}}) {
    SCOPED_TRACE(caso.porque);
    SetUp();
    QuitaAnillo(len);
    SesionesHorario[len].Celda = caso.celda;
    EXPECT_EQ(1, VerificarHorario().Cuenta(ClaseViolacion::FueraDeSemana));
  }
}

TEST_F(VerificadorTest, OccupancyAndCellsMustAgreeBothWays) {
  // A session whose cells are missing from its teacher's grid.
  Profes[luis].Ocupacion[1] = -1;
  InformeHorario informe = VerificarHorario();
  ASSERT_EQ(1, informe.Cuenta(ClaseViolacion::Ocupacion)) << Clases(informe);
  EXPECT_EQ(len, informe.violaciones[0].sesion);
  Profes[luis].Ocupacion[1] = len;

  // A grid naming a session that is not there (stale after a removal).
  Grupos[g2].Ocupacion[40] = len;
  informe = VerificarHorario();
  ASSERT_EQ(1, informe.Cuenta(ClaseViolacion::Ocupacion)) << Clases(informe);
  EXPECT_EQ(40, informe.violaciones[0].celda);
  Grupos[g2].Ocupacion[40] = 9999;  // and a session that does not exist
  EXPECT_EQ(1, VerificarHorario().Cuenta(ClaseViolacion::Ocupacion));
  Grupos[g2].Ocupacion[40] = -1;

  // Room layers must be packed from layer 0: LAB holds both rings at 12.
  Aulas[lab].Ocupacion[12] = -1;
  Aulas[lab].Ocupacion[2 * CELDAS_SEMANA + 12] = fis1;
  informe = VerificarHorario();
  EXPECT_EQ(1, informe.Cuenta(ClaseViolacion::Ocupacion)) << Clases(informe);
  EXPECT_TRUE(VerificarHorario().Cuenta(ClaseViolacion::ExcesoAula) == 0);
}

TEST_F(VerificadorTest, TheChecksumFollowsEveryCell) {
  const uint64_t antes = HuellaHorario();
  EXPECT_EQ(antes, HuellaHorario());
  QuitaAnillo(len);
  EXPECT_EQ(PonAnillo(len, 2), 1);
  const uint64_t movida = HuellaHorario();
  EXPECT_NE(antes, movida);
  QuitaAnillo(len);
  EXPECT_EQ(PonAnillo(len, 0), 1);
  EXPECT_EQ(antes, HuellaHorario());
  // Two sessions swapping cells is a different timetable.
  QuitaAnillo(fis2);
  QuitaAnillo(len);
  ASSERT_EQ(1, PonAnillo(fis2, 0));
  ASSERT_EQ(1, PonAnillo(len, 12));
  EXPECT_NE(antes, HuellaHorario());
}

}  // namespace
}  // namespace zel
