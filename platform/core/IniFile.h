#pragma once
// INI files as the program's language files and its own "Zelterra.ini" use
// them: Windows-1252 text, "[Section]" lines opening sections, "key=value"
// lines. Section and key names match without regard to case, blanks around
// names and values are ignored, a value runs to the end of its line. Lines
// that are neither (";" comments, junk, keys before the first section) are
// skipped by reads and kept by writes.
//
// Every call looks at the file on disk, so a change another program made (a
// translator setting its completion flag, an editor) is seen at once; the
// parsed form is kept only while the file's bytes stay the same. Every write
// reads the file afresh, changes just the lines concerned and replaces the
// file atomically, so the order of sections and keys, comments and every
// other line survive, each line with its own line end as read (lines the
// program adds take the file's usual one). A missing file reads as empty and
// is created by the first write; a file without write permission is never
// replaced. Lookups go through an index of the parsed file, so a language
// file of tens of thousands of keys answers each in constant time. Used from
// one thread.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zel {

class IniFile {
 public:
  explicit IniFile(std::string path);

  const std::string& path() const { return path_; }

  // The value of the first `key` in the first section that holds it, or
  // `defaultValue` when there is none. A key present with an empty value
  // reads as "".
  std::string readString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // A decimal number (or hexadecimal written "0x1F" or "$1F"), with optional
  // sign and blanks around it; anything else, or a number that does not fit
  // an int, gives `defaultValue`.
  int readInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // A number other than 0 is true.
  bool readBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // Sets a value, adding the key at the end of its section, or the section at
  // the end of the file, when missing. Returns false (and sets lastError())
  // when the file cannot be written or the name is unusable: an empty key, a
  // key with '=', a section with ']', or a name with a line break. Line
  // breaks inside a value become blanks, so a value can never add lines.
  [[nodiscard]] bool writeString(const std::string& section, const std::string& key,
                                 const std::string& value);
  [[nodiscard]] bool writeInteger(const std::string& section, const std::string& key, int value);
  [[nodiscard]] bool writeBool(const std::string& section, const std::string& key, bool value);

  bool sectionExists(const std::string& section) const;
  bool valueExists(const std::string& section, const std::string& key) const;
  // Section names in file order, each once, spelled as first found.
  std::vector<std::string> sections() const;
  // Keys of a section in file order, each once.
  std::vector<std::string> sectionKeys(const std::string& section) const;
  // (key, value) pairs of a section in file order, each key once.
  std::vector<std::pair<std::string, std::string>> sectionValues(const std::string& section) const;

  // Removes every "[section]" line of that name and the lines under it.
  [[nodiscard]] bool eraseSection(const std::string& section);
  // Removes every line of `key` in the section.
  [[nodiscard]] bool deleteKey(const std::string& section, const std::string& key);

  // Why the last write failed.
  const std::string& lastError() const { return lastError_; }

 private:
  // One line of the file as it stands, with what it means.
  struct Line {
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    std::string raw;     // the line without its line end
    std::string ending;  // its line end as read: "\r\n", "\n", or for the last line "\r" or ""
    std::string name;    // section name or key, trimmed
    std::string value;   // value of an entry, trimmed
  };

  // What the reads need of one section name: every "[section]" line of that
  // name taken together, each key once with its first value, so that every
  // lookup costs the same however long the file is.
  struct SectionIndex {
    std::string name;  // spelled as first found
    std::vector<std::pair<std::string, std::string>> values;
    std::unordered_map<std::string, std::size_t> keyAt;  // upper-cased key -> position in values
  };

  struct Contents {
    std::vector<Line> lines;
    std::string lineBreak = "\r\n";                          // for lines the program adds
    std::vector<SectionIndex> sections;                      // file order
    std::unordered_map<std::string, std::size_t> sectionAt;  // upper-cased name -> position
  };

  // Builds the lookup index of `contents` from its lines.
  static void buildIndex(Contents& contents);
  // The index of a section, or nullptr when the file has none of that name.
  const SectionIndex* findSection(const std::string& section) const;

  // The file as it is now (parsed again only when its bytes changed).
  const Contents& load() const;
  [[nodiscard]] bool save(Contents contents);
  // Removes the lines of `section` that `drop` picks and saves the file when
  // any went; true when nothing needed removing or the save succeeded.
  [[nodiscard]] bool removeLinesIn(const std::string& section,
                                   bool (*drop)(const Line&, const std::string&),
                                   const std::string& key);

  std::string path_;
  std::string lastError_;
  mutable std::string cachedBytes_;
  mutable bool cacheValid_ = false;
  mutable Contents cached_;
};

}  // namespace zel
