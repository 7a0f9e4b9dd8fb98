#include <QApplication>

#include "app/MainForm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The trailing blank is part of the program's title.
  QApplication::setApplicationName("Zelterra. Generador de horarios ");
  TMainForm mainForm;
  mainForm.show();
  return app.exec();
}
