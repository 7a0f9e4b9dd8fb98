/*
 * Checks the numbering of permutations, the 32-bit factorial and the turning of rows in the matrix
 * of a flexible connection. The matrix tests have the key build make connection 9 from a few
 * lines, run ReorganizaConexFlexible or RotaFilaConexion, and read the rows back by line number.
 * Both work on the global EstadoRotacion and ColumnasLibres, which outlive a test, so the tests
 * set them first where the result depends on them.
 */
#include "model/Matrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/Claves.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

// Copies out the first n entries of the buffer; n must not exceed MAX_PERMUTACION.
std::vector<int> Perm(int n, uint32_t k) {
  uint8_t out[MAX_PERMUTACION] = {};
  Permutacion(n, k, out);
  return std::vector<int>(out, out + n);
}

// For three values the last place takes free value k / 2 and the middle one free value k % 2 of
// the rest. With k = 4 that is 2 at the end, then 0 out of {0, 1}, which gives {1, 0, 2}.
TEST(Permutacion, EveryKBelowNFactorialGivesAnotherOrder) {
  const std::vector<std::vector<int>> esperadas = {{2, 1, 0}, {1, 2, 0}, {2, 0, 1},
                                                   {0, 2, 1}, {1, 0, 2}, {0, 1, 2}};
  for (uint32_t k = 0; k < esperadas.size(); ++k) EXPECT_EQ(Perm(3, k), esperadas[k]) << k;
  // Two values run the other way: k = 0 gives the rising order, which for three values comes last.
  EXPECT_EQ(Perm(2, 0), (std::vector<int>{0, 1}));
  EXPECT_EQ(Perm(2, 1), (std::vector<int>{1, 0}));
  EXPECT_EQ(Perm(1, 7), std::vector<int>{0});
  // Past n! the order starts again instead of reading past the free values.
  EXPECT_EQ(Perm(3, 6), Perm(3, 0));
  EXPECT_EQ(Perm(4, 24 + 5), Perm(4, 5));
}

// 13! and 20! do not fit in 32 bits, so the order has to stay a permutation even where n! cannot
// be held, up to the largest k.
TEST(Permutacion, LargeSetsStayPermutations) {
  for (int n : {4, 13, 20}) {
    for (uint32_t k : {0u, 1u, 12345u, 4294967295u}) {
      std::vector<int> p = Perm(n, k);
      std::sort(p.begin(), p.end());
      for (int i = 0; i < n; ++i) EXPECT_EQ(p[i], i) << n << " " << k;
    }
  }
  // Distinct k give distinct orders.
  std::vector<std::vector<int>> vistas;
  for (uint32_t k = 0; k < 24; ++k) vistas.push_back(Perm(4, k));
  // std::unique only finds equal neighbours, so the orders are sorted first.
  std::sort(vistas.begin(), vistas.end());
  EXPECT_EQ(std::unique(vistas.begin(), vistas.end()), vistas.end());
  EXPECT_EQ(Perm(4, 23), (std::vector<int>{0, 1, 2, 3}));
}

// 12! is the last that fits. 13! is 6227020800, and less 2^32 that leaves 1932053504. Zero and
// negative numbers give 1.
TEST(Factorial, ThirtyTwoBitProducts) {
  struct Caso {
    int n;
    int esperado;
  };
  for (const Caso& c :
       std::vector<Caso>{{-3, 1}, {0, 1}, {1, 1}, {5, 120}, {12, 479001600}, {13, 1932053504}}) {
    EXPECT_EQ(Factorial(c.n), c.esperado) << c.n;
  }
}

// A flexible connection 9 built by the key build from the given lines.
void Flexible(std::initializer_list<DatosLinea> lineas) {
  // The builder ends with this function; the tests then read the matrices from the program's
  // global tables.
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.profesor("ANA");
  e.profesor("LUIS");
  for (const DatosLinea& l : lineas) e.linea(l);
  // A failed ASSERT here leaves only this helper, and the calling test goes on.
  ASSERT_EQ(AsignaClav(), 1);
}

// Returns a reference, so tests also use it to put values into a cell.
CeldaConexion& Celda(int c, int fila, int columna) {
  return *PunteroCeldaConexion(c, fila, columna);
}

std::vector<int> Fila(int c, int fila, int columnas) {
  std::vector<int> lineas;
  for (int l = 0; l < columnas; ++l) lineas.push_back(Celda(c, fila, l).Linea);
  return lineas;
}

// Marks an empty cell in the expected rows.
constexpr int V = SIN_VALOR;

TEST(ReorganizaConexFlexible, LeavesNormalConnectionsAndSingleRowsAlone) {
  Flexible(
      {{.asig = "MAT", .prof = "ANA", .sesi = "11", .sesicon = "11", .ncon = 3},
       {.asig = "LEN", .prof = "LUIS", .sesi = "1", .sesicon = "1", .nconflex = 9, .nivel = 1}});
  const std::vector<int> normal = Fila(3, 0, 4);
  EXPECT_EQ(ReorganizaConexFlexible(3), 0);
  EXPECT_EQ(Fila(3, 0, 4), normal);

  // In the row below the member row, Duracion numbers the blocks. The call writes 1 and 2 there,
  // replacing the 77, even though it returns 0 because a single row has nothing to turn against.
  Celda(9, 1, 0).Duracion = 77;  // a stale block number
  EXPECT_EQ(ReorganizaConexFlexible(9), 0);
  EXPECT_EQ(Fila(9, 0, 2), (std::vector<int>{1, V}));
  EXPECT_EQ(Celda(9, 1, 0).Duracion, 1);
  EXPECT_EQ(Celda(9, 1, 1).Duracion, 2);
}

