#pragma once
// Fitting a cell text into its box, for the timetable grids and their
// prints. Real subject, teacher and room names are longer than the boxes a
// layout gives them; a text is never cut in the middle of a word while it
// can be made to fit:
//   1. at the font's own size on one line when it fits;
//   2. otherwise broken into lines at the blanks between words, at the
//      largest of the sizes tried (the font's own, then smaller steps down to
//      a floor) whose lines all fit the box's width and height;
//   3. otherwise, at the floor size, the lines that fit the height, the last
//      one ending at a whole word; only a single word wider than the box is
//      cut, since it cannot be broken anywhere else.
// Every returned line fits the box's width at the returned scale.

#include <functional>
#include <string>
#include <vector>

namespace zel {

struct TextoAjustado {
  double Escala = 1.0;  // of the font's point size
  std::vector<std::string> Renglones;
  bool Recortado = false;  // something of the text is not shown
};

// Measures of the font at a scale: the width of a text (Windows-1252 bytes)
// and the height of one line.
struct MedidaAjuste {
  std::function<double(double escala, const std::string& texto)> Ancho;
  std::function<double(double escala)> AltoRenglon;
};

// The smallest scale tried: between 5 and 6 points for the usual 8-point
// cell font, still readable on paper.
constexpr double ESCALA_MINIMA_AJUSTE = 0.7;

TextoAjustado AjustarTexto(const std::string& texto, double ancho, double alto,
                           const MedidaAjuste& medida);

// The lines joined with '\n', as a painter draws them in a box.
std::string UnirRenglones(const std::vector<std::string>& renglones);

}  // namespace zel
