#pragma once
// Splitting a session into one-unit sessions ("Disgregar").
//
// A session of several units is held as a ring of one-unit records that are
// always placed together. Splitting turns every piece into a session of its
// own, one unit long, that can be moved, removed and placed on its own. A
// session of a normal connection splits the whole connection: every unit
// column of its matrix becomes a ring of its own, made of the column's
// sessions (fillers included) in row order. A session that belongs only to a
// flexible connection is left as it is.
//
// Only the model changes; placed sessions stay where they are, since every
// record already holds its own start slot and cells. The session panel, the
// edit dialog and the changes of the week's structure call it with the
// session's index.

namespace zel {

// Splits the session `sesion` as described above and marks the solution
// modified. Nothing happens for -1 or an index outside the session stack.
void DisgregarSesion(int sesion);

}  // namespace zel
