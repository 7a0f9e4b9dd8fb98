#pragma once
// The wizards are windows (interchange/forms, app/); the commands that open
// them reach them through these seams, which the main window installs
// (app/InstalacionVentanas.h) and tests script
// (tests/support/JuegoGuionizado.h). Each wizard finds its own parent (the
// active window), so that the seams name no widget. Without a window the
// interchange stand-ins answer as a planner who closes the wizard at once;
// the generation and merge stand-ins say that the wizard is not available.

#include "platform/core/Seam.h"

namespace zel {

// Shows the import wizard and gives back the index of the chosen system, or
// -1 when the planner closed it.
using AsistenteImportar = int();
// Shows the export wizard; the export tables are already written when it
// opens, and it hands them to the system the planner chooses.
using AsistenteExportar = void();
// Shows the generation wizard modally, started with `tag` 1 (every
// session), 2 (the current unplaced session) or 3 (the current session to
// move). The stand-in says in status panel 0 that it is not available yet.
using AsistenteGenerar = void(int tag);
// Shows the timetable-merge wizard modally; returns its Tag: non-zero when
// it merged a second document into the model. The stand-in says it is not
// available yet and returns 0.
using AsistenteFundirHorarios = int();

Seam<AsistenteImportar>& CosturaAsistenteImportar();
Seam<AsistenteExportar>& CosturaAsistenteExportar();
Seam<AsistenteGenerar>& CosturaAsistenteGenerar();
Seam<AsistenteFundirHorarios>& CosturaAsistenteFundirHorarios();

}  // namespace zel
