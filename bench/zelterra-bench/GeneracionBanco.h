#pragma once
// The one step of the benchmark that runs the generation engine: a whole
// generation in the given mode, headless, with a fixed seed, no time limit
// per ring and no pauses after a failure.

#include <cstdint>
#include <string>

namespace zel {

struct ResultadoGeneracion {
  bool disponible = false;  // this build holds the generation engine
  bool terminada = false;   // the run reached its finish
  double puntuacion = 0.0;  // score of the resulting timetable
  std::string mensaje;      // why it did not run or finish
};

// Runs the generation on the prepared model.
ResultadoGeneracion GenerarHorario(uint32_t semilla, const std::string& modo);

}  // namespace zel
