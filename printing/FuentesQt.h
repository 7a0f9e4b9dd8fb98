#pragma once
// Fonts and colours between the layout record and the screen: a stored font
// (face, points, style bits, Windows colour) and a QFont, a QColor and a
// Windows colour value. Headless (Qt Gui only), so that the timetable
// reports build their pages without a window; the choosers the printing
// forms open are in printing/forms/SelectoresQt.h.

#include <QColor>
#include <QFont>
#include <cstdint>

#include "storage/Configuracion.h"

namespace zel {

// The screen font of a stored font (face, points, bold, italic, underline,
// strike-out); a size that is not positive keeps the framework's size.
QFont QFontDeFuente(const Fuente& fuente);
// The stored font of a screen font; the colour is not part of a QFont and is
// given apart.
Fuente FuenteDeQFont(const QFont& fuente, int32_t color);

// Windows colour values (0x00BBGGRR) and screen colours.
int32_t ValorWindows(const QColor& color);

}  // namespace zel
