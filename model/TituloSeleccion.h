#pragma once
// The title of the selection dialogs that come before a timetable is printed
// or copied: it names what the active view shows, in the planner's language.
// It is a message of its own for each view, not the form's caption in the
// language file: a single caption there read "teachers" on every page.

#include <string>

namespace zel {

// Views 1 to 3: one teacher, group or room; 4 to 6: all of a kind.
std::string TituloSeleccion(int vista);

}  // namespace zel
