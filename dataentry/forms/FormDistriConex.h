#pragma once
// The connection distribution panel (TFormDistriConex): beside the
// connections page, in the main window's information panel, the current
// connection's matrix drawn cell by cell (DGConex), its colours with the
// button that changes them, and the commands that rebuild, rotate, exchange,
// fix and drag its arrangement. The logic is the core's
// (dataentry/DistriConex.h); the panel draws and forwards.

#include <QWidget>

class MuestraColores;
class QCheckBox;
class QLabel;
class QPushButton;
class RejillaDistriConex;
class TMarcoDatos;

class TFormDistriConex : public QWidget {
  Q_OBJECT
 public:
  TFormDistriConex(TMarcoDatos& marco, QWidget* padre);

  // Loads connection n and sizes the grid (hidden with the top panel when
  // the connection has neither rows nor columns).
  void CargarDistribucionConex(int n);
  void MostrarDiaHoraCelda();
  // The flexible-connection commands shown or hidden.
  void MostrarMandosFlexibles(bool flexibles);
  // The sample from the current connection row.
  void MostrarColoresFila();

  void BColorConexClick();
  void BActDistribSesClick();
  void BOtraClick();
  void BOtra2Click();
  void CBFijarConexClick();

  RejillaDistriConex& Rejilla() const { return *rejilla_; }
  void Repintar();

 private:
  QWidget* CrearPanelSuperior();
  void AjustarRejilla();
  void Pulsar(int x);
  void Soltar(int x);
  void ColoresAlModelo();

  TMarcoDatos& marco_;
  QWidget* superior_ = nullptr;
  MuestraColores* muestra_ = nullptr;
  MuestraColores* muestraSolido_ = nullptr;
  QPushButton* bOtra_ = nullptr;
  QPushButton* bOtra2_ = nullptr;
  QCheckBox* cbFijar_ = nullptr;
  QLabel* lDiaHora_ = nullptr;
  RejillaDistriConex* rejilla_ = nullptr;
};

// The panel while it exists; null otherwise.
TFormDistriConex* FormDistriConex();
// On the connections page: the panel created when there is none (docked in
// the main window's PanelInfo), translated, shown and loaded with the
// current connection; the page's "Flexible" label set. On any other page it
// is hidden.
void MostrarDistriConex(TMarcoDatos& marco);
// Reloads and repaints the connection shown when the panel exists (after
// lines left or rejoined the connection).
void RepintarDistriConex();
// Hidden, not freed.
void OcultarDistriConex();
// Freed with the frame.
void LiberarDistriConex();
