#pragma once
// Hour counts of one timetable (a teacher, a group or a room), in half-hour
// cells: placed, still unplaced, gaps and presence. The status line of the
// timetable views and the teacher reports show them halved, in hours.

#include "model/Modelo.h"

namespace zel {

struct HorasEntidad {
  int Permanencia = 0;  // cells from the first to the last busy cell of each band
  int Huecos = 0;       // free cells between the first and the last busy cell of each band
  int SinPoner = 0;     // class cells the lines require minus placed, never below 0
  int Puestas = 0;      // cells of the occupancy holding a session (all layers of a room)
};

// Counts the timetable of record `indice` of `entidades` (Profes, Grupos or
// Aulas; the array decides the kind). A day is cut into bands at the cuts
// Corte1 .. Corte6; gaps and presence are counted per band, per day and, for
// a room, per occupancy layer. Returns false, leaving `horas` as it was, for
// a free record, an index outside the array or another array.
[[nodiscard]] bool CalcularHorasEntidad(const HorarioEntidad* entidades, int indice,
                                        HorasEntidad& horas);

}  // namespace zel
