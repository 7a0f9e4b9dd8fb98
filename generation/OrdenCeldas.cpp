#include "generation/OrdenCeldas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

// Classes of cells in the order they are offered within a day.
constexpr char kClases[] = {'o', '.', 'a', 'd', 'p', 'x'};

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

// One candidate list being built: the working grid (the line's allowed
// cells, each overwritten with 0 once it has been considered, so that a day
// offered twice gives its cells once), the latest half-hour of a day at
// which the ring can start and still end within the day (worked out once
// per list instead of walking the ring for every cell), and the list.
struct Oferta {
  char rejilla[CELDAS_SEMANA];
  int porDia;
  int ultimoInicio;
  int* lista;
  int cuenta;

  // Offers one cell: it goes to the list when it is of the class and the
  // ring fits there; only a cell of the class is considered at all.
  void Ofrece(int dia, int media, char clase) {
    const int celda = dia * porDia + media;
    if (celda < 0 || celda >= CELDAS_SEMANA || rejilla[celda] != clase) return;
    rejilla[celda] = 0;
    if (media <= ultimoInicio && cuenta < TAM_LISTA_CANDIDATAS) lista[cuenta++] = celda;
  }
};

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

// The classes (bits by their place in kClases) that some cell of the day
// still holds in the working grid: a pass over a class the day does not hold
// would offer nothing, and most days hold one or two of the six.
// A cell's class bit, looked up by the cell's character (0: no class).
constexpr std::array<uint8_t, 256> kBitDeClase = [] {
  std::array<uint8_t, 256> bits{};
  for (unsigned k = 0; k < sizeof kClases; ++k)
    bits[static_cast<unsigned char>(kClases[k])] = static_cast<uint8_t>(1u << k);
  return bits;
}();

unsigned ClasesDelDia(const Oferta& oferta, int dia) {
  unsigned clases = 0;
  const int inicio = dia * oferta.porDia;
  const int desde = std::max(inicio, 0);
  const int hasta = std::min(inicio + oferta.porDia, CELDAS_SEMANA);
  for (int celda = desde; celda < hasta; ++celda) {
    clases |= kBitDeClase[static_cast<unsigned char>(oferta.rejilla[celda])];
  }
  return clases;
}

void OfreceDia(Oferta& oferta, int dia, int paso) {
  const int porDia = oferta.porDia;
  const int u = UnidadDuracion();
  const unsigned clases = ClasesDelDia(oferta, dia);
  for (unsigned c = 0; c < sizeof kClases; ++c) {
    const char clase = kClases[c];
    const bool hay = (clases & (1u << c)) != 0;
    switch (clase) {
      case '.': {
        // The draw is made whether the day holds free cells or not, so that
        // every later draw of the run is the one it always was.
        int r = Azar(porDia);
        if (r % 2 == 1) --r;
        if (!hay) break;
        // From the drawn hour to the day's end, then from its start.
        for (int k = r; k < porDia + r; k += paso) {
          oferta.Ofrece(dia, k < porDia ? k : k - porDia, clase);
        }
        break;
      }
      case 'd':
        for (int k = porDia - u; k >= 0 && hay; k -= paso) oferta.Ofrece(dia, k, clase);
        break;
      default:
        for (int k = 0; k < porDia && hay; k += paso) oferta.Ofrece(dia, k, clase);
        break;
    }
  }
}

}  // namespace

int PasoCandidatas(const Sesion& s) {
  if (MediasHoras == 0) return 2;
  if (SesionesEnMitadHora) return 1;
  return LongitudSesion(s) % 2 == 1 ? 1 : 2;
}

