/*
 * Works out what placing the current session ring or free text at a cell would cost, without
 * moving anything itself. ExplicaColocacion chooses the path: a free text gets one check, while a
 * ring is walked member by member and then has its displaced rings listed. Along the way, lines go
 * to the dialog, moves to the combination record in progress, and verdicts to two flags shared by
 * reference. Those flags are only ever raised, so the caller must start them at 0, with lista
 * filled with -1. ListaDesplazadas later reads the recorded moves to find the sessions left
 * without a cell.
 */
#include "generation/Explicacion.h"

#include <algorithm>
#include <string>

#include "generation/CabeSesion.h"
#include "generation/EdicionComprobar.h"
#include "generation/ProfIndet.h"
#include "model/Anillos.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "model/Preferencias.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/SafeFormat.h"

namespace zel {

namespace {

// Free texts have no session index, so their moves carry this number, and ListaDesplazadas skips
// it.
constexpr int SESION_TEXTO_LIBRE = 20000;  // the session of a free-text move

// Cells are half hours and the first hour counts as 1. With NumHoras 12, cell 27 is half hour 3 of
// the second day and gives (3 + 2) * 0.5 = 2.5.
double NumeroHora(int celda) { return (celda % (2 * NumHoras) + 2) * 0.5; }

// An index that names no entity gives an empty string, so messages can be built without testing it
// first. Condiciones also relies on this before it indexes the arrays.
std::string Abrev(const HorarioEntidad* entidades, int indice) {
  if (indice < 0 || indice >= INDETERMINADO || indice >= CapacidadEntidades(entidades)) return {};
  return std::string(Campo(entidades[indice].ABREV));
}

std::string AbrevAsig(int asig) {
  if (NomAsignaturas == nullptr || asig < 0 || asig >= CapNomAsig) return {};
  return std::string(Campo(NomAsignaturas[asig].ABREV));
}

std::string Describe(int s) {
  char buffer[TAM_DESCRIPCION];
  return DescribirSesion(s, buffer);
}

// Appends a move to record 200; false when the record is full.
bool AnadeMovimiento(int sesion, int nueva, int anterior) {
  Combinacion& c = TablaCombinaciones[COMBINACION_EN_CURSO];
  if (c.NumMovimientos < 0 || c.NumMovimientos >= MAX_MOVIMIENTOS) return false;
  // The order is session, new cell, previous cell, with -1 for unplaced: {s, 40, -1} places s and
  // {s, -1, 40} takes it out.
  c.Movimientos[c.NumMovimientos++] = {sesion, nueva, anterior};
  return true;
}

// The state of one explanation, all of it but the cell belonging to the caller. A problem asks for
// the planner's consent, while an impossible verdict rules the placing out. Both add their line as
// they raise their flag.
struct Explicacion {
  ExplicacionCambios& dialogo;
  int celda;
  int& imposible;
  int& problemas;
  int* lista;

  void Linea(const std::string& texto) { AnadeLineaCambios(dialogo, texto); }
  void Problema(const std::string& texto) {
    Linea(texto);
    problemas = 1;
  }
  void Imposible(const std::string& texto) {
    Linea(texto);
    imposible = 1;
  }
  void Exceso() { Imposible(Traducir("SExcesoSesDespl", "Exceso de sesiones para desplazar.")); }
  // A record without room makes the whole placing impossible, because a move missing from it would
  // leave the plan incomplete.
  bool Movimiento(int sesion, int nueva, int anterior) {
    if (AnadeMovimiento(sesion, nueva, anterior)) return true;
    Exceso();
    return false;
  }

