/*
 * Checks the translation of time preferences between the text a planner types and a compact code
 * of four-character entries, in both directions, and two helpers that turn hours into half hours.
 * Leer and Escribir wrap the two translations and put '#' bytes around the results to catch writes
 * out of bounds. The results depend on the globals NumDias and NumHoras, which the fixture sets
 * before each test.
 */
#include "model/Preferencias.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/Modelo.h"

namespace zel {
namespace {

// Codes are written as their entries run together, unused entries left out.
std::string Entradas(const char* codigo) {
  // A code of ten entries fills the array up to its last byte, which the parser leaves alone, so
  // the length has to be bounded and cannot rely on a terminator.
  return std::string(codigo, strnlen(codigo, TAM_CODIGO_PREF - 1));
}

std::string Leer(const std::string& texto, std::string* textoDespues = nullptr) {
  // The parser writes into its input, so it gets a modifiable copy. Texts must stay under 200
  // characters to keep a terminator.
  char buffer[200] = {};
  std::memcpy(buffer, texto.data(), texto.size());
  char codigo[TAM_CODIGO_PREF];
  // Filling with '#' rather than zeros shows that the parser itself clears the entries it does not
  // use.
  std::memset(codigo, '#', sizeof codigo);
  TextoAPref(codigo, buffer);
  EXPECT_EQ(codigo[TAM_CODIGO_PREF - 1], '#') << "the terminator byte is not the parser's";
  if (textoDespues != nullptr) *textoDespues = buffer;
  return Entradas(codigo);
}

std::string Escribir(const std::string& entradas) {
  char codigo[TAM_CODIGO_PREF] = {};
  std::memcpy(codigo, entradas.data(), entradas.size());
  // The extra bytes give an overrun somewhere to land, where the check below can see it.
  char texto[TAM_TEXTO_PREF + 8];
  std::memset(texto, '#', sizeof texto);
  PrefATexto(codigo, texto);
  EXPECT_EQ(texto[TAM_TEXTO_PREF], '#') << "wrote past the 80-byte field";
  return texto;
}

class PreferenciasTest : public ::testing::Test {
 protected:
  // Five days bound the day count in front of a code, and six hours clamp times to 12 half hours.
  // Setting them each time also undoes the 20 hours that one test uses.
  void SetUp() override {
    NumDias = 5;
    NumHoras = 6;
  }
};

// An entry is a day letter, '@' for no day or a day count, then the code, then start and end in
// half hours added to '0'. "Lx(3,1)" gives "Ax26": L becomes A, 3 and 1 hours become 6 and 2, and
// the two are put in order. Values above 9 run on past the digits, so 12 is '<'. The byte 0xBD is
// the half sign. Rejected pieces leave no gap in the code.
TEST_F(PreferenciasTest, TextToCode) {
  const struct {
    const char* texto;
    const char* codigo;
  } casos[] = {
      {"", ""},
      {"x(0,2)", "@x04"},
      {"Lx(3,1)", "Ax26"},
      {"Lq(1,2)", ""},
      {"Lp(1,2),Lq(1,2),x(0,1)", "Ap24"},
      {"Lp(1,9)", "Ap2<"},  // end clamped to the end of the day (12 half hours)
      {"Lp(\xBD,1\xBD)", "Ap13"},
      {"Lp(\xBD,1\xBD),x(0,2),Alt", "Ap13@x04T@@@"},
      {"Alt", "T@@@"},
      {"alt,Mz(2,3)", "T@@@Bz46"},
      {"lB(3)", "AB3@"},
      {"B(9)", "@B7@"},  // macro count clamped to 1..7
      {"XB(0)", "CB1@"},
      {"2x(0,1)", "2x02"},
      {"9x(0,1)", "@x02"},  // more days than the week has: no count
      {"Vo(4,5),Ja(0,1)\r\nDd(5,6)", "Eo8:Da02Gd:<"},
      {"LI(0,2)X(1,3)", "AI04Ci26"},
      {"LI(0,2)X(1,3),Mp(0,1)", "AI04Ci26Bp02"},
      {"I(0,2)X(1,3)", "@I04@i26"},  // either day '@' makes both '@'
      {"LI(0,2)", ""},               // an 'I' without its 'i' adds nothing
      {"(0,1)", ""},                 // no code before the parenthesis
      {"L.(0,1)", "A.02"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Leer(c.texto), c.codigo) << c.texto;
  }
}

TEST_F(PreferenciasTest, TextToCodeUpperCasesTheDayLetterInPlace) {
  std::string despues;
  EXPECT_EQ(Leer("lp(0,1),mx(1,2)", &despues), "Ap02Bx24");
  EXPECT_EQ(despues, "Lp(0,1),Mx(1,2)");
}

// In the first text the closing parenthesis falls at position 80, outside the limit, and the entry
// is accepted without it.
TEST_F(PreferenciasTest, TextToCodeReadsOnlyEightyCharacters) {
  std::string texto(74, ' ');
  texto += "Lx(0,1)";  // '(' at 76: inside; the hours at 77..79 still read
  EXPECT_EQ(Leer(texto), "Ax02");
  std::string lejos(78, ' ');
  lejos += "Lx(0,1)";  // '(' at 80: outside
  EXPECT_EQ(Leer(lejos), "");
}

// Ten pieces of eight characters fill exactly the 80 that are read, so both limits give the same
// result here: 10 * 4 = 40 characters of code.
TEST_F(PreferenciasTest, TextToCodeKeepsAtMostTenEntries) {
  std::string texto;
  for (int i = 0; i < 12; ++i) texto += "Lx(0,1),";
  EXPECT_EQ(Leer(texto).size(), 40u);
}

// Pieces are joined by commas, but a line break replaces the comma before the fourth entry. An 'i'
// entry joins its 'I' without a separator.
TEST_F(PreferenciasTest, CodeToText) {
  const struct {
    const char* codigo;
    const char* texto;
  } casos[] = {
      {"", ""},
      {"Ap13@x04T@@@", "Lp(\xBD,1\xBD),x(0,2),Alt"},
      {"AB3@", "LB(3)"},
      {"@x04@B2@", "x(0,2)\r\nB(2)"},
      {"2x02", "2x(0,1)"},
      {"Ap2<", "Lp(1,6)"},
      {"Ap;<", "Lp(5\xBD,6)"},
      {"Ap:;", "Lp(5,5\xBD)"},
      {"AI04Ci26", "LI(0,2)X(1,3)"},
      {"@I04@i26", "I(0,2)(1,3)"},
      {"Ax02Bx02Cx02Dx02", "Lx(0,1),Mx(0,1),Xx(0,1)\r\nJx(0,1)"},
      {"Ax02Bx02Cx02T@@@", "Lx(0,1),Mx(0,1),Xx(0,1)\r\nAlt"},
      {"Zx02Ax02", ",Lx(0,1)"},  // an unknown entry is skipped, its index still counts
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Escribir(c.codigo), c.texto) << c.codigo;
  }
}

TEST_F(PreferenciasTest, RoundTrips) {
  const char* codigos[] = {"Ap13@x04T@@@", "AB3@Gz0<",     "AI04Ci26Bp02",
                           "3p08T@@@@o24", "Ex;<Da02Gd:<", "@B7@"};
  for (const char* codigo : codigos) {
    EXPECT_EQ(Leer(Escribir(codigo)), codigo) << Escribir(codigo);
  }
}

TEST_F(PreferenciasTest, LongCodesAreCutAtAWholePiece) {
  // The entries end at 'M' (29) and 'O' (31) half hours, beyond a six-hour day; with 20 hours the
  // limit is 40 and reading back does not clamp them. Each piece, such as "Lp(1\xBD,14\xBD)",
  // prints as 10 characters, so ten of them cannot fit in 79.
  NumHoras = 20;
  std::string codigo;
  for (char d = 'A'; d < 'A' + 5; ++d) codigo += std::string{d, 'p', '3', 'M'};
  for (char d = 'A'; d < 'A' + 5; ++d) codigo += std::string{d, 'x', '5', 'O'};
  const std::string texto = Escribir(codigo);
  EXPECT_LE(texto.size(), 79u);
  EXPECT_EQ(texto.back(), ')');
  // Only a beginning of the code survives the cut, so the comparison covers just the length that
  // was read back.
  const std::string leido = Leer(texto);
  EXPECT_EQ(codigo.compare(0, leido.size(), leido), 0) << "what is printed reads back";
}

// Some literals are split because a hex escape would swallow a following digit or an 'a'. Only the
// first three digits count, so "1234" gives 123 * 2 = 246. A digit after the half sign makes the
// result 0, while other trailing characters are ignored.
TEST_F(PreferenciasTest, HoursToHalfHours) {
  const struct {
    const char* texto;
    int medias;
  } casos[] = {
      {" 3 ", 6},
      {"1\xBD"
       "a",
       3},
      {"\xBD"
       "2",
       0},
      {"2\xBD", 5},
      {"\xBD", 1},
      {"12", 24},
      {"", 0},
      {"   ", 0},
      {"1234", 246},
      {"x", 0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(HorasAMedias(c.texto), c.medias) << c.texto;
  }
}

// The index k counts elements, not characters: "2\xBD" is one element of 5 cells, so the "1" after
// it is element 1. Parentheses and dots count as elements too and come back as themselves, and an
// index past the end gives 0.
TEST_F(PreferenciasTest, SessionElementsInCells) {
  const struct {
    const char* texto;
    int k;
    int celdas;
  } casos[] = {
      {"2\xBD"
       "1",
       0, 5},
      {"2\xBD"
       "1",
       1, 2},
      {"2\xBD"
       "1",
       2, 0},
      {"(22).1", 0, '('},
      {"(22).1", 2, 4},
      {"(22).1", 3, ')'},
      {"(22).1", 4, '.'},
      {"(22).1", 5, 2},
      {"", 0, 0},
      {"\xBD"
       "1",
       0, 2 * (0xBD - '0') % 256},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(static_cast<unsigned char>(ElementoSesiones(c.texto, c.k)), c.celdas)
        << c.texto << " #" << c.k;
  }
}

}  // namespace
}  // namespace zel
