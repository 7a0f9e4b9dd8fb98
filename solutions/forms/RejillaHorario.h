#pragma once
// The draw grid of a timetable page: a grid that paints every cell itself.
// Row 0 and column 0 are fixed (they stay in place while the rest scrolls);
// every column and every row has its own size, given whole by the view
// (PrepararRejilla). The grid keeps a focused cell, which the arrow keys,
// Tab, Home/End, Page Up/Down and the mouse move; while a button is held the
// focus follows the mouse, so the cell under the release point is the focused
// one when the button goes up.
//
//   RejillaHorario rejilla;
//   rejilla.FijarTamanos(anchos, altos);
//   rejilla.onDrawCell = [](QPainter& p, int col, int fila, const QRect& r) { ... };
//   rejilla.onKeyDown = [](QKeyEvent* e) { ... };  // runs before the focus moves
//
// Cell rectangles are in the coordinates of the viewport (the area inside the
// scroll bars), which are also the coordinates of the mouse events the
// callbacks get. Every callback is optional.

#include <QAbstractScrollArea>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

#include "solutions/GeometriaRejilla.h"

class QMouseEvent;
class QKeyEvent;
class QPainter;

namespace zel {

class RejillaHorario : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit RejillaHorario(QWidget* parent = nullptr);

  // ---- geometry
  // Column widths and row heights, column 0 and row 0 first. The focused
  // cell is kept inside the new grid (at least column 1, row 1 when there is
  // one).
  void FijarTamanos(std::vector<int> anchos, std::vector<int> altos);
  // With columns that share the width, the columns after the first widen
  // alike to fill a viewport wider than the grid; they never get narrower
  // than the widths given.
  void FijarColumnasRepartidas(bool repartir);
  bool ColumnasRepartidas() const { return repartir_; }
  int ColCount() const { return static_cast<int>(anchos_.size()); }
  int RowCount() const { return static_cast<int>(altos_.size()); }
  int ColWidth(int col) const;
  int RowHeight(int fila) const;
  // The rectangle of a cell in viewport coordinates; a cell scrolled out of
  // sight gets a rectangle outside the viewport. Empty outside the grid.
  QRect CellRect(int col, int fila) const;
  // The cell under a viewport point; none off the cells.
  std::optional<PosicionRejilla> CellAt(const QPoint& punto) const;
  // The part of the viewport the cells may show.
  QRect AreaVisible() const;

  // ---- the focused cell
  int Col() const { return col_; }
  int Row() const { return fila_; }
  // Moves the focus (clamped to the non-fixed cells) and scrolls it into view.
  void FijarCeldaFoco(int col, int fila);

  // The colour of the fixed cells when the painter leaves them alone.
  void FijarColorFijo(const QColor& color) { colorFijo_ = color; }
  QColor ColorFijo() const { return colorFijo_; }

  // ---- the view's handlers
  std::function<void(QPainter& pintor, int col, int fila, const QRect& rect)> onDrawCell;
  // After a press has moved the focus to the cell under it.
  std::function<void(QMouseEvent* evento)> onMouseDown;
  std::function<void(QMouseEvent* evento)> onMouseUp;
  std::function<void()> onDblClick;
  // Before the grid's own key handling; true when the key was used up.
  std::function<bool(QKeyEvent* evento)> onKeyDown;
  std::function<void(QKeyEvent* evento)> onKeyUp;
  // A context-menu request at a viewport point.
  std::function<void(const QPoint& punto)> onContextMenu;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  bool focusNextPrevChild(bool next) override;

 private:
  int ColLeft(int col) const;  // in grid pixels, before scrolling
  int RowTop(int fila) const;
  void ActualizarBarras();
  void HacerVisible(int col, int fila);
  bool MoverFoco(QKeyEvent* evento);
  int FilasPorPagina() const;
  void RepartirAncho();

  std::vector<int> anchosDados_;  // as given; anchos_ may be wider
  bool repartir_ = false;
  std::vector<int> anchos_;
  std::vector<int> altos_;
  int col_ = 1;
  int fila_ = 1;
  QColor colorFijo_ = QColor(255, 239, 205);
};

}  // namespace zel
