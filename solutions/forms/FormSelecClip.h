#pragma once
// The selection dialog of the clipboard copy of timetables: which
// timetables go (only the current one, a range of ordinals, a list of
// abbreviations, a department for teachers) and what surrounds them (start
// and end marks, identifier, day and hour headers). The all-timetables copy
// hides the marks and the identifier: it writes neither.

#include <QDialog>

#include "solutions/CopiaPortapapeles.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class TFormSelecClip : public QDialog {
  Q_OBJECT
 public:
  // `vista` is the view number 1 to 6 (teacher, group, room; all teachers,
  // groups, rooms); `departamentos` fills the department box (teacher
  // views only).
  TFormSelecClip(int vista, const std::vector<std::string>& departamentos,
                 QWidget* parent = nullptr);

  // What the controls say now.
  OpcionesCopia Opciones() const;

  // Ticking the marks clears the identifier and the headers, which may be
  // ticked again afterwards.
  void CBMarcasClick();

 private:
  void Disponer();  // lays the controls out

  QCheckBox* CBHorActual = nullptr;
  QLabel* LDesde = nullptr;
  QLineEdit* EdDesde = nullptr;
  QLabel* Lhasta = nullptr;
  QLineEdit* EdHasta = nullptr;
  QLabel* LAbrev = nullptr;
  QLineEdit* EdAbrevHorarios = nullptr;
  QLabel* LDepart = nullptr;
  QComboBox* EdDepart = nullptr;
  QCheckBox* CBMarcas = nullptr;
  QCheckBox* CBIdent = nullptr;
  QCheckBox* CBDias = nullptr;
  QCheckBox* CBHoras = nullptr;
  QLabel* LTexto = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
};

}  // namespace zel
