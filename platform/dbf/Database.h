#pragma once
// A database is a folder of dBase tables (the "STANDARD" driver whose one
// parameter is "Path=<folder>"). Table names are matched without regard to
// case, with or without the ".dbf" extension: "Nomasg", "NomAsg.dbf" and
// "nomasg.DBF" name one table.

#include <string>
#include <vector>

#include "platform/dbf/Types.h"

namespace zel::dbf {

class Database {
 public:
  Database() = default;
  // Backslashes are taken as folder separators.
  explicit Database(const std::string& folder);
  // From driver parameters: the value of the one "Path=" entry.
  static Database fromParameters(const std::vector<std::string>& parameters);

  const std::string& path() const { return path_; }
  void setPath(const std::string& folder);

  // Path of the table's data file: the existing file whatever its case, else
  // the folder plus the name as given (".dbf" added when missing).
  std::string tablePath(const std::string& name) const;
  bool tableExists(const std::string& name) const;

  // Replaces any table of that name (data, memo, tag and index files) with an
  // empty one. Refused while a cursor has the table open.
  Status createTable(const std::string& name, const std::vector<FieldDef>& fields,
                     const std::vector<TagDef>& tags) const;
  Status deleteTable(const std::string& name) const;
  // Renames the data file and its memo, tag and index files together.
  Status renameTable(const std::string& name, const std::string& newName) const;
  // Deletes every row; the structure stays. Open cursors see it at once.
  Status emptyTable(const std::string& name) const;
  // Copies the table's files to `target` under `newName`, replacing a table there.
  Status copyTable(const std::string& name, const Database& target,
                   const std::string& newName) const;
  // Fields and tags of a table, read without keeping it open.
  Status structure(const std::string& name, std::vector<FieldDef>& fields,
                   std::vector<TagDef>& tags) const;

 private:
  std::string folder() const;
  std::vector<std::string> tableFiles(const std::string& dataPath) const;

  std::string path_;
};

}  // namespace zel::dbf
