/*
 * Keeps one bit per cell of the week for the groups, teachers and rooms in use, derived from the
 * occupancy grids, which remain the source. ConstruirBitsOcupacion fills vectors owned by a
 * private static state and then publishes raw pointers to them in BitsEnVigor, which the header's
 * inline readers use. Later grid writes must be followed by a refresh of the cell or row, or the
 * two drift apart. The debug watch counts such differences by rebuilding the rows and comparing.
 */
#include "model/OcupacionBits.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {

struct Bits {
  bool enVigor = false;
  // One block of PALABRAS_SEMANA words per entity slot, by class.
  std::vector<uint64_t> filas[3];
  int cuentas[3] = {0, 0, 0};
};

Bits& Estado() {
  static Bits bits;
  return bits;
}

int Indice(FilaOcupacion clase) { return static_cast<int>(clase); }

HorarioEntidad* Entidades(FilaOcupacion clase) {
  switch (clase) {
    case FilaOcupacion::Grupo:
      return Grupos;
    case FilaOcupacion::Profesor:
      return Profes;
    case FilaOcupacion::Aula:
      return Aulas;
  }
  return nullptr;
}

int Capacidad(FilaOcupacion clase) {
  switch (clase) {
    case FilaOcupacion::Grupo:
      return CapGrupos;
    case FilaOcupacion::Profesor:
      return CapProfes;
    case FilaOcupacion::Aula:
      return CapAulas;
  }
  return 0;
}

// The rows the bits cover: the records in use. A row past them has no bits,
// and its readers walk its grid.
int EnUso(FilaOcupacion clase) {
  switch (clase) {
    case FilaOcupacion::Grupo:
      return NumGrupos;
    case FilaOcupacion::Profesor:
      return NumProfes;
    case FilaOcupacion::Aula:
      return NumAulas;
  }
  return 0;
}

// A room's grid stacks CAPAS_AULA layers of CELDAS_SEMANA cells one after another; the other
// classes have a single layer.
int Capas(FilaOcupacion clase) { return clase == FilaOcupacion::Aula ? CAPAS_AULA : 1; }

uint64_t* Fila(FilaOcupacion clase, int id) {
  Bits& b = Estado();
  const int k = Indice(clase);
  // The arrays may have been made smaller since the bits were built.
  if (!b.enVigor || id < 0 || id >= b.cuentas[k] || id >= Capacidad(clase)) return nullptr;
  return b.filas[k].data() + static_cast<std::size_t>(id) * PALABRAS_SEMANA;
}

// Whether cell c of the entity's grid holds anything on any layer.
bool CeldaConAlgo(const int32_t* ocupacion, int capas, int c) {
  for (int capa = 0; capa < capas; ++capa)
    if (ocupacion[capa * CELDAS_SEMANA + c] != -1) return true;
  return false;
}

// The word is c / 64 and the bit c % 64: cell 70 is bit 6 of word 1. There is no range check here,
// so callers must pass a cell inside the week.
void Escribe(uint64_t* fila, int c, bool ocupada) {
  const uint64_t bit = uint64_t{1} << (c & 63);
  fila[c >> 6] = ocupada ? (fila[c >> 6] | bit) : (fila[c >> 6] & ~bit);
}

// The bits a row should hold, from its grid (all clear without a grid).
void DesdeRejilla(FilaOcupacion clase, int id, uint64_t* fila) {
  const HorarioEntidad* entidades = Entidades(clase);
  BitsDesdeRejilla(entidades ? entidades[id].Ocupacion : nullptr, Capas(clase), fila);
}

constexpr int NUM_CLASES = 3;

}  // namespace

TablaBitsOcupacion BitsEnVigor;

void BitsDesdeRejilla(const int32_t* ocupacion, int capas, uint64_t* bits) {
  // Cleared first, so that a missing grid reads as an entirely free week.
  std::fill_n(bits, PALABRAS_SEMANA, 0);
  if (!ocupacion) return;
  for (int c = 0; c < CELDAS_SEMANA; ++c)
    if (CeldaConAlgo(ocupacion, capas, c)) Escribe(bits, c, true);
}

