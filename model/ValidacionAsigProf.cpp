// Validator of the teacher-subject rows: which teachers may take the lines
// whose teacher is undetermined ('*'), and how many groups each one takes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/Validacion.h"
#include "model/ValidacionComun.h"

namespace zel {

namespace {

constexpr const char* TABLA_ASIGPROF = "ASIGPROF";
constexpr int MAX_CONEXION = 999;

// Rows index both AsigProfs and the fixed table FilaAsigProf, so the smaller of the two sizes is
// the limit.
int CapacidadAsigProf() { return std::min(CapAsigProf, CAP_ASIG_PROF); }
bool AsigProfEnUso(int i) { return AsigProfs[i].ID != SIN_VALOR; }
bool LineaEnUso(int i) { return Lineas[i].ID != SIN_VALOR; }
bool GrupoEnUso(int i) { return Grupos[i].ID != SIN_VALOR; }

// A text of blanks counts as none, so columns whose trailing blanks have not been removed yet are
// judged correctly.
bool TieneTexto(const char* texto) {
  for (; *texto != '\0'; ++texto)
    if (*texto != ' ') return true;
  return false;
}

int SumaGrupos(const RegAsigProf& r) {
  int suma = 0;
  // Each count is read as a signed byte whatever the signedness of char, so a stored 255 is -1 and
  // lowers the sum.
  for (int c = 0; c < PROFES_POR_ASIG; ++c) suma += static_cast<int8_t>(r.NGR[c]);
  return suma;
}

// Counts the columns that name a teacher, whether or not they have groups assigned.
int ColumnasConProfesor(const RegAsigProf& r) {
  int columnas = 0;
  for (int c = 0; c < PROFES_POR_ASIG; ++c)
    if (TieneTexto(r.PR[c])) ++columnas;
  return columnas;
}

bool GrupoDeNivelCurso(const HorarioEntidad& g, const char* nivel, const char* curso) {
  return std::strcmp(g.NIVEL, nivel) == 0 && std::strcmp(g.CURSO, curso) == 0;
}

// The first group in use whose abbreviation is `abrev`, or -1.
int PrimerGrupo(const char* abrev) {
  for (int g = 0; g < NumGrupos && g < CapGrupos; ++g)
    if (GrupoEnUso(g) && std::strcmp(Grupos[g].ABREV, abrev) == 0) return g;
  return -1;
}

// A finding of this table; all but the shortage of teachers mean the planner
// works with undetermined teachers, so the teacher-subject page is shown.
void Hallazgo(const std::string& texto, int fila, int item) {
  // ComprobarAsigProf reads this flag at the end to decide whether to show the page. Findings that
  // must not open it call AnadirHallazgo directly, as ComprobarProfesSuficientes does.
  UsarProfIndet = 1;
  AnadirHallazgo(texto, TABLA_ASIGPROF, fila, item);
}

// More undetermined-teacher lines in one connection than teachers in the row.
void ComprobarProfesSuficientes(const RegAsigProf& r, int fila) {
  // The connection number is the index, so there is one place more than the highest number and
  // place 0 stays unused.
  std::vector<int> lineasPorConexion(MAX_CONEXION + 1, 0);
  for (int l = 0; l < NumLineas && l < CapLineas; ++l) {
    const LineaAsig& linea = Lineas[l];
    if (!LineaEnUso(l) || linea.PROF[0] != '*' || std::strcmp(linea.ASIG, r.ASIG) != 0) continue;
    // Lines without a valid normal connection are left out; this also keeps the index below inside
    // the vector.
    if (linea.NCON < 1 || linea.NCON > MAX_CONEXION) continue;
    // Only the first group with the abbreviation decides the level and course, while LineasPorFila
    // goes on through the others until one has a row.
    const int g = PrimerGrupo(linea.GRUP);
    if (g >= 0 && GrupoDeNivelCurso(Grupos[g], r.NIVEL, r.CURSO)) ++lineasPorConexion[linea.NCON];
  }
  const int columnas = ColumnasConProfesor(r);
  for (int c = 1; c <= MAX_CONEXION; ++c) {
    // As many lines as teachers still fit: with two teachers, connection 12 is reported from its
    // third line on.
    if (lineasPorConexion[c] <= columnas) continue;
    // The connection number is joined to the text instead of being a format argument, so the
    // translation under this key needs no place for it.
    const std::string cola = " " + std::to_string(c) + ".";
    const std::string defecto = "No hay suficientes profesores para la conexi\xF3n" + cola;
    const std::string formato =
        TraduccionValidacion("SNoSufProfes", "No hay suficientes profesores para la conexi\xF3n") +
        cola;
    AnadirHallazgo(FormatearEnteros(formato, defecto.c_str(), {fila}), TABLA_ASIGPROF, fila, 0);
  }
}

// The row each undetermined-teacher line counts for: per line, the first of
// its groups that has a teacher-subject row for the line's subject.
std::vector<int> LineasPorFila() {
  // The vector has one place for each row index below NumAsigProf; a negative count gives an empty
  // vector.
  std::vector<int> cuenta(std::max(NumAsigProf, 0), 0);
  for (int l = 0; l < NumLineas && l < CapLineas; ++l) {
    const LineaAsig& linea = Lineas[l];
    if (!LineaEnUso(l) || linea.PROF[0] != '*') continue;
    bool contada = false;
    // The flag ends the search through the groups, so a line adds to one row at most. A line whose
    // groups have no row is not counted anywhere.
    for (int g = 0; g < NumGrupos && g < CapGrupos && !contada; ++g) {
      if (!GrupoEnUso(g) || std::strcmp(Grupos[g].ABREV, linea.GRUP) != 0) continue;
      for (int r = 0; r < NumAsigProf && r < CapacidadAsigProf(); ++r) {
        if (AsigProfEnUso(r) && std::strcmp(AsigProfs[r].ASIG, linea.ASIG) == 0 &&
            GrupoDeNivelCurso(Grupos[g], AsigProfs[r].NIVEL, AsigProfs[r].CURSO)) {
          ++cuenta[r];
          contada = true;
          break;
        }
      }
    }
  }
  return cuenta;
}

// Checks that need every row: each teacher column, and the groups handed out
// against the undetermined-teacher lines that exist.
void ComprobarTodasLasFilas() {
  // Rows are matched by exact text, which is why this runs with the last index, once
  // ComprobarLineaAsigProf has removed the trailing blanks of the rows before it.
  const std::vector<int> lineas = LineasPorFila();
  // BuscaEntidad is about to search the teachers, so the shared count pointer is set to theirs.
  CuentaBusqueda = &NumProfes;
  for (int r = 0; r < NumAsigProf && r < CapacidadAsigProf(); ++r) {
    if (!AsigProfEnUso(r)) continue;
    RegAsigProf& reg = AsigProfs[r];
    const int fila = FilaAsigProf[r];
    for (int c = 0; c < PROFES_POR_ASIG; ++c) {
      QuitaBlancosDcha(reg.PR[c]);
      // A column without groups is not checked, even if it names an unknown teacher; its blanks
      // have already been removed.
      if (static_cast<int8_t>(reg.NGR[c]) <= 0) continue;
      if (Vacio(reg.PR[c])) {
        // Columns are shown to the planner counted from 1.
        Hallazgo(TextoValidacion("SErrSinProfCol", "Sin profesor en columna %d, l\xEDnea %d.",
                                 {c + 1, fila}),
                 fila, 0);
      } else if (BuscaEntidad(Profes, reg.PR[c], -1) == SIN_VALOR) {
        Hallazgo(TextoValidacion("SErrProfDescCol",
                                 "Profesor desconocido en columna %d l\xEDnea %d.", {c + 1, fila}),
                 fila, 1);
      }
    }
    const int suma = SumaGrupos(reg);
    // The groups handed out must equal the lines counted for the row: columns with 2 and 1 groups
    // against 4 lines give a finding with the numbers 3 and 4.
    if (lineas[r] != suma) {
      Hallazgo(TextoValidacion(
                   "SErrSimGrupIncorr",
                   "Suma de grupos en l\xEDnea %d incorrecto (puestos: %d; en asignaturas:%d)",
                   {fila, suma, lineas[r]}),
               fila, 0);
    }
  }
}

bool ExisteNivelCurso(const char* nivel, const char* curso) {
  for (int g = 0; g < NumGrupos && g < CapGrupos; ++g)
    if (GrupoEnUso(g) && GrupoDeNivelCurso(Grupos[g], nivel, curso)) return true;
  return false;
}

void ComprobarFila(RegAsigProf& r, int fila) {
  auto hallazgo = [&](const char* clave, const char* defecto, int item) {
    Hallazgo(TextoValidacion(clave, defecto, {fila}), fila, item);
  };
  if (Vacio(r.ASIG)) hallazgo("SErrSinAsig", "Sin asignatura en l\xEDnea n\xBA %d", 0);
  if (Vacio(r.NIVEL)) hallazgo("SErrSinNivel", "Sin nivel en l\xEDnea n\xBA %d", 1);
  if (Vacio(r.CURSO)) hallazgo("SErrSinCurso", "Sin curso en l\xEDnea n\xBA %d", 2);
  // A blank subject has already been reported as missing, so it is not looked up as well.
  if (!Vacio(r.ASIG) && BuscaNomAsig(r.ASIG, -1) == SIN_VALOR)
    hallazgo("SErrNoExistAsig", "No existe asignatura de l\xEDnea n\xBA %d", 0);
  // Blank level or course is not excluded here, so such a row usually gets this finding besides
  // the one for the missing text.
  if (!ExisteNivelCurso(r.NIVEL, r.CURSO))
    hallazgo("SErrNoExistNivCur", "No existe Nivel/Curso de l\xEDnea n\xBA %d", 1);
  // Negative counts can cancel positive ones, so the test is on the sum and not on each column.
  if (SumaGrupos(r) <= 0)
    hallazgo("SErrSinNGrup", "No se ha asignado ning\xFAn N\xBA de grupos en l\xEDnea n\xBA %d", 0);
  if (ColumnasConProfesor(r) == 0)
    hallazgo("SErrSinProf", "No se ha asignado ning\xFAn profesor en l\xEDnea n\xBA %d", 0);
  ComprobarProfesSuficientes(r, fila);
}

}  // namespace

void ComprobarLineaAsigProf(int indice) {
  if (indice < 0 || indice >= CapacidadAsigProf()) return;
  RegAsigProf& r = AsigProfs[indice];
  // A free row skips its own checks but not the test below, so the checks over the whole table
  // still run when the last row is free.
  if (AsigProfEnUso(indice)) {
    QuitaBlancosDcha(r.ASIG);
    QuitaBlancosDcha(r.NIVEL);
    QuitaBlancosDcha(r.CURSO);
    ComprobarFila(r, FilaAsigProf[indice]);
  }
  // Needs the rows in index order with the last one at the end. A table without rows never gets
  // here.
  if (indice == NumAsigProf - 1) ComprobarTodasLasFilas();
}

void ComprobarAsigProf() {
  if (ValidacionActiva == 0) return;
  SinRefrescoMientras sinRefresco;
  const int capacidad = CapacidadAsigProf();
  // Done before the rows are checked, because the messages and the error rows take their numbers
  // from FilaAsigProf.
  NumerarFilas(TablaValidada::AsigProf, FilaAsigProf, capacidad, NumAsigProf, AsigProfEnUso);
  tablaErrores().desactivarControles();
  AnadirError(TraduccionValidacion("SErrAsigProf", "EN ASIGNATURAS DE PROFESORES").c_str(),
              TABLA_ASIGPROF, -1, -1);
  for (int i = 0; i < NumAsigProf && i < capacidad; ++i) ComprobarLineaAsigProf(i);
  // The flag is not cleared in this pass, so a value of 1 from before also shows the page.
  if (UsarProfIndet == 1) serviciosDatos().MostrarPaginaAsigProf();
  tablaErrores().activarControles();
}

}  // namespace zel
