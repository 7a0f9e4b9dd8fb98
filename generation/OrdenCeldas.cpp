#include "generation/OrdenCeldas.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "generation/Azar.h"
#include "generation/CacheRejillas.h"
#include "generation/CeldasSemana.h"
#include "generation/Criterios.h"
#include "generation/EstadoGenerar.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"

namespace zel {

namespace {

bool SesionValida(int a) {
  return SesionesHorario && a >= 0 && a < CapSesiones && a <= UltimaSesion;
}

int SesionesSemanaDe(int linea) {
  const InfoSesAsig* info = PunteroInfoSesAsig(linea);
  return info ? info->SesionesSemana : 0;
}

// Weeks where every-other-day placement from the first day fits exactly.
bool DiasAlternosDesdeLunes(int sesionesSemana) {
  return (NumDias == 3 && sesionesSemana == 2) || (NumDias == 5 && sesionesSemana == 3) ||
         (NumDias == 7 && sesionesSemana == 4);
}

// The cells a member needs from its ring's start to its end within the day:
// a session of pieces takes the pieces before it and its own.
int LargoEnDia(const Sesion& m) {
  if (m.IdPieza == SIN_VALOR) return m.Duracion;
  return (m.NumPiezas + m.Desplazamiento) * UnidadDuracion();
}

// The latest start within a day at which every real member of a's ring
// ends within the day; porDia when the ring has no real member.
int UltimoInicioDelAnillo(int a, int porDia) {
  int ultimo = porDia;
  RecorreAnillo(a, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    if (EsMiembroReal(m)) ultimo = std::min(ultimo, porDia - LargoEnDia(m));
    return true;
  });
  return ultimo;
}

// A line's allowed cells laid out day by day in the order a day offers them,
// so that offering a day is copying short runs of cells instead of a pass
// over the day's cells per class (this runs for every node of the search).
//
// Within a day the cells go by class: the 'o' ones from the day's start, the
// free ('.') ones from the day's start, then 'a', 'd' from the day's end,
// 'p' and 'x', each class at the cells its walk in steps of `paso` reaches.
// The free cells are walked from a drawn even hour round to it again; as the
// day has an even number of cells and the step is 1 or 2, that walk reaches
// the same cells whatever the hour, so the draw only decides where the kept
// run is cut and its two parts swapped ('corte', per drawn cell). A day
// offered a second time offers nothing: its first offer took every cell the
// walks reach.
// A day of a layout: its cells are celdas[inicio .. fin), its free ones
// celdas[libres .. finLibres); `mayor` is the latest hour among its cells
// (-1: none), so that a ring that may start there takes every cell.
struct DiaPreparado {
  int16_t inicio, libres, finLibres, fin, mayor;
};

struct DiasPreparados {
  // What the layout was made from: the line, the step, the week's shape,
  // the kept grid and its build (CeldasPermitidasLinea), and the stamp under
  // which that grid was last handed out; a copy of the grid, which debug
  // builds compare.
  const LineaAsig* linea = nullptr;
  int paso = 0, porDia = -1, dias = -1, unidad = -1;
  const char* fuente = nullptr;
  long construccion = 0;
  uint64_t sello = 0;
  // The days laid out (those with cells of the week: a day has two cells
  // at least); what a list reads lies together.
  int numDias = 0;
  // Different for every layout made (a set kept from a layout knows by it
  // whether the layout was made again).
  uint64_t version = 0;
  DiaPreparado dia[CELDAS_SEMANA / 2 + 1];
  // For the cell of the drawn hour: how many of its day's free cells lie
  // before that hour (the free walk starts at the next one).
  int16_t corte[CELDAS_SEMANA];
  // The cells (numbers of the week), day after day.
  int32_t celdas[CELDAS_SEMANA];
  char rejilla[CELDAS_SEMANA];
};

bool MismaForma(const DiasPreparados& p, const LineaAsig* linea, int paso) {
  return p.linea == linea && p.paso == paso && p.porDia == CeldasDia() && p.dias == NumDias &&
         p.unidad == UnidadDuracion();
}

// Lays the cells of one class of day `dia` out as its walk reaches them.
void PreparaClase(DiasPreparados& p, int& n, int dia, char clase) {
  const int porDia = p.porDia;
  const int base = dia * porDia;
  auto anade = [&](int media) {
    const int celda = base + media;
    if (celda >= 0 && celda < CELDAS_SEMANA && p.rejilla[celda] == clase) p.celdas[n++] = celda;
  };
  if (clase == 'd') {
    for (int k = porDia - p.unidad; k >= 0; k -= p.paso) anade(k);
  } else {
    for (int k = 0; k < porDia; k += p.paso) anade(k);
  }
}

void Prepara(DiasPreparados& p, const char* rejilla, const LineaAsig* linea, int paso) {
  static uint64_t versiones = 0;
  p.version = ++versiones;
  std::memcpy(p.rejilla, rejilla, CELDAS_SEMANA);
  p.linea = linea;
  p.paso = paso;
  p.porDia = CeldasDia();
  p.dias = NumDias;
  p.unidad = UnidadDuracion();
  const int porDia = p.porDia;
  p.numDias = 0;
  if (porDia > 0) {
    const int caben = std::min(CELDAS_SEMANA / porDia + 1, static_cast<int>(std::size(p.dia)));
    p.numDias = std::clamp(NumDias, 0, caben);
  }
  int n = 0;
  for (int dia = 0; dia < p.numDias; ++dia) {
    DiaPreparado& d = p.dia[dia];
    d.inicio = static_cast<int16_t>(n);
    PreparaClase(p, n, dia, 'o');
    d.libres = static_cast<int16_t>(n);
    PreparaClase(p, n, dia, '.');
    d.finLibres = static_cast<int16_t>(n);
    for (char clase : {'a', 'd', 'p', 'x'}) PreparaClase(p, n, dia, clase);
    const int base = dia * porDia;
    int mayor = -1;
    for (int k = d.inicio; k < n; ++k) mayor = std::max(mayor, p.celdas[k] - base);
    d.mayor = static_cast<int16_t>(mayor);
    d.fin = static_cast<int16_t>(n);
    // The free cells before each hour of the day.
    int antes = 0;
    for (int r = 0; r < porDia && base + r < CELDAS_SEMANA; ++r) {
      while (d.libres + antes < d.finLibres && p.celdas[d.libres + antes] < base + r) ++antes;
      p.corte[base + r] = static_cast<int16_t>(antes);
    }
  }
}

// The layout of a line's allowed cells for the step `paso`, kept per line and
// step. Within a stretch without changes (SelloRejillas) a layout made or
// checked under the stamp in course is used as it stands; otherwise it is
// checked against the line's kept allowed cells, by their address and build,
// and made again when either differs.
const DiasPreparados& DiasDeLinea(int numLinea, const LineaAsig& linea, int paso) {
  static std::vector<std::unique_ptr<DiasPreparados>> kept;
  const std::size_t i = static_cast<std::size_t>(numLinea) * 2 + (paso == 1 ? 0 : 1);
  if (i >= kept.size()) kept.resize(i + 1);
  if (!kept[i]) kept[i] = std::make_unique<DiasPreparados>();
  DiasPreparados& p = *kept[i];
  const uint64_t sello = SelloRejillas();
  if (sello != 0 && p.sello == sello && MismaForma(p, &linea, paso)) {
    assert(std::memcmp(p.rejilla, CeldasPermitidasLinea(linea), CELDAS_SEMANA) == 0);
    return p;
  }
  long construccion = 0;
  const char* rejilla = CeldasPermitidasLinea(linea, construccion);
  if (!MismaForma(p, &linea, paso) || p.fuente != rejilla || p.construccion != construccion) {
    Prepara(p, rejilla, &linea, paso);
    p.fuente = rejilla;
    p.construccion = construccion;
  }
  assert(std::memcmp(p.rejilla, rejilla, CELDAS_SEMANA) == 0);
  p.sello = sello;
  return p;
}

// One candidate list being built: the cells go to the list when the ring,
// started there, ends within the day ('ultimoInicio', the latest start).
struct Oferta {
  const DiasPreparados& dias;
  int ultimoInicio;
  int* lista;
  int cuenta;

