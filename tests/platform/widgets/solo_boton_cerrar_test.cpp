// Close-only title bars: the flags every window manager reads, and the
// toolbar type given only where Openbox would otherwise draw minimise and
// maximise.
#include <gtest/gtest.h>

#include <QDialog>
#include <QWindow>

#include "platform/widgets/SoloBotonCerrar.h"

using namespace zel;

namespace {

TEST(SoloBotonCerrarTest, OnlyOpenboxNeedsTheToolbarType) {
  const struct {
    const char* gestor;
    bool barra;
  } casos[] = {{"Openbox", true}, {"KWin", false}, {"GNOME Shell", false},
               {"Xfwm4", false},  {"", false},     {"Openbox-like", false}};
  for (const auto& c : casos) EXPECT_EQ(c.barra, GestorNecesitaTipoBarra(c.gestor)) << c.gestor;
}

TEST(SoloBotonCerrarTest, TheDialogAsksForTheCloseButtonAlone) {
  QWidget padre;
  QDialog dialogo(&padre);
  SoloBotonCerrar(&dialogo);
  const Qt::WindowFlags f = dialogo.windowFlags();
  EXPECT_EQ(Qt::Dialog, f & Qt::WindowType_Mask);
  EXPECT_TRUE(f & Qt::CustomizeWindowHint);
  EXPECT_TRUE(f & Qt::WindowTitleHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(&padre, dialogo.parentWidget()) << "still a dialog over its parent";
  // No X11 manager offscreen: the window keeps the type its flags give.
  EXPECT_EQ("", NombreGestorVentanas());
  EXPECT_TRUE(dialogo.windowHandle() == nullptr ||
              !dialogo.windowHandle()->property("_q_xcb_wm_window_type").isValid());
}

}  // namespace
