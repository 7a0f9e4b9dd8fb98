#pragma once
// The recent-documents list: six slots of 260 characters kept in the global
// settings file. Slots 0 to 4 are the list, oldest first, slot 4 the newest
// (the current document, in lower case); slot 5 is stored with the others.

namespace zel {

constexpr int ENTRADAS_HISTORIA = 6;
constexpr int TAM_ENTRADA_HISTORIA = 260;
extern char Historia[ENTRADAS_HISTORIA][TAM_ENTRADA_HISTORIA];

// Adds ArchivoDatos (a ".DAT" path) to the list as the newest entry and sets
// DirDatos to its folder. The two history menus are rebuilt by the shell from
// the list (the hook below), when it has installed one.
void ActualizarHistoria();
// Tidies the list just read from the global settings file.
void NormalizarHistoriaLeida();

// The shell's rebuild of its history menus, installed as every seam is
// (model/Seams.h); the stand-in, nullptr, has no menus to rebuild.
using ReconstruirMenusHistoria = void (*)();
ReconstruirMenusHistoria FijarMenusHistoria(ReconstruirMenusHistoria reconstruir);

}  // namespace zel
