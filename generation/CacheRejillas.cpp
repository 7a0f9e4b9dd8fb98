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

// Everything CeldasPermitidasAsig reads for a line, in the order it reads it:
// the week, the connection, and for every line it merges that line's grid,
// code and entities and their grids and codes.
void AnadeBytes(std::string& llave, const void* datos, std::size_t n) {
  llave.append(static_cast<const char*>(datos), n);
}

void AnadeEntidad(std::string& llave, const HorarioEntidad* entidades, int capacidad,
                  int32_t indice) {
  AnadeBytes(llave, &indice, sizeof indice);
  if (indice < 0 || indice >= INDETERMINADO || indice >= capacidad) return;
  AnadeBytes(llave, entidades[indice].Cuadricula, CELDAS_SEMANA);
  AnadeBytes(llave, entidades[indice].CodigoPref, TAM_CODIGO);
}

void AnadeLinea(std::string& llave, const LineaAsig& l) {
  AnadeBytes(llave, l.Cuadricula, CELDAS_SEMANA);
  AnadeBytes(llave, l.CodigoPref, TAM_CODIGO);
  AnadeEntidad(llave, Profes, CapProfes, l.IdProf);
  AnadeEntidad(llave, Grupos, CapGrupos, l.IdGrupo);
  AnadeEntidad(llave, Aulas, CapAulas, l.IdAula);
}

void LlavePermitidas(const LineaAsig& linea, std::string& llave) {
  llave.clear();
  const int32_t semana[2] = {NumDias, NumHoras};
  AnadeBytes(llave, semana, sizeof semana);
  AnadeBytes(llave, &linea.NCON, sizeof linea.NCON);
  if (linea.NCON == SIN_VALOR || linea.NCON <= 0) {
    AnadeLinea(llave, linea);
    return;
  }
  const int n = NumLineas < CapLineas ? NumLineas : CapLineas;
  for (int i = 0; i < n; ++i) {
    if (Lineas[i].NCON != linea.NCON) continue;
    AnadeBytes(llave, &i, sizeof i);
    AnadeLinea(llave, Lineas[i]);
  }
}

struct EntradaPermitidas {
  std::string llave;
  char rejilla[CELDAS_SEMANA];
  uint64_t tramo = 0;  // the stretch in which it was last checked
};

// Whether a kept grid was checked already in the stretch in course.
bool VistaEnTramo(uint64_t tramo) { return tramoEnCurso != 0 && tramo == tramoEnCurso; }

std::unordered_map<const LineaAsig*, std::unique_ptr<EntradaPermitidas>>& Permitidas() {
  static std::unordered_map<const LineaAsig*, std::unique_ptr<EntradaPermitidas>> permitidas;
  return permitidas;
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

const char* CeldasPermitidasLinea(const LineaAsig& linea) {
  auto& permitidas = Permitidas();
  auto it = permitidas.find(&linea);
  if (it == permitidas.end()) {
    if (permitidas.size() >= MAX_ENTRADAS) permitidas.clear();
    it = permitidas.emplace(&linea, std::make_unique<EntradaPermitidas>()).first;
  }
  EntradaPermitidas& e = *it->second;
  if (VistaEnTramo(e.tramo)) return e.rejilla;
  e.tramo = tramoEnCurso;
  static std::string llave;
  LlavePermitidas(linea, llave);
  if (e.llave != llave) {
    std::memset(e.rejilla, '.', CELDAS_SEMANA);
    CeldasPermitidasAsig(linea, e.rejilla, COMBINA_RESTRICCIONES);
    CeldasPermitidasAsig(linea, e.rejilla, COMBINA_POSICIONES);
    e.llave = llave;
    ++construidas;
  }
  return e.rejilla;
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
}

}  // namespace zel
