#include "dataentry/forms/MenusMarcoDatos.h"

#include <QAction>
#include <QMenu>
#include <string>
#include <utility>

#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"

namespace {

struct Elemento {
  const char* nombre;
  const char* titulo;  // Windows-1252
  const char* atajo;
  const char* comando;  // the data view's operation in the command table
};

constexpr Elemento kPopupMenu1[] = {
    {"MCortar", "Cor&tar", "Ctrl+X", "Cortar"},
    {"MCopiar", "&Copiar", "Ctrl+C", "Copiar"},
    {"MPegar", "&Pegar", "Ctrl+V", "Pegar"},
    {"MBorrar", "&Borrar", "Ctrl+Del", "BorrarCeldas"},
    {"MInsertar", "&Insertar l\xEDnea", "Ins", "InsertarLinea"},
    {"MSuprimirLinea", "&Suprimir l\xEDnea", "Ctrl+S", "SuprimirLinea"},
    {"MRecuperarLinea", "&Recuperar l\xEDnea", "Ctrl+R", "RecuperarLinea"},
    {"MDuplicarLinea", "Duplicar l\xEDnea", "Ctrl+D", "MDuplicarLineaClick"},
    {"MReplicarLinea", "Replicar l\xEDnea", "", nullptr},
    {"MFiltro", "&Filtro", "Ctrl+F", "FiltrarAsig"},
    {"MBuscar", "B&uscar", "Ctrl+U", "MBuscarClick"},
    {"MEnviaraDepart", "&Enviar selecci\xF3n a Departamentos", "", "MEnviaraDepartClick"},
};

constexpr Elemento kPopupMenu2[] = {
    {"MCortar0", "Cor&tar", "Ctrl+X", "Cortar"},
    {"MCopiar0", "&Copiar", "Ctrl+C", "Copiar"},
    {"MPegar0", "&Pegar", "Ctrl+V", "Pegar"},
    {"MBorrar0", "&Borrar", "Ctrl+Del", "BorrarCeldas"},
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

// Every item runs its operation through the command table, which says
// "Todav\xEDa no disponible" while no page has registered it.
void Enlazar(QAction* accion, const char* comando) {
  QObject::connect(accion, &QAction::triggered, accion,
                   [nombre = std::string(comando)] { zel::EjecutarComando(nombre); });
}

QAction* Anadir(QMenu& menu, const Elemento& e) {
  QAction* accion = menu.addAction(zel::cp1252::toUnicode(e.titulo));
  accion->setObjectName(e.nombre);
  if (e.comando != nullptr) Enlazar(accion, e.comando);
  // The shortcut is shown; the main window's menu item of the same name
  // is the one that answers the key.
  if (e.atajo[0] != '\0') {
    accion->setShortcut(QKeySequence(QString::fromLatin1(e.atajo)));
    accion->setShortcutContext(Qt::WidgetShortcut);
  }
  return accion;
}

}  // namespace

void CrearElementosMenus(QMenu& popupMenu1, QMenu& popupMenu2) {
  for (const Elemento& e : kPopupMenu1) {
    QAction* accion = Anadir(popupMenu1, e);
    if (QString(e.nombre) == "MReplicarLinea") {
      auto* sub = new QMenu(&popupMenu1);
      sub->setObjectName("MReplicarLineaMenu");
      for (const auto& [nombre, titulo] :
           {std::pair{"MReplicarLineaProfes", "En todos los profesores"},
            std::pair{"MReplicarLineaGrupos", "En todos los grupos"}}) {
        QAction* replicar = sub->addAction(titulo);
        replicar->setObjectName(nombre);
        Enlazar(replicar, nombre);
      }
      accion->setMenu(sub);
    }
  }
  for (const Elemento& e : kPopupMenu2) Anadir(popupMenu2, e);
}

void HabilitarEdicion(QWidget& marco, QWidget* principal, const QString& nombre, bool habilitado) {
  for (QAction* accion : marco.findChildren<QAction*>(nombre)) accion->setEnabled(habilitado);
  if (principal == nullptr) return;
  for (QAction* accion : principal->findChildren<QAction*>(nombre)) accion->setEnabled(habilitado);
  if (const char* boton = BotonDe(nombre))
    for (QWidget* control : principal->findChildren<QWidget*>(boton))
      control->setEnabled(habilitado);
}

void DesactivarEdicion(QWidget& marco, QWidget* principal) {
  for (const char* nombre : kEdicion) HabilitarEdicion(marco, principal, nombre, false);
  for (QAction* accion : marco.findChildren<QAction*>("MReplicarLinea")) accion->setEnabled(false);
}
