#pragma once
// Department lines and assignment lines, each built from the other.
//
// A department line plans one subject of a level and course: its hours and
// sessions, how many of the level's groups take it (or which ones), and which
// teachers take how many of them. Creating turns the active lines of one
// department into assignment lines, one per teacher and group, after every
// line has passed its checks; rebuilding and sending gather assignment lines
// back into department lines by subject, level, course and sessions text.

#include <string>
#include <vector>

namespace zel {

// The ids of the groups in use of level `nivel` and course `curso` named by
// the comma list of group letters `texto`. Each item names a group by its
// first character (compared exactly, so a blank is a letter of its own);
// further characters of an item and empty items name nothing. Every group is
// yielded once, in the order of the list; letters of no group are skipped.
std::vector<int> GruposDeLista(const char* nivel, const char* curso, const char* texto);

// Checks every active line of department `depart` into the errors table
// (under the heading "EN DEPARTAMENTOS", table "DEPART", each row at the
// line's row). Returns true when no line failed. Does not empty the table.
bool ComprobarLineasDepart(const std::string& depart);

// The departments page's "Crear Asignaturas desde aquí" for department
// `depart`: reads the page's rows into the model, empties the errors table
// and checks; when a line fails, closes the list with "Hay errores..." and
// creates nothing. Otherwise each new line goes to the first assignment line
// that existed before the run with its subject and group (which takes only
// its teacher) or to a free record, and the lines with an undetermined
// teacher record their candidates as a teacher-subject line; then the page
// tables are rebuilt and "Proceso terminado" is shown. When the records do
// not suffice, the planner is told and nothing is written. Returns the
// number of new lines (0 when nothing was created).
int CrearAsignaturasDepart(const std::string& depart);

// Gathers assignment lines into department lines and rewrites the department
// lines table. With an empty `destino` (rebuild) the lines taken are those
// whose fixed teacher belongs to the department of the current row of
// Depart.dbf, each filed under that department; otherwise (send) the lines
// whose ids `seleccion` lists, filed under `destino`. A line joins the
// department line of its department, subject, level, course and sessions
// text, adding its group and its teacher; when no such line exists it takes
// the lowest free record. When no record is free the planner is told and
// nothing changes. Existing department lines are never removed.
void ReconstruirLineasDepart(const std::string& destino, const std::vector<int>& seleccion = {});

// The gathering itself, for department `departamento` in the mode above
// (`envio` false: rebuild with `departamento` as the filter). Returns false,
// having told the planner and changed nothing, when no record is free.
bool ReunirLineasEnDepart(bool envio, const std::string& departamento,
                          const std::vector<int>& seleccion);

}  // namespace zel
