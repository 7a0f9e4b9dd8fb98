#pragma once
// Find and replace in one column of a page table, without a window: the
// find dialog reads its texts and options and calls these on the data
// view's current table and the field of its grid's current column.
//
//   OpcionesBusqueda opciones;                 // case folded, part of the value
//   if (!BuscaSiguiente(tabla, "ASIG", "mat", opciones)) ...;  // end of the list
//   ReemplazarTodo(tabla, "ASIG", "MAT", "ZMAT", opciones);
//
// The current row itself is never tested by a search: it starts one row
// forward (or back). Values are Windows-1252 texts as the table gives them.

#include <string>

#include "platform/dbf/Dbf.h"

namespace zel {

struct OpcionesBusqueda {
  // "Mayúsculas o minúsculas": upper and lower case match each other.
  bool mayusculasOMinusculas = true;
  // "Palabra completa": the whole value must equal the text.
  bool palabraCompleta = false;
  // Direction item 1: towards the first row.
  bool haciaAtras = false;
};

// Whether `valor` matches `texto`: equal with palabraCompleta (so an empty
// text matches the empty cells), else `texto` occurs in it (an empty text
// then matches nothing); with mayusculasOMinusculas both are upper-cased
// first.
bool CoincideTexto(const std::string& valor, const std::string& texto,
                   const OpcionesBusqueda& opciones);

// Moves the cursor row by row in the chosen direction to the next row whose
// `campo` matches. Not found: the cursor stands on the last (forward) or
// first (backward) row and false comes back.
bool BuscaSiguiente(dbf::Cursor& tabla, const std::string& campo, const std::string& texto,
                    const OpcionesBusqueda& opciones);

// Replaces the whole value of `campo` in the current row when that value
// matches `texto` (the row is left in edit: the next move posts it);
// otherwise nothing is overwritten and the cursor goes on to the next match.
// Returns false when the current row did not match and no later row does.
bool ReemplazarActual(dbf::Cursor& tabla, const std::string& campo, const std::string& texto,
                      const std::string& reemplazo, const OpcionesBusqueda& opciones);

// Replaces the whole value of `campo` in every matching row after the
// current one in the chosen direction. The rows are collected first and
// edited afterwards, so a replacement that moves its row in the table's
// order (the order's own field) neither skips a match nor meets a row
// twice. Every edit is posted; the cursor ends on the last (forward) or
// first (backward) row. Returns the rows replaced.
int ReemplazarTodo(dbf::Cursor& tabla, const std::string& campo, const std::string& texto,
                   const std::string& reemplazo, const OpcionesBusqueda& opciones);

}  // namespace zel
