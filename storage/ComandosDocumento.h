#pragma once
// The document commands of the main window: new, open, open a recent
// document, save and save as, with their questions. The shell binds them to
// its menus and toolbar; they reach its windows through ServiciosShell, the
// planner's file choice through the file chooser (platform/core/FileChooser.h)
// and messages through the screen.
//
// Rules every command keeps:
// - Unsaved work is asked about whenever ArchivoModificado or
//   SolucionModificada is set (a generated or hand-edited timetable sets only
//   the latter). Yes saves as the save command does (save as for a document
//   still called "anonimo"); when that save fails or is declined the command
//   stops and nothing is closed.
// - Paths stay as the planner chose them; names and extensions compare
//   without regard to case, and a path whose file exists only in another
//   case opens that file.
// - ArchivoDatos changes only when the document was read or written.

#include <string>

#include "platform/core/Seam.h"

namespace zel {

// ---- hooks to the dialogs and commands of other windows, installed as
// every seam is (model/Seams.h).

// Shows the general-parameters dialog modally and returns its result
// (1 OK, 2 cancel, 3 abort: shown again). Stand-in: returns 1 at once, so a
// new document keeps its 5 x 6 week.
using DialogoParametrosGenerales = int (*)();

// Asks for and reads the separate solution file of a document older than
// version 'H' (MAbrirSolClick, storage/SolucionAntigua.h). Stand-in: nothing.
using AbrirSolucionAntigua = void (*)();

// Prepares a new solution for a document that has none and opens its view.
// Stand-in: nothing.
using NuevaSolucion = void (*)();

// The seams' holders, installed as every seam is (model/Seams.h).
Seam<int()>& CosturaDialogoParametrosGenerales();
Seam<void()>& CosturaAbrirSolucionAntigua();
Seam<void()>& CosturaNuevaSolucion();

// ---- the commands

// Creates an empty document "anonimo.dat" in the remembered data folder: a
// week of 5 days of 6 hours, the general-parameters dialog, the notice
// "SHabilDatos", then the data and solution views.
void FileNew();

// Asks for a ".DAT" document and reads it. Nothing is closed until a
// document was chosen; a wrong extension, and a file that cannot be read
// (missing, damaged, incompatible), are refused with the previous document
// still open exactly as it was, its views and flags included.
void FileOpen();

// Opens the document `ruta` as FileOpen opens the one the planner chooses
// (the program's start with a document path as its argument).
void AbrirDocumento(const std::string& ruta);

// Opens a document of the recent list. `ruta` is the path the menu item
// carries.
void MHistClick(const std::string& ruta);

// Saves the document; one still called "anonimo" (any case) goes to save as.
// Returns 1 saved, 0 not.
int MSalvarDatosClick();

// Saves the document under a name the planner chooses; its extension becomes
// ".DAT". Returns 1 saved, 0 not (name, folder and the INI file unchanged).
int MSalvarDatosComoClick();

// ---- steps the commands share (also used by the saved states)

// The document name: the name part of ArchivoDatos without folder and extension.
std::string NombreDocumento();

// The unsaved-changes question, after the data view's pages were committed
// into the model. `conCancelar` offers Yes, No and Cancel, otherwise Yes and
// No. Returns true to go on: nothing to save, No, or Yes
// with a successful save.
[[nodiscard]] bool PreguntarGuardarCambios(bool conCancelar = true);

// Closes every view (with ValidacionActiva at 0 meanwhile) and re-creates
// the work tables.
void CerrarDocumentoAnterior();

// Starts an empty document of the current version named "anonimo.dat" in
// the data folder: the previous one closed (CerrarDocumentoAnterior), no
// errors, the model emptied. A new document and an import start so.
void EmpezarDocumentoAnonimo();

// Reads `ruta` as the current document (its settings file first). Returns
// Leer's result; on failure ArchivoDatos still names the previous document
// unless the reader had to give up the model (it is then "anonimo.dat").
[[nodiscard]] int LeerDocumento(const std::string& ruta);

// The panel sizes of a new document: the information panel as wide as the
// window less 500 pixels, the solution panel half the height below the open
// toolbar.
void AjustarPanelesNuevoDocumento();

// After a document was read: the data view, the solution view (or, for an
// old document, its solution file and when needed a new solution) and the
// window caption.
void MostrarDocumentoLeido();

}  // namespace zel
