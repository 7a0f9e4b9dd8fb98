#pragma once
// The week of one subject as the table horarioasig.dbf: one row per hour of
// the day (N the half-hour index from 0, Hora its label in the hours table)
// and one memo per day (Dia1 to Dia7) holding a line per placed session of
// the subject that starts there, each ended by CR LF:
//
//   Ana Ruiz (1A-A12)      teacher's full name, group and room
//
// The table is a work file: every print deletes it and builds it anew from
// the placed sessions of the model.

#include <string>

namespace zel {

struct Sesion;

// The line of one session: the teacher's full name followed by " (group-
// room)", " (group)", " (room)" or nothing, by what the session has; a
// reassigned teacher, group or room wins, and an undetermined teacher or
// room gives the chosen one when there is one.
std::string LineaHorarioAsig(const Sesion& sesion);

struct ResultadoHorarioAsig {
  // Empty on success, else why the table could not be made or written.
  std::string fallo;
  // The largest number of lines written into one day-hour cell.
  int maxSesionesCelda = 0;
};

// Deletes horarioasig.dbf in `carpeta`, creates it again and writes the week
// of subject `asig` (an index of NomAsignaturas) into it. Unplaced sessions
// appear nowhere.
ResultadoHorarioAsig EscribirHorarioAsig(const std::string& carpeta, int asig);

}  // namespace zel
