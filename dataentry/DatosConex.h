#pragma once
// The connections page without its widgets: the list of connections
// (TablaConex, rebuilt from the model by CargarTablaConex) and, for the one
// under the navigator, its member lines in the sub-grid's table
// (TablaAsigEstruct), filtered on the connection's number in NCONFLEX for a
// flexible connection and in NCON otherwise, in the page's sort order and
// numbered 1, 2, 3 ...

#include <string>

namespace zel {

// The current connection's number (ABREV as an integer), -1 when there is
// no current row or it does not name a connection.
int ConexActual();
// Whether connection n is flexible (kind 1 or 2) in the model.
bool ConexFlexible(int n);
// The sub-grid filter for the connection whose ABREV is `abrev`.
std::string FiltroConex(const std::string& abrev);

// Filters the sub-grid on the current connection, orders it by the page's
// sort field and numbers its lines from 1, leaving it on its first line.
void FiltrarLineasConex();

// What showing the page does to the tables: the sub-grid's table opened as
// TablaActual, the connections as TablaMaestra and, when there is a connection, its lines filtered
// and numbered. Returns whether there is a connection (the page enables its grid only then).
bool PrepararPaginaConex();

// The data-change handler of the connection list: when the page is set up
// and nothing is being filled, walked or set up, the lines of the new
// current connection, then keys and connections rebuilt. Returns whether it
// acted (the page then resets its sub-grid and reloads the panel).
bool CambioConex();

}  // namespace zel
