#pragma once
// One mini timetable of the changes dialog: a draw grid of NumDias + 1
// columns and NumHoras + 1 rows whose cells are painted by the dialog's
// handler. Its tag names the teacher, group or room (generation/
// MiniHorario.h); the geometry is that of GeometriaMiniHorario.

#include <QWidget>

#include "generation/MiniHorario.h"

class QPainter;

namespace zel {

class MiniHorarioQt : public QWidget {
  Q_OBJECT
 public:
  using DibujoCelda = void (*)(const MiniHorarioQt& grid, QPainter& painter, int columna, int fila,
                               const QRect& rect);

  MiniHorarioQt(const GeometriaMini& geometria, DibujoCelda dibujo, QWidget* parent = nullptr);

  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  int columnas() const { return columnas_; }
  int filas() const { return filas_; }
  // The rectangle of cell (columna, fila), lines excluded.
  QRect rectCelda(int columna, int fila) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GeometriaMini geometria_;
  DibujoCelda dibujo_;
  int tag_ = 0;
  int columnas_;
  int filas_;
};

}  // namespace zel
