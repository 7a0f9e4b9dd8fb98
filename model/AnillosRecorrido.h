#pragma once
// Helpers shared by the ring code: what a real member is and a bounded walk
// around a ring.

#include "model/Cuadricula.h"
#include "model/Modelo.h"

namespace zel {

// A member that stands for a real line (fillers have Linea SIN_VALOR).
inline bool EsMiembroReal(const Sesion& s) { return s.Linea >= 0 && s.Linea < CapLineas; }

// Walks the ring of `a` once, from a, calling visita(index) for every member
// until it returns false. A broken link (outside the session array) or a
// chain that never comes back ends the walk instead of looping or reading
// past the array: documents on disk are not trusted to hold whole rings.
template <class Visita>
void RecorreAnillo(int a, Visita visita) {
  if (a < 0 || a >= CapSesiones || !SesionesHorario) return;
  int i = a;
  for (int pasos = 0; pasos < CapSesiones; ++pasos) {
    if (!visita(i)) return;
    const int siguiente = SesionesHorario[i].Siguiente;
    if (siguiente < 0 || siguiente >= CapSesiones || siguiente == a) return;
    i = siguiente;
  }
}

}  // namespace zel
