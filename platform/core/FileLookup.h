#pragma once
// File names that match without regard to case, as the program's tables and
// files are named in mixed case by different writers ("NomAsg.dbf",
// "Nomasg.dbf", "NOMASG.DBF") and a case-sensitive file system must still
// find them.
//
// Paths are in the file system's encoding (UTF-8). `name` may hold folders
// ("Import/alumnos.dbf"; a backslash counts as a separator too): each part
// is matched in turn. The folder itself is taken as it is written.

#include <string>

namespace zel {

// The path of the file `name` in `folder`: the exact name when it exists,
// else the first entry (in sorted order) whose name differs only in case;
// empty when there is neither.
std::string findFileNoCase(const std::string& folder, const std::string& name);

// The path found by findFileNoCase, or folder/name when nothing matches (the
// path to create the file under).
std::string resolvePathNoCase(const std::string& folder, const std::string& name);

}  // namespace zel
