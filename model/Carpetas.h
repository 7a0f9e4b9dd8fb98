#pragma once
// The folders the program works in. Paths are native (forward slashes) and
// hold no trailing separator.

#include <string>

namespace zel {

// The program folder: the current folder at start-up, recorded once. The
// settings, INI and language files, the work tables, the templates and the
// departments, Import and Export folders lie there.
extern std::string DirPrograma;

// The folder of the document in use (or the last one chosen).
extern std::string DirDatos;

// Records the program folder (the shell calls it once at start-up; tests call
// it with a temporary folder).
void FijarDirPrograma(const std::string& carpeta);

// The scratch folder that takes the place of "\QTEMP" at the root of the
// drive: a folder "QTEMP" below the program folder, created when missing.
// Returns an empty text when it cannot be created.
std::string CarpetaTemporal();

// Joins a folder and a file name with one separator.
std::string UnirRuta(const std::string& carpeta, const std::string& nombre);

}  // namespace zel
