#pragma once
// Helpers shared by the files of the fit check.

#include "model/Modelo.h"

namespace zel {

// Inline: every fit check and conflict search starts with it.
inline bool SesionValidaMotor(int i) {
  return SesionesHorario && i >= 0 && i < CapSesiones && i <= UltimaSesion;
}
// A room slot the engine work arrays cover.
bool AulaDeTrabajo(int aula);
// Every real member of m's ring with an undetermined room and the same own
// teacher or the same chosen teacher (below INDETERMINADO) gets `aula`.
void CompartirAulaEnAnillo(int m, int prof, int profElegido, int aula);
// Chooses a room for member m over [x, x + len): its index, or SIN_VALOR.
int EligeAula(int m, int x, int len, int8_t preferencias);

}  // namespace zel
