// The leaves work out for the whole week at once the starts at which a
// member of their ring is held by another ring: on the packed dense sample
// school, with each ring lifted as a leaf finds it, that set must answer as
// the cell-by-cell shortcut does at every cell.

#include <gtest/gtest.h>

#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "generation/HojaSinRastro.h"
#include "generation/HojaSinSalida.h"
#include "model/Anillos.h"
#include "model/Modelo.h"
#include "storage/Reinicio.h"
#include "tests/bench/DensoApretado.h"

namespace zel {
namespace {

TEST(HojaSinSalidaTest, TheHeldStartsAnswerAsTheShortcutForEveryLiftedRing) {
  // A depth-2 run leaves the dense school tightly packed with some rings
  // unplaced.
  ASSERT_EQ("", CargaDensoApretado());

  static AnilloPreparado preparado;
  int topadas = 0, libres = 0, colocados = 0;
  for (int a = 0; a <= UltimaSesion; ++a) {
    if (SesionDeAnillo(a) != a || SesionesHorario[a].Linea >= CapLineas) continue;
    ASSERT_TRUE(PrepararAnillo(a, preparado)) << "ring " << a;
    CeldasSemana topados;
    const int inicio = InicioDeAnillo(a);
    if (inicio >= 0) {
      // Placed, its own cells would look held: the cells are asked one by one.
      EXPECT_FALSE(ArranquesTopados(preparado, topados)) << "ring " << a;
      ++colocados;
      QuitaAnillo(a);
    }
    ASSERT_TRUE(ArranquesTopados(preparado, topados)) << "ring " << a;
    const bool sinRastro = AnilloSinRastro(a);
    for (int x0 = 0; x0 < CELDAS_SEMANA; ++x0) {
      ASSERT_EQ(OcupadaSinRastro(a, x0), topados.Tiene(x0) && sinRastro)
          << "ring " << a << " at cell " << x0;
      (topados.Tiene(x0) ? topadas : libres) += 1;
    }
    if (inicio >= 0) {
      ASSERT_EQ(1, PonAnillo(a, inicio)) << "ring " << a;
    }
  }
  EXPECT_GT(colocados, 100);
  EXPECT_GT(topadas, 1000);
  EXPECT_GT(libres, 1000);
  EXPECT_EQ(ReiniciarPrograma(), 1);
}

}  // namespace
}  // namespace zel
