/*
 * Checks the arithmetic that lays a timetable out as a grid of pixels, and the translation between
 * grid positions and cells of the week. The fixture owns one cell layout and gives each view a
 * pointer to it, so a test edits the layout first and then asks for sizes or positions. Text
 * widths come from a plain function instead of a real font, which lets the expected pixels be
 * worked out by hand. View 1 puts days across and hours down for one entity; view 4 puts each
 * shown hour of each day across and one entity on each row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "solutions/GeometriaRejilla.h"
#include "tests/solutions/EscuelaVistas.h"

using namespace zel;
using namespace zel::prueba;

namespace {

// A grid font of 13 pixels at 96 dots per inch whose texts are 7 pixels a
// character wide.
MedidaFuente Fuente13() {
  return {13, 96, [](const std::string& t) { return 7 * static_cast<int>(t.size()); }};
}

struct Rejilla : ::testing::Test {
  EscuelaVistas e;
  ConfCelda conf{};
  std::vector<int> lista{0, 1};
  void SetUp() override { ConfCeldaPorDefecto(conf, 0, VistaProf); }
  // Entity 0 is the one a single timetable shows, while lista supplies the rows of an
  // all-timetables view: row 1 is lista[0] and row 2 is lista[1].
  VistaHorario Vista(int numero) { return {numero, &conf, 0, lista}; }
};

TEST_F(Rejilla, DefaultLayoutOfASingleTimetable) {
  std::snprintf(TablaHoras[4].Etiqueta, sizeof TablaHoras[4].Etiqueta, "10:00-11:00");
  const GeometriaRejilla g = PrepararRejilla(Vista(1), FormaSemanaActual(), Fuente13());
  EXPECT_EQ(g.AltoFilaTitulos, 17);
  EXPECT_EQ(g.NumColumnas, 6);  // hours + five days
  EXPECT_EQ(g.NumFilas, 7);     // titles + six hours
  EXPECT_EQ(g.AnchoColumnas, (std::vector<int>{87, 112, 112, 112, 112, 112}));  // 7 x 11 + 10
  EXPECT_EQ(g.AltoFilas, (std::vector<int>{17, 48, 48, 48, 48, 48, 48}));

  // Hiding the hours gives column 0 a width of zero instead of removing it, so the first day is
  // still column 1.
  conf.OcultarColumnaHoras = 1;
  EXPECT_EQ(PrepararRejilla(Vista(2), FormaSemanaActual(), Fuente13()).AnchoColumnas[0], 0);
}

TEST_F(Rejilla, HourColumnIsAtLeastTwentyAndRowsDoubleWithHalfHours) {
  // A text of 4 pixels plus the margin of 10 would give 14, below the minimum of 20.
  const MedidaFuente estrecha{13, 96, [](const std::string&) { return 4; }};
  const GeometriaRejilla g = PrepararRejilla(Vista(3), {5, 6, 1}, estrecha);
  EXPECT_EQ(g.AnchoColumnas[0], 20);
  EXPECT_EQ(g.AltoFilas[1], 96);
}

TEST_F(Rejilla, AllTimetablesFirstColumnFollowsTheKind) {
  const GeometriaRejilla profes = PrepararRejilla(Vista(4), FormaSemanaActual(), Fuente13());
  EXPECT_EQ(profes.AnchoColumnas[0], 255);
  EXPECT_EQ(profes.NumColumnas, 31);  // 6 hours x 5 days + names
  EXPECT_EQ(profes.NumFilas, 3);      // titles + two entities
  EXPECT_EQ(PrepararRejilla(Vista(5), FormaSemanaActual(), Fuente13()).AnchoColumnas[0], 68);
  EXPECT_EQ(PrepararRejilla(Vista(6), FormaSemanaActual(), Fuente13()).AnchoColumnas[0], 68);
}

TEST_F(Rejilla, AZeroWideCellTakesAHundred) {
  conf.AnchoCelda = -20;
  EXPECT_EQ(PrepararRejilla(Vista(1), FormaSemanaActual(), Fuente13()).AnchoColumnas[1], 100);
}

// A layout of zeros (a damaged settings file) still shows every hour at the
// height of a title row and every day as wide as its name.
TEST_F(Rejilla, AZeroedLayoutNeverFoldsTheTimetableAway) {
  conf.NumLineasCelda = conf.AltoLinea = conf.AnchoCelda = 0;
  for (int numero : {1, 4}) {
    SCOPED_TRACE(numero);
    const GeometriaRejilla g = PrepararRejilla(Vista(numero), FormaSemanaActual(), Fuente13());
    for (int fila = 1; fila < g.NumFilas; ++fila) EXPECT_GE(g.AltoFilas[fila], g.AltoFilaTitulos);
    for (int columna = 1; columna < g.NumColumnas; ++columna)
      EXPECT_GE(g.AnchoColumnas[columna], numero == 1 ? 7 * 9 + 10 : 7 + 10);  // "MIERCOLES", "1"
  }
}

TEST_F(Rejilla, HoursOutsideTheDayAreClampedAndCrossedHoursShowTheWholeDay) {
  struct Caso {
    int desde, hasta, esperadoDesde, esperadoHasta;
  };
  // Limits are clamped to 1..6 before use: 8..12 becomes 6..6, a single hour and therefore 5 x 1 +
  // 1 = 6 columns. Limits that cross, as in 5..2, fall back to the whole day.
  for (const Caso& c : {Caso{2, 4, 2, 4}, Caso{0, 9, 1, 6}, Caso{-3, 3, 1, 3}, Caso{5, 2, 1, 6},
                        Caso{8, 12, 6, 6}}) {
    conf.HoraDesde = c.desde;
    conf.HoraHasta = c.hasta;
    const GeometriaRejilla g = PrepararRejilla(Vista(4), FormaSemanaActual(), Fuente13());
    EXPECT_EQ(g.Horas.Desde, c.esperadoDesde) << c.desde << ".." << c.hasta;
    EXPECT_EQ(g.Horas.Hasta, c.esperadoHasta) << c.desde << ".." << c.hasta;
    EXPECT_EQ(g.NumColumnas, 5 * g.Horas.Cuantas() + 1);
  }
}

TEST_F(Rejilla, CellsMapToTheWeekAndBack) {
  conf.HoraDesde = 2;
  conf.HoraHasta = 4;
  const FormaSemana forma = FormaSemanaActual();
  // All timetables: column 5 is the second day's second shown hour (hour 3).
  EXPECT_EQ(CeldaDeRejilla(Vista(4), forma, 5, 2), (CeldaSemana{1, 4, 1}));
  EXPECT_EQ(CeldaDeRejilla(Vista(4), forma, 1, 1), (CeldaSemana{0, 2, 0}));
  // A week cell is day, half hour of the day and entity. Day 1 with three shown hours starts at
  // column 4, and half hour 4 is hour 3, one past the first shown, hence column 5. Half hour 5 is
  // the second half of that hour and lands on the same column.
  EXPECT_EQ(RejillaDeCelda(Vista(4), forma, {1, 4, 1}), (PosicionRejilla{5, 2}));
  EXPECT_EQ(RejillaDeCelda(Vista(4), forma, {1, 5, 1}), (PosicionRejilla{5, 2}));
  // Single timetable: column = day + 1, row = shown hour.
  EXPECT_EQ(CeldaDeRejilla(Vista(1), forma, 3, 1), (CeldaSemana{2, 2, 0}));
  EXPECT_EQ(RejillaDeCelda(Vista(1), forma, {2, 6, 0}), (PosicionRejilla{3, 3}));

  // Sixteen columns are the name column plus 5 days x 3 shown hours. The round trip is exact from
  // this side because a grid position gives the first half of its hour; row 0 and column 0 are
  // headings and give no cell.
  for (int col = 0; col < 16; ++col) {
    for (int fila = 0; fila < 3; ++fila) {
      const auto celda = CeldaDeRejilla(Vista(4), forma, col, fila);
      ASSERT_EQ(celda.has_value(), col >= 1 && fila >= 1) << col << "," << fila;
      if (celda) {
        EXPECT_EQ(RejillaDeCelda(Vista(4), forma, *celda), (PosicionRejilla{col, fila}));
      }
    }
  }
}

TEST_F(Rejilla, CellsOutsideTheGridOrTheShownHoursHaveNoCounterpart) {
  conf.HoraDesde = 2;
  conf.HoraHasta = 4;
  const FormaSemana forma = FormaSemanaActual();
  EXPECT_FALSE(CeldaDeRejilla(Vista(4), forma, 16, 1));  // past the last day
  EXPECT_FALSE(CeldaDeRejilla(Vista(4), forma, 1, 3));   // past the list
  EXPECT_FALSE(CeldaDeRejilla(Vista(1), forma, 6, 1));
  EXPECT_FALSE(CeldaDeRejilla(Vista(1), forma, 1, 4));
  EXPECT_FALSE(RejillaDeCelda(Vista(4), forma, {0, 0, 0}));  // hour 1 not shown
  EXPECT_FALSE(RejillaDeCelda(Vista(4), forma, {0, 8, 0}));  // hour 5 not shown
  EXPECT_FALSE(RejillaDeCelda(Vista(4), forma, {5, 2, 0}));  // no sixth day
  EXPECT_FALSE(RejillaDeCelda(Vista(4), forma, {0, 2, 7}));  // entity not listed
  // View 1 shows entity 0, so a cell of entity 1 has no place in it even though the day and hour
  // are visible.
  EXPECT_FALSE(RejillaDeCelda(Vista(1), forma, {0, 2, 1}));  // another teacher
}

}  // namespace
