/*
 * Tests the week grid, a row of CELDAS_SEMANA characters with one mark per half hour, and the
 * functions that paint, merge and count it. How much of the grid is in use depends on the globals
 * NumDias and NumHoras, so a test sets them before its calls. Preference codes are painted onto a
 * grid and then merged with others by mode. LiberaMemoria runs after each test, and the tests
 * count on starting from default globals.
 */
#include "model/Cuadricula.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "model/Preferencias.h"
#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

class CuadriculaTest : public ::testing::Test {
 protected:
  void TearDown() override { LiberaMemoria(); }

  // Gives a full week of '.' whose first cells are replaced by inicio, so a test writes out only
  // the cells it cares about.
  static std::string Rejilla(const std::string& inicio) {
    std::string r(CELDAS_SEMANA, '.');
    r.replace(0, inicio.size(), inicio);
    return r;
  }
  // The buffer is zeroed first because the entries are copied without a terminator. They must fit
  // in TAM_CODIGO_PREF, which is not checked here.
  static void Codigo(char* destino, const std::string& entradas) {
    std::memset(destino, 0, TAM_CODIGO_PREF);
    std::memcpy(destino, entradas.data(), entradas.size());
  }
};

TEST_F(CuadriculaTest, SlotArithmetic) {
  NumHoras = 6;
  EXPECT_EQ(CeldasDia(), 12);
  // Six hours make 12 cells a day, so cell 13 is one day and one cell: day 1, cell 1 within it.
  EXPECT_EQ(DiaDeCelda(13), 1);
  EXPECT_EQ(MediaDeCelda(13), 1);
  EXPECT_EQ(UnidadDuracion(), 2);
  MediasHoras = 1;
  EXPECT_EQ(UnidadDuracion(), 1);
  NumDias = 7;
  NumHoras = 20;
  EXPECT_EQ(CeldasSemanaUsadas(), 280);
}

TEST_F(CuadriculaTest, SegmentsFromTheCuts) {
  NumHoras = 6;
  CalculaTramos();
  EXPECT_EQ(NumTramos, 1);
  EXPECT_EQ(InicioTramo[0], 0);
  EXPECT_EQ(InicioTramo[1], 12);
  EXPECT_EQ(InicioTramo[2], -1);
  Corte1 = 3;
  Corte2 = 4;
  CalculaTramos();
  EXPECT_EQ(NumTramos, 3);
  // The cuts are given in hours and the starts in cells, so 3 and 4 become 6 and 8. The end of the
  // day, 12, closes the list and -1 fills the rest.
  const int esperado[10] = {0, 6, 8, 12, -1, -1, -1, -1, -1, -1};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(InicioTramo[i], esperado[i]) << i;
}

TEST_F(CuadriculaTest, MergeModes) {
  // In these cases mode 0 takes 'p', 'x' and 'z' and ignores 'a', 'o' and digits. Mode 1 takes 'a'
  // and 'o', but 'd' only over 'a'. Mode 2 takes both groups, and there 'd' replaces '.' but not
  // 'a'. Modes 3 and -1 change nothing. An 'x' gives way to neither 'p' nor 'o'.
  const struct {
    int modo;
    char dst;
    char src;
    char resultado;
  } casos[] = {
      {0, '.', 'p', 'p'},  {0, 'x', 'p', 'x'}, {0, 'p', 'z', 'z'}, {0, '.', 'a', '.'},
      {0, '.', 'o', '.'},  {0, '3', 'x', 'x'}, {0, '.', '3', '.'}, {1, '.', 'a', 'a'},
      {1, 'd', 'a', 'a'},  {1, 'p', 'a', 'p'}, {1, '.', 'd', '.'}, {1, 'a', 'd', 'd'},
      {1, 'p', 'o', 'o'},  {1, 'x', 'o', 'x'}, {1, '.', 'x', '.'}, {2, '.', 'd', 'd'},
      {2, 'a', 'd', 'a'},  {2, 'd', 'a', 'a'}, {2, 'p', 'x', 'x'}, {2, 'a', 'p', 'p'},
      {2, 'x', 'o', 'x'},  {2, 'd', 'o', 'o'}, {2, '.', '5', '.'}, {3, '.', 'x', '.'},
      {-1, '.', 'x', '.'},
  };
  for (const auto& c : casos) {
    std::string dst = Rejilla(std::string(1, c.dst));
    const std::string src = Rejilla(std::string(1, c.src));
    CombinaCuadricula(dst.data(), src.data(), c.modo);
    EXPECT_EQ(dst[0], c.resultado) << "mode " << c.modo << ": " << c.src << " over " << c.dst;
  }
}

TEST_F(CuadriculaTest, MergeCoversOnlyTheWeek) {
  NumDias = 1;
  NumHoras = 2;
  std::string dst(CELDAS_SEMANA, '.');
  const std::string src(CELDAS_SEMANA, 'x');
  CombinaCuadricula(dst.data(), src.data(), COMBINA_TODO);
  // One day of two hours is 4 cells, so the 'x' marks of src beyond them are not copied.
  EXPECT_EQ(dst, Rejilla("xxxx"));
}

