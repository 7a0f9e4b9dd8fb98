/*
 * Keeps a fixed table of scored move lists and a separate list of displaced rings. Proposals are
 * sorted in place through index callbacks that exchange whole records, so a pointer from
 * PunteroCombinacion stays valid but can show another proposal's moves after a sort.
 */
#include "model/Combinacion.h"

#include <utility>

#include "model/Textos.h"

namespace zel {

Combinacion TablaCombinaciones[NUM_REGISTROS_COMBINACION];
int NumCombinaciones = 0;
int Desplazadas[TAM_DESPLAZADAS];

Combinacion* PunteroCombinacion(int i) {
  if (i < 0 || i >= NUM_REGISTROS_COMBINACION) return nullptr;
  return &TablaCombinaciones[i];
}

namespace {

void VaciarRegistro(Combinacion& c) {
  for (Movimiento& m : c.Movimientos) m = {-1, -1, -1};
  c.NumMovimientos = 0;
  for (float& parte : c.Partes) parte = 0.0f;
  c.Total = 0.0f;
}

}  // namespace

void BorrarCombinaciones(int modo) {
  const int primero = modo == 1 ? COMBINACION_EN_CURSO : 0;
  for (int i = primero; i <= COMBINACION_EN_CURSO; ++i) VaciarRegistro(TablaCombinaciones[i]);
  NumCombinaciones = 0;
}

int ComparaCombinaciones(int i, int j) {
  // With totals 3.0 at i and 5.0 at j, d is 2.0 and the result is -1, so i comes first.
  const float d = TablaCombinaciones[j].Total - TablaCombinaciones[i].Total;
  if (d == 0.0f) return 0;
  return d > 0.0f ? -1 : 1;
}

void IntercambiaCombinaciones(int i, int j) {
  std::swap(TablaCombinaciones[i], TablaCombinaciones[j]);
}

void OrdenaCombinaciones() {
  OrdenaShell(NumCombinaciones, ComparaCombinaciones, IntercambiaCombinaciones);
}

void VaciarDesplazadas() {
  for (int& d : Desplazadas) d = -1;
}

namespace {
// The list starts empty (all -1), not zero-filled: 0 is a session index.
[[maybe_unused]] const bool desplazadasVacias = (VaciarDesplazadas(), true);
}  // namespace

}  // namespace zel
