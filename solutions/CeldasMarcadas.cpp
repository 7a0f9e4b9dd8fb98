#include "solutions/CeldasMarcadas.h"

#include "storage/Reinicio.h"

namespace zel {

CeldaMarcada CeldasMarcadas[NUM_CELDAS_MARCADAS];

void LimpiarCeldasMarcadas() {
  for (CeldaMarcada& c : CeldasMarcadas) c = CeldaMarcada{};
}

namespace {

// The program's one reset clears the marks too.
[[maybe_unused]] const bool kReinicioRegistrado = RegistrarReinicio(&LimpiarCeldasMarcadas);

}  // namespace

}  // namespace zel
