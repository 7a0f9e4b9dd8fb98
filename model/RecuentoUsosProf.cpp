/*
 * Recounts candidate-teacher uses in two passes: sessions are first gathered by line, then each
 * line with a valid record adds one use per distinct teacher to it.
 */
#include "model/RecuentoUsosProf.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "model/Modelo.h"

namespace zel {

namespace {

bool RegistroValido(int indice) {
  return AsigProfs && indice >= 0 && indice < CapAsigProf && AsigProfs[indice].ID != SIN_VALOR;
}

struct UsoLinea {
  int registro = -1;            // teacher-subject line of the line's first session with one
  std::vector<int> profesores;  // chosen teachers its sessions carry
};

void AnotaUso(RegAsigProf& registro, int profesor) {
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    if (registro.IdsProf[k] != profesor) continue;
    // The count stops at 255 instead of going past it; a teacher found in no slot adds nothing.
    if (registro.UsosProf[k] < 255) ++registro.UsosProf[k];
    return;
  }
}

}  // namespace

void RecuentaUsosProf() {
  if (!AsigProfs) return;
  for (int r = 0; r < CapAsigProf; ++r)
    std::memset(AsigProfs[r].UsosProf, 0, sizeof AsigProfs[r].UsosProf);
  if (!SesionesHorario) return;

  std::map<int, UsoLinea> lineas;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (s.Linea < 0 || s.Linea >= CapLineas || s.Prof != INDETERMINADO) continue;
    UsoLinea& uso = lineas[s.Linea];
    // Comes before the test of the chosen teacher, because a session without one can still supply
    // the line's record.
    if (uso.registro < 0 && RegistroValido(s.IndiceAsigProf)) uso.registro = s.IndiceAsigProf;
    if (s.ProfElegido < 0 || s.ProfElegido >= INDETERMINADO) continue;
    // Sessions of one line with teachers 4, 4 and 7 leave 4 and 7 here, one use each.
    if (std::find(uso.profesores.begin(), uso.profesores.end(), s.ProfElegido) ==
        uso.profesores.end()) {
      uso.profesores.push_back(s.ProfElegido);
    }
  }
  for (const auto& [linea, uso] : lineas) {
    if (uso.registro < 0) continue;
    for (int profesor : uso.profesores) AnotaUso(AsigProfs[uso.registro], profesor);
  }
}

}  // namespace zel
