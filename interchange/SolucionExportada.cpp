/*
 * Flattens the sessions of the timetable in memory into rows and writes them to a solution table.
 * FilaDeSesion resolves one session through its line and the global model arrays, and
 * FilasSolucion collects the rows it yields. EscribirSolucion works from finished rows alone, so
 * the model must be loaded when the rows are built, not when they are written.
 */
#include "interchange/SolucionExportada.h"

#include "dataentry/PuenteComun.h"
#include "model/EdicionSesion.h"
#include "model/Modelo.h"

namespace zel {
namespace {

// An entity counts when it names a used record; anything else leaves the
// field empty.
bool Usado(int id, int cuenta, const HorarioEntidad* entidades) {
  // The pointer and the range are tested before the element is read, so the order of these
  // conditions matters.
  return entidades != nullptr && id >= 0 && id < cuenta && entidades[id].ID != SIN_VALOR;
}

// The session's own subject wins when it names a used record; otherwise the text kept in the line
// is taken.
std::string Asignatura(const Sesion& s, const LineaAsig& linea) {
  if (NomAsignaturas != nullptr && s.Asig >= 0 && s.Asig < NumNomAsig &&
      NomAsignaturas[s.Asig].ID != SIN_VALOR)
    return TextoDe(NomAsignaturas[s.Asig].ABREV);
  return TextoDe(linea.ASIG);
}

void PonerGrupo(FilaSolucion& fila, int g) {
  if (!Usado(g, NumGrupos, Grupos)) return;
  const HorarioEntidad& grupo = Grupos[g];
  fila.codGrupo = TextoDe(grupo.ABREV);
  fila.turno = TextoDe(grupo.TURNO);
  fila.nivel = TextoDe(grupo.NIVEL);
  fila.curso = TextoDe(grupo.CURSO);
  fila.grupo = TextoDe(grupo.GRUPO);
}

bool Escribir(dbf::Cursor& tabla, const FilaSolucion& fila) {
  // The chain stops at the first refused field, so no later write comes between that refusal and
  // the caller's lastError.
  bool hecho = tabla.setFieldString("ASIG", fila.asig) && tabla.setFieldString("PROF", fila.prof) &&
               tabla.setFieldString("CODGRUPO", fila.codGrupo) &&
               tabla.setFieldString("TURNO", fila.turno) &&
               tabla.setFieldString("NIVEL", fila.nivel) &&
               tabla.setFieldString("CURSO", fila.curso) &&
               tabla.setFieldString("GRUPO", fila.grupo) && tabla.setFieldString("AULA", fila.aula);
  hecho = hecho && tabla.setFieldString("TAREA", fila.tarea) && tabla.setFieldInt("DIA", fila.dia);
  return hecho && tabla.setFieldDouble("HORA", fila.hora) &&
         tabla.setFieldDouble("SESIONES", fila.sesiones);
}

}  // namespace

std::optional<FilaSolucion> FilaDeSesion(int s, bool conTarea) {
  if (SesionesHorario == nullptr || Lineas == nullptr || s < 0 || s >= CapSesiones) return {};
  const Sesion& sesion = SesionesHorario[s];
  // Connection fillers carry SIN_VALOR, but any index past the lines is no
  // line either and must not be read.
  if (sesion.Linea < 0 || sesion.Linea >= CapLineas) return {};
  const LineaAsig& linea = Lineas[sesion.Linea];
  FilaSolucion fila;
  fila.asig = Asignatura(sesion, linea);
  const int prof = ProfEfectivo(sesion);
  if (Usado(prof, NumProfes, Profes)) fila.prof = TextoDe(Profes[prof].ABREV);
  PonerGrupo(fila, GrupoEfectivo(sesion));
  const int aula = AulaEfectiva(sesion);
  if (Usado(aula, NumAulas, Aulas)) fila.aula = TextoDe(Aulas[aula].ABREV);
  if (conTarea) fila.tarea = TextoDe(linea.ACTIV).substr(0, 4);
  const int mediasDia = 2 * NumHoras;
  // Cells count half hours from 0, day after day. With NumHoras = 6 a day has 12 of them, so cell
  // 15 gives day 15 / 12 + 1 = 2 and hour (3 + 2) / 2.0 = 2.5. The test on mediasDia also prevents
  // a division by zero.
  if (sesion.Celda >= 0 && mediasDia > 0) {
    fila.dia = sesion.Celda / mediasDia + 1;
    fila.hora = (sesion.Celda % mediasDia + 2) / 2.0;
  }
  // Durations are in half hours, so 3 gives 1.5; an unplaced session gets its length too.
  fila.sesiones = sesion.Duracion / 2.0;
  return fila;
}

std::vector<FilaSolucion> FilasSolucion(bool conTarea) {
  std::vector<FilaSolucion> filas;
  for (int s = 0; s <= UltimaSesion && s < CapSesiones; ++s)
    if (std::optional<FilaSolucion> fila = FilaDeSesion(s, conTarea)) filas.push_back(*fila);
  return filas;
}

const std::vector<std::string>& CamposSolucion() {
  static const std::vector<std::string> campos = {"ASIG",  "PROF",  "CODGRUPO", "TURNO",
                                                  "NIVEL", "CURSO", "GRUPO",    "AULA",
                                                  "TAREA", "DIA",   "HORA",     "SESIONES"};
  return campos;
}

dbf::Status EscribirSolucion(const dbf::Database& base, const std::string& tabla,
                             const std::vector<FilaSolucion>& filas) {
  // The old rows go first, and nothing restores them: a failure further down leaves just the rows
  // posted until then.
  if (dbf::Status vaciada = base.emptyTable(tabla); !vaciada) return vaciada;
  dbf::Cursor cursor;
  if (dbf::Status abierta = cursor.open(base, tabla); !abierta) return abierta;
  for (const FilaSolucion& fila : filas) {
    if (!cursor.append() || !Escribir(cursor, fila) || !cursor.post()) {
      // The reason is copied before cancel, which might replace it. Without a reason the table
      // name is used, so the failure is never blank.
      const std::string motivo = cursor.lastError();
      cursor.cancel();
      return dbf::Status::failure(motivo.empty() ? tabla : motivo);
    }
  }
  return dbf::Status::success();
}

}  // namespace zel
