// The clean-up steps of Regenerar after the matching: conflicts between
// rings, undetermined teachers without a choice, flexible connections and
// rooms chosen twice in one ring.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/Regenerar.h"
#include "model/RegenerarInterno.h"
#include "model/Textos.h"
#include "platform/core/Screen.h"

namespace zel::regenerar {

// The integer percentage is shown once per even value: with a total of 200, i = 3 gives 1 and is
// skipped, i = 4 gives 2 and is shown, and i = 5 gives 2 again and is dropped. The product is
// taken in 64 bits so that a large i cannot overflow.
void Medidor::Muestra(int i) {
  const int porcentaje = static_cast<int>(static_cast<int64_t>(i) * 100 / total_);
  if (porcentaje % 2 != 0 || porcentaje == ultimo_) return;
  ultimo_ = porcentaje;
  screen().setProgress(porcentaje);
}

namespace {

// Kinds of what a cell is held by, in the conflict keys.
enum Clase : int64_t { GRUPO = 0, PROFESOR = 1, AULA = 2, LINEA = 3 };

// Packs class, entity and cell into one sortable number, so entidad must stay below 100000 and
// celda below CELDAS_SEMANA, or two keys would run together. Room 7 becomes (200000 + 7) *
// CELDAS_SEMANA + celda. EsAula and CapacidadEn undo this packing and must change with it.
int64_t Clave(Clase clase, int entidad, int celda) {
  return (static_cast<int64_t>(clase) * 100000 + entidad) * CELDAS_SEMANA + celda;
}

// One cell of one entity held by one ring (`raiz` its lowest index).
struct Entrada {
  int64_t clave;
  int raiz;
  int miembro;
};

// Two rings that clash on key `clave` (v earlier, c later; x and y the
// members that meet there).
struct Choque {
  int v, c, x, y;
  int64_t clave;
};

// Works on a snapshot: raiz_ and entradas_ are filled once and not updated while rings are taken
// out. What is still placed is read from the live stack through Colocado.
class Conflictos {
 public:
  Conflictos() : raiz_(static_cast<size_t>(UltimaSesion + 1), -1) {}

  // The order is fixed: Entradas copies the roots that Raices sets, and Choques needs the entries
  // sorted by key.
  void Resuelve() {
    Raices();
    Entradas();
    std::vector<Choque> choques = Choques();
    // Pairs are taken in stack order. The sort is stable so that a pair clashing on several keys
    // keeps them in key order (group, teacher, room, line), which decides the members x and y
    // looked at first.
    std::stable_sort(choques.begin(), choques.end(), [](const Choque& a, const Choque& b) {
      return a.v != b.v ? a.v < b.v : a.c < b.c;
    });
    Medidor medidor(UltimaSesion);
    for (const Choque& k : choques) {
      medidor.Muestra(k.v);
      // An earlier clash may already have taken out either ring, and then this one is settled.
      if (!Colocado(k.v) || !Colocado(k.c)) continue;
      // The room is counted again because removals may have relieved it. With capacity 2 and rings
      // A, B and C, the pair A-B takes out C's rival B, and A-C then finds two rings and leaves
      // both.
      if (EsAula(k.clave) && RingsEn(k.clave) <= CapacidadEn(k.clave)) continue;
      const bool soloElPosterior =
          SesionesHorario[k.y].NCON != SIN_VALOR && SesionesHorario[k.x].NCON == SIN_VALOR;
      QuitaAnillo(soloElPosterior ? k.v : k.c);
    }
  }

 private:
  // Names each ring by its lowest index, so comparing two roots compares their place in the stack.
  void Raices() {
    for (int s = 0; s <= UltimaSesion; ++s) {
      if (raiz_[static_cast<size_t>(s)] >= 0) continue;
      std::vector<int> miembros;
      RecorreAnillo(s, [&](int i) {
        // An index past the stack ends the walk, since it would also lie outside raiz_.
        if (i > UltimaSesion) return false;
        miembros.push_back(i);
        return true;
      });
      const int raiz = *std::min_element(miembros.begin(), miembros.end());
      for (int m : miembros) raiz_[static_cast<size_t>(m)] = raiz;
    }
  }

