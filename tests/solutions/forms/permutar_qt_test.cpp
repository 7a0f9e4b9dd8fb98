// "Perm&utar" and "&Intercambiar" from the timetable grid's popup
// offscreen: the permute window marks the sessions of the cells clicked and
// moves them along the cycle; the swap dialog exchanges two hours.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "solutions/CeldasMarcadas.h"
#include "solutions/forms/CajaLista.h"
#include "solutions/forms/EdicionQt.h"
#include "solutions/forms/FormInfoSesion.h"
#include "solutions/forms/FormIntercambiar.h"
#include "solutions/forms/FormPermutar.h"
#include "solutions/forms/RejillaHorario.h"
#include "tests/solutions/forms/GuionModal.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

namespace zel::prueba {
namespace {

// Drives the permute and swap windows from the popup of a real solution view, with scripted
// answers in place of a user, and reads the outcome from SesionesHorario and CeldasMarcadas. SetUp
// puts an EdicionQt behind CosturaEdicionSoluc for the length of a test. Each call to Orden
// selects a cell, queues one answer and triggers the action; the marks stay in the global
// CeldasMarcadas between calls, which is how several calls build one cycle and why TearDown clears
// them.
class PermutarQtTest : public MarcoSolucPrueba {
 protected:
  void SetUp() override {
    MarcoSolucPrueba::SetUp();
    edicion = std::make_unique<EdicionQt>(principal.get(), datos.get());
    instalada = std::make_unique<Instalada<EdicionSoluc>>(CosturaEdicionSoluc(), edicion.get());
    Profes[e->ana].MAXHDIA = 6;
    ReorganizacionAutomatica = 0;
    DocumentoEnCurso.SolucionCreada();
  }
  void TearDown() override {
    delete FormInfoSesion;
    // The installation was given only a raw pointer to the EdicionQt, so it goes first, in the
    // reverse of the order in SetUp.
    instalada.reset();
    edicion.reset();
    LimpiarCeldasMarcadas();
    MarcoSolucPrueba::TearDown();
  }
  // Days count from 0 and hours from 1, with twelve cells to a day and two to an hour: Celda(2, 2)
  // is 2 * 12 + 2 * 1 = 26 and Celda(4, 3) is 48 + 4 = 52.
  static int Celda(int dia, int hora) { return dia * 12 + 2 * (hora - 1); }
  // Clicks the cell (col, fila) and answers the permute window with `boton`.
  void Orden(TMarcoSoluc& vista, int col, int fila, const char* boton) {
    RejillaHorario& r = *vista.RejillaVista;
    // The click picks the cell the action will work on. Grid columns are one ahead of the days,
    // while rows match the hours: Celda(2, 2) is clicked at column 3, row 2.
    QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.CellRect(col, fila).center());
    GuionModal<TFormPermutar> guion;
    guion.Luego([boton](TFormPermutar& f) { f.findChild<QPushButton*>(boton)->click(); });
    QAction* accion = vista.PopupMenuSol()->findChild<QAction*>("MPermutar");
    ASSERT_NE(nullptr, accion);
    vista.PopupMenuSolPopup();
    accion->trigger();
    EXPECT_EQ(1, guion.Mostrados());
  }

