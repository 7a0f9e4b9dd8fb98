#pragma once
// The solution files of the documents written before version 'H': the
// placed sessions in a file beside the document with its name and an
// extension beginning with "R", and the free texts in a companion whose
// extension begins with "T" instead. They are only read.
//
// A solution file is checked whole (its signature, the session count against
// the capacity, its length, the ring successors inside the stack and
// closing, the companion) before any session of the open document is
// cleared, so a refused file leaves the sessions, the views and the flags as
// they were. The stored placements are put back ring by ring through the
// occupancy rebuild: a session outside the week or across the end of a day,
// and a ring that clashes with one placed before it, stay unplaced.

#include <cstdint>
#include <string>

#include "model/Modelo.h"

namespace zel {

// The command the document commands run after opening an early document
// (installed with CosturaAbrirSolucionAntigua): asks for the solution file in
// the data folder, refuses another name ("SIgualNombre") or an extension not
// beginning with "R" ("SPriLetraR"), both compared without regard to case,
// reads it and opens a solution view. Cancel reads nothing.
void MAbrirSolClick();

// Reads the solution file `ruta` and its free-text companion (same name,
// extension beginning with "T", found without regard to case; none means no
// free texts) into the open document, and fills the free-text words table.
// Returns 1 read, 0 refused after a message (nothing changed).
[[nodiscard]] int LeerSoluciones(const std::string& ruta);

// Reads one session record of a solution file of version `version` into
// `s` (emptied first), resolving its abbreviations in the open document.
// Returns the record's length in cells, as stored (hours doubled for the
// versions before '9'), for the caller to judge; `s` holds it only when it
// fits.
int LeerSesionAntigua(Sesion& s, const uint8_t* registro, char version);

// The size of a session record of version `version` ("4" to "8": 33, "9":
// 34, "A": 39, "B" and "C": 48, "D": 68, "O": 122, any other: 132).
int TamSesionAntigua(char version);

}  // namespace zel
