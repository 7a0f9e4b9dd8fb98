#pragma once
// The screen of the benchmark: no window. Messages go to a stream (as UTF-8)
// and are kept; questions are answered No (so optional warnings are not run
// and nothing is saved behind the benchmark's back), notices Ok.

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Screen.h"

namespace zel {

class PantallaBanco : public Screen {
 public:
  explicit PantallaBanco(std::ostream& mensajes) : mensajes_(mensajes) {}

  Answer message(const std::string& text, const std::string& caption, Buttons buttons,
                 Icon icon) override;
  void setStatusText(int, const std::string&) override {}
  void setProgress(int) override {}
  void setBusy(bool) override {}
  void playSound(const std::string&) override {}
  void processEvents() override {}

  // Every message shown, as UTF-8.
  const std::vector<std::string>& Mensajes() const { return mostrados_; }

 private:
  std::ostream& mensajes_;
  std::vector<std::string> mostrados_;
};

}  // namespace zel
