#pragma once
// The new-solution command of the main window (item "MNuevaSol" of the data
// menu and the toolbar's "Sol." button): it throws the placed timetable
// away and builds a fresh stack of unplaced sessions from the data. The
// document commands also run it when a document was opened without a
// solution (installed with CosturaNuevaSolucion).

namespace zel {

// Asks to save unsaved work first (Yes with a failed or declined save stops
// the command), then asks "SSolucEliminada"; anything but Yes leaves the
// sessions, the views and the flags as they were. Otherwise closes the
// solution views, clears the sessions and free texts, numbers the lines and
// stacks their sessions. A numbering that fails shows the data view (its
// rows are in the errors list); a stack that is built opens a solution
// view. PreguntarComprobaciones is held at 0 while the lines are numbered
// and set to 1 once the stack is built; on every other way out it keeps
// the value it had.
void NuevaSolucClick();

}  // namespace zel
