/*
 * Recounts each score handed to the proposals observer and tallies the differences. The
 * constructor resets the counts and installs the comparison, and the destructor puts the earlier
 * observer back. The accessors read counts shared by the whole file, so two active checks at once
 * would mix theirs.
 */
#include "bench/zelterra-bench/VerificacionPuntuacion.h"

#include <sstream>
#include <string>

namespace zel {

namespace {

// The observer is a plain function: its counts live here.
int cuentaComparadas = 0;
int cuentaDistintas = 0;
std::string textoPrimeraDistinta;

void CompararConCuentaEntera(const Combinacion& guardada, const ParametrosMotor& parametros) {
  // The recount works on a copy, so the kept score stays as it was for the comparison.
  Combinacion entera = guardada;
  PuntuarEn(entera, parametros);
  ++cuentaComparadas;
  bool igual = entera.Total == guardada.Total;
  for (int k = 0; k < NUM_PARTES_COMBINACION; ++k)
    igual = igual && entera.Partes[k] == guardada.Partes[k];
  if (igual) return;
  // Later differences are only counted; the text describes the first one, numbered from 1 among
  // the scores compared.
  if (++cuentaDistintas > 1) return;
  std::ostringstream texto;
  texto << "score " << cuentaComparadas << ": kept " << guardada.Total << ", whole "
        << entera.Total;
  for (int k = 0; k < NUM_PARTES_COMBINACION; ++k)
    if (entera.Partes[k] != guardada.Partes[k])
      texto << "; part " << k << " kept " << guardada.Partes[k] << ", whole " << entera.Partes[k];
  textoPrimeraDistinta = texto.str();
}

}  // namespace

VerificacionPuntuacion::VerificacionPuntuacion(bool activa) : activa_(activa) {
  if (!activa_) return;
  cuentaComparadas = cuentaDistintas = 0;
  textoPrimeraDistinta.clear();
  anterior_ = CosturaObservadorPropuestas().set(&CompararConCuentaEntera);
}

VerificacionPuntuacion::~VerificacionPuntuacion() {
  if (activa_) CosturaObservadorPropuestas().set(anterior_);
}

int VerificacionPuntuacion::comparadas() const { return cuentaComparadas; }
int VerificacionPuntuacion::distintas() const { return cuentaDistintas; }
const std::string& VerificacionPuntuacion::primeraDistinta() const { return textoPrimeraDistinta; }

}  // namespace zel
