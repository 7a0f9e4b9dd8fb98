#pragma once
// A cursor over one table: the program's table object. See Dbf.h for usage.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbf/Filter.h"
#include "platform/dbf/Table.h"
#include "platform/dbf/Types.h"

namespace zel::dbf {

class Database;

enum class CursorState { Inactive, Browse, Edit, Insert };

// A bookmark is the record's physical number; kNoBookmark when there is no row.
using Bookmark = long long;
inline constexpr Bookmark kNoBookmark = -1;

class Cursor {
 public:
  Cursor() = default;
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // ---- opening ----
  Status open(const Database& db, const std::string& tableName);
  Status openFile(const std::string& path, const std::string& tableName);
  void close();  // a pending insert or edit is discarded
  bool isOpen() const { return table_ != nullptr; }
  CursorState state() const { return state_; }
  const std::string& tableName() const { return name_; }
  // Message of the last failed call (unknown field, bad value, write error...).
  const std::string& lastError() const { return error_; }

  // ---- structure ----
  const std::vector<FieldDef>& fieldDefs() const;
  std::vector<std::string> fieldNames() const;
  int fieldIndex(const std::string& field) const;  // -1 when unknown
  bool hasField(const std::string& field) const { return fieldIndex(field) >= 0; }
  std::vector<TagDef> tagDefs() const;
  // Adds a tag for this open image (tables written by other programs).
  Status defineTag(const TagDef& tag);

  // ---- order, ranges, filters ----
  // Empty name = natural (record) order. A name that is no tag but is a
  // field gets an ascending tag on that field.
  Status setIndex(const std::string& tagName);
  const std::string& indexName() const { return indexName_; }
  Status setRange(const std::vector<std::string>& low, const std::vector<std::string>& high);
  Status setRange(const std::string& low, const std::string& high) {
    return setRange(std::vector<std::string>{low}, std::vector<std::string>{high});
  }
  void cancelRange();
  Status setFilter(const std::string& text);  // a refused text leaves the filter as it was
  const std::string& filterText() const { return filterText_; }
  void setFiltered(bool on);
  bool filtered() const { return filtered_; }

  // ---- navigation (a pending change is posted when modified, else discarded) ----
  bool first();
  bool last();
  bool next();
  bool prior();
  int moveBy(int count);  // rows actually moved, negative backwards
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  bool isEmpty() const;
  int recordCount() const;  // rows visible through range and filter
  Bookmark bookmark() const;
  bool gotoBookmark(Bookmark mark);
  // Key search on the active tag: one value per field of the key, or one
  // value for the whole key. Trailing blanks do not count.
  [[nodiscard]] bool findKey(const std::vector<std::string>& values);
  [[nodiscard]] bool findKey(const std::string& value) {
    return findKey(std::vector<std::string>{value});
  }
  // First row whose key is at or after the value (the last row when none).
  bool findNearest(const std::vector<std::string>& values);
  bool findNearest(const std::string& value) {
    return findNearest(std::vector<std::string>{value});
  }

  // ---- editing ----
  // A false result is a write that did not happen: its reason is in
  // lastError(), which is empty when an event of the cursor refused it (the
  // event has told the planner itself).
  [[nodiscard]] bool append();
  [[nodiscard]] bool insert() { return append(); }  // dBase adds every row at the end
  [[nodiscard]] bool edit();
  [[nodiscard]] bool post();
  void cancel();
  [[nodiscard]] bool deleteRecord();
  Status emptyTable();
  // Called from an event handler: cancels the insertion, the post or the
  // deletion that raised the event, without a message.
  void abort() { aborted_ = true; }
  bool modified() const { return modified_; }

  // ---- fields ----
  std::string fieldAsString(const std::string& field);
  long long fieldAsInt(const std::string& field);
  double fieldAsDouble(const std::string& field);
  bool fieldAsBool(const std::string& field);
  bool isBlank(const std::string& field);
  // Writing a field of the row in edit. Two kinds of failure, told apart on
  // purpose:
  // - a misuse of the cursor (closed, a field the table does not have, no row
  //   in edit or insert) is a fault of the calling code, never of the data:
  //   it is logged, stops a debug build on the spot, and returns false in a
  //   release build. The program's own writes (several hundred, each naming a
  //   field of a table the program created) therefore need not check it.
  // - a value the field cannot hold (a text that is no number, logical or
  //   date for such a field, a number that does not fit the width or is not
  //   finite) returns false with the reason in lastError() and leaves the
  //   field as it was. A value that comes from the planner or from a file
  //   must have its result checked. A text longer than a character field is
  //   cut at the width, not refused.
  bool setFieldString(const std::string& field, const std::string& value);
  bool setFieldInt(const std::string& field, long long value);
  bool setFieldDouble(const std::string& field, double value);
  bool setFieldBool(const std::string& field, bool value);
  bool clearField(const std::string& field);

