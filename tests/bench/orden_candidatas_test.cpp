// The search's candidate order, laid out once per line and copied day by
// day, against the plain order that walks every day's cells class by class:
// on every ring of the sample schools after a generation, outside and
// inside a stretch without changes, the same cells in the same order and the
// same draws.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "generation/CacheRejillas.h"
#include "model/Anillos.h"
#include "model/Modelo.h"
#include "storage/Reinicio.h"
#include "tests/generation/OrdenCeldasReferencia.h"

namespace zel {
namespace {

using prueba::DosOrdenes;
using prueba::OrdenesDesde;

class OrdenCandidatasTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Compares both orders for every ring of the school; returns how many
  // rings were offered some cell.
  static int ComparaCadaAnillo(const char* cuando) {
    int conCeldas = 0;
    for (int a = 0; a <= UltimaSesion; ++a) {
      if (SesionDeAnillo(a) != a || SesionesHorario[a].Linea >= CapLineas) continue;
      const DosOrdenes d = OrdenesDesde(a, static_cast<uint32_t>(a) + 1);
      EXPECT_EQ(d.propia, d.referencia) << cuando << ": ring " << a;
      EXPECT_EQ(d.cuenta, d.cuentaReferencia) << cuando << ": ring " << a;
      EXPECT_EQ(d.siguientePropia, d.siguienteReferencia) << cuando << ": ring " << a;
      if (::testing::Test::HasFailure()) return conCeldas;
      conCeldas += d.cuenta > 0;
    }
    return conCeldas;
  }
};

TEST_P(OrdenCandidatasTest, EveryRingGetsThePlainOrder) {
  OpcionesBanco o;
  o.documento = std::string(ZEL_ESCUELAS_DIR) + "/" + GetParam();
  o.semilla = 3;
  o.potencia = 1;
  std::ostringstream linea, errores;
  ASSERT_EQ(1, ReiniciarPrograma());
  ASSERT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();

  const int fuera = ComparaCadaAnillo("outside a stretch");
  EXPECT_GT(fuera, 100);
  {
    const TramoRejillasFijas tramo;
    EXPECT_EQ(fuera, ComparaCadaAnillo("inside a stretch"));
    EXPECT_EQ(fuera, ComparaCadaAnillo("inside a stretch, layouts kept"));
  }
  EXPECT_EQ(ReiniciarPrograma(), 1);
}

INSTANTIATE_TEST_SUITE_P(Escuelas, OrdenCandidatasTest,
                         ::testing::Values("EJEMPLO.DAT", "DENSO.DAT", "GRANDE.DAT"));

}  // namespace
}  // namespace zel
