#pragma once
// The groups page (TabGrupos): the group's record form, with its tutor
// chosen from the teachers, and the lines of the group (DBGridAsigGrup).
// See PaginaEntidades.h.

#include "dataentry/forms/PaginaEntidades.h"

class TPaginaGrup : public TPaginaEntidades {
  Q_OBJECT
 public:
  explicit TPaginaGrup(TMarcoDatos& marco);
};

void EnchufarPaginaGrup(TMarcoDatos& marco);
