#include "model/Numerar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/Apila.h"
#include "model/Claves.h"
#include "model/TablaErrores.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;

namespace {

class NumerarTest : public ::testing::Test {
 protected:
  void SetUp() override { tablaErroresEnMemoria().vaciar(); }

  ScriptedScreen pantalla;
};

TEST_F(NumerarTest, BaseTermFollowsHoursOverFreeCells) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  int l = e.linea("MAT", "", "", "", "3", "");  // 6 half-hour cells to place
  ASSERT_EQ(e.claves(), 1);
  struct Caso {
    int libres;
    float puntos;
  };
  for (Caso c : {Caso{4, 30.0f}, Caso{12, 5.0f}, Caso{24, 0.5f}, Caso{6, 20.0f}, Caso{0, 120.0f}}) {
    EXPECT_FLOAT_EQ(DificultadLinea(l, c.libres), c.puntos) << c.libres << " free cells";
  }
}

TEST_F(NumerarTest, SessionShapeTerm) {
  {
    ConstructorEscuela e;  // hour mode, 5 days
    e.asignatura("MAT");
    int l = e.linea("MAT", "", "", "", "5", "221");
    ASSERT_EQ(e.claves(), 1);
    EXPECT_FLOAT_EQ(DificultadSesiones(l), 3.0f / 5 + 4 * 5 * 2);  // 40.6
  }
  {
    ConstructorEscuela e(5, 6, true);  // half hours: the 5-cell session is odd
    e.asignatura("MAT");
    int l = e.linea("MAT", "", "", "", "3\xBD",
                    "2\xBD"
                    "1");
    ASSERT_EQ(e.claves(), 1);
    EXPECT_FLOAT_EQ(DificultadSesiones(l), 504.0f);
  }
  {
    ConstructorEscuela e;  // a first group (11) weighs p = 5
    e.asignatura("MAT");
    e.profesor("P1");
    e.profesor("P2");
    int l = e.linea("MAT", "", "P1", "", "2", "11");
    e.conecta(l, 4, "(11)");
    e.conecta(e.linea("MAT", "", "P2", "", "2", "11"), 4, "(11)");
    ASSERT_EQ(e.claves(), 1);
    EXPECT_FLOAT_EQ(DificultadSesiones(l), (2.0f / 5 + 2 * 5 * 2) * 10 * 5);
  }
}

TEST_F(NumerarTest, SortCallbacksGiveAscendingDifficulty) {
  ConstructorEscuela e;
  OrdenAsig = new struct OrdenAsig[4]();
  const float puntos[] = {3.0f, 1.0f, 2.0f, 1.0f};
  for (int i = 0; i < 4; ++i) OrdenAsig[i] = {i, 0, puntos[i]};
  EXPECT_EQ(ComparaOrdenAsig(0, 1), 1);
  EXPECT_EQ(ComparaOrdenAsig(1, 2), -1);
  EXPECT_EQ(ComparaOrdenAsig(1, 3), 0);
  IntercambiaOrdenAsig(0, 2);
  EXPECT_EQ(OrdenAsig[0].Linea, 2);
  EXPECT_FLOAT_EQ(OrdenAsig[2].Dificultad, 3.0f);
}

// A school whose lines differ clearly in difficulty; the checks run without
// the question (as for a regeneration).
struct Escuela {
  ConstructorEscuela e;
  int facil = 0, media = 0, dificil = 0, g = 0;
  Escuela() {
    e.asignatura("MAT", 2);
    e.asignatura("FIS");
    e.asignatura("LEN");
    g = e.grupo("1A");
    e.grupo("1B", "1", "ESO", "B");
    e.profesor("P1");
    e.profesor("P2");
    e.profesor("P3");
    e.aula("A1");
    facil = e.linea("FIS", "1A", "P1", "A1", "1", "1");
    dificil = e.linea("MAT", "1B", "P2", "", "4", "22");
    media = e.linea("LEN", "1A", "P3", "", "2", "11");
    PreguntarComprobaciones = 0;
  }
};

TEST_F(NumerarTest, NumbersSortsAndPreparesTheWorkArrays) {
  Escuela s;
  ASSERT_EQ(Numerar(), 1);
  ASSERT_NE(OrdenAsig, nullptr);
  EXPECT_EQ(OrdenAsig[0].Linea, s.facil);
  EXPECT_EQ(OrdenAsig[1].Linea, s.media);
  EXPECT_EQ(OrdenAsig[2].Linea, s.dificil);
  EXPECT_LE(OrdenAsig[0].Dificultad, OrdenAsig[1].Dificultad);
  EXPECT_LE(OrdenAsig[1].Dificultad, OrdenAsig[2].Dificultad);
  EXPECT_EQ(OrdenAsig[0].CeldasLibres, 60);

  // Loads are gone; per-entity arrays stay for the stack and the generation.
  EXPECT_EQ(CargaGrupo, nullptr);
  EXPECT_EQ(CargaConexion, nullptr);
  ASSERT_NE(HorasClasePorGrupo, nullptr);
  EXPECT_EQ(HorasClasePorGrupo[s.g], 2 + 4);
  EXPECT_EQ(HorasClaseProfesor[1], 8);
  // Group 1A: (1 x 2 + 1 x 4) / 6 + 1.
  EXPECT_EQ(LimitePonderacion[s.g], 2);
  EXPECT_NE(pantalla.statusText(0).find(" 2"), std::string::npos);
  EXPECT_TRUE(pantalla.busy());
}

