#pragma once
// What the engine does with its host while it runs: it lets pending user
// events run (the only place where the dialog's Stop and Skip buttons and
// its timer can act) and shows the memory counter. The events are processed
// by the screen (platform/core/Screen.h), the counter is a label of the
// generation window (generation/GenerarDialogo.h).

#include <cstdint>

#include "generation/GenerarDialogo.h"

namespace zel {

// Lets pending events run, at most once every INTERVALO_EVENTOS_MS
// milliseconds however often it is called (the fit check calls it for every
// candidate cell). `forzar` ignores the interval.
constexpr int INTERVALO_EVENTOS_MS = 20;
void ProcesarEventosPendientes(bool forzar = false);
// Forgets when events last ran, so the next call runs them (a new window or
// screen, a reset).
void OlvidarEventosProcesados();
// How many times pending events have run: the search knows from it whether
// anything could have acted between two of its steps (its own work done
// without events in between needs no looking again).
inline uint32_t TandasEventos = 0;

// Shows MemoriaNodos x 100 in the memory label and lets pending events run
// (throttled as above). Called by the fit check and when the dialog opens.
// Does nothing for a window nobody watches (VentanaGenerar::vigilada).
// Inline: a headless run passes here at every fit check and at every cell
// the leaves skip, and only has to learn that nobody watches.
void MostrarMemoriaEn(VentanaGenerar& ventana);
inline void MostrarMemoria() {
  VentanaGenerar& ventana = ventanaGenerar();
  if (ventana.vigilada()) MostrarMemoriaEn(ventana);
}

}  // namespace zel
