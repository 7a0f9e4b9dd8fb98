#pragma once
// The explanation of a hand placement: before the current session's ring
// (or the current free text) goes to a cell, the planner is told where it
// goes, which rules it breaks, which rings must make room, which free texts
// disappear, and whether it can be done at all. The lines go into the
// changes dialog's record, the moves into combination record 200, and the
// rings to take out into the caller's displaced-ring list.

#include "generation/VerCambios.h"

namespace zel {

// Entries of the displaced-ring list a hand placement passes (-1 free); the
// placement check fills the first TAM_LISTA_DESPLAZADAS of them.
constexpr int TAM_LISTA_MANUAL = 40;

// Explains placing SesionActual's ring with its start at `celda`, or, with
// no current session, TextoLibreActual at `celda`. Sets `imposible` and
// `problemas` to 1 when due, never clears them (several calls may share
// them). May choose rooms and candidate teachers on the way. A change whose
// moves do not fit record 200 is impossible ("Exceso de sesiones para
// desplazar.").
void ExplicaColocacion(ExplicacionCambios& dialogo, int celda, int& imposible, int& problemas,
                       int* lista);

// Fills Desplazadas with the rings record 200 takes out and does not place
// again, in move order, and sets CombinacionActual to 200.
void ListaDesplazadas();

}  // namespace zel
