/*
 * Writes the week of one subject into a work table, a row per hour with a memo per day.
 * EscribirHorarioAsig makes the table anew and opens it, has LeerSemana gather the session lines
 * in memory, and then appends the rows. Gathering first lets the sessions be walked once, in
 * whatever order they are stored, while the rows go out by hour. The first failed step ends the
 * work with its reason in fallo.
 */
#include "printing/HorarioPorAsig.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "model/Modelo.h"
#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "storage/Configuracion.h"
#include "storage/EsquemasTablas.h"
#include "storage/TablasTrabajo.h"

namespace zel {

namespace {

constexpr int kDias = 7;

// A real index into one of the model's arrays: below the count in use.
bool Real(int indice, int cuenta) {
  // INDETERMINADO and all values from it upwards are refused whatever the count, so callers can
  // index the array with what passes.
  return indice >= 0 && indice < INDETERMINADO && indice < cuenta;
}

int ProfesorDe(const Sesion& s) {
  if (Real(s.ProfReasig, NumProfes)) return s.ProfReasig;
  if (Real(s.Prof, NumProfes)) return s.Prof;
  // The chosen teacher is looked at only when Prof is undetermined; any other value out of range
  // gives -1, and the line then has no name.
  if (s.Prof == INDETERMINADO && Real(s.ProfElegido, NumProfes)) return s.ProfElegido;
  return -1;
}

int GrupoDe(const Sesion& s) {
  if (Real(s.GrupoReasig, NumGrupos)) return s.GrupoReasig;
  if (Real(s.Grupo, NumGrupos)) return s.Grupo;
  return -1;
}

int AulaDe(const Sesion& s) {
  if (Real(s.AulaReasig, NumAulas)) return s.AulaReasig;
  if (Real(s.Aula, NumAulas)) return s.Aula;
  if (s.Aula == INDETERMINADO && Real(s.AulaElegida, NumAulas)) return s.AulaElegida;
  return -1;
}

// The memos of the week, kept in memory while the sessions are walked and
// written row by row at the end.
struct Semana {
  std::array<std::array<std::string, FILAS_HORA>, kDias> memos;
  std::array<std::array<int, FILAS_HORA>, kDias> cuenta{};
};

Semana LeerSemana(int asig, int paso) {
  Semana semana;
  const int n = 2 * NumHoras;
  for (int k = 0; k <= UltimaSesion; ++k) {
    const Sesion* sesion = PunteroSesion(k);
    // The test of n keeps the divisions below from dividing by zero when the week has no hours.
    if (sesion == nullptr || sesion->Asig != asig || sesion->Celda < 0 || n <= 0) continue;
    // Celda counts half hours day after day. With 8 hours n is 16, so cell 37 is day 2, row 5;
    // with whole-hour rows (paso 2) that odd row is passed over.
    const int fila = sesion->Celda % n;
    const int dia = sesion->Celda / n;
    // A session that starts where no row stands (another half hour, a day
    // past the week) is in no cell of the table.
    if (dia >= kDias || fila >= FILAS_HORA || fila % paso != 0) continue;
    semana.memos[dia][fila] += LineaHorarioAsig(*sesion) + "\r\n";
    ++semana.cuenta[dia][fila];
  }
  return semana;
}

std::string FalloTabla(const dbf::Cursor& tabla) { return "horarioasig.dbf: " + tabla.lastError(); }

}  // namespace

std::string LineaHorarioAsig(const Sesion& sesion) {
  const int prof = ProfesorDe(sesion);
  const int grupo = GrupoDe(sesion);
  const int aula = AulaDe(sesion);
  std::string linea = prof >= 0 ? Profes[prof].NOMBRE : "";
  if (grupo >= 0 && aula >= 0)
    linea += std::string(" (") + Grupos[grupo].ABREV + "-" + Aulas[aula].ABREV + ")";
  else if (grupo >= 0)
    linea += std::string(" (") + Grupos[grupo].ABREV + ")";
  else if (aula >= 0)
    linea += std::string(" (") + Aulas[aula].ABREV + ")";
  return linea;
}

ResultadoHorarioAsig EscribirHorarioAsig(const std::string& carpeta, int asig) {
  ResultadoHorarioAsig resultado;
  resultado.fallo = RecrearTabla(carpeta, EsquemaHorarioAsig());
  if (!resultado.fallo.empty()) return resultado;
  dbf::Cursor tabla;
  if (const dbf::Status estado = tabla.open(dbf::Database(carpeta), "horarioasig"); !estado) {
    resultado.fallo = estado.message;
    return resultado;
  }
  const int paso = MediasHoras != 0 ? 1 : 2;
  const Semana semana = LeerSemana(asig, paso);
  // Never past FILAS_HORA, the size of the arrays in Semana and the limit LeerSemana keeps to.
  const int filas = std::min(2 * NumHoras, FILAS_HORA);
  for (int r = 0; r < filas; r += paso) {
    if (!tabla.append()) {
      resultado.fallo = FalloTabla(tabla);
      return resultado;
    }
    (void)tabla.setFieldInt("N", r);
    // The label may fill its field with no closing zero, so its length is looked for inside the
    // field only.
    const char* etiqueta = TablaHoras[r].Etiqueta;
    (void)tabla.setFieldString(
        "Hora", std::string(etiqueta, strnlen(etiqueta, sizeof TablaHoras[r].Etiqueta)));
    for (int dia = 0; dia < kDias; ++dia) {
      const std::string& memo = semana.memos[dia][r];
      if (!memo.empty()) (void)tabla.setFieldString("Dia" + std::to_string(dia + 1), memo);
      resultado.maxSesionesCelda = std::max(resultado.maxSesionesCelda, semana.cuenta[dia][r]);
    }
    if (!tabla.post()) {
      resultado.fallo = FalloTabla(tabla);
      return resultado;
    }
  }
  tabla.close();
  return resultado;
}

}  // namespace zel