void ConstruirBitsOcupacion() {
  Bits& b = Estado();
  for (int k = 0; k < NUM_CLASES; ++k) {
    const auto clase = static_cast<FilaOcupacion>(k);
    // Without an array the class covers no rows; otherwise the count is held within the capacity
    // so that no record past the array is read.
    const int cuenta = Entidades(clase) ? std::clamp(EnUso(clase), 0, Capacidad(clase)) : 0;
    b.cuentas[k] = cuenta;
    b.filas[k].assign(static_cast<std::size_t>(cuenta) * PALABRAS_SEMANA, 0);
    for (int id = 0; id < cuenta; ++id)
      DesdeRejilla(clase, id, b.filas[k].data() + static_cast<std::size_t>(id) * PALABRAS_SEMANA);
  }
  b.enVigor = true;
  // Published only after the vectors have their final size: assign may move their storage, which
  // would leave earlier pointers dangling.
  for (int k = 0; k < NUM_CLASES; ++k) {
    BitsEnVigor.filas[k] = b.filas[k].data();
    BitsEnVigor.cuentas[k] = b.cuentas[k];
  }
}

void OlvidarBitsOcupacion() {
  Bits& b = Estado();
  b.enVigor = false;
  // The vectors keep their storage, but zero counts make every lookup answer null.
  for (int& cuenta : b.cuentas) cuenta = 0;
  BitsEnVigor = TablaBitsOcupacion{};
}

bool BitsOcupacionEnVigor() { return Estado().enVigor; }

void RehacerCeldaOcupacion(FilaOcupacion clase, int id, int celda) {
  uint64_t* fila = Fila(clase, id);
  const HorarioEntidad* entidades = Entidades(clase);
  if (!fila || celda < 0 || celda >= CELDAS_SEMANA) return;
  const int32_t* ocupacion = entidades ? entidades[id].Ocupacion : nullptr;
  // Recomputed rather than simply cleared, because a room cell emptied on one layer may still be
  // held on another.
  Escribe(fila, celda, ocupacion && CeldaConAlgo(ocupacion, Capas(clase), celda));
}

void RehacerFilaOcupacion(FilaOcupacion clase, int id) {
  uint64_t* fila = Fila(clase, id);
  if (fila) DesdeRejilla(clase, id, fila);
}

bool BitsOcupacionAlDia() {
  const Bits& b = Estado();
  if (!b.enVigor) return true;
  uint64_t esperada[PALABRAS_SEMANA];
  for (int k = 0; k < NUM_CLASES; ++k) {
    const auto clase = static_cast<FilaOcupacion>(k);
    for (int id = 0; id < b.cuentas[k]; ++id) {
      DesdeRejilla(clase, id, esperada);
      const uint64_t* fila = b.filas[k].data() + static_cast<std::size_t>(id) * PALABRAS_SEMANA;
      if (!std::equal(esperada, esperada + PALABRAS_SEMANA, fila)) return false;
    }
  }
  return true;
}

namespace {

struct Vigilancia {
  int vivas = 0;
  long comparadas = 0;
  long distintas = 0;
};

Vigilancia& EstadoVigilancia() {
  static Vigilancia v;
  return v;
}

}  // namespace

VigilanciaBitsOcupacion::VigilanciaBitsOcupacion() {
  Vigilancia& v = EstadoVigilancia();
  // Only the first live watch resets the totals, so a nested watch shares the counts of the outer
  // one.
  if (v.vivas++ == 0) v.comparadas = v.distintas = 0;
}

VigilanciaBitsOcupacion::~VigilanciaBitsOcupacion() { --EstadoVigilancia().vivas; }

long VigilanciaBitsOcupacion::comparadas() const { return EstadoVigilancia().comparadas; }
long VigilanciaBitsOcupacion::distintas() const { return EstadoVigilancia().distintas; }

void VigilarBitsOcupacion() {
  Vigilancia& v = EstadoVigilancia();
  if (v.vivas == 0 || !BitsOcupacionEnVigor()) return;
  ++v.comparadas;
  if (!BitsOcupacionAlDia()) ++v.distintas;
}

}  // namespace zel
