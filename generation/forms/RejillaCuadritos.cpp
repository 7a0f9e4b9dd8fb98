/*
 * Paints a fixed-size grid of small squares, with sizes and colours supplied by the generation
 * code. One brush colour is passed by reference through the whole pass, so the row by row, left to
 * right order matters: a cell without a colour repeats the one painted just before it, even across
 * a row break.
 */
#include "generation/forms/RejillaCuadritos.h"

#include <QPainter>

#include "generation/Cuadritos.h"

namespace zel {

QColor ColorWindows(int32_t color) {
  const auto c = static_cast<uint32_t>(color);
  // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

RejillaCuadritos::RejillaCuadritos(QWidget* parent) : QWidget(parent) {
  setObjectName("DGCuadritos");
  setFixedSize(ANCHO_CUADRITOS, ALTO_CUADRITOS);
}

QSize RejillaCuadritos::sizeHint() const { return {ANCHO_CUADRITOS, ALTO_CUADRITOS}; }

void RejillaCuadritos::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  const MedidasCuadritos m = MedirCuadritos();
  const int filas = m.alto / LADO_CUADRITO;
  const int columnas = m.ancho / LADO_CUADRITO;
  // Starting each pass from the free colour keeps leading cells without a colour from depending on
  // an earlier paint.
  QColor pincel = ColorWindows(COLOR_CUADRITO_LIBRE);
  for (int f = 0; f < filas; ++f) {
    for (int c = 0; c < columnas; ++c) {
      const QRect rect(m.margenX + c * LADO_CUADRITO, m.margenY + f * LADO_CUADRITO, LADO_CUADRITO,
                       LADO_CUADRITO);
      DGCuadritosDrawCell(pintor, c, f, rect, pincel);
    }
  }
}

void RejillaCuadritos::DGCuadritosDrawCell(QPainter& pintor, int columna, int fila,
                                           const QRect& rect, QColor& pincel) {
  if (const std::optional<int32_t> color = ColorCuadrito(fila, columna))
    pincel = ColorWindows(*color);
  pintor.fillRect(rect, pincel);
}

}  // namespace zel
