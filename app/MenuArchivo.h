#pragma once
// The document commands in a plain "Archivo" menu of the main window, with
// the five recent documents. It stands until the shell's own menus take these
// commands over. The menu is built empty of recent documents: the main
// window fills it when it has read the global settings (ActualizarHistoria).

#include <QObject>
#include <array>

#include "storage/Historia.h"

class QAction;
class QMainWindow;

class MenuArchivo : public QObject {
  Q_OBJECT
 public:
  // Adds the menu to `ventana` and installs the history hook (the menus
  // rebuilt from the recent list) until it goes; the file dialogs are the
  // ones the main window's installation (InstalacionVentanas) put in force.
  explicit MenuArchivo(QMainWindow* ventana);
  ~MenuArchivo() override;

  // MHist1..MHist5 from the recent list, newest first; each item carries its path.
  void ReconstruirHistoria();

 private:
  QMainWindow* ventana_;
  zel::ReconstruirMenusHistoria menusAnteriores_ = nullptr;
  std::array<QAction*, 5> historia_{};
};
