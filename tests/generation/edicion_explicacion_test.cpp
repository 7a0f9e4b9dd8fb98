// The explanation of a hand placement: its lines, its moves in record 200,
// when it is impossible, and the rings it leaves for "PonerDesplazadas".

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "generation/Explicacion.h"
#include "model/Combinacion.h"
#include "model/TextosLibres.h"
#include "tests/generation/EdicionPrueba.h"

namespace zel::prueba {
namespace {

// Runs ExplicaColocacion for the current ring, or for the current free text when SesionActual is
// -1, and compares its outputs. These are the lines of the dialog, the flags imposible and
// problemas, and the moves written to the combination in progress. ListaDesplazadas later turns
// those moves into the list of rings left without a place, which the last test checks from moves
// written by hand. SesionActual and the combination table are globals, so a test sets them up
// before calling Explica.
class ExplicacionTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    for (const char* a : {"MAT", "LEN", "ING"}) e.asignatura(a);
    for (const char* g : {"1A", "1B", "1C"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2", "P3"}) Profe(p);
    BorrarCombinaciones(1);
    for (int& e : lista) e = -1;
  }

  // Only the dialog is renewed here. The flags, the list and the recorded moves carry over from
  // one call to the next, so a test that explains twice has to reset them itself.
  void Explica(int celda) {
    dialogo = {};
    ExplicaColocacion(dialogo, celda, imposible, problemas, lista);
  }

  std::vector<std::string> Texto() const {
    return {dialogo.LineasExplicacion, dialogo.LineasExplicacion + dialogo.NumLineasExplicacion};
  }
  // Counts lines that contain the text, so a line holding it twice counts once.
  int CuentaCon(const std::string& texto) const {
    const auto l = Texto();
    return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
      return s.find(texto) != std::string::npos;
    }));
  }
  static const Combinacion& Registro200() { return TablaCombinaciones[COMBINACION_EN_CURSO]; }

  ExplicacionCambios dialogo;
  int imposible = 0, problemas = 0;
  int lista[TAM_LISTA_MANUAL];
};

TEST_F(ExplicacionTest, APlacementCostingNothingWritesOnlyWhereItGoes) {
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1"});
  e.resuelveLineas();
  SesionActual = e.anillo(l, 2);
  Explica(14);
  ASSERT_EQ(1, dialogo.NumLineasExplicacion);
  EXPECT_EQ(0, Texto()[0].find("Para poner MAT"));
  // Cell 14 is 12 + 2: one whole day, then one hour, hence Tuesday's second hour.
  EXPECT_NE(std::string::npos, Texto()[0].find(" -> Martes(2.0)"));
  EXPECT_EQ(0, problemas);
  EXPECT_EQ(0, imposible);
  ASSERT_EQ(1, Registro200().NumMovimientos);
  EXPECT_EQ(14, Registro200().Movimientos[0].CeldaNueva);
  // The ring was unplaced, so its move has no earlier cell.
  EXPECT_EQ(-1, Registro200().Movimientos[0].CeldaAnterior);
}

TEST_F(ExplicacionTest, EachPieceOfARingIsExplainedOnce) {
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1"});
  e.resuelveLineas();
  // The third entry is no line, so it must add no explanation of its own; the two sessions of the
  // real line give one each.
  SesionActual = e.anilloDeLineas({l, l, SIN_VALOR});
  SesionesHorario[SesionActual + 1].Desplazamiento = 1;
  Explica(0);
  EXPECT_EQ(2, CuentaCon("Para poner"));
  EXPECT_EQ(2, dialogo.NumLineasExplicacion);
  EXPECT_EQ(0, imposible);
}

TEST_F(ExplicacionTest, TenRingsToDisplaceAreTooManyAndNineAreNot) {
  const int otra = e.linea({.asig = "LEN", .grup = "1A", .prof = "P2"});
  const int deP1 = e.linea({.asig = "ING", .grup = "1B", .prof = "P1"});
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1"});
  e.resuelveLineas();
  for (int enCamino : {9, 10}) {
    SCOPED_TRACE(enCamino);
    // The nine rings of the first turn stay on Monday, so the second turn needs a free day.
    const int lunes = enCamino == 9 ? 0 : 12;  // Monday, then Tuesday
    for (int k = 0; k < enCamino; ++k) {
      // Five rings of the group take the five hours, and the rest, of teacher P1, share those same
      // hours. The five-hour ring covers cells 0 to 9 of the day and so meets 5 + 4 = 9 rings, or
      // 5 + 5 = 10.
      ASSERT_EQ(1, PonAnillo(e.anillo(k < 5 ? otra : deP1, 1), lunes + (k % 5) * 2));
    }
    Verifica();
    SesionActual = e.anillo(l, 5);
    imposible = problemas = 0;
    for (int& e : lista) e = -1;
    BorrarCombinaciones(1);
    Explica(lunes);
    EXPECT_EQ(enCamino == 10 ? 1 : 0, imposible);
    EXPECT_EQ(enCamino == 10 ? 1 : 0, CuentaCon("Exceso de sesiones para desplazar."));
    EXPECT_EQ(enCamino == 10 ? 0 : 1, CuentaCon("Es necesario desplazar:"));
  }
}

