#pragma once
// The leaves' quick refusal: at the last level of the search a cell is
// skipped without the whole fit check when the check would surely refuse it
// or list rings to move, and would leave nothing behind.

#include "model/Modelo.h"

namespace zel {

// True when CabeSesion(a, x0, ...) would surely not be 0 and would leave
// nothing behind: a group or teacher of one member is busy in the span with
// another ring, which the check would list or refuse the cell for, and no
// member has a room or a teacher the check would choose or a chosen room it
// would clear. A search that may not displace skips such a cell without the
// whole check. False says nothing.
bool OcupadaSinRastro(int a, int x0);

// OcupadaSinRastro for the candidate cells of one node: what it looks up
// about every member at every candidate (the member's group and teacher
// rows, where its span lies from the ring's start) is gathered once. It
// answers as OcupadaSinRastro while the ring's members and their entities
// stay as they are; the occupancy is read at each question.
//
// Whether some member would leave a trace (a room or teacher to choose, a
// chosen room to clear) is kept from the question that last found it out:
// most candidates of a leaf are refused by the shortcut one after the
// other, and nothing writes the members in between. Whatever may write their
// chosen rooms or teachers (the whole fit check, a placement) must be
// followed by OlvidarRastro before the next question.
struct AnilloPreparado {
  struct Miembro {
    int sesion;
    const int32_t* grupo;
    const int32_t* profesor;
    int desplazamiento;
    int len;
  };
  int anillo = -1;
  int cuenta = 0;
  // As last found: 1 no member leaves a trace, 0 one does, -1 not known.
  int8_t sinRastro = -1;
  Miembro miembros[MAX_MIEMBROS_CONEXION + 1];
};
// Prepares a's ring; false when it has more members than are kept (then
// OcupadaSinRastro is to be asked).
bool PrepararAnillo(int a, AnilloPreparado& preparado);
// OcupadaSinRastro(preparado.anillo, x0), from the prepared ring.
bool OcupadaSinRastroPreparada(AnilloPreparado& preparado, int x0);
// The members' chosen rooms or teachers may have changed since the last
// question: the next one looks at them again.
inline void OlvidarRastro(AnilloPreparado& preparado) { preparado.sinRastro = -1; }

}  // namespace zel
