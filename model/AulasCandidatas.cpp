#include "model/AulasCandidatas.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "model/Textos.h"

namespace zel {

namespace {

constexpr std::size_t TAM_PATRON = sizeof(LineaAsig::AULA0);
constexpr std::size_t TAM_PATRONES = 5 * TAM_PATRON;
// Kept entries are keyed by the address of their line: a model allocated
// anew gives new addresses, so the old entries are dropped past this many.
constexpr std::size_t MAX_ENTRADAS = 40000;

long construidas = 0;

void CopiaPatrones(const LineaAsig& l, char* destino) {
  const char* patrones[5] = {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4};
  for (std::size_t k = 0; k < 5; ++k)
    std::memcpy(destino + k * TAM_PATRON, patrones[k], TAM_PATRON);
}

// ------------------------------------------------ the rooms, once for all lines

// Everything the matching reads of the rooms: how many there are, the count
// the name lookup walks, and each room's ID and name.
void LlaveAulas(std::string& llave) {
  llave.clear();
  const int32_t cuentas[3] = {NumAulas, CapAulas,
                              CuentaBusqueda != nullptr ? *CuentaBusqueda : INT32_MIN};
  llave.append(reinterpret_cast<const char*>(cuentas), sizeof cuentas);
  if (!Aulas) return;
  const int n = NumAulas < CapAulas ? NumAulas : CapAulas;
  for (int r = 0; r < n; ++r) {
    llave.append(reinterpret_cast<const char*>(&Aulas[r].ID), sizeof Aulas[r].ID);
    llave.append(Aulas[r].ABREV, sizeof Aulas[r].ABREV);
  }
}

struct EstadoAulas {
  std::string llave;
  std::string nueva;
  uint64_t version = 0;  // changes whenever the rooms differ from the kept copy
  uint64_t sello = 0;    // the stamp under which they were last compared
  const HorarioEntidad* array = nullptr;
};

EstadoAulas& Estado() {
  static EstadoAulas estado;
  return estado;
}

uint64_t VersionAulas(uint64_t sello) {
  EstadoAulas& e = Estado();
  if (sello != 0 && e.sello == sello && e.array == Aulas) return e.version;
  LlaveAulas(e.nueva);
  if (e.version == 0 || e.array != Aulas || e.nueva != e.llave) {
    e.llave.swap(e.nueva);
    e.array = Aulas;
    ++e.version;
  }
  e.sello = sello;
  return e.version;
}

// ------------------------------------------------ a line's matches

void Empareja(const LineaAsig& linea, AulasDeLinea& a) {
  a.porPatrones.clear();
  a.porPrimerPatron.clear();
  if (!Aulas) return;
  const char* patrones[5] = {linea.AULA0, linea.AULA1, linea.AULA2, linea.AULA3, linea.AULA4};
  const int n = NumAulas < CapAulas ? NumAulas : CapAulas;
  for (int r = 0; r < n; ++r) {
    if (Aulas[r].ID == SIN_VALOR) continue;
    for (const char* patron : patrones) {
      if (patron[0] == 0 || !CoincideComodin(patron, Aulas[r].ABREV, 1)) continue;
      const int indice = BuscaEntidad(Aulas, Aulas[r].ABREV, -1);
      a.porPatrones.push_back(indice >= 0 && indice < CapAulas ? indice : r);
    }
    if (CoincideComodin(linea.AULA0, Aulas[r].ABREV, 1)) a.porPrimerPatron.push_back(r);
  }
  ++construidas;
}

struct Entrada {
  char patrones[TAM_PATRONES];
  uint64_t version = 0;  // of the rooms it was matched against; 0: never
  uint64_t sello = 0;    // the stamp under which it was last checked
  AulasDeLinea aulas;
};

std::unordered_map<const LineaAsig*, std::unique_ptr<Entrada>>& Entradas() {
  static std::unordered_map<const LineaAsig*, std::unique_ptr<Entrada>> entradas;
  return entradas;
}

}  // namespace

const AulasDeLinea& AulasCandidatasLinea(const LineaAsig& linea, uint64_t sello) {
  auto& entradas = Entradas();
  auto it = entradas.find(&linea);
  if (it == entradas.end()) {
    if (entradas.size() >= MAX_ENTRADAS) entradas.clear();
    it = entradas.emplace(&linea, std::make_unique<Entrada>()).first;
  }
  Entrada& e = *it->second;
  if (sello != 0 && e.sello == sello) return e.aulas;
  const uint64_t version = VersionAulas(sello);
  char patrones[TAM_PATRONES];
  CopiaPatrones(linea, patrones);
  if (e.version != version || std::memcmp(e.patrones, patrones, TAM_PATRONES) != 0) {
    Empareja(linea, e.aulas);
    std::memcpy(e.patrones, patrones, TAM_PATRONES);
    e.version = version;
  }
  e.sello = sello;
  return e.aulas;
}

long AulasCandidatasConstruidas() { return construidas; }

}  // namespace zel
