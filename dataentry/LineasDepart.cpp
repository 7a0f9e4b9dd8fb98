/*
 * Turns the active lines of one department into assignment lines in three stages: check and
 * generate in memory, plan a target record for each result, then write. ComprobarYGenerar runs the
 * checks and collects the new lines; PlanearFusion and PlanearCandidatos reserve records in Lineas
 * and AsigProfs; the assignment lines are written once both plans have succeeded. The checks
 * report through the global HayErrores, which is saved and merged around each line.
 * PlanearCandidatos leaves marks in free teacher-subject records, so a failed plan must be
 * followed by OlvidarCandidatos.
 */
#include "dataentry/LineasDepart.h"

#include <algorithm>
#include <cstring>

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteAsigProf.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"
#include "model/ValidacionAsigReglas.h"
#include "model/ValidacionComun.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

constexpr const char* kTablaDepart = "DEPART";
constexpr int kMaxSesiones = 14;

bool GrupoEnUso(int g) { return Grupos[g].ID != SIN_VALOR; }

bool EsDeNivelCurso(int g, const char* nivel, const char* curso) {
  return GrupoEnUso(g) && std::strcmp(Grupos[g].NIVEL, nivel) == 0 &&
         std::strcmp(Grupos[g].CURSO, curso) == 0;
}

bool Contiene(const std::vector<int>& lista, int valor) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// What one department line's checks and generation work on.
struct LineaDepartEnPrueba {
  // Refers to the record in AsigDeparts, not to a copy, so this struct must not outlive a reload
  // of that table.
  const RegAsigDepart& linea;
  int numero;                   // the row number N shown on the page
  std::vector<int> nivelCurso;  // the groups of the line's level and course
  std::vector<int> listados;    // the groups GRUPOS names
  // One list per teacher slot, empty when the teacher gives a count but names no group.
  std::vector<int> deProfesor[PROFES_POR_ASIG];
};

void Hallazgo(const LineaDepartEnPrueba& p, const char* clave, const char* defecto, int item) {
  AnadirError(TextoValidacion(clave, defecto, {p.numero}).c_str(), kTablaDepart, p.numero - 1,
              item);
}

// Checks 1 to 6: the level, the course and the groups of the line and of its
// teachers. False when the other checks of the line are to be skipped.
bool ComprobarGrupos(LineaDepartEnPrueba& p) {
  const RegAsigDepart& r = p.linea;
  // One pass answers both questions, and the level is tested first so that an unknown level is not
  // told as an unknown course as well.
  bool nivelConocido = false;
  for (int g = 0; g < NumGrupos; ++g) {
    if (GrupoEnUso(g) && std::strcmp(Grupos[g].NIVEL, r.NIVEL) == 0) nivelConocido = true;
    if (EsDeNivelCurso(g, r.NIVEL, r.CURSO)) p.nivelCurso.push_back(g);
  }
  if (!nivelConocido) {
    Hallazgo(p, "SErrNivelDepart", "Nivel desconocido en l\xEDnea n\xBA %d", 1);
    return false;
  }
  if (p.nivelCurso.empty()) {
    Hallazgo(p, "SErrCursoDepart", "Curso desconocido en l\xEDnea n\xBA %d", 2);
    return false;
  }
  p.listados = GruposDeLista(r.NIVEL, r.CURSO, r.GRUPOS);
  const char* kNumGrupos = "N\xBA de grupos err\xF3neo en l\xEDnea n\xBA %d";
  // An empty list means the line takes every group of its level and course. A wrong count is told
  // here, but the checks go on, because the teachers can still be compared with nivelCurso.
  if (p.listados.empty() && r.NGRUPOS != static_cast<int>(p.nivelCurso.size()))
    Hallazgo(p, "SErrNumGruposDepart", kNumGrupos, 7);
  if (!p.listados.empty() && r.NGRUPOS != static_cast<int>(p.listados.size())) {
    Hallazgo(p, "SErrNumGruposDepart", kNumGrupos, 7);
    return false;
  }
  int suma = 0;
  for (int t = 0; t < PROFES_POR_ASIG; ++t) {
    // The names are resolved before the next test can skip the slot, because GenerarLineas walks
    // the lists of every slot.
    p.deProfesor[t] = GruposDeLista(r.NIVEL, r.CURSO, r.GR[t]);
    if (r.IdsProf[t] >= INDETERMINADO) continue;
    suma += r.NGR[t];
    const std::vector<int>& suyos = p.deProfesor[t];
    // A teacher may name no group and leave the choice to GenerarLineas, but once he names some
    // the count must agree: "A,B" with a count of 3 is an error.
    if (!suyos.empty() && r.NGR[t] != static_cast<int>(suyos.size()))
      Hallazgo(p, "SErrNumGruposProfDepart",
               "N\xBA de grupos err\xF3neo en un profesor en l\xEDnea n\xBA %d", 10);
    // Without a list on the line there is nothing more to compare: GruposDeLista has already kept
    // the teacher's groups within the level and course.
    if (p.listados.empty()) continue;
    for (int g : suyos)
      if (!Contiene(p.listados, g))
        Hallazgo(p, "SErrGrupoNoExisteProfDepart",
                 "Grupo no existe en un profesor en l\xEDnea n\xBA %d", 9);
  }
  // The teachers' counts must cover the groups exactly: with four groups, teachers taking 2 and 1
  // give 3 and the line fails.
  const std::size_t grupos = p.listados.empty() ? p.nivelCurso.size() : p.listados.size();
  if (suma != static_cast<int>(grupos))
    Hallazgo(p, "SErrSumaGruposProfDepart",
             "Suma de grupos de profesores distinta de n\xBA de grupos en l\xEDnea n\xBA %d", 10);
  return true;
}

