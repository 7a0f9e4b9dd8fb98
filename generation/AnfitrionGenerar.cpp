#include "generation/AnfitrionGenerar.h"

#include <chrono>

#include "generation/EstadoGenerar.h"

namespace zel {

void AnfitrionSilencioso::ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) {
  etiquetas[etiqueta] = texto;
}

void AnfitrionSilencioso::mostrarBoton(BotonGenerar boton, bool visible) {
  botones[boton] = visible;
}

void AnfitrionSilencioso::procesarEventos() {
  ++eventosProcesados;
  if (alProcesar) alProcesar();
}

namespace {

AnfitrionGenerar* instalado = nullptr;
std::chrono::steady_clock::time_point ultimoProceso{};
bool procesado = false;

AnfitrionSilencioso& silencioso() {
  static AnfitrionSilencioso anfitrion;
  return anfitrion;
}

}  // namespace

AnfitrionGenerar& Anfitrion() { return instalado ? *instalado : silencioso(); }

void FijarAnfitrion(AnfitrionGenerar* anfitrion) {
  instalado = anfitrion;
  procesado = false;
}

void ProcesarEventosPendientes(bool forzar) {
  const auto ahora = std::chrono::steady_clock::now();
  if (!forzar && procesado &&
      ahora - ultimoProceso < std::chrono::milliseconds(INTERVALO_EVENTOS_MS)) {
    return;
  }
  procesado = true;
  ultimoProceso = ahora;
  Anfitrion().procesarEventos();
}

void MostrarMemoria() {
  Anfitrion().ponerEtiqueta(EtiquetaGenerar::MemDisp, std::to_string(MemoriaNodos * 100));
  ProcesarEventosPendientes();
}

}  // namespace zel
