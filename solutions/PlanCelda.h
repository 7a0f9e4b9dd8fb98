#pragma once
// The plan of one cell of a timetable grid: everything the grid decides for
// the cell, for the painter to draw in this order:
//   title cell: FondoTitulo, then TextoTitulo;
//   data cell: for each part (one, or two with half hours), its fill, its
//   top edge (BordeSuperior), its lines in order (each: bars, then items),
//   its permutation digit; then the cut line and the focus frame.
//
// A data cell shows the sessions found in the entity's occupancy at its half
// hours (for a room, every occupied layer). Fills: white; light grey under a
// session; greyish violet for a fixed session (silver in a second half);
// grey with white text for a marked one (marked wins); black with white text
// where the ring equals the ring of the view's current cell. In a single
// timetable an hour whose ring equals the one above continues it (no grid
// line, only the availability item); so does a second half that continues
// its first, in every view, unless the layout repeats the texts in every
// cell.
//
// The plan is computed from the model, the settings and the permutation
// marks alone; the day's sessions are local to one call, so plans can be
// computed in any order.

#include <optional>
#include <vector>

#include "solutions/PlanDibujo.h"
#include "solutions/VistaHorario.h"

namespace zel {

struct ParteCelda {
  QRect Rect;
  QColor Fondo;
  QColor Tinta;
  int Sesion = -1;        // the session at the part's half hour (first layer), -1 none
  int NumLineas = 0;      // text lines of the part
  bool Continua = false;  // merged with the part above
  // Continuing: light grey over the edge above, hiding the grid line; a
  // second half that does not continue: its silver half-hour line.
  std::optional<Trazo> BordeSuperior;
  std::vector<RenglonCelda> Renglones;
  std::optional<TextoPlan> Digito;  // permutation mark, white on black
};

struct PlanCelda {
  bool Titulo = false;
  std::optional<Relleno> FondoTitulo;
  std::optional<TextoPlan> TextoTitulo;
  std::vector<ParteCelda> Partes;  // empty for a title or an unpainted cell
  std::optional<Trazo> Corte;      // black line ending a band of the day
  std::optional<QRect> Foco;       // focus frame of the view's current cell
};

// The plan of grid cell (columna, fila) of `vista`, drawn in `rect`.
PlanCelda PlanificarCelda(const VistaHorario& vista, int columna, int fila, const QRect& rect);

}  // namespace zel
