/*
 * Tests a hand placement against the occupancy rows, grids and preferences of the group, teacher
 * and room. ComprobarColocacion takes one member of a ring, collects rule flags, then walks the
 * cells of its span, listing the rings in the way; as it goes it may write chosen teachers and
 * rooms into the session table. ComprobarCondiciones and ComprobarCondicionesTexto work on local
 * copies of the grids and return the first condition that fails. Throughout, an index below
 * INDETERMINADO names a definite record, and a reassigned entity goes before the session's own.
 */
#include "generation/EdicionComprobar.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "generation/CabeSesion.h"
#include "generation/ProfIndet.h"
#include "model/AnillosRecorrido.h"
#include "model/AulasLibres.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "model/Seams.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"

namespace zel {

namespace {

// The occupancy row of an entity (a room's first layer), or null when the
// index names no record with a grid.
int32_t* Fila(HorarioEntidad* entidades, int capacidad, int indice) {
  if (entidades == nullptr || indice < 0 || indice >= INDETERMINADO || indice >= capacidad) {
    return nullptr;
  }
  return entidades[indice].Ocupacion;
}

// A result of 0 or more is within the session table, so callers index SesionesHorario with it
// directly. A null row gives -1, which lets the result of Fila be passed in untested.
int Ocupante(const int32_t* fila, int celda) {
  if (fila == nullptr || celda < 0 || celda >= CELDAS_SEMANA) return -1;
  const int o = fila[celda];
  return o >= 0 && o < CapSesiones && o <= UltimaSesion ? o : -1;
}

// Either mark is enough. The index must already be valid, as it is when it comes from Ocupante.
bool Inamovible(int o) { return (SesionesHorario[o].Marcas & (MARCA_FIJA | MARCA_BUSQUEDA)) != 0; }

// When neither is definite the -1 makes Fila return null, and the checks on that row are skipped.
int PrimeroFijado(int a, int b) { return a < INDETERMINADO ? a : (b < INDETERMINADO ? b : -1); }

int MiembrosAnillo(int o) {
  int n = 0;
  RecorreAnillo(o, [&](int) {
    ++n;
    return true;
  });
  return n;
}

// Whether room `aula` offers a free layer below its capacity at every cell
// of the span (the rule of AulasLibres).
bool AulaLibre(int aula, int inicio, int longitud) {
  // The free layer may be a different one at each cell: the rule is a place in the room at every
  // moment, not one layer free for the whole span. Layer k of cell c lies at k * CELDAS_SEMANA +
  // c.
  const int32_t* oc = Fila(Aulas, CapAulas, aula);
  if (oc == nullptr) return false;
  const int capas = CapacidadAula(Aulas[aula].Cuadricula, inicio, longitud);
  for (int c = inicio; c < inicio + longitud; ++c) {
    if (c < 0 || c >= CELDAS_SEMANA) return false;
    bool libre = false;
    for (int k = 0; k < capas && k < CAPAS_AULA && !libre; ++k) {
      libre = oc[k * CELDAS_SEMANA + c] == -1;
    }
    if (!libre) return false;
  }
  return true;
}

// The cut segments of the day as the checks see them: only when the cuts
// given form a prefix of Corte1..Corte6. Returns the longest segment, 0 when
// the pattern has none.
int SegmentoMasLargo(const int cortes[6]) {
  // Cuts come in half-hour cells. With a day of 12 cells and a single cut at 4, the segments are 4
  // and 8 and the result is 8. A cut given after an empty one breaks the prefix and gives 0. With
  // no cuts at all the whole day is one segment.
  int m = 0;
  while (m < 6 && cortes[m] > 0) ++m;
  for (int i = m; i < 6; ++i) {
    if (cortes[i] != 0) return 0;
  }
  int mayor = 0, anterior = 0;
  for (int i = 0; i < m; ++i) {
    mayor = std::max(mayor, cortes[i] - anterior);
    anterior = cortes[i];
  }
  return std::max(mayor, 2 * NumHoras - anterior);
}

// Building 0 stands for none stated, so a neighbour without a building is no change. Callers rule
// out 0 for the session being placed.
bool CambiaEdificio(const int32_t* fila, int celda, uint8_t edificio) {
  const int o = Ocupante(fila, celda);
  return o >= 0 && SesionesHorario[o].EDIFICIO != 0 && SesionesHorario[o].EDIFICIO != edificio;
}

// Gives every '*' member of m's ring that still has no teacher a candidate.
void AsignaProfesoresAnillo(int m) {
  RecorreAnillo(m, [&](int i) {
    const Sesion& q = SesionesHorario[i];
    // Members that already have a chosen or reassigned teacher are passed over, so this can be
    // called again at each cell of a span without altering earlier choices.
    if (EsMiembroReal(q) && q.Prof == INDETERMINADO && q.ProfElegido >= INDETERMINADO &&
        q.ProfReasig >= INDETERMINADO) {
      AsignarProfIndet(i, 0);
    }
    return true;
  });
}

// The room given to s and to the members of its ring that teach with tt.
void DaAula(int m, int aula, int tt) {
  SesionesHorario[m].AulaElegida = aula;
  // Without a definite teacher there is nothing to match the other members by, so m alone gets the
  // room.
  if (tt >= INDETERMINADO) return;
  RecorreAnillo(m, [&](int i) {
    Sesion& q = SesionesHorario[i];
    if (EsMiembroReal(q) && (q.Prof == tt || q.ProfElegido == tt)) q.AulaElegida = aula;
    return true;
  });
}

// A span in half-hour cells; the start counts from the beginning of the week, not of the day.
struct Tramo {
  int inicio;
  int longitud;
};

// Chooses a room for m's undetermined room over the span. Returns the flags
// it raises (COLOC_NO_CABE when none could be settled).
int EligeAula(int m, Tramo t, int tt) {
  Sesion& s = SesionesHorario[m];
  // A room chosen earlier is kept while it still has a place over the whole span, so the planner
  // is not asked again.
  if (s.AulaElegida < INDETERMINADO && AulaLibre(s.AulaElegida, t.inicio, t.longitud)) return 0;
  const LineaAsig& linea = Lineas[s.Linea];
  PeticionAula peticion;
  if (s.AulaElegida < INDETERMINADO && s.AulaElegida >= 0 && s.AulaElegida < CapAulas) {
    peticion.aulaActual =
        safeFormat(Traducir("SAulaXOcup", "El aula %s est\xE1 ocupada."),
                   "El aula %s est\xE1 ocupada.", Campo(Aulas[s.AulaElegida].ABREV));
  } else {
    char formato[TAM_TEXTO_MENSAJE];
    Traducir("SAsigXSinAula", "La asignatura %s %s %s no tiene aula:\\n", formato);
    peticion.aulaActual = safeFormat(formato, "La asignatura %s %s %s no tiene aula:\n",
                                     Campo(linea.ASIG), Campo(linea.GRUP), Campo(linea.PROF));
  }
  char formato[TAM_TEXTO_MENSAJE];
  Traducir("SPuedeIntentar", "Puede intentar poner %s en una de las siguientes:\\n", formato);
  std::string disponibles =
      safeFormat(formato, "Puede intentar poner %s en una de las siguientes:\n", Campo(linea.ASIG));

  // With CualquierAula at 1 the first free room is taken without asking; any other value opens the
  // dialog.
  const bool conDialogo = CualquierAula != 1;
  peticion.cualquiera = CualquierAula != 0;
  int candidatas[TAM_AULAS_LIBRES];
  AulasLibres(s, t.inicio, t.longitud, candidatas);
  int primera = -1;
  for (int aula : candidatas) {
    if (aula < 0) continue;
    if (primera < 0) primera = aula;
    disponibles += std::string(Campo(Aulas[aula].ABREV)) + ", ";
    if (conDialogo) peticion.aulas.emplace_back(Campo(Aulas[aula].ABREV));
  }
  if (conDialogo) {
    if (peticion.aulas.empty()) {
      disponibles = safeFormat(
          Traducir("SAEsaHora", "A esa hora, no hay aula disponible para la asignatura %s"),
          "A esa hora, no hay aula disponible para la asignatura %s", Campo(linea.ASIG));
    }
    peticion.aulasDisponibles = disponibles;
    const EleccionAula eleccion = serviciosSoluc().SeleccionarAula(peticion);
    // Leaving the dialog without accepting changes neither the room nor CualquierAula, and the
    // placement is reported as not fitting.
    if (eleccion.resultado != 1) return COLOC_NO_CABE;
    // The answer is kept in the global, so once the planner accepts any room, later choices skip
    // the dialog.
    CualquierAula = eleccion.cualquiera ? 1 : 0;
    if (CualquierAula == 0) {
      char texto[ANCHO_RENGLON * 4] = {};
      CopiaTexto(texto, eleccion.aula);
      QuitaBlancosDcha(texto);
      const int aula = BuscaEntidad(Aulas, texto, -1);
      // A text that names no room chooses nothing: the same as Cancel.
      if (aula >= INDETERMINADO || aula < 0 || aula >= CapAulas) return COLOC_NO_CABE;
      // The room is stored before it is tested. If it is occupied the result is COLOC_NO_CABE, and
      // the next request names it as the occupied room.
      DaAula(m, aula, tt);
      return AulaLibre(aula, t.inicio, t.longitud) ? 0 : COLOC_NO_CABE;
    }
  }
  // Reached when any room will do, either from before or by the answer just given.
  if (primera < 0) return COLOC_NO_CABE;
  DaAula(m, primera, tt);
  return 0;
}

// Step through the room's usable layers at one cell: the ring of least
// weight is listed when every layer is held; a refusal when every layer is
// held by a ring that cannot move.
bool RevisaAula(int aula, Tramo t, int celda, int* lista) {
  const int32_t* oc = Fila(Aulas, CapAulas, aula);
  if (oc == nullptr) return true;
  const int capas =
      std::min(CapacidadAula(Aulas[aula].Cuadricula, t.inicio, t.longitud), CAPAS_AULA);
  // Both start true and are disproved layer by layer. With no usable layer they stay true, and the
  // room is refused.
  bool todasInamovibles = true, todasOcupadas = true;
  int ligera = -1, pesoLigera = 0;
  for (int k = 0; k < capas; ++k) {
    const int o = Ocupante(oc + k * CELDAS_SEMANA, celda);
    if (o < 0) {
      todasInamovibles = todasOcupadas = false;
      continue;
    }
    if (Inamovible(o)) continue;
    todasInamovibles = false;
    // A ring of two members weighs 20 and one of three weighs 30, so the smaller is displaced. On
    // equal weight the lower layer wins, because the comparison is strict.
    const int peso = 10 * MiembrosAnillo(o);
    if (ligera < 0 || peso < pesoLigera) {
      ligera = o;
      pesoLigera = peso;
    }
  }
  if (todasInamovibles) return false;
  // Taking out one ring frees one layer, which is all this cell needs. If a layer is already free
  // nothing is listed.
  if (todasOcupadas && ligera >= 0) AnadirDesplazada(lista, ligera);
  return true;
}

// Looks for the subject in the first row that exists: reassigned group, own group, teacher, room.
// The whole ring of each occupant is searched, since the matching member need not be the one
// written in that row. Two 'B' sessions of the same subject do not clash, and a 'G' session is
// never tested.
int MismaAsignaturaDia(const Sesion& s, int dia0) {
  if (s.TIPO == 'G') return 0;
  const int32_t* fila = Fila(Grupos, CapGrupos, s.GrupoReasig);
  if (fila == nullptr) fila = Fila(Grupos, CapGrupos, s.Grupo);
  if (fila == nullptr) fila = Fila(Profes, CapProfes, s.Prof);
  if (fila == nullptr) fila = Fila(Aulas, CapAulas, s.Aula);
  if (fila == nullptr) return 0;
  const int porDia = CeldasDia();
  for (int c = dia0 * porDia; c < (dia0 + 1) * porDia; ++c) {
    const int o = Ocupante(fila, c);
    if (o < 0) continue;
    bool repetida = false;
    RecorreAnillo(o, [&](int i) {
      const Sesion& q = SesionesHorario[i];
      repetida = q.Asig == s.Asig && q.Grupo == s.Grupo && !(s.TIPO == 'B' && q.TIPO == 'B');
      return !repetida;
    });
    if (repetida) return COLOC_MISMA_ASIG_DIA;
  }
  return 0;
}

int Cortes(int h, int longitud) {
  const int cortes[6] = {Corte1 * 2, Corte2 * 2, Corte3 * 2, Corte4 * 2, Corte5 * 2, Corte6 * 2};
  // A session longer than every segment has to cross a cut wherever it goes, so it is not flagged.
  if (longitud > SegmentoMasLargo(cortes)) return 0;
  for (int k : cortes) {
    // Touching a cut is allowed. With a cut at cell 6, a span of 2 from cell 5 crosses it, while
    // one from cell 6 does not. Unused cuts are 0 and can never lie after h.
    if (h < k && k < h + longitud) return COLOC_CORTE;
  }
  return 0;
}

int Edificios(const Sesion& s, int inicio, int h) {
  if (s.EDIFICIO == 0) return 0;
  const int u = UnidadDuracion();
  // Just the cells directly before and after the session are compared, so a free cell between two
  // buildings raises no flag. The tests on h and hayDespues keep the neighbours within the same
  // day.
  const int despues = inicio + s.NumPiezas * u;
  const bool hayDespues = h + s.NumPiezas * u < CeldasDia();
  int flags = 0;
  const int prof = s.ProfReasig < INDETERMINADO
                       ? s.ProfReasig
                       : (s.ProfElegido < INDETERMINADO ? s.ProfElegido : s.Prof);
  const int32_t* filaProf = Fila(Profes, CapProfes, prof);
  if (filaProf && ((h > 0 && CambiaEdificio(filaProf, inicio - 1, s.EDIFICIO)) ||
                   (hayDespues && CambiaEdificio(filaProf, despues, s.EDIFICIO)))) {
    flags |= COLOC_EDIFICIO_PROF;
  }
  const int32_t* filaGrupo = Fila(Grupos, CapGrupos, PrimeroFijado(s.GrupoReasig, s.Grupo));
  if (filaGrupo && ((h > 0 && CambiaEdificio(filaGrupo, inicio - 1, s.EDIFICIO)) ||
                    (hayDespues && CambiaEdificio(filaGrupo, despues, s.EDIFICIO)))) {
    flags |= COLOC_EDIFICIO_GRUPO;
  }
  return flags;
}

int CargaDia(const Sesion& s, int dia0, int longitud, int liberadas) {
  if (s.Prof >= INDETERMINADO || s.TIPO == 'G') return 0;
  const int prof = s.ProfReasig < INDETERMINADO ? s.ProfReasig : s.Prof;
  const int32_t* fila = Fila(Profes, CapProfes, prof);
  if (fila == nullptr) return 0;
  const int porDia = CeldasDia();
  int cuenta = 0;
  for (int c = dia0 * porDia; c < (dia0 + 1) * porDia; ++c) {
    const int o = Ocupante(fila, c);
    if (o >= 0 && SesionesHorario[o].TIPO != 'G') ++cuenta;
  }
  // The maximum is in hours and the count in half-hour cells. With a maximum of 6 the limit is 12:
  // 10 cells held plus 2 new ones pass, plus 3 fail. The rings to be displaced are still in the
  // row, hence the subtraction of liberadas.
  return Profes[prof].MAXHDIA * 2 < cuenta + longitud - liberadas ? COLOC_MAXIMO_DIA : 0;
}

// The chosen teacher counts only for a '*' session; -1 means that none is settled yet.
int ProfesorDe(const Sesion& s) {
  if (s.ProfReasig < INDETERMINADO) return s.ProfReasig;
  if (s.Prof < INDETERMINADO) return s.Prof;
  if (s.Prof == INDETERMINADO && s.ProfElegido < INDETERMINADO) return s.ProfElegido;
  return -1;
}

int AulaDe(const Sesion& s) {
  if (s.AulaReasig < INDETERMINADO) return s.AulaReasig;
  if (s.Aula < INDETERMINADO) return s.Aula;
  if (s.Aula == INDETERMINADO && s.AulaElegida < INDETERMINADO) return s.AulaElegida;
  return -1;
}

}  // namespace

// The result packs two numbers: flags 18 (COLOC_NO_CABE and COLOC_CORTE) with 3 rings listed give
// 18 * 256 + 3 = 4611. Broken rules are added up and the checks go on, whereas a ring that cannot
// move or a missing teacher ends them at once.
int ComprobarColocacion(int m, int celda, int* lista) {
  if (SesionesHorario == nullptr || m < 0 || m > UltimaSesion || m >= CapSesiones) {
    return COLOC_NO_CABE * 256;
  }
  Sesion& s = SesionesHorario[m];
  if (!EsMiembroReal(s)) return 0;
  const int u = UnidadDuracion();
  const int porDia = CeldasDia();
  const int dia0 = celda / porDia;
  // A session stored as single pieces spans all the pieces from this one on: with a unit of 2,
  // Duracion 2, NumPiezas 3 and Pieza 0 the span is 6 cells.
  const Tramo t{celda + s.Desplazamiento * u,
                s.Duracion > u ? static_cast<int>(s.Duracion) : (s.NumPiezas - s.Pieza) * u};
  const int h = t.inicio % porDia;
  int flags = MismaAsignaturaDia(s, dia0);
  // The second test catches a displaced member whose start has already passed into the next day.
  if (h + t.longitud > porDia || t.inicio / porDia > dia0) flags |= COLOC_NO_CABE;
  flags |= Cortes(h, t.longitud);
  flags |= Edificios(s, t.inicio, h);

  const int32_t* filaGrupo = Fila(Grupos, CapGrupos, PrimeroFijado(s.GrupoReasig, s.Grupo));
  const int ultima = t.inicio + t.longitud - 1;
  int liberadas = 0;
  for (int p = t.inicio; p <= ultima; ++p) {
    // These cells already raised COLOC_NO_CABE. As the last cell is among them, no room is chosen
    // for a span that leaves the day.
    if (p / porDia > dia0 || p >= CELDAS_SEMANA) continue;
    const int og = Ocupante(filaGrupo, p);
    if (og >= 0) {
      // Rings appended at earlier cells stay in the list although the returned count is 0.
      if (Inamovible(og)) return (flags | COLOC_FIJA) * 256;
      AnadirDesplazada(lista, og);
    }
    // A '*' session is given its teacher before the teacher's cells are
    // read, so that they are checked like any other teacher's.
    if (s.Prof == INDETERMINADO && s.ProfElegido >= INDETERMINADO &&
        s.ProfReasig >= INDETERMINADO) {
      AsignaProfesoresAnillo(m);
    }
    const int prof = ProfesorDe(s);
    const int op = Ocupante(Fila(Profes, CapProfes, prof), p);
    bool nuevaG = false;
    if (op >= 0) {
      if (Inamovible(op)) return (flags | COLOC_FIJA) * 256;
      const int nueva = AnadirDesplazada(lista, op);
      if (nueva == 1 && SesionesHorario[op].TIPO != 'G') liberadas += SesionesHorario[op].Duracion;
      nuevaG = nueva == 1 && SesionesHorario[op].TIPO == 'G';
    } else if (prof < 0 && s.Prof == INDETERMINADO && p == ultima) {
      return (flags | COLOC_SIN_PROFESOR) * 256;
    }
    // Covers the other '*' members of the ring, also when s itself has a definite teacher.
    if (!nuevaG) AsignaProfesoresAnillo(m);
    const int tt =
        s.Prof == INDETERMINADO && s.ProfElegido < INDETERMINADO ? s.ProfElegido : s.Prof;
    const int aula = AulaDe(s);
    if (aula >= 0 && !RevisaAula(aula, t, p, lista)) return (flags | COLOC_FIJA) * 256;
    // Left to the last cell because EligeAula settles the whole span at once; doing it at each
    // cell could open the dialog repeatedly.
    if (s.AulaReasig >= INDETERMINADO && s.Aula == INDETERMINADO && p == ultima) {
      flags |= EligeAula(m, t, tt);
    }
  }
  // Has to follow the loop, which is what fills liberadas.
  flags |= CargaDia(s, dia0, t.longitud, liberadas);
  return flags * 256 + CuentaDesplazadas(lista);
}

namespace {

// A working grid of an entity: its availability with its own preference
// code written in. False when the index names no record.
bool RejillaEntidad(const HorarioEntidad* entidades, int capacidad, int indice, char* rejilla) {
  if (entidades == nullptr || indice < 0 || indice >= INDETERMINADO || indice >= capacidad ||
      entidades[indice].ID == SIN_VALOR) {
    return false;
  }
  // The preference code is written into this copy, leaving the entity's own grid as it was. On
  // false the buffer is not filled.
  std::memcpy(rejilla, entidades[indice].Cuadricula, CELDAS_SEMANA);
  PrefACuadricula(rejilla, entidades[indice].CodigoPref, 1);
  return true;
}

// The three working grids of a placement. A grid holds data only if its flag is true, so the flag
// is tested before any cell is read.
struct Rejillas {
  char grupo[CELDAS_SEMANA], prof[CELDAS_SEMANA], aula[CELDAS_SEMANA];
  bool hayGrupo, hayProf, hayAula;
  int iGrupo, iProf, iAula;

