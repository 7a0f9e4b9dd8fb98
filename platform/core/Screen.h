#pragma once
// The seam between the headless core (model, engine, storage logic) and the
// screen. The shell installs a Qt implementation; tests install a scripted
// one. Texts cross the seam as Windows-1252 bytes and are converted to
// Unicode only by the implementation that draws them.

#include <string>

#include "platform/core/Seam.h"

namespace zel {

// The button sets of a message box: a notice (Ok), a question answered Yes
// or No (Cancel too), and a confirmation answered Ok or Cancel.
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Yes, No, Cancel };

class Screen {
 public:
  virtual ~Screen() = default;

  // Shows a modal message box and returns the button pressed.
  virtual Answer message(const std::string& text, const std::string& caption, Buttons buttons,
                         Icon icon) = 0;
  // Panel 0 (working texts, hints) or panel 2 (current session) of the main
  // window's status bar; the text is shown at once, without processing events.
  virtual void setStatusText(int panel, const std::string& text) = 0;
  // The main window's progress meter, 0 to 100.
  virtual void setProgress(int percent) = 0;
  // The hourglass cursor while a long operation runs.
  virtual void setBusy(bool busy) = 0;
  // Plays a WAV file synchronously; a missing file is silently skipped.
  virtual void playSound(const std::string& fileName) = 0;
  // Lets the framework handle pending events (only the generation does this).
  virtual void processEvents() = 0;
};

// The screen in force. Until a shell or a test installs one, a silent screen
// answers every question with its first button (Ok or Yes).
Screen& screen();
// The seam's holder: a shell or a test installs its screen over it as every
// seam is installed (model/Seams.h); nullptr puts the silent one back.
Seam<Screen>& CosturaPantalla();

}  // namespace zel
