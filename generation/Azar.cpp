/*
 * Draws numbers from one state shared by all callers, so a result depends on the seed and on every
 * earlier draw.
 */
#include "generation/Azar.h"

#include <ctime>

namespace zel {

namespace {

constexpr uint32_t kSemillaCero = 0x9E3779B9u;

uint32_t estado = kSemillaCero;
uint32_t ultimaSemilla = 0;
bool semillaFija = false;
uint32_t semillaFijada = 0;

void sembrar(uint32_t semilla) {
  // Stored as given, even when 0, so fixing this value again rebuilds the same state.
  ultimaSemilla = semilla;
  estado = semilla != 0 ? semilla : kSemillaCero;
}

uint32_t siguiente() {
  estado ^= estado << 13;
  estado ^= estado >> 17;
  estado ^= estado << 5;
  return estado >> 1;
}

}  // namespace

void IniciarAzar() {
  sembrar(semillaFija ? semillaFijada : static_cast<uint32_t>(std::time(nullptr)));
}

int Azar(int n) {
  // Returns without drawing, so the sequence does not advance; n = 1 also gives 0 but uses up a
  // draw.
  if (n <= 0) return 0;
  return static_cast<int>(siguiente() % static_cast<uint32_t>(n));
}

void FijarSemillaAzar(uint32_t semilla) {
  semillaFija = true;
  semillaFijada = semilla;
  sembrar(semilla);
}

void QuitarSemillaAzar() { semillaFija = false; }

uint32_t SemillaAzar() { return ultimaSemilla; }

}  // namespace zel
