#pragma once
// The recent-documents list: six slots of 260 characters kept in the global
// settings file. Slots 0 to 4 are the list, oldest first, slot 4 the newest
// (the current document); slot 5 is stored with the others and kept empty.
// Each path keeps the case it was opened or saved under; two paths that
// differ only in case are one document and take one slot.

#include <string>
#include <vector>

#include "platform/core/Seam.h"

namespace zel {

constexpr int ENTRADAS_HISTORIA = 6;
constexpr int TAM_ENTRADA_HISTORIA = 260;
extern char Historia[ENTRADAS_HISTORIA][TAM_ENTRADA_HISTORIA];

// Adds ArchivoDatos (a ".DAT" path) to the list as the newest entry, unless
// it is already the newest in any case, and sets DirDatos to its folder. The
// history menus are then rebuilt through the hook below.
void ActualizarHistoria();
// Tidies the list just read from the global settings file: the five most
// recent distinct documents, newest in slot 4. A list written by
// ActualizarHistoria reads back unchanged.
void NormalizarHistoriaLeida();

// The paths of the list, newest first: what the history menus show, one
// item each (the item carries its path; the caption is only for reading).
std::vector<std::string> EntradasHistoria();

// Rebuilds the shell's history menus from EntradasHistoria. Stand-in:
// nothing.
using ReconstruirMenusHistoria = void (*)();
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<void()>& CosturaMenusHistoria();

}  // namespace zel
