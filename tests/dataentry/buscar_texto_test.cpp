/*
 * Tests text search and replacement over a table of the data view. CoincideTexto decides whether a
 * cell matches, BuscaSiguiente walks from the current row in the chosen direction, and the two
 * replace functions overwrite matching cells. The result depends on the cursor's position and
 * active index, so the tests place the cursor before each run and then check where it stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataentry/BuscarTexto.h"
#include "dataentry/PuenteNomAsg.h"
#include "model/Modelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

TEST(CoincideTexto, CaseFoldingAndWholeWord) {
  struct Caso {
    const char* valor;
    const char* texto;
    bool mayoMin, completa, coincide;
  };
  // With mayoMin true, case is ignored, accented letters included. With completa true the whole
  // cell must equal the text, so MAT does not match MATES. An empty text matches just an empty
  // cell, and then only as a whole word.
  const Caso casos[] = {
      {"MATES 2", "mat", true, false, true},
      {"MATES 2", "mat", false, false, false},
      {"MATES 2", "MAT", false, false, true},
      {"MAT", "MAT", true, true, true},
      {"MATES", "MAT", true, true, false},
      {"mat", "MAT", true, true, true},
      {"", "", true, true, true},
      {"MAT", "", true, true, false},
      {"MAT", "", true, false, false},
      {"", "", true, false, false},
      {"\xC1LGEBRA", "\xE1lg", true, false, true},
  };
  for (const Caso& c : casos) {
    OpcionesBusqueda opciones;
    opciones.mayusculasOMinusculas = c.mayoMin;
    opciones.palabraCompleta = c.completa;
    EXPECT_EQ(CoincideTexto(c.valor, c.texto, opciones), c.coincide)
        << "'" << c.valor << "' / '" << c.texto << "'";
  }
}

// Subject names LEN, MAT, MAT2, MATES and TUT in Nomasg.dbf ordered by ABREV,
// with an empty NOMBRE on MAT2.
class BuscarTextoTest : public MarcoPrueba {
 protected:
  void SetUp() override {
    MarcoPrueba::SetUp();
    escuela_ = std::make_unique<ConstructorEscuela>();
    for (const char* a : {"MATES", "LEN", "MAT", "TUT", "MAT2"}) escuela_->asignatura(a);
    for (int i = 0; i < 5; ++i) std::snprintf(NomAsignaturas[i].NOMBRE, 81, "Nombre %d", i);
    // Index 4 is MAT2, the fifth subject added, so this depends on the order of the list above.
    // The name must be cleared before the table is loaded from the model.
    NomAsignaturas[4].NOMBRE[0] = '\0';
    CargarTablaNomAsg();
    ASSERT_TRUE(Tabla().Abrir());
    // Searches follow this order, LEN, MAT, MAT2, MATES, TUT, and not the order of creation.
    ASSERT_TRUE(Tabla().setIndex("ABREV"));
  }
  void TearDown() override {
    escuela_.reset();
    MarcoPrueba::TearDown();
  }
  TablaDatos& Tabla() { return M().TablaNomAsg; }
  std::string Abrev() { return Tabla().fieldAsString("ABREV"); }
  std::vector<std::string> Abrevs() {
    std::vector<std::string> todas;
    // The walk moves the cursor to the end, so a test must place it again before searching.
    for (bool hay = Tabla().first(); hay; hay = Tabla().next()) todas.push_back(Abrev());
    return todas;
  }

  std::unique_ptr<ConstructorEscuela> escuela_;
};

TEST_F(BuscarTextoTest, FindsForwardAndBackwardNeverTestingTheCurrentRow) {
  OpcionesBusqueda opciones;
  ASSERT_TRUE(Tabla().first());
  ASSERT_TRUE(BuscaSiguiente(Tabla(), "ABREV", "mat", opciones));
  EXPECT_EQ(Abrev(), "MAT");
  ASSERT_TRUE(BuscaSiguiente(Tabla(), "ABREV", "mat", opciones));
  EXPECT_EQ(Abrev(), "MAT2");
  opciones.palabraCompleta = true;
  // The search starts after MAT2 and does not wrap round, so the MAT behind it is not found.
  EXPECT_FALSE(BuscaSiguiente(Tabla(), "ABREV", "MAT", opciones));
  EXPECT_EQ(Abrev(), "TUT") << "a failed forward search stands on the last row";
  EXPECT_FALSE(BuscaSiguiente(Tabla(), "ABREV", "TUT", opciones))
      << "from the last row the end comes at once";
  opciones.haciaAtras = true;
  ASSERT_TRUE(BuscaSiguiente(Tabla(), "ABREV", "MAT", opciones));
  EXPECT_EQ(Abrev(), "MAT");
  EXPECT_FALSE(BuscaSiguiente(Tabla(), "ABREV", "TUT", opciones));
  EXPECT_EQ(Abrev(), "LEN") << "a failed backward search stands on the first row";
  opciones.haciaAtras = false;
  ASSERT_TRUE(BuscaSiguiente(Tabla(), "NOMBRE", "", opciones)) << "whole word: the empty cells";
  EXPECT_EQ(Abrev(), "MAT2");
}

TEST_F(BuscarTextoTest, ReplaceOverwritesOnlyAMatchingRow) {
  OpcionesBusqueda opciones;
  opciones.palabraCompleta = true;
  ASSERT_TRUE(Tabla().first());  // LEN
  // LEN does not match, so nothing is replaced; true here means that the search found a next match
  // to stand on.
  ASSERT_TRUE(ReemplazarActual(Tabla(), "ABREV", "MAT", "GEO", opciones));
  EXPECT_EQ(Tabla().state(), dbf::CursorState::Browse) << "LEN is left alone";
  EXPECT_EQ(Abrev(), "MAT") << "the next match is found instead";
  ASSERT_TRUE(ReemplazarActual(Tabla(), "ABREV", "MAT", "GEO", opciones));
  EXPECT_EQ(Abrev(), "GEO");
  // The replacement stays pending until the caller posts it. GEO then moves to the front of the
  // ABREV order.
  ASSERT_TRUE(Tabla().post());
  EXPECT_EQ(Abrevs(), (std::vector<std::string>{"GEO", "LEN", "MAT2", "MATES", "TUT"}));
  ASSERT_TRUE(Tabla().last());
  // TUT does not match and no row follows it, so the call returns false and the cursor stays.
  EXPECT_FALSE(ReemplazarActual(Tabla(), "ABREV", "MAT", "GEO", opciones));
  EXPECT_EQ(Abrev(), "TUT");
}

TEST_F(BuscarTextoTest, ReplaceAllOnTheOrderedFieldReplacesEveryMatchOnceAndEnds) {
  OpcionesBusqueda opciones;
  ASSERT_TRUE(Tabla().first());  // LEN
  // MAT, MAT2 and MATES match, and each cell is overwritten whole. ZMAT contains MAT and sorts
  // after TUT, so the rewritten rows move ahead of the cursor; the count of 3 shows that they are
  // not replaced again.
  EXPECT_EQ(ReemplazarTodo(Tabla(), "ABREV", "MAT", "ZMAT", opciones), 3);
  EXPECT_EQ(Abrevs(), (std::vector<std::string>{"LEN", "TUT", "ZMAT", "ZMAT", "ZMAT"}));
  EXPECT_EQ(Tabla().state(), dbf::CursorState::Browse);
  opciones.palabraCompleta = true;
  ASSERT_TRUE(Tabla().last());
  opciones.haciaAtras = true;
  // The row under the cursor is not tested, so one of the three ZMAT stays. The rows changed to A
  // sort to the front, in the direction of the search, and must not disturb its end.
  EXPECT_EQ(ReemplazarTodo(Tabla(), "ABREV", "ZMAT", "A", opciones), 2)
      << "backward from the last row: the other two";
  EXPECT_EQ(Abrev(), "A") << "on the first row";
}

}  // namespace
}  // namespace zel
