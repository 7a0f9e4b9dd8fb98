/*
 * Engine side of the generation dialog: opening resets the run state, and buttons and timer change
 * flags in Motor rather than calling into the search. After a failure pause, Timer1Timer or
 * PausaSinEspera marks the run stopped and ReanudarTrasPausa presses Generar again; a run without
 * a window loops over its resumes itself.
 */
#include "generation/GenerarDialogo.h"

#include "generation/AnfitrionGenerar.h"
#include "generation/EstadoGenerar.h"
#include "generation/FuenteParametros.h"
#include "generation/GenerarParametros.h"
#include "model/Modelo.h"

namespace zel {

bool DialogoGenerarAbierto = false;
bool GeneracionTerminada = false;
bool BusquedaAnilloEnCurso = false;

namespace {

constexpr double SEGUNDOS_DIA = 86400.0;

}  // namespace

VentanaGenerarSinPantalla& ventanaGenerarSinPantalla() {
  static VentanaGenerarSinPantalla ventana;
  return ventana;
}

void BotonesParado() {
  VentanaGenerar& dialogo = ventanaGenerar();
  dialogo.mostrarBoton(BotonGenerar::Parar, false);
  dialogo.mostrarBoton(BotonGenerar::SigSes, false);
  dialogo.mostrarBoton(BotonGenerar::Generar, true);
  dialogo.mostrarBoton(BotonGenerar::Salir, true);
}

bool VentanaGenerarSinPantalla::leerControles(ParametrosGenerar& p) {
  if (!conControles) return false;
  p = parametros;
  return true;
}

void VentanaGenerarSinPantalla::mostrarModal() { EjecutarSinPantalla(); }

void AbrirDialogoGenerar() {
  VentanaGenerar& dialogo = ventanaGenerar();
  dialogo.mostrarBoton(BotonGenerar::Parar, false);
  dialogo.mostrarBoton(BotonGenerar::SigSes, false);
  dialogo.mostrarBoton(BotonGenerar::Generar, true);
  dialogo.mostrarBoton(BotonGenerar::Salir, true);
  // BGenerarClick takes this state as a fresh run and starts from UltimaSesion; in any other state
  // it resumes at SesionEnCurso.
  Motor.EstadoGenerar = GENERAR_EN_MARCHA;
  Motor.MemoriaNodos = 0;
  Motor.PasadaRepaso = 0;
  Motor.CursorGenerar = Motor.SesionEnCurso = UltimaSesion;
  Motor.SesionPonerEditada = SesionCelda;
  Motor.SesionMoverEditada = SesionPanel;
  DialogoGenerarAbierto = true;
  GeneracionTerminada = false;
  // A dialog just opened has shown nothing yet: its first figures are
  // painted at once, whatever the last window painted.
  OlvidarEventosProcesados();
  MostrarMemoria();
  dialogo.iniciarRelojSesion();
}

void CerrarDialogoGenerar() {
  // The engine may close the dialog before the modal showing returns and closing is asked for
  // again; the second call then does nothing.
  if (!DialogoGenerarAbierto) return;
  DialogoGenerarAbierto = false;
  LeerParametrosGenerar();
  ventanaGenerar().pararRelojSesion();
  ClavesPendientes = 1;
}

void CerrarDialogoDesdeMotor() {
  // Read before CerrarDialogoGenerar clears it, so cerrar() reaches the window only when this call
  // did the closing.
  const bool abierto = DialogoGenerarAbierto;
  CerrarDialogoGenerar();
  if (abierto) ventanaGenerar().cerrar();
}

// ParadaUsuario at 1 keeps the timer, PausaSinEspera and ReanudarTrasPausa from resuming, until
// BGenerarClick sets it back to 0.
void BPararClick() {
  Motor.InicioPausa = 0.0;
  Motor.ParadaUsuario = 1;
  BotonesParado();
  Motor.EstadoGenerar = GENERAR_PARADO;
  ventanaGenerar().pararRelojSesion();
}

void BSigSesClick() {
  BotonesParado();
  Motor.EstadoGenerar = GENERAR_SALTAR;
}

void BSalirClick() {
  Motor.SesionPonerEditada = -1;
  Motor.SesionMoverEditada = -1;
  CerrarDialogoDesdeMotor();
}

bool Timer1Timer() {
  // The clocks act on the parameters as the run last read them.
  const ParametrosMotor& parametros = FuenteParametrosEnUso().Vigentes();
  // A TiempoParada of 3 becomes 3/86400 of a day, the unit of tiempoTotal; with Colocando at 0 the
  // pause is one second.
  const double pausa =
      (Motor.Colocando == 0 ? 1.0 : static_cast<double>(parametros.TiempoParada)) / SEGUNDOS_DIA;
  // Both sides are in seconds: with TiempoMaxSesion at 2, the ring is skipped once its clock
  // passes 120.
  if (BusquedaAnilloEnCurso && Motor.EstadoGenerar == GENERAR_EN_MARCHA &&
      parametros.TiempoMaxSesion > 0 &&
      ventanaGenerar().tiempoSesion() * SEGUNDOS_DIA > parametros.TiempoMaxSesion * 60.0) {
    BSigSesClick();
  }
  // InicioPausa at 0.0 means that no pause is pending, so clearing it below makes each pause end
  // only once.
  if (Motor.ParadaUsuario == 0 && Motor.InicioPausa != 0.0 &&
      ventanaGenerar().tiempoTotal() - Motor.InicioPausa > pausa) {
    Motor.InicioPausa = 0.0;
    Motor.EstadoGenerar = GENERAR_PARADO;
    return true;
  }
  return false;
}

bool PausaSinEspera() {
  const ParametrosMotor& parametros = FuenteParametrosEnUso().Vigentes();
  if (Motor.ParadaUsuario != 0 || Motor.InicioPausa == 0.0 || Motor.Colocando == 0 ||
      parametros.TiempoParada > 0)
    return false;
  Motor.InicioPausa = 0.0;
  Motor.EstadoGenerar = GENERAR_PARADO;
  return true;
}

void ReanudarTrasPausa() {
  // Parar sets ParadaUsuario; Generar pressed by hand, a finish or a closed
  // dialog leave EstadoGenerar other than stopped or the dialog shut.
  if (!DialogoGenerarAbierto || GeneracionTerminada || Motor.ParadaUsuario != 0 ||
      Motor.EstadoGenerar != GENERAR_PARADO || BusquedaAnilloEnCurso) {
    return;
  }
  BGenerarClick();
}

// With UltimaSesion at 9, vuelta runs from 0 to 10, so at most 11 resumes follow the first press.
void EjecutarSinPantalla() {
  BGenerarClick();
  // Every resume passes at least the ring that failed, so the stack bounds
  // the number of resumes.
  for (int vuelta = 0; vuelta <= UltimaSesion + 1; ++vuelta) {
    if (!DialogoGenerarAbierto || GeneracionTerminada) break;
    if (Motor.EstadoGenerar != GENERAR_PARADO || Motor.ParadaUsuario != 0) break;
    Motor.InicioPausa = 0.0;
    BGenerarClick();
  }
  CerrarDialogoGenerar();
}

}  // namespace zel
