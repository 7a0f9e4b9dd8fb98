#pragma once
// The teachers page (TabProfes): the teacher's record form with his list of
// teacher-subject lines (LBAsigProf), and the lines that name him
// (DBGridAsigProf). See PaginaEntidades.h.

#include "dataentry/forms/PaginaEntidades.h"

class QListWidget;

class TPaginaProf : public TPaginaEntidades {
  Q_OBJECT
 public:
  explicit TPaginaProf(TMarcoDatos& marco);

  // Refills LBAsigProf with the teacher-subject lines of the current teacher.
  void ListarAsigDeProf() override;
  void TrasCambio() override;

 private:
  QListWidget* lista_ = nullptr;
};

void EnchufarPaginaProf(TMarcoDatos& marco);
