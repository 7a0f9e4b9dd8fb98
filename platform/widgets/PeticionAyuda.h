#pragma once
// Help requests from the windows: the help context a control answers to,
// the F1 key anywhere in the program, and the help buttons of the dialogs.
// Each request goes to the help window in force (platform/core/Ayuda.h).

#include <QObject>

class QAbstractButton;
class QWidget;

namespace zel {

// The help context of `control`: its own property "HelpContext" when not 0,
// else that of the nearest parent up to and including its window; a menu's
// item under the mouse answers for the menu. 0 when none carries one.
int ContextoAyuda(const QWidget* control);

// Asks the help window for the topic of `control`'s context (the contents
// when it has none).
void PedirAyudaDe(const QWidget* control);

// Makes `boton` a help button: a click asks for the topic of its own
// context, else its window's.
void ConectarBotonAyuda(QAbstractButton* boton);

// F1 in any window of the program asks for the topic of the control that
// has the keyboard focus (an open menu first), else of the active window.
// Installed once on the application for the lifetime of the object.
class FiltroTeclaAyuda : public QObject {
 public:
  FiltroTeclaAyuda();
  ~FiltroTeclaAyuda() override;
  FiltroTeclaAyuda(const FiltroTeclaAyuda&) = delete;
  FiltroTeclaAyuda& operator=(const FiltroTeclaAyuda&) = delete;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace zel
