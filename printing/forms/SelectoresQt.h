#pragma once
// The two standard choosers the printing forms open (a font dialog, a
// colour dialog), and with them the conversions between stored and screen
// fonts and colours (printing/FuentesQt.h). The choosers are hooks: the
// stand-ins open Qt's own dialogs, and tests install scripted ones.

#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

#include "printing/FuentesQt.h"

class QWidget;

namespace zel {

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

}  // namespace zel
