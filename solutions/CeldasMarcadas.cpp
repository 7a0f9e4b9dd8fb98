#include "solutions/CeldasMarcadas.h"

namespace zel {

CeldaMarcada CeldasMarcadas[NUM_CELDAS_MARCADAS];

void LimpiarCeldasMarcadas() {
  for (CeldaMarcada& c : CeldasMarcadas) c = CeldaMarcada{};
}

}  // namespace zel
