#include "app/MainForm.h"

#include "app/MenuArchivo.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "storage/Configuracion.h"
#include "storage/TablasTrabajo.h"

TMainForm::TMainForm(zel::TDataMod* datos, QWidget* parent)
    : QMainWindow(parent), instalacion_(*this, datos) {
  setObjectName("MainForm");
  // Two blanks: the document path follows them once a document is open.
  setWindowTitle("Zelterra  ");
  resize(1024, 700);

  // Without the model's arrays nothing of the program can run: the planner
  // is told, and the program ends without showing the window (main).
  if (zel::ReservaMemoria() == 0) {
    zel::MensajeMemoriaInsuficiente("EN RESERVAMEMORIA");
    return;
  }
  preparada_ = true;
  zel::LeerConfiguracion(zel::ConfGlobal);
  zel::CrearTablas();
  new MenuArchivo(this);
}

TMainForm::~TMainForm() {
  // A window that never held the model writes no settings over the file.
  if (preparada_) zel::SalvarConfiguracion(zel::ConfGlobal);
  zel::LiberaMemoria();
}
