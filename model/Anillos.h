#pragma once
// Occupancy and rings: the placed timetable kept twice, in every session's
// Celda and in the occupancy grids of groups, teachers and rooms (a room has
// CAPAS_AULA layers for parallel uses). Sessions are placed and removed ring
// by ring: the members of a ring are linked in a circle through Siguiente
// (a one-member ring points to itself). Every placement, move and removal in
// generation, manual editing, regeneration and loading goes through PonAnillo
// and QuitaAnillo, which allocate nothing.
//
// A real member is one whose Linea is a line index (below CapLineas); filler
// members (Linea SIN_VALOR) of a connection column never touch occupancy.
// Placed at ring start s, member m occupies Duracion(m) cells from
// s + (Desplazamiento + Pieza) * u, u = 2 - MediasHoras; cells that would fall
// on a later day than s are not written (a ring never spills over midnight).
//
// A ring is placed whole or not at all: when any real member finds one of
// its group, teacher or room cells held by another ring (or no free room
// layer), the whole ring is removed again and stays unplaced.

#include "model/Modelo.h"

namespace zel {

// The ring numbering: while it is in force, every session whose ring closes
// on itself carries the number of its ring (the smallest index of its
// members), and MismoAnillo compares two numbers instead of walking a ring
// (a connection of 30 lines makes rings of 30 members, asked about for every
// occupied cell the search looks at). A session whose chain of links does
// not come back to it (a damaged document) carries -1 and is walked.
// `numeros` has `cuenta` entries; cuenta 0: no numbering in force.
struct NumeracionAnillos {
  const int32_t* numeros = nullptr;
  int cuenta = 0;
  // Which numbering this is: every NumerarAnillos gives a new one (the array
  // may stay where it was), so that what is worked out from one numbering
  // knows when it no longer holds. 0 with no numbering in force.
  uint32_t serie = 0;
  // Members of each numbered ring, indexed by the ring's number (as many
  // entries as `numeros`): the fit check weighs every ring it meets in a
  // room by its size, and walking a connection of 36 members for that at
  // every candidate cell cost more than the rest of the check.
  const int32_t* miembros = nullptr;
};
extern NumeracionAnillos NumerosAnillo;
// Numbers every ring of the session array as the links stand now and puts
// the numbering in force. The generation numbers the rings once its stack
// is built and again after every change of the links it makes.
void NumerarAnillos();
// Puts the numbering out of force (MismoAnillo walks again). Every writer of
// the ring links does it, and the generation when it ends, so that no
// numbering outlives the links it was made from.
void OlvidarNumeracionAnillos();

// s's ring number while the numbering is in force; -1 when it has none
// (no numbering, a ring that does not close, an index outside it).
inline int32_t NumeroDeAnillo(int s) {
  return s >= 0 && s < NumerosAnillo.cuenta ? NumerosAnillo.numeros[s] : -1;
}

// The number of members of a's ring (fillers included), as a walk around it
// from a counts them; the numbering answers it without the walk.
int ContarMiembrosRecorrido(int a);
inline int MiembrosDeAnillo(int a) {
  const int32_t numero = NumeroDeAnillo(a);
  if (numero >= 0 && numero < NumerosAnillo.cuenta) return NumerosAnillo.miembros[numero];
  return ContarMiembrosRecorrido(a);
}

// 1 when sessions a and b belong to the same ring (0 for negative indices).
// Inline: the search asks it for every occupied cell it looks at, and most
// rings have one member, which needs no walk.
int MismoAnilloRecorrido(int a, int b);  // the walk from a, looking for b
inline int MismoAnillo(int a, int b) {
  if (a < 0 || b < 0 || a >= CapSesiones || b >= CapSesiones) return 0;
  if (a == b) return 1;
  // b first: callers pass the session they are working on as b, whose record
  // is at hand.
  if (SesionesHorario[b].Siguiente == b || SesionesHorario[a].Siguiente == a) return 0;
  if (a < NumerosAnillo.cuenta && b < NumerosAnillo.cuenta) {
    const int32_t na = NumerosAnillo.numeros[a];
    const int32_t nb = NumerosAnillo.numeros[b];
    if (na >= 0 && nb >= 0) return na == nb ? 1 : 0;
  }
  return MismoAnilloRecorrido(a, b);
}
// The ring's representative: the real member with the smallest
// Desplazamiento + Pieza (the first met on ties); a when there is none.
int SesionDeAnillo(int a);
// The start cell of a's ring: the smallest start among its placed real
// members; -1 when none is placed.
int InicioDeAnillo(int a);
// The last real member met walking the ring once from a; a when none.
int UltimaSesionAnillo(int a);

// Places a's ring with its representative at cell `inicio` and sets
// SolucionModificada. Returns 1 when the whole ring was placed, 0 when it
// could not be (it is then wholly unplaced). Callers that only need the
// outcome may read the representative's Celda (-1 after a failure).
int PonAnillo(int a, int inicio);
// Writes one member into the occupancy for ring start `inicio`. Returns 1, or
// 0 when it failed; on failure the whole ring of `indice` has been removed.
// `primera` marks the representative; every member fails alike on a held
// cell, so that a ring is never left half placed.
[[nodiscard]] int PonSesionOcupacion(Sesion& miembro, int indice, int inicio, uint8_t primera);

// Removes a's ring and sets SolucionModificada. Returns the former Celda of
// the first real member met from a, -1 when the ring was not placed.
int QuitaAnillo(int a);
// Unplaces one member: clears its Celda and every group, teacher and room
// cell holding a member of its ring (room layers above move down). Returns
// `anterior`, or the member's former Celda when `anterior` is -1.
int QuitaSesionOcupacion(Sesion& miembro, int indice, int anterior);

// Applies the move list of combination record i (0..201): removes every moved
// ring that was placed, then places every ring at its new cell, both from
// the last move to the first.
void AplicaCombinacion(int i);

// Whether s's subject would sit on days next to another session of the same
// subject and group, seen in the occupancy of s's group (else teacher, else
// room) when s goes to `celda`. Returns -1, 0, 1, 2 or 3; 3 means the test
// does not apply. `nivel` is the strictness (1 or 2 and more).
int CompruebaDiasAlternos(const Sesion& s, int celda, uint8_t nivel);
// The occupancy CompruebaDiasAlternos reads for s: its group's, else its
// teacher's, else its room's (reassigned, own or chosen); null when none.
const int32_t* OcupacionParaAlternancia(const Sesion& s);

// 1 when the rings of a and b put the same lines at cellA and cellB.
int AnillosIgualesEnCelda(int a, int b, int celdaA, int celdaB);
// As above, counting only members of entity `clave` of `entidades` (Profes,
// Grupos or Aulas; any other array counts every member), and requiring equal
// effective teacher, group and room of the paired members.
int AnillosIgualesEnCeldaEntidad(int a, int b, int celdaA, int celdaB,
                                 const HorarioEntidad* entidades, int clave);
// The same, comparing only the effective group and teacher.
int AnillosIgualesEnCeldaSinAula(int a, int b, int celdaA, int celdaB,
                                 const HorarioEntidad* entidades, int clave);

// Empties the week's cells of every used group and teacher grid and of all
// layers of every used room grid.
void LimpiaOcupacion();

// For a placed session of an undetermined-teacher line: records in its
// IndiceAsigProf which teacher-subject line its chosen teacher serves, and
// counts the use once per line and chosen teacher in UsosProf.
void AsignaProfEnlace(int a);

// Effective entities of a session as placement sees them (a field counts when
// it is below INDETERMINADO and names a used record); SIN_VALOR when none.
int GrupoOcupado(const Sesion& s);
int ProfOcupado(const Sesion& s);
int AulaOcupada(const Sesion& s);

}  // namespace zel
