// The program's one reset also clears the solution views' marked cells.

#include <gtest/gtest.h>

#include "solutions/CeldasMarcadas.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

TEST(ReinicioMarcas, TheOneResetClearsEveryMarkedCell) {
  ASSERT_EQ(ReiniciarPrograma(), 1);
  for (int m = 1; m < NUM_CELDAS_MARCADAS; ++m) CeldasMarcadas[m] = {m * 3, m * 5};
  ASSERT_EQ(ReiniciarPrograma(), 1);
  for (const CeldaMarcada& marca : CeldasMarcadas) {
    EXPECT_EQ(marca.Sesion, -1);
    EXPECT_EQ(marca.Celda, -1);
  }
}

}  // namespace
}  // namespace zel
