#pragma once
// Paints the plan of one timetable cell (solutions/PlanCelda.h) with a
// QPainter, in the order the plan gives: fills, edges, lines (connection
// bars, then items), the permutation digit, the cut line and the focus
// frame. Texts are Windows-1252 and converted here, at the screen; each one
// uses the font of its item in the view's layout record.

#include <QFont>

#include "solutions/AjusteTexto.h"
#include "solutions/PlanCelda.h"
#include "storage/Configuracion.h"

class QPainter;

namespace zel {

// The screen font of a stored font (family, points, bold, italic, underline,
// strike-out); a stored font without a size keeps the default size.
QFont FuenteQt(const Fuente& fuente);

// A cell text as the screen writes it in its box: whole when it fits,
// otherwise broken at words and smaller (solutions/AjusteTexto.h).
TextoAjustado AjustarTextoPantalla(const std::string& texto, const QFont& fuente,
                                   const QRect& caja);

void PintarPlanCelda(QPainter& pintor, const PlanCelda& plan, const ConfCelda& conf);

}  // namespace zel