  void TextoLibre();
  bool Miembro(int m);
  void Condiciones(const Sesion& m, const std::string& desc);
  void Desplazadas();
};

// Even a forbidden cell is only a problem for a free text, so the planner can still accept it.
// Texts that would be replaced are reported too.
void Explicacion::TextoLibre() {
  struct Aviso {
    const char* clave;
    const char* espanol;
  };
  static const Aviso avisos[6] = {{"SCeldaProhibGrupo", "Celda prohibida para el grupo"},
                                  {"SCeldaProhibProfe", "Celda prohibida para el profesor "},
                                  {"SCeldaProhibAula", "Celda prohibida para el aula "},
                                  {"SCeldaNoDeseGrupo", "Celda no deseada por el grupo"},
                                  {"SCeldaNoDeseProfe", "Celda no deseada por el profesor"},
                                  {"SCeldaNoDeseAula", "Celda no deseada para el aula"}};
  // The qualifier is needed because inside this struct TextoLibre names the method and hides the
  // type.
  const zel::TextoLibre& actual = TextoLibreActual;
  const int k = ComprobarCondicionesTexto(celda);
  if (k >= -6 && k <= -1) {
    // Codes run group, teacher, room, first for forbidden and then for undesired cells. Code -5
    // gives i = 4 and entidad = 1, the undesired cell of a teacher.
    const int i = -k - 1;
    const int entidad = i % 3;
    const std::string abrev = entidad == 0   ? Abrev(Grupos, actual.Grupo)
                              : entidad == 1 ? Abrev(Profes, actual.Prof)
                                             : Abrev(Aulas, actual.Aula);
    Problema(Traducir(avisos[i].clave, avisos[i].espanol) + " " + abrev);
  }
  // Values from INDETERMINADO up name no entity, so two texts that both lack a teacher do not
  // count as sharing one.
  const auto igual = [](int32_t a, int32_t b) { return a < INDETERMINADO && a == b; };
  for (int i = 0; TextosLibres != nullptr && i < CapTextosLibres; ++i) {
    const zel::TextoLibre& t = TextosLibres[i];
    if (t.Celda != celda) continue;
    if (!igual(t.Prof, actual.Prof) && !igual(t.Grupo, actual.Grupo) &&
        !igual(t.Aula, actual.Aula)) {
      continue;
    }
    const char* espanol =
        "Se eliminar\xE1 un texto del prof: %s grupo: %s y aula: %s. dia: %d hora: %1.1f";
    Problema(safeFormat(Traducir("SElimTexto", espanol), espanol, Abrev(Profes, t.Prof),
                        Abrev(Grupos, t.Grupo), Abrev(Aulas, t.Aula), celda / (2 * NumHoras) + 1,
                        NumeroHora(celda)));
    // The text is recorded as leaving this cell for none.
    Movimiento(SESION_TEXTO_LIBRE, -1, celda);
  }
}

// Explains one member; false when the explanation must end here.
bool Explicacion::Miembro(int m) {
  const Sesion& s = SesionesHorario[m];
  const std::string desc = Describe(m);
  const bool real = EsMiembroReal(s);
  if (real && s.Pieza == 0) {
    Linea(Traducir("SParaPoner", "Para poner") + " " + desc + " -> " +
          NombreDia(celda / (2 * NumHoras)) + "(" +
          safeFormat("%1.1f", "%1.1f", NumeroHora(celda)) + ")");
  }
  // The result packs two values: the low byte counts displaced sessions and the rest holds the
  // COLOC_ flags. For example, 515 = 2 * 256 + 3 means three sessions and flag value 2. The same
  // lista goes to every member's check, so Desplazadas can read it once the walk is over.
  const int r = real ? ComprobarColocacion(m, celda, lista) : 0;
  const int n = r % 256;
  const int f = r / 256;
  if (n >= MAX_DESPLAZADAS) Exceso();
  if (f & COLOC_NO_CABE) Imposible(Traducir("SParteNoCabe", "Parte de la sesi\xF3n no cabe."));
  if (f & COLOC_FIJA) {
    // Raised before the search, so the verdict stands even if no fixed session is found to name.
    // The loop only names those whose own cell is this one and that share a group, teacher or room
    // with the member.
    imposible = 1;
    for (int i = 0; i <= UltimaSesion && i < CapSesiones; ++i) {
      const Sesion& q = SesionesHorario[i];
      if ((q.Marcas & MARCA_FIJA) == 0 || q.Celda != celda) continue;
      const auto igual = [](int32_t a, int32_t b) { return a < INDETERMINADO && a == b; };
      if (!igual(q.Grupo, s.Grupo) && !igual(q.Prof, s.Prof) && !igual(q.Aula, s.Aula)) continue;
      const char* espanol = "Es necesario desplazar una sesi\xF3n fija: (%s)";
      Linea(safeFormat(Traducir("SDesplazarSesFija", espanol), espanol, Describe(i)));
    }
  }
  if (f & COLOC_SIN_PROFESOR) {
    Imposible(Traducir("SNoSufProfes", "No hay suficientes profesores para la conexi\xF3n") + " " +
              std::to_string(s.NCON) + ".");
  }
  // Once the placing is impossible, the milder warnings below no longer matter and the walk over
  // the ring ends.
  dialogo.ColocacionImposible = imposible;
  if (imposible) return false;

  // Only the start of the description is used, to keep the warnings short; a shorter description
  // is taken whole.
  const std::string desc10 = desc.substr(0, 10);
  if (f & COLOC_MISMA_ASIG_DIA)
    Problema(desc10 + Traducir("SYaExiste",
                               ", ya existe en ese d\xED"
                               "a."));
  if (f & COLOC_MAXIMO_DIA) {
    Problema(Traducir("SMasHosrasProf",
                      "M\xE1s horas de las permitidas por profesor y d\xED"
                      "a para ") +
             " " + Abrev(Profes, s.Prof));
  }
  if (f & COLOC_CORTE)
    Problema(desc10 + Traducir("SSobreCorte", ", se colocar\xE1 sobre un corte."));
  if (f & COLOC_EDIFICIO_PROF) {
    Problema(desc10 + Traducir("SCambioEdifProf", ", cambiar\xE1 de edificio el profesor."));
  }
  if (f & COLOC_EDIFICIO_GRUPO) {
    Problema(desc10 + Traducir("SCambioEdifGrup", ", cambiar\xE1 de edificio el grupo."));
  }
  if (real) {
    // Alternation is judged against the days already used by the line, so it is checked only when
    // at least one of its sessions is placed.
    bool colocada = false;
    for (int i = 0; i <= UltimaSesion && i < CapSesiones && !colocada; ++i) {
      colocada = SesionesHorario[i].Linea == s.Linea && SesionesHorario[i].Celda != -1;
    }
    if (colocada && CompruebaDiasAlternos(s, celda, 2) < 2) {
      Problema(Traducir("SAterNoCumple", "La alternancia no se cumple para") + " " +
               desc.substr(0, 9));
    }
    Condiciones(s, desc);
  }
  return true;
}

// Reports the single condition code found for the member, naming the entity it concerns. It is
// called only for members that EsMiembroReal accepts, and the subject case depends on that when it
// indexes Lineas unchecked.
void Explicacion::Condiciones(const Sesion& m, const std::string& /*desc*/) {
  struct Aviso {
    int codigo;
    const char* clave;
    const char* espanol;
    char entidad;  // 'G' group, 'P' teacher, 'A' room, 'S' subject
  };
  static const Aviso avisos[] = {
      {-1, "SCeldaProhibGrupo", "Celda prohibida para el grupo", 'G'},
      {-2, "SCeldaProhibProfe", "Celda prohibida para el profesor", 'P'},
      {-3, "SCeldaProhibAula", "Celda prohibida para el aula", 'A'},
      {-4, "SCeldaNoDeseGrupo", "Celda no deseada por el grupo", 'G'},
      {-5, "SCeldaNoDeseProfe", "Celda no deseada por el profesor", 'P'},
      {-6, "SCeldaNoDeseAula", "Celda no deseada para el aula", 'A'},
      {-7, "SCeldaProhibAsig", "Celda prohibida para la asignatura", 'S'},
      {-8, "SCeldaNoDeseAsig", "Celda no deseada para la asignatura", 'S'},
      {-10, "SNoPrefGrup", "No se cumplen pref (%s) del grupo %s", 'G'},
      {-11, "SNoPrefProf", "No se cumplen pref (%s) del profesor %s", 'P'},
      {-12, "SNoPrefAula", "No se cumplen pref (%s) del aula %s", 'A'},
      {-13, "SNoPrefAsig", "No se cumplen pref (%s) de la asignatura %s", 'S'}};
  const int k = ComprobarCondiciones(m, celda);
  const Aviso* aviso = nullptr;
  // A code that is not in the table, 0 included, adds no line.
  for (const Aviso& a : avisos) {
    if (a.codigo == k) aviso = &a;
  }
  if (aviso == nullptr) return;
  // A reassigned entity comes before the session's own, and a chosen teacher or room is used only
  // when neither is set. If that is unset as well, Abrev returns an empty string.
  const int grupo = m.GrupoReasig < INDETERMINADO ? m.GrupoReasig : m.Grupo;
  const int prof = m.ProfReasig < INDETERMINADO ? m.ProfReasig
                                                : (m.Prof < INDETERMINADO ? m.Prof : m.ProfElegido);
  const int aula = m.AulaReasig < INDETERMINADO ? m.AulaReasig
                                                : (m.Aula < INDETERMINADO ? m.Aula : m.AulaElegida);
  std::string abrev;
  const char* codigo = nullptr;
  switch (aviso->entidad) {
    case 'G':
      abrev = Abrev(Grupos, grupo);
      // A non-empty abbreviation proves that Abrev accepted the index, so the array may be read
      // with it.
      if (!abrev.empty()) codigo = Grupos[grupo].CodigoPref;
      break;
    case 'P':
      abrev = Abrev(Profes, prof);
      if (!abrev.empty()) codigo = Profes[prof].CodigoPref;
      break;
    case 'A':
      abrev = Abrev(Aulas, aula);
      if (!abrev.empty()) codigo = Aulas[aula].CodigoPref;
      break;
    default:
      abrev = AbrevAsig(m.Asig);
      codigo = Lineas[m.Linea].CodigoPref;
      break;
  }
  // Codes down to -8 concern the cell and just get the abbreviation appended. From -10 down the
  // message has two slots, the preference text and the abbreviation.
  if (k >= -8) {
    Problema(Traducir(aviso->clave, aviso->espanol) + " " + abrev);
    return;
  }
  char texto[TAM_TEXTO_PREF] = {};
  if (codigo != nullptr) PrefATexto(codigo, texto);
  // Control characters become dashes so that they cannot break the dialog line. Zeros are kept
  // because they end the text, and the unsigned cast stops accented letters from counting as
  // values below 32.
  for (char& ch : texto) {
    if (ch != 0 && static_cast<unsigned char>(ch) < 32) ch = '-';
  }
  Problema(safeFormat(Traducir(aviso->clave, aviso->espanol), aviso->espanol, texto, abrev));
}

// Records one move for each displaced ring and lists its sessions. It runs only after every member
// has passed, so an impossible placing shows no displaced rings.
void Explicacion::Desplazadas() {
  bool alguna = false;
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) alguna = alguna || lista[k] != -1;
  if (!alguna) return;
  Linea(Traducir("SNecDespl", "Es necesario desplazar:") + " ");
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) {
    const int e = lista[k];
    if (e < 0 || e >= CapSesiones) continue;
    // One walk finds the ring's lowest linked index, from which the session to record is taken,
    // and its lowest occupied cell. Members at cells 14, 12 and 13 give 12 as the previous cell.
    int x = e, bajo = 1000;
    RecorreAnillo(e, [&](int i) {
      const Sesion& q = SesionesHorario[i];
      if (EsMiembroReal(q)) x = std::min(x, static_cast<int>(q.Siguiente));
      if (q.Celda >= 0) bajo = std::min(bajo, static_cast<int>(q.Celda));
      return true;
    });
    // With the record full, the verdict has just turned impossible, so it is copied to the dialog
    // and the remaining rings are left out.
    if (!Movimiento(UltimaSesionAnillo(x), -1, bajo)) {
      dialogo.ColocacionImposible = imposible;
      return;
    }
    RecorreAnillo(e, [&](int i) {
      const Sesion& q = SesionesHorario[i];
      // Later pieces are skipped, so a session split into pieces appears once.
      if (q.Linea != SIN_VALOR && q.Pieza <= 0) Problema(" - " + Describe(i));
      return true;
    });
  }
}

}  // namespace

