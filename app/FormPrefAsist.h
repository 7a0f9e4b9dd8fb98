#pragma once
// The preference wizard: composes a preference text by clicking (a kind, an
// hour interval, the days) instead of typing it. Opened by the preference
// editor's "Asistente" button with the text of the grid being edited; OK
// hands the composed text back (app/ComponerPreferencia does the work).
//
//   TFormPrefAsist asistente(ventana);
//   asistente.FijarMuestra(texto);
//   if (asistente.exec() == QDialog::Accepted) aplicar(asistente.Muestra());

#include <QDialog>
#include <array>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

class TFormPrefAsist : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPrefAsist(QWidget* principal);

  void FijarMuestra(const std::string& texto);
  std::string Muestra() const;

  void FormCreate();
  void CBTodosDiasClick();
  void CBNumDiasClick();
  void CBLunesClick(QCheckBox* dia);
  void BAnadirClick();
  void BBorrarClick();

 private:
  QWidget* CrearTipo();
  QWidget* CrearHoras();
  QWidget* CrearDias();

  QButtonGroup* tipo_ = nullptr;
  QLineEdit* desde_ = nullptr;
  QLineEdit* hasta_ = nullptr;
  QCheckBox* todosDias_ = nullptr;
  QCheckBox* numDias_ = nullptr;
  QLineEdit* edNumDias_ = nullptr;
  std::array<QCheckBox*, 7> dias_{};
  QLineEdit* muestra_ = nullptr;
};

// "Asistente" of the preference editor: the wizard over the text of the
// editor's current block, which takes the composed text on OK.
void AbrirAsistentePref(QWidget* principal);
