#pragma once
// Preparing and judging rings for the placement search: candidate teachers
// for lines whose teacher is undetermined ('*' lines), the re-deal of a
// flexible connection whose ring cannot be placed, ring equality, the
// one-line description of a session and the failure notice.

#include <cstddef>

#include "model/Modelo.h"

namespace zel {

// Chooses teachers (ProfElegido) for the '*' lines in the scope of session a
// (its line, or its whole connection). Attempt 0 resets the unplaced sessions
// of the scope and assigns the first candidate with a free place in each
// teacher-subject line; returns 1. Attempts above 0 offer no further
// assignment: they change nothing and return 0.
// Every use taken here is counted in UsosProf; DevolverUsosAnillo gives the
// uses of one ring back.
int AsignarProfIndet(int a, int intento);

// Gives back, for every real member of a's ring whose line is '*' and that
// has a chosen teacher, the use that AsignarProfIndet counted for it in its
// teacher-subject line (never below 0). Used by the placement when an
// attempt of candidate teachers fails.
void DevolverUsosAnillo(int a);

// Clears the chosen teacher of session i; for a '*' line, when no
// session of the line carries that teacher any more, the line's use of it is
// given back. Whatever forgets a choice goes through here, so that the
// teacher does not stay counted as taken by a line that no longer has him.
void SoltarProfElegido(int i);

// Re-deals the flexible connection of session a (only in "PonerTodas", and
// never for a fixed arrangement or split sessions) until the ring at index a
// holds different sessions; at most 6 arrangements. Returns 1 when re-dealt.
// Only the connection's own session records are rewritten; a placed session
// keeps its cell and its index.
int ReintentarConexFlex(int a);

// True when every member of a's ring has, in b's ring, a member with the same
// Linea and Duracion (one way only); a == b is true; negative is false.
bool AnillosIguales(int a, int b);

// Width of a session description and the buffer it needs.
constexpr int ANCHO_DESCRIPCION = 31;
constexpr std::size_t TAM_DESCRIPCION = 41;

// Fixed-column description of session s: subject at 0, group at 5, teacher
// at 10, room at 15, hours at 20, type at 25, connection at 28. A field
// overwrites the tail of a longer earlier one. Empty for a connection filler.
// `buffer` holds at least TAM_DESCRIPCION bytes; returns it.
char* DescribirSesion(int s, char* buffer);

// Sound, notice and buttons after a failed placement of session a; nothing
// for a negative index; only the sound during a review pass.
void AvisoNoPuedo(int a);

}  // namespace zel
