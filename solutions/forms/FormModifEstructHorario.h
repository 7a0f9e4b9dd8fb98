#pragma once
// The structure dialog "Modificar la estructura del horario", opened from
// the general parameters: inserts or deletes one hour of every day, or one
// whole day, under the placed timetable (solutions/EstructuraHorario.h).
// Each use performs at most one operation and closes: accepted when the
// operation changed the week, cancelled otherwise, so that the caller only
// rebuilds its views after a real change.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zel {

class TFormModifEstructHorario : public QDialog {
  Q_OBJECT
 public:
  // Fills the two lists from the week's shape and recounts the free texts
  // in use.
  explicit TFormModifEstructHorario(QWidget* parent = nullptr);

  void BInsertarHoraClick();
  void BEliminarHoraClick();
  void BInsertarDiaClick();
  void BEliminarDiaClick();

  QLabel* LTexto = nullptr;
  QComboBox *CBHora = nullptr, *CBDia = nullptr;
  QPushButton *BInsertarHora = nullptr, *BEliminarHora = nullptr;
  QPushButton *BInsertarDia = nullptr, *BEliminarDia = nullptr, *BCancelar = nullptr;

 private:
  // Runs the operation on the number shown in `lista` (minus one) and
  // closes, accepted when it changed anything.
  void Ejecuta(QComboBox* lista, bool (*operacion)(int));
};

// Shows the dialog modally over `padre`; QDialog::Accepted when the week
// changed.
int MostrarModifEstructHorario(QWidget* padre);

}  // namespace zel
