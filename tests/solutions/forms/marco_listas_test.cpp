// The session lists and teacher reports refilled when their pages show, and
// the list commands (copy, edit, place and move through the engine) on the
// current row, offscreen.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "generation/EstadoGenerar.h"
#include "model/TablaComandos.h"
#include "platform/dbf/Cursor.h"
#include "solutions/forms/EdicionQt.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/RejillaHorario.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

namespace zel::prueba {
namespace {

// Runs the list commands against the real editing side, with a solution already declared in the
// open document. The tests delete their view themselves, while that editing side is still
// installed.
class MarcoListasTest : public MarcoSolucPrueba {
 protected:
  void SetUp() override {
    // The base goes first because the editing side is built on its main window and its data.
    MarcoSolucPrueba::SetUp();
    edicion = std::make_unique<EdicionQt>(principal.get(), datos.get());
    instalada = std::make_unique<Instalada<EdicionSoluc>>(CosturaEdicionSoluc(), edicion.get());
    Profes[e->ana].MAXHDIA = Profes[e->luis].MAXHDIA = 6;
    ReorganizacionAutomatica = 0;
    DocumentoEnCurso.SolucionCreada();
  }
  void TearDown() override {
    delete FormInfoSesion;
    // Takes the editing side out of its seam before the object is destroyed, so the seam is not
    // left pointing at freed memory. The base comes last, as edicion was built on its window and
    // data.
    instalada.reset();
    edicion.reset();
    MarcoSolucPrueba::TearDown();
  }
  static void MostrarOtros(TMarcoSoluc* vista, const char* subpagina) {
    vista->MostrarPagina("TabOtros");
    auto* otros = vista->findChild<QTabWidget*>("PageControlOtros");
    otros->setCurrentWidget(otros->findChild<QWidget*>(subpagina));
  }
  // The POSICION of every row of a table, in its order.
  static std::vector<int> Posiciones(dbf::Cursor& tabla) {
    // Walks the table's own cursor and leaves it at the end, so a test with several rows must
    // place the cursor again before it asks for the current one.
    std::vector<int> p;
    for (bool hay = tabla.first(); hay && !tabla.eof(); tabla.next())
      p.push_back(static_cast<int>(tabla.fieldAsInt("POSICION")));
    return p;
  }
  // Cells count half hours, twelve to a day of six hours, with days from 0 and hours from 1. Day
  // 1, hour 2 gives 12 + 2 = 14; day 0, hour 1 gives 0.
  static int Celda(int dia, int hora) { return dia * 12 + 2 * (hora - 1); }

  std::unique_ptr<EdicionQt> edicion;
  std::unique_ptr<Instalada<EdicionSoluc>> instalada;
};

TEST_F(MarcoListasTest, ShowingAListPageRefillsItsTableFromTheModel) {
  // A session made with a cell is already placed; the next one, made without a cell, is unplaced
  // and belongs in the other list.
  const int puesta = e->sesion(e->lin, Celda(0, 1));
  const int libre = e->sesion(e->lin);
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabSinColocar");
  EXPECT_EQ(vista->InformeActual, "sincolocar");
  EXPECT_EQ(Posiciones(datos->TablaSinColocar), std::vector<int>{libre});
  EXPECT_EQ(vista->SesionFilaActual(), libre);
  vista->MostrarPagina("TabColocadas");
  EXPECT_EQ(Posiciones(datos->TablaColocadas), std::vector<int>{puesta});
  // The model changes: the list follows the next time its page shows.
  SesionesHorario[puesta].Marcas |= MARCA_FIJA;
  MostrarOtros(vista, "TabFijas");
  EXPECT_EQ(Posiciones(datos->TablaFijas), std::vector<int>{puesta});
  EXPECT_EQ(vista->SesionFilaActual(), puesta);
  MostrarOtros(vista, "TabMarcadas");
  EXPECT_TRUE(datos->TablaMarcadas.isEmpty());
  // An empty list has no current session, which is reported as -1.
  EXPECT_EQ(vista->SesionFilaActual(), -1);
  // Teacher reports have no session rows.
  MostrarOtros(vista, "TabInfHorProf");
  EXPECT_EQ(vista->SesionFilaActual(), -1);
  EXPECT_FALSE(datos->TablaInfoProf.isEmpty());
  delete vista;
}

TEST_F(MarcoListasTest, TheListOnShowFollowsTheTimetableWhenARunOrAnEditEnds) {
  const int primera = e->sesion(e->lin);
  const int segunda = e->sesion(e->lin);
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabSinColocar");
  ASSERT_EQ(Posiciones(datos->TablaSinColocar), (std::vector<int>{primera, segunda}));
  // Reading the positions moved the cursor, so it is put on the second row on purpose: the refresh
  // must find that session again after its row number changes from two to one.
  datos->TablaSinColocar.last();
  ASSERT_EQ(vista->SesionFilaActual(), segunda);
  // A run places the first session; its end refreshes the views.
  ASSERT_EQ(PonAnillo(primera, Celda(1, 2)), 1);
  serviciosSoluc().ActualizarEstadoHorario();
  EXPECT_EQ(Posiciones(datos->TablaSinColocar), std::vector<int>{segunda})
      << "the placed session has left the list";
  EXPECT_EQ(vista->SesionFilaActual(), segunda) << "the row stays on its session";
  delete vista;
}

TEST_F(MarcoListasTest, CopyAndPlaceTakeTheCurrentRowAndDoNothingOnAnEmptyList) {
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabSinColocar");
  // With -1 as the starting value, a command that took a session from the empty list would show
  // up.
  SesionCelda = -1;
  for (const char* orden : {"MCopiar1Click", "MEditar2Click", "MPonerGenerarClick"})
    edicion->Comando(*vista, orden);
  EXPECT_EQ(SesionCelda, -1);
  const int libre = e->sesion(e->lin);
  // Showing the page again refills the list, and the session just added becomes its current row.
  vista->MostrarPagina("TabSinColocar");
  edicion->Comando(*vista, "MCopiar1Click");
  EXPECT_EQ(SesionCelda, libre);
  EXPECT_EQ(TextoLibreCelda, -1);
  EXPECT_EQ(SesionActual, libre);
  // The editor runs on the row's session.
  int editada = -2;
  RegistrarComando("AbrirEditorSesion", [&] { editada = SesionCelda; });
  // Clears what the copy left behind; the editor must receive the session from the row, not from
  // the earlier command.
  SesionCelda = -1;
  edicion->Comando(*vista, "MEditar2Click");
  // The registered command captures a local variable by reference, so it has to go before the test
  // ends.
  QuitarComando("AbrirEditorSesion");
  EXPECT_EQ(editada, libre);
  // "Poner (Generar)" places the row's session through the engine.
  edicion->Comando(*vista, "MPonerGenerarClick");
  // The engine chooses the cell, so the test only asks for a placed session; an unplaced one holds
  // -1.
  EXPECT_GE(SesionesHorario[libre].Celda, 0);
  delete vista;
}

TEST_F(MarcoListasTest, MoveFromAListRowMovesThatSessionNotThePanels) {
  const int fila = e->sesion(e->lin, Celda(0, 1));
  const int otra = e->sesion(e->lin, Celda(2, 1));
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabColocadas");
  ASSERT_EQ(vista->SesionFilaActual(), fila);
  // Points the panel at the other session as a decoy: if the command took it, the session in cell
  // 24 would move and the row's would stay in cell 0.
  SesionPanel = otra;
  edicion->Comando(*vista, "MMoverGenerarClick");
  EXPECT_NE(SesionesHorario[fila].Celda, Celda(0, 1));
  EXPECT_GE(SesionesHorario[fila].Celda, 0);
  EXPECT_EQ(SesionesHorario[otra].Celda, Celda(2, 1));
  // "Poner (Generar)" works only from "Sin colocar".
  const int libre = e->sesion(e->lin);
  // The session is unplaced and selected, yet the page on show is still the list of placed ones,
  // so the command must leave it at -1.
  SesionCelda = libre;
  edicion->Comando(*vista, "MPonerGenerarClick");
  EXPECT_EQ(SesionesHorario[libre].Celda, -1);
  delete vista;
}

}  // namespace
}  // namespace zel::prueba

