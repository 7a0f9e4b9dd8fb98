#pragma once
// The cells worth trying for a ring, in the order to try them: days in an
// every-other-day order from the teacher's least-loaded day; within a day the
// mandatory cells first, then free cells from a random whole hour, then
// start-of-interval, end-of-interval, not-desired and prohibited cells.
// Cells marked 'z' (and digits) are never offered.

#include "model/Modelo.h"

namespace zel {

// Entries of a candidate list: one per cell of the week (2 x NumDias x
// NumHoras, at most CELDAS_SEMANA); -1 after the last candidate.
constexpr int TAM_LISTA_CANDIDATAS = CELDAS_SEMANA;

// Fills `lista` (TAM_LISTA_CANDIDATAS entries) for the ring of session a (its
// representative). A connection filler leaves the list untouched.
void OrdenHuecosCandidatos(int a, int* lista);

// Appends day x 2 x NumHoras + media to lista[cuenta] when cuadricula holds
// `clase` there and every real member of a's ring ends within the day; the
// grid cell becomes 0 either way.
void AnadirCeldaCandidata(int a, int dia, int media, char* cuadricula, char clase, int* lista,
                          int& cuenta);

// True when member m, its ring started at half-hour `media` of the day, ends
// within the day.
bool CabeEnDia(const Sesion& m, int dia, int media);

// The day on which the session's teacher has the fewest occupied cells (scan
// from a random day; full days never; 0 when none qualifies or no teacher).
int DiaMenosCargado(int s);

// The distance between two start cells tried in a day for session s.
int PasoCandidatas(const Sesion& s);

}  // namespace zel
