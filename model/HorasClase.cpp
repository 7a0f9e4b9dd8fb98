/*
 * Measures class time in half-hour cells by scanning the timetable lines that carry the index of a
 * group, teacher or room. One shared scan serves the three kinds, told apart by a pointer to the
 * index field; it takes plain lines at their stated hours and sends connected ones through the
 * connection matrix so that shared time counts once. Teachers then gain hours from the
 * teacher-subject records, whose length is looked up in the "*" lines. The weighted load makes its
 * own scan and expects the caller to supply the cell count.
 */
#include "model/HorasClase.h"

#include <vector>

#include "model/Cuadricula.h"
#include "model/Modelo.h"
#include "model/Preferencias.h"
#include "model/Textos.h"

namespace zel {

namespace {

using IdDeLinea = int32_t LineaAsig::*;

bool Fijado(int16_t numero) { return numero != SIN_VALOR; }

// The connection whose matrix holds the line's connected sessions: the
// flexible one when set, else the normal one; 0 when none (or out of range).
int ConexionDeLinea(const LineaAsig& l) {
  // A flexible number that is set but out of range gives 0; NCON is not tried in its place.
  int c = Fijado(l.NCONFLEX) ? l.NCONFLEX : (Fijado(l.NCON) ? l.NCON : 0);
  return (c > 0 && c < NUM_CONEXIONES) ? c : 0;
}

// Sum of the cell values of a sessions text, '.', '(' and ')' left out.
int CeldasDeSesiones(const char* texto) {
  int total = 0;
  for (int k = 0;; ++k) {
    char e = ElementoSesiones(texto, k);
    if (e == 0) break;
    if (e == '.' || e == '(' || e == ')') continue;
    // Each remaining element is a session length in cells, so lengths 2 and 3 with a '.' between
    // them give 5.
    total += static_cast<unsigned char>(e);
  }
  return total;
}

// The connected time of connection c for the entity: per column, the longest
// member cell whose line belongs to the entity.
int CeldasConexionEntidad(int c, IdDeLinea campo, int indice) {
  // Cells of one column overlap in time, so only the longest counts: an entity with cells of 2 and
  // 4 in one column and 3 in the next has 4 + 3 = 7.
  const Conexion& con = Conexiones[c];
  if (con.Matriz == nullptr) return 0;
  int total = 0;
  for (int col = 0; col < con.Columnas; ++col) {
    int mayor = 0;
    for (int fila = 0; fila < con.Filas; ++fila) {
      const CeldaConexion* celda = PunteroCeldaConexion(c, fila, col);
      if (celda == nullptr || celda->Linea < 0 || celda->Linea >= CapLineas) continue;
      if (Lineas[celda->Linea].*campo != indice || celda->Duracion == 255) continue;
      if (celda->Duracion > mayor) mayor = celda->Duracion;
    }
    total += mayor;
  }
  return total;
}

int HorasClaseLineas(IdDeLinea campo, int indice) {
  std::vector<int> memoria(NUM_CONEXIONES, 0);
  int total = 0;
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (l.ID == SIN_VALOR || l.*campo != indice) continue;
    int c = ConexionDeLinea(l);
    if (c == 0) {
      total += HorasAMedias(l.NHORAS);
      continue;
    }
    int s = CeldasDeSesiones(l.SESI);
    int k = CeldasDeSesiones(l.SESICON);
    // With 6 cells in SESI and 4 of them in SESICON, 2 lie outside the connection and are added
    // for each line.
    if (k < s) total += s - k;
    // The connected part is added only at the entity's first line of this connection; a stored 0
    // is worked out again, which adds nothing.
    if (memoria[c] <= 0) {
      memoria[c] = CeldasConexionEntidad(c, campo, indice);
      total += memoria[c];
    }
  }
  return total;
}

bool ElementoEntidadValido(const HorarioEntidad* entidades, int cap, int indice) {
  return entidades != nullptr && indice >= 0 && indice < cap;
}

}  // namespace

int HorasClaseGrupo(int grupo) { return HorasClaseLineas(&LineaAsig::IdGrupo, grupo); }

int HorasClaseAula(int aula) { return HorasClaseLineas(&LineaAsig::IdAula, aula); }

int HorasClaseProf(int profesor) {
  int total = HorasClaseLineas(&LineaAsig::IdProf, profesor);
  if (!ElementoEntidadValido(Profes, CapProfes, profesor)) return total;
  // A blank abbreviation would otherwise equal the blank entries of the records and collect their
  // hours.
  if (Profes[profesor].ABREV[0] == 0) return total;
  for (int r = 0; r < NumAsigProf; ++r) {
    const RegAsigProf& reg = AsigProfs[r];
    if (reg.ID == SIN_VALOR) continue;
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      if (Campo(reg.PR[k]) != Campo(Profes[profesor].ABREV)) continue;
      float horas = HorasAsigCurso(reg.ASIG, reg.NIVEL, reg.CURSO);
      // A subject of 6 cells given to 2 groups adds 12; the running total is cut to a whole number
      // at each addition.
      total = static_cast<int>(static_cast<float>(total) + horas * reg.NGR[k]);
    }
  }
  return total;
}

int HorasClase(uint8_t clase, int indice) {
  switch (clase) {
    case CLASE_GRUPO:
      return HorasClaseGrupo(indice);
    case CLASE_PROFESOR:
      return HorasClaseProf(indice);
    case CLASE_AULA:
      return HorasClaseAula(indice);
    default:
      return 0;
  }
}

float HorasAsigCurso(const char* asig, const char* nivel, const char* curso) {
  for (int g = 0; g < NumGrupos; ++g) {
    const HorarioEntidad& grupo = Grupos[g];
    if (grupo.ID == SIN_VALOR) continue;
    if (Campo(grupo.NIVEL) != nivel || Campo(grupo.CURSO) != curso) continue;
    for (int i = 0; i < NumLineas; ++i) {
      const LineaAsig& l = Lineas[i];
      if (l.ID == SIN_VALOR) continue;
      if (Campo(l.PROF) != "*" || Campo(l.ASIG) != asig) continue;
      if (Campo(l.GRUP) != Campo(grupo.ABREV)) continue;
      return static_cast<float>(HorasAMedias(l.NHORAS));
    }
  }
  return 0.0f;
}

int CargaPonderadaGrupo(int grupo, int celdas) {
  std::vector<uint8_t> vista(NUM_CONEXIONES, 0);
  int32_t suma = 0;
  for (int i = 0; i < NumLineas; ++i) {
    const LineaAsig& l = Lineas[i];
    if (l.ID == SIN_VALOR || l.IdGrupo != grupo) continue;
    if (l.IdAsig < 0 || l.IdAsig >= CapNomAsig) continue;
    bool conConexion = l.NCON >= 0 && l.NCON < NUM_CONEXIONES;
    // The first counted line of a connection stands for all of it, with its own weight and hours.
    if (conConexion && vista[l.NCON]) continue;
    suma += NomAsignaturas[l.IdAsig].POND * HorasAMedias(l.NHORAS);
    if (conConexion) vista[l.NCON] = 1;
  }
  // The division drops the remainder: a sum of 50 over 20 cells gives 2 + 1 = 3.
  return celdas > 0 ? suma / celdas + 1 : 1;
}

}  // namespace zel
