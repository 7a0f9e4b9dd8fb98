#include "printing/forms/SelectoresQt.h"

#include <QColorDialog>
#include <QFontDialog>
#include <utility>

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
  if (!c.isValid()) return std::nullopt;
  return c;
}

// The installed choosers; empty while the Qt dialogs (the stand-ins) serve.
SelectorFuente& selectorFuente() {
  static SelectorFuente s;
  return s;
}

SelectorColor& selectorColor() {
  static SelectorColor s;
  return s;
}

}  // namespace

std::optional<QFont> ElegirFuente(const QFont& inicial, QWidget* padre) {
  const SelectorFuente& instalado = selectorFuente();
  return instalado ? instalado(inicial, padre) : FuenteQt(inicial, padre);
}

std::optional<QColor> ElegirColor(const QColor& inicial, QWidget* padre) {
  const SelectorColor& instalado = selectorColor();
  return instalado ? instalado(inicial, padre) : ColorQt(inicial, padre);
}

SelectorFuente FijarSelectorFuente(SelectorFuente selector) {
  return std::exchange(selectorFuente(), std::move(selector));
}

SelectorColor FijarSelectorColor(SelectorColor selector) {
  return std::exchange(selectorColor(), std::move(selector));
}

}  // namespace zel
