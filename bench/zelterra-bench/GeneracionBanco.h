#pragma once
// The one step of the benchmark that runs the generation engine: a whole
// generation in the given mode, headless (GenerarSinPantalla), with a fixed
// seed and search depth, no time limit per ring, no pauses after a failure
// and without the optional warnings of the checks. Labels and incidents stay in memory.

#include <cstdint>
#include <string>

#include "generation/Generar.h"
#include "generation/ModosGenerar.h"

namespace zel {

struct ResultadoBancoGeneracion {
  ResultadoGenerar motor;  // the engine's own account of the run
  std::string mensaje;     // why it did not finish (empty when it did)
};

// Runs the generation on the prepared model with the search depth `potencia`
// (1..6).
ResultadoBancoGeneracion GenerarHorario(uint32_t semilla, ModoGeneracion modo,
                                        int potencia = PARAMETROS_INICIALES.Potencia);

}  // namespace zel
