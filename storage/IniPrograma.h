#pragma once
// The program's INI file "Zelterra.ini" in the program folder (found without
// regard to case): its section "Path", key "Path" remembers the folder of the
// last document opened or saved under a new name, where the next open or
// new-document command starts.

#include <string>

namespace zel {

// The file's path: the existing file whatever the case of its name, else
// "Zelterra.ini" in DirPrograma.
std::string RutaIniPrograma();

// [Path] Path, or DirPrograma when the file or the key is missing.
std::string LeerCarpetaDatosIni();

// Writes [Path] Path. Returns false when the file cannot be written; the
// folder is then simply not remembered for the next start.
bool EscribirCarpetaDatosIni(const std::string& carpeta);

}  // namespace zel