// One step moves each cell a column to the left and the first goes round to the end, so the line
// in column 0 lands in column 2, not in column 1.
TEST(ReorganizaConexFlexible, SlidesALevelRowToItsNextPosition) {
  Flexible(
      {{.asig = "MAT", .prof = "ANA", .sesi = "111", .sesicon = "111", .nconflex = 9, .nivel = 1},
       {.asig = "LEN", .prof = "LUIS", .sesi = "1", .sesicon = "1", .nconflex = 9, .nivel = 2}});
  ASSERT_EQ(Fila(9, 1, 3), (std::vector<int>{1, V, V}));
  std::fill(std::begin(EstadoRotacion), std::end(EstadoRotacion), 0);
  EXPECT_EQ(ReorganizaConexFlexible(9), 1);
  EXPECT_EQ(Fila(9, 0, 3), (std::vector<int>{0, 0, 0}));  // row 0 is the reference
  EXPECT_EQ(Fila(9, 1, 3), (std::vector<int>{V, V, 1}));
  EXPECT_EQ(EstadoRotacion[1], 1);
}

TEST(RotaFilaConexion, PlacedColumnsKeepTheirCells) {
  Flexible(
      {{.asig = "MAT", .prof = "ANA", .sesi = "111", .sesicon = "111", .nconflex = 9, .nivel = 1},
       {.asig = "LEN", .prof = "LUIS", .sesi = "1", .sesicon = "1", .nconflex = 9, .nivel = 2}});
  // A cell on the reference row marks the column as placed. ReorganizaConexFlexible works out
  // ColumnasLibres from that, and the row turns over columns 0 and 2 alone.
  Celda(9, 0, 1).Celda = 14;  // the session of column 1 is placed
  std::fill(std::begin(EstadoRotacion), std::end(EstadoRotacion), 0);
  EXPECT_EQ(ReorganizaConexFlexible(9), 1);
  EXPECT_EQ(ColumnasLibres[1], 0);
  EXPECT_EQ(Fila(9, 1, 3), (std::vector<int>{V, V, 1}));  // jumped over column 1
  EXPECT_EQ(Celda(9, 0, 1).Linea, 0);
}

TEST(RotaFilaConexion, ARowTiedToAnEarlierRowDoesNotTurnAlone) {
  Flexible({{.asig = "MAT",
             .prof = "ANA",
             .sesi = "11",
             .sesicon = "11",
             .ncon = 4,
             .nconflex = 9,
             .nivel = 1},
            {.asig = "LEN",
             .prof = "LUIS",
             .sesi = "11",
             .sesicon = "11",
             .ncon = 4,
             .nconflex = 9,
             .nivel = 2}});
  ASSERT_EQ(Fila(9, 1, 2), (std::vector<int>{1, 1}));  // under its partner
  // Called directly, RotaFilaConexion takes ColumnasLibres as it finds it, so the test frees all
  // columns itself.
  std::fill(std::begin(ColumnasLibres), std::end(ColumnasLibres), 1);
  // Both lines are also in connection 4, which ties their rows together. With no position of its
  // own to go to, the row ends where it began, and 2 reports that full circle.
  EXPECT_EQ(RotaFilaConexion(9, 1), 2);  // W: it moves only with row 0
  EXPECT_EQ(Fila(9, 1, 2), (std::vector<int>{1, 1}));
  EXPECT_EQ(RotaFilaConexion(9, 2), 0);  // not a member row
}

// The two-hour session fills both columns with units 0 and 1. One step would give 1, 0, with the
// piece cut across the edge, so that position is passed over and the next is the starting one.
TEST(RotaFilaConexion, APieceNeverStartsItsSecondUnitInColumnZero) {
  Flexible(
      {{.asig = "MAT", .prof = "ANA", .sesi = "11", .sesicon = "11", .nconflex = 9, .nivel = 1},
       {.asig = "LEN", .prof = "LUIS", .sesi = "2", .sesicon = "2", .nconflex = 9, .nivel = 2}});
  ASSERT_EQ(Celda(9, 1, 0).Pieza, 0);
  ASSERT_EQ(Celda(9, 1, 1).Pieza, 1);
  std::fill(std::begin(ColumnasLibres), std::end(ColumnasLibres), 1);
  // The only other position puts unit 1 first: the row goes full circle.
  EXPECT_EQ(RotaFilaConexion(9, 1), 2);
  EXPECT_EQ(Celda(9, 1, 0).Pieza, 0);
  EXPECT_EQ(Celda(9, 1, 1).Pieza, 1);
}

}  // namespace