namespace {

// The occupancy row of the session's teacher, whose day loads order the
// days; null when it has none.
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

int DiaMenosCargado(int s) {
  const int32_t* oc = OcupacionProfesorDe(s);
  if (!oc) return 0;
  const int porDia = CeldasDia();
  int mejor = porDia;
  int elegido = 0;
  const int primero = Azar(NumDias);
  for (int k = 0; k < NumDias; ++k) {
    const int dia = (primero + k) % NumDias;
    // One bound and no branch, so that the day is counted in vector steps:
    // this runs for every node of the search.
    const int fin = std::min((dia + 1) * porDia, CELDAS_SEMANA);
    int ocupadas = 0;
    for (int c = dia * porDia; c < fin; ++c) ocupadas += oc[c] != -1 ? 1 : 0;
    if (ocupadas < mejor) {
      mejor = ocupadas;
      elegido = dia;
    }
  }
  return elegido;
}

int OrdenHuecosCandidatos(int a, int* lista) {
  if (!SesionValida(a)) return 0;
  const Sesion& s = SesionesHorario[a];
  const LineaAsig* linea = PunteroLinea(s.Linea);
  if (!linea || s.Linea >= CapLineas) return 0;

  // The working grid starts as the line's allowed cells (kept between calls).
  Oferta oferta;
  std::memcpy(oferta.rejilla, CeldasPermitidasLinea(*linea), sizeof oferta.rejilla);
  oferta.porDia = CeldasDia();
  oferta.ultimoInicio = UltimoInicioDelAnillo(a, oferta.porDia);
  oferta.lista = lista;
  oferta.cuenta = 0;

  int d0 = DiaMenosCargado(a);
  if (DiasAlternosDesdeLunes(SesionesSemanaDe(s.Linea))) d0 = 0;

  for (int k = 0; k < TAM_LISTA_CANDIDATAS; ++k) lista[k] = -1;
  const int paso = PasoCandidatas(s);
  for (int v = d0; v < 2 * NumDias + d0; v += 2) OfreceDia(oferta, v % NumDias, paso);
  if (NumDias % 2 == 0) {
    for (int v = d0 + 1; v < 2 * NumDias + d0; v += 2) OfreceDia(oferta, v % NumDias, paso);
  }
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

}  // namespace

namespace {

// The cells a ring's lists hold depend only on the allowed cells of its line
// and on the week, its latest start and its step: kept per ring (the leaves
// ask for them at every node) and worked out again when one of them changed.
struct CandidatasGuardadas {
  std::array<char, CELDAS_SEMANA> rejilla{};
  int usadas = -1, porDia = 0, ultimoInicio = 0, paso = 0, unidad = 0;
  CeldasSemana celdas;
};

CeldasSemana CuentaCandidatas(const char* rejilla, int porDia, int ultimoInicio, int paso) {
  CeldasSemana celdas;
  const int u = UnidadDuracion();
  // The hours OfreceDia walks: from the day's start in steps (the free
  // cells from an even drawn hour, which with a step of 2 meets the same
  // hours), the end-of-interval cells back from the last hour.
  for (int dia = 0; dia < NumDias; ++dia) {
    for (int media = 0; media < porDia && media <= ultimoInicio; ++media) {
      const int celda = dia * porDia + media;
      if (celda < 0 || celda >= CELDAS_SEMANA) continue;
      const char clase = rejilla[celda];
      if (kBitDeClase[static_cast<unsigned char>(clase)] == 0) continue;
      const int desde = clase == 'd' ? porDia - u - media : media;
      if (desde >= 0 && desde % paso == 0) celdas.Pon(celda);
    }
  }
  return celdas;
}

}  // namespace

CeldasSemana CeldasCandidatas(int a) {
  const LineaAsig* linea = nullptr;
  if (!LineaDelAnillo(a, linea)) return CeldasSemana{};
  static std::vector<CandidatasGuardadas> guardadas;
  if (guardadas.size() < static_cast<std::size_t>(CapSesiones))
    guardadas.resize(static_cast<std::size_t>(CapSesiones));
  CandidatasGuardadas& g = guardadas[static_cast<std::size_t>(a)];
  const char* rejilla = CeldasPermitidasLinea(*linea);
  const int usadas = CeldasSemanaUsadas();
  const int porDia = CeldasDia();
  const int ultimoInicio = UltimoInicioDelAnillo(a, porDia);
  const int paso = PasoCandidatas(SesionesHorario[a]);
  if (g.usadas != usadas || g.porDia != porDia || g.ultimoInicio != ultimoInicio ||
      g.paso != paso || g.unidad != UnidadDuracion() ||
      std::memcmp(g.rejilla.data(), rejilla, static_cast<std::size_t>(usadas)) != 0) {
    std::memcpy(g.rejilla.data(), rejilla, static_cast<std::size_t>(usadas));
    g.usadas = usadas;
    g.porDia = porDia;
    g.ultimoInicio = ultimoInicio;
    g.paso = paso;
    g.unidad = UnidadDuracion();
    g.celdas = CuentaCandidatas(rejilla, porDia, ultimoInicio, paso);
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
