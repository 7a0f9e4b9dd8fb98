#pragma once
// The checks of a hand placement: whether one member of a ring fits at a
// cell (which rings are in the way, which rules break; the room of an
// undetermined-room session is chosen here, through the room-choice dialog
// unless the planner took any free room), and the condition code of a
// session or of the current free text at a cell.

#include "model/Modelo.h"

namespace zel {

// Flags of ComprobarColocacion's result (flags x 256 + rings listed).
constexpr int COLOC_MISMA_ASIG_DIA = 1;   // the group has the subject that day
constexpr int COLOC_NO_CABE = 2;          // outside the day, or no room settled
constexpr int COLOC_FIJA = 4;             // a fixed or searched ring in the way
constexpr int COLOC_MAXIMO_DIA = 8;       // the teacher's daily maximum
constexpr int COLOC_CORTE = 16;           // over a cut of the day
constexpr int COLOC_EDIFICIO_PROF = 32;   // the teacher changes building
constexpr int COLOC_EDIFICIO_GRUPO = 64;  // the group changes building
constexpr int COLOC_SIN_PROFESOR = 128;   // '*' line and no teacher could be given

// Checks member m (the first piece of one member of the ring) for ring start
// `celda`; appends the rings in the way to `lista` through AnadirDesplazada.
// Returns flags x 256 + the entries of `lista` before its first -1; with
// COLOC_FIJA or COLOC_SIN_PROFESOR the count is 0. Gives the ring's '*'
// members candidate teachers and an undetermined room a chosen room.
int ComprobarColocacion(int m, int celda, int* lista);

// Condition code of s at `celda`: 1 none broken; -1/-2/-3 prohibited for
// group/teacher/room; -4/-5/-6 not desired by them; -7/-8 prohibited / not
// desired in the line's grid; -10..-13 preferences of group, teacher, room,
// line not met. The first failing test wins.
int ComprobarCondiciones(const Sesion& s, int celda);
// The same (1, -1..-6) for TextoLibreActual at `celda`.
int ComprobarCondicionesTexto(int celda);

}  // namespace zel
