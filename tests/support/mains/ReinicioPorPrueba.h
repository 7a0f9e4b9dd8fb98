#pragma once
// Every test starts from the program's start values: a listener puts every
// global back (ReiniciarPrograma) before each test and before its fixture is
// built, so that no test sees what the one before it left behind and a new
// global only needs registering with the reset.

#include <gtest/gtest.h>

#include "storage/Reinicio.h"

namespace zel {

class ReinicioPorPrueba : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& /*prueba*/) override {
    if (ReiniciarPrograma() == 0) ADD_FAILURE() << "the model's arrays could not be allocated";
  }
};

// Adds the listener to the test program's listeners (which own it).
inline void InstalarReinicioPorPrueba() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ReinicioPorPrueba);
}

}  // namespace zel
