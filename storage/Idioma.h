#pragma once
// The language file in force: <DirPrograma>/<IdiomaActual>.IDI, the file the
// message lookups (model/Traduccion.h) and the translation of the forms read.
// The stem comes from the global settings file, which the planner (or anyone)
// can edit, so only a plain name is ever used: a stem with a folder
// separator, a drive colon or "..", or longer than 40 characters, gives
// "Castellano", and no file outside the program folder is opened or written.

#include <cstddef>
#include <string>

namespace zel {

constexpr char IDIOMA_PREDETERMINADO[] = "Castellano";
constexpr std::size_t MAX_IDIOMA = 40;

// Whether `idioma` may name a language file: not empty, at most 40
// characters, without '/', '\', ':' or "..".
bool IdiomaAceptable(const std::string& idioma);

// Puts "Castellano" into IdiomaActual when it is not acceptable (the reader
// of the global settings calls it).
void NormalizarIdiomaActual();

// The path of the current language file: the file of that name in the
// program folder, found without regard to letter case; when there is none,
// the path it would be created under (".IDI" as written here).
std::string RutaIdioma();

// The same for the pristine copy <IdiomaActual>.INI, never written.
std::string RutaIdiomaOriginal();

}  // namespace zel
