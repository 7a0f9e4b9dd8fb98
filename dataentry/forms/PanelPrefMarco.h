#pragma once
// The data view's side of the preference editor: creating, showing, loading
// and freeing the panel (TFormPref) as the frame's pages change and their
// rows move. The frame reaches these through its extensions
// (ExtensionesMarcoDatosQt), its services (ActualizarPref) and the command
// table ("MostrarPanelPref", run by the main window after printing a
// listing).

class TFormPref;
class TMarcoDatos;

// The panel while it exists; null otherwise.
TFormPref* FormPref();

// On the teachers, groups, rooms, assignment-lines and cross-table pages:
// the panel created when there is none (docked in the main window's
// PanelInfo), translated and shown, and, except on the assignment-lines
// page, loaded. On any other page it is hidden. The other side panels are
// hidden first.
void MostrarPanelPref(TMarcoDatos& marco);
// Loads the panel for the current row, unless the data module is filling or
// walking a table, or the panel is missing or hidden.
void ActualizarPref(TMarcoDatos& marco);
// The panel's state from the current page's row, without redrawing.
void CargarPref(TMarcoDatos& marco);
// The line under the cursor of the focused lines grid, with its group,
// teacher and room.
void CargarPrefLinea(TMarcoDatos& marco);
// Hidden, not freed.
void OcultarPanelPref();
// Freed with the frame (the clipboard goes with it).
void LiberarPanelPref();
// Registers the frame's "MostrarPanelPref" command.
void RegistrarComandosPref(TMarcoDatos& marco);
