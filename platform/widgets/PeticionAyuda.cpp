#include "platform/widgets/PeticionAyuda.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/core/Ayuda.h"

namespace zel {
namespace {

int ContextoPropio(const QObject* objeto) {
  return objeto != nullptr ? objeto->property("HelpContext").toInt() : 0;
}

// An open menu answers with the item under the mouse or the keyboard, else
// with the item that opened it.
int ContextoMenu(const QMenu* menu) {
  if (const int item = ContextoPropio(menu->activeAction()); item != 0) return item;
  return ContextoPropio(menu->menuAction());
}

// The control a key press asks help for: an open menu, the control the key
// went to (the one with the keyboard focus), the active window.
const QWidget* ControlDeLaTecla(QObject* destino) {
  if (QWidget* menu = QApplication::activePopupWidget()) return menu;
  if (auto* control = qobject_cast<QWidget*>(destino)) return control;
  if (QWidget* foco = QApplication::focusWidget()) return foco;
  return QApplication::activeWindow();
}

}  // namespace

int ContextoAyuda(const QWidget* control) {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    if (const auto* menu = qobject_cast<const QMenu*>(w)) {
      if (const int deMenu = ContextoMenu(menu); deMenu != 0) return deMenu;
    }
    if (const int propio = ContextoPropio(w); propio != 0) return propio;
    // A dialog without a context of its own is not the topic of the window
    // it belongs to: the contents serve better than a wrong page.
    if (w->isWindow() && qobject_cast<const QMenu*>(w) == nullptr) break;
  }
  return 0;
}

void PedirAyudaDe(const QWidget* control) { ventanaAyuda().MostrarTema(ContextoAyuda(control)); }

void ConectarBotonAyuda(QAbstractButton* boton) {
  QObject::connect(boton, &QAbstractButton::clicked, boton, [boton] { PedirAyudaDe(boton); });
}

FiltroTeclaAyuda::FiltroTeclaAyuda() {
  setObjectName("FiltroTeclaAyuda");
  if (qApp != nullptr) qApp->installEventFilter(this);
}

FiltroTeclaAyuda::~FiltroTeclaAyuda() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool FiltroTeclaAyuda::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier) return false;
  const QWidget* control = ControlDeLaTecla(objeto);
  // An open menu closes first, so that the help window comes up over it.
  if (auto* menu = qobject_cast<QMenu*>(const_cast<QWidget*>(control))) {
    const int contexto = ContextoAyuda(menu);
    for (QWidget* w = menu; qobject_cast<QMenu*>(w) != nullptr; w = w->parentWidget()) w->close();
    ventanaAyuda().MostrarTema(contexto);
    return true;
  }
  PedirAyudaDe(control);
  // Taken here, so that the key does not travel on to the parents and ask
  // again.
  return true;
}

}  // namespace zel
