// The list of every seam: each one, read after installing nothing (nullptr),
// answers its plain stand-in, whatever was installed before, and installing
// back what the holder handed back restores it.

#include <gtest/gtest.h>

#include <string>

#include "app/ListaCosturas.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

// Installs nullptr over seam `costura` and checks that it then reads as its
// stand-in, that the holder handed back what a set had installed, and that
// installing that back restores it.
template <typename Holder>
void CompruebaStandIn(Holder& costura, const char* nombre, bool instaladaPorJuego) {
  SCOPED_TRACE(nombre);
  auto* antes = &costura.get();
  auto* anterior = costura.set(nullptr);
  EXPECT_EQ(&costura.get(), &costura.standIn());
  EXPECT_TRUE(costura.standInInForce());
  if (instaladaPorJuego) {
    EXPECT_EQ(anterior, antes) << "the holder hands back what was installed";
    EXPECT_NE(anterior, &costura.standIn());
  }
  EXPECT_EQ(costura.set(anterior), nullptr) << "the stand-in was in force";
  EXPECT_EQ(&costura.get(), antes);
}

TEST(ListaCosturas, EverySeamReadAfterInstallingNullIsItsStandIn) {
  JuegoGuionizado juego;
#define ZEL_COMPRUEBA(nombre)                                           \
  ASSERT_TRUE(juego.costuras().contiene(Costura##nombre())) << #nombre; \
  CompruebaStandIn(Costura##nombre(), #nombre, true);
  ZEL_COSTURAS(ZEL_COMPRUEBA)
#undef ZEL_COMPRUEBA
}

// Without any set every seam answers its stand-in from the start.
TEST(ListaCosturas, WithoutASetEverySeamAnswersItsStandIn) {
#define ZEL_COMPRUEBA(nombre)                                 \
  EXPECT_TRUE(Costura##nombre().standInInForce()) << #nombre; \
  CompruebaStandIn(Costura##nombre(), #nombre, false);
  ZEL_COSTURAS(ZEL_COMPRUEBA)
  ZEL_COSTURAS_VENTANAS(ZEL_COMPRUEBA)
#undef ZEL_COMPRUEBA
}

// The scripted set leaves exactly what it found.
TEST(ListaCosturas, TheScriptedSetPutsBackWhatItFound) {
  ScriptedScreen fuera;
  { JuegoGuionizado juego; }
  EXPECT_EQ(&screen(), &fuera);
#define ZEL_COMPRUEBA(nombre)                                   \
  if (std::string(#nombre) != "Pantalla") {                     \
    EXPECT_TRUE(Costura##nombre().standInInForce()) << #nombre; \
  }
  ZEL_COSTURAS(ZEL_COMPRUEBA)
#undef ZEL_COMPRUEBA
}

}  // namespace
}  // namespace zel
