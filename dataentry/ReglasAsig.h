#pragma once
// Two rules of the assignment-lines page that need no window: the sessions
// text a line gets when the planner types its hours and leaves SESI empty,
// and the filter expression of the page's five filter boxes.

#include <string>

#include "model/Seams.h"

namespace zel {

// The default sessions text for an hours text (Windows-1252, '\xBD' is the
// half mark), from its number of half hours n:
//   n <= 28       "1" n div 2 times, then "\xBD" when n is odd;
//   29 <= n <= 56 "2" n div 4 times, then "1" when n mod 4 is 2 or 3, then
//                 "\xBD" when n is odd;
//   n >= 57       the empty text (as for an empty hours text).
std::string SesionesPorDefecto(const std::string& horas);

// The filter expression of the boxes, terms in the order subject, teacher,
// group, room, connection joined by " AND "; the empty text when no box
// filters. A box whose text is blank once trimmed adds nothing; the others
// compare ASIG, PROF, GRUP or AULA0 (only the first room) with the text as
// typed, quoted so that no text can add a condition of its own. The
// connection box must hold a whole number k of 1 to 999 (blanks around it
// allowed); it compares NCONFLEX when connection k is flexible, NCON
// otherwise, with k written as the table holds it ("005"); anything else adds
// nothing.
std::string ConstruirFiltroAsig(const FiltrosAsig& filtros);

// The whole number of a connection box, or 0 when its trimmed text is not one
// of 1 to 999.
int ConexionDeFiltro(const std::string& texto);

}  // namespace zel
