#pragma once
// The check an edited abbreviation passes before its row is read into the
// model, on the subject-names page and on the teachers, groups and rooms
// pages. The lines name subjects and entities by abbreviation, so:
//
// - an abbreviation that lines use is never emptied (a line whose subject or
//   entity is empty is not read back, and would be lost at the next save):
//   the planner is asked the question of the delete of a used name; the
//   row's old abbreviation comes back either way, and Yes asks the page to
//   delete the row (the delete then frees the name as it always does);
// - a rename onto the abbreviation another record already has is asked
//   first, naming that record, because its lines and this record's could no
//   longer be told apart; No puts the old abbreviation back.
//
// A new record (no abbreviation before) is not checked: a repeated
// abbreviation there is accepted and reported by the validation.
//
//   switch (RevisarAbrevNomAsg(DataMod->TablaNomAsg)) {
//     case RevisionAbrev::Borrar: /* delete the row, after the handler */
//     ...
//   }

#include "storage/EventosModelo.h"

namespace zel::dbf {
class Cursor;
}

namespace zel {

enum class RevisionAbrev {
  Sigue,     // nothing to ask, or the planner accepted the rename
  Conserva,  // the old abbreviation was put back in the row
  Borrar     // the old abbreviation was put back; the planner chose to delete the row
};

// The row in edit of Nomasg.dbf (its ID names the record). Asks the delete
// question itself: the subject names' delete asks none.
RevisionAbrev RevisarAbrevNomAsg(dbf::Cursor& tabla);
// The row in edit of the page table of `clase`. An emptied used
// abbreviation is not asked here: the delete the page runs asks it.
RevisionAbrev RevisarAbrevEntidad(ClaseEntidad clase, dbf::Cursor& tabla);

}  // namespace zel
