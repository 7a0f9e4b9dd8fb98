#pragma once
// A dialog whose title bar offers the close button only: no minimise, no
// maximise. Qt's window flags say so to every window manager that reads a
// window's hints (KWin, Mutter, xfwm4). Openbox does not let those hints
// take buttons away and draws minimise and maximise on every dialog; it
// leaves them off only for toolbar-type windows. Under Openbox the window is
// therefore typed a toolbar first and a dialog second, which Openbox shows
// with a title and the close button, still modal over its parent.

#include <string>

class QDialog;

namespace zel {

// Sets the flags (and, under Openbox, the window type). Call it in the
// dialog's constructor, once its parent is set.
void SoloBotonCerrar(QDialog* dialogo);

// Whether the window manager of that name needs the toolbar type to draw
// the close button only.
bool GestorNecesitaTipoBarra(const std::string& gestor);

// The running X11 window manager's own name (the _NET_WM_NAME of its check
// window, e.g. "Openbox"); empty when there is none or no X11 display.
std::string NombreGestorVentanas();

}  // namespace zel
