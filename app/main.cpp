#include <QApplication>
#include <QDir>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "storage/ModuloDatos.h"
#include "storage/ServiciosAlmacen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The trailing blank is part of the program's title.
  QApplication::setApplicationName("Zelterra. Generador de horarios ");
  // The program folder is the folder the program starts in, recorded once.
  zel::FijarDirPrograma(QDir::currentPath().toStdString());

  zel::TDataMod dataMod;
  zel::InstalarServiciosAlmacen(dataMod);
  int result = 0;
  {
    TMainForm mainForm;
    mainForm.show();
    result = app.exec();
  }
  zel::RetirarServiciosAlmacen();
  return result;
}
