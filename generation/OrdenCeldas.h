#pragma once
// The cells worth trying for a ring, in the order to try them: days in an
// every-other-day order from the teacher's least-loaded day; within a day the
// mandatory cells first, then free cells from a random whole hour, then
// start-of-interval, end-of-interval, not-desired and prohibited cells.
// Cells marked 'z' (and digits) are never offered.

#include "generation/CeldasSemana.h"
#include "model/Modelo.h"

namespace zel {

// Entries of a candidate list: one per cell of the week (2 x NumDias x
// NumHoras, at most CELDAS_SEMANA); -1 after the last candidate.
constexpr int TAM_LISTA_CANDIDATAS = CELDAS_SEMANA;

// Fills `lista` (TAM_LISTA_CANDIDATAS entries) for the ring of session a (its
// representative) and returns the number of candidates, so that the search
// walks only those. A connection filler leaves the list untouched (0).
// The line's allowed cells are laid out day by day in offering order once and
// kept per line and step, checked against the line's allowed cells as the
// kept grids are (CacheRejillas.h); a list is then a copy of short runs.
int OrdenHuecosCandidatos(int a, int* lista);

// The cells OrdenHuecosCandidatos(a, ...) lists, as a set and without a
// draw: a search that finds none of them usable need not build the list.
CeldasSemana CeldasCandidatas(int a);
// The random draws OrdenHuecosCandidatos(a, ...) makes, in the same order,
// without building the list: skipping a list must leave every later draw of
// the run as it was.
void SorteosOrdenHuecos(int a);

// The day on which the session's teacher has the fewest occupied cells (scan
// from a random day; full days never; 0 when none qualifies or no teacher).
int DiaMenosCargado(int s);

// The distance between two start cells tried in a day for session s.
int PasoCandidatas(const Sesion& s);

}  // namespace zel
