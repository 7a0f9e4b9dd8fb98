#pragma once
// The import command of the main window ("Importar Datos" of both menus,
// command name "MImportarDatos"): it closes the current document, starts an
// anonymous one, lets the planner choose the management system in the
// import wizard (interchange/Asistentes.h), runs the matching importer
// (interchange/Importar.h) and shows the imported school in the data view,
// with the first solution view when its lines can be numbered and stacked.

namespace zel {

// The importer that the entry `entrada` of the import wizard runs.
enum class Importador { Ninguno, Gestion, GestionR10, Grupos, SegunTransformado };
Importador ImportadorDeEntrada(int entrada);

// The command. Unsaved work is asked about first (Yes and No); a Yes whose
// save fails or is declined stops it before anything is closed. The import
// is abandoned (empty model, no document, the start menu) when the planner
// closes the wizard, when a translator did not report its tables ready, and
// when an importer stopped on a table, and when the imported school holds
// more subjects, groups, teachers, rooms or lines than the model can take
// (the planner has been told which table and how many rows; the work tables
// are re-created empty).
void MImportardatosClick();

}  // namespace zel
