// The table of command targets: the target in force for a name, targets that
// go with their owner, and the notice for a name nobody has filled yet.

#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "model/TablaComandos.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

TEST(TablaComandos, AMissingTargetSaysSoInStatusPanelZeroAndDoesNothingElse) {
  ScriptedScreen pantalla;
  EXPECT_FALSE(HayComando("NadieLoRegistro"));
  EXPECT_FALSE(EjecutarComando("NadieLoRegistro"));
  EXPECT_EQ(pantalla.statusText(0),
            "Todav\xED"
            "a no disponible");
  EXPECT_TRUE(pantalla.messages().empty());
  EXPECT_FALSE(EjecutarComandoDe(nullptr, "NadieLoRegistro"));
}

TEST(TablaComandos, TheLastRegistrationOfANameIsInForceAndOwnedOnesGoWithTheirOwner) {
  ScriptedScreen pantalla;
  std::vector<std::string> llamadas;
  RegistrarComando("Orden", [&] { llamadas.push_back("sin dueno"); });
  auto vista = std::make_unique<QObject>();
  auto otra = std::make_unique<QObject>();
  RegistrarComando(
      "Orden", [&] { llamadas.push_back("vista"); }, vista.get());
  RegistrarComando(
      "Orden", [&] { llamadas.push_back("otra"); }, otra.get());
  // The same owner registering again replaces its own target only.
  RegistrarComando(
      "Orden", [&] { llamadas.push_back("vista 2"); }, vista.get());

  EXPECT_TRUE(EjecutarComando("Orden"));
  EXPECT_TRUE(EjecutarComandoDe(otra.get(), "Orden"));
  EXPECT_TRUE(HayComandoDe(vista.get(), "Orden"));
  vista.reset();
  EXPECT_TRUE(EjecutarComando("Orden"));
  EXPECT_FALSE(EjecutarComandoDe(otra.get(), "Otra cosa"));
  otra.reset();
  EXPECT_TRUE(EjecutarComando("Orden"));
  EXPECT_EQ(llamadas, (std::vector<std::string>{"vista 2", "otra", "otra", "sin dueno"}));

  QuitarComando("Orden");
  EXPECT_FALSE(HayComando("Orden"));
  EXPECT_EQ(pantalla.statusTexts(0).size(), 1u) << "only the call with a missing target spoke";
}

TEST(TablaComandos, ATargetMayChangeTheTableWhileItRuns) {
  int veces = 0;
  RegistrarComando("Una vez", [&] {
    ++veces;
    QuitarComando("Una vez");
    RegistrarComando("Despues", [&] { veces += 10; });
  });
  EXPECT_TRUE(EjecutarComando("Una vez"));
  EXPECT_TRUE(EjecutarComando("Despues"));
  EXPECT_EQ(veces, 11);
  QuitarComando("Despues");
}

}  // namespace
}  // namespace zel
