#include "generation/HojaSinRastro.h"

#include <iterator>

#include "generation/CabeSesionInterno.h"
#include "generation/Criterios.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"

namespace zel {

namespace {

// The occupant of a group or teacher cell that another ring holds. Inlined:
// the leaves ask it for every cell of every member at every candidate cell,
// and most cells asked about are free, which the first comparisons settle.
[[gnu::always_inline]] inline bool Ocupante(const int32_t* oc, int celda, int m, int& o) {
  if (!oc || static_cast<unsigned>(celda) >= static_cast<unsigned>(CELDAS_SEMANA)) return false;
  o = oc[celda];
  if (o < 0 || o >= CapSesiones) return false;
  // A ring never stands in its own way.
  return !MismoAnillo(o, m);
}

// The group and teacher rows a member uses (null when the entity is absent),
// chosen as the fit check chooses them.
struct Filas {
  const int32_t* grupo = nullptr;
  const int32_t* profesor = nullptr;
};

inline const int32_t* FilaDe(const HorarioEntidad* entidades, int capacidad, int id) {
  if (!entidades || id < 0 || id >= INDETERMINADO || id >= capacidad) return nullptr;
  return entidades[id].Ocupacion;
}

[[gnu::always_inline]] inline Filas FilasDe(const Sesion& s) {
  Filas f;
  const int g = s.GrupoReasig < INDETERMINADO ? s.GrupoReasig : s.Grupo;
  f.grupo = FilaDe(Grupos, CapGrupos, g);
  int p = s.ProfReasig < INDETERMINADO ? s.ProfReasig : s.Prof;
  if (p == INDETERMINADO || p == SIN_VALOR) p = s.Prof == INDETERMINADO ? s.ProfElegido : SIN_VALOR;
  f.profesor = FilaDe(Profes, CapProfes, p);
  return f;
}

// Whether the whole check of member m leaves m as it found it: its room is
// fixed and none is chosen (a choice is written, a refusal clears it), and a
// teacher is there (a '*' line without one writes an incident).
bool MiembroSinRastro(const Sesion& s) {
  if (s.Linea == SIN_VALOR) return true;  // fillers are not checked
  if (!EsMiembroReal(s)) return false;
  const bool sinProfesor =
      s.Prof == INDETERMINADO && s.ProfReasig >= INDETERMINADO && s.ProfElegido >= INDETERMINADO;
  return s.Aula != INDETERMINADO && s.AulaElegida == SIN_VALOR && !sinProfesor;
}

// A group or teacher cell of member m's span held by another ring: the
// member's conflict scan lists that ring or refuses the cell. A member whose
// twin test lets it through at once never reaches the scan.
bool MiembroTopa(int m, int x0) {
  if (!SesionValidaMotor(m)) return false;
  const Sesion& s = SesionesHorario[m];
  if (s.TIPO != 'G' && s.Grupo >= INDETERMINADO && s.Prof >= INDETERMINADO && s.Aula == SIN_VALOR)
    return false;
  const Filas f = FilasDe(s);
  const int x = x0 + UnidadDuracion() * (s.Desplazamiento + s.Pieza);
  const int fin = x + LongitudSesion(s);
  for (int c = x; c < fin; ++c) {
    int o;
    if (Ocupante(f.grupo, c, m, o) || Ocupante(f.profesor, c, m, o)) return true;
  }
  return false;
}

}  // namespace

bool OcupadaSinRastro(int a, int x0) {
  if (x0 < 0 || x0 >= CELDAS_SEMANA || !SesionValidaMotor(a)) return false;
  bool sinRastro = true, topa = false;
  RecorreAnillo(a, [&](int m) {
    sinRastro = MiembroSinRastro(SesionesHorario[m]);
    if (sinRastro && !topa && SesionesHorario[m].Linea != SIN_VALOR) topa = MiembroTopa(m, x0);
    return sinRastro;
  });
  return sinRastro && topa;
}

bool PrepararAnillo(int a, AnilloPreparado& preparado) {
  preparado.anillo = a;
  preparado.cuenta = 0;
  preparado.sinRastro = -1;
  if (!SesionValidaMotor(a)) return false;
  bool cabe = true;
  RecorreAnillo(a, [&](int m) {
    // As OcupadaSinRastro: fillers are not looked at, and neither is a
    // member MiembroTopa lets through at once.
    if (SesionesHorario[m].Linea == SIN_VALOR || !SesionValidaMotor(m)) return true;
    const Sesion& s = SesionesHorario[m];
    if (s.TIPO != 'G' && s.Grupo >= INDETERMINADO && s.Prof >= INDETERMINADO && s.Aula == SIN_VALOR)
      return true;
    if (preparado.cuenta >= static_cast<int>(std::size(preparado.miembros))) {
      cabe = false;
      return false;
    }
    const Filas f = FilasDe(s);
    preparado.miembros[preparado.cuenta++] = {
        m, f.grupo, f.profesor, UnidadDuracion() * (s.Desplazamiento + s.Pieza), LongitudSesion(s)};
    return true;
  });
  return cabe;
}

bool AnilloSinRastro(int a) {
  bool sinRastro = true;
  RecorreAnillo(a, [&](int m) {
    sinRastro = MiembroSinRastro(SesionesHorario[m]);
    return sinRastro;
  });
  return sinRastro;
}

}  // namespace zel
