#pragma once
// The subject-names page (TabNomAsg): the grid DBGridNomAsg over Nomasg.dbf.
// Every change of a row is read into its subject-name record at once, and
// the name's abbreviation is carried into every assignment line and
// teacher-subject line that uses it. The subject colour panel follows the
// current row while the page is shown.

#include <memory>

#include "dataentry/forms/PaginaEnchufada.h"

class TMarcoDatos;

namespace zel {
class DataSource;
}

class TPaginaNomAsg : public PaginaEnchufada {
  Q_OBJECT
 public:
  explicit TPaginaNomAsg(TMarcoDatos& marco);
  ~TPaginaNomAsg() override;

  zel::Grid* Rejilla() const override { return grid_; }
  zel::DataSource& DataSourceNomAsg() const { return *fuente_; }

  // TabNomAsgShow.
  void Mostrar() override;
  // PageControlChange runs the data-change handler once on arrival.
  void TrasCambio() override { DataSourceNomAsgDataChange(); }
  void Refrescar() override {}
  // TabNomAsgExit.
  void Salir() override;

  void DataSourceNomAsgDataChange();
  void DBGridNomAsgFieldChanged(const std::string& campo);
  void BorrarFilaUsada();

 private:
  TMarcoDatos& marco_;
  std::unique_ptr<zel::DataSource> fuente_;
  zel::Grid* grid_ = nullptr;
};

// What a changed row of a subject name rewrote when its abbreviation was
// carried into the lines that use it.
struct ArrastreNomAsg {
  int lineas = 0;    // assignment lines of the name
  int asigProf = 0;  // teacher-subject records of the name
  bool asigReescrita = false;
  bool asigProfReescrita = false;
};

// Copies the abbreviation of subject name `k` into ASIG of every assignment
// line and teacher-subject record of that name, and rewrites asig.dbf (when
// a line has the name) and AsigProf.dbf with the keys and the department
// lines (when a teacher-subject record has it). A name used by nothing
// rewrites nothing.
ArrastreNomAsg LlevarNomAsgALineas(int k);

void EnchufarPaginaNomAsg(TMarcoDatos& marco);