// Checks 7 to 11: hours, sessions and type. The sessions total counts as the
// assignment lines' own check does ('.', '(' and ')' count nothing), so a
// text such as "2.1" for three hours passes.
void ComprobarSesiones(const LineaDepartEnPrueba& p) {
  const RegAsigDepart& r = p.linea;
  // The hours are compared in half hours, hence the factor 2 in the upper limit: 5 days of 6 hours
  // allow up to 60.
  const int medias = HorasAMedias(r.NHORAS);
  if (medias < 1 || medias > 2 * NumDias * NumHoras)
    Hallazgo(p, "SErrNHIncorr", "N\xBA de horas incorrecto en l\xEDnea n\xBA %d", 5);
  // A half sign may neither open the text nor follow another half sign. This message has no place
  // for the line number, so it goes to AnadirError directly and not through Hallazgo.
  const char mediaDoble[] = {cp1252::kHalf, cp1252::kHalf, '\0'};
  if (r.SESI[0] == cp1252::kHalf || std::strstr(r.SESI, mediaDoble) != nullptr)
    AnadirError(TraduccionValidacion("SErrAntesDe",
                                     "En sesiones. Antes del '\xBD' debe haber un n\xFAmero "
                                     "(0,1,2..)")
                    .c_str(),
                kTablaDepart, p.numero - 1, 6);
  if (TotalCaracteres(r.SESI, true) != medias)
    Hallazgo(p, "SErrTotSes", "Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA %d",
             6);
  if (NumeroElementos(r.SESI) > kMaxSesiones)
    Hallazgo(p, "SErrDemaSes", "Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA %d", 6);
  if (r.TIPO != '\0' && r.TIPO != ' ' && r.TIPO != 'G' && r.TIPO != 'B')
    Hallazgo(p, "SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA %d", 7);
}

// ComprobarYGenerar and PlanearCandidatos both select with this test, so candidates are planned
// for the very lines that were checked.
bool EsActivaDe(const RegAsigDepart& r, const std::string& depart) {
  return r.ID != SIN_VALOR && r.MARCA != 0 && depart == r.DEPART;
}

