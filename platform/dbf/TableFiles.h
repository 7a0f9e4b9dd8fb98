#pragma once
// The files that make one table: the data file (.dbf), its memo file (.dbt)
// and its tag file (.tag), found without regard to case, and the tag file's
// text format.
//
// The tag file keeps the tag definitions of a table this layer created, one
// line per tag: name, TAB, expression, TAB, "A" or "D". Other dBase programs
// ignore it; no production index (.mdx) is written, and the header's index
// flag stays clear.

#include <string>
#include <vector>

#include "platform/dbf/Types.h"

namespace zel::dbf::files {

// The entry of `folder` whose name equals `fileName` without regard to ASCII
// case; empty when there is none (or the folder cannot be read).
std::string findNoCase(const std::string& folder, const std::string& fileName);

// "prof" and "prof.DBF" both name the data file "prof.DBF"/"prof.dbf".
std::string dataFileName(const std::string& tableName);

// Companion file of a data file with `extension` (".dbt", ".tag", ".mdx"):
// the existing one whatever its case, else the name it would have, in the
// case of the data file's extension.
std::string companionPath(const std::string& dataPath, const std::string& extension);

bool exists(const std::string& path);

Status readTagFile(const std::string& path, const std::string& table, std::vector<TagDef>& tags);
Status writeTagFile(const std::string& path, const std::string& table,
                    const std::vector<TagDef>& tags);

}  // namespace zel::dbf::files
