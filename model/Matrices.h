#pragma once
// Connection matrices in motion: the search that steps a flexible
// connection to its next arrangement (used by the generator when it cannot
// place a ring of a flexible connection, and by the connection-distribution
// panel), the row rotation it is built on, and two counting helpers.
//
// A matrix holds member rows 0..Filas-1 and the block row Filas (see
// Claves.h). Both searches change the matrix in place: the arrangement
// reached is the new arrangement, nothing restores the old one.

#include <cstdint>

#include "model/Modelo.h"

namespace zel {

// 1 for a column that may move, 0 for a column where some member cell is
// placed. Filled by ReorganizaConexFlexible, read by RotaFilaConexion.
extern int32_t ColumnasLibres[CELDAS_SEMANA];
// Odometer of ReorganizaConexFlexible: entries 1..9 count the rotations of
// member rows 1..9 (entry 0 unused). It survives between calls so that a
// later call goes on where the last stopped; placing a ring resets it to
// zeros. Shared by all connections.
constexpr int NUM_ESTADO_ROTACION = 10;
extern int32_t EstadoRotacion[NUM_ESTADO_ROTACION];

// Moves flexible connection c to a further arrangement and renumbers its
// blocks. Returns 1 when the last rotation tried moved a row; 0 when c is not
// flexible, has fewer than two member rows or no rotation moved anything.
int ReorganizaConexFlexible(int c);
// Rotates member row R (with the rows tied to it by a normal connection) to
// its next valid position. Returns the number of one-step rotations made:
// 1..W-1 for a valid new position, W when the row went full circle or must
// move with an earlier row, 0 when R is not a member row. W is one past the
// last column holding a real line (1 when none does).
int RotaFilaConexion(int c, int R);

// The k-th permutation of 0..n-1 (n from 1 to 20) into out[0..n-1]: k = 0
// gives the descending order, k = n! - 1 the identity, every k below n! a
// different order. A k of n! or more is taken modulo n!.
constexpr int MAX_PERMUTACION = 20;
void Permutacion(int n, uint32_t k, uint8_t out[MAX_PERMUTACION]);
// n * (n-1) * ... * 2 in 32 bits (1 for n <= 1); from 13 on it wraps modulo
// 2^32, as the program has always computed it.
int Factorial(int n);

}  // namespace zel
