#pragma once

#include <QMainWindow>

// The main window of the program. For now it only carries its caption; the
// menus, panels and status bar come with the shell.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
};
