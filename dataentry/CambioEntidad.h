#pragma once
// The current row of the teachers, groups and rooms pages, without their
// widgets: what the data-change handler of each page does whenever its row
// moves or a field of it changes, and the teacher's list of teacher-subject
// lines.
//
//   // the page's data source, on every data change:
//   CambioFila c = CambioFilaEntidad(ClaseEntidad::Profesor);
//   if (c.filaNueva) { ...row state of the form, preference editor, list... }
//
// The handler keeps the line sub-grid (TablaAsigEstruct) filtered to the
// current abbreviation and numbered from 1, moves the active solution view to
// the same entity when the views are synchronised, and writes an edited row
// into the model at once, carrying its abbreviation into every line that
// points to it (dataentry/Renombrar.h), once the abbreviation has passed
// RevisarAbrevEntidad (dataentry/RevisionAbreviatura.h). It does nothing while the program
// itself fills or walks the tables, while a new row is being set up, or when
// the page table is not the frame's TablaMaestra.

#include <string>
#include <vector>

#include "dataentry/EstadoMarco.h"
#include "dataentry/Renombrar.h"
#include "storage/EventosModelo.h"

namespace zel {

class TablaDatos;

// The page of a kind and its table objects: the page table (TablaProf), the
// pick list (TablaProfList) and the bulk dialog's staging table (TablaProfTemp).
PaginaMarco PaginaDe(ClaseEntidad clase);
TablaDatos& TablaPagina(ClaseEntidad clase);
TablaDatos& TablaListaDe(ClaseEntidad clase);
TablaDatos& TablaTempDe(ClaseEntidad clase);
// The kind's letter for the solution views: 'P', 'G' or 'A'.
char LetraClase(ClaseEntidad clase);

// The row of the page table each handler last treated as newly current (its
// record number); -1 at start and never reset, so the row-entry steps run
// only when another row has become current, also across pages and documents.
extern int UltimoRegProf, UltimoRegGrup, UltimoRegAula;
int& UltimoReg(ClaseEntidad clase);

// What showing the page does to the tables: the page table opened, the
// sub-grid's table (TablaAsigEstruct) opened as the frame's TablaActual with
// the page table as TablaMaestra, filtered to the current row's lines,
// ordered by the page's sort field and numbered when it shows lines.
void PrepararPaginaEntidades(ClaseEntidad clase);

// Filters the sub-grid's table to the lines of the page table's current row
// (the rule of FiltroSubRejilla) and numbers them 1, 2, 3 ... in the shown
// order, leaving it on its first line.
void FiltrarSubRejilla(ClaseEntidad clase);

struct CambioFila {
  bool atendido = false;  // the guards let the handler act
  // Another row has become current: the page sets the form's row state,
  // leaves the sub-grid, reloads the preference editor (and the teacher's
  // list) and repaints its navigator.
  bool filaNueva = false;
  bool indeterminada = false;  // the current row is the "*" row
  bool registroLeido = false;  // the edited row was written into the model
  // The planner emptied an abbreviation lines use and the old one is back:
  // the page deletes the row (the delete asks whether to free the name).
  bool borrarFila = false;
  ArrastreEntidad arrastre;
};

// The data-change handler of the page of `clase`.
CambioFila CambioFilaEntidad(ClaseEntidad clase);

// The teacher-subject lines of teacher `abrev`, one item per slot naming him
// exactly, as "2 grups de MAT niv ESO cur 1 (6.0 h)": the slot's groups, the
// subject, level and course, and the hours those groups take (the hours of
// the subject's "*" line for that level and course, times the groups).
std::vector<std::string> TextosAsigDeProf(const std::string& abrev);

}  // namespace zel
