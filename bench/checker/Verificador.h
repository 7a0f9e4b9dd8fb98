#pragma once
// An independent check of a placed timetable.
//
// It reads the model as it stands (sessions with their cells and lengths,
// groups, teachers, rooms and lines with their grids and codes, room
// capacity digits, rings through Siguiente, the occupancy grids) and lists
// everything that breaks the rules of a timetable. It is written apart from
// the generation engine and never calls the fit check or the ring placement,
// so that a fault there cannot hide itself: every rule is evaluated here from
// the records alone.
//
// Rules (one finding per broken rule and place):
// - FueraDeSemana: a placed session whose cells leave the week, cross into the
//   next day, or (in hour mode) start on an odd half hour.
// - ExcesoGrupo / ExcesoProfesor: a cell of a group or teacher held by more
//   than one ring (members of one connection ring may share it).
// - ExcesoAula: a room cell held by more rings than the room's capacity code
//   there allows ('1'..'9' parallel uses, '0' nine; any other code one).
// - Prohibida: a session on an absolutely prohibited ('z') cell of its group,
//   teacher, room or line, grid and preference code together. Each session
//   answers for its own line and entities: the lines of a flexible
//   connection take turns among its rings, so a cell where one ring of the
//   connection stands may be 'z' for the teacher of a line another ring
//   holds (the merged grid of all the lines is a normal connection's rule,
//   whose every ring holds every line).
// - AnilloPartido: a ring with placed and unplaced real members, a member not
//   at its offset from the ring start, or a broken ring link.
// - Ocupacion: the occupancy grids and the sessions' cells disagree (either
//   way), or a room's layers are not packed from layer 0.
// - SinAsignar: a placed session whose line leaves its teacher or its room
//   undetermined, with no reassigned and no chosen one: it is taught by no
//   one, or nowhere.
//
// Entities are the effective ones: reassigned first, then the line's, then
// the one chosen at placement for an undetermined teacher or room.

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

enum class ClaseViolacion {
  FueraDeSemana,
  ExcesoGrupo,
  ExcesoProfesor,
  ExcesoAula,
  Prohibida,
  AnilloPartido,
  Ocupacion,
  SinAsignar,
};

struct Violacion {
  ClaseViolacion clase;
  int sesion;           // session concerned, -1 when the finding is about a grid cell
  int entidad;          // group, teacher or room index, -1 when none applies
  int celda;            // week cell, -1 when none applies
  std::string detalle;  // readable description
};

struct InformeHorario {
  int sesiones = 0;  // real session records (fillers of connections excluded)
  int colocadas = 0;
  int noColocadas = 0;
  std::vector<Violacion> violaciones;

  int Cuenta(ClaseViolacion clase) const;
};

// Checks the timetable held by the model. The model is only read.
InformeHorario VerificarHorario();

// Short name of a kind of finding, as printed in reports.
const char* NombreClase(ClaseViolacion clase);

// A 64-bit hash of every session's cell (sessions 0..UltimaSesion, in order):
// equal timetables give equal values, and moving any session changes it.
uint64_t HuellaHorario();

}  // namespace zel
