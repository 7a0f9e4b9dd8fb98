/*
 * Checks that the random generator replays a fixed seed's sequence, keeps its draws below the
 * given bound, and gets a nonzero seed when none is fixed.
 */
#include "generation/Azar.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel {
namespace {

std::vector<int> Serie(int n) {
  std::vector<int> v;
  for (int k = 0; k < n; ++k) v.push_back(Azar(1000));
  return v;
}

TEST(Azar, TheSameSeedReplaysTheSameSequence) {
  FijarSemillaAzar(42);
  const auto primera = Serie(50);
  // While a seed is fixed, starting again goes back to the first draw of its sequence.
  IniciarAzar();
  EXPECT_EQ(Serie(50), primera);
  EXPECT_EQ(SemillaAzar(), 42u);
  FijarSemillaAzar(43);
  EXPECT_NE(Serie(50), primera);
  QuitarSemillaAzar();
}

TEST(Azar, StaysWithinRangeAndGivesZeroForNoRange) {
  FijarSemillaAzar(0);  // the zero seed must not freeze the generator
  bool visto[7] = {};
  // With 500 draws, a value of the seven that never appears points to a broken generator.
  for (int k = 0; k < 500; ++k) {
    const int v = Azar(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    visto[v] = true;
  }
  for (bool b : visto) EXPECT_TRUE(b);
  EXPECT_EQ(Azar(0), 0);
  EXPECT_EQ(Azar(-3), 0);
  QuitarSemillaAzar();
}

TEST(Azar, ClockSeedingIsTheDefault) {
  QuitarSemillaAzar();
  IniciarAzar();
  EXPECT_NE(SemillaAzar(), 0u);
}

}  // namespace
}  // namespace zel
