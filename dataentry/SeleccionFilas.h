#pragma once
// The Shift-click of the data grids: the selected rows (bookmarks) are
// extended from the selection to the clicked row, walking the table in its
// displayed order and comparing the order numbers N.

#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel {

// Puts `seleccion` in the table's order, then: when the first selected row's
// N is at most `nPulsada`, selects every row from the first selected one
// forward, stopping after the first row whose N is at least `nPulsada` (or
// at the end); otherwise selects every row from the last selected one
// backward, stopping after the first row whose N is at most `nPulsada` (or
// at the beginning). An empty selection stays empty. The table's cursor does
// not move; selected rows the table no longer shows are kept as they are.
void ExtenderSeleccion(dbf::Cursor& tabla, std::vector<dbf::Bookmark>& seleccion,
                       long long nPulsada);

}  // namespace zel
