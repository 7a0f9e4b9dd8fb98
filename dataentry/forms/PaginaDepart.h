#pragma once
// The departments page (TabDepart): a navigator over the departments
// (Depart.dbf), the grid DBGridAsigDepart of the current department's lines
// (AsigDepart.DBF, filtered by DEPART), the read-only list of its teachers,
// three summary labels and the page's buttons. Every changed row is read
// into its record at once; THORAS is recomputed as a real number whenever
// the department changes, the page is shown or a changed row is left.
//
// Grid columns count the row indicator as column 0: N 1 ... PROFINDET 12,
// then PRk at 3k + 10, NGRk at 3k + 11 and GRk at 3k + 12 (PR1 is column 13).
//
// The page also registers the data view's "MEnviaraDepartClick": the
// selected assignment lines of the current grid sent to a department chosen
// in the departments' search dialog.

#include <QPointer>
#include <memory>
#include <string>

#include "dataentry/forms/PaginaEnchufada.h"

class QLabel;
class TMarcoDatos;

namespace zel {
class DataSource;
class EditoresLinea;
class LookupDialogDelegate;
class Navigator;
class SearchDialog;
}  // namespace zel

class TPaginaDepart : public PaginaEnchufada {
  Q_OBJECT
 public:
  explicit TPaginaDepart(TMarcoDatos& marco);
  ~TPaginaDepart() override;

  zel::Grid* Rejilla() const override { return grid_; }

  // TabDepartShow.
  void Mostrar() override;
  void DataSourceDepartDataChange();
  void DataSourceAsigDepartDataChange();
  void DBGridAsigDepartCellChanged();
  // Binds the teacher editor to the PRk field of grid column `columna`.
  void wwDBLookupComboDlgProfes3Enter(int columna);
  // Recomputes THORAS of the lines shown and fills the three labels.
  void ResumenDepart();

  void BCrearAsignaturasClick();
  void BReconstruirDepartClick();
  void BMarcarDepartClick();
  void BDesmarcarDepartClick();
  // The data view's "Enviar selección a Departamentos".
  void MEnviaraDepartClick();

 private:
  QWidget* CrearCabecera();
  QWidget* CrearBotones();
  void CrearRejilla();
  // Shows the search dialog of the departments; false when it was cancelled.
  bool ElegirDepartamento();
  std::string DepartamentoActual() const;
  // Filters the tables to the current department and refreshes the page.
  void Refiltrar();

  TMarcoDatos& marco_;
  std::unique_ptr<zel::DataSource> fuenteDepart_;
  std::unique_ptr<zel::DataSource> fuente_;
  std::unique_ptr<zel::DataSource> listaProf_;
  zel::Navigator* navegador_ = nullptr;
  QPointer<zel::SearchDialog> busqueda_;
  zel::EditoresLinea* editores_ = nullptr;
  zel::Grid* grid_ = nullptr;
  zel::Grid* gridProfes_ = nullptr;
  zel::LookupDialogDelegate* profes_ = nullptr;
  QLabel* nombre_ = nullptr;
  QLabel* numProfes_ = nullptr;
  QLabel* totalHoras_ = nullptr;
};

// The PRk field that grid column `columna` edits; empty for any other column.
std::string CampoProfesDeColumnaDepart(int columna);

void EnchufarPaginaDepart(TMarcoDatos& marco);
