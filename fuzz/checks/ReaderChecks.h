#pragma once
// What every reader of outside files must hold, whatever the bytes: the fuzz
// targets feed these functions mutated inputs, and the test command feeds
// them every input that once broke a reader (fuzz/regression/). Each function
// returns "" when the reader behaved, or what it did wrong; a crash, a hang
// or undefined behaviour is caught by the sanitizers around them.

#include <cstddef>
#include <string>
#include <string_view>

namespace zel::fuzz {

// A document: a refused one leaves the model, its flags and ArchivoDatos as
// they were; an accepted one, written again and read back, gives the same
// bytes.
std::string checkDocument(std::string_view bytes);

// A settings file; the first byte picks the kind (odd: the global file, even:
// a document's), the rest is the file. A refused file applies nothing; an
// accepted one, written again and applied, gives the same bytes.
std::string checkSettings(std::string_view bytes);

// A dBase table as its data file, memo file and tag file, joined by
// kTablePartSeparator. It is opened, walked through every row, field and tag
// with searches, a range and a filter, then edited, appended to and opened
// again: the rows seen afterwards must be the rows left before.
inline constexpr std::string_view kTablePartSeparator = "\n--ZEL-PART--\n";
std::string checkTable(std::string_view bytes);

// A language or INI file: every section and key is looked up, a key written,
// and every other value must read as it did.
std::string checkIni(std::string_view bytes);

// A filter text compiled against a small table with every kind of field and
// applied to its rows: the cursor must show exactly the rows the compiled
// filter matches.
std::string checkFilter(std::string_view text);

// A scratch folder of this process (made on first use, removed at exit).
const std::string& scratchFolder();

}  // namespace zel::fuzz