namespace zel::prueba {
namespace {

TEST_F(MarcoListasTest, MoveOnATimetablePageTakesTheSessionOfTheCurrentCell) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();  // the teacher page
  RejillaHorario& r = *vista->RejillaVista;
  // An empty cell moves nothing.
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.CellRect(3, 3).center() - QPoint(0, 4));
  edicion->Comando(*vista, "MMoverGenerarClick");
  EXPECT_EQ(SesionesHorario[s].Celda, Celda(0, 1));
  // Column 1, row 1 is day 0, hour 1, the cell the session was given.
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.CellRect(1, 1).center() - QPoint(0, 4));
  edicion->Comando(*vista, "MMoverGenerarClick");
  EXPECT_NE(SesionesHorario[s].Celda, Celda(0, 1));
  EXPECT_GE(SesionesHorario[s].Celda, 0);
  delete vista;
}

TEST_F(MarcoListasTest, TheCommentsPageLoadsTheModelAndLeavingItStoresAChange) {
  // The model's text ends in a carriage return and line feed, which must not appear in the editor
  // as an extra empty line.
  std::strcpy(ComentariosSolucion, "Provisional\r\n");
  TMarcoSoluc* vista = Abrir();  // on the teacher page: AR
  vista->MostrarPagina("TabComent");
  auto* memo = vista->findChild<QPlainTextEdit*>("MemoComent");
  auto* nota = vista->findChild<QPlainTextEdit*>("MemoComentIndiv");
  auto* aplicar = vista->findChild<QLineEdit*>("EdAplicar");
  EXPECT_EQ(memo->toPlainText(), "Provisional");
  EXPECT_EQ(nota->toPlainText(), "");
  EXPECT_EQ(aplicar->text(), "AR");
  DocumentoEnCurso.SolucionRestaurada(false);
  vista->MostrarPagina("TabProfe");  // nothing typed: nothing changes
  EXPECT_EQ(SolucionModificada, 0);
  vista->MostrarPagina("TabComent");
  // A note keeps at most 299 characters, so the last of these 300 is dropped.
  nota->setPlainText(QString(300, QLatin1Char('n')));
  EXPECT_EQ(nota->toPlainText().size(), 299);
  nota->setPlainText("Reuniones los martes");
  // Leaving the page is what stores the note; until then the typed text is only in the editor.
  vista->MostrarPagina("TabProfe");
  EXPECT_EQ(SolucionModificada, 1);
  // Loads the teacher's stored note into NotaActual, so the comparison reads the model and not the
  // editor.
  LeeNota(Profes, e->ana);
  EXPECT_STREQ(NotaActual, "Reuniones los martes");
  delete vista;
}

}  // namespace
}  // namespace zel::prueba
