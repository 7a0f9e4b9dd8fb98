/*
 * Builds the items of two pop-up menus from constant tables and switches edit commands on and off
 * by object name. The name is the only link: CrearElementosMenus gives each action its table name,
 * and HabilitarEdicion later searches the frame and the main window for it, adding the tool button
 * that BotonDe pairs with it. DesactivarEdicion runs the names of kEdicion through the same call,
 * so a page first turns commands off and then enables its own. A name that matches nothing changes
 * nothing.
 */
#include "dataentry/forms/MenusMarcoDatos.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <utility>

#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"

namespace {

struct Elemento {
  const char* nombre;
  const char* titulo;  // Windows-1252
  // An empty text means no shortcut. It must not be null, because Anadir reads its first
  // character.
  const char* atajo;
};

constexpr Elemento kPopupMenu1[] = {
    {"MCortar", "Cor&tar", "Ctrl+X"},
    {"MCopiar", "&Copiar", "Ctrl+C"},
    {"MPegar", "&Pegar", "Ctrl+V"},
    {"MBorrar", "&Borrar", "Ctrl+Del"},
    {"MInsertar", "&Insertar l\xEDnea", "Ins"},
    {"MSuprimirLinea", "&Suprimir l\xEDnea", "Ctrl+S"},
    {"MRecuperarLinea", "&Recuperar l\xEDnea", "Ctrl+R"},
    {"MDuplicarLinea", "Duplicar l\xEDnea", "Ctrl+D"},
    {"MReplicarLinea", "Replicar l\xEDnea", ""},
    {"MFiltro", "&Filtro", "Ctrl+F"},
    {"MBuscar", "B&uscar", "Ctrl+U"},
    {"MEnviaraDepart", "&Enviar selecci\xF3n a Departamentos", ""},
};

constexpr Elemento kPopupMenu2[] = {
    {"MCortar0", "Cor&tar", "Ctrl+X"},
    {"MCopiar0", "&Copiar", "Ctrl+C"},
    {"MPegar0", "&Pegar", "Ctrl+V"},
    {"MBorrar0", "&Borrar", "Ctrl+Del"},
};

// The commands DesactivarEdicion turns off.
constexpr const char* kEdicion[] = {
    "MCortar",        "MCopiar",   "MPegar",         "MFiltro",         "MBuscar",       "MBorrar",
    "MSuprimirLinea", "MInsertar", "MDuplicarLinea", "MRecuperarLinea", "MEnviaraDepart"};

// The tool buttons of the main window tied to a command.
const char* BotonDe(const QString& nombre) {
  if (nombre == "MCortar") return "SpeedButtonCorta";
  if (nombre == "MCopiar") return "SpeedButtonCopia";
  if (nombre == "MPegar") return "SpeedButtonPega";
  if (nombre == "MFiltro") return "SpeedButtonFiltro";
  if (nombre == "MBuscar") return "SpeedButtonBusca";
  return nullptr;
}

// The title goes through the Windows-1252 conversion because the tables hold accented letters as
// single bytes.
QAction* Anadir(QMenu& menu, const Elemento& e) {
  QAction* accion = menu.addAction(zel::cp1252::toUnicode(e.titulo));
  accion->setObjectName(e.nombre);
  // The shortcut is shown; the main window's menu item of the same name
  // is the one that answers the key.
  if (e.atajo[0] != '\0') {
    accion->setShortcut(QKeySequence(QString::fromLatin1(e.atajo)));
    // With a wider context, two enabled actions holding the same key in one window would be
    // ambiguous to Qt, and neither would be triggered.
    accion->setShortcutContext(Qt::WidgetShortcut);
  }
  return accion;
}

}  // namespace

void CrearElementosMenus(QMenu& popupMenu1, QMenu& popupMenu2) {
  for (const Elemento& e : kPopupMenu1) {
    QAction* accion = Anadir(popupMenu1, e);
    if (QString(e.nombre) == "MReplicarLinea") {
      // setMenu does not take ownership, so the submenu is made a child of popupMenu1 and is
      // deleted with it.
      auto* sub = new QMenu(&popupMenu1);
      sub->setObjectName("MReplicarLineaMenu");
      sub->addAction("En todos los profesores")->setObjectName("MReplicarLineaProfes");
      sub->addAction("En todos los grupos")->setObjectName("MReplicarLineaGrupos");
      accion->setMenu(sub);
    }
  }
  // The cross table's clipboard items run the frame's own operations,
  // which dispatch on the page shown.
  constexpr std::pair<const char*, const char*> comandos[] = {{"MCortar0", "Cortar"},
                                                              {"MCopiar0", "Copiar"},
                                                              {"MPegar0", "Pegar"},
                                                              {"MBorrar0", "BorrarCeldas"}};
  for (const Elemento& e : kPopupMenu2) {
    QAction* accion = Anadir(popupMenu2, e);
    for (const auto& [nombre, comando] : comandos) {
      if (QString(e.nombre) != nombre) continue;
      // The lambda keeps a reference to popupMenu2, whose parent is looked up at the moment of the
      // click. The command is copied as a pointer to a string literal, so it stays valid after the
      // local array is gone.
      QObject::connect(accion, &QAction::triggered, accion, [&popupMenu2, comando = comando] {
        zel::EjecutarComandoDe(popupMenu2.parent(), comando);
      });
    }
  }
}

// Climbs out of nested menus to the first parent that is no menu. An item in a submenu of the menu
// bar ends at the QMenuBar and counts; one in a view's popup ends at that view and does not.
bool AccionDeLaVentana(const QAction* accion, const QWidget* principal) {
  const QObject* o = accion->parent();
  while (qobject_cast<const QMenu*>(o) != nullptr) o = o->parent();
  return o == principal || qobject_cast<const QMenuBar*>(o) != nullptr ||
         qobject_cast<const QToolBar*>(o) != nullptr;
}

// The search starts at `objeto` itself, and a null `objeto` gives false.
bool EsAncestro(const QObject* ancestro, const QObject* objeto) {
  for (; objeto != nullptr; objeto = objeto->parent())
    if (objeto == ancestro) return true;
  return false;
}

void HabilitarEdicion(QWidget& marco, QWidget* principal, const QString& nombre, bool habilitado) {
  // Matches under the frame are switched without a test, while those under the main window must
  // also pass AccionDeLaVentana.
  for (QAction* accion : marco.findChildren<QAction*>(nombre)) accion->setEnabled(habilitado);
  if (principal == nullptr) return;
  for (QAction* accion : principal->findChildren<QAction*>(nombre))
    if (AccionDeLaVentana(accion, principal)) accion->setEnabled(habilitado);
  if (const char* boton = BotonDe(nombre))
    for (QWidget* control : principal->findChildren<QWidget*>(boton))
      control->setEnabled(habilitado);
}

void DesactivarEdicion(QWidget& marco, QWidget* principal) {
  for (const char* nombre : kEdicion) HabilitarEdicion(marco, principal, nombre, false);
  // MReplicarLinea is not in kEdicion: here it is turned off in the frame's menus alone, and the
  // main window keeps its state.
  for (QAction* accion : marco.findChildren<QAction*>("MReplicarLinea")) accion->setEnabled(false);
}
