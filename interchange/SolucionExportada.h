#pragma once
// The solution table that the export hands to a school-management system:
// one row per session of the placed timetable, with its subject, teacher,
// group and room by abbreviation, its day and start hour, and its length in
// hours. The export writes it twice, in the Export folder without the
// activity and in the scratch folder with it.

#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace zel {

struct FilaSolucion {
  std::string asig, prof, codGrupo, turno, nivel, curso, grupo, aula, tarea;
  int dia = 0;          // from 1; 0 unplaced
  double hora = 0;      // 1.0, 1.5, 2.0, ...; 0 unplaced
  double sesiones = 0;  // length in hours
};

// The row of session `s`; nothing for a session whose line is not a real
// line (a filler cell of a connection matrix, or any index past the lines).
// `conTarea` fills TAREA with the line's activity cut to 4 characters.
std::optional<FilaSolucion> FilaDeSesion(int s, bool conTarea);

// The rows of every session from the first to UltimaSesion, in that order.
std::vector<FilaSolucion> FilasSolucion(bool conTarea);

// The fields every writer of the solution table needs.
const std::vector<std::string>& CamposSolucion();

// Empties the solution table `tabla` of `base` and appends `filas`. The
// table was checked beforehand; a refused write gives its reason.
dbf::Status EscribirSolucion(const dbf::Database& base, const std::string& tabla,
                             const std::vector<FilaSolucion>& filas);

}  // namespace zel
