/*
 * Turns the generation dialog's controls into the engine's parameter record, and keeps the
 * process-wide pointer to the source that a run reads, which a scoped object sets and puts back.
 */
#include "generation/FuenteParametros.h"

#include "generation/GenerarDialogo.h"
#include "generation/GenerarParametros.h"
#include "model/Modelo.h"

namespace zel {

namespace {

// The source handed to the run in progress; none outside a run.
FuenteParametros* fuenteEnUso = nullptr;

}  // namespace

const ParametrosMotor& ParametrosDialogo::Leer(ModoGeneracion modo) {
  ParametrosGenerar p;
  if (ventanaGenerar().leerControles(p)) {
    Aplicar(p, modo);
    ventanaGenerar().parametrosLeidos();
  }
  return parametros_;
}

void ParametrosDialogo::Aplicar(const ParametrosGenerar& p, ModoGeneracion modo) {
  parametros_ = ParametrosDeControles(p, modo);
  // With MediasHoras at 0 the result is 0 even when the control holds 1.
  SesionesEnMitadHora = (MediasHoras != 0 && p.sesionesEnMitadHora != 0) ? 1 : 0;
}

ParametrosDialogo& ParametrosDialogoGenerar() {
  static ParametrosDialogo planificador;
  return planificador;
}

FuenteParametros& FuenteParametrosEnUso() {
  return fuenteEnUso != nullptr ? *fuenteEnUso : ParametrosDialogoGenerar();
}

// anterior_ is filled before the body overwrites the pointer, so nested scopes unwind in order.
UsarFuenteParametros::UsarFuenteParametros(FuenteParametros& fuente) : anterior_(fuenteEnUso) {
  fuenteEnUso = &fuente;
}

UsarFuenteParametros::~UsarFuenteParametros() { fuenteEnUso = anterior_; }

}  // namespace zel
