#pragma once
// The status text of a timetable view: a short summary of the timetable on
// show (hours placed and unplaced, and for teachers the gaps and the
// presence, plus the number of reassigned sessions) that the session panel
// shows below its session. The frame chooses the view and the page and
// repaints the grid; this part only counts and writes.

#include <string>

#include "model/Modelo.h"

namespace zel {

// Sessions of the whole stack reassigned away from entity `indice`: for a
// teacher, sessions whose teacher or chosen teacher is the entity and that
// have a reassigned teacher; for a group, sessions of the group with a
// reassigned group; for a room, sessions whose room or chosen room is the
// entity and that have a reassigned room. Sessions, not cells.
int ContarReasignadas(const HorarioEntidad* entidades, int indice);

// The status text of timetable view `vista` (1 .. 6) for entity `indice` of
// the view's kind, translated piece by piece (keys "SProfesor", "SGrupo",
// "SAula", "SPuestas", "SSinPoner", "SHuecos", "SReasig", "SPermanencia").
// Cells are shown halved with one decimal, the reassigned count with one
// decimal; the decimal point is always a point. Empty for another view
// number, for a single-timetable view while there is no entity of its kind,
// and for a free record (no entity to count the hours of). The text is written whole, however long
// the names are. When the view's settings show fewer hours than the day has, a last line says so
// (key "SHorasOcultas"), naming the hours shown and those of the day.
std::string TextoEstadoHorario(int vista, int indice);

}  // namespace zel
