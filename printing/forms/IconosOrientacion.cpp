/*
 * Paints a small sheet with text lines, upright or lying, on a transparent ground.
 */
#include "printing/forms/IconosOrientacion.h"

#include <QPainter>
#include <QPixmap>

namespace zel {

QIcon IconoOrientacion(bool apaisado) {
  QPixmap dibujo(32, 32);
  dibujo.fill(Qt::transparent);
  QPainter p(&dibujo);
  const QRect hoja = apaisado ? QRect(2, 8, 28, 20) : QRect(8, 2, 18, 28);
  p.fillRect(hoja, Qt::white);
  p.setPen(Qt::black);
  p.drawRect(hoja);
  p.setPen(Qt::gray);
  // Upright this gives six lines, y 6 to 26; lying, four, y 12 to 24.
  for (int y = hoja.top() + 4; y < hoja.bottom() - 2; y += 4)
    p.drawLine(hoja.left() + 3, y, hoja.right() - 3, y);
  return QIcon(dibujo);
}

}  // namespace zel