  // ---- reading without moving (for views) ----
  // The file behind the cursor ("" when closed) and its write version, which
  // changes on every write through any cursor on the file.
  const std::string& filePath() const;
  std::uint64_t tableVersion() const;
  // The range in force, as given to setRange (false and empty when none).
  bool hasRange() const { return ranged_; }
  const std::vector<std::string>& rangeLow() const { return rangeLowValues_; }
  const std::vector<std::string>& rangeHigh() const { return rangeHighValues_; }
  // The rows visible through range and filter, by their position in the
  // cursor's order (0 = first), found without moving this cursor and without
  // any event. The positions are computed once and kept until the table is
  // written or the order, range or filter changes, so reading a screenful
  // anywhere in the table costs a few lookups.
  int rowCountInOrder();
  Bookmark bookmarkAt(int position);  // kNoBookmark outside 0 .. rowCountInOrder() - 1
  int positionOfRow(Bookmark row);    // -1 when the row is not visible
  // A field of a stored row as fieldAsString gives it (the row as the file
  // holds it, never a pending edit); "" when there is no such row.
  std::string fieldAsStringOf(Bookmark row, const std::string& field);

  // ---- notices for views ----
  // Any number of listeners, called after the event members below (which
  // they do not replace): Opened and Closed; OrderChanged (index, range or
  // filter); RowChanged and FieldChanged (with the field's name) at the
  // moments onDataChange is called; BeforePost before beforePost runs;
  // TableWritten after any cursor on the same file wrote it; ControlsEnabled
  // by the last enableControls; Destroyed from the destructor.
  enum class Notice {
    Opened,
    Closed,
    OrderChanged,
    RowChanged,
    FieldChanged,
    BeforePost,
    TableWritten,
    ControlsEnabled,
    Destroyed
  };
  using Listener = std::function<void(Cursor&, Notice, const std::string& field)>;
  int subscribe(Listener listener);  // the id to unsubscribe with
  void unsubscribe(int id);
  // Views bound to the cursor stay still while its controls are disabled
  // (walks and bulk writes). The calls nest; the last enableControls sends
  // ControlsEnabled so that the views refresh once.
  void disableControls() { ++controlsDisabled_; }
  void enableControls();
  bool controlsDisabled() const { return controlsDisabled_ > 0; }

  // ---- events ----
  std::function<void(Cursor&)> onNewRecord;  // after append/insert, before the caller fills the row
  std::function<void(Cursor&)> beforePost;   // abort(): the row stays in edit
  std::function<void(Cursor&)> afterPost;
  std::function<void(Cursor&)> beforeDelete;  // abort(): the row stays
  std::function<void(Cursor&)> afterDelete;
  std::function<void(Cursor&)> afterScroll;
  // A field changed (its name), or the row or state changed (empty name).
  std::function<void(Cursor&, const std::string&)> onDataChange;

 private:
  bool fail(const std::string& what);
  bool fieldFail(const std::string& field, const std::string& what);
  // A misuse by the calling code (see the field writers): logged, fatal in a
  // debug build, false otherwise.
  bool misuse(const std::string& what);
  int needField(const std::string& field);
  // needField for a writer: the field's index when the cursor is open, has
  // the field and holds a row in edit or insert, else a misuse and -1.
  int needWritableField(const std::string& field);
  const char* currentRecord() const;
  bool validCurrent() const;
  bool visible(std::uint32_t recno) const;
  std::size_t orderSize() const;
  std::uint32_t at(std::size_t pos) const;
  std::size_t positionOf(std::uint32_t recno) const;
  void bounds(std::size_t& begin, std::size_t& end) const;
  // Builds the search key of `values` for the active index and finds where
  // it would stand in the order (`pos`, never before the range) and the end
  // of the range; false (reported) when there is no index or no valid key.
  bool keyStart(const std::vector<std::string>& values, SearchKey& key, std::size_t& pos,
                std::size_t& end);
  bool checkBrowseMode();
  bool needBrowse();
  void placeOn(std::uint32_t recno);
  void setEmpty();
  void scrolled();
  void dataChanged(const std::string& field);
  bool storeField(int field, const std::string& bytes);
  // Stores a number: as `text` in a character field, as true/false in a
  // logical one, formatted to the field in a numeric one.
  bool setFieldNumber(const std::string& field, double value, const std::string& text);
  bool formatInto(int field, double value, std::string& bytes);
  // The text of field `i` of `record`; `pending` reads memo texts set in the
  // edit buffer.
  std::string fieldText(int i, const char* record, bool pending);
  void notify(Notice notice, const std::string& field = std::string());
  void orderChanged();
  void buildRowCache();

  std::shared_ptr<Table> table_;
  std::string name_;
  std::string error_;
  CursorState state_ = CursorState::Inactive;
  int tag_ = -1;
  std::string indexName_;
  long long cur_ = -1;
  bool bof_ = true;
  bool eof_ = true;
  bool ranged_ = false;
  SearchKey rangeLow_, rangeHigh_;
  Filter filter_;
  std::string filterText_;
  bool filtered_ = false;
  std::string buffer_;
  std::map<int, std::string> memos_;
  bool modified_ = false;
  long long savedCur_ = -1;
  bool aborted_ = false;
  std::vector<std::string> rangeLowValues_, rangeHighValues_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 0;
  int tableListener_ = 0;
  int controlsDisabled_ = 0;
  // Visible rows in order and the row of each record (-1 hidden), valid for
  // the order stamp and table version they were built for.
  std::vector<std::uint32_t> rows_;
  std::vector<int> rowOfRecord_;
  std::uint64_t orderStamp_ = 0;
  std::uint64_t rowsStamp_ = ~std::uint64_t(0);
  std::uint64_t rowsVersion_ = 0;
};

}  // namespace zel::dbf