void ExplicaColocacion(ExplicacionCambios& dialogo, int celda, int& imposible, int& problemas,
                       int* lista) {
  dialogo.ColocacionImposible = 0;
  Explicacion e{dialogo, celda, imposible, problemas, lista};
  const bool sesion = SesionesHorario != nullptr && SesionActual >= 0 &&
                      SesionActual <= UltimaSesion && SesionActual < CapSesiones;
  // Free text is considered only when there is no current session at all. An index of 0 or more
  // that is out of range is reported as unknown instead.
  if (!sesion && SesionActual < 0 && TextoLibreActual.Celda >= 0) {
    e.TextoLibre();
    dialogo.ColocacionImposible = imposible;
    return;
  }
  if (!sesion) {
    e.Imposible(Traducir("SSesDesc", "Sesi\xF3n desconocida."));
    dialogo.ColocacionImposible = imposible;
    return;
  }
  // PonerSesion swaps a placed session for an unplaced identical one before calling, so this
  // answers callers that did not.
  if (SesionesHorario[SesionActual].Celda != -1) {
    e.Imposible(Traducir("SSesColoc", "Sesi\xF3n ya colocada."));
    dialogo.ColocacionImposible = imposible;
    return;
  }
  // The ring's own placing is recorded first, ahead of the displaced rings, and stays in the
  // record even if the explanation then ends as impossible.
  if (!e.Movimiento(UltimaSesionAnillo(SesionActual), celda, -1)) {
    dialogo.ColocacionImposible = imposible;
    return;
  }
  CualquierAula = -1;
  bool seguir = true;
  RecorreAnillo(SesionActual, [&](int m) {
    // Returning true passes over later pieces and goes on, while a false from Miembro stops the
    // walk, so members after the first impossible one are not explained.
    if (SesionesHorario[m].Pieza > 0) return true;
    seguir = e.Miembro(m);
    return seguir;
  });
  if (!seguir || imposible) {
    dialogo.ColocacionImposible = imposible;
    return;
  }
  e.Desplazadas();
  dialogo.ColocacionImposible = imposible;
}

// Collects the sessions whose last recorded move leaves them without a cell. With moves {7, -1,
// 30}, {5, -1, 12}, {7, 52, -1}, session 7 finds a new cell later on, so only 5 is listed.
void ListaDesplazadas() {
  VaciarDesplazadas();
  const Combinacion& c = TablaCombinaciones[COMBINACION_EN_CURSO];
  const int cuenta = std::clamp(c.NumMovimientos, 0, MAX_MOVIMIENTOS);
  int n = 0;
  // The bound leaves the last entry as VaciarDesplazadas set it, even when there are more sessions
  // than room.
  for (int j = 0; j < cuenta && n < TAM_DESPLAZADAS - 1; ++j) {
    const Movimiento& mv = c.Movimientos[j];
    const int a = mv.Sesion;
    if (a < 0 || a == SESION_TEXTO_LIBRE || mv.CeldaNueva != -1) continue;
    bool despues = false;
    // Any later move of the same session overrides this one, so a session taken out twice is still
    // listed once.
    for (int k = j + 1; k < cuenta && !despues; ++k) despues = c.Movimientos[k].Sesion == a;
    if (!despues) Desplazadas[n++] = a;
  }
  CombinacionActual = COMBINACION_EN_CURSO;
}

}  // namespace zel
