#pragma once
// Command line of the benchmark:
//   zelterra-bench DOCUMENT.DAT [--seed N] [--mode MODE] [--level N] [--potencia N]
//                  [--then MODE]... [--out RESULT.DAT] [--check-score]

#include <cstdint>
#include <string>
#include <vector>

#include "generation/ModosGenerar.h"
#include "model/Seams.h"

namespace zel {

struct OpcionesBanco {
  std::string documento;
  uint32_t semilla = 1;
  ModoGeneracion modo = ModoGeneracion::PonerTodas;  // named on the command line
  std::string salida;                                // empty: the result is not saved
  // The generation wizard's level, 1 to 4 on the command line (quick trial,
  // medium normal, medium strong, high); none by default.
  NivelAsistente nivel = NivelAsistente::Ninguno;
  // Further runs on the result, in order, as a planner runs "PonerNoColocadas"
  // after a first generation.
  std::vector<ModoGeneracion> despues;
  // Depth of the displacement search, 1 to 6; 0 (not given) keeps the
  // level's depth, or the engine's start value.
  int potencia = 0;
  // A debug switch: every score the advanced mode keeps while it runs (each
  // proposal, and the timetable at the start of each placement) is compared
  // with a whole count of the timetable; a difference fails the run.
  bool verificarPuntuacion = false;
};

// Reads the arguments after the program name. Returns false with `error`
// saying what is wrong (unknown option, missing value, bad number or mode,
// no document or two of them).
bool LeerOpcionesBanco(int argc, const char* const* argv, OpcionesBanco& opciones,
                       std::string& error);

// The usage text.
const char* UsoBanco();

}  // namespace zel
