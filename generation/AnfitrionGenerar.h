#pragma once
// What the engine does with its host while it runs: it lets pending user
// events run (the only place where the dialog's Stop and Skip buttons and
// its timer can act) and shows the memory counter. The events are processed
// by the screen (platform/core/Screen.h), the counter is a label of the
// generation window (generation/GenerarDialogo.h).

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

// Shows MemoriaNodos x 100 in the memory label and lets pending events run
// (throttled as above). Called by the fit check and when the dialog opens.
// Does nothing for a window nobody watches (VentanaGenerar::vigilada).
void MostrarMemoria();

}  // namespace zel
