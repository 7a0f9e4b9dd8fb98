#pragma once
// The bridge between the assignment lines of the model (the master copy) and
// asig.dbf, which the assignment grid and the line sub-grids edit through
// TablaAsig and TablaAsigEstruct.
//
// Column mapping, model to row (the writer) and row to model (the row
// parser):
//   N            1, 2, 3 ... in record order / the line's row number
//   ID           the record id / selects the record
//   ASIG, ACTIV  texts; ids by BuscaNomAsig, SIN_VALOR for no name
//   GRUP, PROF   texts; ids by BuscaEntidad, SIN_VALOR for no entity; a PROF
//                beginning with '*' is INDETERMINADO
//   AULA0..4     texts, compacted to the front when read; the room id is
//                SIN_VALOR for none, INDETERMINADO for two or more rooms or a
//                single text with '*', else the room named by the first
//   EDIFICIO, TIPO  one character (TIPO blank when the cell is empty)
//   NALUM        "%d", empty for 0
//   NCON, NCONFLEX  "%03d" for 1..999, empty otherwise; read back, a value
//                outside 1..999 (an empty cell too) is SIN_VALOR
//   NIVELCON     "%d" for 1..20; outside is SIN_VALOR
//   NHORAS, SESI, SESICON  texts
//   PREF, CUAD1, CUAD2  written from the model, never read: the line keeps
//                its preference code and grid
//   PROFN, GRUPN, AULAN  sort keys, never read: the N of the teacher, group
//                and room (INDETERMINADO, or SIN_VALOR when unresolved); the
//                write-back of a row puts the same values, so a row edited
//                once sorts among the others by the same numbers.

#include "model/Modelo.h"
#include "platform/dbf/Dbf.h"

namespace zel {

// Rebuilds asig.dbf from the model. Closes every table object on the file
// first (TablaAsig, TablaAsigEstruct, TablaAsigEditSes), since the file
// cannot be re-created while one holds it. When it still cannot be made, the
// planner has been told, nothing more happens and false is returned; the
// model is untouched. A row the table refuses is told too, and the table is
// left empty (never short of lines) with false returned. Leaves TablaAsig
// open on its first row and TablaAsigEstruct closed.
[[nodiscard]] bool CargarTablaAsig();

// Rebuilds every line of the model from TablaAsig, every row once in the
// table's order, with the table's filter off meanwhile (it is put back, as is
// the current row). Lines whose rows are gone are freed. Rebuilds keys and
// connections, adds the missing teacher-subject records of '*' lines and
// leaves TablaAsigEstruct open. A table without rows leaves the model as it
// was.
void LeerTablaAsig();

// Reads the current row of `tabla` (TablaAsig or TablaAsigEstruct) into line
// `id` (nothing when id is not below CapLineas) and writes the normalised
// values back into the row, except while SinRefresco is set.
void LeerRegistroAsig(dbf::Cursor& tabla, int id);

// Writes the normalised values of line `id` into the current row of `tabla`
// (compacted rooms, PROFN, GRUPN, AULAN, the "%03d" connection numbers) and
// posts it. Does nothing while CargandoDatos or SinRefresco is set.
void NormalizarFilaAsig(dbf::Cursor& tabla, int id);

// The sort keys of a line: the N of its teacher, group and room by the rules
// above.
int NumeroProfLinea(const LineaAsig& linea);
int NumeroGrupoLinea(const LineaAsig& linea);
int NumeroAulaLinea(const LineaAsig& linea);

}  // namespace zel
