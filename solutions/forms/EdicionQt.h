#pragma once
// Hand editing in the solution views: what a press, a release, a key and
// the popup commands of a timetable grid do to the timetable, the session
// panel they load, and the room-choice dialog of a hand placement. The
// views hand these over through their hook (EdicionSoluc.h); the main
// window installs one for its lifetime (app/InstalacionVentanas.h).
//
// The main window's solution toolbar reaches the same commands through the
// views, under the names of their handlers ("MCopiarClick", "MQuitarClick",
// "MPonerClick", "MEditarClick", "MFijarClick", "MFijartodoClick",
// "MFijarhorarioClick", "MMarcarClick", "MMarcartodoClick",
// "ConfigurarCelda"). "&Editar" hands the cell's session to the session
// editor registered in the command table (model/TablaComandos.h) under
// "AbrirEditorSesion", which this hook registers (the edit dialog,
// FormEditarSesion.h).

#include <QPointer>

#include "solutions/EdicionCelda.h"
#include "solutions/forms/EdicionSoluc.h"

class QWidget;

namespace zel {

class TDataMod;

class EdicionQt : public EdicionSoluc {
 public:
  // `principal` is the main window: it holds the information panel the
  // session panel docks in and owns the dialogs. `datos` is the data module
  // (null: the panel's boxes have no lists).
  // Registers the session editor "AbrirEditorSesion" (owned by
  // `principal`) for its lifetime.
  EdicionQt(QWidget* principal, TDataMod* datos);
  ~EdicionQt() override;
  EdicionQt(const EdicionQt&) = delete;
  EdicionQt& operator=(const EdicionQt&) = delete;

  void Pulsar(TMarcoSoluc& marco, QMouseEvent* evento) override;
  void Soltar(TMarcoSoluc& marco, QMouseEvent* evento) override;
  void SoltarTecla(TMarcoSoluc& marco, int media) override;
  void MostrarPanelInfoSesion(TMarcoSoluc& marco, int sesion, int texto) override;
  void Comando(TMarcoSoluc& marco, const std::string& accion) override;
  void PonerEstadoHorario(const std::string& texto) override;
  void PonerTextoPanelSesion(const std::string& texto) override;
  EleccionAula SeleccionarAula(const PeticionAula& peticion) override;

  // The view's current cell as a cell of its entity array; false outside
  // the timetable.
  static bool CeldaDeVista(const TMarcoSoluc& marco, CeldaVista& celda);
  // The cell a press or a release made current; false outside the week.
  static bool CeldaDePunto(const TMarcoSoluc& marco, CeldaVista& celda);

  // "Conf. &celda": the cell-layout editor on the view's layout record, then
  // the grid laid out again.
  void ConfigurarCelda(TMarcoSoluc& marco);
  // "&Editar": the session editor on the cell's session (or on the stored
  // unplaced session when the cell is empty), with the grid disabled.
  void AbrirEditorSesion(TMarcoSoluc& marco);
  // "Perm&utar": the permute window on the cell's session (or the session
  // the edit texts name): mark, permute the marks, clear them, or close.
  void Permutar(TMarcoSoluc& marco);
  // "&Intercambiar": the swap dialog, then the exchange of hours or of
  // teachers it asks for.
  void Intercambiar(TMarcoSoluc& marco);

 private:
  void CrearPanel();
  void RecargarPanel();

  QWidget* principal_;
  TDataMod* datos_;
};

}  // namespace zel
