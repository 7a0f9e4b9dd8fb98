#pragma once
// The screen of the running program: message boxes, the main window's status
// bar panels and progress meter, the hourglass cursor, sounds and the event
// loop, all through Qt. The shell creates one, points it at its widgets and
// installs it over zel::CosturaPantalla(). Texts arrive as Windows-1252 bytes and
// are converted here, at the screen.
//
// Widgets may be destroyed before the screen: they are watched, and a panel
// whose widget is gone is simply not drawn.

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include "platform/core/Screen.h"

namespace zel {

class QtScreen final : public Screen {
 public:
  QtScreen() = default;
  ~QtScreen() override;
  QtScreen(const QtScreen&) = delete;
  QtScreen& operator=(const QtScreen&) = delete;

  // The window that owns the message boxes (the active window when unset);
  // while a modal dialog is open, the dialog owns them.
  void setDialogParent(QWidget* parent) { dialogParent_ = parent; }
  // Lays out the three panels in a status bar: panel 0 (a wide label for
  // working texts and hints), panel 1 (the progress meter) and panel 2 (a
  // label for the current session).
  void setStatusBar(QStatusBar* bar);
  // Or uses widgets the shell laid out itself (label of panel 0 or 2).
  void setStatusLabel(int panel, QLabel* label);
  QLabel* statusLabel(int panel) const;
  void setProgressBar(QProgressBar* bar);
  QProgressBar* progressBar() const { return progressBar_; }

  Answer message(const std::string& text, const std::string& caption, Buttons buttons,
                 Icon icon) override;
  void setStatusText(int panel, const std::string& text) override;
  void setProgress(int percent) override;
  void setBusy(bool busy) override;
  // Plays a WAV file and waits for it to end. Qt's base modules cannot play
  // sound, so the file goes to the system's command-line player ("paplay"
  // or "aplay") when one is installed; without a player, or when the file
  // is missing, nothing happens. The name is looked up without regard to
  // case in the working directory when it has no folder.
  void playSound(const std::string& fileName) override;
  void processEvents() override;

 private:
  QPointer<QWidget> dialogParent_;
  QPointer<QLabel> panel0_;
  QPointer<QLabel> panel2_;
  QPointer<QProgressBar> progressBar_;
  bool busy_ = false;
};

}  // namespace zel
