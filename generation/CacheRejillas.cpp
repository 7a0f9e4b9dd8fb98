#include "generation/CacheRejillas.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "model/Cuadricula.h"
#include "model/HorasClase.h"

namespace zel {

namespace {

constexpr std::size_t TAM_CODIGO = sizeof(HorarioEntidad::CodigoPref);
static_assert(sizeof(LineaAsig::CodigoPref) == TAM_CODIGO);
// Kept grids are keyed by the address of their source: a model allocated
// anew gives new addresses, so the old entries are dropped past this many.
constexpr std::size_t MAX_ENTRADAS = 40000;

long construidas = 0;

// The stretch without changes in course (TramoRejillasFijas), 0 for none;
// every stretch gets a number of its own.
uint64_t tramoEnCurso = 0;
uint64_t ultimoTramo = 0;
// SelloRejillas: the stamp in course and the last one given.
uint64_t selloEnCurso = 0;
uint64_t ultimoSello = 0;

// ------------------------------------------------ a grid and its code

struct EntradaRejilla {
  char cuadricula[CELDAS_SEMANA];
  char codigo[TAM_CODIGO];
  int32_t dias = -1, horas = -1;
  RejillaGuardada rejilla;
  // The stretch in which it was last checked, with the code it was asked
  // with (a grid is always asked for with its own record's code).
  uint64_t tramo = 0;
  const char* fuenteCodigo = nullptr;
};

bool Vigente(const EntradaRejilla& e, const char* cuadricula, const char* codigo) {
  return e.dias == NumDias && e.horas == NumHoras &&
         std::memcmp(e.cuadricula, cuadricula, CELDAS_SEMANA) == 0 &&
         std::memcmp(e.codigo, codigo, TAM_CODIGO) == 0;
}

void Construye(EntradaRejilla& e, const char* cuadricula, const char* codigo, FormaRejilla forma) {
  std::memcpy(e.cuadricula, cuadricula, CELDAS_SEMANA);
  std::memcpy(e.codigo, codigo, TAM_CODIGO);
  e.dias = NumDias;
  e.horas = NumHoras;
  std::memcpy(e.rejilla.celdas, cuadricula, CELDAS_SEMANA);
  if (forma == FormaRejilla::CodigoEscrito) {
    PrefACuadricula(e.rejilla.celdas, codigo, 1);
  } else {
    CombinaPreferencia(e.rejilla.celdas, codigo, COMBINA_RESTRICCIONES);
  }
  e.rejilla.codigoConCuentas = CodigoConCuentas(codigo);
  ++construidas;
}

using ClaveRejilla = std::pair<const char*, FormaRejilla>;

struct HashClave {
  std::size_t operator()(const ClaveRejilla& c) const {
    return std::hash<const void*>()(c.first) ^ static_cast<std::size_t>(c.second);
  }
};

std::unordered_map<ClaveRejilla, std::unique_ptr<EntradaRejilla>, HashClave>& Rejillas() {
  static std::unordered_map<ClaveRejilla, std::unique_ptr<EntradaRejilla>, HashClave> rejillas;
  return rejillas;
}

// A direct-mapped index in front of the map: the fit check asks for the same
// few grids over and over, and this finds them without hashing through the
// map. An entry outlives its slot; the slots are emptied with the map.
struct Atajo {
  ClaveRejilla clave{nullptr, FormaRejilla::CodigoEscrito};
  EntradaRejilla* entrada = nullptr;
};
constexpr std::size_t NUM_ATAJOS = 2048;
std::array<Atajo, NUM_ATAJOS> atajos;

std::size_t Ranura(const ClaveRejilla& c) {
  const auto bits =
      reinterpret_cast<std::uintptr_t>(c.first) * 2 + static_cast<std::uintptr_t>(c.second);
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 53) % NUM_ATAJOS;
}

void VaciaRejillas() {
  Rejillas().clear();
  atajos.fill(Atajo{});
  if (tramoEnCurso != 0) selloEnCurso = ++ultimoSello;  // the grids handed out are gone
}

// ------------------------------------------------ the allowed cells of a line

// Walks everything CeldasPermitidasAsig reads for a line, in the order it
// reads it, handing each piece to `pieza`: the week, the connection, and for
// every line it merges that line's grid, code and entities and their grids
// and codes. A line of a connection reads only the connection's lines, so
// every line of one connection gives the same pieces.
template <class Pieza>
void RecorreEntidad(Pieza& pieza, const HorarioEntidad* entidades, int capacidad,
                    const int32_t& indice) {
  pieza(&indice, sizeof indice);
  if (indice < 0 || indice >= INDETERMINADO || indice >= capacidad) return;
  pieza(entidades[indice].Cuadricula, CELDAS_SEMANA);
  pieza(entidades[indice].CodigoPref, TAM_CODIGO);
}

template <class Pieza>
void RecorreLinea(Pieza& pieza, const LineaAsig& l) {
  pieza(l.Cuadricula, CELDAS_SEMANA);
  pieza(l.CodigoPref, TAM_CODIGO);
  RecorreEntidad(pieza, Profes, CapProfes, l.IdProf);
  RecorreEntidad(pieza, Grupos, CapGrupos, l.IdGrupo);
  RecorreEntidad(pieza, Aulas, CapAulas, l.IdAula);
}

bool DeConexion(const LineaAsig& linea) { return linea.NCON != SIN_VALOR && linea.NCON > 0; }

template <class Pieza>
void RecorreFuentes(const LineaAsig& linea, Pieza& pieza) {
  const int32_t semana[2] = {NumDias, NumHoras};
  pieza(semana, sizeof semana);
  pieza(&linea.NCON, sizeof linea.NCON);
  if (!DeConexion(linea)) {
    RecorreLinea(pieza, linea);
    return;
  }
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  for (int i = 0; i < n; ++i) {
    if (Lineas[i].NCON != linea.NCON) continue;
    pieza(&i, sizeof i);
    RecorreLinea(pieza, Lineas[i]);
  }
}

// The kept copy of the pieces is compared where it lies, piece by piece: a
// connection of 36 lines reads some 47 KB, checked again at every try.
bool LlaveVigente(const std::string& llave, const LineaAsig& linea) {
  std::size_t pos = 0;
  bool igual = true;
  auto compara = [&](const void* datos, std::size_t n) {
    if (!igual) return;
    igual = pos + n <= llave.size() && std::memcmp(llave.data() + pos, datos, n) == 0;
    pos += n;
  };
  RecorreFuentes(linea, compara);
  return igual && pos == llave.size();
}

void LlavePermitidas(const LineaAsig& linea, std::string& llave) {
  llave.clear();
  auto anade = [&llave](const void* datos, std::size_t n) {
    llave.append(static_cast<const char*>(datos), n);
  };
  RecorreFuentes(linea, anade);
}

struct EntradaPermitidas {
  std::string llave;
  char rejilla[CELDAS_SEMANA];
  long construccion = 0;  // the build that wrote `rejilla` (0: none yet)
  uint64_t tramo = 0;     // the stretch in which it was last checked
};

// Whether a kept grid was checked already in the stretch in course.
bool VistaEnTramo(uint64_t tramo) { return tramoEnCurso != 0 && tramo == tramoEnCurso; }

// A line outside a connection is kept by its address; the lines of one
// connection share one entry (their allowed cells are the same), so a try
// checks a connection once whichever of its lines asks.
std::unordered_map<const LineaAsig*, std::unique_ptr<EntradaPermitidas>>& Permitidas() {
  static std::unordered_map<const LineaAsig*, std::unique_ptr<EntradaPermitidas>> permitidas;
  return permitidas;
}

std::unordered_map<int16_t, std::unique_ptr<EntradaPermitidas>>& PermitidasConexion() {
  static std::unordered_map<int16_t, std::unique_ptr<EntradaPermitidas>> permitidas;
  return permitidas;
}

EntradaPermitidas& EntradaDe(const LineaAsig& linea) {
  if (DeConexion(linea)) {
    auto& permitidas = PermitidasConexion();
    auto& e = permitidas[linea.NCON];
    if (!e) e = std::make_unique<EntradaPermitidas>();
    return *e;
  }
  auto& permitidas = Permitidas();
  auto it = permitidas.find(&linea);
  if (it == permitidas.end()) {
    if (permitidas.size() >= MAX_ENTRADAS) permitidas.clear();
    it = permitidas.emplace(&linea, std::make_unique<EntradaPermitidas>()).first;
  }
  return *it->second;
}

}  // namespace

