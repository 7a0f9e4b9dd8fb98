/*
 * Compares document paths by their text without regard to case, and looks on disk for a file whose
 * case differs.
 */
#include "storage/RutasDocumento.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"

namespace zel {

namespace fs = std::filesystem;

bool EsExtensionDat(const std::string& ruta) {
  return cp1252::equalNoCase(fs::path(ruta).extension().string(), ".DAT");
}

std::string RutaSinCaso(const std::string& ruta) {
  std::error_code error;
  // An existing path returns first, so an exact match wins over a neighbour differing only in
  // case.
  if (ruta.empty() || fs::exists(ruta, error)) return ruta;
  const fs::path camino(ruta);
  const std::string encontrada =
      findFileNoCase(camino.parent_path().string(), camino.filename().string());
  return encontrada.empty() ? ruta : encontrada;
}

bool MismoDocumento(const std::string& a, const std::string& b) {
  return cp1252::equalNoCase(a, b);
}

}  // namespace zel
