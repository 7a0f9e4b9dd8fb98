#pragma once
// The fit check: can a ring start at a cell, and which other rings must move
// away first? Chooses rooms for members whose room is undetermined and writes
// an incident for a '*' line that reached the placement without a teacher.
// It changes no occupancy; it writes chosen rooms on ring members (reset
// again on a refusal in normal mode).

#include "generation/ParametrosMotor.h"
#include "model/Modelo.h"

namespace zel {

// Displaced-ring list: representative sessions, -1 = free, filled from the
// front; a ring is listed once.
constexpr int TAM_LISTA_DESPLAZADAS = 20;
// At or above this many listed rings a cell is refused.
constexpr int MAX_DESPLAZADAS = 10;

// Results of CabeSesion: 0 direct fit, 1..9 rings to displace, or:
constexpr int CABE_IMPOSIBLE = 11;

// Refusals of BuscarConflictos.
constexpr int CONFLICTO_GEMELO = 31;        // an equal ring holds the cell with the same piece
constexpr int CONFLICTO_DIA = 32;           // past the day end, into the next day, or over a cut
constexpr int CONFLICTO_FIJA = 33;          // a ring that cannot move, or no usable room layer
constexpr int CONFLICTO_MAXIMO_DIA = 34;    // teacher over the daily maximum
constexpr int CONFLICTO_SIN_AULA = 35;      // no room for an undetermined room
constexpr int CONFLICTO_SIN_PROFESOR = 36;  // '*' line without a chosen teacher

// Ring of session a at cell x0 with the parameters of the run and the
// criterion levels and day-load rung of the try. Clears and fills `lista`
// (TAM_LISTA_DESPLAZADAS).
int CabeSesion(int a, int x0, const ParametrosMotor& parametros, const IntentoBusqueda& intento,
               int* lista);

// Conflicts of member m for ring start x0 (`preferencias`: the try's level,
// for choosing a room): the number of listed rings after this member, or a
// refusal code (any result of 10 or more refuses).
int BuscarConflictos(int m, int x0, int* lista, const ParametrosMotor& parametros,
                     int8_t preferencias);

// Lists s's ring (its representative) unless one of its members is among the
// first MAX_DESPLAZADAS entries or the list is full. 1 added, 0 not.
int AnadirDesplazada(int* lista, int s);

// Fills OcupadasAula for choosing a room for member m: 0 when m's room is not
// undetermined, else 1.
int CuentaOcupacionAulas(int m);

// Number of entries before the first free one.
int CuentaDesplazadas(const int* lista);

}  // namespace zel
