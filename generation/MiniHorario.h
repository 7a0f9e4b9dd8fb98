#pragma once
// The mini timetables of the changes dialog, headless: their geometry and
// the plan of every cell, which the dialog's grids only paint.
//
// A mini timetable is a grid of NumDias + 1 columns and NumHoras + 1 rows:
// the first row names the days, the first column the hours, and each other
// cell is one hour of one day of one teacher, group or room as the current
// combination (CombinacionActual) would leave it. Its tag tells whose it is:
// 1000 + the teacher's index, 2000 + the group's, 3000 + the room's.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Modelo.h"

namespace zel {

constexpr int ETIQUETA_MINI_PROFES = 1000;
constexpr int ETIQUETA_MINI_GRUPOS = 2000;
constexpr int ETIQUETA_MINI_AULAS = 3000;

// The entity array and index a tag names (Profes, Grupos, Aulas); null for a
// tag below 999 or past the rooms.
const HorarioEntidad* EntidadesDeEtiqueta(int etiqueta, int& indice);

// Sizes in pixels: columns of 32 (the first 18), rows of 12 (24 in half-hour
// mode; the first 16); the whole grid NumDias * 32 + 28 wide and
// 13 * NumHoras + 21 high (12 * NumHoras more in half-hour mode).
struct GeometriaMini {
  int anchoColumna = 32;
  int anchoPrimera = 18;
  int altoFila = 12;
  int altoPrimera = 16;
  int ancho = 0;
  int alto = 0;
};
GeometriaMini GeometriaMiniHorario();

// One half-hour slot as a cell shows it (the whole cell in hour mode, each
// half in half-hour mode).
struct ParteMini {
  int celda = -1;
  int sesion = -1;             // the session shown (a moved ring's member), -1 free
  int textoLibre = -1;         // the free text at the slot, -1 none
  int32_t color = -1;          // Windows colour, or COLOR_PROPIO (MovimientosCambios.h)
  char disponibilidad = 0;     // the entity's availability mark for the slot
  std::string texto;           // subject abbreviation or the free text's first line
  bool lineaSuperior = false;  // a lower half with its own session: a line between
};

struct PlanCeldaMini {
  enum class Tipo { Esquina, Dia, Hora, Datos };
  Tipo tipo = Tipo::Esquina;
  std::string texto;              // a day's name, cut to 4 characters
  int filaTablaHoras = -1;        // an hour: its row of the hours table (its first half)
  std::vector<ParteMini> partes;  // a data cell: one part, two in half-hour mode
};

// The plan of cell (columna, fila) of the mini timetable tagged `etiqueta`.
PlanCeldaMini PlanificarCeldaMini(int etiqueta, int columna, int fila);

}  // namespace zel