  // Copies cells [desde, hasta) of day `base`, those the ring fits at (all
  // of them when `todas`), to the list's end. Counts and bounds are kept in
  // locals: a store to the list could otherwise be taken to change them.
  template <bool todas>
  void Copia(int desde, int hasta, int base) {
    int* __restrict destino = lista;
    const int32_t* __restrict origen = dias.celdas;
    int n = cuenta;
    // Each cell is written at the list's end and kept by counting it, which
    // spares a branch per cell; the list has room, as no cell is offered
    // twice.
    const int ultimo = ultimoInicio;
    for (int k = desde; k < hasta; ++k) {
      const int celda = origen[k];
      destino[n] = celda;
      n += todas || celda - base <= ultimo ? 1 : 0;
    }
    cuenta = n;
  }

  template <bool todas>
  void CopiaDia(const DiaPreparado& d, int base, int corte) {
    Copia<todas>(d.inicio, d.libres, base);
    Copia<todas>(corte, d.finLibres, base);
    Copia<todas>(d.libres, corte, base);
    Copia<todas>(d.finLibres, d.fin, base);
  }

  // Offers day `dia`: a first offer lists its cells, any offer draws the
  // free cells' starting hour, so that every later draw of the run is the
  // one it always was.
  void Dia(int dia, bool primera) {
    const int porDia = dias.porDia;
    int r = Azar(porDia);
    if (r % 2 == 1) --r;
    if (!primera || dia >= dias.numDias) return;
    const int base = dia * porDia;
    const DiaPreparado& d = dias.dia[dia];
    const int corte = base + r < CELDAS_SEMANA ? d.libres + dias.corte[base + r] : d.finLibres;
    if (d.mayor <= ultimoInicio) {
      CopiaDia<true>(d, base, corte);
    } else {
      CopiaDia<false>(d, base, corte);
    }
  }
};

// The occupancy row of the teacher whose day loads DiaMenosCargado weighs
// for session s; null when there is none (no draw is made then).
const int32_t* OcupacionProfesorDe(int s) {
  if (!SesionValida(s)) return nullptr;
  const Sesion& ses = SesionesHorario[s];
  int profesor = SIN_VALOR;
  for (int id : {ses.ProfReasig, ses.Prof, ses.ProfElegido}) {
    if (id < INDETERMINADO) {
      profesor = id;
      break;
    }
  }
  if (profesor == SIN_VALOR || profesor < 0 || profesor >= CapProfes) return nullptr;
  return Profes[profesor].Ocupacion;
}

}  // namespace

