#include "generation/EstadoGenerar.h"

#include "model/Modelo.h"

namespace zel {

EstadoMotor Motor;

void ReiniciarEstadoGenerar() { Motor = EstadoMotor{}; }

void IniciarCachesProfesores() {
  const std::size_t n = CapProfes > 0 ? static_cast<std::size_t>(CapProfes) : 0;
  Motor.HorasClaseProfCache.assign(n, -1);
  Motor.DiasSinMinimoProf.assign(n, -1);
}

}  // namespace zel
