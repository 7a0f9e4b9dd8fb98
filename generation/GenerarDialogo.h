#pragma once
// The generation dialog as the engine sees it: one interface for the one
// window. The engine writes its labels and buttons, reads its clocks and its
// controls, shows it modally and closes it, asks it for the proposals dialog
// of the advanced mode, the wizard level and the incidents list. Sounds and
// the processing of pending events go through the screen
// (platform/core/Screen.h); the save command is the main window's
// (ServiciosShell::MSalvarDatosClick, model/Seams.h).
//
// The windowed dialog implements VentanaGenerar and is installed as every
// seam is (model/Seams.h). Without one, VentanaGenerarSinPantalla is used: it
// records what the engine showed, holds the parameters in a plain record and
// "shows" itself by running the generation to its end, resuming after every
// failure at once (no pauses, no time limit). Tests and the headless entry
// point use it.
//
// The dialog's buttons and timer act through the engine functions declared
// at the end (BGenerarClick, BPararClick, ...): they only change the run
// state, which the search reads at its next test.

#include <cstdint>
#include <map>
#include <string>

#include "generation/ParametrosMotor.h"
#include "platform/core/Seam.h"

namespace zel {

// The controls of the dialog, as option numbers of the condition tree (the
// engine turns them into criterion levels, LeerParametrosGenerar). The
// defaults are the engine's start values (ParametrosMotor.h); the criteria
// start at option 0 ("No"), the option of level 0.
struct ParametrosGenerar {
  int potencia = PARAMETROS_INICIALES.Potencia;            // depths tried, 1..6
  int ponderacion = 0;                                     // 0 No, 1 Si, 2 Obligatoria
  int alternancia = 0;                                     // 0 No, 1 Si, 2 Obligatoria, 3 Absoluta
  int contiguidad = 0;                                     // 0 No, 1 Si, 2 Obligatoria
  int preferencias = 0;                                    // 0 No, 1 Si, 2 Obligatoria
  int prohibiciones = PARAMETROS_INICIALES.Prohibiciones;  // 0 No, 1 Si
  // Proposals dialog after an advanced placement.
  int mostrarCambios = PARAMETROS_INICIALES.MostrarCambiosGen;
  char asigPonderacionAlta = PARAMETROS_INICIALES.AsigPonderacionAlta;  // '?', 'P', 'F', 'A'
  int sesionesEnMitadHora = 0;
  int cambioEdificioCortes = PARAMETROS_INICIALES.CambioEdificioCortes;
  int minSesionesProf = PARAMETROS_INICIALES.MinSesionesProf;
  int tiempoMaxSesion = PARAMETROS_INICIALES.TiempoMaxSesion;  // minutes per ring, 0 = no limit
  int tiempoParada = PARAMETROS_INICIALES.TiempoParada;        // seconds of pause after a failure
  int genAvanzada = PARAMETROS_INICIALES.GenAvanzada;          // advanced (scoring) mode
  // Weights of the current profile: HUECOS, PROHIB, PREFER, PONDER, ALTER.
  int pesoHuecos = PARAMETROS_INICIALES.PesoHuecos, pesoProhib = PARAMETROS_INICIALES.PesoProhib,
      pesoPrefer = PARAMETROS_INICIALES.PesoPrefer, pesoPonder = PARAMETROS_INICIALES.PesoPonder,
      pesoAlter = PARAMETROS_INICIALES.PesoAlter;
  // Whether a full generation asks for the warnings of the pre-generation
  // checks (the windowed program always does; a headless run normally not).
  bool avisosPrevios = true;
};

// Labels of the generation dialog the engine writes.
enum class EtiquetaGenerar {
  Pot,
  Pond,
  Alter,
  Contig,
  Prefer,
  Prohib,  // ladder state
  MemDisp,
  TotSes,
  ActSes,
  SinColSes,
  CombEncontradas,
  TextoGen  // the banner
};

enum class BotonGenerar { Generar, Salir, Parar, SigSes };

class VentanaGenerar {
 public:
  virtual ~VentanaGenerar() = default;

  // ------------------------------------------------ what the search shows
  // Sets and repaints a label (texts are Windows-1252 bytes).
  virtual void ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) = 0;
  virtual void mostrarBoton(BotonGenerar boton, bool visible) = 0;
  // Repaints the dialog's mini grid when it is visible.
  virtual void refrescarCuadritos() = 0;
  // Whether someone watches this window while the search runs. The memory
  // counter and the pending events (where Stop, Skip and the timer act) are
  // for a watched window only: a headless run (GenerarSinPantalla) has none,
  // so its fit checks read no clock and build no text.
  virtual bool vigilada() const { return true; }
  // The session clock (time spent on the current ring) and the total clock;
  // elapsed times in days.
  virtual void iniciarRelojSesion() = 0;
  virtual void pararRelojSesion() = 0;
  virtual double tiempoSesion() = 0;
  virtual double tiempoTotal() = 0;

