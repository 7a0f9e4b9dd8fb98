// The main window's two menus and four toolbar groups as the planner meets
// them: the item trees with their captions, shortcuts and help contexts,
// which menu and which groups show with which view, the hints in status
// panel 0, and the notice of a command whose target is not built yet.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <set>

#include "app/FabricasVistas.h"
#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace {

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {}
  void TearDown() override {
    zel::CosturaFabricaMarcoDatos().set(nullptr);
    zel::CosturaFabricaMarcoSoluc().set(nullptr);
  }
  zel::prueba::ProgramaPrueba programa_;
};

// One expected menu entry. The caption is in Windows-1252 bytes, the shortcut is the text of its
// key sequence ("" for none), and the help context is compared with the action's "HelpContext"
// property.
struct Item {
  const char* nombre;
  const char* texto;
  const char* atajo;
  int ayuda;
};

// The start menu, in order (submenus included).
const Item kMenuInicio[] = {
    {"MArchivos0", "&Archivos", "", 1004},
    {"MNuevosdatos0", "&Nuevos datos", "", 1005},
    {"MAbrirDatos0", "&Abrir datos...", "", 1006},
    {"MHistoria0", "Historia", "", 6001},
    {"MAsistentes1", "Asistentes", "", 10002},
    {"MAsistenteEntrarDatos1", "Entrada de datos", "", 10003},
    {"MAsistenteCombinarHorarios1", "Combinar horarios", "", 10004},
    {"MImprimir0", "&Imprimir", "", 4002},
    {"MImportarDatos0", "Importar Datos", "", 10048},
    {"MSalir", "Sal&ir", "", 1017},
    {"MUtilidades0", "&Utilidades", "", 1075},
    {"MFuente0", "&Fuente", "", 1075},
    {"MCopiaSeguridad0", "Copia de &Seguridad", "", 1075},
    {"MCambioIdioma0", "Cambio de &idioma", "", 1075},
    {"MCambioTextosImpHorarios0", "Cambio de textos en impresi\xF3n de &horarios", "", 0},
    {"MConfigurarplantillas0", "&Configurar plantillas", "", 0},
    {"MAyuda0", "A&yuda", "", 1077},
    {"MContenidos0", "&Contenidos", "", 0},
    {"MComoUsarAyuda0", "Como usar la ayuda", "", 0},
    {"MAcercaDe0", "&Acerca de...", "", 1077},
};

