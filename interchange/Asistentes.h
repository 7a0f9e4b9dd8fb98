#pragma once
// The two interchange wizards are windows (interchange/forms); the headless
// import and export commands reach them through these seams, which the main
// window installs (app/InstalacionVentanas.h) and tests script
// (tests/support/JuegoGuionizado.h). Without a window the stand-ins answer
// as a planner who closes the wizard at once.

#include "platform/core/Seam.h"

namespace zel {

// Shows the import wizard and gives back the index of the chosen system, or
// -1 when the planner closed it.
using AsistenteImportar = int();
// Shows the export wizard; the export tables are already written when it
// opens, and it hands them to the system the planner chooses.
using AsistenteExportar = void();

Seam<AsistenteImportar>& CosturaAsistenteImportar();
Seam<AsistenteExportar>& CosturaAsistenteExportar();

}  // namespace zel
