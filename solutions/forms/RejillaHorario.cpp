/*
 * Implements a scrolling grid with a fixed first row and column and one focused cell. Sizes arrive
 * through FijarTamanos, may be widened by RepartirAncho and then set the scroll bar ranges, so any
 * change of size has to pass through those steps in that order. Painting, hit testing and
 * scrolling all work from anchos_ and altos_, with kLinea added after each cell. Keyboard moves
 * end in FijarCeldaFoco, which clamps and scrolls, while the mouse handlers set the focused cell
 * directly. Cell contents and reactions to input are left to the callbacks.
 */
#include "solutions/forms/RejillaHorario.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

namespace zel {

namespace {

// The grid lines between cells, as wide as a framework grid draws them.
constexpr int kLinea = 1;
const QColor kColorLinea(160, 160, 160);

}  // namespace

RejillaHorario::RejillaHorario(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(true);
  QPalette paleta = viewport()->palette();
  paleta.setColor(QPalette::Base, Qt::white);
  paleta.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(paleta);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

void RejillaHorario::FijarTamanos(std::vector<int> anchos, std::vector<int> altos) {
  anchosDados_ = std::move(anchos);
  altos_ = std::move(altos);
  for (int& a : anchosDados_) a = std::max(a, 0);
  for (int& a : altos_) a = std::max(a, 0);
  RepartirAncho();
  col_ = std::clamp(col_, 1, std::max(ColCount() - 1, 1));
  // The inner max keeps the upper bound at 1 or more, since clamp needs ordered bounds; a grid
  // without data cells therefore keeps its focus at 1, 1.
  fila_ = std::clamp(fila_, 1, std::max(RowCount() - 1, 1));
  ActualizarBarras();
  viewport()->update();
}

void RejillaHorario::FijarColumnasRepartidas(bool repartir) {
  if (repartir_ == repartir) return;
  repartir_ = repartir;
  RepartirAncho();
  ActualizarBarras();
  viewport()->update();
}

// Starts from the given widths each time, so repeated resizing never adds up. The last pixels go
// one each to the first columns: widths 50, 100, 100, 100 take 354 with their lines, so a viewport
// of 362 leaves 8, and the columns become 103, 103 and 102.
void RejillaHorario::RepartirAncho() {
  anchos_ = anchosDados_;
  const int columnas = static_cast<int>(anchos_.size()) - 1;
  if (!repartir_ || columnas < 1) return;
  int ocupado = 0;
  for (int a : anchos_) ocupado += a + kLinea;
  const int sobra = viewport()->width() - ocupado;
  if (sobra <= 0) return;
  for (int c = 1; c <= columnas; ++c) anchos_[c] += sobra / columnas + (c <= sobra % columnas);
}

int RejillaHorario::ColWidth(int col) const {
  return col >= 0 && col < ColCount() ? anchos_[col] : 0;
}

int RejillaHorario::RowHeight(int fila) const {
  return fila >= 0 && fila < RowCount() ? altos_[fila] : 0;
}

// Stops at the last column, so ColLeft(ColCount()) is the full width of the grid, lines included.
// RowTop does the same for the height.
int RejillaHorario::ColLeft(int col) const {
  int x = 0;
  for (int c = 0; c < col && c < ColCount(); ++c) x += anchos_[c] + kLinea;
  return x;
}

int RejillaHorario::RowTop(int fila) const {
  int y = 0;
  for (int f = 0; f < fila && f < RowCount(); ++f) y += altos_[f] + kLinea;
  return y;
}

// Column 0 ignores the horizontal scroll and row 0 the vertical one, which is what keeps them in
// place.
QRect RejillaHorario::CellRect(int col, int fila) const {
  if (col < 0 || fila < 0 || col >= ColCount() || fila >= RowCount()) return {};
  const int x = ColLeft(col) - (col > 0 ? horizontalScrollBar()->value() : 0);
  const int y = RowTop(fila) - (fila > 0 ? verticalScrollBar()->value() : 0);
  return QRect(x, y, anchos_[col], altos_[fila]);
}

std::optional<PosicionRejilla> RejillaHorario::CellAt(const QPoint& punto) const {
  if (!AreaVisible().contains(punto)) return std::nullopt;
  // Finds the index along one axis, or -1 on a grid line or past the end. With sizes 50, 100, 100
  // scrolled by 30, cell 1 covers 21 to 120 and cell 2 starts at 122: point 40 gives the fixed
  // cell 0, point 130 gives 2, and point 121 gives -1.
  auto buscar = [](int p, int fijo, int desplazamiento, const std::vector<int>& tamanos) -> int {
    // The fixed cell first: it covers whatever scrolled beneath it.
    if (!tamanos.empty() && p < fijo) return p < tamanos[0] ? 0 : -1;
    int inicio = 0;
    for (int i = 0; i < static_cast<int>(tamanos.size()); ++i) {
      const int desde = inicio - (i > 0 ? desplazamiento : 0);
      if (i > 0 && p >= desde && p < desde + tamanos[i]) return i;
      inicio += tamanos[i] + kLinea;
    }
    return -1;
  };
  const int fijoX = anchos_.empty() ? 0 : anchos_[0] + kLinea;
  const int fijoY = altos_.empty() ? 0 : altos_[0] + kLinea;
  const int col = buscar(punto.x(), fijoX, horizontalScrollBar()->value(), anchos_);
  const int fila = buscar(punto.y(), fijoY, verticalScrollBar()->value(), altos_);
  if (col < 0 || fila < 0) return std::nullopt;
  return PosicionRejilla{col, fila};
}

QRect RejillaHorario::AreaVisible() const { return viewport()->rect(); }

void RejillaHorario::FijarCeldaFoco(int col, int fila) {
  // A grid with nothing but fixed cells has no place for the focus, and the clamps below would get
  // reversed bounds.
  if (ColCount() < 2 || RowCount() < 2) return;
  col_ = std::clamp(col, 1, ColCount() - 1);
  fila_ = std::clamp(fila, 1, RowCount() - 1);
  HacerVisible(col_, fila_);
  viewport()->update();
}

// Has to run after every change of cell sizes or viewport size. The ranges stop at 0 when the
// whole grid fits.
void RejillaHorario::ActualizarBarras() {
  const int ancho = ColLeft(ColCount());
  const int alto = RowTop(RowCount());
  horizontalScrollBar()->setRange(0, std::max(0, ancho - viewport()->width()));
  horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
  verticalScrollBar()->setRange(0, std::max(0, alto - viewport()->height()));
  verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
}

void RejillaHorario::HacerVisible(int col, int fila) {
  const int fijoX = ColCount() > 0 ? anchos_[0] + kLinea : 0;
  const int fijoY = RowCount() > 0 ? altos_[0] + kLinea : 0;
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  const int izq = ColLeft(col), der = izq + ColWidth(col);
  // A cell partly under the fixed column is moved to its edge: left 152, scroll 120 and a fixed
  // width of 51 put it at 32, so the scroll becomes 101.
  if (izq - h->value() < fijoX) h->setValue(izq - fijoX);
  // Uses the value just set. A cell too wide for the free space thus ends up with its right edge
  // aligned and its left part hidden.
  if (der - h->value() > viewport()->width()) h->setValue(std::max(0, der - viewport()->width()));
  const int arriba = RowTop(fila), abajo = arriba + RowHeight(fila);
  if (arriba - v->value() < fijoY) v->setValue(arriba - fijoY);
  if (abajo - v->value() > viewport()->height())
    v->setValue(std::max(0, abajo - viewport()->height()));
}

void RejillaHorario::paintEvent(QPaintEvent*) {
  QPainter pintor(viewport());
  const QRect visible = AreaVisible();
  const int fijoX = ColCount() > 0 ? anchos_[0] + kLinea : 0;
  const int fijoY = RowCount() > 0 ? altos_[0] + kLinea : 0;
  // Scrolling cells first, clipped off the fixed row and column; then the
  // fixed ones over them.
  auto pintar = [&](int col, int fila, const QRect& recorte) {
    const QRect r = CellRect(col, fila);
    if (r.width() <= 0 || r.height() <= 0) return;
    // The extra pixel counts the cell's lines, so a cell with only its line in sight is still
    // drawn.
    if (!r.adjusted(0, 0, kLinea, kLinea).intersects(recorte)) return;
    pintor.save();
    pintor.setClipRect(recorte);
    pintor.setPen(kColorLinea);
    // right() is the last pixel inside the cell, so the line falls on the pixel that kLinea
    // reserves after it.
    pintor.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
    pintor.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
    // Narrows the clip from the area to the cell itself, so the handler cannot paint over lines or
    // neighbours. The handler runs after the fixed colour is filled and may cover it.
    pintor.setClipRect(r.intersected(recorte));
    if (col == 0 || fila == 0) pintor.fillRect(r, colorFijo_);
    if (onDrawCell) onDrawCell(pintor, col, fila, r);
    pintor.restore();
  };
  // The data cells, fixed row, fixed column and corner get four areas that do not overlap, so a
  // scrolled cell never shows over the fixed ones.
  const QRect datos(fijoX, fijoY, visible.width() - fijoX, visible.height() - fijoY);
  for (int f = 1; f < RowCount(); ++f)
    for (int c = 1; c < ColCount(); ++c) pintar(c, f, datos);
  const QRect filaFija(fijoX, 0, visible.width() - fijoX, fijoY);
  const QRect colFija(0, fijoY, fijoX, visible.height() - fijoY);
  for (int c = 1; c < ColCount(); ++c) pintar(c, 0, filaFija);
  for (int f = 1; f < RowCount(); ++f) pintar(0, f, colFija);
  if (ColCount() > 0 && RowCount() > 0) pintar(0, 0, QRect(0, 0, fijoX, fijoY));
}

void RejillaHorario::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  // Widths come before the bars, because the horizontal range is computed from them.
  RepartirAncho();
  ActualizarBarras();
}

// Repaints everything instead of shifting pixels, as the fixed row and column must not move with
// the rest.
void RejillaHorario::scrollContentsBy(int, int) { viewport()->update(); }

void RejillaHorario::mousePressEvent(QMouseEvent* evento) {
  setFocus(Qt::MouseFocusReason);
  if (auto celda = CellAt(evento->position().toPoint());
      celda && celda->Columna > 0 && celda->Fila > 0) {
    // Set without FijarCeldaFoco, so pressing a partly hidden cell does not scroll the grid under
    // the pointer. A press on a fixed cell or off the cells keeps the focus, yet onMouseDown still
    // runs.
    col_ = celda->Columna;
    fila_ = celda->Fila;
    viewport()->update();
  }
  if (onMouseDown) onMouseDown(evento);
}

// Follows the pointer only while the left button is down. Over fixed cells, lines or empty space
// the focus stays on the last cell, and moves within the same cell cause no repaint.
void RejillaHorario::mouseMoveEvent(QMouseEvent* evento) {
  if (!(evento->buttons() & Qt::LeftButton)) return;
  auto celda = CellAt(evento->position().toPoint());
  if (!celda || celda->Columna == 0 || celda->Fila == 0) return;
  if (celda->Columna == col_ && celda->Fila == fila_) return;
  col_ = celda->Columna;
  fila_ = celda->Fila;
  viewport()->update();
}

void RejillaHorario::mouseReleaseEvent(QMouseEvent* evento) {
  if (onMouseUp) onMouseUp(evento);
}

void RejillaHorario::mouseDoubleClickEvent(QMouseEvent* evento) {
  // The second press of a double click: the double-click handler runs
  // first, then the press, which the view may then ignore.
  if (onDblClick) onDblClick();
  mousePressEvent(evento);
}

void RejillaHorario::keyPressEvent(QKeyEvent* evento) {
  // A handler that returns true keeps the key from both the focus movement and the base class.
  if (onKeyDown && onKeyDown(evento)) return;
  if (!MoverFoco(evento)) QAbstractScrollArea::keyPressEvent(evento);
}

void RejillaHorario::keyReleaseEvent(QKeyEvent* evento) {
  if (onKeyUp) onKeyUp(evento);
}

void RejillaHorario::contextMenuEvent(QContextMenuEvent* evento) {
  if (onContextMenu) onContextMenu(viewport()->mapFrom(this, evento->pos()));
}

// Refusing the focus change makes Qt deliver Tab and Backtab to keyPressEvent, where MoverFoco
// uses them; otherwise they would leave the grid.
bool RejillaHorario::focusNextPrevChild(bool) { return false; }

// Counts from row 1 whatever the scroll position: rows of 40 pixels in a viewport of 200 take 41
// each, so 4 fit. The minimum of 1 lets the page keys move even when the first row is too high.
int RejillaHorario::FilasPorPagina() const {
  int alto = 0, n = 0;
  for (int f = 1; f < RowCount(); ++f) {
    alto += altos_[f] + kLinea;
    if (alto > viewport()->height()) break;
    ++n;
  }
  return std::max(n, 1);
}

// Works out a target that may lie outside the grid and leaves the clamping to FijarCeldaFoco, so
// Left in column 1 stays there. Handled keys return true even when the focus does not move.
bool RejillaHorario::MoverFoco(QKeyEvent* evento) {
  if (ColCount() < 2 || RowCount() < 2) return false;
  int col = col_, fila = fila_;
  const int ultimaCol = ColCount() - 1, ultimaFila = RowCount() - 1;
  switch (evento->key()) {
    case Qt::Key_Left:
      --col;
      break;
    case Qt::Key_Right:
      ++col;
      break;
    case Qt::Key_Up:
      --fila;
      break;
    case Qt::Key_Down:
      ++fila;
      break;
    case Qt::Key_Home:
      col = 1;
      if (evento->modifiers() & Qt::ControlModifier) fila = 1;
      break;
    case Qt::Key_End:
      col = ultimaCol;
      if (evento->modifiers() & Qt::ControlModifier) fila = ultimaFila;
      break;
    case Qt::Key_PageUp:
      fila -= FilasPorPagina();
      break;
    case Qt::Key_PageDown:
      fila += FilasPorPagina();
      break;
    case Qt::Key_Tab:  // cell by cell, on to the next row
      // From the last column of the last row, Tab wraps to column 1 of row 1; Backtab goes the
      // opposite way.
      if (++col > ultimaCol) col = 1, fila = fila < ultimaFila ? fila + 1 : 1;
      break;
    case Qt::Key_Backtab:
      if (--col < 1) col = ultimaCol, fila = fila > 1 ? fila - 1 : ultimaFila;
      break;
    default:
      return false;
  }
  FijarCeldaFoco(col, fila);
  return true;
}

}  // namespace zel
