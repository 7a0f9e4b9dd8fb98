#pragma once
// Copying the timetables of the active solution view to the clipboard as
// tab-separated text: "CopiarHorariosPortapapeles" (views of one timetable)
// and "CopiarHorariosTodosPortapapeles" (views of all timetables of a kind),
// both after the selection dialog TFormSelecClip.

#include <string>

namespace zel {

class TMarcoSoluc;

// Runs `accion` when it is one of the two copies and returns true; false,
// doing nothing, for any other name.
bool ComandoPortapapeles(TMarcoSoluc& marco, const std::string& accion);

}  // namespace zel
