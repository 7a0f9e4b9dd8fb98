#pragma once
// The dBase work tables of the program folder: their creation, the staging
// copies made from them, the tables of the Import folder and the plain file
// copy used wherever tables are handed on.
//
// The work tables never carry data from one document to the next: the
// document is the master copy, and CrearTablas re-creates every work table
// empty at start-up and before every change of document. It touches only the
// files it owns: the work tables in the program folder (DirPrograma), the
// staging files in the scratch folder, and the Import folder's tables when
// they are missing or are the program's own blank assignment table.

#include <string>

#include "storage/EsquemasTablas.h"

namespace zel {

// Closes every table of the data module, re-creates the 24 work tables empty,
// makes the four staging copies (asigtemp, proftemp, gruptemp, aulatemp) and
// completes the Import folder. A table that cannot be created does not stop
// the others (no table may keep a previous document's rows); the planner is
// told which failed. Returns 1 when every table was made, 0 otherwise.
int CrearTablas();

// Deletes and re-creates asig.dbf (and its tags) in the program folder,
// empty. Closes no table: callers close the components on asig.dbf first.
// Returns 1 on success; on failure tells the planner and returns 0.
[[nodiscard]] int CrearTablaAsig();

// Copies the file `origen` byte for byte to `destino`, creating it or
// replacing its whole contents. When `origen` cannot be read, `destino` is
// left as it was. Returns 1 on success, 0 otherwise.
[[nodiscard]] int CopiarArchivo(const char* destino, const char* origen);

// Deletes the layout's table in `carpeta` (data, memo and tag files, in any
// letter case) and creates it empty with the layout's fields and tags, under
// the file name `archivo` when one is given, else the layout's name plus
// ".dbf". Returns an empty text on success, else the reason.
std::string RecrearTabla(const std::string& carpeta, const EsquemaTabla& esquema,
                         const std::string& archivo = {});

// Creates the three tables of a curriculum template in `carpeta` (made when
// missing), replacing any there. Returns an empty text or the reason.
std::string CrearTablasPlantilla(const std::string& carpeta);

// The Import folder below the program folder (found in any letter case).
std::string CarpetaImportacion();

}  // namespace zel
