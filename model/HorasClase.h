#pragma once
// Measures over the model shared by the pre-generation checks, the numbering,
// the placement criteria and the data view: class hours of a group, teacher
// or room, the weighted load of a group, per-hour counts of lines that allow
// or forbid each half hour, and how far an occupancy row is from fulfilling a
// preference code. Every time is in half-hour cells.

#include <cstdint>

#include "model/Modelo.h"

namespace zel {

// Kinds of entity for HorasClase.
constexpr uint8_t CLASE_GRUPO = 1;
constexpr uint8_t CLASE_PROFESOR = 2;
constexpr uint8_t CLASE_AULA = 3;

// Class cells of a group, teacher or room in the week. Lines outside any
// connection count their hours; a connected line counts its sessions outside
// the connection, and the connected time of each connection counts once for
// the entity however many of its lines belong to it. A teacher also gets the
// hours of the teacher-subject records that name him, times their groups.
int HorasClase(uint8_t clase, int indice);  // 0 for an unknown kind
int HorasClaseGrupo(int grupo);
int HorasClaseProf(int profesor);
int HorasClaseAula(int aula);

// Half-hour cells of a subject at a level and course: the hours of the first
// undetermined-teacher ("*") line of that subject in the first group (index
// order) of that level and course that has one; 0 when none.
float HorasAsigCurso(const char* asig, const char* nivel, const char* curso);

// Weighted load of a group: the sum of weight x hours of its lines (a
// connection counted once) divided by its class cells, plus 1; 1 when the
// group has no class cells.
int CargaPonderadaGrupo(int grupo, int celdas);

// One hour of the week in a count table: how many grids allow ('.', 'a',
// 'd', 'o', 'p') and forbid ('x', 'z') its first and its second half hour.
struct CuentaHora {
  int32_t PermitidosPrimera;
  int32_t ProhibidosPrimera;
  int32_t PermitidosSegunda;
  int32_t ProhibidosSegunda;
};
// Records of a count table: one per hour of the week, day by day.
int HorasCuenta();

// Modes of CuentaPermitidosPorCelda: merged grids of the matching lines, or
// the own grids of the matching groups, teachers or rooms.
constexpr int CUENTA_LINEAS = 0;
constexpr int CUENTA_GRUPOS = 1;
constexpr int CUENTA_PROFESORES = 2;
constexpr int CUENTA_AULAS = 3;

// Fills `tabla` (HorasCuenta() records) with the counts over the grids the
// filters select (wildcard patterns: "*" takes every record). In mode 0 a
// connection's lines are merged into one grid and counted once.
void CuentaPermitidosPorCelda(const char* asig, const char* grup, const char* prof,
                              const char* aula, int modo, CuentaHora* tabla);
// Adds one week grid to a count table.
void SumaPermitidosCuadricula(const char* cuadricula, CuentaHora* tabla);
// Builds in `cuadricula` (280 cells) the merged grid of line i, or of all the
// lines of its normal connection, and marks the lines done while a count over
// lines is running.
void SumaPermitidosLineas(int linea, const char* grup, const char* prof, const char* aula,
                          char* cuadricula);

// How many entries of a preference code the occupancy row (280 cells, -1
// free) leaves unfulfilled when a session goes to slot `celda`; the first
// unfulfilled entry decides. Count entries only weigh when their strength is
// at least `umbral` ('p' < 'x' < 'z'). 0 for an empty code.
int PrefNoCumplidas(const int32_t* fila, const char* codigo, int celda, char umbral);
// The same on the occupancy of the session's group, else its teacher, else
// its room, counting only the cells that hold sessions of its own line.
int PrefNoCumplidasSesion(const Sesion& sesion, const char* codigo, int celda, char umbral);
// Whether a code holds an entry PrefNoCumplidas and PrefNoCumplidasSesion
// weigh (count, pair or block entries): without one both answer 0.
bool CodigoConCuentas(const char* codigo);
// Total shortfall of a whole timetable row against a code; never negative.
int PrefNoCumplidasHorario(const int32_t* fila, const char* codigo);

}  // namespace zel
