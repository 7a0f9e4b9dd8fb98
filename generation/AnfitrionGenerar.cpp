#include "generation/AnfitrionGenerar.h"

#include <chrono>
#include <string>

#include "generation/EstadoGenerar.h"
#include "platform/core/Screen.h"

namespace zel {

namespace {

std::chrono::steady_clock::time_point ultimoProceso{};
bool procesado = false;
constexpr unsigned LLAMADAS_POR_LECTURA = 8;

}  // namespace

void OlvidarEventosProcesados() { procesado = false; }

void ProcesarEventosPendientes(bool forzar) {
  // Reading the clock costs more than a fit check's bookkeeping: it is read
  // on one call in LLAMADAS_POR_LECTURA, microseconds apart.
  static unsigned llamadas = 0;
  if (!forzar && procesado && ++llamadas % LLAMADAS_POR_LECTURA != 0) return;
  const auto ahora = std::chrono::steady_clock::now();
  if (!forzar && procesado &&
      ahora - ultimoProceso < std::chrono::milliseconds(INTERVALO_EVENTOS_MS)) {
    return;
  }
  procesado = true;
  ultimoProceso = ahora;
  screen().processEvents();
}

void MostrarMemoria() {
  ventanaGenerar().ponerEtiqueta(EtiquetaGenerar::MemDisp, std::to_string(MemoriaNodos * 100));
  ProcesarEventosPendientes();
}

}  // namespace zel
