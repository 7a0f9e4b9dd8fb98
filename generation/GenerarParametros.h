#pragma once
// The engine parameters read from the generation dialog before every ring,
// so that a change made while a run is paused applies from the next ring on.

#include "generation/GenerarDialogo.h"
#include "generation/ModosGenerar.h"
#include "generation/ParametrosMotor.h"

namespace zel {

// The parameters for the part of the run that follows: the run's source is
// read (FuenteParametrosEnUso: the dialog's controls become the planner's
// parameters, or the fixed record of a headless run), and a copy is returned
// with the rules of the review passes applied: depth 1 during a pass,
// contiguity start 2 floor 1 during pass 2. The returned record is what the
// run hands down; the source keeps the planner's values.
ParametrosMotor LeerParametrosGenerar();

// Option numbers to criterion levels (start and floor), clamped to their
// ranges; "Si" for contiguity is (2, 1) in a moving mode (ModoMueve(modo)),
// else (2, 0). Showing the proposals turns the advanced mode on.
ParametrosMotor ParametrosDeControles(const ParametrosGenerar& p, ModoGeneracion modo);

// The dialog's controls become the planner's parameters
// (ParametrosDialogo::Aplicar for the mode of the run).
void AplicarParametrosGenerar(const ParametrosGenerar& p);

// The planner's parameters back into option numbers (the reverse of the
// above, for a dialog that shows the current values).
ParametrosGenerar ParametrosActuales();

}  // namespace zel
