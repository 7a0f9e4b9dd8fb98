#pragma once
// The sort buttons, the line sub-grid's focus and the bulk-creation
// launchers of the teachers, groups and rooms pages, without their widgets.
//
//   OrdenarEntidades(ClaseEntidad::Profesor, 4);   // "Depart." (button Tag 4)
//   AnadirEntidades(ClaseEntidad::Aula, [&] { return dialogo.Ejecutar(); });
//
// Sorting changes no number N: only the order of the rows, the pick lists
// and the active solution view, and the row numbers FilaProf (FilaGrup,
// FilaAula) the checks number their errors with.

#include <functional>
#include <string>

#include "storage/EventosModelo.h"

namespace zel {

// 1 while one of the line sub-grids (teachers, groups, rooms, connections)
// has the focus; the preference loader then also loads the line under the
// cursor.
extern int LineasConFoco;

// The index of a sort button by its Tag: teachers 1 N, 2 ABREV, 3 NOMBRE,
// 4 DEPART; groups 1 N, 2 ABREV, 3 TNCG (turn, level, course, group); rooms
// 1 N, 2 NOMBRE, 3 ABREV, 4 EDIFICIO. Empty for any other Tag.
std::string IndiceOrdenEntidades(ClaseEntidad clase, int tag);

// Orders the page table, its pick list, the bulk dialog's staging table and
// the active solution view's table of the kind by the button's index, empties
// the errors list and reads the page table back into the model in the new
// order (which runs the checks of the kind). False for an unknown Tag.
bool OrdenarEntidades(ClaseEntidad clase, int tag);

// Entering a line sub-grid: LineasConFoco is set and, when the sub-grid
// shows no line, a new line is started in it (the new-record event gives it
// the page's current abbreviation). Leaving it clears LineasConFoco.
void EntrarSubRejilla();
void SalirSubRejilla();

// Runs a bulk-creation dialog of the kind (`dialogo`, which writes the work
// tables directly and answers whether it wrote anything) with the page
// table's controls disabled, then reads back what the dialog may have
// added: teachers read prof.dbf before and after; rooms aula.dbf after;
// groups the subject names, the assignment lines (asig.dbf ordered by N)
// and grup.dbf after. The document and the data are marked modified only
// when the dialog wrote something, so a cancelled dialog asks for no save.
void AnadirEntidades(ClaseEntidad clase, const std::function<bool()>& dialogo);

}  // namespace zel
