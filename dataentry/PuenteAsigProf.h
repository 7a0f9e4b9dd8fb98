#pragma once
// The bridge between the teacher-subject records of the model and
// AsigProf.dbf (TablaAsigProf), and the records that every '*' line needs.
//
// Column mapping, model to row and row to model:
//   N             1, 2, 3 ... in record order / FilaAsigProf of the record
//   ID            the record id / selects the record
//   ASIG          text; subject id by BuscaNomAsig (SIN_VALOR for no name)
//   NIVEL, CURSO  texts
//   PR1..PR10     teacher texts; a lone "*" is read as the empty text; the
//                 teacher is the one whose abbreviation is the text, else
//                 SIN_VALOR (a pattern names no teacher)
//   NGR1..NGR10   "%d", empty for 0; read only for a resolved teacher

#include "platform/dbf/Dbf.h"

namespace zel {

// For every '*' line of a known group, makes sure a teacher-subject record
// exists for its subject and the group's level and course: a missing one
// takes the first free record, with no teachers. Stops quietly when every
// record is in use.
void CrearAsigProfIndeterminados();

// Rebuilds AsigProf.dbf from the records.
void CargarTablaAsigProf();

// Rebuilds every record from TablaAsigProf (records without a row are
// freed), keeping the current row, then validates the records.
void LeerTablaAsigProf();

// Reads the current row of `tabla` into record `k` (nothing when k is not
// below CapAsigProf). A row whose subject is "-", empty or "." is not read
// and the record keeps what it holds.
void LeerRegistroAsigProf(dbf::Cursor& tabla, int k);

}  // namespace zel
