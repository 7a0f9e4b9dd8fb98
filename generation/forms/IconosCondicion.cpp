/*
 * Draws the condition tree's icons in code: IconoCondicion picks a colour and letter by image
 * number and Dibujar paints them on a 16 by 16 pixmap, anew on each call.
 */
#include "generation/forms/IconosCondicion.h"

#include <QPainter>
#include <QPixmap>
#include <array>

#include "generation/ArbolCondiciones.h"

namespace zel {

namespace {

struct Dibujo {
  QColor fondo;
  const char* letra;
};

QIcon Dibujar(const Dibujo& dibujo) {
  QPixmap mapa(16, 16);
  mapa.fill(Qt::transparent);
  QPainter pintor(&mapa);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(dibujo.fondo);
  pintor.setPen(dibujo.fondo.darker(140));
  // The half-pixel inset centres the one-pixel outline on whole pixels, so antialiasing does not
  // blur its straight sides.
  pintor.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont letra = pintor.font();
  letra.setPixelSize(11);
  letra.setBold(true);
  pintor.setFont(letra);
  pintor.setPen(Qt::white);
  pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(dibujo.letra));
  return QIcon(mapa);
}

}  // namespace

QIcon IconoCondicion(int imagen) {
  // The position is the image number, so entries cannot be reordered freely.
  static const std::array<Dibujo, NUM_IMAGENES_CONDICION> dibujos = {{
      {QColor(170, 60, 60), "N"},   // No
      {QColor(50, 140, 60), "S"},   // Si
      {QColor(200, 120, 20), "O"},  // Obligatoria
      {QColor(120, 120, 120), "?"},
      {QColor(40, 90, 170), "P"},   // Principio
      {QColor(40, 90, 170), "F"},   // Final
      {QColor(40, 90, 170), "A"},   // Alternas
      {QColor(120, 40, 120), "!"},  // Absoluta
  }};
  // Checked before the number is used as an index.
  if (imagen < 0 || imagen >= NUM_IMAGENES_CONDICION) return {};
  return Dibujar(dibujos[static_cast<std::size_t>(imagen)]);
}

}  // namespace zel
