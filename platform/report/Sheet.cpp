/*
 * Sizes a table's grid and merges cells downwards into blocks; blocks are built from the top row
 * down, since each call extends one by a single row.
 */
#include "platform/report/Sheet.h"

#include <algorithm>

namespace zel::report {

void Sheet::resize(int rows, int columns) {
  cells.assign(static_cast<std::size_t>(std::max(0, rows)),
               std::vector<SheetCell>(static_cast<std::size_t>(std::max(0, columns))));
}

SheetCell* Sheet::cell(int row, int column) {
  if (row < 0 || column < 0 || row >= static_cast<int>(cells.size())) return nullptr;
  std::vector<SheetCell>& r = cells[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(r.size())) return nullptr;
  return &r[static_cast<std::size_t>(column)];
}

void Sheet::continueBlock(int row, int column) {
  SheetCell* here = cell(row, column);
  if (here == nullptr || row == 0) return;
  int top = row - 1;
  while (top > 0 && cell(top, column)->covered) --top;
  SheetCell* first = cell(top, column);
  // A block over rows 0 and 1 has rowSpan 2, so 0 + 2 equals row 2 and it may grow; one that stops
  // short of this row is left alone.
  if (first->covered || top + first->rowSpan != row) return;
  ++first->rowSpan;
  *here = SheetCell{};
  here->covered = true;
}

}  // namespace zel::report
