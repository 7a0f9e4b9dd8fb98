#include "app/ArranquePrograma.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdlib>

#include "app/CerrojoPrograma.h"
#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "platform/core/Screen.h"
#include "storage/ComandosDocumento.h"
#include "storage/ModuloDatos.h"

int EjecutarPrograma(const QStringList& argumentos) {
  CerrojoPrograma cerrojo(zel::DirPrograma);
  if (!cerrojo.Tomar()) {
    zel::screen().message(cerrojo.TextoEnUso(), QApplication::applicationName().toStdString(),
                          zel::Buttons::Ok, zel::Icon::Error);
    return EXIT_FAILURE;
  }
  zel::TDataMod dataMod;
  TMainForm mainForm(&dataMod);
  if (!mainForm.preparada()) return EXIT_FAILURE;
  mainForm.show();
  if (argumentos.size() == 1) {
    // Paths are kept as the system gives them; a relative one names a file
    // of the folder the program was started in.
    const std::string ruta = QFileInfo(argumentos.front()).absoluteFilePath().toStdString();
    QTimer::singleShot(0, &mainForm, [ruta] { zel::AbrirDocumento(ruta); });
  }
  return QApplication::exec();
}
