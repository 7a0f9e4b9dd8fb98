#include "model/Anillos.h"

#include <algorithm>
#include <vector>

#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/Cuadricula.h"

namespace zel {
namespace {

// Takes an occupancy cell for session `indice` when it is free or already
// held by a member of the same ring.
bool TomaCelda(int32_t& celda, int indice) {
  if (celda == -1 || celda == indice || MismoAnillo(celda, indice)) {
    celda = indice;
    return true;
  }
  return false;
}

bool TomaCeldaAula(int32_t* ocupacion, int capas, int celda, int indice) {
  for (int capa = 0; capa < capas; ++capa) {
    if (TomaCelda(ocupacion[capa * CELDAS_SEMANA + celda], indice)) return true;
  }
  return false;
}

// Entity index for removal: below INDETERMINADO suffices (and inside the
// array, so that a stale index never reaches past it).
int EntidadParaQuitar(int primero, int segundo, int tercero, int capacidad) {
  for (int v : {primero, segundo, tercero}) {
    if (v >= 0 && v < INDETERMINADO) return v < capacidad ? v : SIN_VALOR;
  }
  return SIN_VALOR;
}

// Whether session `indice` (not negative) forms a ring of its own: then no
// other session is in its ring (MismoAnillo answers 0 for every other one),
// and freeing its cells needs no walk around any ring.
bool AnilloDeUno(int indice) {
  return indice >= CapSesiones || SesionesHorario[indice].Siguiente == indice;
}

bool DelAnillo(int v, int indice) { return v >= 0 && (v == indice || MismoAnillo(v, indice)); }

// DelAnillo over the cells of one walk, remembering the answer for the last
// occupant: a session holds several cells in a row, and the answer for a
// ring of several members takes a walk around a ring.
class MiembroDelAnillo {
 public:
  explicit MiembroDelAnillo(int indice) : indice_(indice) {}
  bool operator()(int v) {
    if (v != ultimo_) {
      ultimo_ = v;
      respuesta_ = DelAnillo(v, indice_);
    }
    return respuesta_;
  }

