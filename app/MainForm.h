#pragma once

#include <QMainWindow>

#include "app/InstalacionVentanas.h"

namespace zel {
class TDataMod;
}

// The main window of the program. It installs the real implementations of
// the core's seams for its lifetime (InstalacionVentanas), owns the model's
// arrays, reads and writes the global settings file, re-creates the work
// tables when it opens, and carries the status bar through which the
// headless core shows its working texts and progress. Menus and panels come
// with the shell.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // `datos` is the program's data module (null in tests that run without
  // one: the in-memory stand-ins then hold errors and incidents).
  explicit TMainForm(zel::TDataMod* datos = nullptr, QWidget* parent = nullptr);
  ~TMainForm() override;

  // False when the model's arrays could not be allocated (the planner has
  // been told); the program then ends at once.
  bool preparada() const { return preparada_; }

 private:
  zel::InstalacionVentanas instalacion_;
  bool preparada_ = false;
};
