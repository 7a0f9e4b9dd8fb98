#pragma once
// Rebuilding the occupancy grids from the sessions of a document just read.

namespace zel {

// Puts every stored placement back through the ring placement, ring by ring
// in session order. A ring is left unplaced (every member's Celda -1) when a
// member lies outside the week, when its members disagree on the ring's
// start, or when it clashes with a ring placed before it. Then records, for
// the sessions of undetermined-teacher lines, the teacher-subject line their
// teacher serves, and counts the candidate-teacher uses again from the
// sessions (RecuentaUsosProf). Moves the progress meter. Returns how many stored-placed sessions
// (members of such rings) were left unplaced.
int ReconstruirOcupacion();

}  // namespace zel
