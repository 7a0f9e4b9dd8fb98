#pragma once
// How the main window gets its views. The data view (dataentry/) and the
// solution views (solutions/) are built by their own folders; the main
// window only asks for one through these factories, then docks, translates,
// shows and frees it. Each factory is a seam, installed as every seam is
// (model/Seams.h); the stand-in creates nothing (the main window then
// simply has no such view).

//
// What the main window reads of a view and runs on it:
// - the view's page control is a QTabWidget named "PageControl" whose pages
//   carry their design names ("TabProfes", "TabSinColocar", ...); a
//   solution view's inner page control is "PageControlOtros"; the data
//   view's errors grid is "gridErrores". The print command and the solution
//   buttons choose by them.
// - a solution view may publish its view number as the property
//   "VistaSoluc" (1 to 6); without it the number follows from its page.
// - the operations the menus and the toolbar run on a view are targets the
//   view registers in the command table with itself as owner
//   (model/TablaComandos.h lists the names).
// - the main window treats a view as the active one when the keyboard focus
//   enters it: the toolbar groups and the menu follow it.

#include "platform/core/Seam.h"

class QWidget;

namespace zel {

// Creates the data view as a child of `principal`. `modo` 0 fills the page
// tables from the model, 1 reads the model back from the tables (after an
// import). Returns the view, or nullptr when none could be built.
using FabricaMarcoDatos = QWidget* (*)(QWidget* principal, int modo);
QWidget* CrearMarcoDatos(QWidget* principal, int modo);
Seam<QWidget*(QWidget*, int)>& CosturaFabricaMarcoDatos();

// Creates a solution view for slot `ranura` (0 to 9) as a child of
// `principal`; the main window docks slot 0 and floats the others. Returns
// the view, or nullptr.
using FabricaMarcoSoluc = QWidget* (*)(QWidget* principal, int ranura);
QWidget* CrearMarcoSoluc(QWidget* principal, int ranura);
Seam<QWidget*(QWidget*, int)>& CosturaFabricaMarcoSoluc();

}  // namespace zel
