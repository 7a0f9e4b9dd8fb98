#pragma once
// What every reader of outside files must hold, whatever the bytes: the fuzz
// targets feed these functions mutated inputs, and the test command feeds
// them every input that once broke a reader (fuzz/regression/). Each function
// returns "" when the reader behaved, or what it did wrong; a crash, a hang
// or undefined behaviour is caught by the sanitizers around them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zel::fuzz {

// A document: a refused one leaves the model, its flags and ArchivoDatos as
// they were; an accepted one, written again and read back, gives the same
// bytes.
std::string checkDocument(std::string_view bytes);

// A document of an early version ('2' to 'G'), under the same rules (inputs
// of the current versions are left to checkDocument).
std::string checkEarlyDocument(std::string_view bytes);

// The solution file of an early document, optionally followed by
// kTablePartSeparator and its free-text companion, read over a small early
// document: a refused one leaves the model as it was; an accepted one,
// saved with the document and read back, gives the same document.
std::string checkEarlySolution(std::string_view bytes);

// The second document of a merge whose first is a small school: a refused
// merge leaves the model as it was (or, when it failed after emptying it,
// empty, unloaded and unnamed); an accepted one, saved and read back, gives
// the same document.
std::string checkMerge(std::string_view bytes);

// The small school that is the first document of checkMerge, as a document
// (a seed of the merge target).
std::string smallSchoolDocument();

// An interchange table of the import (its first byte picks which one, the
// rest is the table as for checkTable) beside the other tables of a small
// school, imported by the import command: a refused import leaves no
// document; an accepted one, saved and read back, gives the same document.
std::string checkImport(std::string_view bytes);
// Seeds of checkImport: each table of its small school as an input.
std::vector<std::string> importSeeds();
// The tables checkImport picks from, in the order of the first byte.
inline constexpr const char* kImportTables[] = {"AsigNomt.DBF", "GRUPOST.DBF", "proft.DBF",
                                                "AULAT.DBF",    "ASIGT.DBF",   "DIASHORAST.DBF"};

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
