#pragma once
// The drawing primitives of a timetable cell's plan. A plan says everything
// a painter needs and nothing about how to paint: rectangles in grid pixels
// (QRect: left, top, width, height), colours, texts in Windows-1252 bytes
// with the index of their font in the view's layout record (ConfCelda::Fuentes:
// 0 .. 9 the cell items, FuenteOtrosTextos the grid's own texts) and lines
// from point to point.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

namespace zel {

struct Relleno {
  QRect Rect;
  QColor Color;
};

struct Trazo {
  QPoint Desde;
  QPoint Hasta;
  QColor Color;
};

// A text written from `Origen` (its top-left corner), clipped to `Caja`, in
// colour `Tinta`. With `RellenarCaja` the whole box is filled with `Fondo`
// first; without, only the text's own extent gets `Fondo` behind it.
struct TextoPlan {
  QRect Caja;
  QPoint Origen;
  int Fuente = 0;
  QColor Fondo;
  QColor Tinta;
  std::string Texto;
  bool RellenarCaja = true;
};

// One text line of a cell part: a session line (its connection bars, then
// its items in slot order), the availability item of a part without session
// line (Sesion -1), or one line of a free text (TextoLibre set).
struct RenglonCelda {
  int Sesion = -1;
  int TextoLibre = -1;
  std::vector<Relleno> Barras;
  std::vector<TextoPlan> Elementos;
};

}  // namespace zel
