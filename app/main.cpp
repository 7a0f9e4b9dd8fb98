#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "storage/ModuloDatos.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The trailing blank is part of the program's title.
  QApplication::setApplicationName("Zelterra. Generador de horarios ");
  // The program folder is the folder the program starts in, recorded once.
  zel::FijarDirPrograma(QDir::currentPath().toStdString());

  zel::TDataMod dataMod;
  TMainForm mainForm(&dataMod);
  if (!mainForm.preparada()) return EXIT_FAILURE;
  mainForm.show();
  return app.exec();
}
