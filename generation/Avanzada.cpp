/*
 * Places a ring by gathering several proposals and applying one of them, the first after sorting
 * or the planner's pick. ColocaAvanzada scores the running solution, empties the table of
 * proposals and runs deeper and deeper tries; GuardarCombinacion adds each distinct proposal with
 * its score. Both work on the shared TablaCombinaciones and NumCombinaciones, so clearing,
 * collecting, sorting and applying must keep that order.
 */
#include "generation/Avanzada.h"

#include <algorithm>
#include <string>

#include "generation/AnfitrionGenerar.h"
#include "generation/ColocarCuenta.h"
#include "generation/ColocarSesion.h"
#include "generation/CuentaPuntuada.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarDialogo.h"
#include "model/Anillos.h"

namespace zel {

namespace {

// The default target, so that the observer can be called without asking whether one is set.
void SinObservador(const Combinacion& /*propuesta*/, const ParametrosMotor& /*parametros*/) {}

Seam<FuncionObservadorPropuestas> observador{SinObservador};

// Compares move by move, so the same moves in another order make a different proposal.
bool MismosMovimientos(const Combinacion& a, const Combinacion& b) {
  if (a.NumMovimientos != b.NumMovimientos) return false;
  for (int k = 0; k < a.NumMovimientos && k < MAX_MOVIMIENTOS; ++k) {
    const Movimiento& x = a.Movimientos[k];
    const Movimiento& y = b.Movimientos[k];
    if (x.Sesion != y.Sesion || x.CeldaNueva != y.CeldaNueva || x.CeldaAnterior != y.CeldaAnterior)
      return false;
  }
  return true;
}

// The pointer and range tests must come before the access to the session.
bool EnConexionFlexible(int r) {
  return SesionesHorario && r >= 0 && r < CapSesiones && SesionesHorario[r].NCONFLEX != SIN_VALOR;
}

bool ModoEditada() {
  return Motor.ModoGenerar == ModoGeneracion::PonerEditada ||
         Motor.ModoGenerar == ModoGeneracion::MoverEditada;
}

void BotonesEnMarcha(bool enMarcha) {
  VentanaGenerar& dialogo = ventanaGenerar();
  dialogo.mostrarBoton(BotonGenerar::Parar, enMarcha);
  dialogo.mostrarBoton(BotonGenerar::SigSes, enMarcha);
  dialogo.mostrarBoton(BotonGenerar::Generar, !enMarcha);
  dialogo.mostrarBoton(BotonGenerar::Salir, !enMarcha);
}

// Applies proposal i. Its rings move outside the engine's own placing, so
// both the count of unplaced sessions and the kept score are told.
void AplicaProponiendo(int i) {
  const Combinacion* propuesta = PunteroCombinacion(i);
  if (propuesta) {
    // Keeps the loop inside the array should the count exceed it.
    const int cuenta = std::clamp(propuesta->NumMovimientos, 0, MAX_MOVIMIENTOS);
    for (int k = 0; k < cuenta; ++k)
      if (propuesta->Movimientos[k].Sesion >= 0)
        AnotarAnilloPuntuado(propuesta->Movimientos[k].Sesion);
  }
  AplicaCombinacion(i);
  InvalidarCuentaSinColocar();
}

// The planner's choice among the sorted proposals. 1 when one was applied and
// the run goes on.
int EligeCombinacion() {
  // 3 stops the run, another positive value applies nothing, and zero or less is a negated index:
  // -2 applies the third proposal.
  const int eleccion = ventanaGenerar().mostrarCambios();
  if (eleccion == 3) {
    BPararClick();
    return 0;
  }
  if (eleccion > 0) {
    if (ModoEditada()) BSalirClick();
    return 0;
  }
  if (-eleccion >= NumCombinaciones) return 0;
  AplicaProponiendo(-eleccion);
  // In the edited modes the dialog closes after this one placement, so the run does not go on.
  if (ModoEditada()) {
    BSalirClick();
    return 0;
  }
  if (Motor.EstadoGenerar == GENERAR_PARADO) Motor.EstadoGenerar = GENERAR_ABORTAR;
  return 1;
}

}  // namespace

Seam<FuncionObservadorPropuestas>& CosturaObservadorPropuestas() { return observador; }

void GuardarCombinacion(const NodoBusqueda* nodos, const ParametrosMotor& parametros) {
  // Saved and put back around the clearing, so that the proposals kept so far still count.
  const int guardadas = NumCombinaciones;
  BorrarCombinaciones(1);
  NumCombinaciones = guardadas;
  RegistrarMovimientos(nodos);
  const Combinacion& nueva = TablaCombinaciones[COMBINACION_EN_CURSO];
  // Looked up before scoring, so a repeated proposal costs no scoring and takes no place.
  for (int i = 0; i < NumCombinaciones; ++i)
    if (MismosMovimientos(TablaCombinaciones[i], nueva)) return;
  if (NumCombinaciones >= MAX_PROPUESTAS) return;
  Combinacion& destino = TablaCombinaciones[NumCombinaciones];
  for (int k = 0; k < MAX_MOVIMIENTOS; ++k) destino.Movimientos[k] = nueva.Movimientos[k];
  destino.NumMovimientos = nueva.NumMovimientos;
  PuntuarCambios(destino, parametros);
  observador.get()(destino, parametros);
  // Raised last: while the entry is scored and observed it is not yet counted.
  ++NumCombinaciones;
  ventanaGenerar().ponerEtiqueta(EtiquetaGenerar::CombEncontradas,
                                 std::to_string(NumCombinaciones));
}

int ColocaAvanzada(int r, int celdaAnterior, const ParametrosMotor& parametros) {
  PuntuarSolucionEnMarcha(parametros);
  observador.get()(TablaCombinaciones[COMBINACION_ACTUAL], parametros);
  BorrarCombinaciones(0);
  Motor.ArbolBusqueda = nullptr;
  // Every relaxable criterion is off (the scoring weighs what they would
  // refuse): the tries differ only in their depth.
  IntentoBusqueda intento;
  VentanaGenerar& dialogo = ventanaGenerar();
  for (EtiquetaGenerar e : {EtiquetaGenerar::Pond, EtiquetaGenerar::Alter, EtiquetaGenerar::Contig,
                            EtiquetaGenerar::Prefer, EtiquetaGenerar::Prohib}) {
    dialogo.ponerEtiqueta(e, "");
  }
  // With Potencia 3 the depths are 0, 1 and 2, shown as 1 to 3. With 0 no try runs and the
  // function ends below without a proposal.
  for (int d = 0; d < parametros.Potencia; ++d) {
    dialogo.ponerEtiqueta(EtiquetaGenerar::Pot, std::to_string(d + 1));
    intento.profundidad = static_cast<int8_t>(d);
    // A negative answer gives up the placement, even if proposals were already found.
    if (IntentoColocacion(r, celdaAnterior, parametros, intento) < 0) return 0;
  }
  if (NumCombinaciones == 0) {
    // For a session in a flexible connection the buttons are left as they are, here and at the
    // end.
    if (!EnConexionFlexible(r)) BotonesEnMarcha(false);
    return 0;
  }
  OrdenaCombinaciones();
  if (parametros.MostrarCambiosGen != 0) {
    if (!EligeCombinacion()) return 0;
  } else {
    AplicaProponiendo(0);
  }
  if (!EnConexionFlexible(r)) BotonesEnMarcha(true);
  return 1;
}

}  // namespace zel
