// Ring tests used by the search and the views, the alternate-days test, and
// the bookkeeping of the teacher chosen for an undetermined-teacher line.

#include <cstring>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/MiembrosAsignatura.h"

namespace zel {
namespace {

bool Valida(const HorarioEntidad* entidades, int capacidad, int v) {
  return v >= 0 && v < INDETERMINADO && v < capacidad && entidades && entidades[v].ID != SIN_VALOR;
}

constexpr int MAX_LISTA_ANILLO = 200;

// Members of a's ring at `celda` that pass `admite`, at most 200.
template <class Admite>
int ListaEnCelda(int a, int celda, int* lista, Admite admite) {
  int n = 0;
  RecorreAnillo(a, [&](int i) {
    const Sesion& s = SesionesHorario[i];
    if (EsMiembroReal(s) && s.Celda == celda && admite(s)) lista[n++] = i;
    return n < MAX_LISTA_ANILLO;
  });
  return n;
}

// Every session of `de` finds a partner in `en` for which igual() holds.
template <class Igual>
bool TodasEn(const int* de, int nDe, const int* en, int nEn, Igual igual) {
  for (int i = 0; i < nDe; ++i) {
    bool hallada = false;
    for (int j = 0; j < nEn && !hallada; ++j) hallada = igual(de[i], en[j]);
    if (!hallada) return false;
  }
  return true;
}

template <class Admite, class Igual>
int IgualesEnCelda(int a, int b, int celdaA, int celdaB, Admite admite, Igual igual) {
  if (a < 0 || b < 0 || celdaA < 0 || celdaB < 0) return 0;
  int listaA[MAX_LISTA_ANILLO];
  int listaB[MAX_LISTA_ANILLO];
  const int nA = ListaEnCelda(a, celdaA, listaA, admite);
  const int nB = ListaEnCelda(b, celdaB, listaB, admite);
  if (nA != nB) return 0;
  return TodasEn(listaA, nA, listaB, nB, igual) && TodasEn(listaB, nB, listaA, nA, igual) ? 1 : 0;
}

// The entity filter of the ring equality tests.
bool PerteneceA(const Sesion& s, const HorarioEntidad* entidades, int clave) {
  auto es = [clave](int v) { return v < INDETERMINADO && v == clave; };
  if (entidades == Profes) return es(s.ProfReasig) || es(s.Prof) || es(s.ProfElegido);
  if (entidades == Grupos) return es(s.GrupoReasig) || es(s.Grupo);
  if (entidades == Aulas) return es(s.AulaReasig) || es(s.Aula) || es(s.AulaElegida);
  return true;
}

// Whether a day of `ocupacion` holds a session whose ring has a member of
// s's subject and group. `miembros`: those members by ring number, when the
// numbering is in force (otherwise each occupant's ring is walked).
bool DiaTomado(const int32_t* ocupacion, int dia, const Sesion& s,
               const MiembrosAsignatura& miembros) {
  if (miembros.conocidos && miembros.Ninguno()) return false;
  const int celdasDia = 2 * NumHoras;
  int ultimaVista = -1;
  for (int c = dia * celdasDia; c < (dia + 1) * celdasDia && c < CELDAS_SEMANA; ++c) {
    const int v = ocupacion[c];
    if (v < 0 || v >= CapSesiones || v == ultimaVista) continue;
    ultimaVista = v;
    const int32_t anillo = miembros.conocidos ? NumeroDeAnillo(v) : -1;
    if (anillo >= 0) {
      if (miembros.EnAnillo(anillo)) return true;
      continue;
    }
    bool tomado = false;
    RecorreAnillo(v, [&](int i) {
      const Sesion& o = SesionesHorario[i];
      tomado = EsMiembroReal(o) && o.Asig == s.Asig && o.Grupo == s.Grupo;
      return !tomado;
    });
    if (tomado) return true;
  }
  return false;
}

}  // namespace

namespace {

// Whether a field names an entity (neither empty nor undetermined).
bool Nombra(int32_t valor) { return valor >= 0 && valor < INDETERMINADO; }

const int32_t* FilaDe(const HorarioEntidad* entidades, int capacidad, int32_t id) {
  return id < capacidad ? entidades[id].Ocupacion : nullptr;
}

}  // namespace

const int32_t* OcupacionParaAlternancia(const Sesion& s) {
  // The first field that names an entity, in this order, picks the row.
  if (Nombra(s.GrupoReasig)) return FilaDe(Grupos, CapGrupos, s.GrupoReasig);
  if (Nombra(s.Grupo)) return FilaDe(Grupos, CapGrupos, s.Grupo);
  if (Nombra(s.ProfReasig)) return FilaDe(Profes, CapProfes, s.ProfReasig);
  if (Nombra(s.Prof)) return FilaDe(Profes, CapProfes, s.Prof);
  if (Nombra(s.ProfElegido)) return FilaDe(Profes, CapProfes, s.ProfElegido);
  if (Nombra(s.AulaReasig)) return FilaDe(Aulas, CapAulas, s.AulaReasig);
  if (Nombra(s.Aula)) return FilaDe(Aulas, CapAulas, s.Aula);
  if (Nombra(s.AulaElegida)) return FilaDe(Aulas, CapAulas, s.AulaElegida);
  return nullptr;
}

namespace {

bool TieneAlternancia(const LineaAsig* linea) {
  if (!linea) return false;
  for (int e = 0; e < 10; ++e) {
    if (linea->CodigoPref[4 * e] == 'T') return true;
  }
  return false;
}

}  // namespace

int GrupoOcupado(const Sesion& s) {
  if (Valida(Grupos, CapGrupos, s.GrupoReasig)) return s.GrupoReasig;
  if (Valida(Grupos, CapGrupos, s.Grupo)) return s.Grupo;
  return SIN_VALOR;
}

int ProfOcupado(const Sesion& s) {
  if (Valida(Profes, CapProfes, s.ProfReasig)) return s.ProfReasig;
  if (Valida(Profes, CapProfes, s.Prof)) return s.Prof;
  if (s.Prof == INDETERMINADO && Valida(Profes, CapProfes, s.ProfElegido)) return s.ProfElegido;
  return SIN_VALOR;
}

int AulaOcupada(const Sesion& s) {
  if (Valida(Aulas, CapAulas, s.AulaReasig)) return s.AulaReasig;
  if (Valida(Aulas, CapAulas, s.Aula)) return s.Aula;
  if (s.Aula == INDETERMINADO && Valida(Aulas, CapAulas, s.AulaElegida)) return s.AulaElegida;
  return SIN_VALOR;
}

int CompruebaDiasAlternos(const Sesion& s, int celda, uint8_t nivel) {
  // Every way out before the days are looked at answers 3; the cheap ones
  // come first (the search asks for every member at every candidate cell).
  if (s.TIPO == 'G' || NumDias <= 2 || NumHoras <= 0 || celda < 0) return 3;
  const LineaAsig* linea = EsMiembroReal(s) ? PunteroLinea(s.Linea) : nullptr;
  if (!linea) return 3;
  const bool alt = TieneAlternancia(linea);
  if (alt) nivel = 3;
  if (nivel == 0) return 3;
  const InfoSesAsig* info = PunteroInfoSesAsig(s.Linea);
  const int n = info ? info->SesionesSemana : 0;
  if (n <= 1) return 3;
  if ((NumDias == 3 && n != 2) || (NumDias > 3 && NumDias - n < 2)) return 3;
  const int32_t* ocupacion = OcupacionParaAlternancia(s);
  if (!ocupacion) return 3;

  const int d = celda / (2 * NumHoras);
  if (alt && NumDias - n == 2 && NumDias % 2 == 1) return d % 2 == 1 ? -1 : 0;
  const MiembrosAsignatura miembros = MiembrosDeAsignatura(s);
  auto tomado = [&](int dia) {
    return dia >= 0 && dia < NumDias && DiaTomado(ocupacion, dia, s, miembros);
  };
  // Only level 1 looks two days away: the other answers need the days next
  // to d alone (the advanced score asks at level 2 for every session it
  // counts again, the search for every member it tries).
  const bool antes1 = tomado(d - 1), despues1 = tomado(d + 1);
  if (alt) return antes1 || despues1 ? -1 : 2;
  if (nivel >= 2) return antes1 || despues1 ? 0 : 3;
  if (nivel == 1) {
    const bool antes2 = tomado(d - 2), despues2 = tomado(d + 2);
    return (antes1 && antes2) || (despues1 && despues2) || (antes1 && despues1) ? 0 : 1;
  }
  return 3;
}

namespace {

// Sessions x and y of one line held by the same teacher and group, and
// (when `conAula`) in the same room.
bool MismaLineaYOcupantes(int x, int y, bool conAula) {
  const Sesion& p = SesionesHorario[x];
  const Sesion& q = SesionesHorario[y];
  return p.Linea == q.Linea && ProfOcupado(p) == ProfOcupado(q) &&
         GrupoOcupado(p) == GrupoOcupado(q) && (!conAula || AulaOcupada(p) == AulaOcupada(q));
}

}  // namespace

int AnillosIgualesEnCelda(int a, int b, int celdaA, int celdaB) {
  return IgualesEnCelda(
      a, b, celdaA, celdaB, [](const Sesion&) { return true; },
      [](int x, int y) { return SesionesHorario[x].Linea == SesionesHorario[y].Linea; });
}

int AnillosIgualesEnCeldaEntidad(int a, int b, int celdaA, int celdaB,
                                 const HorarioEntidad* entidades, int clave) {
  return IgualesEnCelda(
      a, b, celdaA, celdaB, [&](const Sesion& s) { return PerteneceA(s, entidades, clave); },
      [](int x, int y) { return MismaLineaYOcupantes(x, y, true); });
}

int AnillosIgualesEnCeldaSinAula(int a, int b, int celdaA, int celdaB,
                                 const HorarioEntidad* entidades, int clave) {
  return IgualesEnCelda(
      a, b, celdaA, celdaB, [&](const Sesion& s) { return PerteneceA(s, entidades, clave); },
      [](int x, int y) { return MismaLineaYOcupantes(x, y, false); });
}

void AsignaProfEnlace(int a) {
  if (a < 0 || a >= CapSesiones || !SesionesHorario) return;
  Sesion& s = SesionesHorario[a];
  if (s.ProfReasig < INDETERMINADO || s.Prof < INDETERMINADO || s.Celda == -1) return;
  if (!EsMiembroReal(s)) return;
  for (int i = 0; i < a; ++i) {
    const Sesion& anterior = SesionesHorario[i];
    if (anterior.ProfElegido == s.ProfElegido && anterior.Linea == s.Linea) {
      s.IndiceAsigProf = anterior.IndiceAsigProf;
      return;
    }
  }
  const LineaAsig& linea = Lineas[s.Linea];
  if (linea.PROF[0] != '*' || linea.IdGrupo < 0 || linea.IdGrupo >= CapGrupos) return;
  const HorarioEntidad& grupo = Grupos[linea.IdGrupo];
  for (int r = 0; r < NumAsigProf && r < CapAsigProf; ++r) {
    RegAsigProf& reg = AsigProfs[r];
    if (reg.ID == SIN_VALOR || reg.IdAsig != linea.IdAsig) continue;
    if (std::strncmp(reg.NIVEL, grupo.NIVEL, sizeof reg.NIVEL) != 0) continue;
    if (std::strncmp(reg.CURSO, grupo.CURSO, sizeof reg.CURSO) != 0) continue;
    s.IndiceAsigProf = r;
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      if (reg.IdsProf[k] == s.ProfElegido) {
        if (reg.UsosProf[k] < 255) ++reg.UsosProf[k];
        break;
      }
    }
    return;
  }
}

}  // namespace zel
