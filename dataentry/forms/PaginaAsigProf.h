#pragma once
// The teacher-subject page (TabAsigProf): the grid DBGridAsigDeProf over
// AsigProf.dbf, one row per subject, level and course whose lines leave the
// teacher open ('*'), with up to ten candidate teachers PR1 .. PR10 and the
// number of groups NGR1 .. NGR10 each may take. Every changed row is read
// into its record at once; showing the page rewrites the table from the
// model, so that the records the '*' lines need appear.
//
// Grid columns count the row indicator as column 0 (as the planner's help
// texts do): N 1, ASIG 2, NIVEL 3, CURSO 4, then PRk at 2k + 3 and NGRk at
// 2k + 4, so PR1 is column 5 and PR10 column 23.

#include <memory>
#include <string>

#include "dataentry/forms/PaginaEnchufada.h"

class TMarcoDatos;

namespace zel {
class DataSource;
class EditoresLinea;
class LookupDialogDelegate;
}  // namespace zel

class TPaginaAsigProf : public PaginaEnchufada {
  Q_OBJECT
 public:
  explicit TPaginaAsigProf(TMarcoDatos& marco);
  ~TPaginaAsigProf() override;

  zel::Grid* Rejilla() const override { return grid_; }

  // TabAsigProfShow.
  void Mostrar() override;
  // TabAsigProfEnter, then the show handler.
  void Refrescar() override;
  void TabAsigProfEnter();
  void DataSourceAsigProfDataChange();
  void DBGridAsigDeProfCellChanged();
  // Binds the teacher editor to the PRk field of grid column `columna`.
  void wwDBLookupComboDlgProfes2Enter(int columna);
  zel::LookupDialogDelegate& EditorProfes() const { return *profes_; }

 private:
  void OcultarPaneles();

  TMarcoDatos& marco_;
  std::unique_ptr<zel::DataSource> fuente_;
  std::unique_ptr<zel::DataSource> listaProf_;
  zel::EditoresLinea* editores_ = nullptr;
  zel::Grid* grid_ = nullptr;
  zel::LookupDialogDelegate* profes_ = nullptr;
};

// The PRk field that grid column `columna` edits; empty for any other column.
std::string CampoProfesDeColumna(int columna);

void EnchufarPaginaAsigProf(TMarcoDatos& marco);
