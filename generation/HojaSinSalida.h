#pragma once
// The leaves of the search may not displace: a candidate cell at which some
// member's group or teacher is held by another ring is passed over, as long
// as the whole check would leave nothing behind. In a packed school most
// leaves meet such a ring at every candidate and fail after walking them all
// (more than half of the leaves of the dense sample school at the high
// level). Here the starts at which a member is held are worked out for the
// whole week at once, from the members' rows, so that such a leaf fails
// without building and walking its candidate list, and the other leaves
// test each candidate with one bit.

#include "generation/CeldasSemana.h"
#include "generation/HojaSinRastro.h"

namespace zel {

// The starts x0 at which some member of the prepared ring meets another ring
// in its group's or teacher's row over its span: the cells at which
// OcupadaSinRastroPreparada goes on to ask about traces. False when a member
// of the ring is placed (its own cells are not in its way, which the rows
// alone cannot tell): then the cells are to be asked one by one.
bool ArranquesTopados(const AnilloPreparado& preparado, CeldasSemana& topados);

}  // namespace zel
