/*
 * Restricts a dialog's title bar through window flags and, on X11, adds a window type for the one
 * manager that needs it. The manager's name is read from the X server in two steps: a property of
 * the root window gives the check window, and that window carries the name. Any failure along the
 * way gives an empty name, which leaves the dialog with the flags alone.
 */
#include "platform/widgets/SoloBotonCerrar.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace zel {

namespace {

#if QT_CONFIG(xcb)
// xcb hands out replies allocated with malloc that the caller must release with free, not delete.
struct LiberaXcb {
  void operator()(void* p) const { std::free(p); }
};

// The 1 asks for the atom only if it already exists, so a query creates nothing on the server. An
// unknown name and a failed request both give XCB_ATOM_NONE.
xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre) {
  std::unique_ptr<xcb_intern_atom_reply_t, LiberaXcb> r(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(nombre)), nombre), nullptr));
  return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string LeerNombreGestor() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return {};
  xcb_connection_t* c = x11->connection();
  const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_atom_t comprobacion = Atomo(c, "_NET_SUPPORTING_WM_CHECK");
  const xcb_atom_t nombre = Atomo(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atomo(c, "UTF8_STRING");
  if (pantalla == nullptr || comprobacion == XCB_ATOM_NONE || nombre == XCB_ATOM_NONE) return {};
  std::unique_ptr<xcb_get_property_reply_t, LiberaXcb> ventana(xcb_get_property_reply(
      c, xcb_get_property(c, 0, pantalla->root, comprobacion, XCB_ATOM_WINDOW, 0, 1), nullptr));
  // A missing property comes back as a reply of length 0, so the size is checked before the value
  // is read as a window id.
  if (!ventana || xcb_get_property_value_length(ventana.get()) != sizeof(xcb_window_t)) return {};
  const xcb_window_t gestor = *static_cast<xcb_window_t*>(xcb_get_property_value(ventana.get()));
  // The length counts 4-byte units: 64 allows a name of up to 256 bytes.
  std::unique_ptr<xcb_get_property_reply_t, LiberaXcb> texto(
      xcb_get_property_reply(c, xcb_get_property(c, 0, gestor, nombre, utf8, 0, 64), nullptr));
  if (!texto) return {};
  const int largo = xcb_get_property_value_length(texto.get());
  if (largo <= 0) return {};
  // The property's bytes have no closing zero, so the length must be passed.
  return std::string(static_cast<const char*>(xcb_get_property_value(texto.get())),
                     static_cast<std::size_t>(largo));
}
#else
std::string LeerNombreGestor() { return {}; }
#endif

// The xcb platform's window-type property: its Toolbar bit, which it lists
// before the type the window's flags give (a dialog).
constexpr int kTipoBarraXcb = 0x08;

}  // namespace

// The match is exact, including case.
bool GestorNecesitaTipoBarra(const std::string& gestor) { return gestor == "Openbox"; }

std::string NombreGestorVentanas() {
  // The manager does not change while the program runs.
  static const std::string nombre = LeerNombreGestor();
  return nombre;
}

void SoloBotonCerrar(QDialog* dialogo) {
  // CustomizeWindowHint switches off the default decorations, leaving just those listed. Setting
  // flags hides a widget that is already visible, hence the call before showing.
  dialogo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
  if (QGuiApplication::platformName() != QLatin1String("xcb") ||
      !GestorNecesitaTipoBarra(NombreGestorVentanas()))
    return;
  // Asking for the id forces the native window into being; before that windowHandle can be null.
  dialogo->winId();
  QWindow* ventana = dialogo->windowHandle();
  if (ventana == nullptr) return;
  ventana->setProperty("_q_xcb_wm_window_type", kTipoBarraXcb);
  // The platform window reads the property when its flags change: a change
  // and back, before the window is shown, writes the new type.
  const Qt::WindowFlags flags = ventana->flags();
  ventana->setFlags(flags | Qt::WindowStaysOnTopHint);
  ventana->setFlags(flags);
}

}  // namespace zel
