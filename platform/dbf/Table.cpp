#include "platform/dbf/Table.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/BinaryIO.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TextosFallo.h"
#include "platform/dbf/TableFiles.h"

namespace zel::dbf {

namespace {

// Open images by absolute path. One thread uses the layer, so a plain map.
std::map<std::string, std::weak_ptr<Table>>& registry() {
  static std::map<std::string, std::weak_ptr<Table>> tables;
  return tables;
}

std::string registryKey(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : p).lexically_normal().string();
}

// The largest data or memo file a table is read from: far above any table
// this program writes or reads, far below what would exhaust the memory.
constexpr std::size_t kLargestTableFile = std::size_t{512} << 20;

std::vector<std::string> splitExpression(const std::string& expression) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : expression) {
    if (c == '+') {
      parts.push_back(current);
      current.clear();
    } else if (c != ' ') {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

}  // namespace

Status Table::open(const std::string& path, const std::string& name, std::shared_ptr<Table>& out) {
  out = findOpen(path);
  if (out) return Status::success();
  std::shared_ptr<Table> table(new Table());
  Status status = table->load(path, name);
  if (!status) return status;
  registry()[registryKey(path)] = table;
  out = table;
  return Status::success();
}

std::shared_ptr<Table> Table::findOpen(const std::string& path) {
  auto& tables = registry();
  auto it = tables.find(registryKey(path));
  if (it == tables.end()) return nullptr;
  std::shared_ptr<Table> table = it->second.lock();
  if (!table) tables.erase(it);
  return table;
}

Table::~Table() {
  if (file_) std::fclose(file_);
  if (memoFile_) std::fclose(memoFile_);
  auto& tables = registry();
  auto it = tables.find(registryKey(path_));
  if (it != tables.end() && it->second.expired()) tables.erase(it);
}

Status Table::failure(const std::string& what) const {
  return Status::failure(PrefijoTabla(name_) + what);
}

Status Table::load(const std::string& path, const std::string& name) {
  name_ = name;
  path_ = path;
  std::string image;
  std::string error;
  if (!readWholeFile(path, image, &error, kLargestTableFile)) return failure(error);
  const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
  Status status = format::parseHeader(bytes, image.size(), name_, layout_);
  if (!status) return status;
  header_ = image.substr(0, layout_.headerLength);
  count_ = layout_.recordCount;
  data_ = image.substr(layout_.headerLength, std::size_t(count_) * layout_.recordLength);
  for (std::uint32_t r = 0; r < count_; ++r)
    if (isDeleted(r)) ++deleted_;
  for (std::size_t i = 0; i < layout_.fields.size(); ++i)
    fieldByName_[cp1252::upper(layout_.fields[i].name)] = static_cast<int>(i);

  // Unbuffered: every write goes straight to the file (other programs see
  // it at once) and a seek never reads ahead.
  file_ = std::fopen(path.c_str(), "r+b");
  if (file_) {
    std::setvbuf(file_, nullptr, _IONBF, 0);
  } else {
    readOnly_ = true;
  }
  if (layout_.hasMemo()) {
    status = loadMemo();
    if (!status) return status;
  }
  const std::string tagPath = files::companionPath(path, ".tag");
  if (files::exists(tagPath)) {
    std::vector<TagDef> defs;
    status = files::readTagFile(tagPath, name_, defs);
    if (!status) return status;
    // A tag naming a field the file lacks is stale (another program rewrote
    // the data file): it is dropped, the table still opens.
    for (const TagDef& def : defs) static_cast<void>(defineTag(def));
  }
  return Status::success();
}

Status Table::loadMemo() {
  memoPath_ = files::companionPath(path_, ".dbt");
  std::string error;
  if (!readWholeFile(memoPath_, memo_, &error, kLargestTableFile))
    return failure(Texto(fallo::kMemoFalta, memoPath_) + ": " + error);
  if (memo_.size() < 4) return failure(Texto(fallo::kMemoArchivoCortado, memoPath_));
  memoBlockSize_ = format::memoBlockSize(memo_, layout_.dBase4Memo());
  if (!readOnly_) memoFile_ = std::fopen(memoPath_.c_str(), "r+b");
  if (memoFile_) std::setvbuf(memoFile_, nullptr, _IONBF, 0);
  return Status::success();
}

int Table::fieldIndex(std::string_view fieldName) const {
  auto it = fieldByName_.find(cp1252::upper(fieldName));
  return it == fieldByName_.end() ? -1 : it->second;
}

Status Table::readMemo(int field, const char* rec, std::string& text) const {
  text.clear();
  const FieldDef& f = layout_.fields[static_cast<std::size_t>(field)];
  double block = 0;
  if (!format::parseNumber(rec + fieldOffset(field), f.width, block)) return Status::success();
  // A block number is a 32-bit count in every dBase memo file; anything else
  // ("1e300", "-5") is damage, and converting it to an integer would be
  // undefined, so it is reported before any conversion.
  if (!(block >= 0 && block <= 4294967295.0))
    return failure(Texto(fallo::kCampo) + " '" + f.name + "': " + Texto(fallo::kMemoImposible));
  Status status = format::readMemo(memo_, static_cast<long long>(block), memoBlockSize_, text);
  if (!status) return failure(Texto(fallo::kCampo) + " '" + f.name + "': " + status.message);
  return status;
}

// ---- writing -------------------------------------------------------------

Status Table::writeAt(long long offset, const char* bytes, std::size_t n) {
  if (readOnly_ || !file_) return failure("the file is read-only");
  if (std::fseek(file_, offset, SEEK_SET) != 0 || std::fwrite(bytes, 1, n, file_) != n)
    return failure("cannot write " + path_);
  return Status::success();
}

Status Table::writeHeaderCount() {
  auto* h = reinterpret_cast<unsigned char*>(header_.data());
  format::stampHeader(h, count_);
  Status status = writeAt(0, header_.data(), 8);
  if (status && std::fflush(file_) != 0) return failure("cannot write " + path_);
  return status;
}

// A production index written by another program is not kept up to date
// here, so the first change clears the header flag that makes dBase programs
// trust it: they then read the table without that stale index.
Status Table::clearIndexFlag() {
  if (static_cast<unsigned char>(header_[28]) == 0) return Status::success();
  header_[28] = 0;
  return writeAt(28, header_.data() + 28, 1);
}

Status Table::storeMemos(std::string& bytes, const std::map<int, std::string>& memos) {
  for (const auto& [field, text] : memos) {
    const FieldDef& f = layout_.fields[static_cast<std::size_t>(field)];
    char* slot = bytes.data() + fieldOffset(field);
    if (text.empty()) {
      std::memset(slot, ' ', static_cast<std::size_t>(f.width));
      continue;
    }
    if (!memoFile_)
      return failure(Texto(fallo::kCampo) + " '" + f.name +
                     "': " + Texto(fallo::kMemoNoEscribible));
    const std::string blocks = format::buildMemoBlocks(text, layout_.dBase4Memo());
    const std::size_t first = (memo_.size() + memoBlockSize_ - 1) / memoBlockSize_;
    // The block number must fit the record's field before anything is
    // written, or the record would point at another text.
    std::string number;
    if (!format::formatNumber(static_cast<double>(first), f.width, 0, number))
      return failure("memo block number does not fit in field " + f.name);
    memo_.resize(first * memoBlockSize_, '\0');
    memo_ += blocks;
    const std::size_t next = memo_.size() / memoBlockSize_;
    auto* head = reinterpret_cast<unsigned char*>(memo_.data());
    format::writeLE32(head, static_cast<std::uint32_t>(next));
    if (std::fseek(memoFile_, static_cast<long>(first * memoBlockSize_), SEEK_SET) != 0 ||
        std::fwrite(blocks.data(), 1, blocks.size(), memoFile_) != blocks.size() ||
        std::fseek(memoFile_, 0, SEEK_SET) != 0 || std::fwrite(head, 1, 4, memoFile_) != 4 ||
        std::fflush(memoFile_) != 0)
      return failure("cannot write memo file " + memoPath_);
    std::memcpy(slot, number.data(), static_cast<std::size_t>(f.width));
  }
  return Status::success();
}

Status Table::update(std::uint32_t recno, std::string bytes,
                     const std::map<int, std::string>& memos) {
  if (recno >= count_ || bytes.size() != layout_.recordLength) return failure("no such record");
  Status status = clearIndexFlag();
  if (status) status = storeMemos(bytes, memos);
  if (!status) return status;
  const long long offset =
      layout_.headerLength + static_cast<long long>(recno) * layout_.recordLength;
  status = writeAt(offset, bytes.data(), bytes.size());
  if (!status) return status;
  if (std::fflush(file_) != 0) return failure("cannot write " + path_);
  const bool wasDeleted = isDeleted(recno);
  unlinkFromTags(recno);
  std::memcpy(data_.data() + std::size_t(recno) * layout_.recordLength, bytes.data(), bytes.size());
  linkIntoTags(recno);
  if (wasDeleted && !isDeleted(recno)) --deleted_;
  if (!wasDeleted && isDeleted(recno)) ++deleted_;
  written();
  return Status::success();
}

Status Table::append(std::string bytes, const std::map<int, std::string>& memos,
                     std::uint32_t& recno) {
  if (bytes.size() != layout_.recordLength) return failure("record of the wrong length");
  Status status = clearIndexFlag();
  if (status) status = storeMemos(bytes, memos);
  if (!status) return status;
  bytes[0] = ' ';
  const long long offset =
      layout_.headerLength + static_cast<long long>(count_) * layout_.recordLength;
  std::string withEnd = bytes;
  withEnd += static_cast<char>(format::kEndOfFile);
  status = writeAt(offset, withEnd.data(), withEnd.size());
  if (!status) return status;
  data_ += bytes;
  recno = count_++;
  status = writeHeaderCount();
  if (!status) return status;
  linkIntoTags(recno);
  written();
  return Status::success();
}

Status Table::remove(std::uint32_t recno) {
  if (recno >= count_) return failure("no such record");
  if (isDeleted(recno)) return Status::success();
  std::string bytes(record(recno), layout_.recordLength);
  bytes[0] = '*';
  return update(recno, std::move(bytes), {});
}

Status Table::empty() {
  if (readOnly_ || !file_) return failure("the file is read-only");
  const char end = static_cast<char>(format::kEndOfFile);
  Status status = clearIndexFlag();
  if (status) status = writeAt(layout_.headerLength, &end, 1);
  if (!status) return status;
  count_ = 0;
  deleted_ = 0;
  data_.clear();
  status = writeHeaderCount();
  if (!status) return status;
  std::error_code ec;
  std::filesystem::resize_file(path_, layout_.headerLength + 1u, ec);
  if (ec) return failure("cannot shorten " + path_);
  if (memoFile_) {
    memo_ = format::buildMemoHeader(layout_.dBase4Memo());
    memoBlockSize_ = format::kMemoBlockSize;
    if (std::fseek(memoFile_, 0, SEEK_SET) != 0 ||
        std::fwrite(memo_.data(), 1, memo_.size(), memoFile_) != memo_.size() ||
        std::fflush(memoFile_) != 0)
      return failure("cannot write memo file " + memoPath_);
    std::filesystem::resize_file(memoPath_, memo_.size(), ec);
  }
  for (Tag& tag : tags_) {
    tag.order.clear();
    tag.built = true;
  }
  written();
  return Status::success();
}

// ---- write listeners --------------------------------------------------------

int Table::addWriteListener(std::function<void()> listener) {
  writeListeners_.emplace_back(++nextListener_, std::move(listener));
  return nextListener_;
}

void Table::removeWriteListener(int id) {
  std::erase_if(writeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Table::written() {
  ++version_;
  // By id over a copy: a listener may add or remove listeners while it
  // runs, and one removed meanwhile is not called any more.
  std::vector<int> ids;
  for (const auto& entry : writeListeners_) ids.push_back(entry.first);
  for (int id : ids) {
    auto it = std::find_if(writeListeners_.begin(), writeListeners_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == writeListeners_.end() || !it->second) continue;
    const std::function<void()> listener = it->second;
    listener();
  }
}

// ---- tags ------------------------------------------------------------------

Status Table::compileTag(const TagDef& def, Tag& out) const {
  out = Tag();
  out.def = def;
  if (def.name.empty()) return failure(Texto(fallo::kIndiceSinNombre));
  for (const std::string& part : splitExpression(def.expression)) {
    const int field = fieldIndex(part);
    if (field < 0) return failure(Texto(fallo::kIndiceCampo, def.name, part));
    const FieldDef& f = layout_.fields[static_cast<std::size_t>(field)];
    if (f.type == 'M') return failure(Texto(fallo::kIndiceMemo, def.name, f.name));
    out.fields.push_back(field);
    out.keyWidth += f.width;
  }
  out.numeric =
      out.fields.size() == 1 && layout_.fields[static_cast<std::size_t>(out.fields[0])].isNumeric();
  return Status::success();
}

Status Table::defineTag(const TagDef& def) {
  Tag tag;
  Status status = compileTag(def, tag);
  if (!status) return status;
  const int existing = tagIndex(def.name);
  if (existing >= 0) {
    tags_[static_cast<std::size_t>(existing)] = std::move(tag);
    tagDefs_[static_cast<std::size_t>(existing)] = def;
  } else {
    tags_.push_back(std::move(tag));
    tagDefs_.push_back(def);
  }
  return Status::success();
}

int Table::tagIndex(std::string_view tagName) const {
  for (std::size_t i = 0; i < tagDefs_.size(); ++i)
    if (cp1252::equalNoCase(tagDefs_[i].name, tagName)) return static_cast<int>(i);
  return -1;
}

int Table::compareKeys(const Tag& tag, std::uint32_t a, std::uint32_t b) const {
  const char* ra = record(a);
  const char* rb = record(b);
  if (tag.numeric) {
    const int field = tag.fields[0];
    const int width = layout_.fields[static_cast<std::size_t>(field)].width;
    double va = 0, vb = 0;
    const bool ha = format::parseNumber(ra + fieldOffset(field), width, va);
    const bool hb = format::parseNumber(rb + fieldOffset(field), width, vb);
    if (ha != hb) return ha ? 1 : -1;
    return va < vb ? -1 : (va > vb ? 1 : 0);
  }
  for (int field : tag.fields) {
    const int off = fieldOffset(field);
    const int c = std::memcmp(ra + off, rb + off,
                              static_cast<std::size_t>(layout_.fields[std::size_t(field)].width));
    if (c != 0) return c;
  }
  return 0;
}

bool Table::before(const Tag& tag, std::uint32_t a, std::uint32_t b) const {
  int c = compareKeys(tag, a, b);
  if (tag.def.descending) c = -c;
  return c != 0 ? c < 0 : a < b;
}

int Table::compareKey(const Tag& tag, std::uint32_t recno, const SearchKey& key) const {
  const char* rec = record(recno);
  if (tag.numeric) {
    const int field = tag.fields[0];
    double v = 0;
    const bool has =
        format::parseNumber(rec + fieldOffset(field), layout_.fields[std::size_t(field)].width, v);
    if (key.blank || !has) return (has ? 1 : 0) - (key.blank ? 0 : 1);
    return v < key.number ? -1 : (v > key.number ? 1 : 0);
  }
  std::size_t at = 0;
  for (int field : tag.fields) {
    const std::size_t width = static_cast<std::size_t>(layout_.fields[std::size_t(field)].width);
    const int c = std::memcmp(rec + fieldOffset(field), key.text.data() + at, width);
    if (c != 0) return c;
    at += width;
  }
  return 0;
}

int Table::compareInOrder(int tag, std::uint32_t recno, const SearchKey& key) const {
  const Tag& t = tags_[static_cast<std::size_t>(tag)];
  const int c = compareKey(t, recno, key);
  return t.def.descending ? -c : c;
}

Status Table::makeKey(int tag, const std::vector<std::string>& values, SearchKey& key) const {
  const Tag& t = tags_[static_cast<std::size_t>(tag)];
  key = SearchKey();
  key.numeric = t.numeric;
  if (t.numeric) {
    const std::string value = values.empty() ? std::string() : values[0];
    key.blank = value.find_first_not_of(' ') == std::string::npos;
    if (!key.blank &&
        !format::parseNumber(value.data(), static_cast<int>(value.size()), key.number))
      return failure(Texto(fallo::kIndiceNoNumero, t.def.name, value));
    return Status::success();
  }
  if (values.size() <= 1) {
    key.text = values.empty() ? std::string() : values[0];
  } else {
    for (std::size_t i = 0; i < values.size() && i < t.fields.size(); ++i) {
      std::string part = values[i];
      part.resize(static_cast<std::size_t>(layout_.fields[std::size_t(t.fields[i])].width), ' ');
      key.text += part;
    }
  }
  key.text.resize(static_cast<std::size_t>(t.keyWidth), ' ');
  return Status::success();
}

const std::vector<std::uint32_t>& Table::order(int tag) {
  Tag& t = tags_[static_cast<std::size_t>(tag)];
  if (!t.built) {
    t.order.resize(count_);
    for (std::uint32_t r = 0; r < count_; ++r) t.order[r] = r;
    std::sort(t.order.begin(), t.order.end(),
              [this, &t](std::uint32_t a, std::uint32_t b) { return before(t, a, b); });
    t.built = true;
  }
  return t.order;
}

std::size_t Table::positionOf(int tag, std::uint32_t recno) const {
  const Tag& t = tags_[static_cast<std::size_t>(tag)];
  auto it =
      std::lower_bound(t.order.begin(), t.order.end(), recno,
                       [this, &t](std::uint32_t a, std::uint32_t b) { return before(t, a, b); });
  if (it != t.order.end() && *it == recno) return static_cast<std::size_t>(it - t.order.begin());
  // Not where its key puts it: find it by record number rather than trust the search.
  return static_cast<std::size_t>(std::find(t.order.begin(), t.order.end(), recno) -
                                  t.order.begin());
}

std::size_t Table::lowerBound(int tag, const SearchKey& key) {
  const std::vector<std::uint32_t>& o = order(tag);
  auto it = std::partition_point(o.begin(), o.end(),
                                 [&](std::uint32_t r) { return compareInOrder(tag, r, key) < 0; });
  return static_cast<std::size_t>(it - o.begin());
}

std::size_t Table::upperBound(int tag, const SearchKey& key) {
  const std::vector<std::uint32_t>& o = order(tag);
  auto it = std::partition_point(o.begin(), o.end(),
                                 [&](std::uint32_t r) { return compareInOrder(tag, r, key) <= 0; });
  return static_cast<std::size_t>(it - o.begin());
}

void Table::unlinkFromTags(std::uint32_t recno) {
  for (std::size_t i = 0; i < tags_.size(); ++i) {
    Tag& t = tags_[i];
    if (!t.built) continue;
    const std::size_t pos = positionOf(static_cast<int>(i), recno);
    if (pos < t.order.size() && t.order[pos] == recno) {
      t.order.erase(t.order.begin() + static_cast<std::ptrdiff_t>(pos));
    } else {
      t.built = false;  // cannot happen while the order is sound; rebuild rather than trust it
    }
  }
}

void Table::linkIntoTags(std::uint32_t recno) {
  for (Tag& t : tags_) {
    if (!t.built) continue;
    auto it =
        std::lower_bound(t.order.begin(), t.order.end(), recno,
                         [this, &t](std::uint32_t a, std::uint32_t b) { return before(t, a, b); });
    t.order.insert(it, recno);
  }
}

}  // namespace zel::dbf
