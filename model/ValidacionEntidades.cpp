// Validators of subject names and of groups, teachers and rooms.

#include <algorithm>
#include <cstdint>

#include "model/TablaErrores.h"
#include "model/Textos.h"
#include "model/Validacion.h"
#include "model/ValidacionComun.h"
#include "platform/core/Cp1252.h"

namespace zel {

namespace {

constexpr const char* TABLA_NOMASG = "NOMASG";

// This and the next three tests are plain functions because NumerarFilas takes its enUso argument
// as a function pointer; an ID of SIN_VALOR marks an unused record.
bool NomAsigEnUso(int i) { return NomAsignaturas[i].ID != SIN_VALOR; }
bool GrupoEnUso(int i) { return Grupos[i].ID != SIN_VALOR; }
bool ProfEnUso(int i) { return Profes[i].ID != SIN_VALOR; }
bool AulaEnUso(int i) { return Aulas[i].ID != SIN_VALOR; }

// One kind of entity as ComprobarGrupProfAula sees it.
struct ClaseEntidad {
  HorarioEntidad* registros;
  // Kept as a pointer because CuentaBusqueda is set to this same address before the records are
  // checked.
  int* cuenta;
  // The smaller of the array's own capacity and the CAP_ constant that sizes the row table, so one
  // index stays in range for both.
  int capacidad;
  int* filas;
  TablaValidada tablaVista;
  bool (*enUso)(int);
  const char* claveTitulo;
  const char* tituloDefecto;
  const char* tabla;
  bool esGrupo;
  bool admiteDigitos;  // rooms: digits give the room's capacity in a cell
};

// The name is matched without regard to case. On an unknown name the result is false and `clase`
// stays unfilled, so the caller must not read it.
bool ClaseDesdeTexto(const char* texto, ClaseEntidad& clase) {
  if (cp1252::equalNoCase(texto, "Grup")) {
    clase = {Grupos,
             &NumGrupos,
             std::min(CapGrupos, CAP_GRUPOS),
             FilaGrup,
             TablaValidada::Grupos,
             GrupoEnUso,
             "SErrGrup",
             "EN GRUPOS:",
             "GRUPOS",
             true,
             false};
  } else if (cp1252::equalNoCase(texto, "Prof")) {
    clase = {Profes,
             &NumProfes,
             std::min(CapProfes, CAP_PROFES),
             FilaProf,
             TablaValidada::Profes,
             ProfEnUso,
             "SErrProf",
             "EN PROFESORES:",
             "PROFES",
             false,
             false};
  } else if (cp1252::equalNoCase(texto, "Aula")) {
    clase = {Aulas,
             &NumAulas,
             std::min(CapAulas, CAP_AULAS),
             FilaAula,
             TablaValidada::Aulas,
             AulaEnUso,
             "SErrAula",
             "EN AULAS:",
             "AULAS",
             false,
             true};
  } else {
    return false;
  }
  return true;
}

// A '7' passes for a room but is a wrong character for a group or teacher.
bool CaracterDeCuadricula(char c, bool admiteDigitos) {
  switch (c) {
    case '.':
    case 'p':
    case 'x':
    case 'z':
    case 'o':
    case 'a':
    case 'd':
      return true;
    default:
      return admiteDigitos && c >= '0' && c <= '9';
  }
}

// Repairs as well as reports: the abbreviation is trimmed and wrong grid cells are overwritten in
// the record itself. The row number comes from `clase.filas`, so NumerarFilas must have run first.
void ComprobarEntidad(const ClaseEntidad& clase, int i) {
  HorarioEntidad& e = clase.registros[i];
  const int fila = clase.filas[i];
  auto hallazgo = [&](const char* clave, const char* defecto) {
    AnadirHallazgo(TextoValidacion(clave, defecto, {fila}), clase.tabla, fila, -1);
  };
  // Comes before the empty and repeated tests so that both see the trimmed text.
  QuitaBlancosDcha(e.ABREV);
  if (Vacio(e.ABREV)) hallazgo("SErrSinAbrev", "N\xBA %d sin abreviatura");
  if (clase.esGrupo) {
    if (Vacio(e.NIVEL)) hallazgo("SErrGrupSinNivel", "Grupo n\xBA %d sin nivel");
    if (Vacio(e.CURSO)) hallazgo("SErrGrupSinCurso", "Grupo n\xBA %d sin curso");
    if (Vacio(e.GRUPO)) hallazgo("SErrGrupSinGrupo", "Grupo n\xBA %d sin grupo");
  }
  // Any result below INDETERMINADO counts as another record with this abbreviation; the record's
  // own index goes along with the search.
  if (BuscaEntidad(clase.registros, e.ABREV, i) < INDETERMINADO)
    hallazgo("SErrAbrevRep", "Abreviatura repetida en n\xBA %d");
  // Two cells per hour: 5 days of 6 hours give 60 cells. The cap keeps the loop inside the grid
  // whatever the current days and hours are.
  const int celdas = std::min(2 * NumDias * NumHoras, CELDAS_SEMANA);
  for (int c = 0; c < celdas; ++c) {
    if (CaracterDeCuadricula(e.Cuadricula[c], clase.admiteDigitos)) continue;
    // The '.' is itself a valid character, so a later pass does not report this cell again. Each
    // wrong cell gives its own finding, all with the same row number.
    e.Cuadricula[c] = '.';
    hallazgo("SErrCaracIncorr", "Caracter incorrecto en el cuadro horario N\xBA %d");
  }
}

}  // namespace

// Relies on FilaNomAsig being filled already, as ComprobarNomAsg does before its loop. The texts
// are trimmed before the test for an unused record, so unused ones are trimmed too but yield no
// findings.
void ComprobarLineaNomAsg(int indice) {
  if (indice < 0 || indice >= std::min(CapNomAsig, CAP_NOM_ASIG)) return;
  NomAsig& n = NomAsignaturas[indice];
  QuitaBlancosDcha(n.ABREV);
  QuitaBlancosDcha(n.NOMBRE);
  if (n.ID == SIN_VALOR) return;
  const int fila = FilaNomAsig[indice];
  if (Vacio(n.ABREV))
    AnadirHallazgo(
        TextoValidacion("SErrSinNomAsig", "Sin abreviatura en l\xEDnea n\xBA %d", {fila}),
        TABLA_NOMASG, fila, 0);
  if (BuscaNomAsig(n.ABREV, indice) != SIN_VALOR)
    AnadirHallazgo(TextoValidacion("SErrAbrevRep", "Abreviatura repetida en n\xBA %d", {fila}),
                   TABLA_NOMASG, fila, 0);
  // Read as a signed byte, so a stored 0xFF becomes -1 and is reported as below 1.
  const int pond = static_cast<int8_t>(n.POND);
  if (pond < 1 || pond > 5)
    AnadirHallazgo(
        TextoValidacion("SErrPond", "Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA %d (entre 1 y 5)",
                        {fila}),
        TABLA_NOMASG, fila, 2);
}

void ComprobarNomAsg() {
  if (ValidacionActiva == 0) return;
  // Set before NumerarFilas, which may walk the view's table, and restored when the function
  // returns.
  SinRefrescoMientras sinRefresco;
  const int capacidad = std::min(CapNomAsig, CAP_NOM_ASIG);
  NumerarFilas(TablaValidada::NomAsg, FilaNomAsig, capacidad, NumNomAsig, NomAsigEnUso);
  tablaErrores().desactivarControles();
  // The heading goes in with line -1, which AnadirError does not count as an error.
  AnadirError(TraduccionValidacion("SErrNomAsig", "EN NOMBRES DE ASIGNATURAS").c_str(),
              TABLA_NOMASG, -1, -1);
  for (int i = 0; i < NumNomAsig && i < capacidad; ++i) ComprobarLineaNomAsg(i);
  tablaErrores().activarControles();
}

// Returns 1 when at least one finding was written for a numbered row. A 0 also covers validation
// switched off, a null or unknown name and a table without rows; in those cases not even the
// heading is written.
int ComprobarGrupProfAula(const char* texto) {
  ClaseEntidad clase;
  if (ValidacionActiva == 0 || texto == nullptr || !ClaseDesdeTexto(texto, clase)) return 0;
  SinRefrescoMientras sinRefresco;
  const int filas =
      NumerarFilas(clase.tablaVista, clase.filas, clase.capacidad, *clase.cuenta, clase.enUso);
  if (filas == 0) return 0;
  tablaErrores().desactivarControles();
  const std::string titulo = TraduccionValidacion(clase.claveTitulo, clase.tituloDefecto) + " ";
  AnadirError(titulo.c_str(), clase.tabla, -1, -1);
  // Cleared here so that the result speaks of this pass alone; AnadirError raises it again from
  // within the loop.
  HayErrores = 0;
  // Must point to this kind's count before ComprobarEntidad runs, since BuscaEntidad receives the
  // array but not its length.
  CuentaBusqueda = clase.cuenta;
  for (int i = 0; i < *clase.cuenta && i < clase.capacidad; ++i)
    if (clase.enUso(i)) ComprobarEntidad(clase, i);
  tablaErrores().activarControles();
  return HayErrores;
}

}  // namespace zel
