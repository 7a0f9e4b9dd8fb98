#pragma once
// Pre-generation checks: whether the school's data may be scheduled.
//
// Pruebas renumbers the assignment lines in the order the planner sees them,
// runs every validator, rebuilds the keys, computes the class hours of every
// group, teacher and room, the free cells of every line and the size of every
// connection, and then, when PreguntarComprobaciones is set and the planner
// agrees, runs the feasibility warnings. Every finding is a row of the errors
// list; any row that names a record stops the generation until the data are
// corrected or the planner declines the warnings.
//
// It runs inside Numerar, which allocates the arrays it fills (OrdenAsig,
// HorasClasePor*, Carga*; see Numerar.h).

#include "platform/core/Seam.h"

namespace zel {

// 1 when the data may be scheduled; 0 when a validator or a warning found
// something, the key build or an allocation failed, or there is no subject
// name or no assignment line. Leaves ClavesPendientes at 1.
[[nodiscard]] int Pruebas();

// Renumbering of the assignment lines: writes into InfoSesAsig::N each line's
// row (from 1) in the order the data view shows its assignment page, running
// AsignaClav on the way; returns AsignaClav's result. `fase` 1 is the first
// renumbering (before the validators), 2 the second (before the per-line
// warnings).
using FuncionRenumerarAsig = int (*)(int fase);
// The data module may install one that re-sorts its own tables over this
// seam's holder (model/Seams.h); the standard one serves otherwise.
Seam<int(int)>& CosturaRenumerarAsig();
// The standard renumbering: posts the assignment tables, builds the keys and
// numbers the lines in the display order of the assignment page
// (ValidacionVista.h), or in index order of the lines in use while no data
// view shows them.
int RenumerarAsigEnOrden(int fase);

}  // namespace zel