 private:
  int indice_;
  int ultimo_ = -1;  // a free cell, never of the ring
  bool respuesta_ = false;
};

void LiberaCeldasDelAnillo(int32_t* ocupacion, int indice) {
  if (!ocupacion || indice < 0) return;  // no cell holds a negative session
  const int semana = CeldasSemanaUsadas();
  if (AnilloDeUno(indice)) {
    // Without a branch, so that the week is done in vector steps.
    for (int c = 0; c < semana; ++c) ocupacion[c] = ocupacion[c] == indice ? -1 : ocupacion[c];
    return;
  }
  MiembroDelAnillo delAnillo(indice);
  for (int c = 0; c < semana; ++c) {
    if (delAnillo(ocupacion[c])) ocupacion[c] = -1;
  }
}

// Frees the ring's cells of one column (cell c over the layers) and keeps
// the layers packed: the layers above a freed one move down and the top
// layer becomes free. Layers from `alto` up are free already: moving them
// down changes nothing, so only the layers below are walked.
template <class EsDelAnillo>
void LiberaColumna(int32_t* ocupacion, int c, int alto, EsDelAnillo& esDelAnillo) {
  int capa = 0;
  while (capa < alto) {
    if (esDelAnillo(ocupacion[capa * CELDAS_SEMANA + c])) {
      for (int k = capa; k + 1 < alto; ++k) {
        ocupacion[k * CELDAS_SEMANA + c] = ocupacion[(k + 1) * CELDAS_SEMANA + c];
      }
      ocupacion[(alto - 1) * CELDAS_SEMANA + c] = -1;
      --alto;
    } else {
      ++capa;
    }
  }
}

// One layer's part of LiberaCapasDelAnillo's walk. A function of its own so
// that the compiler keeps the walk along the row, in vector steps, instead
// of turning it into a walk down each column.
[[gnu::noinline]] void AnotaCapa(const int32_t* fila, int semana, int capa, int indice, int* alto,
                                 int* suya) {
  for (int c = 0; c < semana; ++c) {
    alto[c] = fila[c] != -1 ? capa + 1 : alto[c];
    suya[c] |= fila[c] == indice ? 1 : 0;
  }
}

void LiberaCapasDelAnillo(int32_t* ocupacion, int indice) {
  if (!ocupacion || indice < 0) return;  // no cell holds a negative session
  const int semana = CeldasSemanaUsadas();
  // Per column, one past the highest layer in use, found with plain
  // comparisons over every layer (a free cell is -1; anything else may be a
  // session, of the ring or not); and whether the column holds the session.
  int alto[CELDAS_SEMANA];
  int suya[CELDAS_SEMANA];
  std::fill_n(alto, semana, 0);
  std::fill_n(suya, semana, 0);
  for (int capa = 0; capa < CAPAS_AULA; ++capa) {
    AnotaCapa(ocupacion + capa * CELDAS_SEMANA, semana, capa, indice, alto, suya);
  }
  if (AnilloDeUno(indice)) {
    // Only the session itself is of the ring: other columns stay as they are.
    auto esLaSesion = [indice](int v) { return v == indice; };
    for (int c = 0; c < semana; ++c) {
      if (suya[c] != 0) LiberaColumna(ocupacion, c, alto[c], esLaSesion);
    }
    return;
  }
  MiembroDelAnillo delAnillo(indice);
  for (int c = 0; c < semana; ++c) {
    if (alto[c] > 0) LiberaColumna(ocupacion, c, alto[c], delAnillo);
  }
}

// The cells a ring holds: the span of every placed real member from its
// cell (the cells PonAnillo wrote for it), each once. A removal frees the
// ring's cells among these only, instead of walking the whole week of every
// row the ring touches.
class CeldasDelAnillo {
 public:
  explicit CeldasDelAnillo(int a) {
    const int semana = CeldasSemanaUsadas();
    // A cell is listed once: it carries this walk's stamp once listed. The
    // stamps outlive the walk, so that no array of the week's length has to
    // be emptied for every ring taken away.
    static uint32_t sellos[CELDAS_SEMANA] = {};
    static uint32_t ultimoSello = 0;
    if (++ultimoSello == 0) {
      std::fill_n(sellos, CELDAS_SEMANA, 0u);
      ultimoSello = 1;
    }
    const uint32_t sello = ultimoSello;
    RecorreAnillo(a, [&](int i) {
      const Sesion& m = SesionesHorario[i];
      if (!EsMiembroReal(m) || m.Celda < 0) return true;
      for (int k = 0; k < m.Duracion; ++k) {
        const int c = m.Celda + k;
        if (c < 0 || c >= semana || sellos[c] == sello) continue;
        sellos[c] = sello;
        celdas_[cuenta_++] = c;
      }
      return true;
    });
  }
  const int* begin() const { return celdas_; }
  const int* end() const { return celdas_ + cuenta_; }

