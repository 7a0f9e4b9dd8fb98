#pragma once
// The current session or free text of hand editing: making one current and
// describing it (edit texts, panel 2 of the status bar, the session panel),
// turning the names typed in the session editor into indices, finding a
// session by those names, and walking sessions of one subject or connection.
// The edit state itself (SesionActual, TextoLibreActual, the edit texts)
// lives with the model's globals (model/Modelo.h).

#include <string>

#include "model/Modelo.h"

namespace zel {

// Effective entities of a session, as the occupancy holds them (the same
// answers as GrupoOcupado, ProfOcupado and AulaOcupada): the reassigned one,
// else the line's own, else the chosen one of an undetermined teacher or
// room; -1 when none names a used record.
int ProfEfectivo(const Sesion& s);
int GrupoEfectivo(const Sesion& s);
int AulaEfectiva(const Sesion& s);

// "Día: d, Hora: h" of a week cell (day from 1, hour 1.0, 1.5, ...), or
// "Sin colocar" for -1; translated.
std::string TextoDiaHora(int celda);

// Makes session a current and fills the edit texts, panel 2 and the session
// panel with its description. A negative index or a connection filler
// empties the texts and the panels and leaves SesionActual alone. Either way
// TextoLibreActual is emptied.
void EscribirInfoSesion(int a);
// Makes a copy of free-text record a current (SesionActual -1) and describes
// it; an index outside the records only empties the cell and day texts.
void EscribirInfoTexto(int a);

// Resolves the typed subject, group, teacher and room texts. 0 when all
// resolve (SIN_VALOR for an empty optional text), 1 after one error message.
[[nodiscard]] int ResolverNombresSesion(int& asig, int& grupo, int& prof, int& aula);

// Finds a session matching the typed texts, circularly from `inicio`; from 0
// unplaced sessions are preferred. For a session of a '*' line a typed
// teacher matches its chosen teacher, or, while it has none, one of the
// candidates of its teacher-subject record. Sets and returns SesionActual
// (-1 with a message when none matches or a name is unknown).
int BuscarSesion(int inicio);
// The next session (circularly, a itself last) of a's subject, group and
// teacher; sets and returns SesionActual, -1 none. A negative a is returned.
int OtraSesion(int a);
// The index just below the run of sessions of n's connection at n's cell.
int ConexionAnterior(int n);

}  // namespace zel
