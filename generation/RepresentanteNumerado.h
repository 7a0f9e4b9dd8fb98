#pragma once
// SesionDeAnillo for the conflict search, from what is kept per ring number.
// The search lists a ring by its representative every time it meets a ring
// not listed yet, and finding it walks the whole ring (a connection's rings
// have dozens of members). The representative depends only on the ring's
// real members and their Desplazamiento + Pieza, which stay as they are while
// one ring numbering is in force (every writer of the links or the pieces
// puts the numbering out of force): so the smallest offset and the member
// that holds it, when only one does, are kept per ring number for that
// numbering.

namespace zel {

// SesionDeAnillo(s), answered from the kept ring where it can be (always,
// but for a session met away from its ring's several first members).
int RepresentanteNumerado(int s);

}  // namespace zel
