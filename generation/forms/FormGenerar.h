#pragma once
// The generation dialog "Generar": progress labels and banner, the buttons
// Generar, Parar, Saltar Sesión and Salir, the depth slider, the two time
// limits, the condition tree, the advanced switch with its weight profile,
// the two clocks, the mini grid and the one-second timer.
//
// The dialog is a window of the engine (generation/GenerarDialogo.h): its
// buttons and timer call the engine's handlers, and the engine writes its
// labels and buttons and reads its controls through DialogoGenerarQt, which
// creates this form for each modal showing. Controls are filled from the
// engine's globals when the form is made, and read back before every ring.

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "generation/ArbolCondiciones.h"
#include "generation/GenerarDialogo.h"
#include "generation/forms/RelojGenerar.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace zel {

class DataSource;
class DbEdit;
class Navigator;
class RejillaCuadritos;
class TablaDatos;
class TDataMod;

class TFormGenerar : public QDialog {
  Q_OBJECT
 public:
  // `datos` holds the groups table (the mini grid's rows) and the weight
  // profiles table; `tiempo` drives both clocks.
  TFormGenerar(TDataMod& datos, FuenteTiempo tiempo, QWidget* parent = nullptr);
  ~TFormGenerar() override;

  // ------------------------------------------------ what the engine shows
  void ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto);
  QString etiqueta(EtiquetaGenerar etiqueta) const;
  void mostrarBoton(BotonGenerar boton, bool visible);
  void refrescarCuadritos();
  Cronometro& relojSesion() { return relojSesion_; }
  Cronometro& relojTotal() { return relojTotal_; }
  // The time since the dialog opened, which the pause after a failure is
  // measured on (a run may fail on its first ring, at 0 on the run's clock).
  const Cronometro& relojDialogo() const { return relojDialogo_; }
  // The start of a ring: the ring's clock from zero, and the total clock
  // when the run has not started it yet.
  void EmpezarRelojes();

  // ------------------------------------------------------ the controls
  // The controls as option numbers over the globals: a condition whose node
  // is missing or has no checked option keeps its global value, as do the
  // weights when no profile is selected.
  void LeerControles(ParametrosGenerar& p);
  // After the engine took them: time limits clamped, the switch on while the
  // proposals are shown, "Sesiones en mitad de una hora" No without half
  // hours, the note about a missing profile.
  void MostrarParametros();
  // Slider, tree, spins and switch from the engine's globals.
  void CargarDesdeGlobales();
  // Loads the tree file of the current switch and checks the options of `p`.
  void CargarArbolCondiciones(const ParametrosGenerar& p);
  // Whether a weight profile is selected (its weights are the ones in use).
  bool HayPerfil() const;

  // ------------------------------------------------------ handlers
  void FormCreate();
  void Timer1Timer();
  void CBGenAvanzadaClick();
  void BConfGenAvClick();
  void TreeCondicionesToggleCheckbox(QTreeWidgetItem* opcion);
  // Closes the dialog: the engine's part of closing (FormClose) first.
  void done(int resultado) override;

 protected:
  // Esc and the window's close act as Salir, and only while Salir is shown
  // (never while a run is under way).
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;
  // Centred over the main window when shown, and again whenever the labels
  // that change during a run make it grow: an explicit position, so that the
  // window manager never places it anew in a corner of the screen.
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void crearControles();
  QWidget* crearPanelCondiciones();
  QWidget* crearPanelProgreso();
  void FormClose();
  void Centrar();
  // Fixes the dialog's size at its first showing, large enough for every
  // state, so that it never grows or moves when a run starts.
  void FijarTamano();
  // Generar pressed, and a resume after a pause; each queues the next resume
  // at once when the walk paused with nothing to wait for (a stop time of 0).
  void generar();
  void reanudar();
  void reanudarSinEspera();
  void cargarGruposCuadritos();
  QTreeWidgetItem* nodo(Condicion condicion) const;
  int opcionMarcada(const QTreeWidgetItem* nodo) const;
  void marcarOpcion(QTreeWidgetItem* nodo, int opcion);
  void mostrarControlesAvanzados(bool visibles);

  TDataMod& datos_;
  TablaDatos& tablaConfGen_;
  Cronometro relojTotal_;
  Cronometro relojSesion_;
  Cronometro relojDialogo_;
  ArbolCondiciones arbol_;
  bool cerrado_ = false;
  bool tamanoFijado_ = false;
  bool cargandoArbol_ = false;

  std::array<QLabel*, 12> etiquetas_{};
  std::array<QPushButton*, 4> botones_{};
  QPushButton* BConfGenAv = nullptr;
  QSlider* TrackBarPotencia = nullptr;
  QSpinBox* EdTiempoMaxSesion = nullptr;
  QSpinBox* EdTiempoParada = nullptr;
  QTreeWidget* TreeCondiciones = nullptr;
  QCheckBox* CBGenAvanzada = nullptr;
  QLabel* labTituloComb = nullptr;
  QLabel* labSinPerfil = nullptr;
  std::unique_ptr<DataSource> fuenteConfGen_;
  DbEdit* wwDBEditConfGen = nullptr;
  Navigator* wwDBNavigatorConfGen = nullptr;
  RelojGenerar* OvcClockTotal = nullptr;
  RelojGenerar* OvcClockSesion = nullptr;
  RejillaCuadritos* DGCuadritos = nullptr;
  QTimer* Timer1 = nullptr;
};

}  // namespace zel
