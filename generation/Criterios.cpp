#include "generation/Criterios.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "generation/CacheRejillas.h"
#include "generation/EstadoGenerar.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Numerar.h"

namespace zel {

namespace {

bool LimitePonderacionDisponible() { return LimitePonderacion != nullptr; }

// The weighted-load limit of a group (the work array holds NumGrupos + 5).
int LimitePonderacionGrupo(int grupo) {
  return grupo >= 0 && grupo < NumGrupos + EXTRA_REGISTROS && grupo < TamTrabajoGrupos()
             ? LimitePonderacion[grupo]
             : 2;
}

int PonderacionAsig(int asig) {
  if (!NomAsignaturas || asig < 0 || asig >= CapNomAsig) return 0;
  return NomAsignaturas[asig].POND;
}

int EntidadPresente(const HorarioEntidad* entidades, int capacidad, int id) {
  if (!entidades || id < 0 || id >= INDETERMINADO || id >= capacidad) return SIN_VALOR;
  return entidades[id].ID == SIN_VALOR ? SIN_VALOR : id;
}

int PrimeroPresente(const HorarioEntidad* entidades, int capacidad, int a, int b, int c) {
  for (int id : {a, b, c}) {
    if (id < INDETERMINADO) return EntidadPresente(entidades, capacidad, id);
  }
  return SIN_VALOR;
}

// Working grids of one check: the line's own grid with its code merged, and
// each present entity's grid with its code written on it (kept between
// checks, CacheRejillas.h).
// Value-initialised (Rejillas{}) where it is made: it lives in a record that
// a check of a copy of a session makes on the stack at every call.
struct Rejillas {
  const char* linea;
  const char* entidad[3];
  // Whether the line's and each entity's code can be unfulfilled at all.
  bool lineaConCuentas;
  bool entidadConCuentas[3];
  const HorarioEntidad* registro[3];
  const LineaAsig* lineaAsig;
};

// The line grid of a session without a line: every cell free.
const char* SemanaLibre() {
  static const std::array<char, CELDAS_SEMANA> semana = [] {
    std::array<char, CELDAS_SEMANA> celdas;
    celdas.fill('.');
    return celdas;
  }();
  return semana.data();
}

// A session's effective entities and working grids as last worked out, with
// the record fields they came from. Within a stretch without changes
// (CacheRejillas.h) no entity is added or removed, so the effective group,
// teacher and room depend only on the session's own fields, and the grids on
// the line and those entities; the fit check asks for them for every member
// at every candidate cell, and for the same member in four criteria in a row.
// The fields are compared as they lie in the record (the line and every
// entity field: own, chosen, kept and reassigned), which is a superset of
// what they depend on.
constexpr std::size_t BYTES_CLAVE = offsetof(Sesion, IndiceAsigProf);
static_assert(offsetof(Sesion, Linea) == 0 && BYTES_CLAVE == 12 * sizeof(int32_t),
              "the line and the entity fields lead the session record");

// Built member by member where it is worked out (DatosDe): a check of a copy
// of a record makes one on the stack at every call.
struct RejillasDeSesion {
  uint64_t sello;  // SelloRejillas() when worked out; 0: none kept
  unsigned char clave[BYTES_CLAVE];
  int ids[3];        // group, teacher, room
  bool conRejillas;  // the members below are made
  // Some grid holds a 'z' somewhere in the week, or some code can be
  // unfulfilled: without either the advanced mode's prohibitions allow every
  // cell at once.
  bool zEnSemana;
  bool conCuentas;
  Rejillas rejillas;
};

// Per session slot; grown to CapSesiones on first use in a stretch.
std::vector<RejillasDeSesion> rejillasPorSesion;

// Where s's entities and grids are kept: only for sessions of the session
// array (a copy of a record has no place), within a stretch; null otherwise.
RejillasDeSesion* GuardadasDe(const Sesion& s, uint64_t sello) {
  if (sello == 0 || !SesionesHorario || CapSesiones <= 0) return nullptr;
  const auto direccion = reinterpret_cast<std::uintptr_t>(&s);
  const auto base = reinterpret_cast<std::uintptr_t>(SesionesHorario);
  if (direccion < base) return nullptr;
  const std::uintptr_t indice = (direccion - base) / sizeof(Sesion);
  if (indice >= static_cast<std::uintptr_t>(CapSesiones) ||
      base + indice * sizeof(Sesion) != direccion)
    return nullptr;
  if (rejillasPorSesion.size() < static_cast<std::size_t>(CapSesiones)) {
    RejillasDeSesion vacia{};
    rejillasPorSesion.resize(static_cast<std::size_t>(CapSesiones), vacia);
  }
  return &rejillasPorSesion[static_cast<std::size_t>(indice)];
}

void EntidadesDe(const Sesion& s, int ids[3]) {
  ids[0] = PrimeroPresente(Grupos, CapGrupos, s.GrupoReasig, s.Grupo, SIN_VALOR);
  ids[1] = PrimeroPresente(Profes, CapProfes, s.ProfReasig, s.Prof, s.ProfElegido);
  ids[2] = PrimeroPresente(Aulas, CapAulas, s.AulaReasig, s.Aula, s.AulaElegida);
}

// s's record with its entities worked out: the kept one when s's fields are
// as they were, else the kept place (or `local`, for a copy of a record or
// outside a stretch) filled anew without grids.
RejillasDeSesion& DatosDe(const Sesion& s, RejillasDeSesion& local) {
  const uint64_t sello = SelloRejillas();
  RejillasDeSesion* guardadas = GuardadasDe(s, sello);
  if (guardadas && guardadas->sello == sello &&
      std::memcmp(guardadas->clave, &s, BYTES_CLAVE) == 0) {
#ifndef NDEBUG
    int ids[3];
    EntidadesDe(s, ids);
    assert(std::equal(ids, ids + 3, guardadas->ids));
#endif
    return *guardadas;
  }
  RejillasDeSesion& d = guardadas ? *guardadas : local;
  d.sello = guardadas ? sello : 0;
  std::memcpy(d.clave, &s, BYTES_CLAVE);
  EntidadesDe(s, d.ids);
  d.conRejillas = false;
  return d;
}

bool HayZ(const char* rejilla) { return std::memchr(rejilla, 'z', CELDAS_SEMANA) != nullptr; }

void PreparaRejillas(const Sesion& s, RejillasDeSesion& d) {
  if (d.conRejillas) return;
  Rejillas& r = d.rejillas;
  r = Rejillas{};
  r.lineaAsig = PunteroLinea(s.Linea);
  if (r.lineaAsig) {
    const RejillaGuardada& g = RejillaConCodigo(r.lineaAsig->Cuadricula, r.lineaAsig->CodigoPref,
                                                FormaRejilla::CodigoCombinado);
    r.linea = g.celdas;
    r.lineaConCuentas = g.codigoConCuentas;
  } else {
    r.linea = SemanaLibre();
  }
  d.zEnSemana = HayZ(r.linea);
  d.conCuentas = r.lineaAsig && r.lineaConCuentas;
  const HorarioEntidad* arrays[3] = {Grupos, Profes, Aulas};
  for (int k = 0; k < 3; ++k) {
    if (d.ids[k] == SIN_VALOR) continue;
    r.registro[k] = &arrays[k][d.ids[k]];
    const RejillaGuardada& g = RejillaConCodigo(
        r.registro[k]->Cuadricula, r.registro[k]->CodigoPref, FormaRejilla::CodigoEscrito);
    r.entidad[k] = g.celdas;
    r.entidadConCuentas[k] = g.codigoConCuentas;
    d.zEnSemana = d.zEnSemana || HayZ(r.entidad[k]);
    d.conCuentas = d.conCuentas || r.entidadConCuentas[k];
  }
  d.conRejillas = true;
}

// A code without count, pair or block entries is never unfulfilled
// (CodigoConCuentas), so its shortfall is not worked out.
bool EntidadesIncumplen(const Rejillas& r, int celda, char umbral) {
  for (int k = 0; k < 3; ++k) {
    const HorarioEntidad* e = r.registro[k];
    if (e && e->Ocupacion && r.entidadConCuentas[k] &&
        PrefNoCumplidas(e->Ocupacion, e->CodigoPref, celda, umbral) > 0) {
      return true;
    }
  }
  return false;
}

bool LineaIncumple(const Sesion& s, const Rejillas& r, int celda, char umbral) {
  return r.lineaAsig && r.lineaConCuentas &&
         PrefNoCumplidasSesion(s, r.lineaAsig->CodigoPref, celda, umbral) > 0;
}

// Whether c is one of the characters of `conjunto` (never for 0).
bool EnConjunto(const char* conjunto, char c) {
  for (; *conjunto; ++conjunto)
    if (*conjunto == c) return true;
  return false;
}

// True when some cell of the span holds a character of `lineaMala` in the
// line grid or of `entidadMala` in a present entity's grid.

bool SpanContiene(const Rejillas& r, int x, int fin, const char* lineaMala,
                  const char* entidadMala) {
  for (int c = x; c < fin; ++c) {
    if (EnConjunto(lineaMala, r.linea[c])) return true;
    for (int k = 0; k < 3; ++k) {
      if (r.registro[k] && EnConjunto(entidadMala, r.entidad[k][c])) return true;
    }
  }
  return false;
}

// The advanced mode's span test: a 'z' in the line grid or a present
// entity's grid.
bool SpanConZ(const Rejillas& r, int x, int fin) {
  for (int c = x; c < fin; ++c) {
    if (r.linea[c] == 'z') return true;
    for (int k = 0; k < 3; ++k) {
      if (r.registro[k] && r.entidad[k][c] == 'z') return true;
    }
  }
  return false;
}

}  // namespace

int CeldaPropia(const Sesion& s, int inicio) {
  return inicio + UnidadDuracion() * s.Desplazamiento;
}

EntidadesEfectivas EntidadesEfectivasMotor(const Sesion& s) {
  RejillasDeSesion local;
  const RejillasDeSesion& d = DatosDe(s, local);
  return {d.ids[0], d.ids[1], d.ids[2]};
}

int GrupoEfectivoMotor(const Sesion& s) {
  return PrimeroPresente(Grupos, CapGrupos, s.GrupoReasig, s.Grupo, SIN_VALOR);
}
int ProfEfectivoMotor(const Sesion& s) {
  return PrimeroPresente(Profes, CapProfes, s.ProfReasig, s.Prof, s.ProfElegido);
}
int AulaEfectivaMotor(const Sesion& s) {
  return PrimeroPresente(Aulas, CapAulas, s.AulaReasig, s.Aula, s.AulaElegida);
}

namespace {

// The segments of a day as last worked out, with the cuts and day length
// they were made from.
struct Segmentos {
  int32_t cortes[6] = {-1, -1, -1, -1, -1, -1};
  int fin = -1;
  int inicios[8] = {};
  int n = 0;
};
Segmentos segmentosGuardados;

bool SegmentosAlDia(const Segmentos& g, int fin) {
  return g.fin == fin && g.cortes[0] == Corte1 && g.cortes[1] == Corte2 && g.cortes[2] == Corte3 &&
         g.cortes[3] == Corte4 && g.cortes[4] == Corte5 && g.cortes[5] == Corte6;
}

// Made again when the cuts or the day's length changed; out of line, so
// that the common path (the segments as kept) stays short.
[[gnu::noinline]] void RehacerSegmentos(int fin) {
  Segmentos nuevos;
  const int32_t cortes[6] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
  std::copy(cortes, cortes + 6, nuevos.cortes);
  nuevos.fin = fin;
  int n = 0;
  nuevos.inicios[n++] = 0;
  for (int corte : cortes) {
    const int celda = 2 * corte;
    if (corte > 0 && celda < fin) nuevos.inicios[n++] = celda;
  }
  std::sort(nuevos.inicios, nuevos.inicios + n);
  n = static_cast<int>(std::unique(nuevos.inicios, nuevos.inicios + n) - nuevos.inicios);
  nuevos.inicios[n] = fin;
  nuevos.n = n;
  segmentosGuardados = nuevos;
}

}  // namespace

int SegmentosDia(int inicios[8]) {
  // The fit check asks for every member of every candidate cell (and the
  // conflict search for every candidate): the segments are kept with the
  // cuts and day length they were made from.
  const int fin = CeldasDia();
  if (!SegmentosAlDia(segmentosGuardados, fin)) RehacerSegmentos(fin);
  // All eight: the entries past the last segment's end are never read.
  std::memcpy(inicios, segmentosGuardados.inicios, sizeof segmentosGuardados.inicios);
  return segmentosGuardados.n;
}

int ComprobarProhibiciones(const Sesion& s, int inicio, int preferencias,
                           const ParametrosMotor& parametros) {
  RejillasDeSesion local;
  RejillasDeSesion& d = DatosDe(s, local);
  PreparaRejillas(s, d);
  const Rejillas& r = d.rejillas;
  const int x = CeldaPropia(s, inicio);
  if (x < 0 || x >= CELDAS_SEMANA) return CRITERIO_RECHAZA;
  const int fin = std::min(x + LongitudSesion(s), CELDAS_SEMANA);

  if (parametros.Prohibiciones == 0 || parametros.GenAvanzada != 0) {
    if (!d.zEnSemana && !d.conCuentas) return CRITERIO_PERMITE;
    if (d.zEnSemana && SpanConZ(r, x, fin)) return CRITERIO_RECHAZA;
    if (EntidadesIncumplen(r, x, 'z') || LineaIncumple(s, r, x, 'z')) return CRITERIO_RECHAZA;
    return CRITERIO_PERMITE;
  }
  const bool obligatoria = SpanContiene(r, x, fin, "o", "o");
  if (preferencias != 0) {
    if (SpanContiene(r, x, fin, "xz", "pxz")) return CRITERIO_RECHAZA;
    if (EntidadesIncumplen(r, x, 'p') || LineaIncumple(s, r, x, 'p')) return CRITERIO_RECHAZA;
  } else {
    if (SpanContiene(r, x, fin, "xz", "xz")) return CRITERIO_RECHAZA;
    for (int c = x; c < fin; ++c) {
      if (EntidadesIncumplen(r, c, 'x') || LineaIncumple(s, r, x, 'x')) return CRITERIO_RECHAZA;
    }
  }
  return obligatoria ? CRITERIO_OBLIGATORIA : CRITERIO_PERMITE;
}

int ComprobarPonderacion(const Sesion& s, int inicio, int nivel,
                         const ParametrosMotor& parametros) {
  if (nivel == 0 || s.Grupo >= INDETERMINADO || !LimitePonderacionDisponible()) {
    return CRITERIO_PERMITE;
  }
  const int grupo = EntidadesEfectivasMotor(s).grupo;
  if (grupo == SIN_VALOR || !Grupos[grupo].Ocupacion) return CRITERIO_PERMITE;
  const int limite = LimitePonderacionGrupo(grupo);
  if (limite == 2) return CRITERIO_PERMITE;

  const int dia_celdas = CeldasDia();
  const int x = CeldaPropia(s, inicio);
  if (x < 0 || x >= CELDAS_SEMANA) return CRITERIO_RECHAZA;
  const int dia = x / dia_celdas;
  const int h = x % dia_celdas;
  const int len = LongitudSesion(s);
  const int w = PonderacionAsig(s.Asig);
  const int32_t* ocupacion = Grupos[grupo].Ocupacion;
  const char* rejilla = Grupos[grupo].Cuadricula;
  int suma = 0;
  int disponibles = 0;
  for (int c = dia * dia_celdas; c < (dia + 1) * dia_celdas && c < CELDAS_SEMANA; ++c) {
    const int o = ocupacion[c];
    if (o >= 0 && o < CapSesiones) suma += PonderacionAsig(SesionesHorario[o].Asig);
    if (rejilla[c] < 'x') ++disponibles;
  }
  if (limite * disponibles < w * len + suma) return CRITERIO_RECHAZA;

  int t = limite * dia_celdas / 5;
  if (t == 0) t = NumHoras;
  const bool pesada = w > 3;
  const bool ligera = w < 3;
  switch (parametros.AsigPonderacionAlta) {
    case 'P':
      if ((pesada && h > t) || (ligera && h < t)) return CRITERIO_RECHAZA;
      break;
    case 'F':
      if ((pesada && h < dia_celdas - t) || (ligera && h > dia_celdas - t)) return CRITERIO_RECHAZA;
      break;
    case 'A': {
      // The neighbours are the group's sessions just before the span and
      // just after it.
      const int base = dia * dia_celdas;
      const int antes = h > 0 ? ocupacion[base + h - 1] : -1;
      const int despues = h + len < dia_celdas ? ocupacion[base + h + len] : -1;
      for (int vecino : {despues, antes}) {
        if (vecino < 0 || vecino >= CapSesiones) continue;
        const int pv = PonderacionAsig(SesionesHorario[vecino].Asig);
        if ((pv > 3 && pesada) || (pv < 3 && ligera)) return CRITERIO_RECHAZA;
      }
      break;
    }
    default:
      break;
  }
  return CRITERIO_PERMITE;
}

}  // namespace zel
