// The data view's edit commands reach the main window's own items of their
// names, never the items of another view's popup that share a name.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "dataentry/forms/MenusMarcoDatos.h"

namespace {

// Four actions share the object name MCopiar: one in the menu bar, one on the toolbar, one in the
// data view's popup and one in another view's popup. The call must change the first three and skip
// the fourth.
TEST(HabilitarEdicion, LeavesAnotherViewsPopupItemOfTheSameNameAlone) {
  QMainWindow principal;
  QMenu* editar = principal.menuBar()->addMenu("Editar");
  QAction* delMenu = editar->addAction("Copiar");
  delMenu->setObjectName("MCopiar");
  QToolBar* barra = principal.addToolBar("Barra");
  QAction* deLaBarra = barra->addAction("Cop.");
  deLaBarra->setObjectName("MCopiar");
  auto* marcoDatos = new QWidget(&principal);
  auto* popupDatos = new QMenu(marcoDatos);
  QAction* delMarco = popupDatos->addAction("Copiar");
  delMarco->setObjectName("MCopiar");
  // This second widget is also a child of the main window, so a search by name through the whole
  // window would reach its popup too.
  auto* otraVista = new QWidget(&principal);
  auto* popupVista = new QMenu(otraVista);
  QAction* deLaVista = popupVista->addAction("Copiar");
  deLaVista->setObjectName("MCopiar");

  HabilitarEdicion(*marcoDatos, &principal, "MCopiar", false);
  EXPECT_FALSE(delMenu->isEnabled());
  EXPECT_FALSE(deLaBarra->isEnabled());
  EXPECT_FALSE(delMarco->isEnabled());
  EXPECT_TRUE(deLaVista->isEnabled()) << "the solution view keeps its Copiar";

  // This call names no item, yet the other view's item must still come through it enabled.
  DesactivarEdicion(*marcoDatos, &principal);
  EXPECT_TRUE(deLaVista->isEnabled());
  HabilitarEdicion(*marcoDatos, &principal, "MCopiar", true);
  EXPECT_TRUE(delMenu->isEnabled());
  EXPECT_TRUE(delMarco->isEnabled());
}

}  // namespace
