#pragma once
// Command line of the benchmark:
//   zelterra-bench DOCUMENT.DAT [--seed N] [--mode MODE] [--potencia N] [--out RESULT.DAT]

#include <cstdint>
#include <string>

#include "generation/ModosGenerar.h"
#include "generation/ParametrosMotor.h"

namespace zel {

struct OpcionesBanco {
  std::string documento;
  uint32_t semilla = 1;
  ModoGeneracion modo = ModoGeneracion::PonerTodas;  // named on the command line
  std::string salida;                                // empty: the result is not saved
  int potencia = PARAMETROS_INICIALES.Potencia;      // depth of the search, 1..6
};

// Reads the arguments after the program name. Returns false with `error`
// saying what is wrong (unknown option, missing value, bad number or mode,
// no document or two of them).
bool LeerOpcionesBanco(int argc, const char* const* argv, OpcionesBanco& opciones,
                       std::string& error);

// The usage text.
const char* UsoBanco();

}  // namespace zel
