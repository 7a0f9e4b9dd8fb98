/*
 * Walks and edits the rows of one dBase table through a current record number, an optional index
 * order, a key range and a filter. Moves first settle any pending edit, then scan positions
 * between the bounds of the order, skipping rows that are deleted or filtered out, and finally
 * tell the listeners. Edits work on a copy of the record that reaches the table only in post;
 * cancel drops it. The table object is shared, so its rows may change through others, and event
 * handlers may change the cursor's state, which is why state and row are checked again after them.
 */
#include "platform/dbf/Cursor.h"

#include <algorithm>

#include "platform/core/TextosFallo.h"
#include "platform/dbf/Database.h"

namespace zel::dbf {

Cursor::~Cursor() {
  // Closing first removes the write listener, whose lambda holds this pointer; Destroyed is
  // therefore the last notice sent.
  close();
  notify(Notice::Destroyed);
}

Status Cursor::open(const Database& db, const std::string& tableName) {
  return openFile(db.tablePath(tableName), tableName);
}

Status Cursor::openFile(const std::string& path, const std::string& tableName) {
  // The old table is let go before the new one is tried, so a failed open leaves the cursor
  // inactive, not on its former table.
  close();
  std::shared_ptr<Table> table;
  Status status = Table::open(path, tableName, table);
  if (!status) {
    error_ = status.message;
    return status;
  }
  table_ = table;
  name_ = tableName;
  state_ = CursorState::Browse;
  // Order, range and filter refer to tags and fields of the previous table, so none of them may
  // carry over to this one.
  tag_ = -1;
  indexName_.clear();
  ranged_ = false;
  rangeLowValues_.clear();
  rangeHighValues_.clear();
  filter_ = Filter();
  filterText_.clear();
  filtered_ = false;
  error_.clear();
  ++orderStamp_;
  // Forwards writes reported by the table to this cursor's own listeners. The returned handle is
  // needed by close to unregister.
  tableListener_ = table_->addWriteListener([this] { notify(Notice::TableWritten); });
  // Listeners hear Opened before the row notice that first() sends.
  notify(Notice::Opened);
  first();
  return Status::success();
}

void Cursor::close() {
  // Remembered before the reset, so closing an inactive cursor sends no notice. A pending edit is
  // discarded here, neither posted nor announced as cancelled.
  const bool wasOpen = table_ != nullptr;
  if (wasOpen && tableListener_) table_->removeWriteListener(tableListener_);
  tableListener_ = 0;
  table_.reset();
  ++orderStamp_;
  state_ = CursorState::Inactive;
  buffer_.clear();
  memos_.clear();
  modified_ = false;
  cur_ = -1;
  bof_ = eof_ = true;
  if (wasOpen) notify(Notice::Closed);
}

// Returns false so that callers can record the error and leave in one statement.
bool Cursor::fail(const std::string& what) {
  error_ = PrefijoTabla(name_) + what;
  return false;
}

bool Cursor::fieldFail(const std::string& field, const std::string& what) {
  return fail(Texto(fallo::kCampo) + " '" + field + "': " + what);
}

// ---- structure ------------------------------------------------------------

const std::vector<FieldDef>& Cursor::fieldDefs() const {
  // A reference must be returned even when closed, so an empty list that outlives the call stands
  // in.
  static const std::vector<FieldDef> none;
  return table_ ? table_->fields() : none;
}

std::vector<std::string> Cursor::fieldNames() const {
  std::vector<std::string> names;
  for (const FieldDef& f : fieldDefs()) names.push_back(f.name);
  return names;
}

int Cursor::fieldIndex(const std::string& field) const {
  return table_ ? table_->fieldIndex(field) : -1;
}

std::vector<TagDef> Cursor::tagDefs() const {
  return table_ ? table_->tagDefs() : std::vector<TagDef>();
}

Status Cursor::defineTag(const TagDef& tag) {
  if (!table_) return Status::failure(PrefijoTabla(name_) + Texto(fallo::kTablaCerrada));
  ++orderStamp_;
  return table_->defineTag(tag);
}

// ---- order and visibility -------------------------------------------------

bool Cursor::validCurrent() const { return table_ && cur_ >= 0 && cur_ < table_->physicalCount(); }

// Needs an open table. Deletion is tested first, so the filter never runs on a deleted row; the
// range is not considered here but in bounds.
bool Cursor::visible(std::uint32_t recno) const {
  if (table_->isDeleted(recno)) return false;
  return !filtered_ || filter_.matches(*table_, table_->record(recno));
}

std::size_t Cursor::orderSize() const { return table_->physicalCount(); }

// Without an index, position and record number are the same; with one, the sorted order maps
// position to record.
std::uint32_t Cursor::at(std::size_t pos) const {
  return tag_ < 0 ? static_cast<std::uint32_t>(pos) : table_->order(tag_)[pos];
}

std::size_t Cursor::positionOf(std::uint32_t recno) const {
  if (tag_ < 0) return recno;
  table_->order(tag_);
  return table_->positionOf(tag_, recno);
}

// Yields a half-open span [begin, end) of positions. A descending order meets the high key first,
// so the keys swap: for 50, 40, 30, 20, 10 and a range of 20 to 40, begin is 1 and end is 4.
void Cursor::bounds(std::size_t& begin, std::size_t& end) const {
  begin = 0;
  end = orderSize();
  if (!ranged_ || tag_ < 0) return;
  const bool descending = table_->tagDefs()[static_cast<std::size_t>(tag_)].descending;
  begin = table_->lowerBound(tag_, descending ? rangeHigh_ : rangeLow_);
  // A range whose low key lies above its high one would put end before begin; raising it to begin
  // makes the span empty, which the b == e tests in first and last depend on.
  end = std::max(begin, table_->upperBound(tag_, descending ? rangeLow_ : rangeHigh_));
}

// An empty name returns to physical order. Changing the order drops the range, whose keys were
// built for the old tag, but keeps the current row if there is one.
Status Cursor::setIndex(const std::string& tagName) {
  if (!table_) return Status::failure(PrefijoTabla(name_) + Texto(fallo::kTablaCerrada));
  if (!checkBrowseMode()) return Status::failure(error_);
  int tag = -1;
  if (!tagName.empty()) {
    tag = table_->tagIndex(tagName);
    // A name that is no tag but is a field gets a tag defined on the spot, so callers can sort by
    // any field the table accepts for an index.
    if (tag < 0 && table_->fieldIndex(tagName) >= 0) {
      Status status = table_->defineTag(TagDef::on(tagName));
      if (!status) return status;
      tag = table_->tagIndex(tagName);
    }
    if (tag < 0) {
      fail("no index tag '" + tagName + "'");
      return Status::failure(error_);
    }
  }
  tag_ = tag;
  indexName_ = tag < 0 ? std::string() : table_->tagDefs()[static_cast<std::size_t>(tag)].name;
  ranged_ = false;
  rangeLowValues_.clear();
  rangeHighValues_.clear();
  orderChanged();
  if (!validCurrent()) first();
  return Status::success();
}

Status Cursor::setRange(const std::vector<std::string>& low, const std::vector<std::string>& high) {
  if (!table_) return Status::failure(PrefijoTabla(name_) + Texto(fallo::kTablaCerrada));
  if (tag_ < 0) {
    fail("a range needs an active index");
    return Status::failure(error_);
  }
  // Both keys are built before anything changes, so a bad value leaves the old range and any
  // pending edit as they were.
  SearchKey lowKey, highKey;
  Status status = table_->makeKey(tag_, low, lowKey);
  if (status) status = table_->makeKey(tag_, high, highKey);
  if (!status) {
    error_ = status.message;
    return status;
  }
  if (!checkBrowseMode()) return Status::failure(error_);
  rangeLow_ = lowKey;
  rangeHigh_ = highKey;
  ranged_ = true;
  rangeLowValues_ = low;
  rangeHighValues_ = high;
  orderChanged();
  first();
  return Status::success();
}

void Cursor::cancelRange() {
  if (!table_ || !ranged_) return;
  ranged_ = false;
  rangeLowValues_.clear();
  rangeHighValues_.clear();
  orderChanged();
  // Lifting a range only adds rows, so the cursor normally stays where it is and moves only if its
  // row is gone or hidden.
  if (!validCurrent() || !visible(static_cast<std::uint32_t>(cur_))) first();
}

Status Cursor::setFilter(const std::string& text) {
  if (!table_) return Status::failure(PrefijoTabla(name_) + Texto(fallo::kTablaCerrada));
  // Compiled into a local, so a text with an error leaves the working filter in force. The new
  // filter hides rows only while setFiltered is on.
  Filter compiled;
  Status status = Filter::compile(text, *table_, compiled);
  if (!status) {
    error_ = status.message;
    return status;
  }
  filter_ = std::move(compiled);
  filterText_ = text;
  orderChanged();
  if (filtered_) first();
  return Status::success();
}

void Cursor::setFiltered(bool on) {
  filtered_ = on;
  orderChanged();
  if (table_) first();
}

// ---- navigation -------------------------------------------------------------

bool Cursor::needBrowse() {
  if (!table_) return fail("not open");
  return checkBrowseMode();
}

bool Cursor::checkBrowseMode() {
  // A changed row is posted, and a failed post stops the caller's move. An unchanged one is
  // cancelled, so an appended row nobody filled in leaves no trace.
  if (state_ != CursorState::Edit && state_ != CursorState::Insert) return true;
  if (modified_) return post();
  cancel();
  return true;
}

void Cursor::placeOn(std::uint32_t recno) {
  // Clears both end flags, so first and last must set theirs after this call. Both flags set at
  // once mean there is no row.
  cur_ = recno;
  bof_ = eof_ = false;
}

void Cursor::setEmpty() {
  cur_ = -1;
  bof_ = eof_ = true;
}

void Cursor::scrolled() {
  if (afterScroll) afterScroll(*this);
  dataChanged(std::string());
}

// An empty field name stands for the whole row and selects the RowChanged notice.
void Cursor::dataChanged(const std::string& field) {
  if (onDataChange) onDataChange(*this, field);
  notify(field.empty() ? Notice::RowChanged : Notice::FieldChanged, field);
}

bool Cursor::first() {
  if (!needBrowse()) return false;
  std::size_t b = 0, e = 0;
  bounds(b, e);
  while (b < e && !visible(at(b))) ++b;
  if (b == e) {
    setEmpty();
  } else {
    placeOn(at(b));
    bof_ = true;
  }
  scrolled();
  return cur_ >= 0;
}

bool Cursor::last() {
  if (!needBrowse()) return false;
  std::size_t b = 0, e = 0;
  bounds(b, e);
  while (e > b && !visible(at(e - 1))) --e;
  if (b == e) {
    setEmpty();
  } else {
    placeOn(at(e - 1));
    eof_ = true;
  }
  scrolled();
  return cur_ >= 0;
}

bool Cursor::next() {
  if (!needBrowse()) return false;
  if (!validCurrent()) {
    setEmpty();
    return false;
  }
  std::size_t b = 0, e = 0;
  bounds(b, e);
  const std::size_t p = positionOf(static_cast<std::uint32_t>(cur_));
  // A row lying before the range continues at its start: with b = 5, position 2 leads to 5, while
  // position 5 leads to 6.
  std::size_t q = p < b ? b : p + 1;
  while (q < e && !visible(at(q))) ++q;
  if (q >= e) {
    // The cursor stays on its row and no notice goes out; only the flag tells that the end was
    // hit.
    eof_ = true;
    return false;
  }
  placeOn(at(q));
  scrolled();
  return true;
}

bool Cursor::prior() {
  if (!needBrowse()) return false;
  if (!validCurrent()) {
    setEmpty();
    return false;
  }
  std::size_t b = 0, e = 0;
  bounds(b, e);
  // A row beyond the range is pulled back to its end: with e = 8, position 12 gives q = 8, and 7
  // is the first row tested.
  std::size_t q = std::min(positionOf(static_cast<std::uint32_t>(cur_)), e);
  while (q > b && !visible(at(q - 1))) --q;
  if (q <= b) {
    bof_ = true;
    return false;
  }
  placeOn(at(q - 1));
  scrolled();
  return true;
}

// Returns the signed number of steps made: asking for -5 with two rows before the current one
// gives -2.
int Cursor::moveBy(int count) {
  int moved = 0;
  while (count > 0 && next()) --count, ++moved;
  while (count < 0 && prior()) ++count, --moved;
  return moved;
}

bool Cursor::isEmpty() const {
  if (!table_) return true;
  std::size_t b = 0, e = 0;
  bounds(b, e);
  for (; b < e; ++b)
    if (visible(at(b))) return false;
  return true;
}

int Cursor::recordCount() const {
  if (!table_) return 0;
  // The table's own count serves when nothing but deletion hides rows; otherwise the whole span is
  // walked.
  if (!ranged_ && !filtered_) return static_cast<int>(table_->liveCount());
  std::size_t b = 0, e = 0;
  bounds(b, e);
  int n = 0;
  for (; b < e; ++b)
    if (visible(at(b))) ++n;
  return n;
}

Bookmark Cursor::bookmark() const { return validCurrent() ? cur_ : kNoBookmark; }

bool Cursor::gotoBookmark(Bookmark mark) {
  if (!needBrowse()) return false;
  // Only existence and deletion are checked, so the row may lie outside the current range or
  // filter.
  if (mark < 0 || mark >= table_->physicalCount() ||
      table_->isDeleted(static_cast<std::uint32_t>(mark)))
    return fail("bookmark no longer names a row");
  placeOn(static_cast<std::uint32_t>(mark));
  scrolled();
  return true;
}

bool Cursor::keyStart(const std::vector<std::string>& values, SearchKey& key, std::size_t& pos,
                      std::size_t& end) {
  if (tag_ < 0) return fail("a key search needs an active index");
  Status status = table_->makeKey(tag_, values, key);
  if (!status) return fail(status.message);
  std::size_t begin = 0;
  bounds(begin, end);
  // The search may not start before the range. The result can lie past end, so callers compare
  // with < or >=, not equality.
  pos = std::max(begin, table_->lowerBound(tag_, key));
  return true;
}

bool Cursor::findKey(const std::vector<std::string>& values) {
  if (!needBrowse()) return false;
  SearchKey key;
  std::size_t p = 0, e = 0;
  if (!keyStart(values, key, p, e)) return false;
  for (; p < e; ++p) {
    const std::uint32_t r = at(p);
    // Equal keys stand together in the order, so the first different one ends the search; hidden
    // rows with the same key are passed over.
    if (table_->compareInOrder(tag_, r, key) != 0) break;
    if (visible(r)) {
      placeOn(r);
      scrolled();
      return true;
    }
  }
  return false;
}

bool Cursor::findNearest(const std::vector<std::string>& values) {
  if (!needBrowse()) return false;
  SearchKey key;
  std::size_t p = 0, e = 0;
  if (!keyStart(values, key, p, e)) return false;
  while (p < e && !visible(at(p))) ++p;
  // No visible row at or after the key: settle for the last one in the span.
  if (p >= e) return last();
  placeOn(at(p));
  scrolled();
  return true;
}

// ---- editing ------------------------------------------------------------------

bool Cursor::append() {
  if (!needBrowse()) return false;
  // cur_ keeps the old row during an insert; this copy lets cancel return to it.
  savedCur_ = cur_;
  buffer_ = table_->blankRecord();
  memos_.clear();
  state_ = CursorState::Insert;
  modified_ = false;
  aborted_ = false;
  if (onNewRecord) onNewRecord(*this);
  // The handler refused the row. It may also have cancelled already, hence the state test before
  // cancelling.
  if (aborted_) {
    aborted_ = false;
    error_.clear();
    if (state_ == CursorState::Insert) cancel();
    return false;
  }
  if (state_ == CursorState::Insert)
    modified_ = false;  // what the event filled is no change of the caller's
  if (afterScroll) afterScroll(*this);
  dataChanged(std::string());
  return true;
}

bool Cursor::edit() {
  if (!table_) return fail("not open");
  if (state_ == CursorState::Edit || state_ == CursorState::Insert) return true;
  if (!validCurrent() || table_->isDeleted(static_cast<std::uint32_t>(cur_)))
    return fail("no current row to edit");
  // Works on a copy, so the table's record stays untouched until post.
  buffer_.assign(table_->record(static_cast<std::uint32_t>(cur_)),
                 static_cast<std::size_t>(table_->recordLength()));
  memos_.clear();
  state_ = CursorState::Edit;
  modified_ = false;
  return true;
}

bool Cursor::post() {
  if (!table_) return fail("not open");
  if (state_ != CursorState::Edit && state_ != CursorState::Insert) return true;
  aborted_ = false;
  notify(Notice::BeforePost);
  if (beforePost) beforePost(*this);
  if (aborted_) {
    aborted_ = false;
    error_.clear();
    return false;
  }
  // A handler may itself have posted or cancelled, leaving nothing to write.
  if (state_ != CursorState::Edit && state_ != CursorState::Insert)
    return true;  // the event settled it
  Status status;
  // An insert into an empty table has cur_ at -1, which would wrap to a huge record number; append
  // receives this variable to report the new row.
  std::uint32_t recno = static_cast<std::uint32_t>(std::max(cur_, 0LL));
  if (state_ == CursorState::Insert) {
    status = table_->append(buffer_, memos_, recno);
  } else {
    if (!validCurrent() || table_->isDeleted(recno)) return fail("the row was deleted meanwhile");
    status = table_->update(recno, buffer_, memos_);
  }
  // State and buffer are kept on failure, so the user can correct the row and post again, or
  // cancel.
  if (!status) {
    error_ = status.message;
    return false;
  }
  // Back in Browse before the events run, so a handler that moves the cursor does not post the
  // same row again.
  state_ = CursorState::Browse;
  buffer_.clear();
  memos_.clear();
  modified_ = false;
  placeOn(recno);
  if (afterPost) afterPost(*this);
  dataChanged(std::string());
  return true;
}

void Cursor::cancel() {
  if (state_ != CursorState::Edit && state_ != CursorState::Insert) return;
  const bool wasInsert = state_ == CursorState::Insert;
  state_ = CursorState::Browse;
  buffer_.clear();
  memos_.clear();
  modified_ = false;
  if (wasInsert) {
    cur_ = savedCur_;
    if (validCurrent()) {
      bof_ = eof_ = false;
    } else {
      setEmpty();
    }
  }
  if (afterScroll) afterScroll(*this);
  dataChanged(std::string());
}

bool Cursor::deleteRecord() {
  if (!table_) return fail("not open");
  // The new row is not in the table yet, so dropping the buffer is all the deletion needed;
  // beforeDelete is not called.
  if (state_ == CursorState::Insert) {
    cancel();
    return true;
  }
  if (state_ == CursorState::Edit) {
    state_ = CursorState::Browse;
    buffer_.clear();
    memos_.clear();
    modified_ = false;
  }
  if (!validCurrent() || table_->isDeleted(static_cast<std::uint32_t>(cur_)))
    return fail("no current row to delete");
  aborted_ = false;
  if (beforeDelete) beforeDelete(*this);
  if (aborted_) {
    aborted_ = false;
    error_.clear();
    return false;
  }
  // The handler may have closed the cursor or moved it off any row.
  if (!validCurrent()) return fail("no current row to delete");
  Status status = table_->remove(static_cast<std::uint32_t>(cur_));
  if (!status) {
    error_ = status.message;
    return false;
  }
  // Stay at the same place in the order: the next row, else the one before.
  bool moved = next();
  // A removed row still counts as a valid starting point, so next and prior search from its old
  // place.
  if (!moved) moved = prior();
  if (!moved) setEmpty();
  if (afterDelete) afterDelete(*this);
  // A successful next or prior has already announced the new row; only the empty case still needs
  // it.
  if (!moved) scrolled();
  return true;
}

Status Cursor::emptyTable() {
  if (!table_) return Status::failure(PrefijoTabla(name_) + Texto(fallo::kTablaCerrada));
  // A pending row is dropped, not posted, since it would be erased at once.
  if (state_ == CursorState::Edit || state_ == CursorState::Insert) cancel();
  Status status = table_->empty();
  if (!status) {
    error_ = status.message;
    return status;
  }
  setEmpty();
  scrolled();
  return Status::success();
}

}  // namespace zel::dbf