  // ------------------------------------------------------- the dialog itself
  // The controls' values; false when there are none (the engine globals then
  // stand as they are).
  virtual bool leerControles(ParametrosGenerar& parametros) = 0;
  // After the engine took the controls (LeerParametrosGenerar): the dialog
  // shows the values as the engine holds them (time limits clamped, the
  // advanced switch on while the proposals are shown, no half-hour sessions
  // without half hours).
  virtual void parametrosLeidos() {}
  // Shows the dialog modally and returns when it is closed.
  virtual void mostrarModal() = 0;
  // Ends the modal showing (the engine has already done its part of closing).
  virtual void cerrar() = 0;
  // The proposals dialog over combinations 0..NumCombinaciones-1: 3 = stop,
  // 2 = no proposal taken, c <= 0 = proposal -c chosen.
  virtual int mostrarCambios() = 0;
  // Applies the level chosen in the generation wizard to the controls.
  virtual void aplicarNivelAsistente() = 0;
  // After every run: lists the incidents of the run when the incidents table
  // holds at least one row.
  virtual void mostrarIncidencias() = 0;
};

// No window: records everything the engine showed (tests read it), the
// parameters are a record, the modal showing runs the whole generation
// (EjecutarSinPantalla), the proposals dialog picks the best.
class VentanaGenerarSinPantalla : public VentanaGenerar {
 public:
  void ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) override {
    etiquetas[etiqueta] = texto;
  }
  void mostrarBoton(BotonGenerar boton, bool visible) override { botones[boton] = visible; }
  void refrescarCuadritos() override { ++refrescos; }
  void iniciarRelojSesion() override { ++relojesIniciados; }
  void pararRelojSesion() override { ++relojesParados; }
  double tiempoSesion() override { return sesion; }
  double tiempoTotal() override { return tiempo; }

  bool leerControles(ParametrosGenerar& p) override;
  void mostrarModal() override;
  void cerrar() override { ++cierres; }
  int mostrarCambios() override { return 0; }
  void aplicarNivelAsistente() override {}
  void mostrarIncidencias() override { ++listasIncidencias; }

  std::map<EtiquetaGenerar, std::string> etiquetas;
  std::map<BotonGenerar, bool> botones;
  int refrescos = 0;
  int relojesIniciados = 0;
  int relojesParados = 0;
  double sesion = 0.0;  // what the clocks answer (a test may move them)
  double tiempo = 0.0;
  ParametrosGenerar parametros;
  bool conControles = false;  // false: leerControles leaves the globals alone
  int cierres = 0;
  int listasIncidencias = 0;
};

// The stand-in (what the engine showed while no window was installed).
VentanaGenerarSinPantalla& ventanaGenerarSinPantalla();
// The seam's holder, installed as every seam is (model/Seams.h). Inline, as
// is the window in force: the search asks for it at every fit check.
inline Seam<VentanaGenerar>& CosturaVentanaGenerar() {
  static Seam<VentanaGenerar> costura{ventanaGenerarSinPantalla()};
  return costura;
}
// The window in force: the installed one, else a process-wide
// VentanaGenerarSinPantalla.
inline VentanaGenerar& ventanaGenerar() { return CosturaVentanaGenerar().get(); }

// ------------------------------------------------ the engine side of the dialog
// Whether the dialog of the current run is open, and whether its run has
// reached the finish (then only Salir is offered).
extern bool DialogoGenerarAbierto;
extern bool GeneracionTerminada;

// The engine's part of creating the dialog: run state to a fresh start at
// the top of the stack, Stop and Skip hidden, the single-ring targets taken
// from the solution view (SesionCelda, SesionPanel), the memory label shown.
void AbrirDialogoGenerar();
// The dialog at rest: Generar and Salir shown, Parar and SigSes hidden.
void BotonesParado();
// The engine's part of closing it: parameters read, ClavesPendientes := 1.
void CerrarDialogoGenerar();
// Closes the dialog from the engine (as the cancel result): the engine part,
// then the dialog's own.
void CerrarDialogoDesdeMotor();

// Whether a ring's search is running (ColocarSesion is under way).
extern bool BusquedaAnilloEnCurso;

// Buttons and timer of the dialog.
void BGenerarClick();  // start a fresh run (EstadoGenerar 0) or resume
void BPararClick();    // stop: no automatic resume
void BSigSesClick();   // skip the current ring
void BSalirClick();    // forget the single-ring targets and close

// Every second. While a ring's search runs and has gone past TiempoMaxSesion
// minutes (0 = no limit), the ring is skipped as by Saltar Sesión; when idle,
// stopped or finished the limit does nothing. When an automatic pause is over
// (TiempoParada seconds after a failure in a placing mode, 1 second in a
// moving mode, and the planner did not press Parar), returns true: the caller
// then runs ReanudarTrasPausa once its own handler has returned (a queued
// call), never inside it, so that the timer keeps ticking during the resumed
// walk and its time limit keeps acting.
[[nodiscard]] bool Timer1Timer();
// After a walk has returned: true when it paused after a failure in a placing
// mode with a stop time of 0, where there is nothing to wait for; the pause
// is then over and the caller resumes as after Timer1Timer (a queued call),
// instead of at the next tick a second later.
[[nodiscard]] bool PausaSinEspera();
// The resume that Timer1Timer asked for: presses Generar unless the planner
// stopped, left or resumed by hand in the meantime.
void ReanudarTrasPausa();

// Runs the modal part without a window: presses Generar and resumes after
// every failure pause at once, until the run finishes, is stopped by the
// planner, or the dialog is closed.
void EjecutarSinPantalla();

}  // namespace zel
