// Choosing a room for a ring member whose room is undetermined.

#include <algorithm>

#include "generation/CabeSesionInterno.h"
#include "generation/CacheRejillas.h"
#include "generation/EstadoGenerar.h"
#include "model/AulasCandidatas.h"
#include "model/AulasLibres.h"
#include "model/Cuadricula.h"
#include "model/Numerar.h"
#include "model/Textos.h"

namespace zel {

namespace {

constexpr int NO_CANDIDATA = 30000;

// Spare places of a room for a member: its MAXALUM less the students its
// teacher has in the ring, SIN_VALOR (no limit known) when either is unknown.
// Capped at SIN_VALOR, so a room with a large capacity (MAXALUM 30000 and
// more) stays a candidate instead of reading as NO_CANDIDATA.
int HolguraAula(int maximo, const Sesion& s) {
  if (maximo == 0 || s.Prof >= INDETERMINADO || s.Prof < 0 ||
      static_cast<std::size_t>(s.Prof) >= Motor.AlumnosProfAnillo.size()) {
    return SIN_VALOR;
  }
  return std::min(maximo - Motor.AlumnosProfAnillo[static_cast<std::size_t>(s.Prof)], SIN_VALOR);
}

bool CapasLibres(int aula, int x, int len) {
  const int capas = CapacidadAula(Aulas[aula].Cuadricula, x, len);
  const int32_t* oc = Aulas[aula].Ocupacion;
  for (int c = x; c < x + len; ++c) {
    if (c < 0 || c >= CELDAS_SEMANA) return false;
    bool libre = false;
    for (int k = 0; k < capas && k < CAPAS_AULA && !libre; ++k) {
      libre = !oc || oc[k * CELDAS_SEMANA + c] == -1;
    }
    if (!libre) return false;
  }
  return true;
}

bool RejillaPermite(int aula, int x, int len, int8_t preferencias) {
  for (int c = x; c < x + len && c < CELDAS_SEMANA; ++c) {
    const char v = Aulas[aula].Cuadricula[c];
    if (preferencias != 0 ? v >= 'p' : v > 'p') return false;
  }
  return true;
}

}  // namespace

int CuentaOcupacionAulas(int m) {
  if (!SesionValidaMotor(m)) return 0;
  const Sesion& s = SesionesHorario[m];
  if (s.Aula != INDETERMINADO) return 0;
  TrabajoFitCheck();
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& otra = SesionesHorario[i];
    if (otra.Linea == s.Linea && otra.Celda != -1 && otra.AulaElegida >= 0 &&
        otra.AulaElegida < INDETERMINADO && AulaDeTrabajo(otra.AulaElegida)) {
      Motor.EstadoAulas[otra.AulaElegida].OcupadasAula = 0;
      return 1;
    }
  }
  const LineaAsig* linea = PunteroLinea(s.Linea);
  if (!linea) return 1;
  // The rooms come in index order, so the first one past the work arrays
  // ends the count as it would in a walk over every room.
  for (int r : AulasCandidatasLinea(*linea, SelloRejillas()).porPrimerPatron) {
    if (r >= NumAulas || !AulaDeTrabajo(r)) break;
    int ocupadas = 0;
    for (int c = 0; c < CeldasSemanaUsadas(); ++c) {
      if (Aulas[r].Ocupacion && Aulas[r].Ocupacion[c] != -1) ++ocupadas;
    }
    Motor.EstadoAulas[r].OcupadasAula = ocupadas;
  }
  return 1;
}

int EligeAula(int m, int x, int len, int8_t preferencias) {
  Sesion& s = SesionesHorario[m];
  TrabajoFitCheck();
  for (int r = 0; r < NumAulas && AulaDeTrabajo(r); ++r) {
    Motor.EstadoAulas[r].Holgura = NO_CANDIDATA;
    Motor.EstadoAulas[r].OcupadasAula = NO_CANDIDATA;
  }
  CuentaOcupacionAulas(m);
  int candidatas[TAM_AULAS_LIBRES];
  AulasLibres(s, x, len, candidatas, SelloRejillas());
  for (int r : candidatas) {
    if (r < 0 || !AulaDeTrabajo(r)) continue;
    if (!CapasLibres(r, x, len) || !RejillaPermite(r, x, len, preferencias)) continue;
    if (Motor.EstadoAulas[r].ProfAnillo != SIN_VALOR) continue;
    Motor.EstadoAulas[r].Holgura = HolguraAula(Aulas[r].MAXALUM, s);
  }
  int elegida = SIN_VALOR;
  int holgura = SIN_VALOR;
  int ocupadas = NO_CANDIDATA;
  for (int r = 0; r < NumAulas && AulaDeTrabajo(r); ++r) {
    const EstadoAula& e = Motor.EstadoAulas[r];
    if (Aulas[r].ID == SIN_VALOR || e.Holgura < 0 || e.Holgura > SIN_VALOR) continue;
    if (e.Holgura <= holgura && e.OcupadasAula <= ocupadas) {
      elegida = r;
      holgura = e.Holgura;
      ocupadas = e.OcupadasAula;
    }
  }
  if (elegida == SIN_VALOR) return SIN_VALOR;
  FijarProfAnillo(elegida, s.Prof < INDETERMINADO ? s.Prof : s.ProfElegido);
  s.AulaElegida = elegida;
  CompartirAulaEnAnillo(m, s.Prof, s.ProfElegido, elegida);
  return elegida;
}

}  // namespace zel
