/*
 * Covers the text helpers: trimming and bounded copies, wildcard comparison, a callback-driven
 * Shell sort, stepping through index combinations, and the searches that turn abbreviations into
 * record indices. The first tests are mostly tables of inputs and expected results. The searches
 * run on a fixture that fills the global room array and points CuentaBusqueda at the count that
 * limits the search; its TearDown undoes both.
 */
#include "model/Textos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "storage/Reinicio.h"

namespace zel {
namespace {

TEST(TextosTest, TrimsBlanksOnly) {
  const struct {
    const char* entrada;
    const char* dcha;
    const char* izda;
  } casos[] = {
      {"   ", "", ""},
      {"a b  ", "a b", "a b  "},
      {"  a b", "  a b", "a b"},
      {"\ta ", "\ta", "\ta "},
      {"", "", ""},
  };
  for (const auto& caso : casos) {
    char texto[16];
    std::strcpy(texto, caso.entrada);
    EXPECT_STREQ(QuitaBlancosDcha(texto), caso.dcha) << '"' << caso.entrada << '"';
    // The text is copied in again because the first trim may have shortened the buffer in place.
    std::strcpy(texto, caso.entrada);
    EXPECT_STREQ(QuitaBlancosIzda(texto), caso.izda) << '"' << caso.entrada << '"';
  }
}

TEST(TextosTest, CopiesStayInsideTheirBuffers) {
  char buffer[8] = "abcdefg";
  CopiaEnPosicion(buffer, "XY", 2);
  EXPECT_STREQ(buffer, "abXYefg") << "no terminator written";
  char corto[4];
  CopiaTexto(corto, "larguisimo");
  EXPECT_STREQ(corto, "lar");
  // The array has no terminator, so Campo must stop at the width of the field, here 3.
  char campo[3] = {'a', 'b', 'c'};  // not terminated
  EXPECT_EQ(Campo(campo), "abc");
}

// A trailing star asks for a prefix, while a leading star is satisfied by the rest occurring
// anywhere, which is why "*BC" accepts "XBCY". A star in the middle or a "?" has no wildcard
// effect.
TEST(TextosTest, WildcardOnlyAtStartOrEnd) {
  const struct {
    const char* patron;
    const char* nombre;
    int ignorar;
    int esperado;
  } casos[] = {
      {"*", "", 0, 1},
      {"*", "CUALQUIERA", 0, 1},
      {"AB*", "ABC", 0, 1},
      {"AB*", "AB", 0, 1},
      {"AB*", "A", 0, 0},
      {"AB*", "XAB", 0, 0},
      {"*BC", "XBCY", 0, 1},
      {"*BC", "ABC", 0, 1},
      {"*BC", "BC", 0, 1},
      {"*BC", "B", 0, 0},
      {"A*C", "ABC", 0, 0},
      {"ab", "AB", 1, 1},
      {"ab", "AB", 0, 0},
      {"AB", "AB", 0, 1},
      {"ab*", "ABX", 1, 1},
      {"\xE1*",
       "\xC1"
       "B",
       1, 1},  // á folds to Á in Windows-1252
      {"?B", "AB", 0, 0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CoincideComodin(c.patron, c.nombre, static_cast<uint8_t>(c.ignorar)), c.esperado)
        << c.patron << " / " << c.nombre << " / " << c.ignorar;
  }
}

// The sort hands its callbacks nothing but two indices, so the data and the call log live at
// namespace scope. Tests must refill or clear them before each sort.
std::vector<int> valores;
std::vector<std::pair<int, int>> llamadas;

int Compara(int a, int b) {
  llamadas.emplace_back(a, b);
  return valores[a] > valores[b] ? 1 : (valores[a] < valores[b] ? -1 : 0);
}
void Intercambia(int a, int b) { std::swap(valores[a], valores[b]); }

TEST(TextosTest, ShellSortFollowsTheHalvingGaps) {
  valores = {5, 3, 9, 1, 3, 7, 0};
  llamadas.clear();
  OrdenaShell(static_cast<int>(valores.size()), Compara, Intercambia);
  EXPECT_EQ(valores, (std::vector<int>{0, 1, 3, 3, 5, 7, 9}));
  ASSERT_FALSE(llamadas.empty());
  EXPECT_EQ(llamadas.front(), std::make_pair(0, 3)) << "first gap is n / 2 = 3";
  // Comparisons pass the lower index first, so a positive result means the pair is out of order.
  for (const auto& [a, b] : llamadas) EXPECT_LT(a, b);

  valores = {4};
  llamadas.clear();
  OrdenaShell(1, Compara, Intercambia);
  EXPECT_TRUE(llamadas.empty()) << "n = 1 makes no call";
}

// Records carry a key and their original position; the sort's exact swap
// sequence decides where equal keys end up.
TEST(TextosTest, ShellSortOrderOfEqualKeysIsThatOfTheAlgorithm) {
  // The sort is not stable: 10, 11 and 10 share key 1, and a stable sort would keep them in that
  // order, but the swap across gap 2 brings 11 to the front.
  valores = {20, 10, 11, 10, 21};  // tens digit is the key
  const auto porDecenas = [](int a, int b) {
    const int ka = valores[a] / 10, kb = valores[b] / 10;
    return ka > kb ? 1 : (ka < kb ? -1 : 0);
  };
  OrdenaShell(5, porDecenas, Intercambia);
  // gap 2: (0,2) swap -> 11 10 20 10 21; (1,3) equal; (2,4) equal
  // gap 1: (0,1) equal; (1,2) ok; (2,3) swap -> 11 10 10 20 21, (1,2) equal; (3,4) equal
  EXPECT_EQ(valores, (std::vector<int>{11, 10, 10, 20, 21}));
}

// The lowest index that can rise without meeting its neighbour moves up, and those below it
// restart at 0, 1 and so on. In these rows the result is the limit minus the moved index: {0, 1,
// 3} moves 1 to 2 and gives 5 - 2 = 3. Zero means that index reached the limit, so the tuple is no
// longer usable.
TEST(TextosTest, AdvancesIndexTuples) {
  const struct {
    std::vector<uint8_t> antes;
    int limite;
    std::vector<uint8_t> despues;
    int resultado;
  } casos[] = {
      {{0, 1, 3}, 5, {0, 2, 3}, 3},
      {{1, 2, 3}, 5, {0, 1, 4}, 1},
      {{0, 1, 4}, 5, {0, 2, 4}, 3},
      {{2, 3, 4}, 5, {0, 1, 5}, 0},
      {{3}, 4, {4}, 0},
  };
  for (const auto& c : casos) {
    std::vector<uint8_t> indices = c.antes;
    EXPECT_EQ(AvanzaIndices(indices.data(), c.limite, static_cast<int>(indices.size())),
              c.resultado);
    EXPECT_EQ(indices, c.despues);
  }
}

TEST(TextosTest, WalksEveryCombinationOnce) {
  uint8_t indices[2] = {0, 1};
  // Starts at 1 because the initial tuple {0, 1} is itself a combination; the loop adds the five
  // that follow.
  int combinaciones = 1;
  while (AvanzaIndices(indices, 4, 2) > 0) ++combinaciones;
  EXPECT_EQ(combinaciones, 6) << "4 choose 2";
}

class BusquedaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* abrevs[] = {"MAT", "LEN", "MAT", "LAB1"};
    for (int i = 0; i < 4; ++i) {
      Aulas[i].ID = i;
      CopiaTexto(Aulas[i].ABREV, abrevs[i]);
    }
    NumAulas = 4;
    // The search reads its record count through this pointer, so a test can change the range by
    // changing NumAulas or by aiming the pointer elsewhere.
    CuentaBusqueda = &NumAulas;
  }
  void TearDown() override {
    // A test may have left the pointer on one of its own locals, so it is cleared here before
    // anything else runs.
    CuentaBusqueda = nullptr;
    LiberaMemoria();
  }
};

