#pragma once
// What the hooks of a report see of the run in progress, and how they ask
// for a new page or a new page column.

#include <QDateTime>
#include <vector>

#include "platform/report/Sheet.h"

namespace zel::report {

class RunControl {
 public:
  enum class Break { None, Column, Page };

  // The page being filled, from 1 (0 before the first page starts).
  int pageNumber() const { return page_; }
  // Records (or need-data rows) of the detail band met so far, printed or
  // not; the current one included.
  int detailNumber() const { return detail_; }
  // The time the run started; date and time items print it.
  const QDateTime& printedAt() const { return printedAt_; }
  // The height left in the current page column below the last band placed,
  // and the height of a fresh column below the page header. A hook that
  // knows how tall the block it starts will be can keep it in one piece by
  // asking for a new column when it does not fit the room left.
  double roomLeft() const { return roomLeft_; }
  double freshRoom() const { return freshRoom_; }

  // The band being printed (when asked from its before-print hook) or the
  // next band (when asked from a need-data callback) starts on a new page.
  // Asked while the current column holds no band yet, nothing happens: the
  // layout never leaves an empty page or column behind.
  void newPage() { request_ = Break::Page; }
  // The same for the next page column; in the last column it is a new page.
  void newColumn() {
    if (request_ != Break::Page) request_ = Break::Column;
  }
  Break pendingBreak() const { return request_; }

  // The tables recorded so far in this run (Sheet.h): a hook that knows the
  // structure of what it prints adds it here for the table savers.
  std::vector<Sheet>& sheets() { return sheets_ != nullptr ? *sheets_ : spare_; }

 private:
  friend class Layouter;
  int page_ = 0;
  int detail_ = 0;
  QDateTime printedAt_;
  Break request_ = Break::None;
  double roomLeft_ = 0;
  double freshRoom_ = 0;
  std::vector<Sheet>* sheets_ = nullptr;
  std::vector<Sheet> spare_;  // outside a layout run
};

}  // namespace zel::report
