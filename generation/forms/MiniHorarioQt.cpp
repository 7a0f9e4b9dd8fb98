/*
 * A small timetable widget that works out its cell rectangles, draws the grid lines and header
 * backgrounds, and leaves the content of each cell to the drawing function it was given.
 */
#include "generation/forms/MiniHorarioQt.h"

#include <QPainter>

namespace zel {

MiniHorarioQt::MiniHorarioQt(const GeometriaMini& geometria, DibujoCelda dibujo, QWidget* parent)
    : QWidget(parent),
      geometria_(geometria),
      dibujo_(dibujo),
      columnas_(NumDias + 1),
      filas_(NumHoras + 1) {
  setFixedSize(geometria.ancho, geometria.alto);
  setAutoFillBackground(true);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, Qt::white);
  setPalette(fondo);
}

// With a first column of 30 and others of 20, column 1 starts at 31 and column 2 at 52, leaving
// pixels 30 and 51 for lines.
QRect MiniHorarioQt::rectCelda(int columna, int fila) const {
  // One pixel of grid line after every cell.
  const int x = columna == 0
                    ? 0
                    : geometria_.anchoPrimera + 1 + (columna - 1) * (geometria_.anchoColumna + 1);
  const int y = fila == 0 ? 0 : geometria_.altoPrimera + 1 + (fila - 1) * (geometria_.altoFila + 1);
  const int ancho = columna == 0 ? geometria_.anchoPrimera : geometria_.anchoColumna;
  const int alto = fila == 0 ? geometria_.altoPrimera : geometria_.altoFila;
  return {x, y, ancho, alto};
}

void MiniHorarioQt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(160, 160, 160));
  const QRect ultima = rectCelda(columnas_ - 1, filas_ - 1);
  for (int c = 0; c < columnas_; ++c) {
    const QRect r = rectCelda(c, 0);
    // QRect::right() is the last pixel inside the cell, so the line falls just after it.
    painter.drawLine(r.right() + 1, 0, r.right() + 1, ultima.bottom() + 1);
  }
  for (int f = 0; f < filas_; ++f) {
    const QRect r = rectCelda(0, f);
    painter.drawLine(0, r.bottom() + 1, ultima.right() + 1, r.bottom() + 1);
  }
  for (int f = 0; f < filas_; ++f) {
    for (int c = 0; c < columnas_; ++c) {
      const QRect r = rectCelda(c, f);
      if (c == 0 || f == 0) painter.fillRect(r, palette().color(QPalette::Button));
      painter.save();
      if (dibujo_ != nullptr) dibujo_(*this, painter, c, f, r);
      painter.restore();
    }
  }
}

}  // namespace zel
