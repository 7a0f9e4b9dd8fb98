#pragma once
// A page of the data view plugged into its tab of the page control.
//
// The frame builds the eleven tabs itself, each holding a plain placeholder
// until the page that belongs there is plugged in. A page is a widget that
// derives from PaginaEnchufada and overrides the handlers it needs; it is
// plugged in while the frame is being built, from EnchufarPaginas
// (dataentry/forms/PaginasMarco.cpp), one line per page:
//
//   void EnchufarPaginaAsig(TMarcoDatos& marco) {
//     marco.EnchufarPagina(PaginaMarco::Asig, new TPaginaAsig(marco));
//   }
//
// The frame then owns the page (it lives in the tab), and runs:
// - Mostrar() each time the tab becomes the current page (the page-show
//   handler: TablaActual, TablaMaestra and the frame's RejillaActual set for
//   the page, DesactivarEdicion and the page's own commands, the table
//   ordered by its CampoOrden entry and renumbered);
// - TrasCambio() after a change of page made by the planner, once the show
//   handler has run (a page whose data-change handler must run once on
//   arrival does it here);
// - Refrescar() when the frame is activated or the page control is entered
//   while this page is current (by default the show handler again);
// - Salir() when the focus leaves the page (flush pending edits so other
//   pages' look-ups see them);
// - Rejilla(): the page's data grid, which receives the grid font and
//   becomes RejillaActual; null for pages without one.
//
// What a page calls back on the frame (TMarcoDatos, MarcoDatos.h):
// - DataSourcesUpdateData() from its data sources' onUpdateData, so an edit
//   marks the document changed (and the teachers page registers the
//   department typed in wwDBLookupDepartProf);
// - Draw3D1Enter() when the focus enters its information panel (the
//   teachers, groups, rooms and departments pages);
// - PopupMenu1() as its grid's context menu, and DesactivarEdicion /
//   HabilitarEdicion (MenusMarcoDatos.h) for the commands it offers;
// - FijarSaltoError (SaltosErrores.h) for its TABLA when the errors list
//   needs more than the plain jump to reach its rows (the assignment lines
//   clear their filter first).
// The assignment page's TrasCambio() also sets its filter commands and
// filter panel from the state of its filter after a change of page.

#include <QWidget>

namespace zel {
class Grid;
}

class PaginaEnchufada : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  virtual void Mostrar() {}
  virtual void TrasCambio() {}
  virtual void Refrescar() { Mostrar(); }
  virtual void Salir() {}
  virtual zel::Grid* Rejilla() const { return nullptr; }
};
