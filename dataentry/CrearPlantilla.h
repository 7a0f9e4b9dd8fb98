#pragma once
// Creating a curriculum template, without the templates window: the name
// the planner types becomes a folder of <program>/Plantillas holding a copy
// of the blank template tables that lie in Plantillas itself.
//
//   if (NombrePlantillaValido(nombre) && !CrearPlantilla(nombre)) Avisar(...);

#include <filesystem>
#include <string>

namespace zel {

// A template name is a plain folder name: not empty, at most 40 characters
// (the setting PlantillaActual keeps no more), no '/', '\' or ':', no
// control character (a NUL would cut the path short), and not "." or "..",
// so that it can never name a folder outside Plantillas.
bool NombrePlantillaValido(const std::string& nombre);

// Whether `carpeta` is a real folder: not a link (to a folder or anything
// else), nor a file. Templates are real folders inside Plantillas.
bool EsCarpetaPlantilla(const std::filesystem::path& carpeta);

// Makes the folder of the template `nombre` (with Plantillas when missing)
// and copies into it every blank table file lying directly in Plantillas
// (.dbf, with the tag files .tag kept beside them and any .mdx) that it
// lacks; files already there stay as they are. False, with nothing done,
// for a name refused by NombrePlantillaValido, a name taken by a link or a
// file, or a folder that cannot be made; false too when a table could not
// be copied (the other tables are copied, the failed one is not left half
// written).
[[nodiscard]] bool CrearPlantilla(const std::string& nombre);

}  // namespace zel
