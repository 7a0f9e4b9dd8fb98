#pragma once
// What the language editors do with the language files, apart from their
// windows: which languages the program folder offers, the rows of one
// section, writing rows back, the pristine text of one key, and the texts
// the program keeps in memory from the language file (message-box captions,
// day names and the four entity headings), read again after every edit.
//
// Texts are Windows-1252 bytes; paths are in the file system's encoding.

#include <string>
#include <utility>
#include <vector>

namespace zel {

// One row of a section: its key and its text.
using FilaIdioma = std::pair<std::string, std::string>;

// The languages of the program folder `carpeta`: every regular file whose
// extension is ".IDI" in any letter case, by its name without the extension
// in lower case, sorted and each once. A name that could not be kept as the
// current language (longer than 40 characters, not a plain name, or with a
// character outside Windows-1252) is not offered: choosing it would open
// another file than the one listed.
std::vector<std::string> IdiomasDisponibles(const std::string& carpeta);

// The section names of the language file at `ruta`, in file order; none for
// a missing file.
std::vector<std::string> SeccionesIdioma(const std::string& ruta);

// The rows of `seccion` in the language file at `ruta`, in file order; none
// when the file or the section is missing.
std::vector<FilaIdioma> FilasSeccion(const std::string& ruta, const std::string& seccion);

// Writes every row with a key under `seccion` of the file at `ruta` (a row
// whose text the file already holds leaves the file as it is). False, with
// the reason in `error`, when the file could not be written.
[[nodiscard]] bool GuardarFilasSeccion(const std::string& ruta, const std::string& seccion,
                                       const std::vector<FilaIdioma>& filas, std::string& error);

// The text of `clave` in `seccion` of the pristine copy of the current
// language (<IdiomaActual>.INI); empty when the copy or the key is missing.
std::string TextoOriginal(const std::string& seccion, const std::string& clave);

// The four entity headings of section "Otros" ("SHorario", "SProfe",
// "SGrupo", "SAula"; Spanish defaults) into NomHorario, NomProfesor,
// NomGrupo and NomAula, each cut to 20 characters.
void LeerTerminosEntidad();

// What the program keeps from the language file, read again: the three
// message-box captions, the seven day names and the four entity headings.
void ReleerTextosIdioma();

}  // namespace zel
