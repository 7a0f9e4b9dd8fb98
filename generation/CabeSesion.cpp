#include "generation/CabeSesion.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "generation/AnfitrionGenerar.h"
#include "generation/AnillosIgualesNumerados.h"
#include "generation/CabeSesionInterno.h"
#include "generation/Criterios.h"
#include "generation/EstadoGenerar.h"
#include "generation/Incidencias.h"
#include "generation/ListaDesplazadas.h"
#include "generation/ProfIndet.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Cuadricula.h"
#include "model/MiembrosAsignatura.h"
#include "model/Numerar.h"

namespace zel {

namespace {

constexpr uint8_t MARCAS_INAMOVIBLE = MARCA_FIJA | MARCA_BUSQUEDA;

bool Inamovible(int o) { return (SesionesHorario[o].Marcas & MARCAS_INAMOVIBLE) != 0; }

// The occupant of an occupancy cell (room layers follow each other, so a
// room cell may lie past the first CELDAS_SEMANA entries). Inlined: the
// search asks it for every cell of every member at every candidate cell, and
// most cells it asks about are free, which the first comparisons settle.
[[gnu::always_inline]] inline bool Ocupante(const int32_t* oc, int celda, int m, int& o,
                                            int celdas = CELDAS_SEMANA) {
  if (!oc || static_cast<unsigned>(celda) >= static_cast<unsigned>(celdas)) return false;
  o = oc[celda];
  if (o < 0 || o >= CapSesiones) return false;
  // A ring never stands in its own way.
  return !MismoAnillo(o, m);
}

// Ocupante for the conflict search, where m's ring number is at hand: while
// the numbering is in force two numbered sessions share a ring exactly when
// their numbers are equal, which spares reading both session records (the
// occupant's lies anywhere in a large array) for every held cell.
[[gnu::always_inline]] inline bool OcupanteAjeno(const int32_t* oc, int celda, int m,
                                                 int32_t numeroM, int& o,
                                                 int celdas = CELDAS_SEMANA) {
  if (!oc || static_cast<unsigned>(celda) >= static_cast<unsigned>(celdas)) return false;
  o = oc[celda];
  if (o < 0 || o >= CapSesiones) return false;
  if (numeroM >= 0 && o < NumerosAnillo.cuenta) {
    const int32_t numero = NumerosAnillo.numeros[o];
    if (numero >= 0) return numero != numeroM;
  }
  return !MismoAnillo(o, m);
}

// The occupancy rows a member uses (null when the entity is absent).
struct Filas {
  const int32_t* grupo = nullptr;
  const int32_t* profesor = nullptr;
  int aula = SIN_VALOR;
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
  int a = s.AulaReasig < INDETERMINADO ? s.AulaReasig : s.Aula;
  if (a >= INDETERMINADO) a = s.Aula == INDETERMINADO ? s.AulaElegida : SIN_VALOR;
  f.aula = a >= 0 && a < CapAulas && a < INDETERMINADO ? a : SIN_VALOR;
  return f;
}

// The day's length and its cut segments.
struct FormaDia {
  int porDia = -1;  // CeldasDia() it was made for
  int32_t cortes[6] = {-1, -1, -1, -1, -1, -1};
  int n = 0;
  int seg[8] = {};  // SegmentosDia
  int mayor = 0;    // the longest segment
};

// The day's segments, made again only when the day length or a cut has
// changed since they were made (a run changes neither, but data entry
// between runs can): SegmentosDia copied them out and the longest segment
// was sought for every member of every candidate cell.
const FormaDia& FormaDelDia() {
  static FormaDia forma;
  const int32_t cortes[6] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
  if (forma.porDia != CeldasDia() || !std::equal(cortes, cortes + 6, forma.cortes)) {
    FormaDia nueva;
    nueva.porDia = CeldasDia();
    std::copy(cortes, cortes + 6, nueva.cortes);
    nueva.n = SegmentosDia(nueva.seg);
    for (int k = 0; k < nueva.n; ++k)
      nueva.mayor = std::max(nueva.mayor, nueva.seg[k + 1] - nueva.seg[k]);
    forma = nueva;
  }
  return forma;
}

// What one fit check shares among the members of its ring: the listed rings,
// the day's shape and where the ring's start cell lies in its day.
struct Comprobacion {
  ListaDesplazadas desplazadas;
  const FormaDia& dia;
  int x0;
  int dia0;  // x0's day
  int h0;    // x0's cell within its day
  // The twin test's last answer in this check, by the two rings' numbers:
  // the members of one check are of one ring, and a ring of a whole level
  // meets the same rings in its members' rows one member after another,
  // while the answers remembered for the whole run lie in a table too large
  // to stay near.
  int32_t gemeloDe = -1;   // occupant's ring number; -1 none yet
  int32_t gemeloCon = -1;  // checked member's ring number
  bool gemeloIgual = false;

