#pragma once
// What the interchange wizards and the import command share of the
// translator protocol, without a window: the completion flag and the
// translators' folder, both in section "Transformadores" of the program's
// INI file "Zelterra.ini", and the optional subject list MatIB that an
// outside program may leave in the scratch folder.
//
// The flag "Transformado" is 0 while a translator works; any other value
// ends the wait, and a value above 0 means that its tables are ready. The
// INI file is read afresh on every call, so a value another program wrote
// is seen at once.

#include <string>

namespace zel {

// [Transformadores] Transformado; 0 when missing or not a number.
int LeerTransformado();
// Writes [Transformadores] Transformado. False when the file cannot be
// written (the planner is not told: the wait would then end only by hand).
[[nodiscard]] bool EscribirTransformado(int valor);

// The folder where the translator programs lie: [Transformadores] Carpeta,
// or the program folder when the key is missing or empty.
std::string CarpetaTransformadores();

// Deletes the files of the table MatIB (data, memo, index and tag files,
// in any letter case) from the scratch folder, when there are any.
void BorrarTablaMatIB();

}  // namespace zel
