#pragma once
// Fonts and colours between the layout record and the screen, and the two
// standard choosers the printing forms open (a font dialog, a colour
// dialog). The choosers are hooks: the stand-ins open Qt's own dialogs, and
// tests install scripted ones.

#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

#include "storage/Configuracion.h"

class QWidget;

namespace zel {

// The screen font of a stored font (face, points, bold, italic, underline,
// strike-out); a size that is not positive keeps the framework's size.
QFont QFontDeFuente(const Fuente& fuente);
// The stored font of a screen font; the colour is not part of a QFont and is
// given apart.
Fuente FuenteDeQFont(const QFont& fuente, int32_t color);

// A font chooser: the chosen font, or nothing when the planner cancels.
using SelectorFuente = std::function<std::optional<QFont>(const QFont& inicial, QWidget* padre)>;
// A colour chooser, likewise.
using SelectorColor = std::function<std::optional<QColor>(const QColor& inicial, QWidget* padre)>;

std::optional<QFont> ElegirFuente(const QFont& inicial, QWidget* padre);
std::optional<QColor> ElegirColor(const QColor& inicial, QWidget* padre);

// Install a chooser and return the previous one, as every seam
// (model/Seams.h): an empty one puts the Qt dialog (the stand-in) back, and
// an empty one is returned while the Qt dialog was in force.
SelectorFuente FijarSelectorFuente(SelectorFuente selector);
SelectorColor FijarSelectorColor(SelectorColor selector);

// Windows colour values (0x00BBGGRR) and screen colours.
int32_t ValorWindows(const QColor& color);

}  // namespace zel
