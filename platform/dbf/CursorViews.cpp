// What Cursor offers to views: rows read by position without moving the
// cursor, notices with several listeners, and the disabled-controls count.
#include <algorithm>

#include "platform/dbf/Cursor.h"

namespace zel::dbf {

const std::string& Cursor::filePath() const {
  static const std::string none;
  return table_ ? table_->path() : none;
}

// A closed cursor reports version 0.
std::uint64_t Cursor::tableVersion() const { return table_ ? table_->version() : 0; }

// Fills two mirrored lists in one walk over the range. If the order is records 3, 0, 2 of four and
// 0 is hidden by the filter, rows_ becomes {3, 2} and rowOfRecord_ {-1, -1, 1, 0}.
void Cursor::buildRowCache() {
  if (!table_) {
    rows_.clear();
    rowOfRecord_.clear();
    return;
  }
  // Both stamps must match: one moves with order, range or filter, the other with writes to the
  // table. rowsStamp_ starts at a value orderStamp_ does not have, so the first call builds.
  if (rowsStamp_ == orderStamp_ && rowsVersion_ == table_->version()) return;
  rows_.clear();
  rowOfRecord_.assign(table_->physicalCount(), -1);
  std::size_t b = 0, e = 0;
  bounds(b, e);
  for (; b < e; ++b) {
    const std::uint32_t r = at(b);
    if (!visible(r)) continue;
    rowOfRecord_[r] = static_cast<int>(rows_.size());
    rows_.push_back(r);
  }
  rowsStamp_ = orderStamp_;
  rowsVersion_ = table_->version();
}

int Cursor::rowCountInOrder() {
  buildRowCache();
  return static_cast<int>(rows_.size());
}

Bookmark Cursor::bookmarkAt(int position) {
  buildRowCache();
  if (position < 0 || position >= static_cast<int>(rows_.size())) return kNoBookmark;
  return rows_[static_cast<std::size_t>(position)];
}

int Cursor::positionOfRow(Bookmark row) {
  buildRowCache();
  if (row < 0 || row >= static_cast<Bookmark>(rowOfRecord_.size())) return -1;
  return rowOfRecord_[static_cast<std::size_t>(row)];
}

int Cursor::subscribe(Listener listener) {
  // Ids are counted upwards from 1 and not reused after an unsubscribe.
  listeners_.emplace_back(++nextListener_, std::move(listener));
  return nextListener_;
}

void Cursor::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Cursor::enableControls() {
  // A surplus call is ignored, so the count cannot go negative.
  if (controlsDisabled_ == 0) return;
  if (--controlsDisabled_ == 0) notify(Notice::ControlsEnabled);
}

void Cursor::orderChanged() {
  // Raised before the notice, so that a listener asking for positions gets a rebuilt cache.
  ++orderStamp_;
  notify(Notice::OrderChanged);
}

void Cursor::notify(Notice notice, const std::string& field) {
  if (listeners_.empty()) return;
  // By id: a listener may subscribe or unsubscribe others while it runs, and
  // one removed meanwhile is not called any more.
  std::vector<int> ids;
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == listeners_.end() || !it->second) continue;
    // The copy keeps the function alive if the listener unsubscribes itself while it runs.
    const Listener listener = it->second;
    listener(*this, notice, field);
  }
}

}  // namespace zel::dbf