// Builds the line for teacher slot t and one group. Its ID stays SIN_VALOR until
// CrearAsignaturasDepart copies it into a record and numbers it.
LineaAsig NuevaLinea(const RegAsigDepart& r, int t, int grupo) {
  LineaAsig l;
  std::memset(&l, 0, sizeof l);
  l.ID = l.IdAula = l.IdActiv = SIN_VALOR;
  l.NCON = l.NCONFLEX = l.NIVELCON = SIN_VALOR;
  std::memset(l.Cuadricula, '.', CELDAS_SEMANA);
  // The copies in this function take the size of the destination field, so each source field must
  // be at least as wide.
  std::memcpy(l.ASIG, r.ASIG, sizeof l.ASIG);
  l.IdAsig = r.IdAsig;
  // With an undetermined teacher the line carries only the "*" mark; the names in the slots reach
  // the teacher-subject record through EscribirCandidatos.
  if (r.PROFINDET != 0) {
    l.IdProf = INDETERMINADO;
    std::strcpy(l.PROF, "*");
  } else {
    l.IdProf = r.IdsProf[t];
    std::memcpy(l.PROF, r.PR[t], sizeof l.PROF);
  }
  l.TIPO = r.TIPO;
  std::memcpy(l.NHORAS, r.NHORAS, sizeof l.NHORAS);
  std::memcpy(l.SESI, r.SESI, sizeof l.SESI);
  l.IdGrupo = grupo;
  std::memcpy(l.GRUP, Grupos[grupo].ABREV, sizeof l.GRUP);
  return l;
}

// One assignment line per teacher and group: first the groups each teacher
// names, then the groups left over for teachers who name fewer than they take.
void GenerarLineas(const LineaDepartEnPrueba& p, std::vector<LineaAsig>& nuevas) {
  const RegAsigDepart& r = p.linea;
  // Holds the groups still to be given out. With groups A, B, C and D, a first teacher naming B
  // and a second taking 3 without names, the lines are first-B, then second-A, second-C and
  // second-D.
  std::vector<int> disponibles = p.listados.empty() ? p.nivelCurso : p.listados;
  for (int t = 0; t < PROFES_POR_ASIG; ++t)
    for (int g : p.deProfesor[t]) {
      nuevas.push_back(NuevaLinea(r, t, g));
      // A group named by two teachers yields a line for each but can be removed only once, hence
      // the test before erasing.
      const auto it = std::find(disponibles.begin(), disponibles.end(), g);
      if (it != disponibles.end()) disponibles.erase(it);
    }
  // The count starts after the groups the teacher named, so only the remainder of his share is
  // drawn, in group order, from what is left.
  for (int t = 0; t < PROFES_POR_ASIG; ++t)
    for (int k = static_cast<int>(p.deProfesor[t].size()); k < r.NGR[t]; ++k) {
      if (disponibles.empty()) break;
      nuevas.push_back(NuevaLinea(r, t, disponibles.front()));
      disponibles.erase(disponibles.begin());
    }
}

// Checks every active line of the department and, while none has failed,
// gathers the new lines. Returns false when a line failed.
bool ComprobarYGenerar(const std::string& depart, std::vector<LineaAsig>* nuevas) {
  AnadirError(TraduccionValidacion("SErrDepart", "EN DEPARTAMENTOS").c_str(), kTablaDepart, -1, -1);
  bool correcto = true;
  for (int j = 0; j < CapAsigDepart; ++j) {
    const RegAsigDepart& r = AsigDeparts[j];
    if (!EsActivaDe(r, depart)) continue;
    // Records from 1000 on have no entry read from NumeroLineaDepart and are numbered by position:
    // record 1200 is told as 1201.
    LineaDepartEnPrueba p{r, j < 1000 ? NumeroLineaDepart[j] : j + 1, {}, {}, {}};
    // The flag is cleared so that it tells about this line alone, then merged with its former
    // value so that an earlier error is not lost.
    const int antes = HayErrores;
    HayErrores = 0;
    if (ComprobarGrupos(p)) ComprobarSesiones(p);
    const bool fallo = HayErrores != 0;
    HayErrores = antes || fallo;
    correcto = correcto && !fallo;
    // Generation stops at the first failure while checking goes on, so every faulty line is told.
    // After a false result the list may hold the lines of earlier records and must not be used.
    if (correcto && nuevas != nullptr) GenerarLineas(p, *nuevas);
  }
  return correcto;
}

// Searches up to the capacity, not NumLineas, so gaps left among the used records are filled
// first. Gives -1 when none is left.
int PrimeraLibre(int desde) {
  for (int i = desde; i < CapLineas; ++i)
    if (Lineas[i].ID == SIN_VALOR) return i;
  return -1;
}

