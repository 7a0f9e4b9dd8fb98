#pragma once

#include <QMainWindow>

#include "platform/widgets/QtScreen.h"

// The main window of the program. It owns the model's arrays for its
// lifetime, reads and writes the global settings file, re-creates the work
// tables when it opens, and carries the status bar through which the
// headless core shows its working texts and progress. Menus and panels come
// with the shell.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

 private:
  zel::QtScreen screen_;
};