  // Lists one entry per cell a placed session covers: a session at cell 10 of length 3 holds 10,
  // 11 and 12, cut off at the end of the week in use.
  void Entradas() {
    const int semana = CeldasSemanaUsadas();
    for (int s = 0; s <= UltimaSesion; ++s) {
      const Sesion& ses = SesionesHorario[s];
      if (!EsMiembroReal(ses) || ses.Celda < 0) continue;
      const int raiz = raiz_[static_cast<size_t>(s)];
      const int grupo = GrupoOcupado(ses);
      const int prof = ProfOcupado(ses);
      const int aula = AulaOcupada(ses);
      for (int c = ses.Celda; c < ses.Celda + ses.Duracion && c < semana; ++c) {
        entradas_.push_back({Clave(LINEA, ses.Linea, c), raiz, s});
        // An entity that is SIN_VALOR holds nothing and so cannot clash. The line key has no such
        // test, so two rings of one line clash even without group, teacher or room.
        if (grupo != SIN_VALOR) entradas_.push_back({Clave(GRUPO, grupo, c), raiz, s});
        if (prof != SIN_VALOR) entradas_.push_back({Clave(PROFESOR, prof, c), raiz, s});
        if (aula != SIN_VALOR) entradas_.push_back({Clave(AULA, aula, c), raiz, s});
      }
    }
    // Sorting by root within a key makes the earlier ring come first in each pair, and sorting by
    // member makes the entry that survives below the ring's lowest member there.
    std::sort(entradas_.begin(), entradas_.end(), [](const Entrada& a, const Entrada& b) {
      return a.clave != b.clave ? a.clave < b.clave
                                : (a.raiz != b.raiz ? a.raiz < b.raiz : a.miembro < b.miembro);
    });
    // One entry per ring and key: a ring is counted once in a room's cell.
    entradas_.erase(std::unique(entradas_.begin(), entradas_.end(),
                                [](const Entrada& a, const Entrada& b) {
                                  return a.clave == b.clave && a.raiz == b.raiz;
                                }),
                    entradas_.end());
  }

  // Every pair of rings that share a key; for a room only where more rings
  // hold the cell than the room takes.
  std::vector<Choque> Choques() const {
    std::vector<Choque> choques;
    size_t i = 0;
    while (i < entradas_.size()) {
      size_t j = i;
      while (j < entradas_.size() && entradas_[j].clave == entradas_[i].clave) ++j;
      const int64_t clave = entradas_[i].clave;
      // Three groups, teachers or lines entries on one key give the pairs 0-1, 0-2 and 1-2. A room
      // cell held by two rings with capacity 2 gives none.
      if (j - i > 1 && (!EsAula(clave) || static_cast<int>(j - i) > CapacidadEn(clave))) {
        for (size_t a = i; a < j; ++a)
          for (size_t b = a + 1; b < j; ++b)
            choques.push_back({entradas_[a].raiz, entradas_[b].raiz, entradas_[a].miembro,
                               entradas_[b].miembro, clave});
      }
      i = j;
    }
    return choques;
  }

  static bool EsAula(int64_t clave) {
    return clave / CELDAS_SEMANA / 100000 == static_cast<int64_t>(AULA);
  }

  static int CapacidadEn(int64_t clave) {
    const int aula = static_cast<int>(clave / CELDAS_SEMANA % 100000);
    const int celda = static_cast<int>(clave % CELDAS_SEMANA);
    return CapacidadAula(Aulas[aula].Cuadricula, celda, 1);
  }

  // Rings still placed that hold the key's cell.
  int RingsEn(int64_t clave) const {
    // Only the key is compared, so the zeros in the probe do not matter; the search relies on
    // entradas_ being sorted by key first.
    auto rango =
        std::equal_range(entradas_.begin(), entradas_.end(), Entrada{clave, 0, 0},
                         [](const Entrada& a, const Entrada& b) { return a.clave < b.clave; });
    int cuenta = 0;
    for (auto it = rango.first; it != rango.second; ++it)
      if (Colocado(it->raiz)) ++cuenta;
    return cuenta;
  }

  // One real member with a cell is enough, and the walk stops there. A ring of fillers alone
  // counts as not placed.
  static bool Colocado(int raiz) {
    bool colocado = false;
    RecorreAnillo(raiz, [&](int i) {
      const Sesion& s = SesionesHorario[i];
      colocado = EsMiembroReal(s) && s.Celda >= 0;
      return !colocado;
    });
    return colocado;
  }

