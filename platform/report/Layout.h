#pragma once
// The headless layout pass: runs a report's data sources and hooks and
// places its bands into pages of drawing operations.
//
// Bands are placed down the current page column. A band that does not fit
// below the last one moves to the next column, or to a new page after the
// last column; a band taller than the room of a fresh column is cut to it.
// A band without items (a spacer) that does not fit is dropped instead: a
// gap at the foot of a column would only open an empty one.
// A report whose margins and page header leave no room for one detail band
// is refused, and so is a run that would pass a hard limit of pages or rows
// (a need-data callback that never answers "no more"): the refusal is told
// through zel::screen() and no document is returned.

#include <optional>

#include "platform/report/Document.h"
#include "platform/report/Report.h"

namespace zel::report {

inline constexpr int kMaxPages = 10000;
inline constexpr long long kMaxRows = 2000000;

// The cursors of the report are left on the rows they stood on, with their
// ranges as they were.
std::optional<Document> layoutReport(Report& report);

}  // namespace zel::report
