#pragma once
// The one step of the benchmark that runs the generation engine: a whole
// generation in the given mode, headless (GenerarSinPantalla), with a fixed
// seed and search depth, no time limit per ring, no pauses after a failure
// and without the optional warnings of the checks. Labels and incidents stay in memory.

#include <cstdint>
#include <string>

#include "bench/zelterra-bench/OpcionesBanco.h"
#include "generation/Generar.h"
#include "generation/GenerarDialogo.h"
#include "generation/ModosGenerar.h"

namespace zel {

struct ResultadoBancoGeneracion {
  ResultadoGenerar motor;  // the engine's own account of the run
  std::string mensaje;     // why it did not finish (empty when it did)
};

// The parameters of every run of the command line: the dialog's start values
// with the wizard's level applied as the generation dialog applies it
// (AplicarNivelAParametros, without the proposals dialog), the depth of
// --potencia over it, then the benchmark's own: no warnings, no time limit per ring, no pause.
ParametrosGenerar ParametrosBanco(const OpcionesBanco& opciones);

// Runs the generation on the prepared model (by default with the parameters
// of a command line without a level).
ResultadoBancoGeneracion GenerarHorario(
    uint32_t semilla, ModoGeneracion modo,
    const ParametrosGenerar& parametros = ParametrosBanco(OpcionesBanco{}));

}  // namespace zel
