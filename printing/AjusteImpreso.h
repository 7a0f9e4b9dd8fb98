#pragma once
// Readable texts on a printed timetable: a label's text fitted into its
// box (at word boundaries, smaller when needed, see solutions/AjusteTexto),
// a light box behind a text printed over a hatched fill, and head elements
// moved apart so that no two of them print over each other.

#include <QFont>
#include <vector>

#include "platform/report/Item.h"

namespace zel {

// The distance from one printed line of a font to the next, report pixels.
double AltoRenglonImpreso(const QFont& fuente);

// Fits the label's text into `ancho` × `alto` from its top-left corner in
// `fuente` (the label's own font at full size): the text takes its broken
// lines and the label a smaller font when that is what fits. The label's
// width and height become the box's; a single line in a smaller font moves
// down to sit on the baseline the full-size font would have had.
void AjustarEtiqueta(report::Item& etiqueta, const QFont& fuente, double ancho, double alto);

// The widest line of the label's text in its font.
double AnchoTextoEtiqueta(const report::Item& etiqueta);

// A text over a hatched fill gets a white box of its own extent behind it:
// the hatching stays visible around it and never runs through the letters.
void FondoLegible(report::Item& etiqueta);

// The switched-on head elements, in place: one that overlaps an element at
// its left on the same lines starts after it, with a small gap; what then
// passes the page column's width is narrowed to end there.
void SepararElementos(const std::vector<report::Item*>& elementos, double anchoPagina);

}  // namespace zel
