/*
 * Shows a change in whichever dialog the seam holds and turns its modal answer into the value the
 * caller acts on. The explanation is gathered line by line beforehand; MostrarCambios then sets
 * the busy state, lets the dialog answer and filters that answer by mode. CombinacionActual is
 * shared with the dialog: it is zeroed before the showing and read back after it.
 */
#include "generation/VerCambios.h"

#include <algorithm>
#include <cstring>

#include "generation/Explicacion.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"

namespace zel {

int CombinacionActual = 0;

namespace {

VentanaCambiosSinPantalla ventanaSinPantalla;
Seam<VentanaCambios> ventanaActual{ventanaSinPantalla};

}  // namespace

void AnadeLineaCambios(ExplicacionCambios& dialogo, std::string_view texto) {
  if (dialogo.NumLineasExplicacion < 0 || dialogo.NumLineasExplicacion >= MAX_LINEAS_CAMBIOS) {
    return;
  }
  char* linea = dialogo.LineasExplicacion[dialogo.NumLineasExplicacion++];
  // A 150 character text copies 99 and puts the terminator at index 99. The length is explicit
  // because a string_view need not end in a zero.
  const std::size_t n = std::min<std::size_t>(texto.size(), ANCHO_LINEA_CAMBIOS - 1);
  std::memcpy(linea, texto.data(), n);
  linea[n] = 0;
}

int VentanaCambiosSinPantalla::Mostrar(int modo, const ExplicacionCambios& explicacion) {
  ++veces;
  ultimoModo = modo;
  ultima = explicacion;
  return CAMBIOS_NO_PONER;
}

Seam<VentanaCambios>& CosturaVentanaCambios() { return ventanaActual; }
VentanaCambios& ventanaCambios() { return ventanaActual.get(); }

int MostrarCambios(int modo, ExplicacionCambios& explicacion) {
  CombinacionActual = 0;
  screen().setStatusText(0, Traducir("STrabajando", " - Trabajando . . ."));
  screen().setBusy(true);
  if (modo == 2) {
    screen().playSound(".\\eureka.wav");
    screen().playSound(".\\eureka.wav");
  } else {
    ListaDesplazadas();
  }
  const int respuesta = ventanaCambios().Mostrar(modo, explicacion);
  screen().setStatusText(0, "");
  screen().setBusy(false);
  if (respuesta == CAMBIOS_PONER) {
    // The refusal does not rely on the dialog hiding its button.
    if (modo == 1 && explicacion.ColocacionImposible != 0) return CAMBIOS_NO_PONER;
    // The sign tells the modes apart: 7 comes back as 7 in mode 1 and as -7 in mode 2.
    return modo == 2 ? -CombinacionActual : CombinacionActual;
  }
  if (respuesta == CAMBIOS_PONER_DESPLAZADAS) {
    return modo == 1 && explicacion.ColocacionImposible == 0 ? respuesta : CAMBIOS_NO_PONER;
  }
  if (respuesta == CAMBIOS_ALTO && modo == 2) return respuesta;
  return CAMBIOS_NO_PONER;
}

}  // namespace zel
