#pragma once
// Regeneration: the session stack rebuilt from the current data with the old
// placement carried over.
//
// After the planner changes the data (hours, sessions, connections, teachers,
// rooms) the stack no longer matches the lines. Regenerar keeps a copy of the
// old sessions, numbers the lines and stacks them again, finds for each old
// ring the new ring that stands for the same teaching (first exactly, then
// partially), gives it the old cells and the planner's choices, and then
// drops whatever the changed data makes impossible: cells outside the week,
// full rooms, double bookings, undetermined teachers without a choice, a room
// chosen twice in one ring. The planner is told when more sessions are left
// unplaced than before.
//
// Matching works ring by ring. A saved ring of n members S0..Sn-1 (its
// members are consecutive records; the first one's Siguiente is the last
// one's index) is compared with the rebuilt sessions through a mask: 1 equal
// subject, + 2 equal group, + 4 equal teacher, + 8 equal room (15 all four).
// An exact pass accepts mask 15 only, a partial pass any non-zero mask.

#include "model/Modelo.h"

namespace zel {

// The version letter a regenerated model is at least at: a document of this
// version or later was saved with a stack built for its own data.
constexpr char VERSION_REGENERADA = 'K';

// Entries of the match arrays. A saved ring of more members is never matched.
constexpr int TAM_EMPAREJAMIENTO = 110;

// Match passes.
constexpr int EMPAREJA_EXACTA = 1;
constexpr int EMPAREJA_PARCIAL = 2;

// The copy of the old stack while Regenerar runs (null otherwise) and its
// last index. Auxiliar of a saved session is 1 once its placement has been
// handed to a rebuilt session.
extern Sesion* SesionesGuardadas;
extern int UltimaGuardada;

// Rebuilds the stack and carries the placement over. Returns 1 when the
// stack was rebuilt; 0 when the copy could not be allocated ("SMemInsufRegen")
// or the numbering or the stacking failed. On a failure the previous stack
// and placement are put back (occupancy included) and nothing else changes.
// On success: ModeloRegenerado 1, VersionDatos at least 'K', SesionActual -1.
// PreguntarComprobaciones keeps its value on every way out (the numbering
// runs with it at 0, so the checks do not ask).
[[nodiscard]] int Regenerar();

// The comparison mask of rebuilt session n against saved session s: 0 when s
// is used already; 15 for two connection fillers; otherwise 0 unless both
// have the same connection, flexible connection, piece and length and n is
// unplaced, else the mask.
int ComparaSesiones(const Sesion& n, const Sesion& s);
// As ComparaSesiones without the piece and length tests; two fillers give 1.
int ComparaSesionesDisgregadas(const Sesion& n, const Sesion& s);
// For data of a version before 'E', where a saved session is a whole session
// that the rebuilt stack holds as NumPiezas pieces: as ComparaSesiones with
// the piece test left out and the length test reading "n's NumPiezas pieces
// of n's length make s's length".
int ComparaSesionesAntiguas(const Sesion& n, const Sesion& s);

// Finds the rebuilt ring that stands for the saved ring starting at
// `guardada` (a pointer into SesionesGuardadas) of `tamano` members, in pass
// `tipo`. Returns 0 when there is none, else the smallest mask of its
// pairings. On a match, emparejadas[p] is the rebuilt session at position p
// of the rebuilt ring (-1 none), posGuardadas[p] the position of the saved
// member whose values it takes, and `tamano` the rebuilt ring's size. Hands
// the work to the two variants below for a ring detached by the planner and
// for old data.
int EmparejaSesiones(const Sesion* guardada, int* emparejadas, int* posGuardadas, int& tamano,
                     int tipo);
// A saved ring the planner detached: the rebuilt sessions tried are the
// candidate and the n - 1 after it, with no ring-size test; the result is the
// mask of the last pairing.
int EmparejaSesionesDisgregadas(const Sesion* guardada, int* emparejadas, int* posGuardadas,
                                int& tamano, int tipo);
// Data of a version before 'E'. The rule:
// - a saved ring of several members (a connection) with a member longer than
//   one duration unit is not matched;
// - a saved session longer than one unit stands for a whole rebuilt ring of
//   pieces: the candidate is a first piece (Pieza 0) whose ring holds exactly
//   its NumPiezas pieces, every piece passes against the saved session, and
//   every position takes the values of saved member 0 (Regenerar moves each
//   piece on by Pieza units afterwards);
// - otherwise rings of equal size are paired member by member as for current
//   data, with ComparaSesionesAntiguas;
// - a rebuilt ring with a placed member is passed over.
int EmparejaSesionesAntiguas(const Sesion* guardada, int* emparejadas, int* posGuardadas,
                             int& tamano, int tipo);

// Whether the model's data come from a document older than version 'E'
// (a model never read from a document counts as current).
bool DatosAntesDeE();

}  // namespace zel
