#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "storage/ModuloDatos.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The toolkit's own texts -- the buttons of the question boxes ("Sí", "No",
  // "Cancelar"), the file dialogs -- in the program's language. Without the
  // toolkit's translations installed they stay in English.
  QTranslator textosToolkit;
  if (textosToolkit.load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&textosToolkit);
  }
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
