/*
 * Supplies the screen used until another is installed: it draws nothing and answers at once, so
 * code that asks a question never waits.
 */
#include "platform/core/Screen.h"

namespace zel {
namespace {

class SilentScreen final : public Screen {
 public:
  Answer message(const std::string&, const std::string&, Buttons buttons, Icon) override {
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
  }
  void setStatusText(int, const std::string&) override {}
  void setProgress(int) override {}
  void setBusy(bool) override {}
  void playSound(const std::string&) override {}
  void processEvents() override {}
};

SilentScreen silentScreen;
// The seam keeps the address of silentScreen, which therefore lives as long as the program.
Seam<Screen> current{silentScreen};

}  // namespace

Seam<Screen>& CosturaPantalla() { return current; }
Screen& screen() { return current.get(); }

}  // namespace zel
