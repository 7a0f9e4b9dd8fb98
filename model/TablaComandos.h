#pragma once
// The table of command targets, keyed by name, through which the main
// window's menus and toolbar reach every window that carries out a command.
// A window that can do something registers a target under a name; the main
// window runs the target of the name its item stands for. Nothing is bound
// at compile time, so the data view, the solution views, the dialogs and the
// reports of the other folders plug in by registering, and a command whose
// target nobody has registered yet says so in status panel 0 ("Todavía no
// disponible", key "SNoDisponible" of section "Otros") and does nothing else.
//
// Names in use:
// - the main window's own commands are registered under the name of their
//   menu item in the data menu ("MNuevosDatos", "MImprimir", "MAcercaDe",
//   ...); the start menu's twins ("MNuevosdatos0", ...) run the same name.
//   Toolbar buttons without an item run their own name ("SBLayout1",
//   "CBSincro", "SpeedButtonQuitar", ...). A window that builds one of
//   these commands registers it under that name, replacing the stand-in:
//
//     zel::RegistrarComando("MAcercaDe", [] { MostrarAcercaDe(); }, this);
//
// - the data view registers its operations under their own names, and the
//   main window's Edit commands run them only while the data view is the
//   active view: "Cortar", "Copiar", "Pegar", "BorrarCeldas",
//   "InsertarLinea", "SuprimirLinea" (with its checking 1), "RecuperarLinea",
//   "MDuplicarLineaClick", "FiltrarAsig", "MBuscarClick",
//   "MEnviaraDepartClick", and "MostrarPanelPref" (after printing a listing).
// - each solution view registers its handlers with itself as owner
//   ("MEditarClick", "MEditar2Click", "MCopiarClick", "MCopiar1Click",
//   "MQuitarClick", "MPonerClick", "MFijarClick", "MFijartodoClick",
//   "MFijarhorarioClick", "MMarcarClick", "MMarcartodoClick",
//   "MPermutarClick", "MIntercambiarClick", "MPonerGenerarClick",
//   "MMoverGenerarClick", "ConfigurarCelda", "CopiarHorariosPortapapeles",
//   "CopiarHorariosTodosPortapapeles", "ImprimirHorariosIndividuales",
//   "ImprimirHorariosTodos"); the main window runs the one registered by the
//   active solution view (EjecutarComandoDe).
//
// A target registered with an owner leaves the table when its owner is
// destroyed; one registered without an owner stays until it is removed or
// replaced. Registering a name again for the same owner replaces the target.

#include <functional>
#include <string>

class QObject;

namespace zel {

using DestinoComando = std::function<void()>;

// Registers `destino` under `nombre` for `dueno` (nullptr: no owner).
void RegistrarComando(const std::string& nombre, DestinoComando destino, QObject* dueno = nullptr);
// Removes the target `nombre` of `dueno`, or every target of that name when
// `dueno` is nullptr.
void QuitarComando(const std::string& nombre, QObject* dueno = nullptr);
// Whether some target, or one of `dueno`, is registered under `nombre`.
bool HayComando(const std::string& nombre);
bool HayComandoDe(const QObject* dueno, const std::string& nombre);

// Runs the target registered last under `nombre`. Without one, writes the
// "not available yet" text in status panel 0 and returns false.
bool EjecutarComando(const std::string& nombre);
// Runs the target that `dueno` registered under `nombre`; without one, as
// above.
bool EjecutarComandoDe(const QObject* dueno, const std::string& nombre);

// The text written for a command whose target is missing.
std::string TextoNoDisponible();

}  // namespace zel
