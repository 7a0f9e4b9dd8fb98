/*
 * Reads and writes one remembered folder in an INI file, building the file's path anew on each
 * call so that it follows DirPrograma.
 */
#include "storage/IniPrograma.h"

#include "model/Carpetas.h"
#include "platform/core/FileLookup.h"
#include "platform/core/IniFile.h"

namespace zel {

std::string RutaIniPrograma() { return resolvePathNoCase(DirPrograma, "Zelterra.ini"); }

std::string LeerCarpetaDatosIni() {
  const std::string carpeta = IniFile(RutaIniPrograma()).readString("Path", "Path", DirPrograma);
  // A key that is present but empty also falls back to the program folder.
  return carpeta.empty() ? DirPrograma : carpeta;
}

bool EscribirCarpetaDatosIni(const std::string& carpeta) {
  IniFile ini(RutaIniPrograma());
  return ini.writeString("Path", "Path", carpeta);
}

}  // namespace zel
