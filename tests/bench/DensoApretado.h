#pragma once
// The dense sample school as a depth-2 run leaves it: tightly packed, rings
// busy almost everywhere, some rings unplaced, rooms to be chosen and '*'
// lines. The leaf shortcuts of the search are tried against it.

#include <sstream>
#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "storage/Reinicio.h"

namespace zel {

inline OpcionesBanco OpcionesDensoApretado() {
  OpcionesBanco o;
  o.documento = std::string(ZEL_ESCUELAS_DIR) + "/DENSO.DAT";
  o.semilla = 2;
  o.potencia = 2;
  return o;
}

// Loads and generates the school; empty when that went well, else why not.
inline std::string CargaDensoApretado(const OpcionesBanco& o = OpcionesDensoApretado()) {
  if (ReiniciarPrograma() != 1) return "the program could not be reset";
  std::ostringstream linea, errores;
  if (EjecutarBanco(o, linea, errores) != BANCO_BIEN)
    return errores.str().empty() ? "the run failed" : errores.str();
  return "";
}

}  // namespace zel
