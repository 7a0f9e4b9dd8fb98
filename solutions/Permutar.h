#pragma once
// Permuting sessions: the planner marks up to nine sessions one by one
// (CeldasMarcadas, entries 1 .. 9 in the order marked) and then moves them
// along a cycle: each marked session takes the place of the next marked one,
// the last takes the place of the first. Every move is explained into the
// change preview; an impossible or refused cycle is undone as a whole and
// keeps the marks, one that stands clears them.

#include "solutions/EdicionCelda.h"

namespace zel {

// The session the command works on at `celda`: the cell's session, else,
// when the edit texts name one, the session the search finds from 0; -1
// none (nothing happens then).
int SesionParaPermutar(const CeldaVista& celda);

// "&Marcar": removes the mark of s's ring when it has one (the later marks
// move up one number), else marks s with its place: the start of its ring
// when it is at `celda`, else the cell itself (a found session marked on an
// empty cell moves there). A tenth mark is refused. Returns the entry
// marked, 0 after a removal, -1 when refused.
int MarcarParaPermutar(int s, const CeldaVista& celda);

// The number of marks in use.
int NumCeldasMarcadas();

// "&Permutar": the cycle over the marks, through the change preview.
// Returns the preview's answer (CAMBIOS_PONER when none was needed),
// CAMBIOS_NO_PONER when the cycle was impossible or refused, and 0 with
// fewer than two marks. The solution is marked modified only when the cycle
// stands; "Poner desplazadas (&Generar)" places the displaced rings again
// through the generation.
int PermutarMarcadas();

}  // namespace zel