TEST_F(CuadriculaTest, PaintsDayAndEveryDayEntries) {
  NumDias = 2;
  NumHoras = 3;  // 6 cells a day
  char codigo[TAM_CODIGO_PREF];
  // An entry is a day, a mark, a first cell and an end cell that is not included: "Bx02" paints
  // cells 0 and 1 of the second day, and "@p56" paints cell 5 of every day. From "Fz06" on, the
  // entries leave no mark on this two-day grid.
  Codigo(codigo, "Bx02@p56Ao01Fz06AB3@3z06T@@@");
  std::string r = Rejilla("");
  PrefACuadricula(r.data(), codigo, 0);
  EXPECT_EQ(r.substr(0, 12),
            ".....p"
            "xx...p")
      << "no 'o' with all = 0; Saturday is outside";
  r = Rejilla("");
  PrefACuadricula(r.data(), codigo, 1);
  EXPECT_EQ(r.substr(0, 12),
            "o....p"
            "xx...p");
  // In second place '@' is the mark to paint, not "every day" as in first place.
  Codigo(codigo, "A@09");  // end clamped to the day
  r = Rejilla("");
  PrefACuadricula(r.data(), codigo, 1);
  EXPECT_EQ(r.substr(0, 8), "@@@@@@..");
}

TEST_F(CuadriculaTest, CombinesAPreferenceOnAFreshGrid) {
  NumDias = 1;
  NumHoras = 2;
  char codigo[TAM_CODIGO_PREF];
  // On an empty grid this code paints "d.pp", and that grid is what gets merged into dst.
  Codigo(codigo, "Ad01@p24");
  std::string dst = Rejilla("x...");
  CombinaPreferencia(dst.data(), codigo, COMBINA_RESTRICCIONES);
  EXPECT_EQ(dst.substr(0, 4), "x.pp");
  dst = Rejilla("x...");
  CombinaPreferencia(dst.data(), codigo, COMBINA_TODO);
  EXPECT_EQ(dst.substr(0, 4), "x.pp") << "'d' from a fresh '.' grid goes over '.' only in mode 2";
  dst = Rejilla(".x..");
  CombinaPreferencia(dst.data(), codigo, COMBINA_TODO);
  EXPECT_EQ(dst.substr(0, 4), "dxpp");
}

TEST_F(CuadriculaTest, AllowedCellsOfALineAndOfItsConnection) {
  NumDias = 1;
  NumHoras = 3;
  NumLineas = 2;
  NumProfes = 1;
  Profes[0].ID = 0;
  Profes[0].Cuadricula[1] = 'x';
  for (int i = 0; i < 2; ++i) {
    Lineas[i].ID = i;
    Lineas[i].IdProf = i == 0 ? 0 : INDETERMINADO;
  }
  Lineas[0].Cuadricula[2] = 'p';
  Lineas[1].Cuadricula[3] = 'z';
  Codigo(Lineas[1].CodigoPref, "Ao56");
  std::string dst = Rejilla("");
  CeldasPermitidasAsig(Lineas[0], dst.data(), COMBINA_TODO);
  EXPECT_EQ(dst.substr(0, 6), ".xp...");
  Lineas[0].NCON = Lineas[1].NCON = 4;
  dst = Rejilla("");
  CeldasPermitidasAsig(Lineas[0], dst.data(), COMBINA_TODO);
  EXPECT_EQ(dst.substr(0, 6), ".xpz.o") << "a connection is allowed only where all its lines are";
}

TEST_F(CuadriculaTest, RoomCapacityOverARun) {
  // The smallest capacity in the run wins, so "2z3" gives 0 and "9." gives 1. The search starts
  // from 9, which is why an empty run gives 9.
  const struct {
    const char* celdas;
    int capacidad;
  } casos[] = {
      {"223", 2}, {"2z3", 0}, {"99", 9}, {"9.", 1}, {"a", 1}, {"18", 1}, {"0", 9}, {"", 9},
  };
  for (const auto& c : casos) {
    const std::string r = Rejilla(c.celdas);
    EXPECT_EQ(CapacidadAula(r.data(), 0, static_cast<int>(std::strlen(c.celdas))), c.capacidad)
        << c.celdas;
  }
  const std::string r = Rejilla("zz5");
  EXPECT_EQ(CapacidadAula(r.data(), 2, 1), 5) << "only the cells of the run count";
  // Cell 279 is the last of the week's 280, and its '.' allows one use.
  EXPECT_EQ(CapacidadAula(r.data(), 279, 5), 1) << "cells past the week are ignored";
  // Of cells -2 to 1 only 0 and 1 exist, and both are 'z'.
  EXPECT_EQ(CapacidadAula(r.data(), -2, 4), 0) << "cells before the week are ignored";

  // Every byte a cell may hold: 'z' no use, the marks of one use, '2' to '8'
  // that many uses, anything else (other digits, letters, high bytes) no limit.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    int esperada = 9;
    if (c == 'z') {
      esperada = 0;
    } else if (std::string_view(".pxado1").find(c) != std::string_view::npos) {
      esperada = 1;
    } else if (c >= '2' && c <= '8') {
      esperada = c - '0';
    }
    std::string celdas = Rejilla("");
    celdas[7] = c;
    EXPECT_EQ(CapacidadAula(celdas.data(), 7, 1), esperada) << "byte " << b;
  }
}

