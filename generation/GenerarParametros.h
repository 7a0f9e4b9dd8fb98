#pragma once
// The engine parameters read from the generation dialog before every ring,
// so that a change made while a run is paused applies from the next ring on.

#include "generation/GenerarDialogo.h"

namespace zel {

// The dialog's controls (Dialogo().leerControles) into the engine globals,
// then the rules of the review passes: depth 1 during a pass, contiguity
// start 2 floor 1 during pass 2. Without controls only those rules apply.
void LeerParametrosGenerar();

// Option numbers to criterion levels (start and floor), clamped to their
// ranges; "Si" for contiguity is (2, 1) in a moving mode (ModoMueve), else
// (2, 0). Showing the proposals turns the advanced mode on; with
// half hours off, sessions never start on a half hour.
void AplicarParametrosGenerar(const ParametrosGenerar& p);

// The globals back into option numbers (the reverse of the above, for a
// dialog that shows the current values).
ParametrosGenerar ParametrosActuales();

}  // namespace zel
