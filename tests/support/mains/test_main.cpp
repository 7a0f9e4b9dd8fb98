#include <gtest/gtest.h>

#include <QCoreApplication>

// The platform suites build without the model: their main resets nothing.
#ifndef ZEL_SIN_REINICIO
#include "tests/support/mains/ReinicioPorPrueba.h"
#endif
#include "tests/support/mains/SanitizerDefaults.h"

// Headless suites still get a core application, so that Qt Core services
// (text codecs, file system, timers) behave as in the program.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
#ifndef ZEL_SIN_REINICIO
  zel::InstalarReinicioPorPrueba();
#endif
  return RUN_ALL_TESTS();
}