  // The occupancy of an entity whose grid is in use, for its preferences.
  static const int32_t* Ocupacion(bool hay, const HorarioEntidad* entidades, int i) {
    return hay ? entidades[i].Ocupacion : nullptr;
  }

  Rejillas(int g, int p, int a)
      : hayGrupo(RejillaEntidad(Grupos, CapGrupos, g, grupo)),
        hayProf(RejillaEntidad(Profes, CapProfes, p, prof)),
        hayAula(RejillaEntidad(Aulas, CapAulas, a, aula)),
        iGrupo(g),
        iProf(p),
        iAula(a) {}

  // -1..-3 for a prohibited cell, -4..-6 for a not-desired one, 0 none.
  int Prohibida(int c) const {
    // The order of the tests settles ties: a cell prohibited for both group and room gives -1.
    if (hayGrupo && grupo[c] >= 'x') return -1;
    if (hayProf && prof[c] >= 'x') return -2;
    if (hayAula && aula[c] >= 'x') return -3;
    return 0;
  }
  int NoDeseada(int c) const {
    if (hayGrupo && grupo[c] == 'p') return -4;
    if (hayProf && prof[c] == 'p') return -5;
    if (hayAula && aula[c] == 'p') return -6;
    return 0;
  }
};

// Unlike PrimeroFijado it may return an undetermined index, which RejillaEntidad then rejects.
int Fijado(int a, int b) { return a < INDETERMINADO ? a : b; }

}  // namespace

int ComprobarCondiciones(const Sesion& s, int celda) {
  if (!EsMiembroReal(s)) return 1;
  const LineaAsig& linea = Lineas[s.Linea];
  char rejillaLinea[CELDAS_SEMANA];
  std::memcpy(rejillaLinea, linea.Cuadricula, CELDAS_SEMANA);
  CombinaPreferencia(rejillaLinea, linea.CodigoPref, 0);
  const int prof = s.ProfReasig < INDETERMINADO ? s.ProfReasig
                                                : (s.Prof < INDETERMINADO ? s.Prof : s.ProfElegido);
  const int aula = s.AulaReasig < INDETERMINADO ? s.AulaReasig
                                                : (s.Aula < INDETERMINADO ? s.Aula : s.AulaElegida);
  const Rejillas r(Fijado(s.GrupoReasig, s.Grupo), prof, aula);

  const int u = UnidadDuracion();
  const int inicio = celda + s.Desplazamiento * u;
  const int longitud = s.Duracion > u ? s.Duracion : (s.NumPiezas - s.Pieza) * u;
  const int fin = std::min(inicio + longitud, CELDAS_SEMANA);
  const int desde = std::max(inicio, 0);
  // This pass goes cell by cell, so the earliest cell decides. If the line has 'p' at cell 20 and
  // the group 'x' at cell 21, the result is -8, not -1.
  for (int c = desde; c < fin; ++c) {
    if (const int k = r.Prohibida(c)) return k;
    if (rejillaLinea[c] >= 'x') return -7;
    if (rejillaLinea[c] == 'p') return -8;
  }
  const int32_t* ocGrupo = Rejillas::Ocupacion(r.hayGrupo, Grupos, r.iGrupo);
  const int32_t* ocProf = Rejillas::Ocupacion(r.hayProf, Profes, r.iProf);
  const int32_t* ocAula = Rejillas::Ocupacion(r.hayAula, Aulas, r.iAula);
  for (int c = desde; c < fin; ++c) {
    if (ocGrupo && PrefNoCumplidas(ocGrupo, Grupos[r.iGrupo].CodigoPref, c, 'p') > 0) return -10;
    if (ocProf && PrefNoCumplidas(ocProf, Profes[r.iProf].CodigoPref, c, 'p') > 0) return -11;
    if (ocAula && PrefNoCumplidas(ocAula, Aulas[r.iAula].CodigoPref, c, 'p') > 0) return -12;
    // Takes the start of the session instead of c, so a line preference failing at the first cell
    // is returned before a group preference failing at the second.
    if (PrefNoCumplidasSesion(s, linea.CodigoPref, inicio, 'p') > 0) return -13;
  }
  // Runs last, so a cell not desired by the group gives way to a prohibition or an unmet
  // preference anywhere in the span.
  for (int c = desde; c < fin; ++c) {
    if (const int k = r.NoDeseada(c)) return k;
  }
  return 1;
}

// A free text is tested on a single cell and has no subject line, so the line and preference codes
// do not arise. A cell outside the week breaks no condition and gives 1.
int ComprobarCondicionesTexto(int celda) {
  if (celda < 0 || celda >= CELDAS_SEMANA) return 1;
  const Rejillas r(TextoLibreActual.Grupo, TextoLibreActual.Prof, TextoLibreActual.Aula);
  if (const int k = r.Prohibida(celda)) return k;
  if (const int k = r.NoDeseada(celda)) return k;
  return 1;
}

}  // namespace zel
