// Candidate teachers of '*' lines. A line holds one use of its chosen
// teacher in its teacher-subject line for as long as some session of the line
// carries that chosen teacher: the use is taken when the first session gets
// the teacher and given back when the last one loses it, so taking and giving
// back always count the same unit (the line) and UsosProf cannot drift past
// the teacher's allowance.

#include <vector>

#include "generation/ProfIndet.h"
#include "model/AnillosRecorrido.h"

namespace zel {

namespace {

bool EnRango(int i) { return i >= 0 && i <= UltimaSesion && i < CapSesiones && SesionesHorario; }

RegAsigProf* RegistroDe(const Sesion& s) {
  if (!AsigProfs || s.IndiceAsigProf < 0 || s.IndiceAsigProf >= CapAsigProf) return nullptr;
  RegAsigProf& reg = AsigProfs[s.IndiceAsigProf];
  return reg.ID == SIN_VALOR ? nullptr : &reg;
}

// The teacher-subject record of a line: that of its first session with one.
RegAsigProf* RegistroDeLinea(int linea) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    if (SesionesHorario[i].Linea == linea) {
      if (RegAsigProf* reg = RegistroDe(SesionesHorario[i])) return reg;
    }
  }
  return nullptr;
}

bool LineaLlevaProfesor(int linea, int profesor) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (s.Linea == linea && s.Prof == INDETERMINADO && s.ProfElegido == profesor) return true;
  }
  return false;
}

void CambiaUso(RegAsigProf* reg, int profesor, int delta) {
  if (!reg) return;
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    if (reg->IdsProf[k] != profesor) continue;
    if (delta < 0 && reg->UsosProf[k] == 0) continue;
    if (delta > 0 && reg->UsosProf[k] == 255) return;
    reg->UsosProf[k] = static_cast<uint8_t>(reg->UsosProf[k] + delta);
    return;
  }
}

// Clears the chosen teacher of the line's unplaced sessions (all sessions
// when `todas`); gives the use back when no session keeps it.
void SueltaProfesorLinea(int linea, bool todas) {
  int profesor = SIN_VALOR;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    Sesion& s = SesionesHorario[i];
    if (s.Linea != linea || s.Prof != INDETERMINADO || s.ProfElegido >= INDETERMINADO) continue;
    if (!todas && s.Celda != -1) continue;
    profesor = s.ProfElegido;
    s.ProfElegido = SIN_VALOR;
  }
  if (profesor != SIN_VALOR && !LineaLlevaProfesor(linea, profesor)) {
    CambiaUso(RegistroDeLinea(linea), profesor, -1);
  }
}

// Gives every session of the line the chosen teacher; the line takes one use
// of it unless it held it already, and gives back the use of a teacher it
// held before.
void TomaProfesorLinea(int linea, int profesor, RegAsigProf* reg) {
  const bool yaLoLlevaba = LineaLlevaProfesor(linea, profesor);
  std::vector<int> anteriores;
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    Sesion& s = SesionesHorario[i];
    if (s.Linea != linea) continue;
    if (s.Prof == INDETERMINADO && s.ProfElegido < INDETERMINADO && s.ProfElegido != profesor) {
      anteriores.push_back(s.ProfElegido);
    }
    s.ProfElegido = profesor;
  }
  for (int anterior : anteriores) {
    if (!LineaLlevaProfesor(linea, anterior)) CambiaUso(reg, anterior, -1);
  }
  if (!yaLoLlevaba) CambiaUso(reg, profesor, +1);
}

// The teacher a placed session of the line already carries; SIN_VALOR none.
int ProfesorDeLineaColocada(int linea) {
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    const Sesion& s = SesionesHorario[i];
    if (s.Linea == linea && s.Celda != -1 && s.Prof == INDETERMINADO &&
        s.ProfElegido < INDETERMINADO) {
      return s.ProfElegido;
    }
  }
  return SIN_VALOR;
}

