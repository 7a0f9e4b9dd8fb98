#pragma once
// The way in for hand editing. The solution view (MarcoSoluc.h) handles the
// current cell, the status line, the keys and the pages itself, and hands
// everything that edits the timetable or drives the session panel to the
// editing side through this interface. Its base class is the plain stand-in:
// no drag, no panel, no command. The editing side derives from it and
// installs its implementation as every seam is installed (model/Seams.h):
//
//   class EdicionQt : public zel::EdicionSoluc { ... };
//   zel::Instalada<zel::EdicionSoluc> edicion(zel::CosturaEdicionSoluc(), &miEdicion);
//
// When each hook runs:
// - Pulsar: a mouse press made a cell of the week current: the press has
//   set the view's current cell (the layout's EntidadActual, DiaActual,
//   MediaHoraActual, MediaFila, SesionCeldaActual), repainted the grid and
//   refreshed the status line; the view is now dragging (EstadoArrastre 1,
//   drag cursor). The hook records the drag origin and shows the session
//   panel for the pressed cell.
// - Soltar: the button went up while dragging, on a usable cell, which the
//   release has made current (CeldaActual gives the destination). The view
//   puts EstadoArrastre back to 0 after the hook.
// - SoltarTecla: a key went up on a grid; the focused cell is current
//   (SesionCeldaActual set) and the status line refreshed; `media` is the
//   half-hour index of the current cell with its half.
// - MostrarPanelInfoSesion: the view's page set-up (-1, -1) and the report
//   rows (the row's session) ask to show or hide the session panel.
// - VistaCreada: a view has just been built (its components exist, its
//   creation has run); the editing side may add to it.
// - Comando: a command of the view, by the name of its handler, whether it
//   comes from a popup item, the main window's menu or toolbar (through the
//   command table, model/TablaComandos.h) or a double click on a cell
//   ("MEditarClick"): "MCopiarClick", "MQuitarClick", "MPonerClick",
//   "MEditarClick", "MFijarClick", "MFijartodoClick", "MFijarhorarioClick",
//   "MMarcarClick", "MMarcartodoClick", "MPermutarClick",
//   "MIntercambiarClick", "MConfCeldaClick", "MMoverGenerarClick" (the
//   timetable grids' popup); "MCopiar1Click", "MEditar2Click",
//   "MPonerGenerarClick" (the session lists' popups); and from the main
//   window "ConfigurarCelda", "CopiarHorariosPortapapeles" and
//   "CopiarHorariosTodosPortapapeles". The wizard items go to the main
//   window, and the timetable prints to the printing.
// - PonerEstadoHorario: the status text of the timetable on show, for the
//   session panel's labHoras (the view keeps it as well; see
//   ServiciosSolucQt::TextoEstado). An empty text clears the label.
// - PonerTextoPanelSesion, SeleccionarAula: the model's requests to the
//   session panel and the room-choice dialog (model/Seams.h, ServiciosSoluc),
//   which the views' services pass on.

#include <string>

#include "model/Seams.h"

class QMouseEvent;

namespace zel {

class TMarcoSoluc;

class EdicionSoluc {
 public:
  virtual ~EdicionSoluc() = default;

  virtual void VistaCreada(TMarcoSoluc& /*marco*/) {}
  virtual void Pulsar(TMarcoSoluc& /*marco*/, QMouseEvent* /*evento*/) {}
  virtual void Soltar(TMarcoSoluc& /*marco*/, QMouseEvent* /*evento*/) {}
  virtual void SoltarTecla(TMarcoSoluc& /*marco*/, int /*media*/) {}
  virtual void MostrarPanelInfoSesion(TMarcoSoluc& /*marco*/, int /*sesion*/, int /*texto*/) {}
  virtual void Comando(TMarcoSoluc& /*marco*/, const std::string& /*accion*/) {}
  virtual void PonerEstadoHorario(const std::string& /*texto*/) {}
  virtual void PonerTextoPanelSesion(const std::string& /*texto*/) {}
  // The stand-in cancels.
  virtual EleccionAula SeleccionarAula(const PeticionAula& /*peticion*/) { return {}; }
};

EdicionSoluc& edicionSoluc();
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<EdicionSoluc>& CosturaEdicionSoluc();

}  // namespace zel
