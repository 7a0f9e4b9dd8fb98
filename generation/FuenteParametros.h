#pragma once
// Where a run takes its parameters from. A run is handed a source and reads
// the record from it at its reading points (LeerParametrosGenerar, before
// every ring and when a walk starts), so that a change the planner makes in
// the dialog while a run is paused applies from the next ring on. Two
// sources exist:
// - the generation dialog's (ParametrosDialogoGenerar): it holds the
//   planner's parameters, which survive from one dialog to the next, and
//   turns the dialog's controls into them whenever the run reads;
// - a fixed record (ParametrosFijos) for headless runs (the benchmark, the
//   headless entry, tests): it reads nothing and changes nothing.
// Nothing else writes the planner's parameters: the settings files read and
// write the weights of a record they are handed (storage/Configuracion.h).

#include "generation/ModosGenerar.h"
#include "generation/ParametrosMotor.h"

namespace zel {

struct ParametrosGenerar;

class FuenteParametros {
 public:
  virtual ~FuenteParametros() = default;
  // A reading point: the source refreshes its record (the dialog from its
  // controls, for the mode of the run) and returns it.
  virtual const ParametrosMotor& Leer(ModoGeneracion modo) = 0;
  // The record as last read, without reading again (the pause clock between
  // two readings, the score of the timetable in memory).
  virtual const ParametrosMotor& Vigentes() const = 0;
};

// A record that stays as it was given, whatever the run reads.
class ParametrosFijos final : public FuenteParametros {
 public:
  explicit ParametrosFijos(const ParametrosMotor& parametros) : parametros_(parametros) {}
  const ParametrosMotor& Leer(ModoGeneracion) override { return parametros_; }
  const ParametrosMotor& Vigentes() const override { return parametros_; }

 private:
  ParametrosMotor parametros_;
};

// The dialog's source: the planner's parameters.
class ParametrosDialogo final : public FuenteParametros {
 public:
  // The dialog's controls (ventanaGenerar().leerControles) become the
  // record (Aplicar) and the dialog is told they were taken; a dialog
  // without controls leaves the record as it stands.
  const ParametrosMotor& Leer(ModoGeneracion modo) override;
  const ParametrosMotor& Vigentes() const override { return parametros_; }

  // The options of the dialog become the record (ParametrosDeControles for
  // the mode), and with half hours off sessions never start on a half hour
  // (SesionesEnMitadHora): what a reading does, and what the dialog does
  // when the planner picks a weights profile.
  void Aplicar(const ParametrosGenerar& p, ModoGeneracion modo);
  // The planner turned the advanced mode off: no proposals dialog either.
  void SinPropuestas() { parametros_.MostrarCambiosGen = 0; }
  // The record put back to the engine's start values (a clean restart).
  void Reiniciar() { parametros_ = PARAMETROS_INICIALES; }
  // The record as a whole (a test's starting point for the dialog).
  void Poner(const ParametrosMotor& parametros) { parametros_ = parametros; }
  // The record that the settings files read the stored weights into
  // (storage/Configuracion.h); the rest of it they leave alone.
  ParametrosMotor& ParaConfiguracion() { return parametros_; }

 private:
  ParametrosMotor parametros_;
};

// The planner's parameters: the one dialog source of the program.
ParametrosDialogo& ParametrosDialogoGenerar();

// The source of the run in progress: the one handed to the run
// (UsarFuenteParametros), the planner's when none was.
FuenteParametros& FuenteParametrosEnUso();

// Hands a source to the run for its duration (scoped): the source must
// outlive this object; the one in use before comes back at its end.
class UsarFuenteParametros {
 public:
  explicit UsarFuenteParametros(FuenteParametros& fuente);
  ~UsarFuenteParametros();
  UsarFuenteParametros(const UsarFuenteParametros&) = delete;
  UsarFuenteParametros& operator=(const UsarFuenteParametros&) = delete;

 private:
  FuenteParametros* anterior_;
};

}  // namespace zel
