// The teacher's day: gaps (contiguity) and the daily minimum and maximum.

#include <algorithm>
#include <cstring>

#include "generation/Criterios.h"
#include "generation/EstadoGenerar.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Numerar.h"

namespace zel {

namespace {

// Gaps of one segment [desde, hasta) of a day: last - first + 1 - occupied
// over the occupied cells; 0 for an empty segment. `ocupada` tells a cell.
template <class Ocupada>
int HuecosSegmento(int desde, int hasta, Ocupada ocupada, int* ocupadas = nullptr) {
  // Cells 4, 5 and 8 occupied give 8 - 4 + 1 - 3 = 2 gaps. Free cells before the first or after
  // the last occupied one do not count.
  int primera = -1, ultima = -1, n = 0;
  for (int c = desde; c < hasta; ++c) {
    if (!ocupada(c)) continue;
    if (primera < 0) primera = c;
    ultima = c;
    ++n;
  }
  if (ocupadas) *ocupadas = n;
  return n == 0 ? 0 : ultima - primera + 1 - n;
}

// The range is tested before the read, so a cell outside the week reads as free.
bool CeldaOcupada(const int32_t* ocupacion, int celda) {
  return celda >= 0 && celda < CELDAS_SEMANA && ocupacion[celda] != -1;
}

// The half-hour pairing of an odd-length session with its group's day.
bool CompletaHora(const Sesion& s, int dia, int h, int len) {
  // Called for odd lengths only, so exactly one of the two tests below can apply: an odd h gives
  // an even end, an even h an odd one. With h 2 and len 3 the end is 5, so the group must hold
  // cell 5 while cell 4, the session's own last, is free in its occupancy. No group or no
  // occupancy means nothing to pair with.
  const int grupo = EntidadesEfectivasMotor(s).grupo;
  if (grupo == SIN_VALOR || !Grupos[grupo].Ocupacion) return true;
  const int32_t* oc = Grupos[grupo].Ocupacion;
  const int base = dia * CeldasDia();
  if (h % 2 == 1 && CeldaOcupada(oc, base + h - 1) && !CeldaOcupada(oc, base + h)) return true;
  const int tras = h + len;
  return tras % 2 == 1 && tras < CeldasDia() && CeldaOcupada(oc, base + tras) &&
         !CeldaOcupada(oc, base + tras - 1);
}

int HorasClaseCacheadas(int profesor) {
  if (static_cast<int>(Motor.HorasClaseProfCache.size()) <= profesor) {
    Motor.HorasClaseProfCache.resize(std::max(CapProfes, profesor + 1), -1);
  }
  // -1 marks a teacher not worked out yet; a stored value of 0 or more is returned unchanged.
  int32_t& v = Motor.HorasClaseProfCache[profesor];
  if (v < 0) v = HorasClaseProf(profesor);
  return v;
}

// Days on which the teacher's usable cells (neither 'x' nor 'z' once the
// grid and the code are merged) cannot hold the daily minimum.
int DiasSinMinimoCacheados(int profesor, int minimo) {
  if (static_cast<int>(Motor.DiasSinMinimoProf.size()) <= profesor) {
    Motor.DiasSinMinimoProf.resize(std::max(CapProfes, profesor + 1), -1);
  }
  // The entry is kept by teacher alone, not by `minimo`: callers must pass that teacher's own
  // MINHDIA, and a change to it, the grid or the code needs the entry back at -1.
  int32_t& v = Motor.DiasSinMinimoProf[profesor];
  if (v >= 0) return v;
  char rejilla[CELDAS_SEMANA];
  std::memset(rejilla, '.', CELDAS_SEMANA);
  CombinaCuadricula(rejilla, Profes[profesor].Cuadricula, COMBINA_RESTRICCIONES);
  CombinaPreferencia(rejilla, Profes[profesor].CodigoPref, COMBINA_RESTRICCIONES);
  const int porDia = CeldasDia();
  v = 0;
  for (int d = 0; d < NumDias; ++d) {
    int libres = 0;
    for (int c = d * porDia; c < (d + 1) * porDia && c < CELDAS_SEMANA; ++c) {
      if (rejilla[c] != 'x' && rejilla[c] != 'z') ++libres;
    }
    // Usable cells need not be adjacent. A minimum of 3 with a unit of 2 needs 6 of them, so a day
    // with 5 is counted.
    if (libres < minimo * UnidadDuracion()) ++v;
  }
  return v;
}

}  // namespace

int ComprobarHuecos(const Sesion& s, int inicio, int nivel, const ParametrosMotor& parametros) {
  if (nivel == 0) return CRITERIO_PERMITE;
  const int porDia = CeldasDia();
  const int x = CeldaPropia(s, inicio);
  if (x < 0 || x >= CELDAS_SEMANA) return CRITERIO_RECHAZA;
  const int dia = x / porDia;
  const int h = x % porDia;
  const int len = LongitudSesion(s);
  int resultado = CRITERIO_PERMITE;

  const int profesor = EntidadesEfectivasMotor(s).prof;
  const int32_t* oc = profesor != SIN_VALOR ? Profes[profesor].Ocupacion : nullptr;
  int seg[8];
  const int nseg = SegmentosDia(seg);
  // On a day the teacher does not work yet no gap rule applies; only the half-hour pairing below
  // can refuse.
  bool trabajaEseDia = false;
  if (oc) {
    for (int c = dia * porDia; c < (dia + 1) * porDia && !trabajaEseDia; ++c) {
      trabajaEseDia = CeldaOcupada(oc, c);
    }
  }
  if (trabajaEseDia) {
    int antes = 0, despues = 0, ocupadasSemana = 0;
    for (int d = 0; d < NumDias; ++d) {
      const int base = d * porDia;
      for (int k = 0; k < nseg; ++k) {
        auto sin = [&](int c) { return CeldaOcupada(oc, base + c); };
        // The placement is laid over the occupancy without writing it, so gaps before and after
        // come from the same pass.
        auto con = [&](int c) { return sin(c) || (d == dia && c >= h && c < h + len); };
        int n = 0;
        antes += HuecosSegmento(seg[k], seg[k + 1], sin, &n);
        ocupadasSemana += n;
        despues += HuecosSegmento(seg[k], seg[k + 1], con);
        // The segment where the session starts must already hold another cell of the teacher
        // outside the span. Working only in another segment of that day is refused at once, and
        // the later leniency cannot lift it.
        if (d == dia && h >= seg[k] && h < seg[k + 1]) {
          bool otra = false;
          for (int c = seg[k]; c < seg[k + 1] && !otra; ++c) {
            otra = sin(c) && !(c >= h && c < h + len);
          }
          if (!otra) return CRITERIO_RECHAZA;
        }
      }
    }
    if (nivel == CONTIGUIDAD_ESTRICTA && despues > 0) return CRITERIO_RECHAZA;
    const int colocadas = ocupadasSemana + len;
    // Gaps are weighed against the class load still unplaced. With Contiguidad 2, nivel 1, 20 in
    // HorasClaseProfesor and 15 placed, 4 + despues may not exceed 5: one gap passes, two do not.
    if (HorasClaseProfesor && profesor < NumProfes + EXTRA_REGISTROS &&
        profesor < TamTrabajoProfes() &&
        (parametros.Contiguidad - nivel) * 4 + despues > HorasClaseProfesor[profesor] - colocadas) {
      resultado = CRITERIO_RECHAZA;
    }
    // Lifts only the refusal just above: level 2 wants fewer gaps over the week than before, level
    // 1 no more than before.
    if ((nivel == 2 && antes > despues) || (nivel == 1 && antes >= despues)) {
      resultado = CRITERIO_PERMITE;
    }
  }
  // Comes last so that a failed pairing overrides a permission given by the gap rules.
  if (len % 2 == 1 && s.Grupo < INDETERMINADO && !CompletaHora(s, dia, h, len)) {
    resultado = CRITERIO_RECHAZA;
  }
  return resultado;
}

void CargaDiaProfesor(int profesor, int dia, int& carga, int& sesiones) {
  carga = sesiones = 0;
  if (profesor < 0 || profesor >= CapProfes || !Profes[profesor].Ocupacion) return;
  if (dia < 0 || dia >= NumDias || dia >= DIAS_CARGA) return;
  const int u = UnidadDuracion();
  const int porDia = CeldasDia();
  const int32_t* oc = Profes[profesor].Ocupacion;
  int anterior = -1;
  for (int c = 0; c < porDia; c += u) {
    const int o = oc[dia * porDia + c];
    // A session is counted once, at the first unit cell it holds.
    if (o < 0 || o >= CapSesiones || o == anterior) {
      anterior = o;
      continue;
    }
    // Set before the 'G' test, so the remaining cells of a left-out session are passed over as
    // repeats.
    anterior = o;
    const Sesion& ocupante = SesionesHorario[o];
    if (ocupante.TIPO == 'G') continue;
    carga += LongitudSesion(ocupante);
    ++sesiones;
  }
}

namespace {

// The last part of the day-load rule: whether the class hours not placed yet
// can still give every day that lacks it the daily minimum.
int MinimoAlcanzable(int t, const int* carga, int total) {
  const int minimo = Profes[t].MINHDIA * UnidadDuracion();
  const int clase = HorasClaseCacheadas(t);
  // When the class hours could not give every day the minimum anyway, the rule is not applied.
  if (clase < NumDias * minimo) return CRITERIO_PERMITE;
  int restantes = NumDias - DiasSinMinimoCacheados(t, Profes[t].MINHDIA);
  for (int d = 0; d < NumDias && d < DIAS_CARGA; ++d) {
    if (carga[d] >= minimo) --restantes;
  }
  // Also keeps the division below from a zero divisor.
  if (restantes <= 0) return CRITERIO_PERMITE;
  // With a minimum of 4 cells, 40 class cells and 3 days still lacking, 28 placed leaves 12 / 3 =
  // 4 and passes; 29 leaves 11 / 3 = 3 and is refused.
  return (clase - total) / restantes >= minimo ? CRITERIO_PERMITE : CRITERIO_RECHAZA;
}

bool ProfesorConFila(int t) {
  return t != SIN_VALOR && t >= 0 && t < CapProfes && Profes[t].Ocupacion;
}

}  // namespace

int ComprobarMinSesProfCargas(int profesor, const int* carga, const int* sesiones, int nivel) {
  if (nivel == 0 || !ProfesorConFila(profesor)) return CRITERIO_PERMITE;
  const int maximo = Profes[profesor].MAXHDIA * UnidadDuracion();  // 0: no daily maximum
  int total = 0;
  for (int d = 0; d < NumDias && d < DIAS_CARGA; ++d) {
    // A day with a single session passes even when that session alone exceeds the maximum.
    if (maximo > 0 && sesiones[d] > 1 && carga[d] > maximo) return CRITERIO_RECHAZA;
    total += carga[d];
  }
  return MinimoAlcanzable(profesor, carga, total);
}

int ComprobarMinSesProf(int profesor, const Sesion* s, int inicio, int nivel) {
  if (nivel == 0) return CRITERIO_PERMITE;
  const bool conCelda = s && inicio >= 0;
  // Only piece 0 is judged; the other pieces of a session pass.
  if (s && s->Pieza != 0) return CRITERIO_PERMITE;
  // A teacher given by the caller takes precedence over the session's effective one.
  const int t = profesor >= 0 ? profesor : (s ? EntidadesEfectivasMotor(*s).prof : SIN_VALOR);
  if (!ProfesorConFila(t)) return CRITERIO_PERMITE;
  int carga[DIAS_CARGA] = {0}, sesiones[DIAS_CARGA] = {0};
  for (int d = 0; d < NumDias && d < DIAS_CARGA; ++d) CargaDiaProfesor(t, d, carga[d], sesiones[d]);
  if (!conCelda) return ComprobarMinSesProfCargas(t, carga, sesiones, nivel);

  const int u = UnidadDuracion();
  const int minimo = Profes[t].MINHDIA * u;
  const int maximo = Profes[t].MAXHDIA * u;  // 0: no daily maximum
  const int porDia = CeldasDia();
  int total = 0;
  for (int d = 0; d < NumDias && d < DIAS_CARGA; ++d) total += carga[d];
  const int diaX = CeldaPropia(*s, inicio) / porDia;
  if (diaX < 0 || diaX >= NumDias || diaX >= DIAS_CARGA) return CRITERIO_RECHAZA;
  if (s->TIPO != 'G') {
    const int l = LongitudSesion(*s);
    carga[diaX] += l;
    total += l;
    ++sesiones[diaX];
  }
  // Only the day receiving the session is tested here; another day already over its maximum does
  // not refuse the placement.
  if (maximo > 0 && sesiones[diaX] > 1 && carga[diaX] > maximo) return CRITERIO_RECHAZA;
  // Load up to the minimum is needed on that day anyway. Only load beyond it can take hours that
  // other days still lack, so only then is reachability checked.
  if (carga[diaX] <= minimo || sesiones[diaX] == 0) return CRITERIO_PERMITE;
  return MinimoAlcanzable(t, carga, total);
}

}  // namespace zel
