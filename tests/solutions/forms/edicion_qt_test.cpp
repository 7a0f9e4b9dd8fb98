// Hand editing through the solution view's grid: presses and releases of the
// mouse on DrawGridProf and DrawGridProfes, the double click, the popup
// commands and the session panel they load, offscreen with a scripted
// change preview; the independent checker looks at every timetable left.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "bench/checker/Verificador.h"
#include "generation/VerCambios.h"
#include "model/Combinacion.h"
#include "model/ListaEntidades.h"
#include "model/TablaComandos.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialog.h"
#include "printing/forms/FormConfCelda.h"
#include "solutions/forms/CajaLista.h"
#include "solutions/forms/EdicionQt.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/RejillaHorario.h"
#include "tests/generation/PruebaVerificada.h"
#include "tests/solutions/forms/GuionModal.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

namespace zel::prueba {
namespace {

class EdicionQtTest : public MarcoSolucPrueba {
 protected:
  void SetUp() override {
    MarcoSolucPrueba::SetUp();
    edicion = std::make_unique<EdicionQt>(principal.get(), datos.get());
    instalada = std::make_unique<Instalada<EdicionSoluc>>(CosturaEdicionSoluc(), edicion.get());
    BorrarCombinaciones(1);
    // Teachers free to teach every hour of a day: a drop reports nothing.
    Profes[e->ana].MAXHDIA = Profes[e->luis].MAXHDIA = 6;
    // The sessions a test builds by hand stay as they are when a view opens.
    ReorganizacionAutomatica = 0;
    DocumentoEnCurso.SolucionCreada();  // the popup's editing items are enabled
  }
  void TearDown() override {
    const InformeHorario informe = VerificarHorario();
    EXPECT_TRUE(informe.violaciones.empty()) << Hallazgos(informe);
    delete FormInfoSesion;
    instalada.reset();
    edicion.reset();
    MarcoSolucPrueba::TearDown();
  }

  static QPoint Centro(RejillaHorario& rejilla, int col, int fila) {
    return rejilla.CellRect(col, fila).center() - QPoint(0, 4);
  }
  // Press on (col, fila) and release on (col2, fila2) of the view's grid.
  static void Arrastra(TMarcoSoluc& vista, int col, int fila, int col2, int fila2) {
    RejillaHorario& r = *vista.RejillaVista;
    QTest::mousePress(r.viewport(), Qt::LeftButton, {}, Centro(r, col, fila));
    QTest::mouseMove(r.viewport(), Centro(r, col2, fila2));
    QTest::mouseRelease(r.viewport(), Qt::LeftButton, {}, Centro(r, col2, fila2));
  }
  // Hour h (from 1) of day d (from 0) in the 5 x 6 week.
  static int Celda(int dia, int hora) { return dia * 12 + 2 * (hora - 1); }

  std::unique_ptr<EdicionQt> edicion;
  std::unique_ptr<Instalada<EdicionSoluc>> instalada;
};

TEST_F(EdicionQtTest, ADragOnTheTeacherGridMovesTheRingAndLoadsThePanel) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();
  Arrastra(*vista, 1, 1, 2, 3);
  EXPECT_EQ(Celda(1, 3), SesionesHorario[s].Celda);
  ASSERT_NE(nullptr, FormInfoSesion);
  EXPECT_EQ(s, SesionSeleccionada);
  EXPECT_FALSE(FormInfoSesion->labdh->text().isEmpty());
  EXPECT_EQ(0, vista->EstadoArrastre);
}

TEST_F(EdicionQtTest, ABlockPressedOnItsSecondHourStartsWhereItIsReleased) {
  const int s = e->sesion(e->lin, Celda(0, 1), 2);
  TMarcoSoluc* vista = Abrir();
  Arrastra(*vista, 1, 2, 4, 5);
  EXPECT_EQ(Celda(3, 5), SesionesHorario[s].Celda);
  EXPECT_EQ(Celda(3, 6), SesionesHorario[s + 1].Celda);
}

TEST_F(EdicionQtTest, AReleaseOnTheSameDayAndHourInAnotherRowChangesNothing) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabProfes");
  RejillaHorario& r = *vista->RejillaVista;
  int fila = 0;
  for (int k = 0; k < NumListaEntidades; ++k)
    if (ListaEntidades[k] == e->ana) fila = k + 1;
  ASSERT_GT(fila, 0);
  const int otra = fila == 1 ? 2 : 1;
  QTest::mousePress(r.viewport(), Qt::LeftButton, {}, Centro(r, 1, fila));
  QTest::mouseRelease(r.viewport(), Qt::LeftButton, {}, Centro(r, 1, otra));
  EXPECT_EQ(Celda(0, 1), SesionesHorario[s].Celda);
  EXPECT_EQ(0, juego->cambios.veces);
}

TEST_F(EdicionQtTest, NoPonerPutsTheRingBackAndLeavesNoCurrentSession) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  const int l = e->linea("MAT", "1B", "AR", "A2", "1", "1");
  e->resuelveLineas();
  const int otro = e->sesion(l, Celda(1, 3));
  TMarcoSoluc* vista = Abrir();
  Arrastra(*vista, 1, 1, 2, 3);  // Ana is busy there with 1B
  EXPECT_EQ(1, juego->cambios.veces);
  EXPECT_EQ(Celda(0, 1), SesionesHorario[s].Celda);
  EXPECT_EQ(Celda(1, 3), SesionesHorario[otro].Celda);
  EXPECT_EQ(-1, SesionCelda);
  EXPECT_EQ("", juego->pantalla.statusText(2));
}

