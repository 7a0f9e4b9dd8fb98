/*
 * Converts fonts and colours between the stored record and Qt, and opens the choosers through two
 * replaceable seams. ElegirFuente and ElegirColor call whatever function the seam holds at that
 * moment, which is Qt's dialog unless another was installed.
 */
#include "printing/SelectoresQt.h"

#include <QColorDialog>
#include <QFontDialog>

#include "platform/core/Cp1252.h"

namespace zel {

namespace {

std::optional<QFont> FuenteQt(const QFont& inicial, QWidget* padre) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, inicial, padre);
  // getFont returns a font even on cancel, so only ok tells the two apart; a cancelled colour
  // dialog instead returns an invalid colour.
  if (!ok) return std::nullopt;
  return f;
}

std::optional<QColor> ColorQt(const QColor& inicial, QWidget* padre) {
  const QColor c = QColorDialog::getColor(inicial, padre);
  if (!c.isValid()) return std::nullopt;
  return c;
}

Seam<FuncionSelectorFuente> selectorFuente{FuenteQt};
Seam<FuncionSelectorColor> selectorColor{ColorQt};

}  // namespace

Seam<FuncionSelectorFuente>& CosturaSelectorFuente() { return selectorFuente; }
Seam<FuncionSelectorColor>& CosturaSelectorColor() { return selectorColor; }

QFont QFontDeFuente(const Fuente& f) {
  QFont q;
  q.setFamily(cp1252::toUnicode(cp1252::fieldText(f.Nombre, sizeof f.Nombre)));
  if (f.Tamano > 0 && f.Tamano < 1000) q.setPointSize(f.Tamano);
  // The style bits 1, 2, 4 and 8 must match those FuenteDeQFont writes.
  q.setBold(f.Estilo & 1);
  q.setItalic(f.Estilo & 2);
  q.setUnderline(f.Estilo & 4);
  q.setStrikeOut(f.Estilo & 8);
  return q;
}

Fuente FuenteDeQFont(const QFont& q, int32_t color) {
  Fuente f{};
  f.Color = color;
  cp1252::copyToField(f.Nombre, sizeof f.Nombre, cp1252::fromUnicode(q.family()));
  // pointSize is -1 for a font sized in pixels; 10 is stored then.
  f.Tamano = q.pointSize() > 0 ? q.pointSize() : 10;
  f.Estilo = static_cast<uint8_t>((q.bold() ? 1 : 0) | (q.italic() ? 2 : 0) |
                                  (q.underline() ? 4 : 0) | (q.strikeOut() ? 8 : 0));
  return f;
}

std::optional<QFont> ElegirFuente(const QFont& inicial, QWidget* padre) {
  return selectorFuente.get()(inicial, padre);
}

std::optional<QColor> ElegirColor(const QColor& inicial, QWidget* padre) {
  return selectorColor.get()(inicial, padre);
}

int32_t ValorWindows(const QColor& c) {
  // Red goes in the lowest byte and alpha is dropped: red 255, green 128, blue 0 gives 0x0080FF.
  return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace zel