// The data menu, which follows the start menu in the same bar. The order is part of the check: a
// submenu comes right before its own items, as Recorrer lists them. The numbered history items are
// left out because Recorrer skips them.
const Item kMenuDatos[] = {
    {"MArchivos", "&Archivos", "", 1004},
    {"MNuevosDatos", "&Nuevos datos", "", 1005},
    {"MAbrirDatos", "&Abrir datos...", "", 1006},
    {"MHistoria", "Historia", "", 6001},
    {"MSalvarDatos", "&Salvar datos", "", 1007},
    {"MSalvarDatosComo", "Salvar datos &como...", "", 1008},
    {"MAsistentes2", "Asistentes", "", 0},
    {"MAsistenteEntrarDatos2", "Entrada de datos", "", 10003},
    {"MAsistenteCombinarHorarios2", "Combinar horarios", "", 10004},
    {"MNuevaSol", "N&ueva Soluci\xF3n", "", 1009},
    {"MSalvarestadoactual", "Salvar &estado actual", "", 1013},
    {"MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores", "", 1014},
    {"MImprimir", "&Imprimir", "", 4002},
    {"MImportarDatos", "Importar Datos", "", 10048},
    {"MSalir1", "Sal&ir", "", 1017},
    {"MEditar", "&Editar", "", 1020},
    {"MCortar", "Cor&tar", "Ctrl+X", 1021},
    {"MCopiar", "&Copiar", "Ctrl+C", 1022},
    {"MPegar", "&Pegar", "Ctrl+V", 1023},
    {"MBorrar", "&Borrar", "Ctrl+Del", 1024},
    {"MInsertar", "&Inserta l\xEDnea", "Ins", 0},
    {"MSuprimirLinea", "&Suprimir l\xEDnea", "Ctrl+S", 1025},
    {"MRecuperarLinea", "&Recuperar l\xEDnea", "Ctrl+R", 1026},
    {"MDuplicarLinea", "Duplicar l\xEDnea", "", 6044},
    {"MFiltro", "&Filtro", "Ctrl+F", 1028},
    {"MBuscar", "B&uscar", "Ctrl+U", 1027},
    {"MEnviaraDepart", "&Enviar selecci\xF3n a Departamentos", "", 0},
    {"MDatos", "&Datos", "", 1030},
    {"MParametrosGenerales", "&Par\xE1metros generales", "", 1031},
    {"MMarcoDatos", "&Datos", "", 1030},
    {"MGenerar", "&Generar", "", 1043},
    {"MAsistenteGenerar", "Asistente", "", 10044},
    {"MPoner", "&Poner", "", 1045},
    {"MPonerTodas", "&Todas las sesiones", "", 1044},
    {"MPonerNoColocadas", "Sesiones &no colocadas", "", 1045},
    {"MPonerEditada", "Sesi\xF3n &editada", "", 1046},
    {"MPonerActual", "Sesi\xF3n &actual (de lista de no colocadas)", "", 1001},
    {"MMover", "&Mover", "", 1047},
    {"MMoverNoCondic", "Sesiones que no cumplen las &condiciones", "", 6002},
    {"MMoverMarcadas", "Sesiones &marcadas", "", 1048},
    {"MMoverEditada", "Sesi\xF3n &editada", "", 1049},
    {"MMoverActual", "Sesi\xF3n &actual", "", 1019},
    {"MReorganizarSistema", "&Reorganizar sistema", "", 1050},
    {"MReorganizarAutomat", "&Reorganizar autom\xE1ticamente", "", 3333},
    {"MSoluciones", "&Soluciones", "", 1051},
    {"MMarcoSoluciones", "Nuevo marco de &Soluciones", "", 4024},
    {"MExportar", "&Exportar", "", 10050},
    {"MHorarioAsignat", "Horario por asignatura", "", 0},
    {"MUtilidades", "&Utilidades", "", 1075},
    {"MFuente", "&Fuente", "", 1075},
    {"MCopiaSeguridad", "&Copia de Seguridad", "", 4008},
    {"MCambioIdioma", "Cambio de &idioma", "", 4006},
    {"MCambioTextosImpHorarios", "Cambio de textos en impresi\xF3n de &horarios", "", 4007},
    {"MConfigurarPlantillas", "Configurar &plantillas", "", 4020},
    {"MAyuda", "A&yuda", "", 1077},
    {"MContenidos", "&Contenidos", "", 4020},
    {"MComoUsar", "&Como usar la ayuda", "", 4020},
    {"MAcercaDe", "&Acerca de...", "", 1077},
};

// The action of an item or of a submenu.
QAction* Accion(QWidget& form, const char* nombre) {
  // A submenu's name belongs to the QMenu, while its caption and visibility sit on its
  // menuAction(), so menus are tried first. The result is null when neither a menu nor an action
  // has the name.
  if (auto* menu = form.findChild<QMenu*>(nombre)) return menu->menuAction();
  return form.findChild<QAction*>(nombre);
}

// The items and submenus below a top menu, depth first, in menu order.
void Recorrer(QMenu* menu, std::vector<std::string>& nombres) {
  // The menu goes in before its items, so the top menus and the submenus have entries of their own
  // in the expected tables.
  nombres.push_back(menu->objectName().toStdString());
  for (QAction* accion : menu->actions()) {
    if (accion->isSeparator()) continue;
    // A submenu is listed by the recursive call, under the name of the QMenu. The test for a
    // submenu has to come first: "MHistoria" also starts with "MHist", so it would be dropped with
    // the recent-document slots if it reached the second branch.
    if (QMenu* sub = accion->menu())
      Recorrer(sub, nombres);
    else if (!accion->objectName().startsWith("MHist"))
      nombres.push_back(accion->objectName().toStdString());
  }
}

