/*
 * Reads and edits INI files while keeping the lines it does not change. Loading splits the bytes
 * into lines, classes each as section, entry or other, and indexes the first value of each key.
 * Reads look things up in that index; writes copy the parsed contents, change the list of lines
 * and pass it to the save step. Saving rebuilds the index and refreshes the cache only after the
 * file has been written, so a failed write leaves the cache as it was.
 */
#include "platform/core/IniFile.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/core/BinaryIO.h"
#include "platform/core/Cp1252.h"

namespace zel {
namespace {

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool hasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// Reads sign, base prefix and digits in that order, so "-$1F" gives -31. `out` is set only on
// success.
bool parseInteger(const std::string& raw, int& out) {
  const std::string text = trim(raw);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0) {
    base = 16;
    i += 2;
  } else if (i < text.size() && text[i] == '$') {
    base = 16;
    i += 1;
  }
  // Nothing is left to read: the text was empty, a lone sign, or a prefix without digits such as
  // "0x".
  if (i == text.size()) return false;
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    value = value * base + digit;
    // One more than INT_MAX is let through because "-2147483648" reaches 2147483648 before it is
    // negated; without the minus sign the range check after the loop refuses it. Stopping here
    // also keeps long digit strings from overflowing `value`.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

const IniFile::Contents& IniFile::load() const {
  std::string bytes;
  // A missing or unreadable file reads as empty.
  if (!readWholeFile(path_, bytes, nullptr)) bytes.clear();
  // The file is read on every call; equal bytes save only the parsing and indexing.
  if (cacheValid_ && bytes == cachedBytes_) return cached_;

  Contents contents;
  // Only a file with line feeds and no CR LF pair switches to "\n"; an empty or mixed file keeps
  // the default.
  if (bytes.find("\r\n") == std::string::npos && bytes.find('\n') != std::string::npos) {
    contents.lineBreak = "\n";
  }
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    const bool lastLine = end == std::string::npos;
    if (lastLine) end = bytes.size();
    Line line;
    line.raw = bytes.substr(start, end - start);
    // The ending is built a character at a time: assigning or inserting the
    // literals here makes GCC 12 warn of an overlapping copy of
    // 2^63 bytes (a -Wrestrict false positive of its string inlining).
    if (!line.raw.empty() && line.raw.back() == '\r') {
      line.raw.pop_back();
      line.ending += '\r';
    }
    if (!lastLine) line.ending += '\n';
    std::string_view text = line.raw;
    // A UTF-8 byte order mark is skipped for the parsing only. It stays in `raw`, so a save writes
    // it back.
    if (start == 0 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::string trimmed = trim(text);
    if (trimmed.starts_with('[')) {
      // The name ends at the first ']' and the rest of the line is ignored. A line with '[' but no
      // ']' stays Other, even when it holds '='.
      const auto close = trimmed.find(']');
      if (close != std::string::npos) {
        line.kind = Line::Kind::Section;
        line.name = trim(std::string_view(trimmed).substr(1, close - 1));
      }
    } else if (!trimmed.empty() && trimmed[0] != ';') {
      const auto equals = trimmed.find('=');
      // The first '=' divides the line, so "a = b=c" has key "a" and value "b=c". A line that
      // starts with '=' has no key and stays Other.
      if (equals != std::string::npos && equals > 0) {
        line.kind = Line::Kind::Entry;
        line.name = trim(std::string_view(trimmed).substr(0, equals));
        line.value = trim(std::string_view(trimmed).substr(equals + 1));
      }
    }
    contents.lines.push_back(std::move(line));
    // For the last line `end` is the size of the file, so this ends the loop. A file that closes
    // with a line end gets no extra empty line.
    start = end + 1;
  }
  buildIndex(contents);
  cached_ = std::move(contents);
  cachedBytes_ = std::move(bytes);
  cacheValid_ = true;
  return cached_;
}

// The maps hold positions rather than pointers, so the index stays valid when Contents is copied
// or moved. With x=1 under [A] and x=2, y=3 under a later [a], the index has one section A with
// x=1 and y=3.
void IniFile::buildIndex(Contents& contents) {
  contents.sections.clear();
  contents.sectionAt.clear();
  SectionIndex* current = nullptr;
  for (const Line& line : contents.lines) {
    if (line.kind == Line::Kind::Section) {
      // The current size is the position a new section will take; a repeated name gets the
      // position of its first header instead.
      const auto [at, added] =
          contents.sectionAt.try_emplace(cp1252::upper(line.name), contents.sections.size());
      if (added) contents.sections.push_back(SectionIndex{line.name, {}, {}});
      // Taken again at each header, since adding a section may move the others in memory.
      current = &contents.sections[at->second];
    } else if (current && line.kind == Line::Kind::Entry) {
      // try_emplace does nothing for a key already there, so the first value stands.
      if (current->keyAt.try_emplace(cp1252::upper(line.name), current->values.size()).second)
        current->values.emplace_back(line.name, line.value);
    }
  }
}

// The pointer leads into the cache and holds only until a load parses changed bytes or a save
// succeeds.
const IniFile::SectionIndex* IniFile::findSection(const std::string& section) const {
  const Contents& contents = load();
  const auto at = contents.sectionAt.find(cp1252::upper(section));
  return at == contents.sectionAt.end() ? nullptr : &contents.sections[at->second];
}

bool IniFile::save(Contents contents) {
  std::string bytes;
  const std::size_t count = contents.lines.size();
  for (std::size_t i = 0; i < count; ++i) {
    Line& line = contents.lines[i];
    // A line that was last without a full line end gets one when lines now
    // follow it (a lone CR keeps its CR); every other line end stays as read.
    if (i + 1 < count && line.ending.empty()) line.ending = contents.lineBreak;
    if (i + 1 < count && line.ending == "\r") line.ending = "\r\n";
    bytes += line.raw;
    bytes += line.ending;
  }
  std::string error;
  if (!writeFileAtomically(path_, bytes, &error)) {
    lastError_ = error;
    return false;
  }
  lastError_.clear();
  // The lines may have changed since the index was copied with them, so its positions are built
  // anew. Keeping the written bytes lets the next load match them without parsing.
  buildIndex(contents);
  cached_ = std::move(contents);
  cachedBytes_ = std::move(bytes);
  cacheValid_ = true;
  return true;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const SectionIndex* index = findSection(section);
  if (!index) return defaultValue;
  const auto at = index->keyAt.find(cp1252::upper(key));
  return at == index->keyAt.end() ? defaultValue : index->values[at->second].second;
}

int IniFile::readInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
  int value;
  // The empty default fails to parse, so a missing key and an empty value both give
  // `defaultValue`.
  return parseInteger(readString(section, key, ""), value) ? value : defaultValue;
}

bool IniFile::readBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  // Text that is not a number, such as "yes", gives the default too.
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
  const std::string cleanSection = trim(section);
  const std::string cleanKey = trim(key);
  // Refuses names that would not read back as written: a key starting with '[' would be taken for
  // a section and one starting with ';' for a comment.
  if (cleanSection.empty() || cleanKey.empty() || cleanSection.find(']') != std::string::npos ||
      cleanKey.find('=') != std::string::npos || cleanKey[0] == '[' || cleanKey[0] == ';' ||
      hasLineBreak(cleanSection) || hasLineBreak(cleanKey)) {
    lastError_ = "unusable section or key name \"" + section + "\" / \"" + key + "\"";
    return false;
  }
  std::string cleanValue = value;
  for (char& c : cleanValue) {
    if (c == '\r' || c == '\n') c = ' ';
  }

