#pragma once
// Base of every generation test: when the test ends, the independent checker
// (bench/checker) looks at the timetable in memory and every finding fails
// the test. A test that builds on purpose what the checker rejects (stand-in
// occupants in the grids, a chosen room taken away) calls SinVerificarAlFinal
// and says why.

#include <gtest/gtest.h>

#include <string>

#include "bench/checker/Verificador.h"

namespace zel::prueba {

// The checker's findings, one a line.
inline std::string Hallazgos(const InformeHorario& informe) {
  std::string texto;
  for (const Violacion& v : informe.violaciones)
    texto += std::string(NombreClase(v.clase)) + ": " + v.detalle + "\n";
  return texto;
}

class PruebaVerificada : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!verificarAlFinal_) return;
    const InformeHorario informe = VerificarHorario();
    EXPECT_TRUE(informe.violaciones.empty()) << "the timetable the test leaves breaks the rules:\n"
                                             << Hallazgos(informe);
  }

  void SinVerificarAlFinal() { verificarAlFinal_ = false; }

 private:
  bool verificarAlFinal_ = true;
};

}  // namespace zel::prueba