  std::unique_ptr<EdicionQt> edicion;
  std::unique_ptr<Instalada<EdicionSoluc>> instalada;
};

TEST_F(PermutarQtTest, ThreeMarkedSessionsMoveAlongTheCycle) {
  const int a = e->sesion(e->lin, Celda(0, 1));
  const int b = e->sesion(e->lin, Celda(2, 2));
  const int c = e->sesion(e->lin, Celda(4, 3));
  TMarcoSoluc* vista = Abrir();
  Orden(*vista, 1, 1, "BMarcar");
  Orden(*vista, 3, 2, "BMarcar");
  Orden(*vista, 5, 3, "BMarcar");
  EXPECT_EQ(c, CeldasMarcadas[3].Sesion);
  // The cell is the one marked last, so this call adds no mark and runs the cycle of the three.
  Orden(*vista, 5, 3, "BPermutar");
  EXPECT_EQ(0, juego->cambios.veces);
  // Each session takes the cell of the next mark and the last wraps round to the first: 0 to 26,
  // 26 to 52, 52 to 0.
  EXPECT_EQ(Celda(2, 2), SesionesHorario[a].Celda);
  EXPECT_EQ(Celda(4, 3), SesionesHorario[b].Celda);
  EXPECT_EQ(Celda(0, 1), SesionesHorario[c].Celda);
  EXPECT_EQ(-1, CeldasMarcadas[1].Sesion);
}

TEST_F(PermutarQtTest, LimpiarClearsTheMarks) {
  e->sesion(e->lin, Celda(0, 1));
  TMarcoSoluc* vista = Abrir();
  Orden(*vista, 1, 1, "BMarcar");
  EXPECT_GE(CeldasMarcadas[1].Sesion, 0);
  Orden(*vista, 1, 1, "BLimpiar");
  EXPECT_EQ(-1, CeldasMarcadas[1].Sesion);
}

TEST_F(PermutarQtTest, TheSwapDialogExchangesTwoHoursOfTheViewsTeacher) {
  const int a = e->sesion(e->lin, Celda(1, 3));
  const int b = e->sesion(e->lin, Celda(3, 1));
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.CellRect(2, 3).center());
  GuionModal<TFormIntercambiar> guion;
  std::string patron;
  guion.Luego([&](TFormIntercambiar& f) {
    patron = f.wwDBLookupComboDlgProfes->Texto();
    // The boxes count days from 1, unlike Celda: day 2, hour 3 is Celda(1, 3) = 16, and day 4,
    // hour 1 is Celda(3, 1) = 36.
    f.EdDia1->setValue(2);
    f.EdHora1->setValue(3);
    f.EdDia2->setValue(4);
    f.EdHora2->setValue(1);
    f.BOKdh->click();
  });
  vista->PopupMenuSolPopup();
  vista->PopupMenuSol()->findChild<QAction*>("MIntercambiar")->trigger();
  EXPECT_EQ(1, guion.Mostrados());
  EXPECT_EQ("AR", patron);  // the teacher view's teacher
  EXPECT_EQ(Celda(3, 1), SesionesHorario[a].Celda);
  EXPECT_EQ(Celda(1, 3), SesionesHorario[b].Celda);
}

// Both windows are fixed dialogs without minimise or maximise buttons; an X11
// window manager learns that only from the functions Qt gives it, which it
// gives once a button is asked for: the close button, which answers as the
// window's Cerrar or Cancelar does.
template <typename Ventana>
void RevisaMarco(Ventana& f) {
  const Qt::WindowFlags flags = f.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "a fixed border";
  // This comes last because it ends the window and lets the trigger() that opened it return.
  f.close();
}

TEST_F(PermutarQtTest, ThePermuteAndSwapWindowsHaveNoMinimiseOrMaximiseButtons) {
  const int a = e->sesion(e->lin, Celda(1, 3));
  TMarcoSoluc* vista = Abrir();
  RejillaHorario& r = *vista->RejillaVista;
  QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.CellRect(2, 3).center());
  {
    GuionModal<TFormPermutar> guion;
    guion.Luego([](TFormPermutar& f) { RevisaMarco(f); });
    vista->PopupMenuSolPopup();
    vista->PopupMenuSol()->findChild<QAction*>("MPermutar")->trigger();
    EXPECT_EQ(1, guion.Mostrados());
  }
  EXPECT_EQ(-1, CeldasMarcadas[1].Sesion) << "closed as Cerrar: nothing marked";
  {
    GuionModal<TFormIntercambiar> guion;
    guion.Luego([](TFormIntercambiar& f) { RevisaMarco(f); });
    vista->PopupMenuSolPopup();
    vista->PopupMenuSol()->findChild<QAction*>("MIntercambiar")->trigger();
    EXPECT_EQ(1, guion.Mostrados());
  }
  // Closing the swap window exchanges nothing: the session is still in cell 16.
  EXPECT_EQ(Celda(1, 3), SesionesHorario[a].Celda);
}

}  // namespace
}  // namespace zel::prueba
