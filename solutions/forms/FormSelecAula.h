#pragma once
// The room-choice dialog "Seleccionar aula": which room a session of
// several rooms (or of a room pattern) takes at the cells where the planner
// is placing it by hand. The placement check composes the two texts and the
// list of free rooms (PeticionAula, model/Seams.h) and applies the answer;
// the dialog only shows them and collects the choice.
//
// The box "Cualquiera de las disponibles." stands for "take the first free
// room from now on without asking"; while it is ticked the room list and its
// captions are hidden. With no free room only "Cancelar" is offered.

#include <QDialog>

#include "model/Seams.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zel {

class TFormSelecAula : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSelecAula(const PeticionAula& peticion, QWidget* parent = nullptr);

  // The planner's answer after the dialog closed with `resultado`
  // (QDialog::Accepted is OK): the room's abbreviation with trailing blanks
  // cut, and the state of the box.
  EleccionAula Eleccion(int resultado) const;

  // Shows or hides the room list by the state of the box.
  void CBCualquieraClick();

 private:
  QLabel* labAulaActual = nullptr;
  QLabel* labAulasDisp = nullptr;
  QLabel* LEscriba = nullptr;
  QLabel* LAula = nullptr;
  QComboBox* CBAula = nullptr;
  QCheckBox* CBCualquiera = nullptr;
  QLabel* LCualquiera = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
  bool hayAulas_ = false;
};

// Creates the dialog over `padre`, translates it, shows it modally and
// returns the answer; the dialog is gone when it returns.
EleccionAula SeleccionarAulaQt(const PeticionAula& peticion, QWidget* padre);

}  // namespace zel
