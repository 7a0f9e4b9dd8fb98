#include "bench/zelterra-bench/GeneracionBanco.h"

namespace zel {

// The main loop of the engine is not part of this build yet: nothing is
// placed, and the caller says so instead of reporting a result.
ResultadoGeneracion GenerarHorario(uint32_t, const std::string&) {
  ResultadoGeneracion resultado;
  resultado.mensaje = "this build has no generation main loop; the timetable is checked as loaded";
  return resultado;
}

}  // namespace zel