TEST_F(EdicionQtTest, ADoubleClickEditsOnceAndItsSecondPressStartsNoDrag) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  int editores = 0;
  bool rejillaActiva = true;
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  RegistrarComando("AbrirEditorSesion", [&] {
    ++editores;
    rejillaActiva = r.isEnabled();
  });
  QTest::mouseDClick(r.viewport(), Qt::LeftButton, {}, Centro(r, 1, 1));
  QuitarComando("AbrirEditorSesion");
  EXPECT_EQ(1, editores);
  EXPECT_FALSE(rejillaActiva);  // the grid waits while the editor is open
  EXPECT_TRUE(r.isEnabled());
  EXPECT_EQ(s, SesionCelda);
  // The double click's own press is ignored: no drag, so its release moves
  // nothing wherever it happens.
  EXPECT_NE(1, vista->EstadoArrastre);
  QTest::mouseRelease(r.viewport(), Qt::LeftButton, {}, Centro(r, 3, 3));
  EXPECT_EQ(Celda(0, 1), SesionesHorario[s].Celda);
}

TEST_F(EdicionQtTest, PopupCommandsActOnTheCurrentCell) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, Centro(r, 1, 1));
  auto accion = [&](const char* nombre) {
    QAction* a = vista->PopupMenuSol()->findChild<QAction*>(nombre);
    ASSERT_NE(nullptr, a) << nombre;
    vista->PopupMenuSolPopup();
    a->trigger();
  };
  accion("MMarcar");
  EXPECT_EQ(MARCA_MARCADA, SesionesHorario[s].Marcas);
  accion("MFijar");
  EXPECT_EQ(MARCA_FIJA, SesionesHorario[s].Marcas);
  accion("MQuitar");
  EXPECT_EQ(-1, SesionesHorario[s].Celda);
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, Centro(r, 4, 5));
  accion("MPoner");
  EXPECT_EQ(Celda(3, 5), SesionesHorario[s].Celda);
}

TEST_F(EdicionQtTest, TheToolbarReachesTheCommandsOfTheActiveView) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, Centro(r, 1, 1));
  ASSERT_TRUE(HayComandoDe(vista, "MFijarClick"));
  EXPECT_TRUE(EjecutarComandoDe(vista, "MFijarClick"));
  EXPECT_EQ(MARCA_FIJA, SesionesHorario[s].Marcas);
  EXPECT_TRUE(EjecutarComandoDe(vista, "MCopiarClick"));
  EXPECT_EQ(s, SesionCelda);
}

// Copiar is kept enabled on the timetable popup, whatever another view did
// to the items of that name, and its key copies the session of the cell.
TEST_F(EdicionQtTest, ThePopupsCopiarIsEnabledAndCtrlCCopiesTheCellsSession) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  QAction* copiar = vista->findChild<QAction*>("MCopiar");
  ASSERT_NE(copiar, nullptr);
  copiar->setEnabled(false);  // as a data view's edit commands once left it
  HayErrores = 1;             // no editing, yet copying stays
  vista->PopupMenuSolPopup();
  EXPECT_TRUE(copiar->isEnabled());
  HayErrores = 0;
  vista->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(vista->window()));
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, Centro(r, 1, 1));
  r.setFocus();
  SesionCelda = -1;
  QTest::keyClick(&r, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(s, SesionCelda);
}

// A room picked from the list beside Reasignar a > Aula goes into the box,
// the session stays selected while the focus comes back to the grid, and
// Poner reassigns the session to that room.
TEST_F(EdicionQtTest, ARoomPickedFromThePanelsListIsKeptAndPonerReassignsIt) {
  const int s = e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  principal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, Centro(r, 1, 1));
  r.setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(s, SesionSeleccionada);
  ASSERT_NE(nullptr, FormInfoSesion);
  GuionModal<LookupDialog> guion;
  guion.Luego([](LookupDialog& d) {
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    d.ListGrid().setFocus();  // the planner works in the list
    EXPECT_TRUE(d.Locate("A2"));
    d.accept();
  });
  FormInfoSesion->wwDBLookupComboDlgAulasLib->BotonLista()->click();
  // The main window comes back and the focus with it, to the grid.
  principal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
  r.setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(guion.Mostrados(), 1);
  EXPECT_EQ(s, SesionSeleccionada);
  EXPECT_EQ("A2", FormInfoSesion->wwDBLookupComboDlgAulasLib->Texto());
  EXPECT_EQ(QStringLiteral("MAT"), FormInfoSesion->labNomAsg->text());
  FormInfoSesion->BPoner->click();
  EXPECT_EQ(e->a2, AulaOcupada(SesionesHorario[s]));
}

TEST_F(EdicionQtTest, AKeyReleaseLoadsThePanelWithTheFocusedCell) {
  const int s = e->sesion(e->lin, Celda(1, 2));
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, Centro(r, 2, 1));
  EXPECT_EQ(-1, SesionSeleccionada);
  QTest::keyClick(&r, Qt::Key_Down);
  EXPECT_EQ(s, SesionSeleccionada);
  ASSERT_NE(nullptr, FormInfoSesion);
  EXPECT_EQ(QStringLiteral("MAT"), FormInfoSesion->labNomAsg->text());
}

TEST_F(EdicionQtTest, TheCellLayoutCommandOpensTheEditorOnTheViewsRecord) {
  TMarcoSoluc* vista = Abrir();
  GuionModal<TFormConfCelda> guion;
  guion.Luego([](TFormConfCelda& d) { d.reject(); });
  vista->PopupMenuSolPopup();
  vista->PopupMenuSol()->findChild<QAction*>("MConfigurarcelda")->trigger();
  EXPECT_EQ(1, guion.Mostrados());
  EXPECT_EQ(0, guion.SinGuion());
  EXPECT_TRUE(EjecutarComandoDe(vista, "ConfigurarCelda"));
  EXPECT_EQ(2, guion.Mostrados());
}

}  // namespace
}  // namespace zel::prueba
