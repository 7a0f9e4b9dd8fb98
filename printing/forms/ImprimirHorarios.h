#pragma once
// The two timetable print paths of the solution views. The print command
// calls ImprimirHorariosIndividuales while the active view shows one
// teacher, group or room (views 1 to 3), and ImprimirHorariosTodos while it
// shows all of them (views 4 to 6). Each runs the print selection on the
// view's layout record, builds its report from the options and the layout,
// and shows the modal preview, from which the planner prints or saves.
//
// The print selection stores its choices into the layout record; the
// colour setting of the screen is put back after the run, so a draft print
// leaves the view in colour. The clamped shown hours stay in the record.

#include "platform/core/Seam.h"
#include "printing/VistaImpresion.h"

class QWidget;

namespace zel {

class TFormSelecImprimir;
namespace report {
class Report;
}

// The modal steps of a print run: the selection and the preview. The
// stand-in shows both; tests install scripted ones.
class ServiciosImpresion {
 public:
  virtual ~ServiciosImpresion() = default;
  // Shows the print selection modally; true when it closed with OK.
  virtual bool Seleccionar(TFormSelecImprimir& dialogo);
  // Lays the report out and shows its modal preview.
  virtual void VistaPrevia(report::Report& informe, QWidget* padre);
};
ServiciosImpresion& serviciosImpresion();
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<ServiciosImpresion>& CosturaServiciosImpresion();

void ImprimirHorariosIndividuales(const VistaImpresion& vista, QWidget* ventana);
void ImprimirHorariosTodos(const VistaImpresion& vista, QWidget* ventana);

}  // namespace zel
