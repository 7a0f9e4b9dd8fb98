/*
 * Lays the occupancy grids again from the cells the sessions carry, one ring at a time. The stored
 * cells are first reduced to a common start, then cleared, and PonAnillo places the ring anew from
 * that start. Earlier rings win a clash, so the session order decides which ring stays.
 */
#include "model/ReconstruirOcupacion.h"

#include <vector>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

// The members of a's ring, in ring order.
std::vector<int> Miembros(int a) {
  std::vector<int> miembros;
  RecorreAnillo(a, [&](int i) {
    // Stopping at an index past the stack keeps the later visto[m] within bounds.
    if (i > UltimaSesion) return false;
    miembros.push_back(i);
    return true;
  });
  return miembros;
}

void Desplaza(const std::vector<int>& miembros) {
  for (int m : miembros)
    if (EsMiembroReal(SesionesHorario[m])) SesionesHorario[m].Celda = -1;
}

// The ring start its stored cells agree on, or -1 when the ring is not placed
// or its placement cannot stand (outside the week, across the end of a day,
// members that disagree).
int InicioAlmacenado(const std::vector<int>& miembros, int representante, bool& colocado) {
  const int semana = CeldasSemanaUsadas();
  const int unidad = UnidadDuracion();
  const Sesion& r = SesionesHorario[representante];
  colocado = false;
  for (int m : miembros)
    if (EsMiembroReal(SesionesHorario[m]) && SesionesHorario[m].Celda >= 0) colocado = true;
  if (!colocado) return -1;
  // Undoes the representative's offset within the ring: with a unit of 2, cell 16 and an offset of
  // 1 give start 14.
  const int inicio = r.Celda - (r.Desplazamiento + r.Pieza) * unidad;
  if (inicio < 0 || inicio >= semana) return -1;
  for (int m : miembros) {
    const Sesion& s = SesionesHorario[m];
    if (!EsMiembroReal(s)) continue;
    if (s.Celda < 0 || s.Duracion < 1 || s.Celda + s.Duracion > semana) return -1;
    if (s.Celda != inicio + (s.Desplazamiento + s.Pieza) * unidad) return -1;
    // The last cell must fall on the day of the start. With 12 cells a day, a session at 10 may
    // last 2 cells but not 3.
    if (DiaDeCelda(s.Celda + s.Duracion - 1) != DiaDeCelda(inicio)) return -1;
  }
  return inicio;
}

}  // namespace

int ReconstruirOcupacionAnillos() {
  if (SesionesHorario == nullptr || UltimaSesion < 0) return 0;
  int sinColocar = 0;
  std::vector<uint8_t> visto(static_cast<size_t>(UltimaSesion + 1), 0);
  int ultimoProgreso = -1;
  for (int s = 0; s <= UltimaSesion && s < CapSesiones; ++s) {
    const int progreso = s * 100 / (UltimaSesion + 1);
    if (progreso % 2 == 0 && progreso != ultimoProgreso) {
      screen().setProgress(progreso);
      ultimoProgreso = progreso;
    }
    if (visto[static_cast<size_t>(s)]) continue;
    const std::vector<int> miembros = Miembros(s);
    for (int m : miembros) visto[static_cast<size_t>(m)] = 1;
    const int representante = SesionDeAnillo(s);
    bool colocado = false;
    const int inicio = InicioAlmacenado(miembros, representante, colocado);
    // Must follow InicioAlmacenado, which reads the cells cleared here.
    Desplaza(miembros);
    if (!colocado) continue;
    if (inicio < 0 || PonAnillo(representante, inicio) == 0) {
      // Clears the cells again, so that a refused placement leaves none behind.
      Desplaza(miembros);
      for (int m : miembros)
        if (EsMiembroReal(SesionesHorario[m])) ++sinColocar;
    }
  }
  return sinColocar;
}

}  // namespace zel
