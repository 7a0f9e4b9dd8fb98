#pragma once
// Numbering of the assignment lines by difficulty, and the work arrays the
// numbering allocates for the checks and the generation.
//
// Numerar builds the keys, runs the pre-generation checks, scores every line
// and sorts the lines by score, easiest first, into OrdenAsig. Apila (see
// Apila.h) then turns that order into the session stack. Callers call Apila
// only when Numerar succeeded.

#include <cstdint>

#include "model/Modelo.h"

namespace zel {

// The lines in order of difficulty: NumLineas + 5 records, allocated by
// Numerar, released by Apila (or by Numerar on failure). Null otherwise.
// (The array shares its name with its record type; write `struct OrdenAsig`
// where the type is meant.)
extern struct OrdenAsig* OrdenAsig;

// Work arrays that Numerar (re)allocates and zeroes; they stay until the next
// numbering or LiberaTrabajoNumerar. They are sized by the capacities (+ 5),
// not by the counts of the school numbered, so that an index valid for any
// school read later stays inside them: their bound is TAM_TRABAJO_* below.
extern int32_t* HorasClaseProfesor;  // class cells per teacher
extern int32_t* HorasClasePorGrupo;  // class cells per group
extern int32_t* HorasClasePorAula;   // class cells per room
extern uint8_t* LimitePonderacion;   // CargaPonderadaGrupo per group

// Entries of the per-teacher, per-group and per-room work arrays above.
int TamTrabajoProfes();
int TamTrabajoGrupos();
int TamTrabajoAulas();

// Load terms of the score, filled by the checks and released again at the
// end of Numerar: class hours / free cells per group, teacher and room (only
// while the warnings run; 0 otherwise) and member lines per connection.
constexpr int NUM_CARGAS_CONEXION = 1000;
extern float* CargaGrupo;
extern float* CargaProfesor;
extern float* CargaAula;
extern float* CargaConexion;

// 1 when the lines are numbered and sorted; 0 when the keys, the checks or an
// allocation failed (the checks have written their rows to the errors list).
[[nodiscard]] int Numerar();

// The session-shape term of a line's score, from its InfoSesAsig.
float DificultadSesiones(int linea);

// The full score of a line with that many free cells in its merged grid,
// from the loads in force (used by Numerar while they exist).
float DificultadLinea(int linea, int celdasLibres);

// Callbacks of OrdenaShell over OrdenAsig: ascending difficulty.
int ComparaOrdenAsig(int a, int b);
void IntercambiaOrdenAsig(int a, int b);

// The status text of the numbering's phases (" 1", " 2", Apila's " 3"):
// "SOrganizando" followed by the phase, with the busy cursor; and its removal.
void TextoOrganizando(const char* fase);
void QuitaTextoEstado();

// Releases the load arrays / OrdenAsig / the per-entity arrays (each safe to
// call when absent). LiberaTrabajoNumerar releases all of them.
void LiberaCargas();
void LiberaOrdenAsig();
void LiberaArraysEntidad();
void LiberaTrabajoNumerar();

}  // namespace zel
