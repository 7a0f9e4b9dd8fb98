#pragma once
// The text of one line of a timetable cell. Each line describes one session
// as the view's layout says: up to ten items, each a code with a rectangle
// and a font. The line belongs to the entity whose timetable is painted only
// when the session's effective teacher, group or room (by the view's kind) is
// that entity; a session of another entity leaves the line free.
//
// Item codes (compared without regard to case; a code of fewer than two
// characters is an empty slot): "Pref" the availability character (first
// line only), "As4", "As8", "As40" the subject's abbreviations and name,
// "Pr4", "Pr40", "Dep" the teacher's, "Gr", "Tur", "Niv", "Cur", "Gru" the
// group's, "Au4", "Au40" the room's, "Edif" the building, "Con" the
// connection number, "Hora" the start time, "Dura" the duration in minutes
// and "HorD" the day's label of the half hour (first line only), "NAI" the
// pupils and "DG" the group's description. In the teacher views with
// accumulated groups, one line per ring shows in "Gru" the letters of every
// group the teacher teaches in the ring and in "NAI" their pupils together.

#include <QColor>
#include <QRect>
#include <span>

#include "solutions/PlanDibujo.h"
#include "solutions/VistaHorario.h"

namespace zel {

// Results of ComponerTextoCelda.
constexpr int LINEA_ESCRITA = 1;  // the line was written
constexpr int LINEA_AJENA = -1;   // the session is another entity's: the line stays free
constexpr int LINEA_ULTIMA = -2;  // no further line for this ring (always for no session)

struct LineaCelda {
  int Resultado = LINEA_ULTIMA;
  RenglonCelda Renglon;  // empty unless something is painted
};

// The half hours of the day being painted: the session at each half-hour
// index of the day in the first occupancy layer that holds one (-1 none).
using SesionesDelDia = std::span<const int>;

// Composes line `linea` (from 0) of the cell part at half-hour index `media`
// of day `dia`, grid row `fila - 1` = `a`, for session `sesion` (-1: the part
// holds no session line, only the availability item is written, on
// `fondoParte`). `rectLinea` is the line's rectangle: the cell's width, one
// line high; items begin 20 pixels in, after the two connection bars.
// `dia0` is row 0 of the day's sessions, read for the duration.
LineaCelda ComponerTextoCelda(const VistaHorario& vista, const QRect& rectLinea, int a, int linea,
                              int media, int dia, int sesion, SesionesDelDia dia0,
                              const QColor& fondoParte);

// The availability character of entity `entidad` of `entidades` at a cell:
// its preference code painted over its own grid (the code wins).
char CaracterDisponibilidad(const HorarioEntidad* entidades, int entidad, int dia, int media);

}  // namespace zel