TEST_F(Menus, BothTreesCarryTheDesignedItemsCaptionsShortcutsAndHelpContexts) {
  TMainForm form;
  // The expected table holds the Edit keys such as Ctrl+X, and those are taken away while a
  // solution view is active, so the data view has to be the active one here.
  form.ActivarMarcoDatos();  // the Edit menu with its keys
  std::vector<std::string> arbol;
  // actions() returns hidden entries too, so both trees are walked whichever one is showing. Each
  // action of the bar must own a menu, since its pointer goes straight to Recorrer.
  for (QAction* superior : form.menuBar()->actions()) Recorrer(superior->menu(), arbol);
  std::vector<std::string> esperado;
  std::vector<Item> items(std::begin(kMenuInicio), std::end(kMenuInicio));
  items.insert(items.end(), std::begin(kMenuDatos), std::end(kMenuDatos));
  {
    // One pass checks each item and builds the expected name list. A name that is not found ends
    // the test at the ASSERT, so the comparison of the whole tree runs only with a complete list.
    for (const Item& item : items) {
      esperado.push_back(item.nombre);
      SCOPED_TRACE(item.nombre);
      QAction* accion = Accion(form, item.nombre);
      ASSERT_NE(accion, nullptr);
      EXPECT_EQ(accion->text(), zel::cp1252::toUnicode(item.texto));
      EXPECT_EQ(accion->shortcut().toString(), QString::fromLatin1(item.atajo));
      // A property that was never set reads as 0, so a 0 in the tables also fits an item without a
      // help context.
      EXPECT_EQ(accion->property("HelpContext").toInt(), item.ayuda);
    }
  }
  // Comparing the lists as a whole also catches what the loop cannot: an extra item, or one in the
  // wrong place.
  EXPECT_EQ(arbol, esperado) << "one menu bar holding both trees in design order";
  // Recorrer leaves these slots out, so the first and the last of each menu are looked up by name.
  for (const char* nombre : {"MHist01", "MHist05", "MHist1", "MHist5"})
    EXPECT_NE(form.findChild<QAction*>(nombre), nullptr) << nombre;
  EXPECT_EQ(form.findChild<QAction*>("MNuevosDatos")->statusTip(),
            QString("Habilita espacio para un nuevo horario."));
  EXPECT_EQ(form.findChild<QAction*>("MReorganizarSistema")->toolTip(),
            QString("Reconstruye la soluci\u00F3n sin incompatibilidades"));
}

// The top menus of a tree as the bar shows them.
std::set<std::string> MenusVisibles(TMainForm& form) {
  // isVisible() on an action is the action's own flag, so this tells which tree was chosen. A set
  // is enough, as the order is checked in the test of both trees.
  std::set<std::string> visibles;
  for (QAction* superior : form.menuBar()->actions())
    if (superior->isVisible()) visibles.insert(superior->menu()->objectName().toStdString());
  return visibles;
}

// isVisibleTo(&form) asks whether the group would show once the window does, so a group hidden
// itself or inside a hidden parent does not count. All four names must exist, because the lookup
// is used without a null check.
std::set<std::string> GruposVisibles(TMainForm& form) {
  std::set<std::string> visibles;
  for (const char* grupo : {"PanelSBAbrir", "PanelSBGuardar", "PanelSBDatos", "PanelSBSoluc"})
    if (form.findChild<QWidget*>(grupo)->isVisibleTo(&form)) visibles.insert(grupo);
  return visibles;
}

QWidget* VistaSimple(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoDatos");
  return vista;
}
QWidget* SolucSimple(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoSoluc");
  return vista;
}

