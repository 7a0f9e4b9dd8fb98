/*
 * Calls the wizards through their seams: the import one answers -1 with no script installed, then
 * the scripted 4, and both calls are counted.
 */
#include "interchange/Asistentes.h"

#include <gtest/gtest.h>

#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

TEST(Asistentes, SinVentanaElAsistenteDeImportarSeCierraYElGuionResponde) {
  EXPECT_EQ(CosturaAsistenteImportar().get()(), -1);
  JuegoGuionizado juego;
  juego.resultadoAsistenteImportar = 4;
  EXPECT_EQ(CosturaAsistenteImportar().get()(), 4);
  CosturaAsistenteExportar().get()();
  EXPECT_EQ(juego.asistentesImportar, 1);
  EXPECT_EQ(juego.asistentesExportar, 1);
}

}  // namespace
}  // namespace zel