bool EnAmbito(const Sesion& s, const Sesion& a, int ncon) {
  if (s.Linea == SIN_VALOR || s.Linea < 0 || s.Linea >= CapLineas) return false;
  if (ncon == SIN_VALOR) return s.Linea == a.Linea;
  return s.NCON == ncon;
}

// Whether some other member of i's ring already uses teacher t.
bool BloqueadoEnAnillo(int i, int t) {
  const Sesion& si = SesionesHorario[i];
  bool bloqueado = false;
  bool primero = true;
  RecorreAnillo(i, [&](int j) {
    if (primero) {
      primero = false;
      return true;
    }
    const Sesion& m = SesionesHorario[j];
    if (m.Aula < INDETERMINADO && m.Aula == si.Aula) return false;
    if (m.Prof == t || m.ProfReasig == t || m.ProfElegido == t) {
      bloqueado = true;
      return false;
    }
    return true;
  });
  return bloqueado;
}

void AsignaSesion(int i) {
  const Sesion& s = SesionesHorario[i];
  if (s.Prof < INDETERMINADO) return;
  if (s.Prof == INDETERMINADO && s.ProfElegido < INDETERMINADO) return;
  RegAsigProf* reg = RegistroDe(s);
  if (!reg) return;
  // A placed session of the line holds its teacher in the occupancy: the
  // line's other sessions follow it rather than switch it under the grid.
  const int colocado = ProfesorDeLineaColocada(s.Linea);
  if (colocado != SIN_VALOR) {
    TomaProfesorLinea(s.Linea, colocado, reg);
    return;
  }
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    const int t = reg->IdsProf[k];
    if (t == SIN_VALOR || t < 0 || t >= INDETERMINADO) continue;
    if (reg->UsosProf[k] >= reg->NGR[k]) continue;
    if (BloqueadoEnAnillo(i, t)) continue;
    TomaProfesorLinea(s.Linea, t, reg);
    return;
  }
}

}  // namespace

int AsignarProfIndet(int a, int intento) {
  if (!EnRango(a)) return intento == 0 ? 1 : 0;
  if (intento > 0) return 0;
  const Sesion& sa = SesionesHorario[a];
  const LineaAsig* linea = PunteroLinea(sa.Linea);
  const int ncon = linea ? linea->NCON : SIN_VALOR;

  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    Sesion& s = SesionesHorario[i];
    if (!EnAmbito(s, sa, ncon) || s.Celda != -1) continue;
    if (s.NCONFLEX != SIN_VALOR && !AnillosIguales(i, a)) continue;
    if (s.Aula == INDETERMINADO) s.AulaElegida = SIN_VALOR;
    if (s.Prof == INDETERMINADO && s.ProfElegido < INDETERMINADO)
      SueltaProfesorLinea(s.Linea, false);
  }
  for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
    if (EnAmbito(SesionesHorario[i], sa, ncon)) AsignaSesion(i);
  }
  return 1;
}

void DevolverUsosAnillo(int a) {
  if (!EnRango(a)) return;
  std::vector<int> lineas;
  RecorreAnillo(a, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    if (EsMiembroReal(m) && m.Prof == INDETERMINADO && m.ProfElegido < INDETERMINADO) {
      lineas.push_back(m.Linea);
    }
    return true;
  });
  for (int linea : lineas) SueltaProfesorLinea(linea, false);
}

void SoltarProfElegido(int i) {
  if (!EnRango(i)) return;
  Sesion& s = SesionesHorario[i];
  if (s.Prof != INDETERMINADO || s.ProfElegido >= INDETERMINADO) {
    s.ProfElegido = SIN_VALOR;
    return;
  }
  const int profesor = s.ProfElegido;
  s.ProfElegido = SIN_VALOR;
  if (!LineaLlevaProfesor(s.Linea, profesor)) CambiaUso(RegistroDeLinea(s.Linea), profesor, -1);
}

}  // namespace zel
