#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/mains/ReinicioPorPrueba.h"
#include "tests/support/mains/SanitizerDefaults.h"

// Widget suites run under the offscreen platform set by CTest.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  zel::InstalarReinicioPorPrueba();
  return RUN_ALL_TESTS();
}
