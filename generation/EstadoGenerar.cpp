/*
 * Owns the engine's run state and brings it back to its start values, in full or in parts. Each
 * write to a fit-check array also lists the index it touched, so a later reset restores just those
 * entries. Resizing an array empties its list and clears its clean flag, which makes the next
 * reset sweep the whole array once. Sizing must come before any write, since the writes index
 * unchecked.
 */
#include "generation/EstadoGenerar.h"

#include <algorithm>

#include "generation/FuenteParametros.h"
#include "model/Anillos.h"
#include "model/Modelo.h"

namespace zel {

EstadoMotor Motor;

void ReiniciarEstadoGenerar() {
  // The new record has empty work arrays, so TrabajoFitCheck must size them again before the next
  // fit check. Ring numbering is kept outside Motor and needs its own call.
  Motor = EstadoMotor{};
  ParametrosDialogoGenerar().Reiniciar();
  OlvidarNumeracionAnillos();
}

void IniciarCachesProfesores() {
  // A negative capacity must not reach the cast, where it would become a huge size.
  const std::size_t n = CapProfes > 0 ? static_cast<std::size_t>(CapProfes) : 0;
  Motor.HorasClaseProfCache.assign(n, -1);
  Motor.DiasSinMinimoProf.assign(n, -1);
  OlvidarPartesPuntuadas();
}

void OlvidarPartesPuntuadas() { Motor.Puntuada = CuentaPuntuada{}; }

void AjustarTrabajoFitCheck() {
  const std::size_t aulas = CapAulas > 0 ? static_cast<std::size_t>(CapAulas) : 0;
  const std::size_t profes = CapProfes > 0 ? static_cast<std::size_t>(CapProfes) : 0;
  if (Motor.EstadoAulas.size() != aulas) {
    // New entries hold ProfAnillo 0, a real teacher index, until the next full reset writes
    // SIN_VALOR.
    Motor.EstadoAulas.assign(aulas, EstadoAula{});
    Motor.AulasConProfAnillo.clear();
    Motor.ProfAnilloLimpio = false;
  }
  if (Motor.AlumnosProfAnillo.size() != profes) {
    Motor.AlumnosProfAnillo.assign(profes, 0);
    Motor.ProfesConAlumnos.clear();
    Motor.AlumnosLimpios = false;
  }
}

void FijarProfAnillo(int aula, int32_t profesor) {
  Motor.EstadoAulas[static_cast<std::size_t>(aula)].ProfAnillo = profesor;
  Motor.AulasConProfAnillo.push_back(aula);
}

void SumarAlumnosProfAnillo(int profesor, int alumnos) {
  Motor.AlumnosProfAnillo[static_cast<std::size_t>(profesor)] += alumnos;
  // A teacher added twice is listed twice, which only zeroes the entry twice.
  Motor.ProfesConAlumnos.push_back(profesor);
}

void ReiniciarProfAnillo() {
  if (Motor.ProfAnilloLimpio) {
    for (int32_t a : Motor.AulasConProfAnillo) Motor.EstadoAulas[a].ProfAnillo = SIN_VALOR;
  } else {
    for (EstadoAula& e : Motor.EstadoAulas) e.ProfAnillo = SIN_VALOR;
    Motor.ProfAnilloLimpio = true;
  }
  Motor.AulasConProfAnillo.clear();
}

void ReiniciarAlumnosProfAnillo() {
  if (Motor.AlumnosLimpios) {
    for (int32_t p : Motor.ProfesConAlumnos) Motor.AlumnosProfAnillo[p] = 0;
  } else {
    std::fill(Motor.AlumnosProfAnillo.begin(), Motor.AlumnosProfAnillo.end(), 0);
    Motor.AlumnosLimpios = true;
  }
  Motor.ProfesConAlumnos.clear();
}

}  // namespace zel