TEST_F(CuadriculaTest, FreeCellsWithDigitsAndDayCounts) {
  NumDias = 2;
  NumHoras = 2;  // 4 cells a day, 8 in the week
  std::string r = Rejilla(
      "..x3"
      "pozd");
  // A digit counts for its value and 'x' and 'z' for nothing: two '.' give 2, the '3' gives 3, and
  // 'p', 'o' and 'd' give 1 each.
  EXPECT_EQ(CuentaCeldasLibres(r.data(), nullptr), 2 + 3 + 3);
  char codigo[TAM_CODIGO_PREF];
  Codigo(codigo, "Bx02");
  EXPECT_EQ(CuentaCeldasLibres(r.data(), codigo), 8 - 2) << "the 'p' and 'o' under 'x' are lost";
  // Two days must keep cells 0..1 free: 4 reserved, the one 'x' met gives one back.
  r = Rejilla(
      ".x.."
      "....");
  Codigo(codigo, "2x02");
  EXPECT_EQ(CuentaCeldasLibres(r.data(), codigo), 7 - 4 + 1);
  Codigo(codigo, "9x02");  // capped at the week's two days
  EXPECT_EQ(CuentaCeldasLibres(r.data(), codigo), 7 - 4 + 1);
}

TEST_F(CuadriculaTest, GapsProhibitedAndNotWanted) {
  NumDias = 2;
  NumHoras = 4;  // 8 cells a day
  Corte1 = 2;    // segments 0..3 and 4..7
  Profes[0].ID = 0;
  Profes[0].Cuadricula[2] = 'x';
  Codigo(Profes[0].CodigoPref, "Bp02");
  int32_t* o = Profes[0].Ocupacion;
  // Monday: 0 and 2 taken (one gap), 5 taken alone; Tuesday: 8 and 11 (two gaps).
  for (int celda : {0, 2, 5, 8, 11}) o[celda] = 1;
  // A gap across the cut is no gap: 3 free, 4 taken would join nothing.
  int huecos, prohibidas, noDeseadas;
  CuentaHuecos(Profes, 0, huecos, prohibidas, noDeseadas);
  EXPECT_EQ(huecos, 1 + 2);
  // Only the occupied 'x' at cell 2 is prohibited. The same cell counts again among the unwanted
  // ones below.
  EXPECT_EQ(prohibidas, 1);
  EXPECT_EQ(noDeseadas, 2) << "the 'x' at 2 and the 'p' of the code at 8";
  // Cells 0, 2, 3, 4 and 5 are now taken on Monday, so only cell 1 is a gap.
  o[3] = o[4] = 1;
  CuentaHuecos(Profes, 0, huecos, prohibidas, noDeseadas);
  EXPECT_EQ(huecos, 1 + 0 + 2) << "Monday: 0..3 has one gap, 4..5 none";
  // An index just past the table must still write all three results, or the earlier counts would
  // remain.
  CuentaHuecos(Profes, CapProfes, huecos, prohibidas, noDeseadas);
  EXPECT_EQ(huecos + prohibidas + noDeseadas, 0);
}

TEST_F(CuadriculaTest, HalfHourUse) {
  NumHoras = 6;
  EXPECT_EQ(UsaMediasHoras(), 0);
  NumLineas = 1;
  Lineas[0].ID = 0;
  CopiaTexto(Lineas[0].SESICON, "1\xBD");
  EXPECT_EQ(UsaMediasHoras(), 1);
  Lineas[0].SESICON[0] = 0;
  UltimaSesion = 3;
  SesionesHorario[3].Celda = 13;
  EXPECT_EQ(UsaMediasHoras(), 0) << "no solution: sessions are not looked at";
  DocumentoEnCurso.SolucionCreada();
  // The result tells the cause: 1 for a half hour in a line's text, 2 for a session that starts at
  // an odd cell, 3 for a free text at one.
  EXPECT_EQ(UsaMediasHoras(), 2) << "13 mod 12 = 1";
  SesionesHorario[3].Celda = 12;
  const int t = NuevoTextoLibre();
  TextosLibres[t].Celda = 25;
  CopiaTexto(TextosLibres[t].Renglones[0], "recreo");
  EXPECT_EQ(UsaMediasHoras(), 3);
  // Since 61 is odd, it would give 3 if it were kept, so the 0 shows that the clean-up comes
  // before the check.
  TextosLibres[t].Celda = 61;  // outside the week: dropped by the clean-up
  EXPECT_EQ(UsaMediasHoras(), 0);
  EXPECT_EQ(TextosLibres[t].Celda, -1);
}

}  // namespace
}  // namespace zel