// An exact match gives the record's index, whereas a pattern match gives INDETERMINADO without
// saying which record it was. The third column names a record the exact pass passes over: omitting
// 0 makes "MAT" find 2.
TEST_F(BusquedaTest, FindsEntitiesByAbbreviationAndPattern) {
  const struct {
    const char* texto;
    int omitir;
    int esperado;
  } casos[] = {
      {"", -1, SIN_VALOR},
      {"MAT", -1, 0},
      {"MAT", 0, 2},
      {"LEN", 1, INDETERMINADO},  // the pattern pass does not skip
      {"*", -1, INDETERMINADO},
      {"LAB*", -1, INDETERMINADO},
      {"*AB1", -1, INDETERMINADO},
      {"FIS", -1, SIN_VALOR},
      {"mat", -1, SIN_VALOR},
      {"LAB1", -1, 3},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(BuscaEntidad(Aulas, c.texto, c.omitir), c.esperado) << c.texto << " " << c.omitir;
  }
}

TEST_F(BusquedaTest, ExactAbbreviationWinsOverAPatternRecord) {
  // Record 0 comes first and its "L*" would cover "LEN", yet the exact abbreviation in record 1
  // has to win.
  CopiaTexto(Aulas[0].ABREV, "L*");
  EXPECT_EQ(BuscaEntidad(Aulas, "LEN", -1), 1);
}

