#pragma once
// The cell and data-change handlers that the assignment grid shares with the
// line sub-grids of the teachers, groups, rooms and connections pages, and
// the one call that makes a grid over asig.dbf a line grid:
//
//   zel::EditoresLinea editores(marco);  // one set per page
//   zel::EnlazarFuenteLineas(*DataSourceAsigEstruct, marco);
//   zel::EnlazarRejillaLineas(*DBGridAsigProf, marco, editores, false);
//   // and in the page-show handler:
//   zel::PonerTitulosOrden(*DBGridAsigProf, CampoOrden(PaginaMarco::Profes));
//
// EnlazarFuenteLineas binds the data-change handler (DataSourceAsigDataChange,
// DataSourceAsigEstructDataChange: every grid over the source shares it).
// EnlazarRejillaLineas sets the nineteen columns (N fixed), the shared grid
// behaviour (ComportamientoRejilla.h) with the key filter, selection and
// colours, the line editors (EditoresLinea.h) and the cell handler
// (DBGridAsigCellChanged for the assignment grid, DBGridAsigEstructCellChanged
// for a sub-grid).

#include "dataentry/forms/MarcoRejillas.h"
#include "platform/dbf/Dbf.h"

namespace zel {

class DataSource;
class EditoresLinea;

void EnlazarRejillaLineas(Grid& rejilla, MarcoRejillas& marco, EditoresLinea& editores,
                          bool principal);
void EnlazarFuenteLineas(DataSource& fuente, MarcoRejillas& marco);

// A field of the current row of `tabla` changed. Unless the program itself
// is filling or walking the tables, the row is being inserted, the table is
// empty, the data view's current grid is not over `tabla` or the row holds
// no unposted change: the document and the data are marked changed and the
// row is read into its line of the model (which writes the normalised
// values back into the row); when the row is still in edit the current grid
// takes the focus back.
void DatosLineaCambiados(MarcoRejillas& marco, dbf::Cursor& tabla);

// The current cell of a grid over `tabla` moved. While `tabla` is
// TablaActual: a placeholder subject "." becomes "-" (and nothing more
// happens); otherwise a line with hours and no sessions gets the default
// sessions text. The assignment grid (`principal`) also refreshes the
// preference editor and the find dialog's title first, and records the row's
// N as NFilaActual, the N a new sub-grid row receives.
void CeldaLineaCambiada(MarcoRejillas& marco, dbf::Cursor& tabla, bool principal);

}  // namespace zel