 private:
  int celdas_[CELDAS_SEMANA];
  int cuenta_ = 0;
};

void LiberaCeldasDelAnilloEn(int32_t* ocupacion, int indice, const CeldasDelAnillo& celdas) {
  if (!ocupacion || indice < 0) return;
  MiembroDelAnillo delAnillo(indice);
  for (int c : celdas)
    if (delAnillo(ocupacion[c])) ocupacion[c] = -1;
}

void LiberaCapasDelAnilloEn(int32_t* ocupacion, int indice, const CeldasDelAnillo& celdas) {
  if (!ocupacion || indice < 0) return;
  MiembroDelAnillo delAnillo(indice);
  for (int c : celdas) {
    // One past the highest layer in use in the column.
    int alto = 0;
    for (int capa = 0; capa < CAPAS_AULA; ++capa)
      if (ocupacion[capa * CELDAS_SEMANA + c] != -1) alto = capa + 1;
    if (alto > 0) LiberaColumna(ocupacion, c, alto, delAnillo);
  }
}

bool EscribeMiembro(Sesion& m, int indice, int inicio) {
  const int semana = CeldasSemanaUsadas();
  const int celdasDia = 2 * NumHoras;
  if (inicio < 0 || inicio >= semana || celdasDia <= 0) return false;
  const int dia = inicio / celdasDia;
  const int grupo = GrupoOcupado(m);
  const int prof = ProfOcupado(m);
  const int aula = AulaOcupada(m);
  int capas = 0;
  if (aula != SIN_VALOR && m.Celda >= 0 && m.Celda < CELDAS_SEMANA) {
    const int cuenta = std::min<int>(m.Duracion, CELDAS_SEMANA - m.Celda);
    capas = std::min(CapacidadAula(Aulas[aula].Cuadricula, m.Celda, cuenta), CAPAS_AULA);
  }
  // The member's cells within the week and the ring's start day, in order:
  // one bound worked out once instead of a division per cell.
  const int desde = std::max(m.Celda, 0);
  const int hasta = std::min({m.Celda + m.Duracion, semana, (dia + 1) * celdasDia});
  int32_t* const filaGrupo = grupo != SIN_VALOR ? Grupos[grupo].Ocupacion : nullptr;
  int32_t* const filaProf = prof != SIN_VALOR ? Profes[prof].Ocupacion : nullptr;
  int32_t* const filaAula = aula != SIN_VALOR ? Aulas[aula].Ocupacion : nullptr;
  for (int c = desde; c < hasta; ++c) {
    if (filaGrupo && !TomaCelda(filaGrupo[c], indice)) return false;
    if (filaProf && !TomaCelda(filaProf[c], indice)) return false;
    if (filaAula && !TomaCeldaAula(filaAula, capas, c, indice)) return false;
  }
  return true;
}

}  // namespace

NumeracionAnillos NumerosAnillo;

namespace {

std::vector<int32_t>& Numeros() {
  static std::vector<int32_t> numeros;
  return numeros;
}

std::vector<int32_t>& Miembros() {
  static std::vector<int32_t> miembros;
  return miembros;
}

constexpr int32_t SIN_NUMERO = -2;  // not reached yet
constexpr int32_t RECORRER = -1;    // its links do not come back to it: walked

// Follows the links from `a` (not reached yet) and numbers what it finds,
// each session once: a chain that comes back to a session met on this walk
// closes a ring, numbered by that session; the sessions before it, and a
// chain that leaves the stack or runs into a ring numbered before, never
// come back to themselves and are walked.
void NumeraDesde(int a, int ultima, std::vector<int32_t>& numeros, std::vector<int32_t>& camino) {
  camino.clear();
  int i = a;
  for (;;) {
    numeros[i] = SIN_NUMERO - 1 - static_cast<int32_t>(camino.size());  // on this walk
    camino.push_back(i);
    const int siguiente = SesionesHorario[i].Siguiente;
    if (siguiente < 0 || siguiente > ultima || numeros[siguiente] >= RECORRER) break;
    if (numeros[siguiente] != SIN_NUMERO) {  // met on this walk: a ring closes
      const std::size_t entrada = static_cast<std::size_t>(SIN_NUMERO - 1 - numeros[siguiente]);
      for (std::size_t k = 0; k < camino.size(); ++k)
        numeros[camino[k]] = k < entrada ? RECORRER : siguiente;
      return;
    }
    i = siguiente;
  }
  for (int32_t m : camino) numeros[m] = RECORRER;
}

}  // namespace

void NumerarAnillos() {
  OlvidarNumeracionAnillos();
  if (!SesionesHorario || CapSesiones <= 0) return;
  const int ultima = std::min(UltimaSesion, CapSesiones - 1);
  if (ultima < 0) return;
  std::vector<int32_t>& numeros = Numeros();
  numeros.assign(static_cast<std::size_t>(ultima) + 1, SIN_NUMERO);
  std::vector<int32_t> camino;
  for (int i = 0; i <= ultima; ++i)
    if (numeros[i] == SIN_NUMERO) NumeraDesde(i, ultima, numeros, camino);
  std::vector<int32_t>& miembros = Miembros();
  miembros.assign(numeros.size(), 0);
  for (int32_t numero : numeros)
    if (numero >= 0) ++miembros[static_cast<std::size_t>(numero)];
  NumerosAnillo.numeros = numeros.data();
  NumerosAnillo.miembros = miembros.data();
  NumerosAnillo.cuenta = ultima + 1;
  static uint32_t series = 0;
  if (++series == 0) ++series;  // 0 stands for no numbering
  NumerosAnillo.serie = series;
}

void OlvidarNumeracionAnillos() { NumerosAnillo = NumeracionAnillos{}; }

int MismoAnilloRecorrido(int a, int b) {
  bool encontrada = false;
  RecorreAnillo(a, [&](int i) {
    if (i == b) encontrada = true;
    return !encontrada;
  });
  return encontrada ? 1 : 0;
}

int ContarMiembrosRecorrido(int a) {
  int miembros = 0;
  RecorreAnillo(a, [&](int) {
    ++miembros;
    return true;
  });
  return miembros;
}

int SesionDeAnillo(int a) {
  // A ring of its own is its own representative, real or not.
  if (a >= 0 && a < CapSesiones && SesionesHorario && AnilloDeUno(a)) return a;
  int mejor = a;
  int menor = 0;
  bool hay = false;
  RecorreAnillo(a, [&](int i) {
    const Sesion& s = SesionesHorario[i];
    if (EsMiembroReal(s)) {
      const int desplazamiento = s.Desplazamiento + s.Pieza;
      if (!hay || desplazamiento < menor) {
        mejor = i;
        menor = desplazamiento;
        hay = true;
      }
    }
    return true;
  });
  return mejor;
}

int InicioDeAnillo(int a) {
  int inicio = -1;
  RecorreAnillo(a, [&](int i) {
    const Sesion& m = SesionesHorario[i];
    if (!EsMiembroReal(m) || m.Celda < 0) return true;
    const int suyo = m.Celda - (m.Desplazamiento + m.Pieza) * UnidadDuracion();
    if (inicio < 0 || suyo < inicio) inicio = suyo;
    return true;
  });
  return inicio;
}

int UltimaSesionAnillo(int a) {
  int ultima = a;
  RecorreAnillo(a, [&](int i) {
    if (EsMiembroReal(SesionesHorario[i])) ultima = i;
    return true;
  });
  return ultima;
}

int PonSesionOcupacion(Sesion& miembro, int indice, int inicio, uint8_t /*primera*/) {
  if (indice < 0 || indice > UltimaSesion || indice >= CapSesiones) return 0;
  miembro.Celda = inicio + (miembro.Desplazamiento + miembro.Pieza) * UnidadDuracion();
  if (EscribeMiembro(miembro, indice, inicio)) return 1;
  QuitaAnillo(indice);
  return 0;
}

void ReponerAnillo(int a, int inicio) { (void)PonAnillo(a, inicio); }

int PonAnillo(int a, int inicio) {
  int resultado = 0;
  if (a >= 0 && a < CapSesiones) {
    const int r = SesionDeAnillo(a);
    resultado = 1;
    RecorreAnillo(r, [&](int i) {
      Sesion& s = SesionesHorario[i];
      if (!EsMiembroReal(s)) return true;
      if (!PonSesionOcupacion(s, i, inicio, i == r ? 1 : 0)) resultado = 0;
      return resultado == 1;
    });
    // A member refused before writing anything (an index past the stack)
    // must not leave the members before it placed.
    if (resultado == 0) QuitaAnillo(r);
  }
  DocumentoEnCurso.SolucionCambiada();
  return resultado;
}

namespace {

// QuitaSesionOcupacion with the freeing of each row done by `libera` and
// `liberaCapas` (the whole week, or the ring's own cells).
template <class Libera, class LiberaCapas>
int QuitaMiembro(Sesion& m, int indice, int anterior, Libera libera, LiberaCapas liberaCapas) {
  if (anterior == -1) anterior = m.Celda;
  m.Celda = -1;
  // The grids are those named by the first field below INDETERMINADO; when
  // placement chose another (a reassignment naming a deleted record is
  // skipped there), that one is freed too, so that no cell keeps a ghost.
  const int grupo = EntidadParaQuitar(m.GrupoReasig, m.Grupo, SIN_VALOR, CapGrupos);
  const int prof = EntidadParaQuitar(m.ProfReasig, m.Prof, m.ProfElegido, CapProfes);
  const int aula = EntidadParaQuitar(m.AulaReasig, m.Aula, m.AulaElegida, CapAulas);
  const int grupoPuesto = GrupoOcupado(m);
  const int profPuesto = ProfOcupado(m);
  const int aulaPuesta = AulaOcupada(m);
  if (grupo != SIN_VALOR) libera(Grupos[grupo].Ocupacion, indice);
  if (grupoPuesto != SIN_VALOR && grupoPuesto != grupo) {
    libera(Grupos[grupoPuesto].Ocupacion, indice);
  }
  if (prof != SIN_VALOR) libera(Profes[prof].Ocupacion, indice);
  if (profPuesto != SIN_VALOR && profPuesto != prof) {
    libera(Profes[profPuesto].Ocupacion, indice);
  }
  if (aula != SIN_VALOR) liberaCapas(Aulas[aula].Ocupacion, indice);
  if (aulaPuesta != SIN_VALOR && aulaPuesta != aula) {
    liberaCapas(Aulas[aulaPuesta].Ocupacion, indice);
  }
  return anterior;
}

}  // namespace

int QuitaSesionOcupacion(Sesion& m, int indice, int anterior) {
  return QuitaMiembro(m, indice, anterior, LiberaCeldasDelAnillo, LiberaCapasDelAnillo);
}

namespace {

// The cells of a one-member ring's session: its span from its cell, within
// the week (what CeldasDelAnillo lists for it, in a row).
struct TramoSesion {
  int desde = 0;
  int hasta = 0;
};

TramoSesion TramoDe(const Sesion& m) {
  if (m.Celda < 0) return {};
  const int semana = CeldasSemanaUsadas();
  return {std::min(m.Celda, semana), std::min(m.Celda + std::max<int>(m.Duracion, 0), semana)};
}

// QuitaAnillo for a session that is a ring of its own, the commonest ring
// by far: a cell is of the ring exactly when it holds the session, so
// neither the ring's cells nor its membership need a walk.
int QuitaAnilloDeUno(Sesion& m, int indice) {
  const TramoSesion tramo = TramoDe(m);
  auto libera = [tramo](int32_t* fila, int i) {
    if (!fila || i < 0) return;
    for (int c = tramo.desde; c < tramo.hasta; ++c) fila[c] = fila[c] == i ? -1 : fila[c];
  };
  auto liberaCapas = [tramo](int32_t* fila, int i) {
    if (!fila || i < 0) return;
    auto esLaSesion = [i](int v) { return v == i; };
    for (int c = tramo.desde; c < tramo.hasta; ++c) {
      // One past the highest layer in use, and whether the column holds the
      // session at all, in one pass without a branch over the layers.
      int alto = 0;
      bool suya = false;
      for (int capa = 0; capa < CAPAS_AULA; ++capa) {
        const int32_t v = fila[capa * CELDAS_SEMANA + c];
        alto = v != -1 ? capa + 1 : alto;
        suya |= v == i;
      }
      if (suya) LiberaColumna(fila, c, alto, esLaSesion);
    }
  };
  return QuitaMiembro(m, indice, -1, libera, liberaCapas);
}

}  // namespace

int QuitaAnillo(int a) {
  int resultado = -1;
  if (a >= 0 && a < CapSesiones && SesionesHorario && AnilloDeUno(a)) {
    Sesion& s = SesionesHorario[a];
    if (EsMiembroReal(s)) resultado = QuitaAnilloDeUno(s, a);
  } else if (a >= 0 && a < CapSesiones) {
    // Taken before the first member's cell is cleared: every member's cells
    // in every row it touches lie among them.
    const CeldasDelAnillo celdas(a);
    auto libera = [&celdas](int32_t* fila, int i) { LiberaCeldasDelAnilloEn(fila, i, celdas); };
    auto liberaCapas = [&celdas](int32_t* fila, int i) { LiberaCapasDelAnilloEn(fila, i, celdas); };
    RecorreAnillo(a, [&](int i) {
      Sesion& s = SesionesHorario[i];
      if (EsMiembroReal(s)) resultado = QuitaMiembro(s, i, resultado, libera, liberaCapas);
      return true;
    });
  }
  DocumentoEnCurso.SolucionCambiada();
  return resultado;
}

void AplicaCombinacion(int i) {
  const Combinacion* comb = PunteroCombinacion(i);
  if (!comb) return;
  const int cuenta = std::clamp(comb->NumMovimientos, 0, MAX_MOVIMIENTOS);
  for (int k = cuenta - 1; k >= 0; --k) {
    const Movimiento& m = comb->Movimientos[k];
    if (m.Sesion >= 0 && m.CeldaAnterior >= 0) QuitaAnillo(m.Sesion);
  }
  // The moves give back a placement that held when it was recorded, the
  // rings in its way removed above.
  for (int k = cuenta - 1; k >= 0; --k) {
    const Movimiento& m = comb->Movimientos[k];
    if (m.Sesion >= 0 && m.CeldaNueva >= 0) ReponerAnillo(m.Sesion, m.CeldaNueva);
  }
}

void LimpiaOcupacion() {
  const int semana = CeldasSemanaUsadas();
  auto limpia = [semana](HorarioEntidad* entidades, int cuenta, int capacidad, int capas) {
    for (int e = 0; e < cuenta && e < capacidad; ++e) {
      if (entidades[e].ID >= capacidad || entidades[e].ID < 0 || !entidades[e].Ocupacion) continue;
      for (int capa = 0; capa < capas; ++capa) {
        std::fill_n(entidades[e].Ocupacion + capa * CELDAS_SEMANA, semana, -1);
      }
    }
  };
  limpia(Grupos, NumGrupos, CapGrupos, 1);
  limpia(Profes, NumProfes, CapProfes, 1);
  limpia(Aulas, NumAulas, CapAulas, CAPAS_AULA);
}

}  // namespace zel
