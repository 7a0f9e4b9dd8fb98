#pragma once
// The connection grid of the session panel (DGConex): cells of 14 x 14
// pixels painted from the headless description (solutions/ConexionPanel.h).
// A click selects the cell's session, a double click also stores it.

#include <QWidget>
#include <functional>

#include "solutions/ConexionPanel.h"

namespace zel {

class RejillaConexionQt : public QWidget {
  Q_OBJECT
 public:
  explicit RejillaConexionQt(QWidget* parent = nullptr);

  // Lays the grid out again from SesionSeleccionada and shows or hides it.
  void Preparar();
  const RejillaConexionPanel& Rejilla() const { return rejilla_; }
  // The cell (column, row) at a point; false outside the cells.
  bool CeldaEn(const QPoint& punto, int& columna, int& fila) const;
  QRect RectanguloCelda(int columna, int fila) const;

  // The edit dialog's grid: its own session (else the panel's selection),
  // cells of 9 pixels, colour only (no letters, no placed mark), no clicks.
  void FijarSoloColor(std::function<int()> sesion);

  std::function<void(int columna, int fila)> alElegir;     // DGConexSelectCell
  std::function<void(int columna, int fila)> alDobleClic;  // DGConexDblClick

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  int AltoFila(int fila) const;
  int Ancho() const { return sesion_ ? 9 : 14; }
  RejillaConexionPanel rejilla_;
  std::function<int()> sesion_;  // set: the edit dialog's colour-only grid
};

}  // namespace zel