const RejillaGuardada& RejillaConCodigo(const char* cuadricula, const char* codigo,
                                        FormaRejilla forma) {
  const ClaveRejilla clave{cuadricula, forma};
  Atajo& atajo = atajos[Ranura(clave)];
  if (atajo.entrada == nullptr || atajo.clave != clave) {
    auto& rejillas = Rejillas();
    auto it = rejillas.find(clave);
    if (it == rejillas.end()) {
      if (rejillas.size() >= MAX_ENTRADAS) VaciaRejillas();
      it = rejillas.emplace(clave, std::make_unique<EntradaRejilla>()).first;
    }
    atajo = {clave, it->second.get()};
  }
  EntradaRejilla& e = *atajo.entrada;
  if (VistaEnTramo(e.tramo) && e.fuenteCodigo == codigo) return e.rejilla;
  if (!Vigente(e, cuadricula, codigo)) Construye(e, cuadricula, codigo, forma);
  e.tramo = tramoEnCurso;
  e.fuenteCodigo = codigo;
  return e.rejilla;
}

const char* CeldasPermitidasLinea(const LineaAsig& linea, long& construccion) {
  EntradaPermitidas& e = EntradaDe(linea);
  if (!VistaEnTramo(e.tramo)) {
    e.tramo = tramoEnCurso;
    if (!LlaveVigente(e.llave, linea)) {
      std::memset(e.rejilla, '.', CELDAS_SEMANA);
      CeldasPermitidasAsig(linea, e.rejilla, COMBINA_RESTRICCIONES);
      CeldasPermitidasAsig(linea, e.rejilla, COMBINA_POSICIONES);
      LlavePermitidas(linea, e.llave);
      e.construccion = ++construidas;
    }
  }
  construccion = e.construccion;
  return e.rejilla;
}

const char* CeldasPermitidasLinea(const LineaAsig& linea) {
  long construccion = 0;
  return CeldasPermitidasLinea(linea, construccion);
}

TramoRejillasFijas::TramoRejillasFijas() : propio_(tramoEnCurso == 0) {
  if (propio_) {
    tramoEnCurso = ++ultimoTramo;
    selloEnCurso = ++ultimoSello;
  }
}

TramoRejillasFijas::~TramoRejillasFijas() {
  if (propio_) tramoEnCurso = 0;
}

uint64_t SelloRejillas() { return tramoEnCurso != 0 ? selloEnCurso : 0; }

long RejillasConstruidas() { return construidas; }

void OlvidarRejillas() {
  VaciaRejillas();
  Permitidas().clear();
  PermitidasConexion().clear();
}

}  // namespace zel
