#pragma once
// The two standard choosers the printing forms open (a font dialog, a
// colour dialog), and with them the conversions between stored and screen
// fonts and colours (printing/FuentesQt.h). The choosers are hooks: the
// stand-ins open Qt's own dialogs, and tests install scripted ones.

#include <QColor>
#include <QFont>
#include <optional>

#include "platform/core/Seam.h"
#include "printing/FuentesQt.h"

class QWidget;

namespace zel {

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

}  // namespace zel
