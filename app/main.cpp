#include <QApplication>
#include <QDir>

#include "app/ArranquePrograma.h"
#include "app/TextosToolkit.h"
#include "model/Carpetas.h"
#include "model/Seams.h"
#include "platform/widgets/QtScreen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The toolkit's own texts -- the buttons of the question boxes ("Sí", "No",
  // "Cancelar"), the file dialogs -- in Spanish until the main window puts
  // those of the chosen language in force. Without the toolkit's
  // translations installed they stay in English.
  zel::CargarTextosToolkit("Castellano");
  // The trailing blank is part of the program's title.
  QApplication::setApplicationName("Zelterra. Generador de horarios ");
  // The program folder is the folder the program starts in, recorded once.
  zel::FijarDirPrograma(QDir::currentPath().toStdString());
  // Messages before the main window exists (the program folder in use) go to
  // the screen too; the main window installs its own for its life.
  zel::QtScreen pantalla;
  zel::Instalada<zel::Screen> pantallaInstalada(zel::CosturaPantalla(), &pantalla);
  QStringList argumentos = QApplication::arguments();
  argumentos.removeFirst();
  return EjecutarPrograma(argumentos);
}
