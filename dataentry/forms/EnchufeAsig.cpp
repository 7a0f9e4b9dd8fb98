/*
 * Creates the assignment page, plugs it into the frame and wires its events to the frame's pop-up
 * menu, update handler and filter command. It also registers how to jump to an error in an
 * assignment line.
 */
#include "dataentry/forms/EnchufeAsig.h"

#include <QMenu>

#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/RejillasMarcoDatos.h"
#include "dataentry/forms/SaltosErrores.h"
#include "model/TablaComandos.h"
#include "platform/widgets/Grid.h"

using zel::PaginaMarco;

// Null when the slot is empty or holds a page of another class, so callers must test it.
zel::PaginaAsig* PaginaAsigDe(const TMarcoDatos& marco) {
  return qobject_cast<zel::PaginaAsig*>(marco.Pagina(PaginaMarco::Asig));
}

void EnchufarPaginaAsig(TMarcoDatos& marco) {
  auto* pagina = new zel::PaginaAsig(RejillasDe(marco));
  marco.EnchufarPagina(PaginaMarco::Asig, pagina);
  zel::Grid& rejilla = pagina->DBGridAsig();
  rejilla.setContextMenuPolicy(Qt::CustomContextMenu);
  // With the page as context, the connection ends when the page is destroyed.
  QObject::connect(&rejilla, &QWidget::customContextMenuRequested, pagina,
                   [&marco, &rejilla](const QPoint& punto) {
                     // The menu is fetched at each click and may be null. A scroll area reports
                     // the point in viewport coordinates, hence the mapping from the viewport.
                     if (QMenu* menu = marco.PopupMenu1())
                       menu->popup(rejilla.viewport()->mapToGlobal(punto));
                   });
  pagina->DataSourceAsig().onUpdateData = [&marco] { marco.DataSourcesUpdateData(); };
  // The indicator button runs the frame's filter command, even while the
  // Filtro items are off (they are whenever a filter is in force).
  pagina->onFiltro = [&marco] { zel::EjecutarComandoDe(&marco, "FiltrarAsig"); };
  // Captures nothing: the page is looked up in the frame passed in, and the jump is skipped if
  // there is none.
  FijarSaltoError("ASIG", [](TMarcoDatos& m, int linea, int item) {
    if (zel::PaginaAsig* asig = PaginaAsigDe(m))
      asig->SaltoError(linea, m.PaginaActual() != PaginaMarco::Asig, item);
  });
}
