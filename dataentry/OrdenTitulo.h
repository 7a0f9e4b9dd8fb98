#pragma once
// The title-click sort of the data grids, on the table side: the page's
// table is ordered by the clicked field, renumbered in that order, read back
// into the model row by row and validated, and the cursor stays on the row
// it was on. The grid side (moving off a lookup editor first, rebuilding the
// titles) is the shared grid behaviour's.

#include <string>

#include "dataentry/EstadoMarco.h"
#include "platform/dbf/Dbf.h"

namespace zel {

// Whether `tabla` is one of the two table objects of the line grids
// (TablaAsig, TablaAsigEstruct).
bool EsTablaDeLineas(const dbf::Cursor* tabla);

struct ResultadoOrden {
  bool hecho = false;            // false: no table, or the click was on N
  std::string campo;             // the field the table is now ordered by
  bool lineasFiltradas = false;  // TablaAsig was re-read while filtered
};

// Sorts TablaActual by `campo` for page `pagina` (whose CampoOrden entry
// becomes the field): on a line table a second click on PROF, GRUP or AULA0
// sorts by the entity's number instead (PROFN, GRUPN, AULAN) and a third
// back by its abbreviation. Then N is renumbered, the errors list emptied,
// the table read back into the model (assignment lines, subject names,
// teacher-subject lines or department lines; the line sub-grid reads only
// the lines it shows and goes to its first row, the others keep the current
// row) and validated, and the placed timetable marked as no longer matching
// the data. Rows whose ID is not below the model's capacity are skipped.
ResultadoOrden OrdenarPorTitulo(PaginaMarco pagina, const std::string& campo);

}  // namespace zel
