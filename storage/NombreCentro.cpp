/*
 * Reads and writes one text value in an INI file, building the path and a new IniFile on each
 * call, so nothing is kept in memory between calls.
 */
#include "storage/NombreCentro.h"

#include "model/Carpetas.h"
#include "platform/core/FileLookup.h"
#include "platform/core/IniFile.h"

namespace zel {

namespace {

constexpr const char* kSeccion = "Centro";
constexpr const char* kClave = "NombreCentro";

std::string RutaIni() { return resolvePathNoCase(DirPrograma, "Zelterra.ini"); }

}  // namespace

std::string NombreCentro() { return IniFile(RutaIni()).readString(kSeccion, kClave, ""); }

bool FijarNombreCentro(const std::string& nombre) {
  IniFile ini(RutaIni());
  return ini.writeString(kSeccion, kClave, nombre);
}

}  // namespace zel