// Walks one window through its states in turn: no view open, data view active, solution view
// active, and the data view again through the focus. Each step relies on the one before.
TEST_F(Menus, TheMenuAndTheToolbarGroupsFollowTheActiveView) {
  // Installed before the window exists, so whatever view it opens is a plain widget and no work
  // tables are needed.
  zel::CosturaFabricaMarcoDatos().set(VistaSimple);
  zel::CosturaFabricaMarcoSoluc().set(SolucSimple);
  TMainForm form;
  form.show();
  using Set = std::set<std::string>;
  EXPECT_EQ(MenusVisibles(form), (Set{"MArchivos0", "MUtilidades0", "MAyuda0"}));
  EXPECT_EQ(GruposVisibles(form), Set{"PanelSBAbrir"});
  // These two items need an open solution view: they are disabled here and enabled once
  // MostrarMarcoSoluc has run.
  EXPECT_FALSE(form.findChild<QAction*>("MMarcoSoluciones")->isEnabled());
  EXPECT_FALSE(form.findChild<QAction*>("MExportar")->isEnabled());

  // Opening a solution view does not make it the active one. The data menus and the data group
  // show, and MMoverActual, which waits for an active solution view, stays disabled.
  form.MostrarMarcoSoluc();
  const Set menuDatos{"MArchivos",   "MEditar",     "MDatos", "MGenerar",
                      "MSoluciones", "MUtilidades", "MAyuda"};
  EXPECT_EQ(MenusVisibles(form), menuDatos) << "the data view is the active view";
  EXPECT_EQ(GruposVisibles(form), (Set{"PanelSBAbrir", "PanelSBGuardar", "PanelSBDatos"}));
  EXPECT_TRUE(form.findChild<QAction*>("MMarcoSoluciones")->isEnabled());
  EXPECT_TRUE(form.findChild<QAction*>("MExportar")->isEnabled());
  EXPECT_FALSE(form.findChild<QAction*>("MMoverActual")->isEnabled());

  form.ActivarMarcoSoluc(form.ListaMarcoSoluc(0));
  Set sinEditar = menuDatos;
  // Only the Edit menu depends on which of the two views is active; the other six menus stay.
  sinEditar.erase("MEditar");
  EXPECT_EQ(MenusVisibles(form), sinEditar);
  EXPECT_EQ(GruposVisibles(form), (Set{"PanelSBAbrir", "PanelSBGuardar", "PanelSBSoluc"}));
  for (const char* nombre : {"MPonerActual", "MMoverNoCondic", "MMoverActual"})
    EXPECT_TRUE(form.findChild<QAction*>(nombre)->isEnabled()) << nombre;
  EXPECT_TRUE(form.findChild<QAction*>("MCortar")->shortcut().isEmpty())
      << "a hidden Edit menu leaves Ctrl+X to the window that has the focus";

  // The focus entering the data view makes it the active view again.
  auto* campo = new QWidget(form.MarcoDatos());
  campo->setFocusPolicy(Qt::StrongFocus);
  // A child added to a parent already on screen stays hidden until it is shown, and a hidden
  // widget cannot hold the focus.
  campo->show();
  QApplication::setActiveWindow(&form);
  campo->setFocus();
  QApplication::processEvents();
  // Whether the window really becomes active depends on the platform, so the checks run only when
  // the focus has arrived at the field.
  if (QApplication::focusWidget() == campo) {
    EXPECT_EQ(GruposVisibles(form), (Set{"PanelSBAbrir", "PanelSBGuardar", "PanelSBDatos"}));
    // The key taken away while the solution view was active is back on the same action.
    EXPECT_EQ(form.findChild<QAction*>("MCortar")->shortcut(), QKeySequence("Ctrl+X"));
  }
}

