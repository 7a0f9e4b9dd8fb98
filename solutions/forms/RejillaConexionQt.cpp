/*
 * Shows the connection grid and turns mouse positions into cells. Preparar fetches the layout into
 * rejilla_, and painting, hit testing and the size hint all take their geometry from
 * RectanguloCelda, so they agree with each other. Setting sesion_ switches the widget to its small
 * colour-only form and makes it ignore the mouse.
 */
#include "solutions/forms/RejillaConexionQt.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/core/Cp1252.h"

namespace zel {

namespace {

constexpr int LINEA = 1;  // the grid line between cells

// The lowest byte is red and the third is blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor Color(int32_t windows) {
  return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
}

}  // namespace

RejillaConexionQt::RejillaConexionQt(QWidget* parent) : QWidget(parent) {
  setObjectName("DGConex");
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  hide();
}

// The cell size changes at once through Ancho(), but the layout is only fetched again by Preparar.
// The callable is kept and also asked for each cell painted, so what it captures must outlive its
// use here.
void RejillaConexionQt::FijarSoloColor(std::function<int()> sesion) { sesion_ = std::move(sesion); }

void RejillaConexionQt::Preparar() {
  rejilla_ = sesion_ ? PrepararRejillaConexion(sesion_()) : PrepararRejillaConexion();
  setVisible(rejilla_.visible);
  updateGeometry();
  update();
}

// When the layout has a connection, row 0 is a strip 3 pixels high; other rows are square.
int RejillaConexionQt::AltoFila(int fila) const {
  return rejilla_.conexion != SIN_VALOR && fila == 0 ? 3 : Ancho();
}

// Row heights differ, so they are added up: below a 3 pixel strip, row 1 starts at 3 + 1 = 4.
// Columns are equal, so column 2 of 14 pixel cells starts at 30.
QRect RejillaConexionQt::RectanguloCelda(int columna, int fila) const {
  int y = 0;
  for (int f = 0; f < fila; ++f) y += AltoFila(f) + LINEA;
  return QRect(columna * (Ancho() + LINEA), y, Ancho(), AltoFila(fila));
}

// Points on the grid lines belong to no cell; both outputs are then left unchanged.
bool RejillaConexionQt::CeldaEn(const QPoint& punto, int& columna, int& fila) const {
  for (int f = 0; f < rejilla_.filas; ++f) {
    for (int c = 0; c < rejilla_.columnas; ++c) {
      if (RectanguloCelda(c, f).contains(punto)) {
        columna = c;
        fila = f;
        return true;
      }
    }
  }
  return false;
}

QSize RejillaConexionQt::sizeHint() const {
  if (rejilla_.filas == 0) return {0, 0};
  const QRect ultima = RectanguloCelda(rejilla_.columnas - 1, rejilla_.filas - 1);
  // right() is the last pixel inside, so one 14 pixel cell (right() = 13) gives 15, its width plus
  // a line.
  return {ultima.right() + 2, ultima.bottom() + 2};
}

void RejillaConexionQt::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.fillRect(rect(), palette().color(QPalette::Mid));
  QFont letra = font();
  letra.setPixelSize(9);
  pintor.setFont(letra);
  for (int f = 0; f < rejilla_.filas; ++f) {
    for (int c = 0; c < rejilla_.columnas; ++c) {
      const CeldaConexionPanel celda = sesion_ ? CeldaRejillaConexion(rejilla_, c, f, sesion_())
                                               : CeldaRejillaConexion(rejilla_, c, f);
      QRect r = RectanguloCelda(c, f);
      if (celda.blanca) {
        pintor.fillRect(r, Qt::white);
        continue;
      }
      // Two more pixels cover the grid line and reach the next cell, which joins the two visibly.
      if (celda.unida) r.setWidth(r.width() + 2);
      pintor.fillRect(r, Color(celda.fondo));
      if (sesion_) continue;
      pintor.setPen(Color(celda.fuente));
      pintor.drawText(r.left() + 1, r.top() + 3 + pintor.fontMetrics().ascent(),
                      cp1252::toUnicode(celda.texto));
      if (celda.colocada) {
        pintor.fillRect(QRect(r.left(), r.top(), r.width(), 3), Qt::white);
        pintor.setPen(Qt::red);
        pintor.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
      }
    }
  }
}

void RejillaConexionQt::mousePressEvent(QMouseEvent* evento) {
  if (sesion_) return;
  int c = 0, f = 0;
  if (CeldaEn(evento->position().toPoint(), c, f) && alElegir) alElegir(c, f);
}

// Qt sends an ordinary press before the double click, so alElegir has already run for the first
// press.
void RejillaConexionQt::mouseDoubleClickEvent(QMouseEvent* evento) {
  if (sesion_) return;
  int c = 0, f = 0;
  if (CeldaEn(evento->position().toPoint(), c, f) && alDobleClic) alDobleClic(c, f);
}

}  // namespace zel
