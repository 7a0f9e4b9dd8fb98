/*
 * Draws the connection distribution grid and turns mouse and key input into moves of a current
 * cell. Painting asks zel::AspectoCeldaConex about one cell at a time, passing the current cell,
 * so the widget stores only sizes and a position. Column 0 and rows 0 and 1 cannot be entered with
 * the mouse or the arrows. After a press or an arrow move, the owner is told through the optional
 * callbacks, once the current cell is up to date.
 */
#include "dataentry/forms/RejillaDistriConex.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "dataentry/DistriConex.h"
#include "platform/core/Cp1252.h"
#include "platform/report/Units.h"

namespace {

// Distance from one column to the next: 14 pixels of cell and 2 of grid line make 16.
constexpr int PASO = zel::CELDA_DISTRI + zel::LINEA_DISTRI;
// The block band is a thin row.
constexpr int ALTO_BANDA = 3;

QColor Color(int32_t valor) { return zel::report::fromWindowsColor(valor); }

}  // namespace

RejillaDistriConex::RejillaDistriConex(QWidget* padre) : QWidget(padre) {
  setObjectName("DGConex");
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::lightGray);
  setPalette(p);
}

void RejillaDistriConex::FijarTamano(int columnas, int filas) {
  columnas_ = std::max(columnas, 0);
  filas_ = std::max(filas, 0);
  // The current cell is pulled back into the new size: column 12 becomes 9 in a grid of 10
  // columns. The inner max keeps the upper bound from falling below the lower one in an empty
  // grid, which std::clamp does not allow.
  columna_ = std::clamp(columna_, 1, std::max(columnas_ - 1, 1));
  fila_ = std::clamp(fila_, 2, std::max(filas_ - 1, 2));
  updateGeometry();
  update();
}

// The position is taken as given, so callers check the range; the mouse and key handlers do so
// before calling.
void RejillaDistriConex::FijarCeldaActual(int columna, int fila) {
  columna_ = columna;
  fila_ = fila;
  update();
}

int RejillaDistriConex::Alto(int fila) const { return fila == 1 ? ALTO_BANDA : zel::CELDA_DISTRI; }

// Row 1 is thin, so tops are added up: Y(1) is 16, Y(2) is 21 and Y(3) is 37. Y(filas_) is the
// full height.
int RejillaDistriConex::Y(int fila) const {
  int y = 0;
  for (int f = 0; f < fila; ++f) y += Alto(f) + zel::LINEA_DISTRI;
  return y;
}

int RejillaDistriConex::ColumnaEn(int x) const {
  // Needed because integer division rounds towards zero: -5 / 16 would give column 0.
  if (x < 0) return -1;
  // A grid line counts as part of the cell on its left, so x = 31 is still column 1.
  const int c = x / PASO;
  return c < columnas_ ? c : -1;
}

// Rows differ in height, so the row is searched for and not divided out as in ColumnaEn.
int RejillaDistriConex::FilaEn(int y) const {
  for (int f = 0; f < filas_; ++f)
    if (y >= Y(f) && y < Y(f + 1)) return f;
  return -1;
}

QSize RejillaDistriConex::sizeHint() const { return {columnas_ * PASO, Y(filas_)}; }

void RejillaDistriConex::paintEvent(QPaintEvent* /*evento*/) {
  QPainter p(this);
  QFont letra = font();
  letra.setPixelSize(9);
  p.setFont(letra);
  for (int r = 0; r < filas_; ++r) {
    for (int c = 0; c < columnas_; ++c) {
      const zel::AspectoCelda a = zel::AspectoCeldaConex(c, r, columna_, fila_);
      // A cell joined to its right neighbour also paints the grid line between them, which closes
      // the gap.
      const int ancho = zel::CELDA_DISTRI + (a.unirDerecha ? zel::LINEA_DISTRI : 0);
      const QRect celda(c * PASO, Y(r), ancho, Alto(r));
      p.fillRect(celda, Color(a.fondo));
      // The mark is a white strip three pixels high with a red line through its middle, painted
      // before the text.
      if (a.colocada) {
        p.fillRect(QRect(celda.left(), celda.top(), ancho, 3), Qt::white);
        p.fillRect(QRect(celda.left(), celda.top() + 1, ancho, 1), Qt::red);
      }
      if (!a.texto.empty()) {
        p.setPen(Color(a.letra));
        p.drawText(celda.adjusted(1, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   zel::cp1252::toUnicode(a.texto));
      }
    }
  }
  // In an empty grid the current cell stays at (1, 2), beyond the size, and no focus frame is
  // drawn.
  if (hasFocus() && columna_ < columnas_ && fila_ < filas_) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(columna_ * PASO, Y(fila_), zel::CELDA_DISTRI - 1, Alto(fila_) - 1);
  }
}

void RejillaDistriConex::mousePressEvent(QMouseEvent* evento) {
  const QPoint punto = evento->position().toPoint();
  const int c = ColumnaEn(punto.x());
  const int r = FilaEn(punto.y());
  // A press on the headings or outside leaves the current cell alone, but the left button still
  // reports its x below.
  if (c >= 1 && r >= 2) FijarCeldaActual(c, r);
  setFocus();
  if (evento->button() == Qt::LeftButton && onPulsar) onPulsar(punto.x());
}

void RejillaDistriConex::mouseReleaseEvent(QMouseEvent* evento) {
  // Qt sends the release to the widget that was pressed, so x may lie outside the grid; ColumnaEn
  // gives -1 for that.
  if (evento->button() == Qt::LeftButton && onSoltar) onSoltar(evento->position().toPoint().x());
}

void RejillaDistriConex::keyPressEvent(QKeyEvent* evento) {
  int c = columna_;
  int r = fila_;
  switch (evento->key()) {
    case Qt::Key_Left:
      --c;
      break;
    case Qt::Key_Right:
      ++c;
      break;
    case Qt::Key_Up:
      --r;
      break;
    case Qt::Key_Down:
      ++r;
      break;
    default:
      QWidget::keyPressEvent(evento);
      return;
  }
  // An arrow that would leave the usable cells is swallowed, without a move or a call to onTecla.
  if (c < 1 || c >= columnas_ || r < 2 || r >= filas_) return;
  FijarCeldaActual(c, r);
  if (onTecla) onTecla();
}
