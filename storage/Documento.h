#pragma once
// The document file: one school's whole model and its placed timetable in a
// ".DAT" file, with its settings file (same name, extension "CFG") beside it.
//
// The writer always writes the current version 'O'; the reader takes versions
// 'H' to 'O' itself and hands older ones to the reader of the early formats
// (see CosturaLectorVersionAntigua).
//
// Safety of the planner's work:
// - A file is written to a temporary file in the same folder and only then
//   takes the target's name, so a failed write (full disk, no permission)
//   leaves the previous file intact; the failure is shown and 0 returned.
// - Only a save of the document itself (the path in ArchivoDatos) clears
//   ArchivoModificado and SolucionModificada. A backup copy, a saved state or
//   the copy at the end of a generation writes the same bytes elsewhere and
//   leaves both flags as they were, so the planner is still asked to save.
// - A document is checked whole before the model is touched: a wrong
//   signature, an unknown version, counts beyond the capacities, a truncated
//   file or sizes that do not add up, or references out of range are refused
//   with a message, and the model, the flags and ArchivoDatos stay as they
//   were (ArchivoDatos always names the document actually loaded).
// - Stored placements are checked against the week and put back ring by ring
//   through the ring placement; a ring that clashes with one placed before it
//   or lies outside the week is left unplaced and the planner is told.

#include <string>

#include "model/EstadoDocumento.h"
#include "platform/core/Seam.h"

namespace zel {

// The path of the current document, ArchivoDatos, and its flags are the
// document's state (model/EstadoDocumento.h).

// Writes the current model as a version 'O' document to `ruta`, or to
// ArchivoDatos when `ruta` is empty. A file named "anonimo.dat" (any case)
// first asks whether to save under that name. After a successful write the
// document's settings file is written and the recent list updated; the
// modified flags are cleared only when the path written is ArchivoDatos.
// Returns 1 written, 0 declined or failed (the previous file is intact).
[[nodiscard]] int SalvarDatos(const std::string& ruta = {});
// Save as: writes the current model to `ruta` as SalvarDatos does, and on
// success `ruta` becomes the document's path (EstadoDocumento::GuardadoComo)
// before the recent list and the settings file beside it are written.
// Returns 1 written, 0 declined or failed (path and flags as they were).
[[nodiscard]] int SalvarDatosComo(const std::string& ruta);

// Reads the document at `ruta`, of any version, into the model, with the
// settings file beside it. The path becomes ArchivoDatos once the document
// has been read (the document is opened: EstadoDocumento::Abierto).
// Returns 1 read, 0 not (with a message; model untouched where the file
// could be judged before reading it).
[[nodiscard]] int Leer(const std::string& ruta);

// Judges `ruta` as Leer would before it touches anything: the file can be
// read, its signature is known and, for versions 'H' to 'O', its blocks are
// whole. A file Leer would refuse is refused here with Leer's message.
// Returns 1 when Leer may be asked to read it, 0 otherwise. Nothing in
// memory changes.
[[nodiscard]] int DocumentoLegible(const std::string& ruta);

// The reader of versions 'H' to 'O' (Leer calls it; callable directly).
// Same contract as Leer.
[[nodiscard]] int LeerDatosNuevos(const std::string& ruta = {});

// The bytes SalvarDatos writes for the current model. Like a save, it clears
// the search mark of every session in memory.
std::string ImagenDocumento();

// The reader of the early versions ('2' to 'G'), installed by the code that
// implements it, is called in two steps, so that a file it would refuse
// never costs the planner the open document:
// - Comprobar: the whole file is judged (counts against the capacities, the
//   week's shape, every block inside the file) with the model untouched; a
//   refusal shows its message and returns 0, and Leer returns 0 with the
//   model, the flags and ArchivoDatos as they were. The check made before
//   the open document is closed (DocumentoLegible) runs this step too.
// - Llenar: only after a passed check. Leer empties the model
//   (InicializaDatos, BorraSesiones(1)) first; the reader returns 1 or 0
//   as Leer does, and after a 1 Leer records the document as opened at its
//   path (EstadoDocumento::Abierto; the program's reader does so itself
//   before it updates the recent list). When it
//   still fails, Leer empties the model again and the document becomes
//   an unloaded "anonimo.dat" in DirDatos (EstadoDocumento::Vaciado), so
//   that a half-read model is never saved over a file.
// Without a reader installed (the stand-in), those versions are refused as
// incompatible with the model untouched.
enum class PasoLecturaAntigua { Comprobar, Llenar };
using FuncionLectorAntiguo = int(const std::string& ruta, PasoLecturaAntigua paso);
using LectorVersionAntigua = FuncionLectorAntiguo*;
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<FuncionLectorAntiguo>& CosturaLectorVersionAntigua();

}  // namespace zel