  std::vector<int> raiz_;
  std::vector<Entrada> entradas_;
};

bool ProfValido(int p) { return p >= 0 && p < NumProfes && p < CapProfes && Profes[p].ID == p; }

// The session's own teacher goes before the chosen one, which counts only when the own one is not
// a valid index.
int ProfDe(const Sesion& s) {
  if (ProfValido(s.Prof)) return s.Prof;
  if (ProfValido(s.ProfElegido)) return s.ProfElegido;
  return SIN_VALOR;
}

// Looks the session's line up again from its subject, group, teacher and
// connection; keeps its own line and room when none is found.
void ResuelveLinea(Sesion& o) {
  if (o.Asig < 0 || o.Asig >= NumNomAsig || o.Asig >= CapNomAsig) return;
  char asig[sizeof(NomAsig::ABREV)];
  // Group and teacher start as empty text, so an index out of range enters the lookup as blank
  // instead of reading past the tables.
  char grup[sizeof(HorarioEntidad::ABREV)] = "";
  char prof[sizeof(HorarioEntidad::ABREV)] = "";
  CopiaTexto(asig, Campo(NomAsignaturas[o.Asig].ABREV));
  if (o.Grupo >= 0 && o.Grupo < NumGrupos && o.Grupo < CapGrupos)
    CopiaTexto(grup, Campo(Grupos[o.Grupo].ABREV));
  if (o.Prof == INDETERMINADO)
    CopiaTexto(prof, "*");
  else if (ProfValido(o.Prof))
    CopiaTexto(prof, Campo(Profes[o.Prof].ABREV));
  const int linea = BuscaLineaAsigConex(asig, grup, prof, o.NCON);
  if (linea >= 0 && linea < NumLineas && linea < CapLineas) {
    o.Linea = linea;
    o.Aula = Lineas[linea].IdAula;
  }
}

}  // namespace

void ResuelveConflictos() {
  if (SesionesHorario == nullptr || UltimaSesion < 0) return;
  Conflictos().Resuelve();
}

void QuitaProfesoresSinElegir() {
  for (int s = 0; s <= UltimaSesion; ++s) {
    const Sesion& ses = SesionesHorario[s];
    if (EsMiembroReal(ses) && ses.Celda >= 0 && ses.Prof == INDETERMINADO &&
        ses.ProfElegido == SIN_VALOR)
      QuitaAnillo(s);
  }
}

void RecuperaConexionesFlexibles() {
  Medidor medidor(UltimaSesion);
  for (int o = 0; o <= UltimaSesion; ++o) {
    medidor.Muestra(o);
    Sesion& ses = SesionesHorario[o];
    if (!EsMiembroReal(ses) || ses.Celda < 0 || ses.NCONFLEX == SIN_VALOR) continue;
    const Sesion* guardada = nullptr;
    for (int k = 0; k <= UltimaGuardada && guardada == nullptr; ++k) {
      const Sesion& g = SesionesGuardadas[k];
      if (g.NCONFLEX == ses.NCONFLEX && g.Fila == ses.Fila && g.Columna == ses.Columna &&
          g.Asig == ses.Asig && g.Grupo == ses.Grupo && g.Prof == ses.Prof)
        guardada = &g;
    }
    if (guardada == nullptr) continue;
    const Sesion propia = ses;
    // The whole saved record is copied, then the fields tied to the rebuilt stack are put back:
    // the saved Siguiente is an index into the old stack and would break the ring. Linea and Aula
    // are restored before ResuelveLinea because they are what remains when it finds no line.
    ses = *guardada;
    ses.Siguiente = propia.Siguiente;
    ses.Auxiliar = propia.Auxiliar;
    ses.Linea = propia.Linea;
    ses.Aula = propia.Aula;
    ses.Marcas &= static_cast<uint8_t>(~MARCA_BUSQUEDA);
    ResuelveLinea(ses);
  }
}

void QuitaAulasElegidasRepetidas() {
  for (int v = 0; v <= UltimaSesion; ++v) {
    const Sesion& sv = SesionesHorario[v];
    if (!EsMiembroReal(sv) || sv.Celda < 0) continue;
    const int profV = ProfDe(sv);
    if (profV == SIN_VALOR) continue;
    bool repetida = false;
    RecorreAnillo(v, [&](int l) {
      if (l == v) return true;
      const Sesion& sl = SesionesHorario[l];
      const int profL = ProfDe(sl);
      if (!EsMiembroReal(sl) || profL == SIN_VALOR) return true;
      // Values from INDETERMINADO up are not real room choices and do not count as repeated. Two
      // members with the same teacher may share a room.
      repetida =
          sl.AulaElegida < INDETERMINADO && sl.AulaElegida == sv.AulaElegida && profL != profV;
      return !repetida;
    });
    if (!repetida) continue;
    QuitaAnillo(v);
    // The ring is walked again after its removal, so this needs QuitaAnillo to leave the Siguiente
    // links in place.
    RecorreAnillo(v, [](int i) {
      if (EsMiembroReal(SesionesHorario[i])) SesionesHorario[i].AulaElegida = SIN_VALOR;
      return true;
    });
  }
}

}  // namespace zel::regenerar
