#pragma once
// The occupancy grids of groups, teachers and rooms seen as one bit per cell
// of the week: a bit is set when the cell (for a room, any of its layers)
// holds anything other than -1. The search asks "is any cell of this span
// busy" and "which cells of this day are busy" for every member at every
// candidate cell, and most of the cells it asks about are free: a few word
// operations answer what was a walk over the cells, entity by entity.
//
// The bits are in force while the ring numbering is (NumerarAnillos builds
// them from the grids, OlvidarNumeracionAnillos puts them out of force):
// during a generation every write to the grids goes through the ring
// placement and removal of Anillos.cpp, which keep them in step, and the
// few other writers that can run then refresh the rows they wrote. Outside
// that time BitsOcupacion answers null and the readers walk the grids.
//
// A set bit only says "maybe held by another ring": the readers still ask
// the grid whose ring holds it. A clear bit says the cell is free, which is
// what makes skipping it exact.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "model/Modelo.h"

namespace zel {

constexpr int PALABRAS_SEMANA = (CELDAS_SEMANA + 63) / 64;

enum class FilaOcupacion { Grupo, Profesor, Aula };

// The rows in force, read inline by the search (every member of every
// candidate looks up three rows): per class, the first row and how many
// entity slots the bits cover (0 when not in force).
struct TablaBitsOcupacion {
  uint64_t* filas[3] = {nullptr, nullptr, nullptr};
  int cuentas[3] = {0, 0, 0};
};
extern TablaBitsOcupacion BitsEnVigor;

// The bits of one entity's row; null when the bits are not in force or the
// index lies outside the arrays they were built for (or the arrays now).
inline uint64_t* BitsOcupacionParaEscribir(FilaOcupacion clase, int id) {
  const int k = static_cast<int>(clase);
  const int capacidad = clase == FilaOcupacion::Grupo      ? CapGrupos
                        : clase == FilaOcupacion::Profesor ? CapProfes
                                                           : CapAulas;
  if (id < 0 || id >= BitsEnVigor.cuentas[k] || id >= capacidad) return nullptr;
  return BitsEnVigor.filas[k] + static_cast<std::size_t>(id) * PALABRAS_SEMANA;
}
inline const uint64_t* BitsOcupacion(FilaOcupacion clase, int id) {
  return BitsOcupacionParaEscribir(clase, id);
}

// One cell's bit written (bits may be null: nothing).
inline void EscribirBitOcupacion(uint64_t* bits, int celda, bool ocupada) {
  if (!bits || celda < 0 || celda >= CELDAS_SEMANA) return;
  const uint64_t bit = uint64_t{1} << (celda & 63);
  bits[celda >> 6] = ocupada ? (bits[celda >> 6] | bit) : (bits[celda >> 6] & ~bit);
}

// Builds the bits of every row from the grids and puts them in force.
void ConstruirBitsOcupacion();
// Puts the bits out of force.
void OlvidarBitsOcupacion();
bool BitsOcupacionEnVigor();

// Kept in step by the writers of the grids (nothing when not in force).
inline void MarcarCeldaOcupada(FilaOcupacion clase, int id, int celda) {
  EscribirBitOcupacion(BitsOcupacionParaEscribir(clase, id), celda, true);
}
// A row's bits from its grid of `capas` layers.
void BitsDesdeRejilla(const int32_t* ocupacion, int capas, uint64_t* bits);
// Cell c of the row again from the grid (for a room, from all its layers).
void RehacerCeldaOcupacion(FilaOcupacion clase, int id, int celda);
// The whole row again from the grid.
void RehacerFilaOcupacion(FilaOcupacion clase, int id);

// Debug check: whether every row's bits agree with its grid. True when the
// bits are not in force.
bool BitsOcupacionAlDia();

// A debug watch over the writers: while one is alive, every ring placement
// and removal (and every emptying of the grids) with the bits in force
// compares all the bits with the grids afterwards. Slow; for tests and
// checks of a whole run.
class VigilanciaBitsOcupacion {
 public:
  VigilanciaBitsOcupacion();
  ~VigilanciaBitsOcupacion();
  VigilanciaBitsOcupacion(const VigilanciaBitsOcupacion&) = delete;
  VigilanciaBitsOcupacion& operator=(const VigilanciaBitsOcupacion&) = delete;
  // Comparisons made while this watch was alive, and those that differed.
  long comparadas() const;
  long distintas() const;
};
// Called by the writers once they are done: compares when a watch is alive.
void VigilarBitsOcupacion();

// Whether any cell of [x, x + len) is set (cells outside the week are free).
inline bool AlgunaOcupada(const uint64_t* bits, int x, int len) {
  int desde = x < 0 ? 0 : x;
  const int hasta = x + len > CELDAS_SEMANA ? CELDAS_SEMANA : x + len;
  while (desde < hasta) {
    const int palabra = desde >> 6;
    const int bit = desde & 63;
    const int cuantos = std::min(64 - bit, hasta - desde);
    const uint64_t mascara = (cuantos == 64 ? ~uint64_t{0} : ((uint64_t{1} << cuantos) - 1)) << bit;
    if (bits[palabra] & mascara) return true;
    desde += cuantos;
  }
  return false;
}

// The first set cell in [desde, hasta), or hasta when there is none (cells
// outside the week are free).
inline int SiguienteOcupada(const uint64_t* bits, int desde, int hasta) {
  if (desde < 0) desde = 0;
  const int limite = hasta > CELDAS_SEMANA ? CELDAS_SEMANA : hasta;
  while (desde < limite) {
    const int palabra = desde >> 6;
    const uint64_t resto = bits[palabra] >> (desde & 63);
    if (resto != 0) {
      const int c = desde + std::countr_zero(resto);
      return c < limite ? c : hasta;
    }
    desde = (palabra + 1) << 6;
  }
  return hasta;
}

// How many cells of [desde, hasta) are set.
inline int CuentaOcupadas(const uint64_t* bits, int desde, int hasta) {
  if (desde < 0) desde = 0;
  if (hasta > CELDAS_SEMANA) hasta = CELDAS_SEMANA;
  int n = 0;
  while (desde < hasta) {
    const int palabra = desde >> 6;
    const int bit = desde & 63;
    const int cuantos = std::min(64 - bit, hasta - desde);
    const uint64_t mascara = (cuantos == 64 ? ~uint64_t{0} : ((uint64_t{1} << cuantos) - 1)) << bit;
    n += std::popcount(bits[palabra] & mascara);
    desde += cuantos;
  }
  return n;
}

}  // namespace zel