TEST_F(BusquedaTest, StarAloneNeedsOneRecordBelowTheCount) {
  NumAulas = 0;
  EXPECT_EQ(BuscaEntidad(Aulas, "*", -1), SIN_VALOR);
  NumAulas = 1;
  Aulas[0].ID = SIN_VALOR;
  Aulas[0].ABREV[0] = 0;
  EXPECT_EQ(BuscaEntidad(Aulas, "*", -1), INDETERMINADO)
      << "a free record's empty name matches '*'";
}

TEST_F(BusquedaTest, CountNeverReadsPastTheArray) {
  int enorme = 1 << 30;
  // The count claims 1 << 30 records, so the search has to stop at the size of the array instead.
  CuentaBusqueda = &enorme;
  EXPECT_EQ(BuscaEntidad(Aulas, "NADA", -1), SIN_VALOR);
}

TEST_F(BusquedaTest, SubjectNamesHaveNoWildcard) {
  NumNomAsig = 2;
  for (int i = 0; i < 2; ++i) NomAsignaturas[i].ID = i;
  CopiaTexto(NomAsignaturas[0].ABREV, "HIS");
  CopiaTexto(NomAsignaturas[1].ABREV, "HIS");
  EXPECT_EQ(BuscaNomAsig("HIS", -1), 0);
  EXPECT_EQ(BuscaNomAsig("HIS", 0), 1);
  EXPECT_EQ(BuscaNomAsig("H*", -1), SIN_VALOR);
  EXPECT_EQ(BuscaNomAsig("", -1), SIN_VALOR);
}

TEST_F(BusquedaTest, FindsLinesByTextsPreferringTheConnection) {
  NumNomAsig = 1;
  NomAsignaturas[0].ID = 0;
  CopiaTexto(NomAsignaturas[0].ABREV, "HIS");
  NumGrupos = 1;
  Grupos[0].ID = 0;
  CopiaTexto(Grupos[0].ABREV, "1A");
  NumProfes = 1;
  Profes[0].ID = 0;
  CopiaTexto(Profes[0].ABREV, "ANA");
  NumLineas = 3;
  for (int i = 0; i < 3; ++i) {
    Lineas[i].ID = i;
    Lineas[i].IdAsig = 0;
    Lineas[i].IdGrupo = 0;
    Lineas[i].IdProf = 0;
  }
  Lineas[0].IdProf = INDETERMINADO;
  Lineas[2].NCON = 7;
  EXPECT_EQ(BuscaLineaAsigConex("HIS", "1A", "ANA", 7), 2);
  EXPECT_EQ(BuscaLineaAsigConex("HIS", "1A", "ANA", 8), 0) << "no line with 8: first match";
  EXPECT_EQ(BuscaLineaAsig("HIS", "1A", "PEPE"), 0) << "'*' teacher agrees with any text";
  EXPECT_EQ(BuscaLineaAsig("HIS", "2B", "ANA"), SIN_VALOR);
  Lineas[0].IdGrupo = SIN_VALOR;
  EXPECT_EQ(BuscaLineaAsig("HIS", "", "X"), 0) << "no group agrees with an empty text";
  EXPECT_EQ(BuscaLineaAsig("HIS", "1A", "X"), SIN_VALOR);
}

}  // namespace
}  // namespace zel
