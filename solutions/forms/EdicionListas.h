#pragma once
// The commands of the session lists' popups (also the double click, the
// toolbar's Copiar and Editar on a list page and the Generar menu's items for
// the current session): "&Copiar" (MCopiar1Click), "&Editar"
// (MEditar2Click), "&Poner (Generar)" (MPonerGenerarClick) and
// "&Mover (Generar)" (MMoverGenerarClick, also "Mover (&Generar)" of the
// timetable popup, on the current cell).

#include <string>

namespace zel {

class TMarcoSoluc;

// Runs `accion` when it is one of the commands above and returns true;
// false, doing nothing, for any other name.
bool ComandoListas(TMarcoSoluc& marco, const std::string& accion);

}  // namespace zel
