#pragma once
// The leaves' quick refusal: at the last level of the search a cell is
// skipped without the whole fit check when the check would surely refuse it
// or list rings to move, and would leave nothing behind.

#include <algorithm>
#include <cstdint>

#include "model/Anillos.h"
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
// The members' chosen rooms or teachers may have changed since the last
// question: the next one looks at them again.
inline void OlvidarRastro(AnilloPreparado& preparado) { preparado.sinRastro = -1; }

// Whether no member of a's ring would leave a trace.
bool AnilloSinRastro(int a);

namespace hoja {

// Whether a cell's occupant o belongs to another ring than the prepared one
// (`numero`: its number, `numerados`: how many sessions the numbering covers
// while both are in force, else 0). While the rings are numbered the numbers
// answer without reading o's session record (far away in memory for every
// held cell); else as the fit check asks it.
[[gnu::always_inline]] inline bool OtroAnillo(int o, int m, int32_t numero, unsigned numerados) {
  if (static_cast<unsigned>(o) < numerados) {
    const int32_t suyo = NumerosAnillo.numeros[o];
    if (suyo >= 0) return suyo != numero;
  }
  if (o < 0 || o >= CapSesiones) return false;
  return !MismoAnillo(o, m);
}

// A group or teacher cell of some prepared member's span held by another
// ring. A member's span is read cell by cell, group before teacher, as the
// plain shortcut reads it (cells outside the week hold nobody).
[[gnu::always_inline]] inline bool AlgunMiembroTopa(const AnilloPreparado& preparado, int x0) {
  const int32_t numero = NumeroDeAnillo(preparado.anillo);
  const unsigned numerados =
      numero >= 0 ? static_cast<unsigned>(std::min(CapSesiones, NumerosAnillo.cuenta)) : 0u;
  for (int k = 0; k < preparado.cuenta; ++k) {
    const AnilloPreparado::Miembro& p = preparado.miembros[k];
    const int x = x0 + p.desplazamiento;
    const int desde = std::max(x, 0);
    const int hasta = std::min(x + p.len, CELDAS_SEMANA);
    for (int c = desde; c < hasta; ++c) {
      if (p.grupo && OtroAnillo(p.grupo[c], p.sesion, numero, numerados)) return true;
      if (p.profesor && OtroAnillo(p.profesor[c], p.sesion, numero, numerados)) return true;
    }
  }
  return false;
}

}  // namespace hoja

// OcupadaSinRastro(preparado.anillo, x0), from the prepared ring. Inline:
// the leaves ask it at every candidate cell, and most answers take a few
// reads.
inline bool OcupadaSinRastroPreparada(AnilloPreparado& preparado, int x0) {
  // The ring was found valid when it was prepared (else the plain shortcut
  // is asked), and a search's session stack only grows.
  if (x0 < 0 || x0 >= CELDAS_SEMANA || preparado.cuenta == 0) return false;
  // A ring known to leave a trace is never skipped, wherever it goes.
  if (preparado.sinRastro == 0 || !hoja::AlgunMiembroTopa(preparado, x0)) return false;
  if (preparado.sinRastro < 0) preparado.sinRastro = AnilloSinRastro(preparado.anillo) ? 1 : 0;
  return preparado.sinRastro == 1;
}

}  // namespace zel
