#pragma once
// The work tables a document read fills: the departments of its teachers
// (Depart.dbf) and the distinct lines of its free texts (textocel.dbf).
//
// A table that cannot be opened or refuses a row is reported to the planner
// once (the first failure ends the filling) and the call returns false.

namespace zel {

// Gives every used teacher without a department the department "-", then
// adds to the departments table each teacher's department it lacks, and "-"
// when the table is left empty.
[[nodiscard]] bool AnadirDepartamentosDeProfesores();

// Adds to the free-text words table every non-empty line of the placed free
// texts that the table does not hold yet.
[[nodiscard]] bool AnadirTextosCeldaDeTextosLibres();

}  // namespace zel
