#include "bench/zelterra-bench/VerificacionPuntuacion.h"

namespace zel {

namespace {

// The observer is a plain function: its counts live here.
int cuentaComparadas = 0;
int cuentaDistintas = 0;

void CompararConCuentaEntera(const Combinacion& guardada, const ParametrosMotor& parametros) {
  Combinacion entera = guardada;
  PuntuarEn(entera, parametros);
  ++cuentaComparadas;
  bool igual = entera.Total == guardada.Total;
  for (int k = 0; k < NUM_PARTES_COMBINACION; ++k)
    igual = igual && entera.Partes[k] == guardada.Partes[k];
  if (!igual) ++cuentaDistintas;
}

}  // namespace

VerificacionPuntuacion::VerificacionPuntuacion(bool activa) : activa_(activa) {
  if (!activa_) return;
  cuentaComparadas = cuentaDistintas = 0;
  anterior_ = CosturaObservadorPropuestas().set(&CompararConCuentaEntera);
}

VerificacionPuntuacion::~VerificacionPuntuacion() {
  if (activa_) CosturaObservadorPropuestas().set(anterior_);
}

int VerificacionPuntuacion::comparadas() const { return cuentaComparadas; }
int VerificacionPuntuacion::distintas() const { return cuentaDistintas; }

}  // namespace zel
