/*
 * Finds rooms for a session in two passes over one fixed array: gather, then strike out.
 * AulasLibres takes the room of the first placed session of the same line, adds the kept pattern
 * matches, and then overwrites unfit entries with -1. Striking in place keeps the survivors in
 * order of preference with gaps between them, so the returned count says nothing about how many
 * are left.
 */
#include "model/AulasLibres.h"

#include "model/AnillosRecorrido.h"
#include "model/AulasCandidatas.h"
#include "model/Cuadricula.h"

namespace zel {

namespace {

// The teacher a member stands for when rooms are shared out: its own
// teacher, else its chosen one, when that names a used teacher.
int ProfesorParaAula(const Sesion& s) {
  for (int id : {s.Prof, s.ProfElegido}) {
    if (id < INDETERMINADO && id >= 0 && id < CapProfes && Profes[id].ID != SIN_VALOR) return id;
  }
  return SIN_VALOR;
}

// Some layer must be free at each cell, not one layer over the whole span: with two layers, cell 5
// free only in layer 0 and cell 6 only in layer 1 still pass. A span leaving the week fails.
bool CapaLibreEnTodas(int aula, int c, int longitud, int capas) {
  const int32_t* oc = Aulas[aula].Ocupacion;
  if (!oc) return capas > 0;
  for (int celda = c; celda < c + longitud; ++celda) {
    if (celda < 0 || celda >= CELDAS_SEMANA) return false;
    bool libre = false;
    for (int k = 0; k < capas && k < CAPAS_AULA && !libre; ++k) {
      libre = oc[k * CELDAS_SEMANA + celda] == -1;
    }
    if (!libre) return false;
  }
  return true;
}

int IndiceDe(const Sesion& s) {
  if (!SesionesHorario || &s < SesionesHorario || &s >= SesionesHorario + CapSesiones) return -1;
  return static_cast<int>(&s - SesionesHorario);
}

}  // namespace

int AulasLibres(const Sesion& s, int c, int longitud, int* out, uint64_t sello) {
  for (int j = 0; j < TAM_AULAS_LIBRES; ++j) out[j] = -1;
  if (s.Aula != INDETERMINADO) return 0;
  const LineaAsig* linea = PunteroLinea(s.Linea);
  if (!linea) return 0;

  int n = 0;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& otra = SesionesHorario[i];
    if (otra.Linea == s.Linea && otra.Celda != -1 && otra.AulaElegida < INDETERMINADO &&
        otra.AulaElegida >= 0 && otra.AulaElegida < CapAulas) {
      out[n++] = otra.AulaElegida;
      break;
    }
  }
  const std::vector<int>& porPatrones = AulasCandidatasLinea(*linea, sello).porPatrones;
  for (std::size_t k = 0; k < porPatrones.size() && n < TAM_AULAS_LIBRES; ++k) {
    out[n++] = porPatrones[k];
  }

  const int propio = ProfesorParaAula(s);
  const int indice = IndiceDe(s);
  for (int j = 0; j < TAM_AULAS_LIBRES; ++j) {
    if (out[j] < 0) continue;
    if (j > 0 && out[j] == out[0]) {
      out[j] = -1;
      continue;
    }
    RecorreAnillo(indice, [&](int i) {
      if (i == indice) return true;
      const Sesion& m = SesionesHorario[i];
      const int suyo = ProfesorParaAula(m);
      // Members under the same known teacher may share a room; when this session has no known
      // teacher, any other holder rules the room out.
      if (out[j] == m.AulaElegida && (propio != suyo || propio == SIN_VALOR)) {
        out[j] = -1;
        return false;
      }
      return true;
    });
    if (out[j] < 0) continue;
    const int capas = CapacidadAula(Aulas[out[j]].Cuadricula, c, s.Duracion);
    if (!CapaLibreEnTodas(out[j], c, longitud, capas)) out[j] = -1;
  }
  return n;
}

}  // namespace zel
