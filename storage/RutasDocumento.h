#pragma once
// Document paths as the planner sees them: names and extensions match
// without regard to case, but a path is kept as it was chosen, since on a
// case-sensitive file system another case names another (usually missing)
// file.

#include <string>

namespace zel {

// Whether the path's extension is ".DAT" in any case.
bool EsExtensionDat(const std::string& ruta);

// The path itself when its file exists; else the file of its folder whose
// name differs only in case, when there is one; else the path unchanged.
std::string RutaSinCaso(const std::string& ruta);

// Whether two paths name the same document: equal without regard to case.
bool MismoDocumento(const std::string& a, const std::string& b);

}  // namespace zel
