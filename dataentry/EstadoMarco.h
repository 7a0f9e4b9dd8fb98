#pragma once
// The shared state of the data view that every page and bridge uses: the
// pages in their order on the page control, the table a bridge or command
// works on (TablaActual) and the entity table whose row selects the line
// sub-grid (TablaMaestra), and the sort field chosen for each page.
//
// The sort fields outlive any data view: they keep what the planner chose
// for the whole run.

#include <functional>
#include <string>

#include "model/PaginasDatos.h"
#include "platform/dbf/Dbf.h"

namespace zel {

struct EstadoMarco {
  // The table behind the current grid, or the one a bridge works on; null
  // on the comments page.
  dbf::Cursor* TablaActual = nullptr;
  // TablaProf, TablaGrup or TablaAula on their pages, TablaDepart on the
  // departments page, TablaConex on the connections page; null elsewhere.
  dbf::Cursor* TablaMaestra = nullptr;
  // The text of the comments memo; committing the comments page or every
  // page copies it into the model. Unset: there is no memo and the model's
  // comments are left alone.
  std::function<std::string()> TextoComentarios;
};

// The state in force (one data view at a time).
EstadoMarco& Marco();

// The sort field of a page's table: "ABREV" for the subject names, "ASIG"
// for every other page (the entity and connections pages sort their line
// sub-grid, so their entry names a field of asig.dbf). Changed by the
// title-click sort; kept for the whole run.
std::string& CampoOrden(PaginaMarco pagina);
// Puts every sort field and the state above back to its start value (a new run).
void ReiniciarEstadoMarco();

}  // namespace zel
