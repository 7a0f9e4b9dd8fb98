#pragma once
// What the key build shows the planner: the working text with the hourglass,
// a failed allocation and a connection with too many member lines.

namespace zel {

// Shows (true) or clears (false) the working text of status panel 0 with the
// hourglass cursor.
void AvisoTrabajando(bool activo);
// Reports a failed allocation with its location tag and gives the build up.
void AvisoMemoria(const char* lugar);
// "SDemasAsigConect": connection c has 100 or more member lines.
void AvisoDemasiadosMiembros(int c);

}  // namespace zel