  // A file that exists but cannot be read would load as empty: writing then
  // would replace every key it holds with this one.
  std::string current;
  std::string readError;
  std::error_code missing;
  if (!readWholeFile(path_, current, &readError) && std::filesystem::exists(path_, missing)) {
    lastError_ = readError;
    return false;
  }

  // A copy, so the edits below do not reach the cache unless the save succeeds.
  Contents contents = load();
  auto& lines = contents.lines;
  bool inSection = false;
  std::size_t insertAt = lines.size() + 1;  // after the first matching section's last entry
  bool firstSectionDone = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    if (line.kind == Line::Kind::Section) {
      // Any further header closes the first matching section, even one of the same name. The
      // search for the key goes on in later sections of that name, but a new key is added only to
      // the first.
      if (inSection) firstSectionDone = true;
      inSection = cp1252::equalNoCase(line.name, cleanSection);
      // Places the entry right under the header in case the section has no entries. The test
      // against the size holds only while no place has been found.
      if (inSection && !firstSectionDone && insertAt > lines.size()) insertAt = i + 1;
    } else if (inSection && line.kind == Line::Kind::Entry) {
      // The first match in file order is also the one the index gives to reads, so the new value
      // is what they return.
      if (cp1252::equalNoCase(line.name, cleanKey)) {
        // Keeps the key's spelling from the file; blanks around the old '=' are dropped.
        line.raw = line.name + "=" + cleanValue;
        line.value = trim(cleanValue);
        return save(std::move(contents));
      }
      // Moves past each entry, so blank lines and comments at the section's end stay below the new
      // key. With "[A]", "x=1", an empty line and "[B]", the place goes from 1 to 2, just after
      // "x=1".
      if (!firstSectionDone) insertAt = i + 1;
    }
  }

  Line entry;
  entry.kind = Line::Kind::Entry;
  entry.name = cleanKey;
  // Trimmed as the parser would do it: save caches these lines without parsing them again, so they
  // must equal what a fresh load would give.
  entry.value = trim(cleanValue);
  entry.raw = cleanKey + "=" + cleanValue;
  entry.ending = contents.lineBreak;
  // A place equal to the size is valid and appends; only the starting value, one larger, means
  // that the section is missing.
  if (insertAt <= lines.size()) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
  } else {
    Line header;
    header.kind = Line::Kind::Section;
    header.name = cleanSection;
    header.raw = "[" + cleanSection + "]";
    header.ending = contents.lineBreak;
    lines.push_back(std::move(header));
    lines.push_back(std::move(entry));
  }
  return save(std::move(contents));
}