int PasoCandidatas(const Sesion& s) {
  if (MediasHoras == 0) return 2;
  if (SesionesEnMitadHora) return 1;
  return LongitudSesion(s) % 2 == 1 ? 1 : 2;
}

int DiaMenosCargado(int s) {
  const int32_t* oc = OcupacionProfesorDe(s);
  if (!oc) return 0;
  const int porDia = CeldasDia();
  int mejor = porDia;
  int elegido = 0;
  const int primero = Azar(NumDias);
  for (int k = 0, dia = primero; k < NumDias; ++k, ++dia) {
    if (dia >= NumDias) dia -= NumDias;  // no division per day
    // One bound and no branch, so that the day is counted in vector steps:
    // this runs for every node of the search.
    const int fin = std::min((dia + 1) * porDia, CELDAS_SEMANA);
    int ocupadas = 0;
    for (int c = dia * porDia; c < fin; ++c) ocupadas += oc[c] != -1 ? 1 : 0;
    if (ocupadas < mejor) {
      mejor = ocupadas;
      elegido = dia;
      if (mejor == 0) break;  // an empty day: no later day is lighter
    }
  }
  return elegido;
}

int OrdenHuecosCandidatos(int a, int* lista) {
  if (!SesionValida(a)) return 0;
  const Sesion& s = SesionesHorario[a];
  const LineaAsig* linea = PunteroLinea(s.Linea);
  if (!linea || s.Linea >= CapLineas) return 0;

  const int paso = PasoCandidatas(s);
  Oferta oferta{DiasDeLinea(s.Linea, *linea, paso), UltimoInicioDelAnillo(a, CeldasDia()), lista,
                0};

  int d0 = 0;
  if (!DiasAlternosDesdeLunes(SesionesSemanaDe(s.Linea))) {
    d0 = DiaMenosCargado(a);
  } else if (OcupacionProfesorDe(a)) {
    // The week starts on its first day whatever the teacher's loads, which
    // are then not counted; their scan's draw is made all the same, so that
    // every later draw of the run is the one it always was.
    Azar(NumDias);
  }

  // Every other day from d0, the week twice over: with an odd number of
  // days that is each day once; with an even number, the days of d0's
  // parity twice each (the second round offers nothing), then the others.
  // (The day is kept below NumDias by subtraction: a division per day
  // costs more than the rest of a day's offer.)
  const bool par = NumDias % 2 == 0;
  int dia = d0;
  for (int i = 0; i < NumDias; ++i, dia += 2) {
    while (dia >= NumDias) dia -= NumDias;
    oferta.Dia(dia, !par || i < NumDias / 2);
  }
  if (par) {
    dia = d0 + 1;
    for (int i = 0; i < NumDias; ++i, dia += 2) {
      while (dia >= NumDias) dia -= NumDias;
      oferta.Dia(dia, i < NumDias / 2);
    }
  }
  std::fill(lista + oferta.cuenta, lista + TAM_LISTA_CANDIDATAS, -1);
  return oferta.cuenta;
}

