// The program's installation of its windows and the tests' scripted set
// both take charge of every seam of the one list (storage/ListaCosturas.h):
// a seam added to the list and forgotten by either set fails here.

#include <gtest/gtest.h>

#include <QMainWindow>

#include "app/InstalacionVentanas.h"
#include "model/Carpetas.h"
#include "storage/ListaCosturas.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/JuegoGuionizado.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel {
namespace {

TEST(ListaCosturas, TheProgramAndTheScriptedSetTakeChargeOfEverySeam) {
  zel::prueba::ProgramaPrueba programa;
  ASSERT_EQ(CrearTablas(), 1);
  TDataMod datos;
  QMainWindow ventana;
  CosturasInstaladas delPrograma;
  {
    InstalacionVentanas instalacion(ventana, &datos);
    delPrograma = instalacion.costuras();
  }
  CosturasInstaladas delJuego;
  {
    JuegoGuionizado juego;
    delJuego = juego.costuras();
  }
  for (std::size_t i = 0; i < NUM_COSTURAS; ++i) {
    EXPECT_TRUE(delPrograma.test(i)) << NombresCosturas[i] << " is missing from the program's set";
    EXPECT_TRUE(delJuego.test(i)) << NombresCosturas[i] << " is missing from the scripted set";
  }
}

}  // namespace
}  // namespace zel
