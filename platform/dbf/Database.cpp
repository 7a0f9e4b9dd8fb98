/*
 * Manages the tables of one folder as files: it creates, deletes, renames, copies, empties and
 * describes them. A table name is resolved to its data file without regard to case, and the
 * companion files that exist beside it are then handled along with it. Each operation checks its
 * conditions first and stops at the first failure, returning a Status whose message names the
 * table or comes from the layer below. Apart from the folder path no state is kept, so every call
 * looks at the disk again. Deleting and renaming refuse a table that is open.
 */
#include "platform/dbf/Database.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Cp1252.h"
#include "platform/core/TextosFallo.h"
#include "platform/dbf/DbfFormat.h"
#include "platform/dbf/Table.h"
#include "platform/dbf/TableFiles.h"

namespace zel::dbf {

namespace fs = std::filesystem;

namespace {

// The files that may accompany a data file. Delete, rename and copy reach them through tableFiles,
// so an extension absent here would be left behind.
const char* const kCompanions[] = {".dbt", ".tag", ".mdx"};

// The system's reason of a failed file operation, when it gave one.
std::string Motivo(const std::error_code& ec) { return ec ? ": " + ec.message() : std::string(); }

Status tableFailure(const std::string& table, const std::string& what) {
  return Status::failure(PrefijoTabla(table) + what);
}

std::string stemOf(const std::string& name) {
  return fs::path(files::dataFileName(name)).stem().string();
}

// Accepts a tag when its name is non-empty, free of tabs and line breaks and unique without regard
// to case, and when each part of its expression is a non-memo field of the table.
Status checkTags(const std::string& table, const std::vector<FieldDef>& fields,
                 const std::vector<TagDef>& tags) {
  for (std::size_t i = 0; i < tags.size(); ++i) {
    const TagDef& tag = tags[i];
    if (tag.name.empty() || tag.name.find_first_of("\t\r\n") != std::string::npos)
      return tableFailure(table, Texto(fallo::kIndiceNombreMalo, tag.name));
    for (std::size_t j = 0; j < i; ++j)
      if (cp1252::equalNoCase(tags[j].name, tag.name))
        return tableFailure(table, Texto(fallo::kIndiceRepetido, tag.name));
    std::string part;
    // The added "+" closes the last part, so it is checked by the same branch as the others: "NAME
    // + CITY" is read as "NAME+CITY+" and yields NAME, then CITY. An empty expression yields one
    // empty part, which matches no named field and is refused.
    const std::string expression = tag.expression + "+";
    for (char c : expression) {
      if (c == ' ') continue;
      if (c != '+') {
        part += c;
        continue;
      }
      bool found = false;
      for (const FieldDef& f : fields)
        if (cp1252::equalNoCase(f.name, part) && f.type != 'M') found = true;
      if (!found) return tableFailure(table, Texto(fallo::kIndiceCampo, tag.name, part));
      part.clear();
    }
  }
  return Status::success();
}

}  // namespace

Database::Database(const std::string& folder) { setPath(folder); }

Database Database::fromParameters(const std::vector<std::string>& parameters) {
  // The first entry starting with "PATH=" in any case wins, and the rest of it is the folder:
  // "path=C:\data" ends up as "C:/data" after setPath.
  for (const std::string& p : parameters)
    if (p.size() >= 5 && cp1252::equalNoCase(p.substr(0, 5), "PATH=")) return Database(p.substr(5));
  return Database();
}

void Database::setPath(const std::string& folder) {
  path_ = folder;
  for (char& c : path_)
    if (c == '\\') c = '/';
}

// An empty path means the current directory.
std::string Database::folder() const { return path_.empty() ? std::string(".") : path_; }

// Gives the file's spelling on disk when it exists, which matters where file names are
// case-sensitive. Otherwise it gives the path the table would have, so a result does not prove
// that the table exists.
std::string Database::tablePath(const std::string& name) const {
  const std::string file = files::dataFileName(name);
  std::string found = files::findNoCase(folder(), file);
  if (!found.empty()) return found;
  return (fs::path(folder()) / file).string();
}

// Only the data file counts; a companion left alone does not make a table.
bool Database::tableExists(const std::string& name) const {
  return !files::findNoCase(folder(), files::dataFileName(name)).empty();
}

std::vector<std::string> Database::tableFiles(const std::string& dataPath) const {
  std::vector<std::string> result;
  if (files::exists(dataPath)) result.push_back(dataPath);
  for (const char* ext : kCompanions) {
    const std::string companion = files::companionPath(dataPath, ext);
    if (files::exists(companion)) result.push_back(companion);
  }
  return result;
}

Status Database::createTable(const std::string& name, const std::vector<FieldDef>& fields,
                             const std::vector<TagDef>& tags) const {
  // Fields and tags are checked before anything on disk is touched, so a bad definition cannot
  // cost the caller an existing table of that name.
  Status status = format::checkNewFields(fields, name);
  if (status) status = checkTags(name, fields, tags);
  if (!status) return status;
  std::error_code ec;
  if (!fs::is_directory(folder(), ec))
    return tableFailure(name, Texto(fallo::kCarpetaNoExiste) + " " + path_);
  if (tableExists(name)) {
    // An existing table is replaced, not kept. If it is open or cannot be deleted, the creation
    // stops here.
    status = deleteTable(name);
    if (!status) return status;
  }
  const std::string dataPath = (fs::path(folder()) / files::dataFileName(name)).string();
  // Companions can remain without a data file, in which case deleteTable did not run. They are
  // removed so that the new table does not pick up old memos or tags.
  for (const char* ext : kCompanions) fs::remove(files::companionPath(dataPath, ext), ec);

  format::Layout layout;
  // Builds the header for zero records and fills in the layout, which the memo step below relies
  // on. The end-of-file byte follows directly, as there are no rows.
  std::string bytes = format::buildHeader(fields, 0, layout);
  bytes += static_cast<char>(format::kEndOfFile);
  {
    std::ofstream out(dataPath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return tableFailure(name, Texto(fallo::kEscribirTabla) + " " + dataPath);
  }
  if (layout.hasMemo()) {
    const std::string memo = format::buildMemoHeader(layout.dBase4Memo());
    const std::string memoPath = files::companionPath(dataPath, ".dbt");
    std::ofstream out(memoPath, std::ios::binary | std::ios::trunc);
    out.write(memo.data(), static_cast<std::streamsize>(memo.size()));
    if (!out) return tableFailure(name, Texto(fallo::kEscribirTabla) + " " + memoPath);
  }
  if (!tags.empty()) return files::writeTagFile(files::companionPath(dataPath, ".tag"), name, tags);
  return Status::success();
}

Status Database::deleteTable(const std::string& name) const {
  const std::string dataPath = tablePath(name);
  if (!files::exists(dataPath)) return tableFailure(name, Texto(fallo::kTablaNoExiste));
  // Tested before the first removal, so an open table loses none of its files.
  if (Table::findOpen(dataPath)) return tableFailure(name, Texto(fallo::kTablaAbierta));
  std::error_code ec;
  // The data file is first in the list. A failure ends the loop, and files removed before it stay
  // removed.
  for (const std::string& file : tableFiles(dataPath))
    if (!fs::remove(file, ec) || ec)
      return tableFailure(name, Texto(fallo::kNoSePuedeBorrar) + " " + file + Motivo(ec));
  return Status::success();
}

Status Database::renameTable(const std::string& name, const std::string& newName) const {
  const std::string dataPath = tablePath(name);
  if (!files::exists(dataPath)) return tableFailure(name, Texto(fallo::kTablaNoExiste));
  if (Table::findOpen(dataPath)) return tableFailure(name, Texto(fallo::kTablaAbierta));
  // Names that differ only in case mean the same file. Without this exception, renaming "clients"
  // to "CLIENTS" would be refused because the table finds itself.
  const bool sameFile = cp1252::equalNoCase(stemOf(name), stemOf(newName));
  if (!sameFile && tableExists(newName))
    return tableFailure(name, Texto(fallo::kTablaYaExiste) + " '" + newName + "'");
  const std::string newStem = stemOf(newName);
  std::error_code ec;
  for (const std::string& file : tableFiles(dataPath)) {
    const fs::path from(file);
    // Only the stem changes and each file keeps its own extension: "old.dbf" and "old.dbt" become
    // "new.dbf" and "new.dbt" in the same folder.
    const fs::path to = from.parent_path() / (newStem + from.extension().string());
    fs::rename(from, to, ec);
    if (ec) return tableFailure(name, Texto(fallo::kNoSePuedeRenombrar) + " " + file + Motivo(ec));
  }
  return Status::success();
}

Status Database::emptyTable(const std::string& name) const {
  std::shared_ptr<Table> table;
  Status status = Table::open(tablePath(name), name, table);
  if (!status) return status;
  return table->empty();
}

Status Database::copyTable(const std::string& name, const Database& target,
                           const std::string& newName) const {
  const std::string dataPath = tablePath(name);
  if (!files::exists(dataPath)) return tableFailure(name, Texto(fallo::kTablaNoExiste));
  // A table of the new name in the target folder is deleted with its companions first. Overwriting
  // alone would leave, say, an old memo file beside a copied table that has none.
  if (target.tableExists(newName)) {
    Status status = target.deleteTable(newName);
    if (!status) return status;
  }
  const std::string newStem = stemOf(newName);
  std::error_code ec;
  for (const std::string& file : tableFiles(dataPath)) {
    const fs::path to = fs::path(target.folder()) / (newStem + fs::path(file).extension().string());
    fs::copy_file(file, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
      return tableFailure(
          name, Texto(fallo::kNoSePuedeCopiar) + " " + file + " -> " + to.string() + Motivo(ec));
  }
  return Status::success();
}

// Both output lists are assigned only after the table has opened, so a failure leaves the caller's
// lists as they were.
Status Database::structure(const std::string& name, std::vector<FieldDef>& fields,
                           std::vector<TagDef>& tags) const {
  std::shared_ptr<Table> table;
  Status status = Table::open(tablePath(name), name, table);
  if (!status) return status;
  fields = table->fields();
  tags = table->tagDefs();
  return Status::success();
}

}  // namespace zel::dbf
