/*
 * Opens the font and colour choosers through replaceable seams that start out with Qt's modal
 * dialogs. ElegirFuente and ElegirColor ask the seam at each call, so a chooser installed later
 * takes effect from the next call.
 */
#include "printing/forms/SelectoresQt.h"

#include <QColorDialog>
#include <QFontDialog>

namespace zel {

namespace {

std::optional<QFont> FuenteQt(const QFont& inicial, QWidget* padre) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, inicial, padre);
  if (!ok) return std::nullopt;
  return f;
}

std::optional<QColor> ColorQt(const QColor& inicial, QWidget* padre) {
  const QColor c = QColorDialog::getColor(inicial, padre);
  // QColorDialog signals a cancel with an invalid colour, having no ok flag.
  if (!c.isValid()) return std::nullopt;
  return c;
}

Seam<FuncionSelectorFuente> selectorFuente{FuenteQt};
Seam<FuncionSelectorColor> selectorColor{ColorQt};

}  // namespace

Seam<FuncionSelectorFuente>& CosturaSelectorFuente() { return selectorFuente; }
Seam<FuncionSelectorColor>& CosturaSelectorColor() { return selectorColor; }

std::optional<QFont> ElegirFuente(const QFont& inicial, QWidget* padre) {
  return selectorFuente.get()(inicial, padre);
}

std::optional<QColor> ElegirColor(const QColor& inicial, QWidget* padre) {
  return selectorColor.get()(inicial, padre);
}

}  // namespace zel
