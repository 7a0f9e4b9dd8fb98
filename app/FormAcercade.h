#pragma once
// The about box: the program's name and version and the name of the school
// that uses it (NombreCentro, the installation's setting, also printed in
// every report's header). Double-clicking the school's name edits it.
//
//   MostrarAcercaDe(ventanaPrincipal);   // "Acerca de..." of both menus

#include <QDialog>

class QLabel;

class TFormAcercade : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAcercade(QWidget* principal);

  // The school's name into OvcLabelNombre (translation may replace it after).
  void FormCreate();
  // Asks for a new name and stores it; the label shows what was stored.
  void OvcLabelNombreDblClick();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QLabel* nombre_ = nullptr;
};

void MostrarAcercaDe(QWidget* principal);