  Comprobacion(int* lista, int inicio)
      : desplazadas(lista),
        dia(FormaDelDia()),
        x0(inicio),
        dia0(dia.porDia > 0 ? inicio / dia.porDia : 0),
        h0(inicio - dia0 * dia.porDia) {}
};

// AnillosIgualesNumerados(o, m), remembered within fit check `k`.
bool IgualesEnComprobacion(Comprobacion& k, int o, int m, int32_t numeroM) {
  const int32_t numeroO = NumeroDeAnillo(o);
  // A ring of one member asks once per check: nothing to remember.
  if (numeroO < 0 || numeroM < 0 || SesionesHorario[m].Siguiente == m)
    return AnillosIgualesNumerados(o, m);
  if (k.gemeloDe == numeroO && k.gemeloCon == numeroM) return k.gemeloIgual;
  const bool iguales = AnillosIgualesNumerados(o, m);
  k.gemeloDe = numeroO;
  k.gemeloCon = numeroM;
  k.gemeloIgual = iguales;
  return iguales;
}

// Twin test: an equal ring already holds the member's cell with its piece.
// A member with no own group, teacher or room has nothing to check and fits
// at once (0) -- unless its room is undetermined: such a member always goes
// through the whole check, which chooses its room (or refuses the cell).
int PruebaGemelo(int m, int32_t numeroM, const Filas& f, int x, Comprobacion& k) {
  const Sesion& s = SesionesHorario[m];
  if (s.TIPO == 'G') return -1;
  if (s.Grupo >= INDETERMINADO && s.Prof >= INDETERMINADO && s.Aula == SIN_VALOR) return 0;
  // Equal rings pair each member with one of the same line and length: to a
  // ring of m alone, only an occupant of m's line and length can be equal.
  const bool solo = s.Siguiente == m;
  const int32_t* filas[3] = {f.grupo, f.profesor,
                             f.aula != SIN_VALOR ? Aulas[f.aula].Ocupacion : nullptr};
  for (const int32_t* fila : filas) {
    if (!fila || x < 0 || x >= CELDAS_SEMANA) continue;
    const int o = fila[x];
    if (o < 0 || o >= CapSesiones) continue;
    const Sesion& so = SesionesHorario[o];
    if (so.Pieza != s.Pieza) continue;
    if (solo && (so.Linea != s.Linea || so.Duracion != s.Duracion)) continue;
    if (IgualesEnComprobacion(k, o, m, numeroM)) return CONFLICTO_GEMELO;
  }
  return -1;
}

// Day end, next day and cuts, for member span [x, x + len) of a ring whose
// start lies at h0 on day dia0.
bool FueraDeDia(int x, int len, const Comprobacion& k) {
  const FormaDia& d = k.dia;
  int h = k.h0 + (x - k.x0);
  if (h < 0 || h >= d.porDia) {
    // A member placed beyond its ring's day: worked out in full.
    h = x % d.porDia;
    if (x / d.porDia > k.dia0) return true;
  }
  if (h + len > d.porDia) return true;
  if (len > d.mayor) return false;
  for (int c = 1; c < d.n; ++c) {
    if (h < d.seg[c] && d.seg[c] < h + len) return true;
  }
  return false;
}

// A ring that has to move; false when it cannot. `posicion`: the entry that
// lists it afterwards (-1 none).
bool Desplaza(ListaDesplazadas& lista, int o, int& posicion, int* liberadas = nullptr) {
  posicion = -1;
  if (Inamovible(o)) return false;
  if (lista.Listar(o, posicion) && liberadas && SesionesHorario[o].TIPO != 'G') {
    *liberadas += LongitudSesion(SesionesHorario[o]);
  }
  return true;
}
bool Desplaza(ListaDesplazadas& lista, int o) {
  int posicion;
  return Desplaza(lista, o, posicion);
}

// Building changes only at cuts: the teacher's sessions in other buildings
// within the member's cut segment have to move.
bool EdificioEnCortes(int m, const Filas& f, int x, ListaDesplazadas& lista,
                      const ParametrosMotor& parametros) {
  if (!parametros.CambioEdificioCortes) return true;  // before the line is looked up
  const Sesion& s = SesionesHorario[m];
  const LineaAsig* linea = PunteroLinea(s.Linea);
  if (!linea || linea->EDIFICIO == 0 || !f.profesor) return true;
  if (s.Prof >= INDETERMINADO || s.ProfReasig < INDETERMINADO) return true;
  const int porDia = CeldasDia();
  const int base = x / porDia * porDia;
  const int h = x % porDia;
  int seg[8];
  const int n = SegmentosDia(seg);
  for (int k = 0; k < n; ++k) {
    if (h < seg[k] || h >= seg[k + 1]) continue;
    for (int c = seg[k]; c < seg[k + 1]; ++c) {
      int o;
      if (!Ocupante(f.profesor, base + c, m, o)) continue;
      const Sesion& so = SesionesHorario[o];
      if (ProfEfectivoMotor(so) == s.Prof && so.EDIFICIO != 0 &&
          so.EDIFICIO != static_cast<uint8_t>(linea->EDIFICIO) && !Desplaza(lista, o)) {
        return false;
      }
    }
  }
  return true;
}

// The same subject of the same group on the member's day has to move.
bool MismaAsignaturaMismoDia(int m, int32_t numeroM, int dia0, ListaDesplazadas& lista) {
  const Sesion& s = SesionesHorario[m];
  const int g = s.GrupoReasig < INDETERMINADO ? s.GrupoReasig : s.Grupo;
  const int32_t* fila = FilaDe(Grupos, CapGrupos, g);
  if (!fila) return true;
  // Type 'B' lets the subject in twice; between two of type 'G' there is no clash.
  if (s.TIPO == 'B') return true;
  const bool sinGrupales = s.TIPO == 'G';
  const MiembrosAsignatura choques = MiembrosDeAsignatura(s);
  if (choques.conocidos && choques.Ninguno(sinGrupales)) return true;
  const int porDia = CeldasDia();
  int anterior = -1;  // an occupant already looked at (it did not clash)
  for (int c = dia0 * porDia; c < (dia0 + 1) * porDia; ++c) {
    // Most of the day is free cells and the further cells of a session just
    // looked at: both are passed over before asking whose ring holds it.
    if (c >= 0 && c < CELDAS_SEMANA && (fila[c] < 0 || fila[c] == anterior)) continue;
    int o;
    if (!OcupanteAjeno(fila, c, m, numeroM, o)) continue;
    anterior = o;
    const int32_t anillo = choques.conocidos ? NumeroDeAnillo(o) : -1;
    if (anillo >= 0) {
      if (choques.EnAnillo(anillo, sinGrupales)) return Desplaza(lista, o);
      continue;
    }
    bool choca = false;
    RecorreAnillo(o, [&](int i) {
      const Sesion& mi = SesionesHorario[i];
      choca = EsMiembroReal(mi) && mi.Asig == s.Asig && mi.Grupo == s.Grupo && s.TIPO != 'B' &&
              !(s.TIPO == 'G' && mi.TIPO == 'G');
      return !choca;
    });
    if (choca) return Desplaza(lista, o);
  }
  return true;
}

// Room layers at cell c: 0 no conflict or the lightest unfixed ring listed,
// CONFLICTO_FIJA when every usable layer is held by a ring that cannot move.
// `capas`: the layers the room offers over the member's span
// (CapacidadAula).
int ConflictoAula(int m, int32_t numeroM, int aula, int capas, int c, ListaDesplazadas& lista) {
  const int32_t* oc = Aulas[aula].Ocupacion;
  if (capas <= 0) return CONFLICTO_FIJA;
  int ocupadas = 0, marcadas = 0, ligera = -1, pesoLigera = 0;
  for (int k = 0; k < capas && k < CAPAS_AULA; ++k) {
    int o;
    if (!OcupanteAjeno(oc, k * CELDAS_SEMANA + c, m, numeroM, o, CAPAS_AULA * CELDAS_SEMANA))
      continue;
    ++ocupadas;
    const int miembros = MiembrosDeAnillo(o);
    if (Inamovible(o)) {
      ++marcadas;
    } else if (ligera < 0 || 10 * miembros < pesoLigera) {
      ligera = o;
      pesoLigera = 10 * miembros;
    }
  }
  if (marcadas >= capas) return CONFLICTO_FIJA;
  if (ocupadas < capas || ligera < 0) return 0;
  lista.Listar(ligera);
  return 0;
}

// The teacher's class cells of the day, without sessions of type 'G'.
int CargaDiaProfesor(const int32_t* fila, int dia0, int m, int32_t numeroM) {
  int n = 0;
  const int porDia = CeldasDia();
  // A session holds several cells in a row: what was found for the cell
  // before holds for the same session.
  if (!fila) return 0;
  int anterior = -1;
  bool cuentaAnterior = false;
  for (int c = dia0 * porDia; c < (dia0 + 1) * porDia; ++c) {
    if (c < 0 || c >= CELDAS_SEMANA) continue;  // outside the week: no occupant
    const int v = fila[c];
    if (v < 0 || v != anterior) {
      int o;
      cuentaAnterior = OcupanteAjeno(fila, c, m, numeroM, o) && SesionesHorario[o].TIPO != 'G';
      anterior = v;
    }
    if (cuentaAnterior) ++n;
  }
  return n;
}

// The conflict search of member m within fit check `k` (BuscarConflictos).
int Conflictos(int m, Comprobacion& k, const ParametrosMotor& parametros, int8_t preferencias) {
  if (!SesionValidaMotor(m)) return CONFLICTO_DIA;
  TrabajoFitCheck();
  Sesion& s = SesionesHorario[m];
  const int u = UnidadDuracion();
  const int x = k.x0 + u * (s.Desplazamiento + s.Pieza);
  const int len = LongitudSesion(s);
  const int dia0 = k.dia0;
  const int32_t numeroM = NumeroDeAnillo(m);
  ListaDesplazadas& lista = k.desplazadas;
  Filas f = FilasDe(s);

  const int gemelo = PruebaGemelo(m, numeroM, f, x, k);
  if (gemelo >= 0) return gemelo;
  if (x < 0 || FueraDeDia(x, len, k)) return CONFLICTO_DIA;
  if (!EdificioEnCortes(m, f, x, lista, parametros)) return CONFLICTO_FIJA;
  if (!MismaAsignaturaMismoDia(m, numeroM, dia0, lista)) return CONFLICTO_FIJA;

  int liberadas = 0;
  // The room's layers over the span, the same for every cell of it.
  const int capasAula = f.aula != SIN_VALOR ? CapacidadAula(Aulas[f.aula].Cuadricula, x, len) : 0;
  // The group's and the teacher's occupant of the cell before, when it is
  // listed among the first MAX_DESPLAZADAS entries: the same session met
  // again over its further cells would list nothing and refuse nothing (its
  // marks do not change within the check), so it is passed over.
  int listadaGrupo = -1, listadaProfesor = -1;
  for (int c = x; c < x + len; ++c) {
    int o, posicion;
    if (OcupanteAjeno(f.grupo, c, m, numeroM, o) && o != listadaGrupo) {
      if (!Desplaza(lista, o, posicion)) return CONFLICTO_FIJA;
      listadaGrupo = posicion >= 0 && posicion < MAX_DESPLAZADAS ? o : -1;
    }
    if (OcupanteAjeno(f.profesor, c, m, numeroM, o)) {
      if (o != listadaProfesor) {
        if (!Desplaza(lista, o, posicion, &liberadas)) return CONFLICTO_FIJA;
        listadaProfesor = posicion >= 0 && posicion < MAX_DESPLAZADAS ? o : -1;
      }
    } else if (s.Prof == INDETERMINADO && s.ProfReasig >= INDETERMINADO &&
               s.ProfElegido >= INDETERMINADO && c == x + len - 1) {
      AnadirIncidenciaProfesor(s.Linea, m);
      return CONFLICTO_SIN_PROFESOR;
    }
    if (f.aula != SIN_VALOR) {
      if (ConflictoAula(m, numeroM, f.aula, capasAula, c, lista) != 0) return CONFLICTO_FIJA;
    } else if (s.Aula == INDETERMINADO && s.AulaReasig >= INDETERMINADO && c == x + len - 1) {
      if (EligeAula(m, x, len, preferencias) == SIN_VALOR) return CONFLICTO_SIN_AULA;
    }
  }

  const int profesor = s.Prof < INDETERMINADO ? s.Prof : s.ProfElegido;
  if (s.TIPO != 'G' && profesor >= 0 && profesor < INDETERMINADO && profesor < CapProfes) {
    const int maximo = Profes[profesor].MAXHDIA;
    if (maximo > 0 &&
        CargaDiaProfesor(Profes[profesor].Ocupacion, dia0, m, numeroM) + len - liberadas >
            2 * maximo) {
      return CONFLICTO_MAXIMO_DIA;
    }
  }
  assert(lista.cuenta == CuentaDesplazadas(lista.lista));
  return lista.cuenta;
}

}  // namespace

bool AulaDeTrabajo(int aula) {
  return aula >= 0 && aula < CapAulas && static_cast<std::size_t>(aula) < Motor.EstadoAulas.size();
}

void CompartirAulaEnAnillo(int m, int prof, int profElegido, int aula) {
  RecorreAnillo(m, [&](int i) {
    Sesion& q = SesionesHorario[i];
    if (!EsMiembroReal(q) || q.Aula != INDETERMINADO) return true;
    if ((prof < INDETERMINADO && q.Prof == prof) ||
        (profElegido < INDETERMINADO && q.ProfElegido == profElegido)) {
      q.AulaElegida = aula;
    }
    return true;
  });
}

int CuentaDesplazadas(const int* lista) {
  int n = 0;
  while (n < TAM_LISTA_DESPLAZADAS && lista[n] != -1) ++n;
  return n;
}

namespace {

// Whether one of the first MAX_DESPLAZADAS entries of the list is a member of
// s's ring. A ring that closes is known by its number (its members, and no
// other session, carry it), which spares walking the ring and finding its
// representative for every cell of every member that meets it again.
bool ListadaEnDesplazadas(const int* lista, int s) {
  const int32_t numero = NumeroDeAnillo(s);
  if (numero >= 0) {
    for (int k = 0; k < MAX_DESPLAZADAS; ++k)
      if (lista[k] >= 0 && NumeroDeAnillo(lista[k]) == numero) return true;
    return false;
  }
  bool listada = false;
  RecorreAnillo(SesionDeAnillo(s), [&](int i) {
    for (int k = 0; k < MAX_DESPLAZADAS && !listada; ++k) listada = lista[k] == i;
    return !listada;
  });
  return listada;
}

}  // namespace

int AnadirDesplazada(int* lista, int s) {
  if (ListadaEnDesplazadas(lista, s)) return 0;
  s = SesionDeAnillo(s);
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) {
    if (lista[k] == -1) {
      lista[k] = s;
      return 1;
    }
  }
  return 0;
}

