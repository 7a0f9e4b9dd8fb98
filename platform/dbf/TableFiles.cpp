/*
 * Finds the files that make up a table on file systems where case matters, and reads and writes
 * the tag file's text. The name functions build on each other: companionPath asks findNoCase for
 * an existing file and makes up a name only when there is none. Nothing is kept between calls, and
 * failures come back as an empty string, false or a failed Status.
 */
#include "platform/dbf/TableFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/BinaryIO.h"
#include "platform/core/TextosFallo.h"

namespace zel::dbf::files {

namespace fs = std::filesystem;

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalAsciiNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// The first letter after the dot decides: ".DBF" and ".Dbf" count as upper case, ".dbf" does not.
bool hasUpperExtension(const std::string& path) {
  const std::string ext = fs::path(path).extension().string();
  return ext.size() > 1 && ext[1] >= 'A' && ext[1] <= 'Z';
}

std::string upperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

std::string findNoCase(const std::string& folder, const std::string& fileName) {
  std::error_code ec;
  const fs::path exact = fs::path(folder) / fileName;
  // The exact spelling wins when two entries differ only in case, and it spares the folder scan.
  if (fs::is_regular_file(exact, ec)) return exact.string();
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (equalAsciiNoCase(entry, fileName) && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

// Another extension is kept as part of the name: "datos.v2" becomes "datos.v2.dbf".
std::string dataFileName(const std::string& tableName) {
  const std::string ext = fs::path(tableName).extension().string();
  if (equalAsciiNoCase(ext, ".dbf")) return tableName;
  return tableName + ".dbf";
}

std::string companionPath(const std::string& dataPath, const std::string& extension) {
  const fs::path p(dataPath);
  const std::string wanted = p.stem().string() + extension;
  // A bare file name has an empty parent, which cannot be listed, so the current folder is named
  // explicitly.
  const std::string folder = p.parent_path().empty() ? std::string(".") : p.parent_path().string();
  std::string found = findNoCase(folder, wanted);
  if (!found.empty()) return found;
  // With no tag file present, "PROF.DBF" and ".tag" give "PROF.TAG"; the stem keeps its own case.
  const std::string ext = hasUpperExtension(dataPath) ? upperAscii(extension) : extension;
  return (p.parent_path() / (p.stem().string() + ext)).string();
}

// Folders count too, whereas findNoCase accepts regular files only.
bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

Status readTagFile(const std::string& path, const std::string& table, std::vector<TagDef>& tags) {
  tags.clear();
  // A tag file lists a table's few indexes: a megabyte is far more than any holds.
  std::string bytes;
  if (!readWholeFile(path, bytes, nullptr, std::size_t{1} << 20))
    return Status::failure(PrefijoTabla(table) + Texto(fallo::kLeerIndices));
  std::istringstream in(bytes);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank lines are counted too, so the number in the message is the line's real position in the
    // file.
    ++number;
    // Lines are written with CR LF and getline removes only the LF; a CR left behind would make
    // the direction "A\r" and fail the check below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::istringstream fields(line);
    TagDef tag;
    std::string direction;
    // The third read takes the rest of the line, so an extra TAB column spoils the direction and
    // the line is refused.
    if (!std::getline(fields, tag.name, '\t') || !std::getline(fields, tag.expression, '\t') ||
        !std::getline(fields, direction) || tag.name.empty() || tag.expression.empty() ||
        (direction != "A" && direction != "D"))
      return Status::failure(PrefijoTabla(table) + Texto(fallo::kLeerIndices) + " (" +
                             std::to_string(number) + ")");
    tag.descending = direction == "D";
    tags.push_back(tag);
  }
  return Status::success();
}

Status writeTagFile(const std::string& path, const std::string& table,
                    const std::vector<TagDef>& tags) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const TagDef& tag : tags)
    out << tag.name << '\t' << tag.expression << '\t' << (tag.descending ? "D" : "A") << "\r\n";
  // Flushing first brings write errors into the stream state, so the one test below covers a
  // failed open as well.
  out.flush();
  if (!out) return Status::failure(PrefijoTabla(table) + Texto(fallo::kEscribirIndices));
  return Status::success();
}

}  // namespace zel::dbf::files
