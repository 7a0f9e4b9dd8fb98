// The program's installation of its windows and the tests' scripted set
// both take charge of every seam of the one list (app/ListaCosturas.h): a
// seam added to the list and forgotten by either set fails here.

#include <gtest/gtest.h>

#include <QMainWindow>

#include "app/InstalacionVentanas.h"
#include "app/ListaCosturas.h"
#include "model/Carpetas.h"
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
#define ZEL_COMPRUEBA_AMBOS(nombre)                       \
  EXPECT_TRUE(delPrograma.contiene(Costura##nombre()))    \
      << #nombre << " is missing from the program's set"; \
  EXPECT_TRUE(delJuego.contiene(Costura##nombre()))       \
      << #nombre << " is missing from the scripted set";
  ZEL_COSTURAS(ZEL_COMPRUEBA_AMBOS)
#undef ZEL_COMPRUEBA_AMBOS
#define ZEL_COMPRUEBA_PROGRAMA(nombre)                 \
  EXPECT_TRUE(delPrograma.contiene(Costura##nombre())) \
      << #nombre << " is missing from the program's set";
  ZEL_COSTURAS_VENTANAS(ZEL_COMPRUEBA_PROGRAMA)
#undef ZEL_COMPRUEBA_PROGRAMA
}

// A record holds what was noted and nothing else, so the comparison above
// cannot pass by a record that answers yes to everything.
TEST(ListaCosturas, ARecordHoldsOnlyTheSeamsNotedInIt) {
  CosturasInstaladas registro;
  EXPECT_FALSE(registro.contiene(CosturaShell()));
  { Instalada<ServiciosShell> shell(CosturaShell(), nullptr, &registro); }
  ConservarCosturas(registro, {&CosturaRegenerar()});
  EXPECT_TRUE(registro.contiene(CosturaShell()));
  EXPECT_TRUE(registro.contiene(CosturaRegenerar()));
  EXPECT_FALSE(registro.contiene(CosturaDatos()));
  EXPECT_FALSE(registro.contiene(CosturaFabricaInformes()));
}

}  // namespace
}  // namespace zel
