#include "generation/EstadoGenerar.h"

#include "model/Modelo.h"

namespace zel {

EstadoMotor Motor;
ParametrosMotor Parametros;

void ReiniciarEstadoGenerar() {
  Motor = EstadoMotor{};
  Parametros = ParametrosMotor{};
}

void IniciarCachesProfesores() {
  const std::size_t n = CapProfes > 0 ? static_cast<std::size_t>(CapProfes) : 0;
  Motor.HorasClaseProfCache.assign(n, -1);
  Motor.DiasSinMinimoProf.assign(n, -1);
}

void TrabajoFitCheck() {
  const std::size_t aulas = CapAulas > 0 ? static_cast<std::size_t>(CapAulas) : 0;
  const std::size_t profes = CapProfes > 0 ? static_cast<std::size_t>(CapProfes) : 0;
  if (Motor.EstadoAulas.size() != aulas) Motor.EstadoAulas.assign(aulas, EstadoAula{});
  if (Motor.AlumnosProfAnillo.size() != profes) Motor.AlumnosProfAnillo.assign(profes, 0);
}

}  // namespace zel
