#pragma once
// DGConex: the draw grid of the connection distribution panel. Square
// cells of 14 pixels with 2-pixel grid lines, its own headings and block
// band, every cell drawn as the core decides (AspectoCeldaConex,
// dataentry/DistriConex.h). It keeps a current cell moved by the mouse and
// the arrow keys, and reports presses and releases in grid coordinates.

#include <QWidget>
#include <functional>

class RejillaDistriConex : public QWidget {
  Q_OBJECT
 public:
  explicit RejillaDistriConex(QWidget* padre);

  void FijarTamano(int columnas, int filas);
  int Columnas() const { return columnas_; }
  int Filas() const { return filas_; }
  int ColumnaActual() const { return columna_; }
  int FilaActual() const { return fila_; }
  void FijarCeldaActual(int columna, int fila);

  // The grid cell under a point; -1 outside.
  int ColumnaEn(int x) const;
  int FilaEn(int y) const;

  // Mouse press and release (x in pixels, the current cell already moved),
  // and a key that moved the current cell.
  std::function<void(int x)> onPulsar;
  std::function<void(int x)> onSoltar;
  std::function<void()> onTecla;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  int Alto(int fila) const;
  int Y(int fila) const;

  int columnas_ = 0;
  int filas_ = 0;
  int columna_ = 1;
  int fila_ = 2;
};
