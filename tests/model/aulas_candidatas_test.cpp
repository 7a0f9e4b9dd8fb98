// The rooms a line's patterns name, kept per line: the same rooms in the same
// order as matching them afresh, and matched again whenever a room or a
// pattern changed.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/AulasCandidatas.h"
#include "model/AulasLibres.h"
#include "model/Textos.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using Aulas_ = std::vector<int>;

class AulasCandidatasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.asignatura("TEC");
    e.grupo("1A", "", "", "");
    e.profesor("P1");
    for (const char* nombre : {"A1", "A2", "b1", "LAB1", "lab2", "A1", "X"}) e.aula(nombre);
    Aulas[6].ID = SIN_VALOR;  // a deleted room is never offered
    linea = e.linea(
        {.asig = "TEC", .grup = "1A", .prof = "P1", .aula = "A*", .nhoras = "1", .sesi = "1"});
    e.resuelveLineas();
  }

  void Patrones(std::initializer_list<const char*> patrones) {
    char* campos[5] = {Lineas[linea].AULA0, Lineas[linea].AULA1, Lineas[linea].AULA2,
                       Lineas[linea].AULA3, Lineas[linea].AULA4};
    int k = 0;
    for (char* campo : campos) std::memset(campo, 0, sizeof Lineas[linea].AULA0);
    for (const char* patron : patrones) CopiaTexto(campos[k++], 11, patron);
  }

  ConstructorEscuela e;
  int linea = 0;
};

TEST_F(AulasCandidatasTest,
       RoomsInIndexOrderOncePerMatchingPatternUnderTheIdTheirNameIsFoundUnder) {
  const struct {
    std::initializer_list<const char*> patrones;
    Aulas_ porPatrones;
    Aulas_ porPrimerPatron;
  } casos[] = {
      // The second "A1" is found under the first one's ID.
      {{"A*"}, {0, 1, 0}, {0, 1, 5}},
      // Names match whatever their case; a room named by two patterns comes twice.
      {{"*1", "B1"}, {0, 2, 2, 3, 0}, {0, 2, 3, 5}},
      // An empty pattern names no room for the choice, nor (no room has an
      // empty name) for the occupancy count.
      {{"", "LAB*"}, {3, 4}, {}},
      {{"*"}, {0, 1, 2, 3, 4, 0}, {0, 1, 2, 3, 4, 5}},
      {{"Z*", "", "", "", "lab2"}, {4}, {}},
      {{}, {}, {}},
  };
  for (const auto& caso : casos) {
    Patrones(caso.patrones);
    const std::string nombre = std::string(Lineas[linea].AULA0) + "," + Lineas[linea].AULA1;
    const AulasDeLinea& a = AulasCandidatasLinea(Lineas[linea]);
    EXPECT_EQ(a.porPatrones, caso.porPatrones) << nombre;
    EXPECT_EQ(a.porPrimerPatron, caso.porPrimerPatron) << nombre;
  }
}

TEST_F(AulasCandidatasTest, KeptUntilARoomOrAPatternChanges) {
  const struct {
    const char* cambio;
    std::function<void()> aplica;
    Aulas_ porPatrones;
  } casos[] = {
      {"a room renamed", [] { CopiaTexto(Aulas[1].ABREV, "C2"); }, {0, 2}},
      {"a pattern edited", [this] { CopiaTexto(Lineas[linea].AULA1, "A2"); }, {0, 1, 1}},
      {"a room added", [this] { e.aula("A3"); }, {0, 1, 2, 7}},
      {"a room deleted", [] { Aulas[0].ID = SIN_VALOR; }, {1, 2}},
  };
  for (const auto& caso : casos) {
    e.reinicia();
    SetUp();  // a fresh school: rooms A1 A2 b1 ..., patterns "A*" and "b1"
    CopiaTexto(Aulas[5].ABREV, "Y");
    Patrones({"A*", "b1"});
    ASSERT_EQ(AulasCandidatasLinea(Lineas[linea]).porPatrones, (Aulas_{0, 1, 2}));
    const long antes = AulasCandidatasConstruidas();
    EXPECT_EQ(AulasCandidatasLinea(Lineas[linea]).porPatrones, (Aulas_{0, 1, 2}));
    EXPECT_EQ(AulasCandidatasConstruidas(), antes) << caso.cambio << ": nothing changed yet";
    caso.aplica();
    EXPECT_EQ(AulasCandidatasLinea(Lineas[linea]).porPatrones, caso.porPatrones) << caso.cambio;
    EXPECT_EQ(AulasCandidatasConstruidas(), antes + 1) << caso.cambio;
  }
}

TEST_F(AulasCandidatasTest, UnderOneStampALineIsHandedOutAsKeptAndANewStampSeesAChange) {
  Patrones({"A*"});
  ASSERT_EQ(AulasCandidatasLinea(Lineas[linea]).porPatrones, (Aulas_{0, 1, 0}));
  const long antes = AulasCandidatasConstruidas();
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(AulasCandidatasLinea(Lineas[linea], 7).porPatrones, (Aulas_{0, 1, 0}));
  }
  EXPECT_EQ(AulasCandidatasConstruidas(), antes);

  CopiaTexto(Aulas[1].ABREV, "C2");  // between two stamps
  EXPECT_EQ(AulasCandidatasLinea(Lineas[linea], 8).porPatrones, (Aulas_{0, 0}));
  EXPECT_EQ(AulasCandidatasLinea(Lineas[linea], 0).porPatrones, (Aulas_{0, 0}));
  EXPECT_EQ(AulasCandidatasConstruidas(), antes + 1);
}

TEST_F(AulasCandidatasTest, FreeRoomsFollowTheKeptMatchesAfterARename) {
  Patrones({"A*"});
  const int s = e.anillo(linea, 1);
  int out[TAM_AULAS_LIBRES];
  EXPECT_EQ(AulasLibres(SesionesHorario[s], 0, 2, out), 3);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 1);
  EXPECT_EQ(out[2], -1) << "the same room twice is offered once";
  CopiaTexto(Aulas[1].ABREV, "B2");
  CopiaTexto(Aulas[2].ABREV, "A9");
  EXPECT_EQ(AulasLibres(SesionesHorario[s], 0, 2, out), 3);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 2);
}

}  // namespace
}  // namespace zel
