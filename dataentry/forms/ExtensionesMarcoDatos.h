#pragma once
// What the data view calls of windows that are built elsewhere: the side
// panels of the information panel (preference editor, connection
// distribution panel, subject colour panel), the teacher's summary list, the
// translation of the data view's grids and the synchronisation of the
// solution views. Each is a plain no-op here; the window that provides one
// derives from ExtensionesMarcoDatos, overrides what it provides and
// installs itself over CosturaExtensionesMarcoDatos as every seam is
// installed (model/Seams.h; nullptr puts the no-ops back).

#include "platform/core/Seam.h"

class QWidget;
class TMarcoDatos;

class ExtensionesMarcoDatos {
 public:
  virtual ~ExtensionesMarcoDatos() = default;

  // The preference editor for the current page (teachers, groups, rooms,
  // assignments, cross table), hidden on the others.
  virtual void MostrarPanelPref(TMarcoDatos& /*marco*/) {}
  // The connection distribution panel of the connections page.
  virtual void MostrarDistriConex(TMarcoDatos& /*marco*/) {}
  // The subject colour panel for the current row of the subject names,
  // hidden on every other page.
  virtual void MostrarColoresNomAsg(TMarcoDatos& /*marco*/) {}
  // Hides every side panel (the comments page shows none).
  virtual void OcultarPaneles(TMarcoDatos& /*marco*/) {}
  // Refreshes the summary list of the current teacher.
  virtual void ListarAsigDeProf(TMarcoDatos& /*marco*/) {}
  // Translates the grid titles and the texts the form translation leaves.
  virtual void TraducirMarcoDatos(TMarcoDatos& /*marco*/) {}
  // Moves the docked solution view to the data view's current entity.
  virtual void SincronizarMarcos() {}
  // Frees the windows the data view owns the life of (find-and-replace,
  // preference form, the side panels) when the frame is destroyed.
  virtual void LiberarVentanas() {}
};

ExtensionesMarcoDatos& extensionesMarcoDatos();
// The seam's holder, installed as every seam is (model/Seams.h).
zel::Seam<ExtensionesMarcoDatos>& CosturaExtensionesMarcoDatos();
