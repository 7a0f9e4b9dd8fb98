#pragma once
// The one pseudo-random source of the generation.
//
// Algorithm (fixed, so that a run is a pure function of the model, the
// parameters and the seed): xorshift32 with shifts 13, 17, 5 on a 32-bit
// state, the output taken as the new state shifted right by one (31 bits,
// never negative). A seed of 0 is replaced by 0x9E3779B9, since xorshift
// never leaves the zero state.
//
// IniciarAzar seeds from the clock (seconds) at every generation, unless a
// fixed seed was set with FijarSemillaAzar (tests, benchmarks): then every
// IniciarAzar restarts that same sequence.

#include <cstdint>

namespace zel {

// Seeds from the current time in seconds, or with the fixed seed when set.
void IniciarAzar();
// A number from 0 to n - 1; 0 when n is 0 or negative.
int Azar(int n);
// Fixes the seed for every later IniciarAzar and reseeds now.
void FijarSemillaAzar(uint32_t semilla);
// Back to clock seeding (the current sequence goes on unchanged).
void QuitarSemillaAzar();
// The seed IniciarAzar used last (to replay a run).
uint32_t SemillaAzar();

}  // namespace zel
