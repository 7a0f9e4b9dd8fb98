#pragma once
// One open dBase table, shared by every cursor opened on the same file: the
// whole file is held in memory, every change is written through to the file
// at once (record, header count, end marker, memo blocks), and every cursor
// sees it at once. Tags are orders over the record numbers, built when first
// used and kept in step with later changes.
//
// Callers use Cursor; Table is its shared back end.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dbf/DbfFormat.h"
#include "platform/dbf/Types.h"

namespace zel::dbf {

// A key searched for in a tag: text for character keys, a number for a tag on
// one numeric field.
struct SearchKey {
  bool numeric = false;
  bool blank = false;
  double number = 0;
  std::string text;
};

class Table {
 public:
  // Opens the table at `path` (or returns the already open image of it).
  // `name` is the table's name as callers know it, used in messages.
  static Status open(const std::string& path, const std::string& name, std::shared_ptr<Table>& out);
  // The open image of the file at `path`, if any cursor holds one.
  static std::shared_ptr<Table> findOpen(const std::string& path);

  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  const std::vector<FieldDef>& fields() const { return layout_.fields; }
  int fieldIndex(std::string_view fieldName) const;  // -1 when unknown
  int fieldOffset(int field) const { return layout_.offsets[static_cast<std::size_t>(field)]; }
  int recordLength() const { return layout_.recordLength; }
  bool longNames() const { return layout_.longNames; }

  std::uint32_t physicalCount() const { return count_; }
  std::uint32_t liveCount() const { return count_ - deleted_; }
  const char* record(std::uint32_t recno) const {
    return data_.data() + std::size_t(recno) * layout_.recordLength;
  }
  bool isDeleted(std::uint32_t recno) const { return record(recno)[0] == '*'; }
  // Changes on every write; cursors use it to know their cached positions are stale.
  std::uint64_t version() const { return version_; }
  // Listeners called after every write (update, append, delete, empty),
  // whichever cursor made it. The id removes the listener again.
  int addWriteListener(std::function<void()> listener);
  void removeWriteListener(int id);

  std::string blankRecord() const { return std::string(layout_.recordLength, ' '); }
  Status readMemo(int field, const char* record, std::string& text) const;

  // Writes; `memos` gives the new text of memo fields by field index.
  Status update(std::uint32_t recno, std::string bytes, const std::map<int, std::string>& memos);
  Status append(std::string bytes, const std::map<int, std::string>& memos, std::uint32_t& recno);
  Status remove(std::uint32_t recno);
  Status empty();

  // Tags.
  const std::vector<TagDef>& tagDefs() const { return tagDefs_; }
  int tagIndex(std::string_view tagName) const;  // -1 when unknown
  Status defineTag(const TagDef& tag);
  const std::vector<std::uint32_t>& order(int tag);
  // Key of the record in tag order terms: <0, 0, >0 against `key` (descending tags flip it).
  int compareInOrder(int tag, std::uint32_t recno, const SearchKey& key) const;
  Status makeKey(int tag, const std::vector<std::string>& values, SearchKey& key) const;
  // Position of `recno` in the tag's order (the order must be built).
  std::size_t positionOf(int tag, std::uint32_t recno) const;
  std::size_t lowerBound(int tag, const SearchKey& key);
  std::size_t upperBound(int tag, const SearchKey& key);

 private:
  struct Tag {
    TagDef def;
    std::vector<int> fields;
    bool numeric = false;
    int keyWidth = 0;
    bool built = false;
    std::vector<std::uint32_t> order;
  };

  Table() = default;
  Status load(const std::string& path, const std::string& name);
  Status loadMemo();
  Status compileTag(const TagDef& def, Tag& out) const;
  int compareKeys(const Tag& tag, std::uint32_t a, std::uint32_t b) const;
  bool before(const Tag& tag, std::uint32_t a, std::uint32_t b) const;
  int compareKey(const Tag& tag, std::uint32_t recno, const SearchKey& key) const;
  void unlinkFromTags(std::uint32_t recno);
  void linkIntoTags(std::uint32_t recno);
  Status writeAt(long long offset, const char* bytes, std::size_t n);
  Status writeHeaderCount();
  Status clearIndexFlag();
  Status storeMemos(std::string& bytes, const std::map<int, std::string>& memos);
  Status failure(const std::string& what) const;
  void written();

  std::string name_;
  std::string path_;
  std::FILE* file_ = nullptr;
  bool readOnly_ = false;
  format::Layout layout_;
  std::string header_;
  std::string data_;
  std::uint32_t count_ = 0;
  std::uint32_t deleted_ = 0;
  std::uint64_t version_ = 0;
  std::unordered_map<std::string, int> fieldByName_;
  std::vector<TagDef> tagDefs_;
  std::vector<Tag> tags_;
  std::string memoPath_;
  std::FILE* memoFile_ = nullptr;
  std::string memo_;
  int memoBlockSize_ = format::kMemoBlockSize;
  std::vector<std::pair<int, std::function<void()>>> writeListeners_;
  int nextListener_ = 0;
};

}  // namespace zel::dbf
