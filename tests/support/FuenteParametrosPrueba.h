#pragma once
// The engine parameters of a test: a record the test writes as it goes, and
// the source that hands it to the engine (FuenteParametros.h). While a
// FuenteParametrosPrueba lives, every run the test starts without a source
// of its own reads `parametros` (a headless run still reads its own fixed
// record); the planner's parameters stay out of it.

#include "generation/FuenteParametros.h"

namespace zel::prueba {

class FuenteParametrosPrueba final : public FuenteParametros {
 public:
  FuenteParametrosPrueba() : enUso_(*this) {}
  const ParametrosMotor& Leer(ModoGeneracion) override { return parametros; }
  const ParametrosMotor& Vigentes() const override { return parametros; }

  ParametrosMotor parametros;

 private:
  UsarFuenteParametros enUso_;
};

// The planner's parameters (ParametrosDialogoGenerar) changed by `cambio`,
// as a dialog the test opens next finds them.
template <class Cambio>
void CambiarParametrosPlanificador(Cambio cambio) {
  ParametrosMotor parametros = ParametrosDialogoGenerar().Vigentes();
  cambio(parametros);
  ParametrosDialogoGenerar().Poner(parametros);
}

}  // namespace zel::prueba
