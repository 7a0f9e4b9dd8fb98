#pragma once
// The work tables a document read fills: the departments of its teachers
// (Depart.dbf) and the distinct lines of its free texts (textocel.dbf).

namespace zel {

// Gives every used teacher without a department the department "-", then
// adds to the departments table each teacher's department it lacks, and "-"
// when the table is left empty.
void AnadirDepartamentosDeProfesores();

// Adds to the free-text words table every non-empty line of the placed free
// texts that the table does not hold yet.
void AnadirTextosCeldaDeTextosLibres();

}  // namespace zel
