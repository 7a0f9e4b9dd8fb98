#pragma once
// The eight session lists of a solution view ("Sin colocar", "Colocadas",
// "Fijas", "Marcadas", "Reasignadas" and the three lists of broken
// conditions): which sessions each holds and what a row says. The view
// refills a list's work table from here every time its page shows; the
// printed lists read the same tables.

#include <string>

namespace zel {

namespace dbf {
class Cursor;
}

// One row of a list, as the fields of the common list layout hold it
// (Windows-1252 texts).
struct FilaListaSesion {
  int posicion = 0;  // the session index
  int num = 0;       // running number in the list, from 1
  std::string asig, prof, profr, grup, grupr, aula, aular;
  std::string sesion, tipo, con, conflex, nivelcon, diahora;
};

// Whether the list named by `clave` ("sincolocar", "colocadas", "fijas",
// "marcadas", "libres", "noprohib", "nopref", "noalter") holds session s.
// Connection fillers and the later pieces of a split session are in none;
// an unknown key holds nothing.
bool SesionEnLista(const std::string& clave, int s);

// The row of session s numbered `num`.
FilaListaSesion FilaDeSesion(int s, int num);

// Appends and posts the row of session s numbered `num` to an open table of
// the list layout. False when the table refuses it.
[[nodiscard]] bool AnadirFilaLista(dbf::Cursor& tabla, int s, int num);

// Appends one row for every session of the list `clave`, in stack order,
// numbered from 1. Returns the number of rows written.
int LlenarListaSesiones(dbf::Cursor& tabla, const std::string& clave);

}  // namespace zel
