#pragma once
// Placement of one ring: the preparation of the ring (chosen rooms and
// teachers, candidate teachers for undetermined-teacher lines, re-deals of a
// flexible connection), the relaxation ladder of the criteria, and the
// depth-limited displacement search that lifts other rings out of the way and
// places them elsewhere one level deeper.
//
// Every automatic placement or move of a ring goes through ColocarSesion. It
// leaves EstadoGenerar (0 running, 1 stopped or failed, 2 skip, 3 abort) and
// CursorGenerar (resume index after a chain, failing ring after a failure,
// CURSOR_ABANDONADO when the search was given up) for the driver.
//
// Placements inside a try are real changes of the occupancy; a failed try
// leaves the occupancy exactly as it found it.

#include <cstdint>

#include "generation/ColocarArbol.h"
#include "generation/ParametrosMotor.h"

namespace zel {

// Rings one attempt of candidate teachers records (to undo them when the
// attempt fails). A longer chain of like rings ends there; the driver goes
// on with the rest.
constexpr int TAM_LISTA_INTENTO = 20;

// Places (or, in moving modes, moves) the ring of session r; `celdaAnterior`
// is the cell it occupied before a move, -1 when placing. 1 when the ring
// (and, for an undetermined-teacher line, the chain of like rings below it)
// was placed; 0 otherwise, also when the search was abandoned by Stop or for
// memory (EstadoGenerar then tells the driver what happened).
int ColocarSesion(int r, int celdaAnterior);

// The advanced mode when parametros.GenAvanzada is set, else the relaxation
// ladder. `parametros` are those the placement read (ColocarSesion).
int Coloca(int r, int celdaAnterior, const ParametrosMotor& parametros);

// The relaxation ladder: 1 placed (or search abandoned), 0 not placed.
int ColocaNormal(int r, int celdaAnterior, const ParametrosMotor& parametros);

// Displacement search over one node array with the levels of the try;
// `profundidad` is the depth left below this array (intento.profundidad at
// the root). 1 when every used node got a cell. A failing array leaves the
// rings of its earlier nodes placed: the caller undoes the array
// (DeshacerArbol).
int Recurre(NodoBusqueda* nodos, int profundidad, const ParametrosMotor& parametros,
            const IntentoBusqueda& intento);

// One try of the ladder (the body shared with the advanced mode): clears the
// search marks, builds the root array for ring r, runs Recurre at the try's
// depth and releases the tree. Returns Recurre's result, or -1 when the root
// array could not be allocated (reported; EstadoGenerar 1, CursorGenerar
// CURSOR_ABANDONADO).
int IntentoColocacion(int r, int celdaAnterior, const ParametrosMotor& parametros,
                      const IntentoBusqueda& intento);

}  // namespace zel
