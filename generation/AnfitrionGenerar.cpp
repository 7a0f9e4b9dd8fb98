/*
 * Limits how often the screen handles pending events during a run: a time stamp and a flag, shared
 * by all calls, decide whether a call does anything.
 */
#include "generation/AnfitrionGenerar.h"

#include <chrono>
#include <string>

#include "generation/EstadoGenerar.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

std::chrono::steady_clock::time_point ultimoProceso{};
bool procesado = false;

}  // namespace

void OlvidarEventosProcesados() { procesado = false; }

void ProcesarEventosPendientes(bool forzar) {
  const auto ahora = std::chrono::steady_clock::now();
  if (!forzar && procesado &&
      ahora - ultimoProceso < std::chrono::milliseconds(INTERVALO_EVENTOS_MS)) {
    return;
  }
  // Set before the events run, so an unforced call from one of their handlers returns early.
  procesado = true;
  ultimoProceso = ahora;
  ++TandasEventos;
  screen().processEvents();
}

void MostrarMemoriaEn(VentanaGenerar& ventana) {
  ventana.ponerEtiqueta(EtiquetaGenerar::MemDisp, std::to_string(Motor.MemoriaNodos * 100));
  ProcesarEventosPendientes();
}

}  // namespace zel
