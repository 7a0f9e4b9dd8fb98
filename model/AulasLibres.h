#pragma once
// Free candidate rooms for a session whose room is undetermined: the room of
// an already placed session of its line first, then every room matching the
// line's room patterns, filtered by the rooms other members of the ring hold
// and by free layers over the span.

#include <cstdint>

#include "model/Modelo.h"

namespace zel {

constexpr int TAM_AULAS_LIBRES = 400;

// Fills `out` (TAM_AULAS_LIBRES entries, -1 = none) for session s at cell c
// over `longitud` cells. Returns the number of entries written before the
// filtering (0 when s's room is not undetermined); callers scan all entries.
// `sello`: as for AulasCandidatasLinea, a stamp under which the rooms and the
// lines' patterns cannot change (0 for none).
int AulasLibres(const Sesion& s, int c, int longitud, int* out, uint64_t sello = 0);

}  // namespace zel
