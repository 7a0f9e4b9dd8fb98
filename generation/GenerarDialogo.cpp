#include "generation/GenerarDialogo.h"

#include "generation/AnfitrionGenerar.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarParametros.h"
#include "model/Modelo.h"

namespace zel {

bool DialogoGenerarAbierto = false;
bool GeneracionTerminada = false;

namespace {

DialogoGenerar* instalado = nullptr;

DialogoSinPantalla& silencioso() {
  static DialogoSinPantalla dialogo;
  return dialogo;
}

constexpr double SEGUNDOS_DIA = 86400.0;

}  // namespace

void BotonesParado() {
  AnfitrionGenerar& anfitrion = Anfitrion();
  anfitrion.mostrarBoton(BotonGenerar::Parar, false);
  anfitrion.mostrarBoton(BotonGenerar::SigSes, false);
  anfitrion.mostrarBoton(BotonGenerar::Generar, true);
  anfitrion.mostrarBoton(BotonGenerar::Salir, true);
}

bool DialogoSinPantalla::leerControles(ParametrosGenerar& p) {
  if (!conControles) return false;
  p = parametros;
  return true;
}

void DialogoSinPantalla::mostrarModal() { EjecutarSinPantalla(); }

DialogoGenerar& Dialogo() { return instalado ? *instalado : silencioso(); }

DialogoGenerar* FijarDialogo(DialogoGenerar* dialogo) {
  DialogoGenerar* previo = instalado;
  instalado = dialogo;
  return previo;
}

void AbrirDialogoGenerar() {
  AnfitrionGenerar& anfitrion = Anfitrion();
  anfitrion.mostrarBoton(BotonGenerar::Parar, false);
  anfitrion.mostrarBoton(BotonGenerar::SigSes, false);
  anfitrion.mostrarBoton(BotonGenerar::Generar, true);
  anfitrion.mostrarBoton(BotonGenerar::Salir, true);
  EstadoGenerar = GENERAR_EN_MARCHA;
  MemoriaNodos = 0;
  PasadaRepaso = 0;
  CursorGenerar = SesionEnCurso = UltimaSesion;
  SesionPonerEditada = SesionCelda;
  SesionMoverEditada = SesionPanel;
  DialogoGenerarAbierto = true;
  GeneracionTerminada = false;
  MostrarMemoria();
  anfitrion.iniciarRelojSesion();
}

void CerrarDialogoGenerar() {
  if (!DialogoGenerarAbierto) return;
  DialogoGenerarAbierto = false;
  LeerParametrosGenerar();
  Anfitrion().pararRelojSesion();
  ClavesPendientes = 1;
}

void CerrarDialogoDesdeMotor() {
  const bool abierto = DialogoGenerarAbierto;
  CerrarDialogoGenerar();
  if (abierto) Dialogo().cerrar();
}

void BPararClick() {
  InicioPausa = 0.0;
  ParadaUsuario = 1;
  BotonesParado();
  EstadoGenerar = GENERAR_PARADO;
  Anfitrion().pararRelojSesion();
}

void BSigSesClick() {
  BotonesParado();
  EstadoGenerar = GENERAR_SALTAR;
}

void BSalirClick() {
  SesionPonerEditada = -1;
  SesionMoverEditada = -1;
  CerrarDialogoDesdeMotor();
}

void Timer1Timer() {
  const double pausa = (Colocando == 0 ? 1.0 : static_cast<double>(TiempoParada)) / SEGUNDOS_DIA;
  if (TiempoMaxSesion > 0 && Dialogo().tiempoSesion() * SEGUNDOS_DIA > TiempoMaxSesion * 60.0) {
    BSigSesClick();
  }
  if (ParadaUsuario == 0 && InicioPausa != 0.0 && Anfitrion().tiempoTotal() - InicioPausa > pausa) {
    InicioPausa = 0.0;
    EstadoGenerar = GENERAR_PARADO;
    BGenerarClick();
  }
}

void EjecutarSinPantalla() {
  BGenerarClick();
  // Every resume passes at least the ring that failed, so the stack bounds
  // the number of resumes.
  for (int vuelta = 0; vuelta <= UltimaSesion + 1; ++vuelta) {
    if (!DialogoGenerarAbierto || GeneracionTerminada) break;
    if (EstadoGenerar != GENERAR_PARADO || ParadaUsuario != 0) break;
    InicioPausa = 0.0;
    BGenerarClick();
  }
  CerrarDialogoGenerar();
}

}  // namespace zel
