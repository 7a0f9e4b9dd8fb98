/*
 * Keeps the translator settings in the INI file, opening it anew on each call so that no value is
 * held in memory, and clears the MatIB files from the scratch folder.
 */
#include "interchange/TransformadoresIni.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "storage/IniPrograma.h"

namespace zel {
namespace {

constexpr const char* SECCION = "Transformadores";

}  // namespace

int LeerTransformado() {
  return IniFile(RutaIniPrograma()).readInteger(SECCION, "Transformado", 0);
}

bool EscribirTransformado(int valor) {
  IniFile ini(RutaIniPrograma());
  return ini.writeInteger(SECCION, "Transformado", valor);
}

std::string CarpetaTransformadores() {
  const std::string carpeta = IniFile(RutaIniPrograma()).readString(SECCION, "Carpeta", "");
  return carpeta.empty() ? DirPrograma : carpeta;
}

void BorrarTablaMatIB() {
  namespace fs = std::filesystem;
  const std::string carpeta = CarpetaTemporal();
  std::error_code error;
  if (carpeta.empty() || !fs::is_directory(carpeta, error)) return;
  // Matches are gathered first and removed after the walk, so the folder does not change under its
  // iterator. The result of each removal is ignored: a file that cannot be deleted simply stays,
  // and the others are still tried.
  std::vector<fs::path> borrar;
  for (const fs::directory_entry& entrada : fs::directory_iterator(carpeta, error)) {
    const std::string nombre = cp1252::upper(entrada.path().filename().string());
    for (const char* archivo : {"MATIB.DBF", "MATIB.DBT", "MATIB.MDX", "MATIB.TAG"})
      if (nombre == archivo) borrar.push_back(entrada.path());
  }
  for (const fs::path& ruta : borrar) fs::remove(ruta, error);
}

}  // namespace zel
