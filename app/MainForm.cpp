#include "app/MainForm.h"

#include <QStatusBar>

#include "app/MenuArchivo.h"
#include "model/Modelo.h"
#include "storage/Configuracion.h"
#include "storage/TablasTrabajo.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  // Two blanks: the document path follows them once a document is open.
  setWindowTitle("Zelterra  ");
  resize(1024, 700);

  screen_.setDialogParent(this);
  screen_.setStatusBar(statusBar());
  zel::setScreen(&screen_);

  zel::ReservaMemoria();
  zel::LeerConfiguracion(zel::ConfGlobal);
  zel::CrearTablas();
  new MenuArchivo(this);
}

TMainForm::~TMainForm() {
  zel::SalvarConfiguracion(zel::ConfGlobal);
  zel::LiberaMemoria();
  zel::setScreen(nullptr);
}
