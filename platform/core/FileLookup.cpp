/*
 * Finds files whose names on disk may differ in case from the name asked for. The name is cut into
 * parts, and each is looked up in the folder matched so far, so the path takes the spelling found
 * on disk. Both public functions share this walk and differ in what they do when it stops early.
 */
#include "platform/core/FileLookup.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <vector>

namespace zel {
namespace {

std::string join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

// The entry of `folder` named `part`, exactly or else without regard to case.
std::string findPart(const std::string& folder, const std::string& part) {
  const std::string exact = join(folder, part);
  // An exact match wins over other spellings and saves listing the folder.
  if (exists(exact)) return exact;
  // An empty folder is listed as ".", while the joined result stays a plain relative name.
  const QDir dir(QString::fromStdString(folder.empty() ? "." : folder));
  const QString wanted = QString::fromStdString(part);
  const QStringList entries = dir.entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return join(folder, entry.toStdString());
  }
  return {};
}

// The parts of a relative name, split at '/' and '\\', without empty and "." parts.
std::vector<std::string> partsOf(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  // Runs one step past the end so that the last part is stored too.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] != '/' && name[i] != '\\') {
      part += name[i];
    } else {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    }
  }
  return parts;
}

// Matches the parts in turn; returns how many were found and the path so far.
std::size_t matchParts(const std::string& folder, const std::vector<std::string>& parts,
                       std::string& path) {
  path = folder;
  std::size_t matched = 0;
  for (const std::string& part : parts) {
    std::string next = findPart(path, part);
    if (next.empty()) break;
    path = std::move(next);
    ++matched;
  }
  return matched;
}

}  // namespace

std::string findFileNoCase(const std::string& folder, const std::string& name) {
  const auto parts = partsOf(name);
  std::string path;
  // Without the test for no parts, an empty name would return the folder itself.
  if (parts.empty() || matchParts(folder, parts, path) < parts.size()) return {};
  return path;
}

std::string resolvePathNoCase(const std::string& folder, const std::string& name) {
  const auto parts = partsOf(name);
  std::string path;
  // Goes on from the first part not found, as written: "Import/new.dbf" beside an existing
  // "import" gives "import/new.dbf".
  for (std::size_t i = matchParts(folder, parts, path); i < parts.size(); ++i) {
    path = join(path, parts[i]);
  }
  return path;
}

}  // namespace zel
