#include "storage/DocumentoOcupacion.h"

#include <vector>

#include "model/Anillos.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/RecuentoUsosProf.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

bool EsReal(const Sesion& s) { return s.Linea >= 0 && s.Linea < CapLineas; }

// The members of a's ring, in ring order (links checked by the reader).
std::vector<int> Miembros(int a) {
  std::vector<int> miembros;
  int i = a;
  do {
    miembros.push_back(i);
    i = SesionesHorario[i].Siguiente;
  } while (i != a && static_cast<int>(miembros.size()) <= UltimaSesion);
  return miembros;
}

void Desplaza(const std::vector<int>& miembros) {
  for (int m : miembros)
    if (EsReal(SesionesHorario[m])) SesionesHorario[m].Celda = -1;
}

// The ring start its stored cells agree on, or -1 when the ring is not placed
// or its placement cannot stand (outside the week, members that disagree).
int InicioAlmacenado(const std::vector<int>& miembros, int representante, bool& colocado) {
  const int semana = CeldasSemanaUsadas();
  const int unidad = UnidadDuracion();
  const Sesion& r = SesionesHorario[representante];
  colocado = false;
  for (int m : miembros)
    if (EsReal(SesionesHorario[m]) && SesionesHorario[m].Celda >= 0) colocado = true;
  if (!colocado) return -1;
  const int inicio = r.Celda - (r.Desplazamiento + r.Pieza) * unidad;
  for (int m : miembros) {
    const Sesion& s = SesionesHorario[m];
    if (!EsReal(s)) continue;
    if (s.Celda < 0 || s.Celda + s.Duracion > semana) return -1;
    if (s.Celda != inicio + (s.Desplazamiento + s.Pieza) * unidad) return -1;
  }
  return inicio >= 0 && inicio < semana ? inicio : -1;
}

}  // namespace

int ReconstruirOcupacion() {
  for (int s = 0; s <= UltimaSesion; ++s)
    if (SesionesHorario[s].Duracion == 1) MediasHoras = 1;

  int sinColocar = 0;
  std::vector<uint8_t> visto(static_cast<size_t>(UltimaSesion + 1), 0);
  int ultimoProgreso = -1;
  for (int s = 0; s <= UltimaSesion; ++s) {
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
    Desplaza(miembros);
    if (!colocado) continue;
    if (inicio < 0 || PonAnillo(representante, inicio) == 0) {
      Desplaza(miembros);
      for (int m : miembros)
        if (EsReal(SesionesHorario[m])) ++sinColocar;
    }
  }
  for (int s = 0; s <= UltimaSesion; ++s) AsignaProfEnlace(s);
  // The uses read from the file (and those AsignaProfEnlace has just added)
  // are replaced by one count from the sessions, so a save and a load never
  // change them.
  RecuentaUsosProf();
  return sinColocar;
}

}  // namespace zel
