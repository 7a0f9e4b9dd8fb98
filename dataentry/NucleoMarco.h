#pragma once
// The headless core of the data view: renumbering a page table, committing
// the page being left, committing every page before a generation, validating
// everything, registering departments, and filling the page tables when the
// data view is created (from the model after a load, or the model from the
// tables after an import).
//
// The guards of the data module (CargandoDatos, SinRefresco) are held for a
// scope and put back as they were, so a routine nested in another keeps the
// outer one's guard.

#include <string>

#include "dataentry/EstadoMarco.h"
#include "platform/dbf/Dbf.h"

namespace zel {

// Sets field N of `tabla` to the row positions 1 .. n in its current order
// (index, range and filter as shown), through the scratch field N2 so the
// walk order stays put while N changes; the table is left ordered by N on its
// first row.
void Renumerar(dbf::Cursor& tabla);
// Renumerar on TablaActual (nothing when there is none).
void Renumerar();

// Commits the page being left: orders its table by its sort field,
// renumbers it, rebuilds keys and runs the page's checks (the departments
// page reads its lines back, the cross-table page rewrites asig.dbf, the
// comments page copies the memo into the model); then, on every page, a
// commit without errors clears DatosModificados and sets ArchivoModificado,
// any remaining change means the placed timetable no longer matches
// (ModeloRegenerado 0), and RegistrosModificados is cleared.
void GrabarPaginaActual(PaginaMarco pagina);

// Reads every page table back into the model, in the order names, teachers,
// groups, rooms, lines, teacher-subject lines, department lines, and copies
// the comments.
void GrabarTodo();

// Validates every kind into the errors list (emptied first). Returns
// HayErrores; without errors DatosModificados is cleared and
// ArchivoModificado set.
int ComprobarDatos();

// Registers a department text in Depart.dbf: trimmed, an empty text becomes
// "-", and a row is appended when none holds it yet. Returns the registered
// text.
std::string RegistrarDepartamento(const std::string& texto);

// A row of a page table is about to be written by the planner's edit: the
// document and the data are marked changed when the row holds a change.
void DataSourcesUpdateData(const dbf::Cursor* tablaActual);

// Fills the page tables when the data view is created: mode 0 writes every
// page table from the model; any other mode reads the model back from the
// tables (after an import), registering the teachers' departments, and then
// rewrites asig.dbf from the model. Both modes set DatosModificados and
// RegistrosModificados, empty the errors list, and end with validation on,
// TablaActual on the subject names and no TablaMaestra.
void CrearMarcoDatos(int modo);

}  // namespace zel