// Where each new line goes: an index of an existing line (which takes the
// teacher) or of a free record. Lines made by this run are never targets, so
// two teachers of one subject and group keep a line each. False when the free
// records do not suffice.
bool PlanearFusion(const std::vector<LineaAsig>& nuevas, std::vector<int>& destinos,
                   std::vector<bool>& existente) {
  std::vector<bool> previa(static_cast<std::size_t>(CapLineas));
  for (int i = 0; i < CapLineas; ++i) previa[i] = Lineas[i].ID != SIN_VALOR;
  int libre = -1;
  for (const LineaAsig& n : nuevas) {
    int destino = -1;
    for (int i = 0; i < CapLineas && destino < 0; ++i)
      if (previa[i] && Lineas[i].IdAsig == n.IdAsig && Lineas[i].IdGrupo == n.IdGrupo) destino = i;
    const bool previaEncontrada = destino >= 0;
    if (!previaEncontrada) {
      // Planning does not fill the records it hands out, so the search must resume after the last
      // one: with 3 and 7 free, the first new line gets 3 and the next 7.
      libre = PrimeraLibre(libre + 1);
      if (libre < 0) return false;
      destino = libre;
    }
    destinos.push_back(destino);
    existente.push_back(previaEncontrada);
  }
  return true;
}

// The teacher-subject record each undetermined-teacher line fills: the first
// of its subject, level and course, else a free one. False when none is free.
bool PlanearCandidatos(const std::string& depart, std::vector<std::pair<int, int>>& plan) {
  // Marks the free records promised in this run. Their ID is still SIN_VALOR, so without the mark
  // a second line could be given the same record.
  std::vector<bool> tomado(static_cast<std::size_t>(CapAsigProf), false);
  for (int j = 0; j < CapAsigDepart; ++j) {
    const RegAsigDepart& r = AsigDeparts[j];
    if (!EsActivaDe(r, depart) || r.PROFINDET == 0) continue;
    int destino = -1;
    for (int k = 0; k < CapAsigProf && destino < 0; ++k) {
      const RegAsigProf& a = AsigProfs[k];
      // The keys of a free record count only if this run wrote them; leftovers in other free
      // records must not match.
      if ((a.ID != SIN_VALOR || tomado[k]) && a.IdAsig == r.IdAsig &&
          std::strcmp(a.NIVEL, r.NIVEL) == 0 && std::strcmp(a.CURSO, r.CURSO) == 0)
        destino = k;
    }
    for (int k = 0; k < CapAsigProf && destino < 0; ++k)
      if (AsigProfs[k].ID == SIN_VALOR && !tomado[k]) destino = k;
    if (destino < 0) return false;
    if (AsigProfs[destino].ID == SIN_VALOR) {
      tomado[destino] = true;
      RegAsigProf& a = AsigProfs[destino];
      std::memcpy(a.NIVEL, r.NIVEL, sizeof a.NIVEL);  // so a later line of the same finds it
      std::memcpy(a.CURSO, r.CURSO, sizeof a.CURSO);
      a.IdAsig = r.IdAsig;
    }
    // Every marked record enters the plan, even when a later line finds no room, so
    // OlvidarCandidatos can reach them all.
    plan.emplace_back(j, destino);
  }
  return true;
}

void EscribirCandidatos(const std::vector<std::pair<int, int>>& plan) {
  for (const auto& [j, k] : plan) {
    const RegAsigDepart& r = AsigDeparts[j];
    RegAsigProf& a = AsigProfs[k];
    // Only a free record needs its subject text and its id, which is its own index; level, course
    // and subject id were written while planning.
    if (a.ID == SIN_VALOR) {
      std::memcpy(a.ASIG, r.ASIG, sizeof a.ASIG);
      a.ID = k;
      NumAsigProf = std::max(NumAsigProf, k + 1);
    }
    for (int t = 0; t < PROFES_POR_ASIG; ++t) {
      a.IdsProf[t] = r.IdsProf[t];
      std::memcpy(a.PR[t], r.PR[t], sizeof a.PR[t]);
      // The target is a single byte: 300 is stored as 255, where a plain conversion would wrap to
      // 44.
      a.NGR[t] = static_cast<uint8_t>(std::clamp(r.NGR[t], 0, 255));
    }
  }
}

