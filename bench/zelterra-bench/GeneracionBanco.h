#pragma once
// The one step of the benchmark that runs the generation engine: a whole
// generation in the given mode, headless (GenerarSinPantalla), with a fixed
// seed, no time limit per ring, no pauses after a failure and without the
// optional warnings of the checks. Labels and incidents stay in memory.

#include <cstdint>
#include <string>

namespace zel {

struct ResultadoGeneracion {
  bool disponible = false;  // the generation ran (false: it is not part of the build)
  bool terminada = false;   // the run reached its finish
  double puntuacion = 0.0;  // score of the resulting timetable
  std::string mensaje;      // why it did not run or finish
};

// Runs the generation on the prepared model.
ResultadoGeneracion GenerarHorario(uint32_t semilla, const std::string& modo);

}  // namespace zel
