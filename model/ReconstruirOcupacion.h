#pragma once
// The occupancy grids rebuilt from the cells the sessions hold, ring by ring.
// The document reader and the regeneration share it: both have a stack whose
// sessions carry cells that the grids do not show yet.

namespace zel {

// Puts every placement the sessions hold back through the ring placement
// (PonAnillo), ring by ring in session order, on grids the caller has
// emptied. A ring is left unplaced (every real member's Celda -1) when a
// member lies outside the week, when its members disagree on the ring's
// start, or when it clashes with a ring placed before it. Moves the progress
// meter (even percentages). Returns how many real sessions that held a cell
// were left unplaced.
int ReconstruirOcupacionAnillos();

}  // namespace zel
