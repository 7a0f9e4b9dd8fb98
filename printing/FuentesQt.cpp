/*
 * Converts between stored fonts with style bits and Qt fonts, and packs a QColor into a Windows
 * colour value.
 */
#include "printing/FuentesQt.h"

#include "platform/core/Cp1252.h"

namespace zel {

QFont QFontDeFuente(const Fuente& f) {
  QFont q;
  q.setFamily(cp1252::toUnicode(cp1252::fieldText(f.Nombre, sizeof f.Nombre)));
  if (f.Tamano > 0 && f.Tamano < 1000) q.setPointSize(f.Tamano);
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
  // pointSize gives -1 for a font sized in pixels; 10 points are stored then.
  f.Tamano = q.pointSize() > 0 ? q.pointSize() : 10;
  f.Estilo = static_cast<uint8_t>((q.bold() ? 1 : 0) | (q.italic() ? 2 : 0) |
                                  (q.underline() ? 4 : 0) | (q.strikeOut() ? 8 : 0));
  return f;
}

// Red takes the low byte: red 255, green 128, blue 0 gives 0x000080FF.
int32_t ValorWindows(const QColor& c) {
  return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace zel
