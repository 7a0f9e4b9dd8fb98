#pragma once
// Geometry of a timetable grid and the mapping between its cells and the
// cells of the week.
//
// A single timetable (views 1 to 3) has one column per day after the hour
// labels and one row per shown hour after the day names. An all-timetables
// grid (views 4 to 6) has one row per entity of the list after the titles and
// one column per shown hour of every day after the entity names. Every column
// but the first is the layout's cell width plus the 20 pixels of the two
// connection colour bars, and never narrower than its title; every row but
// the first holds the layout's lines of every half of an hour, and is never
// lower than the title row.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solutions/VistaHorario.h"

namespace zel {

// The shape of the week the grid is laid out for.
struct FormaSemana {
  int Dias = 5;
  int Horas = 6;
  int MediasHoras = 0;  // 1: two parts per hour
};
FormaSemana FormaSemanaActual();  // NumDias, NumHoras, MediasHoras

// The grid font as the layout needs it: its height in pixels, the pixels per
// inch it is shown at, and the width in pixels of a text (Windows-1252) in
// it. The callback lets the layout be computed without a screen.
struct MedidaFuente {
  int AltoPixeles = 13;
  int PuntosPorPulgada = 96;
  std::function<int(const std::string&)> AnchoTexto;
};

struct GeometriaRejilla {
  int NumColumnas = 0;
  int NumFilas = 0;
  int AltoFilaTitulos = 0;
  HorasMostradas Horas;
  std::vector<int> AnchoColumnas;  // NumColumnas entries
  std::vector<int> AltoFilas;      // NumFilas entries
};

// Lays out the grid of `vista` (its number, layout record and, in views 4
// to 6, its entity list). Column 0 is as wide as the widest hour label plus
// 10 in views 1 to 3 (0 when the layout hides the hour column), and the
// title row height times 15 (teachers' full names) or 4 (abbreviations) in
// views 4 to 6.
GeometriaRejilla PrepararRejilla(const VistaHorario& vista, const FormaSemana& forma,
                                 const MedidaFuente& fuente);

// A cell of the week seen by a grid: day from 0, half-hour index from 0
// (even: an hour's first half) and the entity of the row.
struct CeldaSemana {
  int Dia = 0;
  int MediaHora = 0;
  int Entidad = 0;
  bool operator==(const CeldaSemana&) const = default;
};
struct PosicionRejilla {
  int Columna = 0;
  int Fila = 0;
  bool operator==(const PosicionRejilla&) const = default;
};

// The week's cell under grid cell (columna, fila); none for a title cell or a
// cell outside the grid. Data cells always name the first half of an hour.
std::optional<CeldaSemana> CeldaDeRejilla(const VistaHorario& vista, const FormaSemana& forma,
                                          int columna, int fila);
// The grid cell that shows a cell of the week; none when its hour is not
// shown, its day is outside the week or (views 4 to 6) its entity has no row
// (views 1 to 3 show FilaEntidad only). Both halves of an hour map to its cell.
std::optional<PosicionRejilla> RejillaDeCelda(const VistaHorario& vista, const FormaSemana& forma,
                                              const CeldaSemana& celda);

}  // namespace zel
