#pragma once
// The mini grid of the generation dialog (DGCuadritos): every group's week
// in cells of 3 x 3 pixels, painted in its subjects' colours as the search
// fills it (generation/Cuadritos.h says what each cell paints).

#include <QColor>
#include <QWidget>

namespace zel {

// A Windows colour (0x00BBGGRR) as a Qt colour.
QColor ColorWindows(int32_t color);

class RejillaCuadritos : public QWidget {
  Q_OBJECT
 public:
  explicit RejillaCuadritos(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  // Paints one cell with `pincel`, which keeps its colour from the cell
  // before when the cell's session has no subject.
  void DGCuadritosDrawCell(QPainter& pintor, int columna, int fila, const QRect& rect,
                           QColor& pincel);
};

}  // namespace zel