TEST_F(ExplicacionTest, AnImpossibleSecondPieceKeepsTheFirstPiecesLinesAndListsNoRing) {
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1"});
  const int otra = e.linea({.asig = "LEN", .grup = "1A", .prof = "P2"});
  const int fija = e.linea({.asig = "ING", .grup = "1B", .prof = "P1"});
  e.resuelveLineas();
  Lineas[l].Cuadricula[0] = 'p';
  ASSERT_EQ(1, PonAnillo(e.anillo(otra, 1), 0));
  const int f = e.anillo(fija, 1);
  ASSERT_EQ(1, PonAnillo(f, 2));
  SesionesHorario[f].Marcas = MARCA_FIJA;
  SesionActual = e.anilloDeLineas({l, l});
  // A displacement of 1 is one hour, so the second piece falls on cells 2 and 3, where P1 has the
  // fixed ring. The first piece, at cell 0, meets just the unwanted cell and a ring that could
  // move.
  SesionesHorario[SesionActual + 1].Desplazamiento = 1;
  Explica(0);
  EXPECT_EQ(1, imposible);
  EXPECT_EQ(1, dialogo.ColocacionImposible);
  EXPECT_EQ(1, CuentaCon("Celda no deseada para la asignatura MAT"));
  EXPECT_EQ(2, CuentaCon("Para poner"));
  EXPECT_EQ(0, CuentaCon("Es necesario desplazar:"));
  // The fixed ring does not start at the target cell: no line names it.
  EXPECT_EQ(0, CuentaCon("sesi\xF3n fija"));
}

TEST_F(ExplicacionTest, AFreeTextAnnouncesTheTextOfItsGroupThatItReplaces) {
  for (int i : {0, 1}) {
    LimpiaTextoLibre(TextosLibres[i]);
    TextosLibres[i].Celda = 14;
    // Both texts sit on the target cell, but the new one belongs to 1A, so the text of 1B must be
    // neither announced nor moved.
    TextosLibres[i].Grupo = i;  // 1A, then 1B
    std::strcpy(TextosLibres[i].Renglones[0], "viejo");
  }
  LimpiaTextoLibre(TextoLibreActual);
  TextoLibreActual.Celda = 0;
  TextoLibreActual.Grupo = 0;
  std::strcpy(TextoLibreActual.Renglones[0], "nuevo");
  SesionActual = -1;
  Explica(14);
  ASSERT_EQ(1, dialogo.NumLineasExplicacion);
  EXPECT_EQ("Se eliminar\xE1 un texto del prof:  grupo: 1A y aula: . dia: 2 hora: 2.0", Texto()[0]);
  EXPECT_EQ(1, problemas);
  ASSERT_EQ(1, Registro200().NumMovimientos);
  // Session number 20000 stands for the replaced text rather than a ring; the next test expects
  // such moves to be skipped.
  EXPECT_EQ(20000, Registro200().Movimientos[0].Sesion);
  EXPECT_EQ(14, Registro200().Movimientos[0].CeldaAnterior);
}

TEST_F(ExplicacionTest, AChangeWhoseMovesDoNotFitRecord200IsImpossible) {
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1"});
  e.resuelveLineas();
  SesionActual = e.anillo(l, 1);
  // The record is filled by count alone, so the very first move finds no room and gives the same
  // message as too many rings.
  TablaCombinaciones[COMBINACION_EN_CURSO].NumMovimientos = MAX_MOVIMIENTOS;
  Explica(0);
  EXPECT_EQ(1, imposible);
  EXPECT_EQ(1, CuentaCon("Exceso de sesiones para desplazar."));
}

TEST_F(ExplicacionTest, TheDisplacedListSkipsRingsMovedAgainAndFreeTexts) {
  Combinacion& c = TablaCombinaciones[COMBINACION_EN_CURSO];
  // Ring 3 gains a cell, so it is not displaced. Ring 7 is taken out twice and is listed at its
  // last move, which is why 8 comes before it. The list ends with -1.
  const Movimiento movimientos[] = {
      {3, 10, -1}, {7, -1, 3}, {8, -1, 5}, {20000, -1, 4}, {7, -1, 9}};
  for (const Movimiento& m : movimientos) c.Movimientos[c.NumMovimientos++] = m;
  ListaDesplazadas();
  EXPECT_EQ(8, Desplazadas[0]);
  EXPECT_EQ(7, Desplazadas[1]);
  EXPECT_EQ(-1, Desplazadas[2]);
  EXPECT_EQ(COMBINACION_EN_CURSO, CombinacionActual);
}

}  // namespace
}  // namespace zel::prueba
