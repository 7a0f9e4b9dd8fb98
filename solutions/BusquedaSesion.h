#pragma once
// The answers of the find-session dialog and what its callers do with them
// before searching: the boxes go into the edit texts of the current session
// (model/Modelo.h), each cut to its width and trimmed on both sides, and a
// search needs at least a subject, group, teacher or room (a session length
// alone is not a search).

#include <string>

namespace zel {

struct CamposBusqueda {  // Windows-1252, as typed
  std::string asig = "";
  std::string prof = "";
  std::string grupo = "";
  std::string aula = "";
  std::string sesion = "";
};

// Subject, teacher, group and room cut to 10 characters and the session
// length to 4, each trimmed of blanks on both sides, into TextoAsigActual,
// TextoProfActual, TextoGrupActual, TextoAulaActual and TextoHorasActual.
void CopiarCamposBusqueda(const CamposBusqueda& campos);

// Whether the edit texts name a subject, group, teacher or room.
bool HayCamposBusqueda();

}  // namespace zel
