#pragma once
// The session stack: the sessions of every assignment line in the order of
// difficulty left by Numerar, easiest line at index 0 and the hardest at
// UltimaSesion (the last index, -1 when the stack is empty). Connected
// sessions form rings from their connection's matrix, at the position of the
// connection's easiest member; a session longer than one duration unit forms
// a ring of one-unit pieces. The generation walks the stack from the top.

namespace zel {

// Builds the stack from OrdenAsig and releases OrdenAsig; empties the
// occupancy and sets HaySolucion. Returns 0, with the stack and OrdenAsig as
// they were, when the sessions would not fit in the session array (reported
// as an allocation failure) or when there is no numbering to stack.
[[nodiscard]] int Apila();

// Session records the stack of the current OrdenAsig would need.
int SesionesNecesarias();

}  // namespace zel
