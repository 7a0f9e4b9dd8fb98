/*
 * Checks how one text line of a timetable cell is composed from the item codes and rectangles in
 * the configuration. The fixture blanks the codes, a test fills a few slots and edits the
 * program's tables in place, and ComponerTextoCelda returns the items, the connection bars and a
 * result. That result tells a written line from a session that does not belong to the entity shown
 * and from the point where nothing more follows. The last tests cover the availability character
 * and the conversion of Windows colours.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "solutions/Colores.h"
#include "solutions/TextoCelda.h"
#include "tests/solutions/EscuelaVistas.h"

using namespace zel;
using namespace zel::prueba;

namespace {

// Item boxes are measured from 20 pixels inside this line, so an item at x 0 lands at 120.
const QRect kLinea(100, 200, 112, 24);

// The vector dia gives the session at each half hour of the day, -1 where there is none; the
// duration item reads it to find what follows.
struct TextoCelda : ::testing::Test {
  EscuelaVistas e;
  ConfCelda conf{};
  std::vector<int> lista;
  std::vector<int> dia = std::vector<int>(FILAS_HORA, -1);

  void SetUp() override {
    ConfCeldaPorDefecto(conf, 0, VistaProf);
    // Replaces the default layout, so a line contains just what the test puts into its slots.
    for (int j = 0; j < ELEMENTOS_CELDA; ++j) std::strcpy(conf.CodigosElemento[j], ".");
  }
  // Puts code `codigo` in slot j at (10 j, 0) .. (10 j + 30, 20).
  void Elemento(int j, const char* codigo) {
    std::strcpy(conf.CodigosElemento[j], codigo);
    // Left, top, right and bottom: slot 1 spans 10 to 40. Neighbouring boxes overlap, which does
    // not matter because they are compared and not drawn.
    const int32_t r[4] = {10 * j, 0, 10 * j + 30, 20};
    std::memcpy(conf.RectElemento[j], r, sizeof r);
  }
  // In the single views fila is the entity itself. Views 4 and 5 pick it from lista by the third
  // argument of ComponerTextoCelda, fixed at 0 here, so tests that need another row call that
  // function directly.
  LineaCelda Componer(int vista, int fila, int sesion, int linea = 0, int media = 0) {
    const VistaHorario v{vista, &conf, fila, lista};
    return ComponerTextoCelda(v, kLinea, 0, linea, media, 0, sesion, dia, ColorGrisClaro());
  }
  // The texts of the line's items, in slot order.
  static std::vector<std::string> Textos(const LineaCelda& l) {
    std::vector<std::string> t;
    for (const TextoPlan& x : l.Renglon.Elementos) t.push_back(x.Texto);
    return t;
  }
};

TEST_F(TextoCelda, ItemsTakeTheirRectangleFontAndSubjectColours) {
  Elemento(0, "as4");  // codes are compared without regard to case
  Elemento(1, "Gr");
  conf.RectElemento[1][2] = 500;                // wider than the line: cut at its right edge less 2
  NomAsignaturas[e.mat].COLORFONDO = 0x0000FF;  // red
  NomAsignaturas[e.mat].COLORFUENT = 0xFF0000;  // blue
  const int s = e.sesion(e.lin, 0);

  const LineaCelda l = Componer(1, e.ana, s);
  ASSERT_EQ(l.Resultado, LINEA_ESCRITA);
  ASSERT_EQ(Textos(l), (std::vector<std::string>{"MAT", "1A"}));
  const TextoPlan& a = l.Renglon.Elementos[0];
  EXPECT_EQ(a.Caja, QRect(120, 200, 30, 20));
  EXPECT_EQ(a.Fuente, 0);
  EXPECT_EQ(a.Fondo, QColor(255, 0, 0));
  EXPECT_EQ(a.Tinta, QColor(0, 0, 255));
  EXPECT_TRUE(a.RellenarCaja);
  // Starts at 100 + 20 + 10 = 130 and ends at 210, two pixels short of the line's edge at 212,
  // hence a width of 80.
  EXPECT_EQ(l.Renglon.Elementos[1].Caja, QRect(130, 200, 80, 20));
  EXPECT_EQ(l.Renglon.Elementos[1].Fuente, 1);

  // Without colour the subject's own colours are ignored and the item is black on white.
  conf.EnColor = 0;
  const TextoPlan b = Componer(1, e.ana, s).Renglon.Elementos[0];
  EXPECT_EQ(b.Fondo, ColorBlanco());
  EXPECT_EQ(b.Tinta, ColorNegro());
}

TEST_F(TextoCelda, TheChosenTeacherOfAnUndeterminedSessionOwnsTheLine) {
  Elemento(0, "Pr4");
  Elemento(1, "Pr40");
  const int s = e.sesion(e.lin);
  // With the teacher undetermined, ProfElegido decides whose line it is. Luis gets it, and Ana,
  // the teacher of the line behind the session, no longer does.
  SesionesHorario[s].Prof = INDETERMINADO;
  SesionesHorario[s].ProfElegido = e.luis;
  const LineaCelda l = Componer(1, e.luis, s);
  EXPECT_EQ(l.Resultado, LINEA_ESCRITA);
  EXPECT_EQ(Textos(l), (std::vector<std::string>{"LU", "LU"}));
  EXPECT_EQ(Componer(1, e.ana, s).Resultado, LINEA_AJENA);

  // With no teacher chosen the session belongs to neither of them, and the all-teachers view
  // agrees.
  SesionesHorario[s].ProfElegido = SIN_VALOR;
  for (int p : {e.ana, e.luis}) {
    const LineaCelda x = Componer(1, p, s);
    EXPECT_EQ(x.Resultado, LINEA_AJENA);
    EXPECT_TRUE(x.Renglon.Elementos.empty());
  }
  lista = {e.ana, e.luis};
  EXPECT_EQ(Componer(4, 0, s).Resultado, LINEA_AJENA);
}

TEST_F(TextoCelda, AReassignedGroupReplacesItsOwn) {
  Elemento(0, "Gr");
  const int s = e.sesion(e.lin);
  // The reassigned group counts both for the text and for ownership, so 1A loses the session that
  // its line still names.
  SesionesHorario[s].GrupoReasig = e.g1b;
  EXPECT_EQ(Textos(Componer(2, e.g1b, s)), (std::vector<std::string>{"1B"}));
  EXPECT_EQ(Componer(2, e.g1a, s).Resultado, LINEA_AJENA);
  lista = {e.g1a, e.g1b};
  const VistaHorario v{5, &conf, 0, lista};
  // Index 1 of lista is 1B and owns the session; index 0 is 1A and does not.
  EXPECT_EQ(ComponerTextoCelda(v, kLinea, 1, 0, 0, 0, s, dia, ColorBlanco()).Resultado,
            LINEA_ESCRITA);
  EXPECT_EQ(ComponerTextoCelda(v, kLinea, 0, 0, 0, 0, s, dia, ColorBlanco()).Resultado,
            LINEA_AJENA);
}

TEST_F(TextoCelda, ConnectionBarsShowTheFlexibleThenTheNormalConnection) {
  Elemento(0, "As4");
  const int s = e.sesion(e.lin);
  SesionesHorario[s].NCON = 3;
  SesionesHorario[s].NCONFLEX = 7;
  Conexiones[3].COLORFONDO = 0x00FF00;
  Conexiones[7].COLORFONDO = 0x0000FF;
  const LineaCelda l = Componer(1, e.ana, s);
  ASSERT_EQ(l.Renglon.Barras.size(), 2u);
  // Two bars 10 pixels wide fill exactly the 20 pixels left of the items, with the flexible
  // connection outermost.
  EXPECT_EQ(l.Renglon.Barras[0].Rect, QRect(100, 200, 10, 24));
  EXPECT_EQ(l.Renglon.Barras[0].Color, QColor(255, 0, 0));
  EXPECT_EQ(l.Renglon.Barras[1].Rect, QRect(110, 200, 10, 24));
  EXPECT_EQ(l.Renglon.Barras[1].Color, QColor(0, 255, 0));

  conf.EnColor = 0;
  EXPECT_TRUE(Componer(1, e.ana, s).Renglon.Barras.empty());
}

TEST_F(TextoCelda, AlwaysItemsPaintTheirBackgroundEvenWhenEmpty) {
  Elemento(0, "Con");
  Elemento(1, "As4");
  Elemento(2, "NAI");
  Elemento(3, "Edif");
  const int s = e.sesion(e.lin);
  SesionesHorario[s].Asig = SIN_VALOR;
  const LineaCelda l = Componer(1, e.ana, s);
  // An item of this kind keeps its place with an empty text, while a missing subject drops its
  // slot. The fonts 0, 2 and 3 show which slots are left.
  ASSERT_EQ(Textos(l), (std::vector<std::string>{"", "", ""}));  // no "As4" at all
  EXPECT_EQ(l.Renglon.Elementos[0].Fuente, 0);
  EXPECT_EQ(l.Renglon.Elementos[1].Fuente, 2);
  EXPECT_EQ(l.Renglon.Elementos[2].Fuente, 3);

  Lineas[e.lin].NCON = 12;
  Lineas[e.lin].NALUM = 25;
  Aulas[e.a1].EDIFICIO[0] = 'B';
  EXPECT_EQ(Textos(Componer(1, e.ana, s)), (std::vector<std::string>{"12", "25", "B"}));
  // A building set on the line takes precedence over the one of the room.
  Lineas[e.lin].EDIFICIO = 'C';
  EXPECT_EQ(Textos(Componer(1, e.ana, s))[2], "C");
}

TEST_F(TextoCelda, AccumulatedGroupsGatherTheRingOnOneLine) {
  Elemento(0, "Gru");
  Elemento(1, "NAI");
  const int g1c = e.grupo("1C", "1", "ESO", "C");
  const int lb = e.linea("MAT", "1B", "AR", "", "1", "1");
  const int lc = e.linea("MAT", "1C", "AR", "", "1", "1");
  e.claves();
  Lineas[e.lin].NALUM = 20;
  Lineas[lb].NALUM = 21;
  Lineas[lc].NALUM = 22;
  const int s = e.anilloDeLineas({e.lin, lb, lc});
  ASSERT_EQ(SesionesHorario[s + 2].Grupo, g1c);

  EXPECT_EQ(Textos(Componer(1, e.ana, s)), (std::vector<std::string>{"A", "20"}));
  conf.AcumularGrupos = 1;
  // Gathering starts at the session passed in and goes round the ring: from the second it gives B,
  // C, A. The students add up to 20 + 21 + 22 = 63.
  EXPECT_EQ(Textos(Componer(1, e.ana, s + 1)), (std::vector<std::string>{"B,C,A", "63"}));
  EXPECT_EQ(Componer(1, e.ana, s, 1).Resultado, LINEA_ULTIMA) << "one line per part";
  EXPECT_EQ(Textos(Componer(2, e.g1a, s)), (std::vector<std::string>{"A", "20"}))
      << "only the teacher views accumulate";
}

TEST_F(TextoCelda, DurationAddsTheMinutesOfEqualRingsInARow) {
  Elemento(0, "Dura");
  for (FilaHora& f : TablaHoras) std::strcpy(f.Duracion, "55");
  const int s1 = e.sesion(e.lin, 0);
  // A one-hour session fills two half hours but counts its 55 minutes once.
  dia[0] = dia[1] = s1;
  EXPECT_EQ(Textos(Componer(1, e.ana, s1)), (std::vector<std::string>{"[55m]"}));

  const int s2 = e.sesion(e.lin, 2);
  dia[2] = dia[3] = s2;
  EXPECT_EQ(Textos(Componer(1, e.ana, s1)), (std::vector<std::string>{"[110m]"}));
  // Counting goes forward from the session asked for, so the equal ring before it adds nothing.
  EXPECT_EQ(Textos(Componer(1, e.ana, s2, 0, 2)), (std::vector<std::string>{"[55m]"}));

  // A duration that is not a number adds no minutes, which leaves the first hour's 55.
  std::strcpy(TablaHoras[2].Duracion, "x");
  EXPECT_EQ(Textos(Componer(1, e.ana, s1)), (std::vector<std::string>{"[55m]"}));
}

TEST_F(TextoCelda, TimeItemsAppearOnTheFirstLineOnly) {
  Elemento(0, "Pref");
  Elemento(1, "Hora");
  Elemento(2, "Dura");
  Elemento(3, "HorD");
  Elemento(4, "As4");
  std::strcpy(TablaHoras[2].Inicio, "08:30");
  std::strcpy(EtiquetasHoraDia[0][2], "L2");
  const int s = e.sesion(e.lin, 2);
  dia[2] = dia[3] = s;
  Profes[e.ana].Cuadricula[2] = 'p';
  EXPECT_EQ(Textos(Componer(1, e.ana, s, 0, 2)),
            (std::vector<std::string>{"p", "08:30", "[60m]", "L2", "MAT"}));
  // On the second line the four time items disappear and the subject stays, so a cell with several
  // lines shows its times once.
  EXPECT_EQ(Textos(Componer(1, e.ana, s, 1, 2)), (std::vector<std::string>{"MAT"}));
}

TEST_F(TextoCelda, WithoutSessionOnlyTheAvailabilityOfTheFirstLineIsWritten) {
  Elemento(0, "As4");
  Elemento(1, "Pref");
  Elemento(2, "Pref");
  Profes[e.ana].Cuadricula[4] = 'x';
  // With no session the subject slot is skipped, while both availability slots are filled from
  // Ana's grid at half hour 4.
  LineaCelda l = Componer(1, e.ana, -1, 0, 4);
  EXPECT_EQ(l.Resultado, LINEA_ULTIMA);
  ASSERT_EQ(Textos(l), (std::vector<std::string>{"x", "x"}));
  // The background is the one Componer passes in, since there is no subject to supply colours.
  EXPECT_EQ(l.Renglon.Elementos[0].Fondo, ColorGrisClaro());
  EXPECT_EQ(l.Renglon.Elementos[0].Tinta, ColorNegro());
  EXPECT_TRUE(Componer(1, e.ana, -1, 1, 4).Renglon.Elementos.empty());

  // The preference code wins over the grid: day 'A' (Monday), mark 'z',
  // half hours 4 .. 5.
  std::strcpy(Profes[e.ana].CodigoPref, "Az46");
  EXPECT_EQ(Textos(Componer(1, e.ana, -1, 0, 4))[0], "z");
  // The end of the range is exclusive: 46 covers half hours 4 and 5, so 6 falls back to the grid.
  EXPECT_EQ(CaracterDisponibilidad(Profes, e.ana, 0, 6), '.');
}

TEST_F(TextoCelda, AllTimetablesTakeTheAvailabilityOfTheRowsEntity) {
  Elemento(0, "Pref");
  Profes[e.luis].Cuadricula[0] = 'z';
  lista = {e.luis, e.ana};
  const VistaHorario v{4, &conf, 0, lista};
  // The row's entity comes from lista: index 0 is Luis, whose grid has the z, and index 1 is Ana,
  // who has no mark at that time.
  EXPECT_EQ(Textos(ComponerTextoCelda(v, kLinea, 0, 0, 0, 0, -1, dia, ColorBlanco())),
            (std::vector<std::string>{"z"}));
  EXPECT_EQ(Textos(ComponerTextoCelda(v, kLinea, 1, 0, 0, 0, -1, dia, ColorBlanco())),
            (std::vector<std::string>{"."}));
}

TEST(ColorWindows, RedIsTheLowByte) {
  EXPECT_EQ(ColorWindows(0x000000FF), QColor(255, 0, 0));
  EXPECT_EQ(ColorWindows(0x00FF0000), QColor(0, 0, 255));
  // Bytes from the lowest up are red, green and blue: FF, EF, CD give 255, 239, 205.
  EXPECT_EQ(ColorWindows(0x00CDEFFF), QColor(255, 239, 205));
  // The top byte is ignored, even when it makes the number negative; the low byte 08 remains as
  // red.
  EXPECT_EQ(ColorWindows(static_cast<int32_t>(0x80000008u)), QColor(8, 0, 0));
}

}  // namespace
