#pragma once
// AnillosIguales for the twin test of the conflict search, remembered by
// ring numbers. The twin test asks it for the occupant of the member's group,
// teacher and room cell, for every member of the ring being tried; on a
// school whose connections join a whole level, the ring tried and the
// occupants are rings of tens of members each (the columns of one
// connection), and one answer takes a walk of one around the other for each
// of its members. The answer depends only on the two rings' members (their
// lines and lengths), which stay as they are while one ring numbering is in
// force: so it is kept per pair of ring numbers for that numbering.

namespace zel {

// AnillosIguales(a, b), remembered while the ring numbering is in force.
bool AnillosIgualesNumerados(int a, int b);

}  // namespace zel
