// Validation of the assignment lines: the subject, group, teacher and rooms a
// line names, its hours and sessions, its type, its connections and its
// connected sessions.

#include "model/ValidacionAsig.h"

#include <cstring>
#include <vector>

#include "model/Preferencias.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/Validacion.h"
#include "model/ValidacionAsigReglas.h"
#include "model/ValidacionComun.h"
#include "platform/core/Cp1252.h"

namespace zel {

namespace {

constexpr const char* TABLA_ASIG = "ASIG";
constexpr int MAX_SESIONES = 14;

// NumLineas is clamped to the capacity, so a loop never indexes past the end of Lineas.
int LineasEnRecorrido() { return NumLineas < CapLineas ? NumLineas : CapLineas; }

// A line without an information record takes its row from the table NumerarLineas left behind, or
// 0 when that table does not reach the index. NumerarLineas therefore has to run before the
// findings are written.
int FilaDeLinea(int indice) {
  if (const InfoSesAsig* info = PunteroInfoSesAsig(indice)) return info->N;
  const std::vector<int>& filas = FilasSinInfo();
  return indice < static_cast<int>(filas.size()) ? filas[indice] : 0;
}

// Refreshes the row of every line, in the data view's order when it has the
// assignment table open, otherwise in index order of the lines in use.
void NumerarLineas() {
  const int capacidad = CapLineas;
  // 0 marks a line without a row, since rows count from 1.
  std::vector<int> filas(capacidad, 0);
  std::vector<int> ids;
  if (vistaValidacion().idsEnOrden(TablaValidada::Asig, ids)) {
    int fila = 0;
    for (int id : ids) {
      // The row advances even for an id outside the model, so the numbers after it still match the
      // positions in the view.
      ++fila;
      if (id >= 0 && id < capacidad) filas[id] = fila;
    }
    // Lines the view did not list keep the N they had; only their entry in the table is 0.
    for (int i = 0; i < capacidad; ++i)
      if (filas[i] != 0)
        if (InfoSesAsig* info = PunteroInfoSesAsig(i)) info->N = filas[i];
  } else {
    int fila = 0;
    for (int i = 0; i < capacidad; ++i) {
      if (Lineas[i].ID == SIN_VALOR) continue;
      filas[i] = ++fila;
      if (InfoSesAsig* info = PunteroInfoSesAsig(i)) info->N = fila;
    }
  }
  FilasSinInfo() = std::move(filas);
}

int LineasEnUso() {
  for (int i = CapLineas - 1; i >= 0; --i)
    if (Lineas[i].ID != SIN_VALOR) return i + 1;
  return 0;
}

bool ContieneMedia(const char* texto) { return std::strchr(texto, cp1252::kHalf) != nullptr; }

bool SoloPuntos(const char* texto) {
  // An empty text does not count as dots, so a line without connected sessions gets no finding
  // from this test.
  if (texto[0] == '\0') return false;
  for (; *texto != '\0'; ++texto)
    if (*texto != '.') return false;
  return true;
}

// The subject, activity, group, teacher and rooms the line names.
void ComprobarNombres(const LineaEnPrueba& p) {
  const LineaAsig& l = p.linea;
  if (BuscaNomAsig(l.ASIG, -1) == SIN_VALOR)
    HallazgoAsig(p, "SErrAsigDesc", "Asignatura desconocida en l\xEDnea n\xBA %d", 0);
  if (!Vacio(l.ACTIV)) {
    const int activ = BuscaNomAsig(l.ACTIV, -1);
    // An activity must be a known name that is also marked as one (ACTIV other than 0). The range
    // is tested before the index is used.
    if (activ == SIN_VALOR || activ < 0 || activ >= CapNomAsig || NomAsignaturas[activ].ACTIV == 0)
      HallazgoAsig(p, "SErrActivDesc", "Actividad desconocida en l\xEDnea n\xBA %d", 0);
  }
  // CuentaBusqueda is a shared pointer to the count of the table being searched. It is switched
  // before each change of table, here to groups, then to teachers and rooms; a new search has to
  // set it too.
  CuentaBusqueda = &NumGrupos;
  if (!Vacio(l.GRUP) && BuscaEntidad(Grupos, l.GRUP, -1) == SIN_VALOR)
    HallazgoAsig(p, "SErrGrupDesc", "Grupo desconocido en l\xEDnea n\xBA %d", 1);
  CuentaBusqueda = &NumProfes;
  if (!Vacio(l.PROF) && BuscaEntidad(Profes, l.PROF, -1) == SIN_VALOR)
    HallazgoAsig(p, "SErrProfDesc", "Profesor desconocido en l\xEDnea n\xBA %d", 2);
  // A lone "*" is the accepted mark of an undetermined teacher, so only longer texts such as "P*"
  // are reported here.
  if (Contiene(l.PROF, '*') && std::strlen(l.PROF) >= 2)
    HallazgoAsig(p, "SErrProfIndet",
                 "Profesor indeterminado (prohibido 'P*' p.ej.) en l\xEDnea n\xBA %d", 2);
  if (std::strcmp(l.PROF, "*") == 0 && Vacio(l.GRUP))
    HallazgoAsig(p, "SErrProfIndet2", "Profesor indeterminado y sin grupo en l\xEDnea n\xBA %d", 2);
  // Unlike the teacher, the group may not be a lone "*" either.
  if (Contiene(l.GRUP, '*'))
    HallazgoAsig(p, "SErrGrupIndet",
                 "Grupo indeterminado (prohibido 'G*' p.ej.) en l\xEDnea n\xBA %d", 2);
  CuentaBusqueda = &NumAulas;
  // Blank rooms are skipped and each unknown one gets its own finding, so one line can produce
  // five.
  for (const char* aula : {l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4})
    if (!Vacio(aula) && BuscaEntidad(Aulas, aula, -1) == SIN_VALOR)
      HallazgoAsig(p, "SErrAulaDesc", "Aula desconocida en l\xEDnea n\xBA %d", 3);
}

// Hours, session lengths and type.
void ComprobarSesiones(const LineaEnPrueba& p) {
  const LineaAsig& l = p.linea;
  // Hours are compared in halves: with 5 days of 6 hours the limit is 60 halves, that is 30 hours.
  if (p.medias < 1 || p.medias > 2 * NumDias * NumHoras)
    HallazgoAsig(p, "SErrNHIncorr", "N\xBA de horas incorrecto en l\xEDnea n\xBA %d", 4);
  const char mediaDoble[] = {cp1252::kHalf, cp1252::kHalf, '\0'};
  // A '½' must follow a number, so it is refused at the start of the text and directly after
  // another '½', as in "1½½". This message has no place for the row, which is why it does not go
  // through HallazgoAsig.
  if (l.SESI[0] == cp1252::kHalf || std::strstr(l.SESI, mediaDoble) != nullptr) {
    const std::string texto = TraduccionValidacion(
        "SErrAntesDe", "En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)");
    AnadirHallazgo(texto, TABLA_ASIG, p.fila, 4);
  }
  if (TotalCaracteres(l.SESI, false) != p.medias)
    HallazgoAsig(p, "SErrTotSes",
                 "Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA %d", 5);
  if (NumeroElementos(l.SESI) > MAX_SESIONES)
    HallazgoAsig(p, "SErrDemaSes", "Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA %d", 5);
  if (l.TIPO != '\0' && l.TIPO != ' ' && l.TIPO != 'G' && l.TIPO != 'B')
    HallazgoAsig(p, "SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA %d", 6);
}

// The three texts are compared exactly, so a difference in case or a trailing blank makes a row
// not match.
bool ExisteAsigProf(const char* asig, const HorarioEntidad& grupo) {
  for (int r = 0; r < NumAsigProf && r < CapAsigProf; ++r) {
    const RegAsigProf& reg = AsigProfs[r];
    if (reg.ID != SIN_VALOR && std::strcmp(reg.ASIG, asig) == 0 &&
        std::strcmp(reg.NIVEL, grupo.NIVEL) == 0 && std::strcmp(reg.CURSO, grupo.CURSO) == 0)
      return true;
  }
  return false;
}

// Connected sessions against the connection numbers, the hours and the
// sessions; undetermined teachers against the teacher-subject rows.
void ComprobarSesionesConexion(const LineaEnPrueba& p) {
  LineaAsig& l = p.linea;
  // Either kind of connection number is enough to require connected sessions.
  const bool hayConexion = Puesto(l.NCON) || Puesto(l.NCONFLEX);
  if (Vacio(l.SESICON) && hayConexion)
    HallazgoAsig(p, "SErrConexSinSes",
                 "Hay n\xBA de conexi\xF3n y no hay sesiones conectadas en l\xEDnea n\xBA %d", 8);
  if (!Vacio(l.SESICON) && !hayConexion)
    HallazgoAsig(p, "SErrSesSinConex",
                 "Hay sesiones conectadas y no hay n\xBA de conexi\xF3n en l\xEDnea n\xBA %d", 8);
  // Only a line whose teacher is exactly "*" must have connected sessions that add up to all its
  // hours.
  if (std::strcmp(l.PROF, "*") == 0 && !Vacio(l.SESICON) &&
      TotalCaracteres(l.SESICON, true) != p.medias)
    HallazgoAsig(p, "SErrTotSesDif",
                 "Total de sesiones conectadas diferente de n\xBA de horas (y profesor *). "
                 "L\xEDnea n\xBA %d",
                 5);
  if (!SesionesConexionCoinciden(l.SESI, l.SESICON))
    HallazgoAsig(p, "SErrSesConexIncorr",
                 "Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA %d", 8);
  // Same key and item as the test above; the two are independent, so a text that fails both gets
  // two equal rows.
  if (SoloPuntos(l.SESICON))
    HallazgoAsig(p, "SErrSesConexIncorr",
                 "Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA %d", 8);
  // Goes through every group with the line's abbreviation and reports each one whose level and
  // course have no teacher-subject row for this subject. There is no early exit, so groups sharing
  // an abbreviation can give several findings.
  if (l.PROF[0] == '*') {
    for (int g = 0; g < NumGrupos && g < CapGrupos; ++g) {
      const HorarioEntidad& grupo = Grupos[g];
      if (grupo.ID != SIN_VALOR && std::strcmp(grupo.ABREV, l.GRUP) == 0 &&
          !ExisteAsigProf(l.ASIG, grupo))
        HallazgoAsig(p, "SErrProfNoDef",
                     "Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA %d", 8);
    }
  }
  // The switch is only turned on here; a line without a '½' leaves it as it was.
  if (ContieneMedia(l.NHORAS) || ContieneMedia(l.SESI) || ContieneMedia(l.SESICON)) MediasHoras = 1;
  const char* abre = std::strrchr(l.SESICON, '(');
  const char* cierra = std::strrchr(l.SESICON, ')');
  if (abre != nullptr && cierra == nullptr)
    HallazgoAsig(p, "SErrFaltParent", "Falta cierre de par\xE9ntesis en l\xEDnea n\xBA %d", 2);
  // The last of each parenthesis is compared, so "()" at the end is found as two neighbouring
  // positions.
  if (abre != nullptr && cierra == abre + 1)
    HallazgoAsig(p, "SErrParentVac", "Par\xE9ntesis vac\xEDo en l\xEDnea n\xBA %d", 2);
}

void QuitarBlancos(LineaAsig& l) {
  for (char* texto :
       {l.ASIG, l.GRUP, l.PROF, l.AULA0, l.AULA1, l.AULA2, l.AULA3, l.AULA4, l.SESI, l.SESICON})
    QuitaBlancosDcha(texto);
}

// The assignment page can be filtered again; while its lines have findings
// it is shown unfiltered and cannot be filtered, so that the rows the errors
// list names are the rows the grid shows.
void MostrarPaginaAsigSinFiltro() {
  // The filter is enabled first and disabled again further down only if findings remain, so a pass
  // without findings gives it back to the planner.
  serviciosShell().HabilitarFiltro(true);
  if (ErroresEnAsig == 0) return;
  ServiciosDatos& datos = serviciosDatos();
  datos.QuitarFiltroAsig();
  serviciosShell().HabilitarFiltro(false);
  // The grid is renumbered only when the assignment page is the one being shown.
  if (datos.PaginaActiva() == PaginaMarco::Asig) datos.Renumerar();
}

}  // namespace

// The arguments fill the number places of the text in order. Messages that name a connection or
// level pass those numbers first and the row last.
void HallazgoAsig(const LineaEnPrueba& p, const char* clave, const char* defecto, int item,
                  std::initializer_list<int> argumentos) {
  AnadirHallazgo(TextoValidacion(clave, defecto, argumentos), TABLA_ASIG, p.fila, item);
}

void HallazgoAsig(const LineaEnPrueba& p, const char* clave, const char* defecto, int item) {
  HallazgoAsig(p, clave, defecto, item, {p.fila});
}

void ComprobarLineaAsig(int indice) {
  LineaAsig* linea = PunteroLinea(indice);
  if (linea == nullptr || linea->ID == SIN_VALOR) return;
  // The checks below compare exact texts, so trailing blanks have to go first; otherwise a known
  // name followed by a blank could count as unknown.
  QuitarBlancos(*linea);
  // The row and the hours in halves are worked out once and shared by the four groups of checks.
  const LineaEnPrueba p{indice, *linea, FilaDeLinea(indice), HorasAMedias(linea->NHORAS)};
  ComprobarNombres(p);
  ComprobarSesiones(p);
  ComprobarConexionesLinea(p);
  ComprobarSesionesConexion(p);
}

void ComprobarAsig() {
  // While validation is switched off nothing is touched: no heading, no row numbers, no change to
  // NumLineas.
  if (ValidacionActiva == 0) return;
  SinRefrescoMientras sinRefresco;
  VistaValidacion& vista = vistaValidacion();
  vista.grabarTablasAsig();
  // Rows are numbered before any check, because each finding carries its line's row.
  NumerarLineas();
  // Cleared before the rows are written, since AnadirError sets it again on a finding and
  // MostrarPaginaAsigSinFiltro reads it at the end.
  ErroresEnAsig = 0;
  tablaErrores().desactivarControles();
  // The line of -1 marks a heading, which does not set HayErrores.
  AnadirError(TraduccionValidacion("SErrAsig", "EN ASIGNATURAS").c_str(), TABLA_ASIG, -1, -1);
  // Set before the loop, because LineasEnRecorrido and the searches among other lines stop at
  // NumLineas.
  NumLineas = LineasEnUso();
  for (int i = 0; i < LineasEnRecorrido(); ++i) ComprobarLineaAsig(i);
  MostrarPaginaAsigSinFiltro();
  tablaErrores().activarControles();
}

}  // namespace zel
