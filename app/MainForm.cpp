#include "app/MainForm.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  // Two blanks: the document path follows them once a document is open.
  setWindowTitle("Zelterra  ");
  resize(1024, 700);
}