TEST_F(NumerarTest, FailedChecksReleaseEverything) {
  Escuela s;
  s.e.linea("XXX", "1A", "P1", "", "1", "1");  // unknown subject
  EXPECT_EQ(Numerar(), 0);
  EXPECT_EQ(OrdenAsig, nullptr);
  EXPECT_EQ(HorasClasePorGrupo, nullptr);
  EXPECT_EQ(LimitePonderacion, nullptr);
  EXPECT_EQ(CargaGrupo, nullptr);
  EXPECT_EQ(HayErrores, 1);
  EXPECT_FALSE(pantalla.busy());
}

TEST_F(NumerarTest, ClearsTheTeacherUseCounters) {
  Escuela s;
  s.e.asigProf("FIS", "1", "ESO", {{"P1", 1}});
  AsigProfs[0].UsosProf[0] = 3;
  s.e.linea("FIS", "1B", "*", "", "1", "1");
  ASSERT_EQ(Numerar(), 1);
  EXPECT_EQ(AsigProfs[0].UsosProf[0], 0);
}

// The members of the ring of session s, walking Siguiente once (at most 100).
std::vector<int> Anillo(int s) {
  std::vector<int> miembros{s};
  for (int k = SesionesHorario[s].Siguiente; k != s && miembros.size() < 100;
       k = SesionesHorario[k].Siguiente)
    miembros.push_back(k);
  return miembros;
}

// The whole preparation: keys, numbering (with the checks, without the
// question) and stack, on a school with a connection and a split session.
TEST_F(NumerarTest, FixtureSchoolGoesFromKeysToStack) {
  ConstructorEscuela e;
  e.asignatura("MAT", 2);
  e.asignatura("FIS");
  e.asignatura("LEN");
  e.asignatura("ING");
  e.grupo("1A");
  e.grupo("1B", "1", "ESO", "B");
  e.profesor("P1");
  e.profesor("P2");
  e.profesor("P3");
  e.aula("A1");
  e.aula("A2");
  e.linea("MAT", "1A", "P1", "A1", "4", "22");                   // 4 one-unit records
  e.linea("LEN", "1B", "P3", "A2", "3", "111");                  // 3
  e.conecta(e.linea("FIS", "1A", "P2", "", "2", "11"), 9, "1");  // 1 of its own
  e.conecta(e.linea("ING", "1B", "P1", "", "1", "1"), 9, "1");   // none of its own
  PreguntarComprobaciones = 0;
  ClavesPendientes = 1;
  ASSERT_EQ(AsignaClav(), 1);
  ClavesPendientes = 0;  // as the generation does: the numbering reuses the keys
  ASSERT_EQ(Numerar(), 1) << (tablaErroresEnMemoria().filas().empty()
                                  ? std::string()
                                  : tablaErroresEnMemoria().filas().back().TEXTO);
  ASSERT_EQ(Apila(), 1);
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(UltimaSesion, 4 + 3 + 1 + 2 - 1);  // the connection adds one ring of two
  EXPECT_EQ(OrdenAsig, nullptr);
  std::set<int> lineas;
  int rellenos = 0;
  for (int i = 0; i <= UltimaSesion; ++i) {
    const Sesion& s = SesionesHorario[i];
    EXPECT_EQ(s.Celda, -1);
    if (s.Linea == SIN_VALOR)
      ++rellenos;
    else
      lineas.insert(s.Linea);
    EXPECT_LT(Anillo(i).size(), 5u) << "ring of session " << i << " does not close";
  }
  EXPECT_EQ(rellenos, 0);
  EXPECT_EQ(lineas.size(), 4u);
  // The hardest line (the two-hour sessions of MAT) is on top.
  EXPECT_EQ(SesionesHorario[UltimaSesion].Linea, 0);
  EXPECT_EQ(Anillo(UltimaSesion).size(), 2u);
  // The connection's ring sits at the position of its easiest member (ING),
  // right above the easiest line (LEN) and below FIS's own session.
  EXPECT_EQ(Anillo(3).size(), 2u);
  EXPECT_EQ(SesionesHorario[3].NCON, 9);
}

}  // namespace
