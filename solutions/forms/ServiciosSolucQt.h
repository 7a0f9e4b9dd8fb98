#pragma once
// The solution views' services to the model (model/Seams.h, ServiciosSoluc):
// the status line of the timetable on show, whether a view is open, the
// entity of the active view, and the requests the model makes of the session
// panel and the room-choice dialog, which go on to the editing side
// (EdicionSoluc.h). The main window installs one for its lifetime
// (app/InstalacionVentanas.h).

#include <string>

#include "model/Seams.h"

namespace zel {

class TMarcoSoluc;

class ServiciosSolucQt : public ServiciosSoluc {
 public:
  // Repaints the grid of the view the planner works in and writes the
  // status text of its timetable. The view is the docked one, or the
  // floating one that is the active window; nothing without either, and
  // nothing (no repaint, no text) while that view shows a report or the
  // comments page.
  void ActualizarEstadoHorario() override;
  bool HayVistaSolucion() const override;
  void PonerTextoPanelSesion(const std::string& texto) override;
  EleccionAula SeleccionarAula(const PeticionAula& peticion) override;
  EntidadVista EntidadVistaActiva() const override;
  // The active solution view orders its table of the kind alike.
  void OrdenarEntidades(char clase, const std::string& indice) override;
  // The structure dialog over the active modal window (the general
  // parameters): 1 when it changed the week, 2 otherwise.
  int MostrarEstructuraHorario() override;
  // The docked view follows the data view: only when CBSincro is ticked,
  // the data checks found no errors, no floating view is open and the
  // docked view shows the single-timetable page of that kind.
  void SincronizarEntidad(char clase, const std::string& abrev) override;

  // The last status text written (what the session panel's labHoras shows).
  const std::string& TextoEstado() const { return textoEstado_; }
  // The view ActualizarEstadoHorario works on; null when none.
  static TMarcoSoluc* VistaElegida();

 private:
  std::string textoEstado_;
};

}  // namespace zel
