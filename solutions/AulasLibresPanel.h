#pragma once
// The free-room list of the session panel's room reassignment box: which
// rooms could take the selected session where it stands, written into the
// work table stocup.dbf with the free rooms first (OCUP empty) and every
// other room marked "X".

#include "model/Modelo.h"

namespace zel {

class TDataMod;

constexpr int TAM_LISTA_AULAS_PANEL = 400;

// The rooms free for session s from cell `celda` over `celdas` half hours:
// every used room, in room order, that at each of those cells has a free
// layer among the uses its grid allows there (a room that allows none, 'z',
// is never free). `lista` gets TAM_LISTA_AULAS_PANEL entries, -1 after the
// last; returns how many are listed. A session that is not placed has no
// cells to test: every room is listed.
int AulasLibresSesion(int s, int celda, int celdas, int* lista);

// Refills stocup.dbf for the selected session (SesionSeleccionada): one row
// per room in room order (N from 1, ID, OCUP "X" for a room not free,
// ABREV, NOMBRE), under the bulk flag CargandoDatos, and leaves the table
// open on its first row in OCUP order. False, after telling the planner,
// when the table cannot be emptied, opened or written.
[[nodiscard]] bool LlenarAulasLibres(TDataMod& datos);

}  // namespace zel
