/*
 * Checks the rules of the data-entry grid as plain functions: default sessions, the line filter,
 * key filtering and column titles. Text goes in and text or a flag comes out, with no table
 * opened. Some results also depend on global model state, namely Conexiones for the filter and
 * UsarAulaIndet for the room title, so those tests set it before calling.
 */
#include <gtest/gtest.h>

#include <string>

#include "dataentry/ReglasAsig.h"
#include "dataentry/ReglasRejilla.h"
#include "model/Modelo.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

// One byte, the half sign in Latin-1. It is joined with + because a hex escape inside a longer
// literal would swallow any hex digits that follow it.
const std::string kMedia = "\xBD";

std::string Veces(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// The sessions add up to the hours: 15 and a half gives seven 2s, a 1 and the half sign. Up to 14
// hours they are single hours; 14 and a half would need 15 characters that way, so pairs begin
// there. 28 and a half would need 15 characters even in pairs, and the result is empty.
TEST(SesionesPorDefecto, FollowTheNumberOfHalfHours) {
  const std::pair<std::string, std::string> casos[] = {
      {"3", "111"},
      {"2" + kMedia, "11" + kMedia},
      {kMedia, kMedia},
      {"14", Veces('1', 14)},
      {"14" + kMedia, Veces('2', 7) + kMedia},
      {"15", Veces('2', 7) + "1"},
      {"15" + kMedia, Veces('2', 7) + "1" + kMedia},
      {"16", Veces('2', 8)},
      {"28", Veces('2', 14)},
      {"28" + kMedia, ""},
      {"40", ""},
      {"", ""},
  };
  for (const auto& [horas, sesiones] : casos)
    EXPECT_EQ(SesionesPorDefecto(horas), sesiones) << horas;
}

// The builder is a member, so a new school is set up before each test body touches the global
// arrays.
class FiltroAsigTest : public ::testing::Test {
 protected:
  ConstructorEscuela escuela;
};

TEST_F(FiltroAsigTest, BuildsOneQuotedTermPerFilledBoxInTheirOrder) {
  // The type of a connection decides which field its number is compared with: 5 is looked up in
  // NCONFLEX, while 7, left as built, goes to NCON.
  Conexiones[5].TipoConexion = 1;
  // Boxes holding nothing but blanks give no term. The connection number is trimmed and padded, so
  // ' 5 ' becomes '005'; 000, 1000, -5 and x are no valid number and are dropped without an error.
  // A quote in a value is doubled, which keeps the whole text inside one literal.
  struct Caso {
    FiltrosAsig filtros;
    const char* expresion;
  } casos[] = {
      {{"MAT", "", "1A", "", ""}, "ASIG='MAT' AND GRUP='1A'"},
      {{"", "", "", "", ""}, ""},
      {{" ", "  ", "", "", ""}, ""},
      {{"MAT", "P1", "1A", "B1", "7"},
       "ASIG='MAT' AND PROF='P1' AND GRUP='1A' AND AULA0='B1' AND NCON='007'"},
      {{"", "", "", "", "005"}, "NCONFLEX='005'"},
      {{"", "", "", "", "5"}, "NCONFLEX='005'"},
      {{"", "", "", "", " 5 "}, "NCONFLEX='005'"},
      {{"", "", "", "", "000"}, ""},
      {{"", "", "", "", "1000"}, ""},
      {{"", "", "", "", " "}, ""},
      {{"", "", "", "", "x"}, ""},
      {{"", "", "", "", "-5"}, ""},
      {{"", "d'Alba", "", "", ""}, "PROF='d''Alba'"},
      {{"X' OR ASIG<>'", "", "", "", ""}, "ASIG='X'' OR ASIG<>'''"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(ConstruirFiltroAsig(caso.filtros), caso.expresion) << caso.expresion;
}

TEST(TeclaRejilla, FiltersTheNumericAndSessionColumns) {
  // A double quote is the way to type the half sign in the hours and session columns, so there the
  // key is replaced as well as accepted. Parentheses pass in SESICON but not in SESI. Backspace
  // must pass in number columns or typing could not be corrected, and ASIG and PROF take every key
  // tried here.
  struct Caso {
    const char* campo;
    char tecla;
    bool pasa;
    char resultado;
  } casos[] = {
      {"NHORAS", '2', true, '2'},       {"NHORAS", '"', true, '\xBD'},
      {"NHORAS", ' ', false, ' '},      {"NHORAS", '.', false, '.'},
      {"SESI", ' ', false, ' '},        {"SESI", '.', true, '.'},
      {"SESI", '(', false, '('},        {"SESI", '"', true, '\xBD'},
      {"SESICON", '(', true, '('},      {"SESICON", ')', true, ')'},
      {"SESICON", '.', true, '.'},      {"SESICON", 'a', false, 'a'},
      {"NALUM", '7', true, '7'},        {"NALUM", '"', false, '"'},
      {"NCON", '.', false, '.'},        {"NCONFLEX", 'x', false, 'x'},
      {"NCON", '\t', false, '\t'},      {"NCON", '\b', true, '\b'},
      {"ASIG", ' ', true, ' '},         {"ASIG", '"', true, '"'},
      {"ASIG", '(', true, '('},         {"PROF", '\x01', true, '\x01'},
      {"NHORAS", '\xBD', true, '\xBD'}, {"NALUM", '\xBD', false, '\xBD'},
  };
  for (const Caso& caso : casos) {
    // The function may rewrite the key through its argument, so it works on a copy; a refused key
    // must come back unchanged.
    char tecla = caso.tecla;
    EXPECT_EQ(FiltrarTeclaRejilla(caso.campo, tecla), caso.pasa) << caso.campo << " " << caso.tecla;
    EXPECT_EQ(tecla, caso.resultado) << caso.campo << " " << caso.tecla;
  }
}

TEST(TituloRejilla, EntityColumnsShowTheOrderAndTheUndeterminedRoom) {
  ConstructorEscuela escuela;
  // Set explicitly because this global changes the room title from Aula to Aula1.
  UsarAulaIndet = 0;
  EXPECT_EQ(TituloColumnaOrden("PROF", "PROF"), "Prof.~(abr)");
  EXPECT_EQ(TituloColumnaOrden("PROF", "PROFN"), "Prof.~(num)");
  EXPECT_EQ(TituloColumnaOrden("PROF", "ASIG"), "Prof.");
  EXPECT_EQ(TituloColumnaOrden("GRUP", "GRUPN"), "Grupo~(num)");
  EXPECT_EQ(TituloColumnaOrden("AULA0", "AULA0"), "Aula~(abr)");
  EXPECT_EQ(TituloColumnaOrden("ASIG", "ASIG"), "");
  UsarAulaIndet = 1;
  EXPECT_EQ(TituloColumnaOrden("AULA0", "AULA0"), "Aula1~(abr)");
  EXPECT_EQ(TituloColumnaOrden("AULA0", "AULAN"), "Aula1~(num)");
}

TEST(TituloRejilla, ClicksToggleBetweenAbbreviationAndNumber) {
  std::string orden = "ASIG";
  std::vector<std::string> vistos;
  // Each result becomes the sort field of the next click: ASIG to PROF, then PROFN, then PROF
  // again. NHORAS, which has no such numeric partner, stays as it is.
  for (int i = 0; i < 3; ++i) vistos.push_back(orden = CampoTrasClicTitulo("PROF", orden));
  EXPECT_EQ(vistos, (std::vector<std::string>{"PROF", "PROFN", "PROF"}));
  EXPECT_EQ(CampoTrasClicTitulo("AULA0", "AULA0"), "AULAN");
  EXPECT_EQ(CampoTrasClicTitulo("NHORAS", "NHORAS"), "NHORAS");
}

TEST(TituloRejilla, RedTitleFollowsTheSortField) {
  // With true as the last argument, a column also counts as sorted when the order is its numeric
  // partner, as PROF is by PROFN; with false the names must match. Case is ignored, and an empty
  // sort field marks no title.
  EXPECT_TRUE(TituloEnRojo("PROF", "PROFN", true));
  EXPECT_TRUE(TituloEnRojo("GRUP", "GRUP", true));
  EXPECT_FALSE(TituloEnRojo("PROF", "GRUPN", true));
  EXPECT_TRUE(TituloEnRojo("NHORAS", "nhoras", true));
  EXPECT_TRUE(TituloEnRojo("ABREV", "ABREV", false));
  EXPECT_FALSE(TituloEnRojo("PROF", "PROFN", false));
  EXPECT_FALSE(TituloEnRojo("ASIG", "", true));
}

}  // namespace
}  // namespace zel
