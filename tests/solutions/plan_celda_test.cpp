/*
 * Checks how one table cell of a timetable view becomes a drawing plan: its parts with colours and
 * text lines, borders, cut line, mark digit, focus frame or title. Each test places sessions in a
 * small school, adjusts the cell configuration or the program's tables directly, and then asks
 * PlanificarCelda for a cell. In view 1 the column is the day and the row the hour; in view 4 the
 * column runs through the hours of the week and the row picks an entity from lista. Both count
 * from 1, with 0 for the titles, while sessions are placed by half hour counted from 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "solutions/CeldasMarcadas.h"
#include "solutions/Colores.h"
#include "solutions/PlanCelda.h"
#include "tests/solutions/EscuelaVistas.h"

using namespace zel;
using namespace zel::prueba;

namespace {

// Two text lines of 24 pixels. QRect's inclusive edges are right 161 and bottom 64, so 162 and 65
// in the tests below lie one pixel outside the cell.
const QRect kCelda(50, 17, 112, 48);

struct PlanCeldaTest : ::testing::Test {
  std::unique_ptr<EscuelaVistas> e;
  ConfCelda conf{};
  std::vector<int> lista;

  // Also resets the configuration, so a test that wants half hours calls this first and changes
  // conf afterwards.
  void Escuela(bool medias = false) {
    e = std::make_unique<EscuelaVistas>(5, 6, medias);
    ConfCeldaPorDefecto(conf, 0, VistaProf);  // As4, Pr4, Gr; two lines of 24
    conf.SesionCeldaActual = -1;
    conf.DiaActual = 4;  // no current cell on Monday
  }
  void SetUp() override { Escuela(); }
  // Ana is the entity shown in the single views; view 4 takes its rows from lista instead. The
  // view holds a pointer to conf, so changes made just before the call count.
  PlanCelda Plan(int vista, int columna, int fila, QRect rect = kCelda) {
    return PlanificarCelda(VistaHorario{vista, &conf, e->ana, lista}, columna, fila, rect);
  }
  // Flattens the part's lines into one list, in line order and then item order.
  static std::vector<std::string> Textos(const ParteCelda& p) {
    std::vector<std::string> t;
    for (const RenglonCelda& r : p.Renglones)
      for (const TextoPlan& x : r.Elementos) t.push_back(x.Texto);
    return t;
  }
};

TEST_F(PlanCeldaTest, FillsFollowTheSessionsFlagsAndTheCurrentRing) {
  struct Caso {
    const char* nombre;
    uint8_t marcas;
    bool actual;
    QColor fondo, tinta;
  };
  // The cases also fix the precedence: a marked session hides the fixed colour, and the current
  // ring goes over both.
  const Caso casos[] = {
      {"placed", 0, false, ColorGrisClaro(), ColorNegro()},
      {"fixed", MARCA_FIJA, false, QColor(146, 139, 167), ColorNegro()},
      {"marked", MARCA_MARCADA, false, QColor(128, 128, 128), ColorBlanco()},
      {"fixed and marked", MARCA_FIJA | MARCA_MARCADA, false, QColor(128, 128, 128), ColorBlanco()},
      {"current ring", MARCA_FIJA, true, ColorNegro(), ColorBlanco()},
  };
  EXPECT_EQ(Plan(1, 1, 1).Partes[0].Fondo, ColorBlanco()) << "empty";
  const int s = e->sesion(e->lin, 0);
  const int otra = e->sesion(e->lin, 4);  // an equal ring two hours later
  for (const Caso& c : casos) {
    SesionesHorario[s].Marcas = c.marcas;
    // The current cell is hour 3 while the plan is for hour 1, so black there shows that the
    // highlight reaches equal rings and not just the selected session.
    conf.SesionCeldaActual = c.actual ? otra : -1;
    conf.DiaActual = 0;
    conf.MediaHoraActual = 4;
    conf.EntidadActual = e->ana;
    const ParteCelda p = Plan(1, 1, 1).Partes.at(0);
    EXPECT_EQ(p.Fondo, c.fondo) << c.nombre;
    EXPECT_EQ(p.Tinta, c.tinta) << c.nombre;
    EXPECT_EQ(p.Rect, kCelda);
    EXPECT_EQ(p.NumLineas, 2);
  }
}

TEST_F(PlanCeldaTest, ACurrentCellThatNoLongerHoldsItsSessionMarksNoRing) {
  // A layout read with a saved state: its current session and entity are
  // from before, and the teacher it names has nothing at that cell now.
  const int s = e->sesion(e->lin, 0);
  // A matching session number is not enough: the cell given by day, half hour and entity must
  // really hold that session. It stands at half hour 0, so the highlight appears once
  // MediaHoraActual is 0.
  conf.SesionCeldaActual = s;
  conf.DiaActual = 0;
  conf.MediaHoraActual = 4;
  conf.EntidadActual = e->luis;
  EXPECT_EQ(Plan(1, 1, 1).Partes.at(0).Fondo, ColorGrisClaro()) << "an ordinary session";
  conf.EntidadActual = e->ana;  // Ana's cell at hour 3 is empty
  EXPECT_EQ(Plan(1, 1, 1).Partes.at(0).Fondo, ColorGrisClaro());
  conf.MediaHoraActual = 0;  // the cell that does hold it
  EXPECT_EQ(Plan(1, 1, 1).Partes.at(0).Fondo, ColorNegro());
}

TEST_F(PlanCeldaTest, ASessionWritesItsLinesFromTheTop) {
  const int s = e->sesion(e->lin, 2);
  const ParteCelda p = Plan(1, 1, 2).Partes.at(0);
  EXPECT_EQ(p.Sesion, s);
  ASSERT_EQ(p.Renglones.size(), 1u);
  EXPECT_EQ(p.Renglones[0].Sesion, s);
  EXPECT_EQ(Textos(p), (std::vector<std::string>{"MAT", "AR", "1A"}));
  // Items start 20 pixels in from the cell's left edge: 50 + 20 = 70.
  EXPECT_EQ(p.Renglones[0].Elementos[0].Caja.topLeft(), QPoint(70, 17));
  EXPECT_TRUE(PlanificarCelda(VistaHorario{1, &conf, 9, lista}, 1, 2, kCelda).Partes.empty())
      << "no teacher 9";
}

TEST_F(PlanCeldaTest, EqualRingsInConsecutiveHoursMergeUnlessRepeated) {
  // Slot 3 is free in the default layout. The availability item does not depend on the session, so
  // it shows what a merged cell still writes.
  std::strcpy(conf.CodigosElemento[3], "Pref");
  e->sesion(e->lin, 0);
  e->sesion(e->lin, 2);
  const ParteCelda segunda = Plan(1, 1, 2).Partes.at(0);
  EXPECT_TRUE(segunda.Continua);
  EXPECT_EQ(Textos(segunda), (std::vector<std::string>{"."}));  // only the availability item
  ASSERT_TRUE(segunda.BordeSuperior);
  // One pixel above the cell's top of 17, on the line between the two hours; in the ring's own
  // colour it hides that line.
  EXPECT_EQ(segunda.BordeSuperior->Desde, QPoint(50, 16));
  EXPECT_EQ(segunda.BordeSuperior->Color, ColorGrisClaro());
  EXPECT_FALSE(Plan(1, 1, 1).Partes.at(0).Continua);

  lista = {e->ana};
  // In view 4 hours 1 and 2 are columns side by side, so the same two rings stay separate.
  EXPECT_FALSE(Plan(4, 2, 1).Partes.at(0).Continua) << "never across columns";
  conf.RepetirEnCadaCelda = 1;
  const ParteCelda repetida = Plan(1, 1, 2).Partes.at(0);
  EXPECT_FALSE(repetida.Continua);
  EXPECT_EQ(Textos(repetida), (std::vector<std::string>{"MAT", "AR", "1A", "."}));
}

TEST_F(PlanCeldaTest, HalfHoursSplitTheLinesAndFillASecondHalfOfAFixedSessionSilver) {
  Escuela(true);
  conf.NumLineasCelda = 3;
  const int s = e->sesion(e->lin, 0);  // one unit = one half hour
  const int otra = e->linea("MAT", "1B", "AR", "A1", "1", "1");
  e->claves();
  const int f = e->sesion(otra, 1);
  SesionesHorario[f].Marcas = MARCA_FIJA;
  // Each half is 72 pixels high, room for three lines of 24, and the second starts at 17 + 72 =
  // 89.
  const PlanCelda p = Plan(1, 1, 1, QRect(50, 17, 112, 144));
  ASSERT_EQ(p.Partes.size(), 2u);
  EXPECT_EQ(p.Partes[0].NumLineas, 3);
  EXPECT_EQ(p.Partes[1].NumLineas, 3);
  EXPECT_EQ(p.Partes[0].Rect, QRect(50, 17, 112, 72));
  EXPECT_EQ(p.Partes[1].Rect, QRect(50, 89, 112, 72));
  EXPECT_EQ(p.Partes[0].Sesion, s);
  EXPECT_EQ(p.Partes[1].Sesion, f);
  // Silver replaces the usual colour of a fixed session, which tells the second half hour apart.
  EXPECT_EQ(p.Partes[1].Fondo, ColorPlata());
  EXPECT_FALSE(p.Partes[1].Continua) << "another line's ring";
  ASSERT_TRUE(p.Partes[1].BordeSuperior);
  EXPECT_EQ(p.Partes[1].BordeSuperior->Color, ColorPlata());
  EXPECT_EQ(Textos(p.Partes[1]), (std::vector<std::string>{"MAT", "AR", "1B"}));

  // With a single configured line both halves still get one, rather than one of them getting none.
  conf.NumLineasCelda = 1;
  const PlanCelda q = Plan(1, 1, 1);
  EXPECT_EQ(q.Partes[0].NumLineas, 1);
  EXPECT_EQ(q.Partes[1].NumLineas, 1);
}

TEST_F(PlanCeldaTest, ASecondHalfContinuingItsFirstMergesInEveryView) {
  Escuela(true);
  e->sesion(e->lin, 0, 2);  // one hour as two half-hour pieces of one ring
  lista = {e->ana};
  // View 4 merges here too, because both halves lie in one cell; its rule against merging concerns
  // separate columns.
  for (int vista : {1, 4}) {
    const PlanCelda p = Plan(vista, 1, 1);
    ASSERT_EQ(p.Partes.size(), 2u);
    EXPECT_TRUE(p.Partes[1].Continua) << vista;
  }
}

TEST_F(PlanCeldaTest, ACutMarksTheEndOfTheBand) {
  e->cortes({3});
  const QRect r(50, 17, 112, 48);
  // Hours run downwards in view 1, so the cut is a horizontal line under hour 3, reaching one
  // pixel beyond the cell on both sides.
  const auto unica = Plan(1, 1, 3).Corte;  // hour 3
  ASSERT_TRUE(unica);
  EXPECT_EQ(unica->Desde, QPoint(49, 65));
  EXPECT_EQ(unica->Hasta, QPoint(162, 65));
  EXPECT_FALSE(Plan(1, 1, 2).Corte);
  lista = {e->ana};
  // Hours run across in view 4, so the same cut becomes a vertical line at the right edge of the
  // column.
  const auto todas = Plan(4, 3, 1).Corte;  // Monday, hour 3
  ASSERT_TRUE(todas);
  EXPECT_EQ(todas->Desde, QPoint(162, 16));
  EXPECT_EQ(todas->Hasta, QPoint(162, 65));
  conf.DibujarLineas = 0;
  EXPECT_FALSE(Plan(1, 1, 3).Corte);
}

TEST_F(PlanCeldaTest, FreeTextFollowsTheSessionLinesTwentyPixelsIn) {
  const int t = NuevoTextoLibre();
  // Half hour 2 of Monday is hour 2, hence row 2 of the plan below.
  TextosLibres[t].Celda = 2;
  TextosLibres[t].Prof = e->ana;
  std::strcpy(TextosLibres[t].Renglones[0], "Tutoria");
  std::strcpy(TextosLibres[t].Renglones[1], "sala 3");
  const ParteCelda p = Plan(1, 1, 2).Partes.at(0);
  ASSERT_EQ(p.Renglones.size(), 2u);
  EXPECT_EQ(p.Fondo, ColorBlanco());
  EXPECT_EQ(p.Renglones[0].TextoLibre, t);
  EXPECT_EQ(p.Renglones[0].Elementos[0].Texto, "Tutoria");
  EXPECT_EQ(p.Renglones[0].Elementos[0].Origen, QPoint(70, 17));
  // The second text goes one line height lower: 17 + 24 = 41.
  EXPECT_EQ(p.Renglones[1].Elementos[0].Origen, QPoint(70, 41));
}

TEST_F(PlanCeldaTest, PermutationMarksShowTheirDigitOnTheRing) {
  const int s = e->sesion(e->lin, 0, 2);
  // The mark names the ring's second session, yet the digit is expected at hour 1, where the first
  // one stands: marks match by ring. The digit is the index in the table.
  CeldasMarcadas[3] = {s + 1, 2};
  const auto digito = Plan(1, 1, 1).Partes.at(0).Digito;
  ASSERT_TRUE(digito);
  EXPECT_EQ(digito->Texto, "3");
  EXPECT_EQ(digito->Origen, QPoint(51, 18));
  EXPECT_EQ(digito->Fondo, ColorNegro());
  // Unused marks and empty cells both carry -1, so a plain comparison would put a digit here.
  EXPECT_FALSE(Plan(1, 1, 3).Partes.at(0).Digito) << "an empty cell matches no empty mark";
}

TEST_F(PlanCeldaTest, FocusFramesTheCurrentCell) {
  // Current day and half hour count from 0, so day 1 and half hour 2 are column 2, row 2 of view
  // 1.
  conf.DiaActual = 1;
  conf.MediaHoraActual = 2;
  EXPECT_EQ(Plan(1, 2, 2).Foco, kCelda.adjusted(2, 2, -2, -2));
  EXPECT_FALSE(Plan(1, 1, 2).Foco);
  lista = {e->luis, e->ana};
  conf.EntidadActual = e->ana;
  // With six hours a day, column 8 is hour 2 of the second day. Luis in row 1 shares that time, so
  // the entity decides which row gets the frame.
  EXPECT_FALSE(Plan(4, 8, 1).Foco) << "another entity's row";
  EXPECT_TRUE(Plan(4, 8, 2).Foco);
}

TEST_F(PlanCeldaTest, TitleCellsAreCreamWithTheirTexts) {
  // The table is indexed by half hour, so entry 2 belongs to hour 2.
  std::snprintf(TablaHoras[2].Etiqueta, sizeof TablaHoras[2].Etiqueta, "09:00");
  // One list serves both views: view 4 reads entry 1 as a teacher and view 5 reads entry 2 as a
  // group.
  lista = {e->ana, e->g1a};
  struct Caso {
    int vista, columna, fila;
    std::string texto;
  };
  const Caso casos[] = {
      {1, 0, 2, "09:00"},
      {1, 2, 0, NombreDia(1)},
      {4, 0, 1, "Ana Ruiz"},
      {5, 0, 2, "1A"},
      {4, 8, 0, NombreDia(1) + "-09:00"},
  };
  for (const Caso& c : casos) {
    const PlanCelda p = Plan(c.vista, c.columna, c.fila);
    EXPECT_TRUE(p.Titulo);
    ASSERT_TRUE(p.FondoTitulo);
    EXPECT_EQ(p.FondoTitulo->Color, QColor(255, 239, 205));
    ASSERT_TRUE(p.TextoTitulo) << c.vista << " " << c.columna << "," << c.fila;
    EXPECT_EQ(p.TextoTitulo->Texto, c.texto);
    EXPECT_EQ(p.TextoTitulo->Origen, QPoint(55, 17));
    EXPECT_EQ(p.TextoTitulo->Fuente, FuenteOtrosTextos);
  }
  // The corner where both title strips meet has no text.
  EXPECT_FALSE(Plan(1, 0, 0).TextoTitulo);
}

TEST_F(PlanCeldaTest, ARoomShowsEveryParallelSession) {
  std::memset(Aulas[e->a1].Cuadricula, '2', CELDAS_SEMANA);
  const int otra = e->linea("MAT", "1B", "LU", "A1", "1", "1");
  e->claves();
  e->sesion(e->lin, 0);
  e->sesion(otra, 0);
  // View 3 shows the room. Both sessions stand at half hour 0, and the single part carries the
  // lines of the two instead of stopping at the first.
  const PlanCelda p = PlanificarCelda(VistaHorario{3, &conf, e->a1, lista}, 1, 1, kCelda);
  EXPECT_EQ(Textos(p.Partes.at(0)),
            (std::vector<std::string>{"MAT", "AR", "1A", "MAT", "LU", "1B"}));
}

}  // namespace
