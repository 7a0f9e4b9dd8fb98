#include <gtest/gtest.h>

#include <QApplication>

// The platform suites build without the model: their main resets nothing.
#ifndef ZEL_SIN_REINICIO
#include "tests/support/mains/ReinicioPorPrueba.h"
#endif
#include "tests/support/mains/SanitizerDefaults.h"

// Widget suites run under the offscreen platform set by CTest.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
#ifndef ZEL_SIN_REINICIO
  zel::InstalarReinicioPorPrueba();
#endif
  return RUN_ALL_TESTS();
}
