#pragma once
// The permutation marks: the cells the planner marked for a permutation, in
// the order marked. Entries 1 .. 9 hold a session and its cell; the grids
// write the entry's number on every cell of a marked session's ring.

namespace zel {

struct CeldaMarcada {
  int Sesion = -1;  // -1 none
  int Celda = -1;   // slot of the week, -1 none
};

constexpr int NUM_CELDAS_MARCADAS = 10;
extern CeldaMarcada CeldasMarcadas[NUM_CELDAS_MARCADAS];

// Every entry back to none (a new view, a new document, a test).
void LimpiarCeldasMarcadas();

}  // namespace zel
