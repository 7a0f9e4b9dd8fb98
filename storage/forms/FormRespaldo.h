#pragma once
// The backup dialog ("Copia de seguridad"): the name of the backup copy and
// the minutes between copies (1 to 100).

#include <QDialog>

class QLineEdit;
class QSpinBox;

class TFormRespaldo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormRespaldo(QWidget* parent = nullptr);

  QLineEdit* EdArchivo() const { return edArchivo_; }
  QSpinBox* SpinIntervalo() const { return spinIntervalo_; }

  // The controls from ArchivoRespaldo and IntervaloRespaldo.
  void Rellenar();
  // ArchivoRespaldo and IntervaloRespaldo from the controls; a name that is
  // not a plain file name (a folder, a drive, empty) leaves the stored one.
  void Guardar() const;

 private:
  QLineEdit* edArchivo_;
  QSpinBox* spinIntervalo_;
};

// The main window's command "&Copia de Seguridad": shows the dialog filled
// from the settings and, on OK, stores both values; Cancel changes nothing.
void MCopiaSeguridadClick(QWidget* parent);
