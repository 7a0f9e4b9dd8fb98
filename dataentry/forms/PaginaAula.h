#pragma once
// The rooms page (TabAulas): the room's record form and the lines whose only
// room it is (DBGridAsigAula); on the undetermined room "*" the lines whose
// room is chosen at placement. See PaginaEntidades.h.

#include "dataentry/forms/PaginaEntidades.h"

class TPaginaAula : public TPaginaEntidades {
  Q_OBJECT
 public:
  explicit TPaginaAula(TMarcoDatos& marco);
};

void EnchufarPaginaAula(TMarcoDatos& marco);
