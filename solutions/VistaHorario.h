#pragma once
// What the headless parts of a timetable view need to know about the view:
// its number, its layout record, the entity shown by a single timetable and
// the rows of an all-timetables grid.
//
// Views are numbered 1 to 6: 1 one teacher, 2 one group, 3 one room, 4 all
// teachers, 5 all groups, 6 all rooms. The entity array follows from the
// number.

#include <span>

#include "model/Modelo.h"
#include "storage/Configuracion.h"

namespace zel {

struct VistaHorario {
  int Vista = 1;                    // 1 .. 6
  const ConfCelda* Conf = nullptr;  // the view's layout record
  int FilaEntidad = 0;              // single timetables: the entity shown
  std::span<const int> Entidades;   // all-timetables views: entity of row r at r - 1
};

// 1 .. 3.
bool EsVistaIndividual(int vista);
// Profes for views 1 and 4, Grupos for 2 and 5, Aulas for 3 and 6; null otherwise.
HorarioEntidad* EntidadesDeVista(int vista);
// NumProfes, NumGrupos or NumAulas for the view's kind; 0 for another number.
int NumEntidadesDeVista(int vista);
// The layout record of a view in ConfCeldas (teacher, group, room, all
// teachers, all groups, all rooms); null for another number.
ConfCelda* ConfDeVista(int vista);

// The hours a layout shows, from 1. A record whose hours lie outside
// 1 .. NumHoras is read with them clamped, and one whose first hour comes
// after its last shows the whole day: the settings may hold any values, and
// the all-timetables grids divide by the number of hours shown.
struct HorasMostradas {
  int Desde = 1;
  int Hasta = 1;
  int Cuantas() const { return Hasta - Desde + 1; }
};
HorasMostradas HorasMostradasDe(const ConfCelda& conf, int numHoras);

// The entity whose timetable a data cell of grid row `fila` shows: the
// view's FilaEntidad in views 1 to 3, the row's entry of the list in views
// 4 to 6; -1 when the row has none.
int EntidadDeFila(const VistaHorario& vista, int fila);

}  // namespace zel
