#pragma once
// The feasibility warnings of the pre-generation checks, and the merged grid
// of a line that both the checks and the score read.

#include "model/HorasClase.h"
#include "model/Pruebas.h"

namespace zel {

// The merged grid of a line: everything that restricts it (its own grid and
// code, its teacher, group and room, and for a connected line those of every
// line of its connection) over a week of free cells. 280 cells.
void CuadriculaLinea(int linea, char* cuadricula);
// Free cells of that grid.
int CeldasLibresLinea(int linea);

// Permitted half-hour cells of a group from its count table: two per hour
// whose first half some line allows.
int CeldasPermitidasGrupo(const CuentaHora* tabla);
// Permitted half-hour cells of a teacher or room: each half hour that some of
// its lines allows.
int CeldasPermitidasEntidad(const CuentaHora* tabla);
// Permitted half-hour cells of a room, each counted as many times as the
// room holds classes at once there (its grid's digit), since a room that
// takes two classes together offers each free half hour twice.
int CeldasPermitidasAula(const CuentaHora* tabla, const char* cuadriculaAula);

// Runs the warnings (the planner has agreed to them): heading row, free time
// of every group, teacher and room (also filling CargaGrupo, CargaProfesor,
// CargaAula), the second renumbering, the per-line warnings and the per-hour
// comparisons. Returns 0 when the renumbering's key build or an allocation
// failed; 1 otherwise, the findings being rows that set HayErrores.
[[nodiscard]] int AvisosComprobacion(FuncionRenumerarAsig renumerar);

}  // namespace zel
