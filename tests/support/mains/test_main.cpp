#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/mains/ReinicioPorPrueba.h"
#include "tests/support/mains/SanitizerDefaults.h"

// Headless suites still get a core application, so that Qt Core services
// (text codecs, file system, timers) behave as in the program.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  zel::InstalarReinicioPorPrueba();
  return RUN_ALL_TESTS();
}