// Puts back what PlanearCandidatos marked on free records it did not fill.
void OlvidarCandidatos(const std::vector<std::pair<int, int>>& plan) {
  for (const auto& entrada : plan) {
    RegAsigProf& a = AsigProfs[entrada.second];
    // A record that already has an ID was in use before planning and was never marked, so its keys
    // must stay.
    if (a.ID != SIN_VALOR) continue;
    a.IdAsig = SIN_VALOR;
    a.NIVEL[0] = a.CURSO[0] = '\0';
  }
}

}  // namespace

std::vector<int> GruposDeLista(const char* nivel, const char* curso, const char* texto) {
  std::vector<int> grupos;
  const std::string lista = texto;
  std::size_t inicio = 0;
  // The last item sets inicio to one past the length, which ends the loop. "A,,B2,A" gives the
  // groups of A and B: the empty item is skipped, "B2" counts by its B and the second A is already
  // there.
  while (inicio <= lista.size()) {
    std::size_t fin = lista.find(',', inicio);
    if (fin == std::string::npos) fin = lista.size();
    if (fin > inicio) {
      const char letra = lista[inicio];
      for (int g = 0; g < NumGrupos; ++g)
        if (EsDeNivelCurso(g, nivel, curso) && Grupos[g].GRUPO[0] == letra) {
          if (!Contiene(grupos, g)) grupos.push_back(g);
          break;
        }
    }
    inicio = fin + 1;
  }
  return grupos;
}

bool ComprobarLineasDepart(const std::string& depart) { return ComprobarYGenerar(depart, nullptr); }

int CrearAsignaturasDepart(const std::string& depart) {
  // Must come first, since the checks read AsigDeparts and not the page's table.
  LeerTablaAsigDepart();
  serviciosShell().ReiniciarErrores();
  HayErrores = 0;
  std::vector<LineaAsig> nuevas;
  bool correcto = false;
  {
    // The inner block ends this object's life before the panels are adjusted below.
    SinRefrescoMientras sinRefresco;
    correcto = ComprobarYGenerar(depart, &nuevas);
  }
  if (!correcto) {
    AnadirError(
        TraduccionValidacion("SHayErrorDepart", "Hay errores. No se han creado las asignaturas.")
            .c_str(),
        kTablaDepart, -1, -1);
    serviciosShell().AjustarPaneles();
    return 0;
  }
  serviciosShell().AjustarPaneles();
  // A department without active lines ends here, with no message and nothing written.
  if (nuevas.empty()) return 0;
  std::vector<int> destinos;
  std::vector<bool> existente;
  std::vector<std::pair<int, int>> candidatos;
  const bool caben = PlanearFusion(nuevas, destinos, existente);
  if (!caben || !PlanearCandidatos(depart, candidatos)) {
    // When PlanearFusion fails, PlanearCandidatos is not run and the plan is empty, so this call
    // does nothing.
    OlvidarCandidatos(candidatos);
    MensajeMemoriaInsuficiente(TraduccionValidacion("SErrDepart", "EN DEPARTAMENTOS"));
    return 0;
  }
  for (std::size_t n = 0; n < nuevas.size(); ++n) {
    LineaAsig& destino = Lineas[destinos[n]];
    if (existente[n]) {
      destino.IdProf = nuevas[n].IdProf;
      std::memcpy(destino.PROF, nuevas[n].PROF, sizeof destino.PROF);
      continue;
    }
    destino = nuevas[n];
    // The copy brings SIN_VALOR as ID, so the number must be set after it. NumLineas is one past
    // the highest record used: filling record 12 raises it from 10 to 13.
    destino.ID = destinos[n];
    NumLineas = std::max(NumLineas, destinos[n] + 1);
  }
  // The model must be complete before the loads below rebuild the tables from it.
  EscribirCandidatos(candidatos);
  (void)CargarTablaAsig();
  CargarTablaAsigProf();
  screen().message(Traducir("SProcesoFin", "Proceso terminado"), TituloInformacion, Buttons::Ok,
                   Icon::Information);
  // Counts the lines merged into existing ones as well as the records newly filled.
  return static_cast<int>(nuevas.size());
}

}  // namespace zel