namespace {

// What every list of a's ring is built from; false when the ring gets no
// list at all (OrdenHuecosCandidatos returns 0 before drawing).
bool LineaDelAnillo(int a, const LineaAsig*& linea) {
  if (!SesionValida(a)) return false;
  const Sesion& s = SesionesHorario[a];
  linea = PunteroLinea(s.Linea);
  return linea && s.Linea < CapLineas;
}

// The cells a ring's lists hold, kept per ring with what they were found
// from (the leaves ask for them at every node): the layout of its line's
// cells and the latest start.
struct CandidatasGuardadas {
  uint64_t version = 0;
  int ultimoInicio = 0;
  CeldasSemana celdas;
};

}  // namespace

CeldasSemana CeldasCandidatas(int a) {
  const LineaAsig* linea = nullptr;
  if (!LineaDelAnillo(a, linea)) return CeldasSemana{};
  const Sesion& s = SesionesHorario[a];
  const DiasPreparados& dias = DiasDeLinea(s.Linea, *linea, PasoCandidatas(s));
  const int ultimoInicio = UltimoInicioDelAnillo(a, CeldasDia());
  static std::vector<CandidatasGuardadas> guardadas;
  if (guardadas.size() <= static_cast<std::size_t>(a))
    guardadas.resize(static_cast<std::size_t>(std::max(a + 1, CapSesiones)));
  CandidatasGuardadas& g = guardadas[static_cast<std::size_t>(a)];
  if (g.version != dias.version || g.ultimoInicio != ultimoInicio) {
    // The cells a list copies from the layout: those of every day offered
    // at which the ring ends within the day.
    g.celdas = CeldasSemana{};
    for (int dia = 0; dia < dias.numDias; ++dia) {
      const DiaPreparado& d = dias.dia[dia];
      const int base = dia * dias.porDia;
      for (int k = d.inicio; k < d.fin; ++k)
        if (dias.celdas[k] - base <= ultimoInicio) g.celdas.Pon(dias.celdas[k]);
    }
    g.version = dias.version;
    g.ultimoInicio = ultimoInicio;
  }
  return g.celdas;
}

void SorteosOrdenHuecos(int a) {
  const LineaAsig* linea = nullptr;
  if (!LineaDelAnillo(a, linea)) return;
  // DiaMenosCargado draws the day its count starts from, when there is a
  // teacher to count.
  if (OcupacionProfesorDe(a)) (void)Azar(NumDias);
  // One draw for the free cells at every day offered (OfreceDia).
  const int ofertas = NumDias % 2 == 0 ? 2 * NumDias : NumDias;
  for (int k = 0; k < ofertas; ++k) (void)Azar(CeldasDia());
}

}  // namespace zel
