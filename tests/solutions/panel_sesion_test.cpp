// The session panel's work without its window: what the session tab shows
// and enables, reassignment, placing from the panel, free texts and the
// free-room list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "generation/EdicionOperaciones.h"
#include "model/Combinacion.h"
#include "model/TextosLibres.h"
#include "solutions/AulasLibresPanel.h"
#include "solutions/ConexionPanel.h"
#include "solutions/PanelSesion.h"
#include "solutions/PanelTextos.h"
#include "storage/ModuloDatos.h"
#include "tests/generation/EdicionPrueba.h"
#include "tests/solutions/forms/CarpetaTablas.h"

namespace zel::prueba {
namespace {

// Gives each test two subjects, two groups, three teachers and two rooms, numbered from 0 in the
// order they are added, so P2 is teacher 1 and A2 is room 1. Tests choose the session through the
// global selection variables, script the answers to questions through pantalla, and script the
// change preview through ventana.
class PanelSesionTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    for (const char* a : {"MAT", "LEN"}) e.asignatura(a);
    for (const char* g : {"1A", "1B"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2", "P3"}) Profe(p);
    e.aula("A1");
    e.aula("A2");
    BorrarCombinaciones(1);
  }
  // References in the new line are resolved before it is returned, since a ring made from it needs
  // the teacher, group and room records and not just their abbreviations.
  int Linea(const char* asig, const char* grup, const char* prof, const char* aula = "A1") {
    const int l = e.linea({.asig = asig, .grup = grup, .prof = prof, .aula = aula});
    e.resuelveLineas();
    return l;
  }
  // A negative cell leaves the ring unplaced. The index returned is that of the first piece; the
  // others follow it, so a ring of two units is s and s + 1.
  int Anillo(int linea, int celda, int unidades = 1) {
    const int s = e.anillo(linea, unidades);
    if (celda >= 0) {
      EXPECT_EQ(1, PonAnillo(s, celda));
    }
    return s;
  }
  // The boxes as the panel loads them for the selected session.
  static TextosReasignacion Etiquetas() {
    // Reassignment compares the boxes with these labels to see what the user changed, so they have
    // to be taken after the session is selected and before the call under test.
    const ContenidoSesion c = MostrarSesionActual(PaginaVista::Horario);
    return {c.labProf, c.labGrup, c.labAula};
  }
};

TEST_F(PanelSesionTest, DayAndHourShowHalfHoursAndTheDurationTheHalfMark) {
  MediasHoras = 1;  // sessions made from here on are counted in half hours
  const int l = Linea("MAT", "1A", "P1");
  const int a = Anillo(l, 12, 3);  // second day, first half hour, three half hours
  // Cell 27 is day index 2 and half hour 3, the second half of hour 2, which the label gives as
  // day 3, hour 2.5.
  const int b = Anillo(l, 12 + 12 + 3);
  SesionSeleccionada = a;
  ContenidoSesion c = MostrarSesionActual(PaginaVista::Horario);
  // The literal is split because a hexadecimal escape takes in as many hex digits as follow, and
  // the "a" after it is one.
  EXPECT_EQ(
      "D\xED"
      "a: 2, Hora: 1.0",
      c.labdh);
  EXPECT_EQ("Sesi\xF3n actual - Duraci\xF3n : 1\xBD", c.labses);
  EXPECT_EQ("MAT", c.labNomAsg);
  SesionSeleccionada = b;
  c = MostrarSesionActual(PaginaVista::Horario);
  EXPECT_EQ(
      "D\xED"
      "a: 3, Hora: 2.5",
      c.labdh);
  // Only the record changes here; the ring is neither lifted nor placed again. The old cell is put
  // back at the end so that the record agrees once more with where the ring was placed.
  SesionesHorario[b].Celda = 12 + 1;
  EXPECT_EQ(
      "D\xED"
      "a: 2, Hora: 1.5",
      MostrarSesionActual(PaginaVista::Horario).labdh);
  SesionesHorario[b].Celda = 12 + 12 + 3;
}

TEST_F(PanelSesionTest, WhatTheSessionTabEnables) {
  const int uno = Anillo(Linea("MAT", "1A", "P1"), 0);
  const int dos = Anillo(Linea("LEN", "1A", "P2"), 2, 2);
  const int flex = Anillo(Linea("LEN", "1B", "P2"), -1, 2);
  // The mark is set on both pieces of the ring.
  for (int i = flex; i < flex + 2; ++i) SesionesHorario[i].NCONFLEX = 4;
  EXPECT_FALSE(MostrarSesionActual(PaginaVista::Horario).limpiar);
  SesionSeleccionada = uno;
  ContenidoSesion c = MostrarSesionActual(PaginaVista::Horario);
  EXPECT_TRUE(c.quitar && c.poner && c.copiar && c.cajas);
  EXPECT_FALSE(c.disgregar);
  SesionSeleccionada = dos;
  EXPECT_TRUE(MostrarSesionActual(PaginaVista::Horario).disgregar);
  SesionSeleccionada = flex;
  c = MostrarSesionActual(PaginaVista::Horario);
  EXPECT_FALSE(c.disgregar);
  EXPECT_FALSE(c.quitar);  // not placed
  // Without a view nothing is enabled; on a report page only clear, copy, edit.
  SesionCelda = uno;
  c = MostrarSesionActual(PaginaVista::Ninguna);
  EXPECT_FALSE(c.limpiar || c.copiar || c.editar || c.poner);
  c = MostrarSesionActual(PaginaVista::Otra);
  EXPECT_TRUE(c.limpiar && c.copiar && c.editar);
  EXPECT_FALSE(c.poner || c.quitar || c.disgregar || c.cajas || c.pestanaTexto);
}

// P2 already teaches the other line of this ring, which is what raises the question. Answering No
// clears the teacher reassignment altogether: the earlier P3 is not kept, while group and room
// stay at 1.
TEST_F(PanelSesionTest, NoToTheTeacherQuestionLeavesGroupAndRoomUntouched) {
  const int a = e.anilloDeLineas({Linea("MAT", "1A", "P1"), Linea("LEN", "1B", "P2", "A2")});
  SesionesHorario[a].GrupoReasig = 1;
  SesionesHorario[a].AulaReasig = 1;
  SesionesHorario[a].ProfReasig = 2;
  SesionSeleccionada = SesionPanel = a;
  const TextosReasignacion etiquetas = Etiquetas();
  // The answer must be queued before the call, because the question is asked while the call is
  // running.
  pantalla.expectMessage("El profesor reasignado tiene LEN del grupo 1B", Answer::No);
  ReasignarSesion({"P2", "1B", "A2"}, etiquetas);
  EXPECT_EQ(SIN_VALOR, SesionesHorario[a].ProfReasig);
  EXPECT_EQ(1, SesionesHorario[a].GrupoReasig);
  EXPECT_EQ(1, SesionesHorario[a].AulaReasig);
}

TEST_F(PanelSesionTest, YesReassignsAndThePlacedSessionIsLeftAlone) {
  const int a = e.anilloDeLineas({Linea("MAT", "1A", "P1"), Linea("LEN", "1B", "P2", "A2")});
  SesionSeleccionada = SesionPanel = a;
  pantalla.expectMessage("El profesor reasignado tiene LEN", Answer::Yes);
  ReasignarSesion({"P2", "1A", "A1"}, Etiquetas());
  EXPECT_EQ(1, SesionesHorario[a].ProfReasig);
  EXPECT_EQ(SIN_VALOR, SesionesHorario[a].GrupoReasig);  // the box equals the label
  // A placed session ignores the teacher box here; its teacher changes through PanelPoner, which
  // lifts and places the ring again.
  const int puesta = Anillo(Linea("MAT", "1B", "P3"), 4);
  SesionSeleccionada = SesionPanel = puesta;
  ReasignarSesion({"P1", "", ""}, Etiquetas());
  EXPECT_EQ(SIN_VALOR, SesionesHorario[puesta].ProfReasig);
}

TEST_F(PanelSesionTest, ARefusedPonerWithAChangedBoxPutsTheRingBackAsItWas) {
  const int s = Anillo(Linea("MAT", "1A", "P1"), -1);
  SesionesHorario[s].ProfReasig = 2;  // P3
  // The ring is placed after its teacher is reassigned, so it occupies P3's timetable and not
  // P1's.
  ASSERT_EQ(1, PonAnillo(s, 0));
  Anillo(Linea("LEN", "1B", "P2"), 14);  // P2 is busy on day 1 hour 2
  SesionSeleccionada = SesionCelda = s;
  const TextosReasignacion etiquetas = Etiquetas();
  ventana.respuesta = CAMBIOS_NO_PONER;
  // Day 1 and half hour 2 make cell 14, already taken. The refusal has to undo the change of
  // teacher as well as the move, so the ring is back in cell 0 with P3.
  EXPECT_EQ(PONER_RECHAZADO, PanelPoner({Grupos, 0, 1, 2}, {"P2", "", ""}, etiquetas));
  EXPECT_EQ(0, SesionesHorario[s].Celda);
  EXPECT_EQ(2, SesionesHorario[s].ProfReasig);
  ventana.respuesta = CAMBIOS_PONER;
  // Day 2 and half hour 2 make cell 26. Once accepted, the ring is entered in the occupation of
  // P2, the teacher typed in the box.
  EXPECT_NE(PONER_RECHAZADO, PanelPoner({Grupos, 0, 2, 2}, {"P2", "", ""}, etiquetas));
  EXPECT_EQ(26, SesionesHorario[s].Celda);
  EXPECT_EQ(1, SesionesHorario[s].ProfReasig);
  EXPECT_EQ(s, Profes[1].Ocupacion[26]);
}

TEST_F(PanelSesionTest, QuitarLiftsTheSelectedRingAndStoresIt) {
  const int s = Anillo(Linea("MAT", "1A", "P1"), 0, 2);
  SesionSeleccionada = s;
  PanelQuitar({Grupos, 0, 0, 0});
  EXPECT_EQ(-1, SesionesHorario[s].Celda);
  EXPECT_EQ(s, SesionCelda);
  // Cell 2 held the second piece, so lifting the ring frees the cells of both pieces and not just
  // the one clicked.
  EXPECT_EQ(-1, Grupos[0].Ocupacion[2]);
}

TEST_F(PanelSesionTest, ClearingForgetsTheSessionsAndCopyStoresTheSelectedOne) {
  const int s = Anillo(Linea("MAT", "1A", "P1"), 0);
  SesionSeleccionada = s;
  // The same texts serve as boxes and labels, which means that no box has been edited.
  PanelCopiar(Etiquetas(), Etiquetas());
  EXPECT_EQ(s, SesionCelda);
  EXPECT_EQ(s, SesionPanel);
  PanelLimpiar();
  EXPECT_EQ(-1, SesionCelda);
  EXPECT_EQ(-1, SesionSeleccionada);
  EXPECT_EQ(-1, SesionActual);
  EXPECT_STREQ("", TextoAsigActual);
}

TEST_F(PanelSesionTest, PonerTextoWritesForTheOwnersAndFreesTheTextWithoutOne) {
  AnotarCeldaPanel({Grupos, 0, 1, 2});
  ContenidoTextoLibre c = MostrarTextoLibre();
  ASSERT_TRUE(c.mostrado);
  EXPECT_EQ("1A", c.duenios.grupo);
  // The index is kept in a local because the panel's own variable can move on to another text.
  const int t = TextoLibrePanel;
  ASSERT_TRUE(PanelPonerTexto({"GUARDIA", "", "", "", ""}, {"", "1A", ""}, nullptr));
  // The cell is 1 x 12 + 2 = 14, from the day and half hour noted before the text was shown.
  EXPECT_EQ(14, TextosLibres[t].Celda);
  EXPECT_EQ(0, TextosLibres[t].Grupo);
  EXPECT_EQ(t, BuscarTextoLibre(1, 2, Grupos, 0));
  pantalla.expectMessage("Profesor desconocido", Answer::Ok);
  // An unknown owner is rejected before anything is written, so the earlier line of text survives.
  EXPECT_FALSE(PanelPonerTexto({"OTRO", "", "", "", ""}, {"NADIE", "1A", ""}, nullptr));
  EXPECT_STREQ("GUARDIA", TextosLibres[t].Renglones[0]);
  // A text belongs to a cell through its owners; with none left its record is released, marked by
  // a cell of -1.
  ASSERT_TRUE(PanelPonerTexto({"GUARDIA", "", "", "", ""}, {"", "", ""}, nullptr));
  EXPECT_EQ(-1, TextosLibres[t].Celda);
  EXPECT_EQ(-1, BuscarTextoLibre(1, 2, Grupos, 0));
}

TEST_F(PanelSesionTest, PonerTextoElsewhereMakesANewTextAndLeavesTheFirst) {
  AnotarCeldaPanel({Grupos, 0, 0, 0});
  MostrarTextoLibre();
  ASSERT_TRUE(PanelPonerTexto({"A", "", "", "", ""}, {"", "1A", ""}, nullptr));
  const int primero = TextoLibrePanel;
  // The cell changes without showing its text again, so the panel still points at the first text.
  // Writing must then take another record instead of moving that one from cell 0 to cell 4.
  AnotarCeldaPanel({Grupos, 0, 0, 4});
  ASSERT_TRUE(PanelPonerTexto({"B", "", "", "", ""}, {"", "1A", ""}, nullptr));
  EXPECT_NE(primero, TextoLibrePanel);
  EXPECT_EQ(0, TextosLibres[primero].Celda);
  EXPECT_EQ(4, TextosLibres[TextoLibrePanel].Celda);
}

TEST_F(PanelSesionTest, TheLastFreeTextRecordCanBeEditedAndNoneLeftIsReported) {
  // Fills the table except for its last record, the boundary a search for a free record could
  // miss.
  for (int i = 0; i < CapTextosLibres - 1; ++i) {
    TextosLibres[i].Celda = 1;
    TextosLibres[i].Prof = 0;
    std::strcpy(TextosLibres[i].Renglones[0], "X");
  }
  AnotarCeldaPanel({Profes, 0, 2, 0});
  ASSERT_TRUE(MostrarTextoLibre().mostrado);
  EXPECT_EQ(CapTextosLibres - 1, TextoLibrePanel);
  ASSERT_TRUE(PanelPonerTexto({"ULTIMO", "", "", "", ""}, {"P1", "", ""}, nullptr));
  EXPECT_EQ(24, TextosLibres[CapTextosLibres - 1].Celda);
  // Drops the selected text. With the table now full, the next display finds no record to offer
  // and reports the limit.
  PanelLimpiarTexto();
  pantalla.expectMessage("Se ha alcanzado el l\xEDmite de textos libres disponible (3000)",
                         Answer::Ok);
  EXPECT_FALSE(MostrarTextoLibre().mostrado);
  SalirRenglon(0, "NADA", nullptr);  // no selected text: nothing is written
  EXPECT_STREQ("ULTIMO", TextosLibres[CapTextosLibres - 1].Renglones[0]);
}

TEST_F(PanelSesionTest, FreeRoomsAreListedFirstTheOthersMarkedAndAForbiddenRoomNeverFree) {
  CarpetaTablas carpeta;
  ASSERT_TRUE(carpeta.Creadas());
  const int cerrada = e.aulaCapacidad("Z1", 'z');
  // The session's own room counts as occupied, so of the three rooms only A2 is free at cell 0; Z1
  // is left out although nothing is placed in it.
  const int s = Anillo(Linea("MAT", "1A", "P1"), 0);  // holds A1 at cell 0
  SesionSeleccionada = s;
  int lista[TAM_LISTA_AULAS_PANEL];
  EXPECT_EQ(1, AulasLibresSesion(s, 0, 2, lista));
  EXPECT_EQ(1, lista[0]);  // A2
  ASSERT_TRUE(LlenarAulasLibres(carpeta.Modulo()));
  TablaDatos& t = carpeta.Modulo().TablaSTOcup;
  std::vector<std::pair<std::string, std::string>> filas;
  for (t.first(); !t.eof(); t.next())
    filas.emplace_back(t.fieldAsString("ABREV"), t.fieldAsString("OCUP"));
  ASSERT_EQ(3u, filas.size());
  EXPECT_EQ("A2", filas[0].first);
  EXPECT_EQ("", filas[0].second);
  // A1 and Z1 both carry the mark, and their order between themselves is not fixed here.
  for (int k = 1; k < 3; ++k) EXPECT_EQ("X", filas[k].second) << filas[k].first;
  // Unplaced, the session has no cells to test: every room is listed.
  QuitaAnillo(s);
  // This count includes Z1, which was never free while the session had a cell.
  EXPECT_EQ(3, AulasLibresSesion(s, -1, 2, lista));
  (void)cerrada;
}

TEST_F(PanelSesionTest, TheConnectionGridOfALineAndOfAConnection) {
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1", .nhoras = "3"});
  e.resuelveLineas();
  // The line's three hours are split into a placed ring of two pieces and an unplaced ring of one.
  // The grid gives each piece a column, so columns 0 and 1 are a and a + 1, and column 2 is b.
  const int a = Anillo(l, 0, 2);
  const int b = Anillo(l, -1);
  SesionSeleccionada = SesionPanel = b;
  const RejillaConexionPanel r = PrepararRejillaConexion();
  ASSERT_TRUE(r.visible);
  EXPECT_EQ(3, r.columnas);
  EXPECT_EQ(1, r.filas);
  const CeldaConexionPanel c0 = CeldaRejillaConexion(r, 0, 0);
  EXPECT_EQ("MA", c0.texto);
  EXPECT_TRUE(c0.unida);
  EXPECT_TRUE(c0.colocada);
  EXPECT_FALSE(CeldaRejillaConexion(r, 2, 0).colocada);
  // Choosing a cell selects that exact piece, a + 1, and not the first piece of its ring.
  EXPECT_TRUE(ElegirCeldaConexion(r, 1, 0));
  EXPECT_EQ(a + 1, SesionSeleccionada);
  EXPECT_EQ(a + 1, SesionCelda);
  // The grid was prepared earlier, but its cells are read against the current panel session:
  // without one they turn blank and can't be chosen.
  SesionPanel = -1;
  EXPECT_TRUE(CeldaRejillaConexion(r, 0, 0).blanca);
  EXPECT_FALSE(ElegirCeldaConexion(r, 0, 0));
}

}  // namespace
}  // namespace zel::prueba
