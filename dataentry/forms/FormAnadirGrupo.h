#pragma once
// The dialog that creates a group with all its assignment lines from a
// curriculum template: template, level/course, shift, letter and
// abbreviation on top; the optional subjects on the left, the group's
// subjects on the right with the arrows between them; "3 - Crear grupo"
// writes the group, and "Grupos creados" lists every group with the means to
// re-create or delete one. The work is done by dataentry/AnadirGrupo.
//
//   TFormAnadirGrupo dialogo(ventanaPrincipal);
//   bool escrito = dialogo.Ejecutar();   // modal; true when a group was written or deleted

#include <QDialog>
#include <memory>

#include "dataentry/AnadirGrupo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zel {
class DataSource;
class Grid;
}  // namespace zel

class TFormAnadirGrupo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAnadirGrupo(QWidget* principal);
  ~TFormAnadirGrupo() override;

  // Shows the dialog modally (or, with no template folder, says so and
  // shows nothing); true when the work tables were changed.
  bool Ejecutar();

  void cbPlantillasChange();
  void wwDBLookupComboNivCurChange();
  void EdGrupoChange();
  void EdAbrevChange();
  void SBDerClick();
  void SBDerTodoClick();
  void SBIzqClick();
  void SIzqTodoClick();
  void BCrearGrupoClick();
  void wwDBGridGruposRowChanged();
  void BBorrarGrupoClick();

 private:
  QWidget* CrearCabecera();
  QWidget* CrearListas();
  QWidget* CrearGrupos();
  void LlenarNivCurs();
  void MostrarListas();
  void MostrarGrupos();
  void TraducirColumnasGrupo();

  zel::AnadirGrupo nucleo_;
  bool abierto_ = false;
  std::unique_ptr<zel::DataSource> fuente_;
  QComboBox* plantillas_ = nullptr;
  QComboBox* nivCur_ = nullptr;
  QLabel* nivelCurso_ = nullptr;
  QLineEdit* turno_ = nullptr;
  QLineEdit* grupo_ = nullptr;
  QLineEdit* abrev_ = nullptr;
  QTableWidget* optativas_ = nullptr;
  zel::Grid* rejilla_ = nullptr;
  QTableWidget* grupos_ = nullptr;
};
