#pragma once
// Fonts and colours between the layout record and the screen, and the two
// standard choosers the printing forms open (a font dialog, a colour
// dialog). The choosers are hooks: the stand-ins open Qt's own dialogs, and
// tests install scripted ones.

#include <QColor>
#include <QFont>
#include <optional>

#include "platform/core/Seam.h"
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
using FuncionSelectorFuente = std::optional<QFont>(const QFont& inicial, QWidget* padre);
using SelectorFuente = FuncionSelectorFuente*;
// A colour chooser, likewise.
using FuncionSelectorColor = std::optional<QColor>(const QColor& inicial, QWidget* padre);
using SelectorColor = FuncionSelectorColor*;

std::optional<QFont> ElegirFuente(const QFont& inicial, QWidget* padre);
std::optional<QColor> ElegirColor(const QColor& inicial, QWidget* padre);

// The seams' holders, installed as every seam is (model/Seams.h); the
// stand-ins open Qt's dialogs.
Seam<FuncionSelectorFuente>& CosturaSelectorFuente();
Seam<FuncionSelectorColor>& CosturaSelectorColor();

// Windows colour values (0x00BBGGRR) and screen colours.
int32_t ValorWindows(const QColor& color);

}  // namespace zel
