#pragma once
// The behaviour every data grid of the data view shares, bound to a grid in
// one call:
//
//   zel::EnlazarRejilla(*DBGridAsig, marco, zel::OpcionesRejilla::Lineas());
//   zel::EnlazarRejilla(*DBGridNomAsg, marco, zel::OpcionesRejilla::Titulos());
//   zel::EnlazarRejilla(*DBGridAsigDeProf, marco, zel::OpcionesRejilla::Seleccionables());
//
// - titles: the title of the column the page's table is sorted by is red,
//   the others black (DBGridCalcTitleAttributes); a title click sorts the
//   page's table by that field, renumbers it and reads it back into the
//   model (DBGridTitleButtonClick). On a line grid the PROF, GRUP and AULA0
//   titles show "~(abr)" / "~(num)" and a second click sorts by the entity's
//   number; the page's page-change step puts those titles back with
//   PonerTitulosOrden.
// - key filter (line grids): NALUM, NCON, NCONFLEX take digits; NHORAS,
//   SESI, SESICON digits and the half mark typed as a double quote, SESI and
//   SESICON also '.', SESICON '(' and ')' (DBGridAsigKeyPress).
// - row selection: Ctrl-click toggles a row, Shift-click extends from the
//   selection, a plain click empties it; the cut, copy, delete and
//   send-to-departments commands are enabled exactly while rows are selected
//   (DBGridMouseDown, DBGridKeyUp). The line sub-grids (TablaAsigEstruct)
//   never select.
// - cell colours: a selected row blue with white text (not its N cell nor
//   the focused cell); ASIG cells in their subject's colours, NCON and
//   NCONFLEX cells in their connection's (DBGridCalcCellColors); the
//   selection only while the data view has a current grid, the colours
//   always.
//
// The handlers act on the data view's current grid and TablaActual; the key
// filter and the title handlers on the grid that raised the event. Every
// handler first leaves the grid alone while the program itself fills or
// walks the tables (the data module's guards).
//
// The line grids (over asig.dbf) are registered so that
// OcultarColumnasOpcionales reaches all of them.

#include <QColor>
#include <string>
#include <vector>

#include "dataentry/forms/MarcoRejillas.h"
#include "platform/widgets/Grid.h"

namespace zel {

struct OpcionesRejilla {
  bool filtroTeclas = false;
  bool seleccion = false;
  bool coloresCeldas = false;
  bool lineas = false;  // a grid over asig.dbf (the nineteen line columns)

  // DBGridNomAsg: titles and sorting only.
  static OpcionesRejilla Titulos() { return {}; }
  // DBGridAsigDeProf, DBGridAsigDepart: also selection and colours.
  static OpcionesRejilla Seleccionables() { return {false, true, true, false}; }
  // DBGridAsig and the line sub-grids: everything.
  static OpcionesRejilla Lineas() { return {true, true, true, true}; }
};

// Binds the shared handlers to `rejilla` (its callbacks are replaced).
void EnlazarRejilla(Grid& rejilla, MarcoRejillas& marco, OpcionesRejilla opciones);

// ---- the handlers, callable on their own ----
bool DBGridAsigKeyPress(const std::string& campo, char& tecla);
QColor DBGridCalcTitleAttributes(const MarcoRejillas& marco, const std::string& campo);
void DBGridTitleButtonClick(MarcoRejillas& marco, Grid& rejilla, const std::string& campo);
void DBGridMouseDown(MarcoRejillas& marco, Grid& rejilla, Qt::MouseButton boton,
                     Qt::KeyboardModifiers teclas, dbf::Bookmark fila);
void DBGridKeyUp(MarcoRejillas& marco, Grid& rejilla);
void DBGridCalcCellColors(const MarcoRejillas& marco, Grid& rejilla, const std::string& campo,
                          dbf::Bookmark fila, bool seleccionada, bool enfocada, QColor& fondo,
                          QColor& texto);

// The sort field of the page shown, for the title colours: empty on pages
// without a sorted table.
std::string OrdenDePagina(PaginaMarco pagina);

// Sets the PROF, GRUP and AULA0 titles of a line grid for the sort field
// `orden` (the title rule).
void PonerTitulosOrden(Grid& rejilla, const std::string& orden);

// The nineteen columns of the line grids, with their design titles and
// widths; `subrejilla` gives the narrower numbers and shorter titles of the
// teachers', groups', rooms' and connections' sub-grids. Titles a language
// file has set for the table object's fields take the design's place.
std::vector<GridColumn> ColumnasLineas(bool subrejilla);

// The line grids alive (registered by EnlazarRejilla with `lineas`).
std::vector<Grid*> RejillasDeLineas();

// Hides the columns of the options not in use in every grid over asig.dbf:
// NCONFLEX and NIVELCON without flexible connections, AULA1 .. AULA4
// without undetermined rooms; shows them again once the option is on.
void OcultarColumnasOpcionales();

}  // namespace zel
