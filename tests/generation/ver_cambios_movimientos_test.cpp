// What the changes dialog shows of a combination, without a screen: which
// slots a move leaves and takes and their colours, the cells of the mini
// timetables, the rows of the move grid and the valuation texts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generation/MiniHorario.h"
#include "generation/MovimientosCambios.h"
#include "generation/VerCambios.h"
#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class VerCambiosMovimientosTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    Prepara();
  }

  // Kept apart from SetUp because the half-hour tests call Escuela again and then need these
  // entities in the new school. The order of creation fixes the indexes the tests use: P1 is 0 and
  // P2 is 1, and likewise for the groups.
  void Prepara() {
    for (const char* a : {"MAT", "LEN"}) e.asignatura(a);
    for (const char* g : {"1A", "1B"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2"}) e.profesor(p);
    e.aula("A1");
    BorrarCombinaciones(0);
    CombinacionActual = 0;
  }

  // Appends a move to record 0.
  static void Mueve(int sesion, int nueva, int anterior) {
    // The new cell comes before the old one in a move: Mueve(s, 2, 0) goes from cell 0 to cell 2.
    // A new cell of -1 means a removal, and an old cell of -1 a ring that was not placed.
    Combinacion& c = TablaCombinaciones[0];
    c.Movimientos[c.NumMovimientos++] = {sesion, nueva, anterior};
  }

  // A placed ring of `unidades` units of a MAT line of 1A, P1 and A1.
  int Colocada(int unidades, int celda) {
    // Each call makes a line of its own, so two calls give two different MAT lines with the same
    // teacher, group and room. The returned session is the one e.anillo gives; the tests pass it
    // through UltimaSesionAnillo to name the ring in a move.
    const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"});
    e.resuelveLineas();
    const int s = e.anillo(l, unidades);
    EXPECT_EQ(1, PonAnillo(s, celda));
    return s;
  }

  // The plan of the hour `hora` (from 1) of day `dia` (from 1) in P1's mini
  // timetable.
  static PlanCeldaMini CeldaP1(int dia, int hora) {
    // The tag is the base of the kind plus the index of the entity, here 0 for P1. Day 0 and hour
    // 0 are the header column and row.
    return PlanificarCeldaMini(ETIQUETA_MINI_PROFES + 0, dia, hora);
  }
};

TEST_F(VerCambiosMovimientosTest, AOneHourRingMovedAnHourLaterLeavesLimeAndTakesAqua) {
  const int s = Colocada(1, 0);
  Mueve(UltimaSesionAnillo(s), 2, 0);
  // An hour is two cells, so the move from cell 0 to cell 2 goes from hour 1 to hour 2. The answer
  // is one of two codes for a cell left or not touched, and the moving session itself for a cell
  // taken.
  EXPECT_EQ(CELDA_DESOCUPADA, MovimientoEnCelda(Profes, 0, 0));
  EXPECT_EQ(UltimaSesionAnillo(s), MovimientoEnCelda(Profes, 0, 2));
  EXPECT_EQ(CELDA_SIN_MOVIMIENTO, MovimientoEnCelda(Profes, 0, 4));
  EXPECT_EQ(CELDA_SIN_MOVIMIENTO, MovimientoEnCelda(Profes, 1, 2));  // P2 is not in it

  const PlanCeldaMini antes = CeldaP1(1, 1);
  ASSERT_EQ(1u, antes.partes.size());
  EXPECT_EQ(COLOR_ORIGEN, antes.partes[0].color);
  // The slot left behind is planned as empty, with neither session nor text, although the ring is
  // still placed there in the timetable.
  EXPECT_EQ(-1, antes.partes[0].sesion);
  EXPECT_EQ("", antes.partes[0].texto);
  const PlanCeldaMini despues = CeldaP1(1, 2);
  EXPECT_EQ(COLOR_DESTINO, despues.partes[0].color);
  EXPECT_EQ("MAT", despues.partes[0].texto);
  const PlanCeldaMini otra = CeldaP1(1, 3);
  EXPECT_EQ(COLOR_PROPIO, otra.partes[0].color);
  EXPECT_EQ("", otra.partes[0].texto);
  // The group and the room see the same move.
  EXPECT_EQ(COLOR_DESTINO, PlanificarCeldaMini(ETIQUETA_MINI_GRUPOS, 1, 2).partes[0].color);
  EXPECT_EQ(COLOR_ORIGEN, PlanificarCeldaMini(ETIQUETA_MINI_AULAS, 1, 1).partes[0].color);
}

TEST_F(VerCambiosMovimientosTest, ATwoHourPieceMovedAnHourLaterHasItsMiddleHourYellow) {
  const int s = Colocada(2, 0);
  // The piece covers cells 0 to 3 and moves to cells 2 to 5. Cells 2 and 3, which are hour 2, are
  // both left and taken, hence the third colour; the subject is written where the piece will be,
  // so hour 2 has it and hour 1 does not.
  Mueve(UltimaSesionAnillo(s), 2, 0);
  EXPECT_EQ(COLOR_ORIGEN, CeldaP1(1, 1).partes[0].color);
  EXPECT_EQ(COLOR_ORIGEN_Y_DESTINO, CeldaP1(1, 2).partes[0].color);
  EXPECT_EQ(COLOR_DESTINO, CeldaP1(1, 3).partes[0].color);
  EXPECT_EQ(COLOR_PROPIO, CeldaP1(1, 4).partes[0].color);
  EXPECT_EQ("", CeldaP1(1, 1).partes[0].texto);
  EXPECT_EQ("MAT", CeldaP1(1, 2).partes[0].texto);
  EXPECT_EQ("MAT", CeldaP1(1, 3).partes[0].texto);
}

TEST_F(VerCambiosMovimientosTest, AFreeTextAnnouncedForRemovalChangesNoCellAndNoRow) {
  const int t = NuevoTextoLibre();
  // The index is used to write into TextosLibres just below, so a failed request must end the test
  // here.
  ASSERT_GE(t, 0);
  TextosLibres[t].Celda = 4;
  TextosLibres[t].Prof = 0;
  std::strcpy(TextosLibres[t].Renglones[0], "Guardia");
  // The session field holds a marker instead of a real session, and the text is announced as
  // leaving cell 4, which is hour 3 of Monday.
  Mueve(SESION_TEXTO_LIBRE, -1, 4);
  // The twelve cells are the whole of Monday in a school of six hours, cell 4 among them.
  for (int c = 0; c < 12; ++c) EXPECT_EQ(CELDA_SIN_MOVIMIENTO, MovimientoEnCelda(Profes, 0, c));
  const PlanCeldaMini celda = CeldaP1(1, 3);
  EXPECT_EQ(COLOR_PROPIO, celda.partes[0].color);
  EXPECT_EQ(t, celda.partes[0].textoLibre);
  EXPECT_EQ("Guardia", celda.partes[0].texto);
  EXPECT_TRUE(FilasMovimientos(0).empty());
  EXPECT_TRUE(EntidadesDeCombinacion(0).profes.empty());
}

TEST_F(VerCambiosMovimientosTest, HalfHourModeShowsAOneHourSessionOnceWithNoLineBetween) {
  // Five days of six hours in half-hour mode. Here a unit is half an hour and takes one cell,
  // where in the other mode it takes two.
  Escuela(5, 6, 1);
  Prepara();
  Colocada(2, 0);  // two half-hour units: one hour
  const PlanCeldaMini hora = CeldaP1(1, 1);
  // An hour is planned as two parts, one for each half. The second half of the same session keeps
  // its session number but has no text and no line above it, so that the hour reads as one block.
  ASSERT_EQ(2u, hora.partes.size());
  EXPECT_EQ("MAT", hora.partes[0].texto);
  EXPECT_EQ("", hora.partes[1].texto);
  EXPECT_FALSE(hora.partes[1].lineaSuperior);
  EXPECT_GE(hora.partes[1].sesion, 0);

  // Two different half-hour sessions: each half has its text and a line
  // parts them.
  const int l = e.linea({.asig = "LEN", .grup = "1A", .prof = "P1", .aula = "A1"});
  e.resuelveLineas();
  // MAT goes in cell 2 and LEN in cell 3, the two halves of hour 2.
  Colocada(1, 2);
  ASSERT_EQ(1, PonAnillo(e.anillo(l, 1), 3));
  const PlanCeldaMini dos = CeldaP1(1, 2);
  EXPECT_EQ("MAT", dos.partes[0].texto);
  EXPECT_EQ("LEN", dos.partes[1].texto);
  EXPECT_TRUE(dos.partes[1].lineaSuperior);
}

TEST_F(VerCambiosMovimientosTest, HalfHourModeShowsAMovedOneHourSessionOnceWhereItGoes) {
  Escuela(5, 6, 1);
  Prepara();
  const int s = Colocada(2, 0);
  // Cells 0 and 1 are left for cells 4 and 5, so both halves of hour 3 are a destination and both
  // halves of hour 1 an origin.
  Mueve(UltimaSesionAnillo(s), 4, 0);  // Monday 1.0 -> 3.0
  const PlanCeldaMini hora = CeldaP1(1, 3);
  EXPECT_EQ(COLOR_DESTINO, hora.partes[0].color);
  EXPECT_EQ(COLOR_DESTINO, hora.partes[1].color);
  EXPECT_EQ("MAT", hora.partes[0].texto);
  EXPECT_EQ("", hora.partes[1].texto);
  EXPECT_FALSE(hora.partes[1].lineaSuperior);
  const PlanCeldaMini dejada = CeldaP1(1, 1);
  EXPECT_EQ(COLOR_ORIGEN, dejada.partes[1].color);
  EXPECT_EQ("", dejada.partes[0].texto);
}

TEST_F(VerCambiosMovimientosTest, HeadersAvailabilityAndGeometry) {
  std::strcpy(NombresDias[0], "Lunes");
  std::strcpy(NombresDias[2], "Mi\xE9rcoles");
  // Day names are cut to four characters, and the accented letter is a single byte, so it counts
  // as one of them.
  EXPECT_EQ("Lune", CeldaP1(1, 0).texto);
  EXPECT_EQ("Mi\xE9r", CeldaP1(3, 0).texto);
  EXPECT_EQ(PlanCeldaMini::Tipo::Dia, CeldaP1(1, 0).tipo);
  EXPECT_EQ(PlanCeldaMini::Tipo::Esquina, CeldaP1(0, 0).tipo);
  EXPECT_EQ(PlanCeldaMini::Tipo::Hora, CeldaP1(0, 3).tipo);
  // The row in the table of hours is the hour plus one: hour 3 is in row 4.
  EXPECT_EQ(4, CeldaP1(0, 3).filaTablaHoras);
  // A day has 2 * NumHoras cells, so with six hours Tuesday starts at cell 12 and its second hour
  // at cell 14.
  Profes[0].Cuadricula[2 * NumHoras + 2] = 'x';  // Tuesday hour 2
  EXPECT_EQ('x', CeldaP1(2, 2).partes[0].disponibilidad);
  // Tags below 999 and outside the kinds plan nothing.
  EXPECT_TRUE(PlanificarCeldaMini(998, 1, 1).partes.empty());
  // Hour 7 is past the last of the six hours, so nothing is planned for it.
  EXPECT_TRUE(PlanificarCeldaMini(ETIQUETA_MINI_PROFES, 1, 7).partes.empty());

  const GeometriaMini horas = GeometriaMiniHorario();
  EXPECT_EQ(5 * 32 + 28, horas.ancho);
  EXPECT_EQ(13 * 6 + 21, horas.alto);
  EXPECT_EQ(12, horas.altoFila);
  MediasHoras = 1;
  const GeometriaMini medias = GeometriaMiniHorario();
  // Half-hour mode doubles the row from 12 to 24, so the six rows add 72 to the height: 99 becomes
  // 171. The width is not affected.
  EXPECT_EQ(13 * 6 + 21 + 12 * 6, medias.alto);
  EXPECT_EQ(24, medias.altoFila);
}

TEST_F(VerCambiosMovimientosTest, TheMoveGridHasARowPerRealMemberWithPieceZero) {
  std::strcpy(NombresDias[0], "Lunes");
  std::strcpy(NombresDias[1], "Martes");
  const int a = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"});
  const int b =
      e.linea({.asig = "LEN", .grup = "1B", .prof = "P2", .nhoras = "1", .ncon = 7, .tipo = 'G'});
  e.resuelveLineas();
  // A ring of a two-hour piece of line a (two members) and a one-hour piece
  // of line b, and a filler.
  const int p = e.anillo(a, 2);
  const int q = e.anilloDeLineas({b, SIN_VALOR});
  // Joins the two rings into one: p, p + 1, q, q + 1 and back to p. This relies on the members of
  // each ring having consecutive indexes.
  SesionesHorario[p + 1].Siguiente = q;
  SesionesHorario[q + 1].Siguiente = p;
  SesionesHorario[q].TIPO = 'G';
  // With six hours this is cell 15: 12 cells of Monday, then cell 3 of Tuesday, the second half of
  // its second hour, shown as 2.5.
  Mueve(p, 2 * NumHoras * 1 + 3, 0);  // Monday 1.0 -> Tuesday 2.5
  const auto filas = FilasMovimientos(0);
  // Four members give two rows: the second member of the two-hour piece and the filler have none.
  ASSERT_EQ(2u, filas.size());
  const FilaMovimiento primera{"  1", "MAT", "1A", "P1",         "A1",
                               "2.0", " ",   "",   "Lunes(1.0)", "Martes(2.5)"};
  EXPECT_EQ(primera, filas[0]);
  const FilaMovimiento segunda{"  2", "LEN", "1B", "P2",         "",
                               "1.0", "G",   "7",  "Lunes(1.0)", "Martes(2.5)"};
  EXPECT_EQ(segunda, filas[1]);
  // An unplaced ring has no origin.
  TablaCombinaciones[0].Movimientos[0].CeldaAnterior = -1;
  EXPECT_EQ("", FilasMovimientos(0)[0][8]);

  // From here on this name hides the fixture's school builder.
  const EntidadesCombinacion e = EntidadesDeCombinacion(0);
  EXPECT_EQ((std::vector<int>{0, 1}), e.profes);
  EXPECT_EQ((std::vector<int>{0, 1}), e.grupos);
  EXPECT_EQ((std::vector<int>{0}), e.aulas);
  EXPECT_EQ(Traducir("SDestino", "Destino"), CabeceraMovimientos()[9]);
}

TEST_F(VerCambiosMovimientosTest, ValuationTexts) {
  // Record 3 is not the current one, so the texts must come from the record asked for.
  Combinacion& c = TablaCombinaciones[3];
  c.Partes[PARTE_HUECOS] = 7.0f;
  c.Partes[PARTE_PROHIBIDAS] = 1.0f;
  c.Partes[PARTE_NO_DESEADAS] = 2.5f;
  c.Partes[PARTE_ALTERNANCIA] = 3.0f;
  c.Partes[PARTE_PONDERACION] = 4.0f;
  c.Total = 123.44f;
  struct Caso {
    int profes;
    const char* media;
  };
  // The mean is the 7 gaps shared among the teachers: 7 / 2 is 3.50 and 7 / 3 is 2.33. With no
  // teachers it must be 0.00 and not a division by zero.
  for (const Caso caso : {Caso{2, "3.50"}, Caso{3, "2.33"}, Caso{0, "0.00"}}) {
    NumProfes = caso.profes;
    const TextosValoracion t = ValoracionDe(3);
    EXPECT_EQ("7.0", t.huecos);
    EXPECT_EQ(caso.media, t.huecosMedia) << caso.profes << " teachers";
    EXPECT_EQ("1.0", t.prohibidas);
    EXPECT_EQ("2.5", t.noDeseadas);
    EXPECT_EQ("3.0", t.alternancia);
    EXPECT_EQ("4.0", t.ponderacion);
    EXPECT_EQ("123.4", t.valor);
  }
  // Puts the global count back to the two teachers Prepara made.
  NumProfes = 2;
}

}  // namespace
}  // namespace zel::prueba
