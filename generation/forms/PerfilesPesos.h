#pragma once
// The weight profiles table (confgen.DBF: DESCRIP and the five weights
// HUECOS, PROHIB, PREFER, PONDER, ALTER), read and positioned through any
// cursor on it. Its current row is the selected profile.

#include <optional>
#include <string>

#include "generation/NivelesAsistente.h"
#include "platform/dbf/Cursor.h"

namespace zel {

// The weights of the current row; nothing when the table is closed, empty or
// past its rows (no profile: the weights in use keep their values).
std::optional<PesosPerfil> PesosFilaActual(dbf::Cursor& tabla);

// Makes current the first row, from the top, whose five weights equal
// `pesos`; with none, the first row. True when a row matched.
bool SituarEnPerfil(dbf::Cursor& tabla, const PesosPerfil& pesos);

// Makes current the first row holding `pesos`; with none, appends and posts a
// row with `descripcion` and the weights, which becomes current. False only
// when no such row could be made (the table is closed or refuses the row).
bool SeleccionarOAnadirPerfil(dbf::Cursor& tabla, const PesosPerfil& pesos,
                              const std::string& descripcion);

}  // namespace zel