int BuscarConflictos(int m, int x0, int* lista, const ParametrosMotor& parametros,
                     int8_t preferencias) {
  if (!SesionValidaMotor(m)) return CONFLICTO_DIA;
  Comprobacion k(lista, x0);
  return Conflictos(m, k, parametros, preferencias);
}

namespace {

// A member's fixed room as a teacher of the ring holds it.
struct AulaDeProfesor {
  int prof, profElegido, aula;
  bool Sirve(const Sesion& q) const {
    return (prof < INDETERMINADO && q.Prof == prof) ||
           (profElegido < INDETERMINADO && q.ProfElegido == profElegido);
  }
};

// Rooms held by the ring: a teacher keeps one room for connected lines.
// Every member with an undetermined room takes the room of the last member
// (in ring order) that holds a fixed room with its teacher -- what sharing
// each fixed room over the ring in turn leaves -- in one walk: rings of a
// whole level have dozens of members, and this runs at every candidate cell.
void AulasDelAnillo(int a) {
  // Kept between calls: the fit check runs for every candidate cell.
  static std::vector<AulaDeProfesor> fijas;
  fijas.clear();
  bool sinAula = false;
  RecorreAnillo(a, [&](int i) {
    const Sesion& p = SesionesHorario[i];
    if (!EsMiembroReal(p)) return true;
    if (p.Aula == INDETERMINADO) sinAula = true;
    if (p.Aula >= INDETERMINADO || !AulaDeTrabajo(p.Aula)) return true;
    const int profesor = p.Prof < INDETERMINADO ? p.Prof : p.ProfElegido;
    if (profesor >= INDETERMINADO) return true;
    FijarProfAnillo(p.Aula, profesor);
    fijas.push_back({p.Prof, p.ProfElegido, p.Aula});
    return true;
  });
  if (!sinAula || fijas.empty()) return;
  RecorreAnillo(a, [&](int i) {
    Sesion& q = SesionesHorario[i];
    if (!EsMiembroReal(q) || q.Aula != INDETERMINADO) return true;
    for (auto f = fijas.rbegin(); f != fijas.rend(); ++f) {
      if (f->Sirve(q)) {
        q.AulaElegida = f->aula;
        break;
      }
    }
    return true;
  });
}

// Students each teacher of the ring has in front of them at once. The pieces
// of one line are taught one after the other, so a line's students count
// once however many pieces the ring holds; the lines of a connection are
// taught together, so theirs add up.
void AlumnosDelAnillo(int a) {
  ReiniciarAlumnosProfAnillo();
  // Kept between calls: the fit check runs for every candidate cell.
  static std::vector<int> lineasContadas;
  lineasContadas.clear();
  RecorreAnillo(a, [&](int i) {
    const Sesion& p = SesionesHorario[i];
    if (!EsMiembroReal(p)) return true;
    if (std::find(lineasContadas.begin(), lineasContadas.end(), p.Linea) != lineasContadas.end()) {
      return true;
    }
    lineasContadas.push_back(p.Linea);
    const int profesor = p.Prof < INDETERMINADO ? p.Prof : p.ProfElegido;
    if (profesor >= 0 && profesor < INDETERMINADO &&
        static_cast<std::size_t>(profesor) < Motor.AlumnosProfAnillo.size()) {
      SumarAlumnosProfAnillo(profesor, p.NALUM);
    }
    return true;
  });
}

bool MiembroCabe(int m, Comprobacion& k, const ParametrosMotor& parametros,
                 const IntentoBusqueda& intento) {
  const Sesion& s = SesionesHorario[m];
  const int x0 = k.x0;
  if (CompruebaDiasAlternos(s, x0, static_cast<uint8_t>(intento.alternancia)) < intento.alternancia)
    return false;
  const int n = Conflictos(m, k, parametros, intento.preferencias);
  if (n == CONFLICTO_GEMELO || n >= MAX_DESPLAZADAS) return false;
  return ComprobarPonderacion(s, x0, intento.ponderacion, parametros) != CRITERIO_RECHAZA &&
         ComprobarHuecos(s, x0, intento.contiguidad, parametros) != CRITERIO_RECHAZA &&
         ComprobarProhibiciones(s, x0, intento.preferencias, parametros) != CRITERIO_RECHAZA &&
         ComprobarMinSesProf(-1, &s, x0, intento.minSesiones) != CRITERIO_RECHAZA;
}

}  // namespace

int CabeSesion(int a, int x0, const ParametrosMotor& parametros, const IntentoBusqueda& intento,
               int* lista) {
  if (x0 == -1 || x0 < 0 || x0 >= CELDAS_SEMANA || !SesionValidaMotor(a)) return CABE_IMPOSIBLE;
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) lista[k] = -1;
  TrabajoFitCheck();
  ReiniciarProfAnillo();
  MostrarMemoria();
  if (Motor.Colocando == 1) {
    AulasDelAnillo(a);
    AlumnosDelAnillo(a);
  }
  Comprobacion k(lista, x0);
  bool cabe = true;
  RecorreAnillo(a, [&](int m) {
    if (SesionesHorario[m].Linea == SIN_VALOR) return true;
    cabe = MiembroCabe(m, k, parametros, intento);
    return cabe;
  });
  if (!cabe) {
    if (parametros.GenAvanzada == 0) {
      RecorreAnillo(a, [](int i) {
        if (EsMiembroReal(SesionesHorario[i])) SesionesHorario[i].AulaElegida = SIN_VALOR;
        return true;
      });
    }
    return CABE_IMPOSIBLE;
  }
  return k.desplazadas.cuenta;
}

}  // namespace zel
