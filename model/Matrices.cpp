#include "model/Matrices.h"

#include <algorithm>
#include <vector>

#include "model/Claves.h"

namespace zel {

int32_t ColumnasLibres[CELDAS_SEMANA];
int32_t EstadoRotacion[NUM_ESTADO_ROTACION];

namespace {

bool TieneLineaReal(const CeldaConexion& celda) {
  return celda.Linea >= 0 && celda.Linea < CapLineas;
}

Conexion* ConexionConMatriz(int c) {
  if (c < 0 || c >= NUM_CONEXIONES || !Conexiones) return nullptr;
  Conexion& cx = Conexiones[c];
  if (!cx.Matriz || cx.Filas <= 0 || cx.Columnas <= 0) return nullptr;
  return &cx;
}

CeldaConexion& Celda(Conexion& cx, int fila, int columna) {
  return cx.Matriz[fila * cx.Columnas + columna];
}

// One past the last column holding a real line in any member row; 1 when none.
int Ancho(Conexion& cx) {
  int ultima = 0;
  for (int f = 0; f < cx.Filas; ++f) {
    for (int l = 0; l < cx.Columnas; ++l) {
      if (TieneLineaReal(Celda(cx, f, l))) ultima = std::max(ultima, l);
    }
  }
  return ultima + 1;
}

// The member rows that move with row R: those sharing, in a free column, a
// normal connection with R's line there.
std::vector<bool> FilasLigadas(Conexion& cx, int R, int W) {
  std::vector<bool> ligadas(cx.Filas, false);
  for (int l = 0; l < W && l < cx.Columnas; ++l) {
    if (ColumnasLibres[l] != 1) continue;
    const CeldaConexion& deR = Celda(cx, R, l);
    if (!TieneLineaReal(deR)) continue;
    const int nconR = Lineas[deR.Linea].NCON;
    for (int f = 0; f < cx.Filas; ++f) {
      const CeldaConexion& otra = Celda(cx, f, l);
      if (!TieneLineaReal(otra)) continue;
      const int ncon = Lineas[otra.Linea].NCON;
      if (ncon != SIN_VALOR && ncon == nconR) ligadas[f] = true;
    }
  }
  return ligadas;
}

// Moves the cells of the free columns one free column to the left; the
// first goes to the last. Placed columns keep their cells.
void GiraFila(Conexion& cx, int fila, const std::vector<int>& libres) {
  if (libres.size() < 2) return;
  const CeldaConexion primera = Celda(cx, fila, libres.front());
  for (size_t i = 0; i + 1 < libres.size(); ++i) {
    Celda(cx, fila, libres[i]) = Celda(cx, fila, libres[i + 1]);
  }
  Celda(cx, fila, libres.back()) = primera;
}

bool PiezasRotas(Conexion& cx, int R, const std::vector<int>& giradas, int W) {
  for (int l = 0; l + 1 < W && l + 1 < cx.Columnas; ++l) {
    if (!TieneLineaReal(Celda(cx, R, l))) continue;
    for (int fila : giradas) {
      const CeldaConexion& a = Celda(cx, fila, l);
      const CeldaConexion& b = Celda(cx, fila, l + 1);
      if (!TieneLineaReal(a) || !TieneLineaReal(b)) continue;
      if (a.NumPiezas == 1 && b.NumPiezas == 1) continue;
      if (a.Pieza > 0 && l == 0) return true;
      if (b.Pieza < b.NumPiezas - 1 && l == W - 2) return true;
      if (a.IdPieza != SIN_VALOR) {
        if (a.IdPieza == b.IdPieza && a.Pieza != b.Pieza - 1) return true;
        if (a.IdPieza != b.IdPieza && a.Pieza != a.NumPiezas - 1) return true;
        if (a.Celda >= 0) return true;
      }
    }
  }
  return false;
}

bool HayChoques(int c, Conexion& cx, const std::vector<int>& giradas, int W) {
  for (int fila : giradas) {
    for (int l = 0; l < W && l < cx.Columnas; ++l) {
      const CeldaConexion& celda = Celda(cx, fila, l);
      if (TieneLineaReal(celda) && ConflictoColumnaConexion(c, celda.Linea, l)) return true;
    }
  }
  return false;
}

// Block numbers of a rearranged matrix: a block ends at the first column
// where no piece goes on into the next; blocks are numbered from 1.
void NumeraBloquesTrasGiro(Conexion& cx) {
  int f = 1;
  for (int l = 0; l < cx.Columnas; ++l) {
    bool continua = false;
    for (int fila = 0; fila < cx.Filas && !continua; ++fila) {
      const CeldaConexion& celda = Celda(cx, fila, l);
      continua = celda.Linea != SIN_VALOR && celda.Pieza < celda.NumPiezas - 1;
    }
    // The block number is one byte; 255 means "no block", so it stops at 254.
    Celda(cx, cx.Filas, l).Duracion = static_cast<uint8_t>(std::min(f, 254));
    if (!continua) ++f;
  }
}

// The odometer over member rows 1..D of ReorganizaConexFlexible.
struct Odometro {
  int c;
  int D;
  int F;
  int k[NUM_ESTADO_ROTACION];
  int a = 0;
  bool hallado = false;