bool IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
  return writeString(section, key, std::to_string(value));
}

bool IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
  return writeString(section, key, value ? "1" : "0");
}

bool IniFile::sectionExists(const std::string& section) const {
  return findSection(section) != nullptr;
}

bool IniFile::valueExists(const std::string& section, const std::string& key) const {
  const SectionIndex* index = findSection(section);
  return index && index->keyAt.count(cp1252::upper(key)) > 0;
}

std::vector<std::string> IniFile::sections() const {
  std::vector<std::string> names;
  for (const SectionIndex& index : load().sections) names.push_back(index.name);
  return names;
}

std::vector<std::string> IniFile::sectionKeys(const std::string& section) const {
  std::vector<std::string> keys;
  if (const SectionIndex* index = findSection(section)) {
    for (const auto& entry : index->values) keys.push_back(entry.first);
  }
  return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::sectionValues(
    const std::string& section) const {
  const SectionIndex* index = findSection(section);
  return index ? index->values : std::vector<std::pair<std::string, std::string>>{};
}

// `drop` is a plain function pointer and cannot carry captured values, so `key` is handed through
// to it.
bool IniFile::removeLinesIn(const std::string& section,
                            bool (*drop)(const Line&, const std::string&), const std::string& key) {
  Contents contents = load();
  std::vector<Line> kept;
  bool inSection = false;
  bool changed = false;
  for (Line& line : contents.lines) {
    // Updated before `drop` is asked, so the section's own header is offered too: eraseSection
    // removes it, while deleteKey keeps it by testing the kind.
    if (line.kind == Line::Kind::Section) inSection = cp1252::equalNoCase(line.name, section);
    if (inSection && drop(line, key)) {
      changed = true;
    } else {
      kept.push_back(std::move(line));
    }
  }
  // With nothing dropped the file is not written. The lines moved into `kept` came from a copy, so
  // the cache is still whole.
  if (!changed) return true;
  contents.lines = std::move(kept);
  return save(std::move(contents));
}

bool IniFile::eraseSection(const std::string& section) {
  return removeLinesIn(section, [](const Line&, const std::string&) { return true; }, {});
}

// Takes out repeated lines of the key as well; if only the first went, the next one would become
// the value that reads return.
bool IniFile::deleteKey(const std::string& section, const std::string& key) {
  return removeLinesIn(
      section,
      [](const Line& line, const std::string& k) {
        return line.kind == Line::Kind::Entry && cp1252::equalNoCase(line.name, k);
      },
      key);
}

}  // namespace zel
