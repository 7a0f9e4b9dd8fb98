#include "model/Combinacion.h"

namespace zel {

Combinacion TablaCombinaciones[NUM_REGISTROS_COMBINACION];
int NumCombinaciones = 0;

Combinacion* PunteroCombinacion(int i) {
  if (i < 0 || i >= NUM_REGISTROS_COMBINACION) return nullptr;
  return &TablaCombinaciones[i];
}

}  // namespace zel
