#pragma once
// A set of cells of the week, one bit a cell: what the search asks of a whole
// week at once (where a ring may start, where one of its members is held)
// is answered by a few word operations instead of a walk over the cells.

#include <cstdint>

#include "model/Modelo.h"

namespace zel {

class CeldasSemana {
 public:
  static constexpr int kPalabras = (CELDAS_SEMANA + 63) / 64;

  void Pon(int celda) {
    if (celda >= 0 && celda < CELDAS_SEMANA) w_[celda / 64] |= uint64_t{1} << (celda % 64);
  }
  void Quita(int celda) {
    if (celda >= 0 && celda < CELDAS_SEMANA) w_[celda / 64] &= ~(uint64_t{1} << (celda % 64));
  }
  bool Tiene(int celda) const {
    return celda >= 0 && celda < CELDAS_SEMANA && ((w_[celda / 64] >> (celda % 64)) & 1) != 0;
  }
  bool Vacia() const {
    uint64_t o = 0;
    for (uint64_t p : w_) o |= p;
    return o == 0;
  }
  // Whether every cell of this set is also in `otro`.
  bool DentroDe(const CeldasSemana& otro) const {
    uint64_t fuera = 0;
    for (int k = 0; k < kPalabras; ++k) fuera |= w_[k] & ~otro.w_[k];
    return fuera == 0;
  }
  CeldasSemana& operator|=(const CeldasSemana& otro) {
    for (int k = 0; k < kPalabras; ++k) w_[k] |= otro.w_[k];
    return *this;
  }
  // The set moved k cells towards the week's start: cell c of the result is
  // cell c + k of this set (cells past the week are empty). 0 <= k.
  CeldasSemana Adelantada(int k) const {
    CeldasSemana r;
    if (k < 0) return *this;
    const int palabras = k / 64, bits = k % 64;
    for (int i = 0; i + palabras < kPalabras; ++i) {
      uint64_t v = w_[i + palabras] >> bits;
      if (bits != 0 && i + palabras + 1 < kPalabras) v |= w_[i + palabras + 1] << (64 - bits);
      r.w_[i] = v;
    }
    return r;
  }
  // Direct access to a word, for filling a set from a row in word steps.
  uint64_t& Palabra(int k) { return w_[k]; }

  bool operator==(const CeldasSemana&) const = default;

 private:
  uint64_t w_[kPalabras] = {};
};

}  // namespace zel
