#pragma once
// The advanced mode's score as kept during a run: every part of the last
// scoring with what it was counted from, so that the next scoring counts
// again only what the moves since then can have changed.
//
// What a part reads:
// - a teacher's parts: the teacher's occupancy row (with grids, preferences
//   and parameters, which a run does not change);
// - a session's weighting: its own cell and its group's row on that day;
// - a session's alternation: its own cell and, from its group's row, the
//   day before and the day after its own (the scorer asks the test at level
//   2, and the alternating lines at level 3: both read only those days);
//   a day there is taken only by a ring with a member of the session's
//   subject and group, so only such rings coming or going change it.
// Rows change only when rings are placed or taken away. The engine does both
// through PonAnilloMotor and QuitaAnilloMotor, which note the ring here
// (AnotarAnilloPuntuado); a scoring walks the noted rings, compares each
// member's cell and entity fields with those it last saw, and from the
// members that changed finds the rows and days that may have changed, the
// teachers and sessions that read them, and counts only those again.
//
// A session whose alternation row is not chosen by a group field (no group:
// the teacher's or the room's row, which a chosen teacher or room can change
// without the session moving) is counted again at every scoring.

#include <cstdint>
#include <vector>

namespace zel {

// One teacher's parts of the advanced mode's score, as last counted.
struct PartesProfesor {
  int huecos = 0, noDeseadas = 0, prohibidas = 0, preferencias = 0;
  bool cargaDia = false;  // fails the day-load rule
};

// One day of one teacher's row as the kept count last counted it: gaps and
// cells held on forbidden and on unwanted cells (in half-hour cells, as
// CuentaHuecos counts them over the week), and the day's load and sessions
// as the day-load rule counts them. A move changes a teacher's row only on
// the day the moved session was written on, so only those days are counted
// again.
struct DiaProfesor {
  int32_t huecos = 0, prohibidas = 0, noDeseadas = 0;
  int32_t carga = 0, sesiones = 0;
};

// The entity fields of a session record that choose its rows (group,
// teacher and room: reassigned, own and chosen).
constexpr int CAMPOS_FILAS = 8;

// One real session as the kept score last saw it, and its parts.
struct PartesSesion {
  int32_t celda = -1;                 // its cell then (-1 not placed)
  int32_t campos[CAMPOS_FILAS] = {};  // its entity fields then
  int32_t diaEscrito = -1;            // the day its cells were written on (-1 none)
  bool contada = false;               // placed and counted: the parts below hold
  bool ponderacion = false;           // fails the weighting criterion
  int alternancia = 0;                // 2 - the alternate-days result
  int32_t clavePonderacion = -1;      // where it is listed in LeenPonderacion
  int32_t posPonderacion = -1;        // and at which place
  int32_t claveAlternancia = -1;      // the same in LeenAlternancia
  int32_t posAlternancia = -1;
  int32_t posSiempre = -1;     // its place in Siempre, -1 when not there
  uint32_t selloTocada = 0;    // the last scoring that looked at it as moved
  uint32_t selloRecuento = 0;  // the last scoring that counted it again
  uint8_t recuento = 0;        // what that scoring counts again of it
};

// Totals of the seven parts over the kept counts.
struct TotalesPuntuados {
  int huecos = 0, noDeseadas = 0, prohibidas = 0, preferencias = 0, cargaDia = 0;
  int ponderacion = 0, alternancia = 0;
};

struct CuentaPuntuada {
  bool valida = false;  // false: the next scoring counts everything
  int ultimaSesion = -1, dias = 0, grupos = 0, profes = 0;  // as counted
  std::vector<PartesProfesor> profesores;                   // per teacher slot
  // Per teacher slot and day (teacher x dias + day), and what they are
  // counted from: each teacher's grid with its code written on it
  // (CELDAS_SEMANA cells per slot; grids and codes do not change during a
  // run) and whether a stretch of the day starts at each cell of the day.
  std::vector<DiaProfesor> diasProfesores;
  std::vector<char> pintadas;
  std::vector<uint8_t> inicioTramo;
  std::vector<PartesSesion> sesiones;  // per session, 0..ultimaSesion
  // Per group and day (group x dias + day): the sessions whose weighting
  // reads that day of the group's row, and those whose alternation is
  // counted on that day from it (and so reads the days around it).
  std::vector<std::vector<int32_t>> LeenPonderacion;
  std::vector<std::vector<int32_t>> LeenAlternancia;
  std::vector<int32_t> Siempre;  // sessions counted again at every scoring
  TotalesPuntuados totales;
  // The rings placed or taken away since the last scoring.
  std::vector<int32_t> anillosMovidos;
  // Work of one scoring: stamps by group-day and by teacher, and the lists;
  // for each group-day that changed (by its place in filasCambiadas, kept
  // in posFila) the numbers of the rings that changed there.
  uint32_t sello = 0;
  std::vector<uint32_t> selloFila, selloProfesor, selloAnillo;  // selloAnillo by ring number
  std::vector<uint64_t> diasProfesor;  // per teacher: the days changed (bit per day, 63 and on)
  std::vector<int32_t> posFila;
  std::vector<int32_t> filasCambiadas, profesoresCambiados, recontar, tocadas;
  std::vector<std::vector<int32_t>> anillosFila;
};

// Notes that ring s is being placed or taken away (a cheap append; nothing
// while no count is kept).
void AnotarAnilloPuntuado(int s);

}  // namespace zel