  void Nivel(int d) {
    if (d >= NUM_ESTADO_ROTACION) return;
    k[d] = EstadoRotacion[d];
    while (k[d] < F) {
      if (d < D) {
        Nivel(d + 1);
        if (hallado) return;
      }
      a = RotaFilaConexion(c, d);
      k[d] += a;
      if (d < D && d + 1 < NUM_ESTADO_ROTACION && k[d + 1] >= F) {
        for (int e = d + 1; e <= D && e < NUM_ESTADO_ROTACION; ++e) k[e] = 0;
      }
      if (a > 0 && a < F) {
        hallado = true;
        return;
      }
      k[d] += 1;
    }
  }
};

}  // namespace

int RotaFilaConexion(int c, int R) {
  Conexion* cx = ConexionConMatriz(c);
  if (!cx || R < 0 || R >= cx->Filas) return 0;
  const int W = Ancho(*cx);
  const std::vector<bool> ligadas = FilasLigadas(*cx, R, W);
  std::vector<int> giradas;
  for (int f = 0; f < cx->Filas; ++f) {
    if (!ligadas[f]) continue;
    if (f < R) return W;  // an earlier row moves this one with it
    giradas.push_back(f);
  }
  if (giradas.empty()) giradas.push_back(R);
  std::vector<int> libres;
  for (int l = 0; l < W && l < cx->Columnas; ++l) {
    if (ColumnasLibres[l] == 1) libres.push_back(l);
  }
  for (int s = 1;; ++s) {
    for (int fila : giradas) GiraFila(*cx, fila, libres);
    if (s >= W) return W;
    if (!PiezasRotas(*cx, R, giradas, W) && !HayChoques(c, *cx, giradas, W)) return s;
  }
}

int ReorganizaConexFlexible(int c) {
  Conexion* cx = ConexionConMatriz(c);
  if (!cx || cx->TipoConexion == 0) return 0;
  std::fill(std::begin(ColumnasLibres), std::end(ColumnasLibres), 1);
  const int W = Ancho(*cx);
  for (int f = 0; f < cx->Filas; ++f) {
    for (int l = 0; l < W && l < cx->Columnas; ++l) {
      if (Celda(*cx, f, l).Celda >= 0) ColumnasLibres[l] = 0;
    }
  }
  int fijas = 0;
  for (int l = 0; l < cx->Columnas && l < CELDAS_SEMANA; ++l) fijas += ColumnasLibres[l] == 0;

  Odometro odo{c, std::min(cx->Filas - 1, NUM_ESTADO_ROTACION - 1), W - fijas, {}};
  std::copy(std::begin(EstadoRotacion), std::end(EstadoRotacion), odo.k);
  if (odo.D >= 1) odo.Nivel(1);

  NumeraBloquesTrasGiro(*cx);
  for (int d = 1; d <= odo.D; ++d) EstadoRotacion[d] = odo.k[d];
  return odo.a != 0 ? 1 : 0;
}

void Permutacion(int n, uint32_t k, uint8_t out[MAX_PERMUTACION]) {
  if (n < 1) return;
  n = std::min(n, MAX_PERMUTACION);
  if (n == 1) {
    out[0] = 0;
    return;
  }
  if (n == 2) {
    out[0] = k == 0 ? 0 : 1;
    out[1] = k == 0 ? 1 : 0;
    return;
  }
  // Factorials in 64 bits: exact up to 20!, so every 32-bit k is in range
  // from n = 13 on; below, a k past n! is taken modulo n!.
  uint64_t factorial[MAX_PERMUTACION + 1];
  factorial[0] = 1;
  for (int i = 1; i <= MAX_PERMUTACION; ++i) factorial[i] = factorial[i - 1] * i;
  uint64_t resto = k % factorial[n];

  std::vector<int> libres;
  for (int v = 1; v <= n; ++v) libres.push_back(v);
  int posicion[MAX_PERMUTACION + 1] = {};
  for (int p = n; p >= 1; --p) {
    if (p == 2 && (resto == 0 || resto % 2 == 1)) {
      const bool mayorDelante = resto != 0;  // k odd: position 2 takes the larger
      posicion[2] = mayorDelante ? libres[1] : libres[0];
      posicion[1] = mayorDelante ? libres[0] : libres[1];
      break;
    }
    const uint64_t q = resto / factorial[p - 1];
    posicion[p] = libres[q];
    libres.erase(libres.begin() + static_cast<long>(q));
    resto %= factorial[p - 1];
  }
  for (int i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(posicion[i + 1] - 1);
}

int Factorial(int n) {
  uint32_t r = 1;
  while (n > 1) {
    r *= static_cast<uint32_t>(n);
    --n;
  }
  return static_cast<int>(r);
}

}  // namespace zel
