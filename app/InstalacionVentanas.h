#pragma once
// Every real implementation of the core's seams (model/Seams.h), installed
// for the lifetime of the main window and put back when it goes: the Qt
// screen over the main window's status bar, the file dialogs and, once the
// data module exists,
// the table-backed errors list, validators' view, incidents and backup copy.
// The windows that come with the shell (the shell's own services, the data
// view, the solution views, the generation dialog) join this object as they
// are built; until then their stand-ins answer.
//
// Tests install their scripted sets the same way
// (tests/support/JuegoGuionizado.h).

#include <QMainWindow>
#include <memory>

#include "generation/forms/FormParaGen.h"
#include "model/Seams.h"
#include "platform/core/FileChooser.h"
#include "platform/core/Screen.h"
#include "platform/widgets/QtFileChooser.h"
#include "platform/widgets/QtScreen.h"
#include "storage/ComandosDocumento.h"

namespace zel {

class ServiciosAlmacen;
class TDataMod;

class InstalacionVentanas {
 public:
  // `ventana` owns the message boxes and carries the status bar; `datos` is
  // the program's data module (null: the in-memory stand-ins stay).
  InstalacionVentanas(QMainWindow& ventana, TDataMod* datos);
  ~InstalacionVentanas();
  InstalacionVentanas(const InstalacionVentanas&) = delete;
  InstalacionVentanas& operator=(const InstalacionVentanas&) = delete;

  QtScreen& pantalla() { return pantalla_; }

 private:
  QtScreen pantalla_;
  Instalacion<Screen, setScreen> pantallaInstalada_;
  QtFileChooser elector_;
  Instalacion<FileChooser, setFileChooser> electorInstalado_{&elector_};
  Instalacion<int(), FijarDialogoParametrosGenerales> parametrosInstalados_{
      &DialogoParametrosGeneralesQt};
  std::unique_ptr<ServiciosAlmacen> almacen_;
};

}  // namespace zel