TEST_F(Menus, HintsGoToStatusPanelZeroAndButtonsSplitTheirDesignHint) {
  TMainForm form;
  form.show();
  auto* boton = form.findChild<QToolButton*>("SpeedButtonBusca");
  ASSERT_NE(boton, nullptr);
  // One design hint yields two texts, the tool tip by the pointer and the status text. Neither is
  // bound to be the shorter: for SpeedButtonQuitar the tool tip is the longer one.
  EXPECT_EQ(boton->toolTip(), QString("Buscar"));
  EXPECT_EQ(boton->statusTip(), QString("Buscar y/o reemplazar"));
  auto* quitar = form.findChild<QToolButton*>("SpeedButtonQuitar");
  EXPECT_EQ(quitar->toolTip(), QString("Quitar sesi\u00F3n (cortar)"));
  EXPECT_EQ(quitar->statusTip(), QString("Quitar(cortar)"));

  // Hovering a button sends its status text to the window.
  auto* abrir = form.findChild<QToolButton*>("SpeedButton8");
  // Sends by hand the event Qt raises on hovering, so no mouse is needed. It goes to the button
  // and not to the window, because Qt passes a status tip up through the parents until one accepts
  // it.
  QStatusTipEvent pista(abrir->statusTip());
  QApplication::sendEvent(abrir, &pista);
  QLabel* panel0 = nullptr;
  // The label is found by the text it shows, so panel0 stays null if the hint reached no label of
  // the status bar.
  for (auto* etiqueta : form.statusBar()->findChildren<QLabel*>())
    if (etiqueta->text() == "Abrir datos") panel0 = etiqueta;
  EXPECT_NE(panel0, nullptr) << "status panel 0 shows \"Abrir datos\"";

  const struct {
    const char* nombre;
    const char* pista;
  } botones[] = {{"SpeedButton4", "Datos nuevos"},
                 {"SpeedButton3", "Salvar datos"},
                 {"SpeedButton5", "Soluci\xF3n nueva"},
                 {"SpeedButton9", "Imprimir"},
                 {"SBLayout1", "Ver Datos y Soluci\xF3n"},
                 {"SBLayout2", "Ver solo Datos"},
                 {"SBLayout3", "Ver solo Soluci\xF3n"},
                 {"SpeedButtonCorta", "Cortar"},
                 {"SpeedButtonCopia", "Copiar"},
                 {"SpeedButtonPega", "Pegar"},
                 {"SpeedButtonFiltro", "Filtrar"},
                 {"SpeedButtonCopiar", "Copiar"},
                 {"SpeedButtonPoner", "Poner(Pegar)"},
                 {"SpeedButtonEditar", "Editar"},
                 {"SpeedButtonCopiaClip", "Copiar horarios en el portapapeles"}};
  for (const auto& b : botones) {
    auto* control = form.findChild<QToolButton*>(b.nombre);
    ASSERT_NE(control, nullptr) << b.nombre;
    EXPECT_EQ(control->statusTip(), zel::cp1252::toUnicode(b.pista)) << b.nombre;
  }
  // The boxes are looked up as plain QWidget, so the check holds whatever kind of control each one
  // is.
  EXPECT_NE(form.findChild<QWidget*>("CBSincro"), nullptr);
  EXPECT_NE(form.findChild<QWidget*>("OvcFontComboBox"), nullptr);
  EXPECT_NE(form.findChild<QWidget*>("OvcComboSizeFontBox"), nullptr);
}

// Every item and button whose target another window brings: until that
// window registers it, a click says so in status panel 0 and does nothing.
// Every item of the menus reaches a target today; an item whose target is
// not registered (here the about box, taken out of the table) still says so
// rather than doing nothing.
TEST_F(Menus, ACommandWhoseTargetIsNotRegisteredSaysSoInStatusPanelZero) {
  TMainForm form;
  // Made after the window, which can install a screen of its own, so that the scripted one is in
  // force and records the status texts.
  zel::ScriptedScreen pantalla;
  // Both items of the about box, in the start menu and in the data menu, run the target registered
  // as "MAcercaDe", so one removal leaves both without it.
  zel::QuitarComando("MAcercaDe", &form);
  const char* const pendientes[] = {"MAcercaDe0", "MAcercaDe"};
  for (const char* nombre : pendientes) {
    SCOPED_TRACE(nombre);
    QAction* accion = form.findChild<QAction*>(nombre);
    ASSERT_NE(accion, nullptr);
    // trigger() does nothing on a disabled action, which would look the same as a missing notice.
    accion->setEnabled(true);
    // Counting the texts proves that this click wrote exactly one; comparing only the last text
    // would let the second item pass on the notice left by the first.
    const size_t antes = pantalla.statusTexts(0).size();
    accion->trigger();
    ASSERT_EQ(pantalla.statusTexts(0).size(), antes + 1);
    // The literal is split because a hex escape takes every hex digit that follows: "\xEDa" would
    // be read as one number, not as \xED and the letter a.
    EXPECT_EQ(pantalla.statusText(0),
              "Todav\xED"
              "a no disponible");
  }
  // The notice stays in the status panel and opens no message box.
  EXPECT_TRUE(pantalla.messages().empty());

  // Once a window registers the target, the same item reaches it.
  int acercaDe = 0;
  // Registered when the menu items already exist, which shows that the target is looked up at the
  // click and not when the menu is built.
  zel::RegistrarComando(
      "MAcercaDe", [&] { ++acercaDe; }, &form);
  form.findChild<QAction*>("MAcercaDe0")->trigger();
  form.findChild<QAction*>("MAcercaDe")->trigger();
  // One click on each item, and both land on the same counter.
  EXPECT_EQ(acercaDe, 2);
}

}  // namespace
