#pragma once
// Colours of the timetable grids. The model and the settings keep colours as
// Windows colour values (0x00BBGGRR: red in the low byte, blue in the third);
// the grids paint with QColor. The fixed colours of the grid are named here
// once.

#include <QColor>
#include <cstdint>

namespace zel {

// The colour of a stored Windows colour value; the high byte (a system-colour
// flag in some stored values) is ignored.
QColor ColorWindows(int32_t valor);

// Fixed colours of the timetable grid.
inline QColor ColorBlanco() { return QColor(255, 255, 255); }
inline QColor ColorNegro() { return QColor(0, 0, 0); }
inline QColor ColorCrema() { return QColor(255, 239, 205); }      // title cells
inline QColor ColorGrisClaro() { return QColor(224, 224, 224); }  // a placed session
inline QColor ColorFija() { return QColor(146, 139, 167); }       // a fixed session
inline QColor ColorMarcada() { return QColor(128, 128, 128); }    // a marked session
inline QColor ColorPlata() { return QColor(192, 192, 192); }      // second half, half-hour line

}  // namespace zel
