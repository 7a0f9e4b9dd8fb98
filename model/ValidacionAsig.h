#pragma once
// Validation of the assignment lines into the errors table (table "ASIG").
// Each line's row is the field N of its per-line information (InfoSesAsig),
// refreshed from the data view's display order, or from the index order of
// the lines in use when there is no data view.

namespace zel {

// Validates every line: refreshes the row numbers, writes the heading and
// every finding, sets NumLineas to one past the highest line in use, and
// keeps the assignment page unfiltered while there are findings.
void ComprobarAsig();

// Validates the line at `indice` (nothing for a free line). Trailing blanks
// of its texts are removed in the model; a '½' in its hours or session texts
// switches MediasHoras to 1.
void ComprobarLineaAsig(int indice);

}  // namespace zel
