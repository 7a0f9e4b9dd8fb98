#pragma once
// One call that puts every global of the program back to its start value:
// what the program holds right after start-up, before any document or
// settings file is read. Tests and fixtures start from it; the program may
// use it for a clean restart.
//
// It resets, in this order:
// - the engine: its state and parameters, the numbering's work arrays, the
//   fixed seed, the search-tree flag, the count of unplaced sessions, the
//   generation dialog's flags, the throttle of event processing, and what
//   the stand-ins of the generation window and of the incidents recorded;
// - the settings: the first-run defaults, no document (ArchivoDatos empty),
//   an empty recent list;
// - the model: every record, count, capacity, flag and the week's shape
//   (ReiniciarModelo, which also resets the data view's state and the
//   validation state), the key build and the connections' rotation state,
//   the combinations table and the displaced list, the search counter, the
//   message buffers and the message captions, and the rows the stand-in
//   errors table holds.
// - last, the globals of the folders built on this one (the data view's
//   state, the solution views' marked cells), through the resets those
//   folders registered (RegistrarReinicio).
// Installed seams (model/Seams.h) are left as they are: installing and
// restoring them belongs to whoever installed them.

namespace zel {

// Returns 1, or 0 when the model's arrays could not be allocated (then the
// model holds nothing, as after LiberaMemoria).
[[nodiscard]] int ReiniciarPrograma();

// A folder that storage cannot depend on registers the reset of its globals
// once, from the file that defines them, so that every program holding those
// globals resets them:
//   const bool kReinicioRegistrado = RegistrarReinicio(&LimpiarCeldasMarcadas);
// Returns true. Registering the same function twice keeps one.
using ReinicioGlobales = void (*)();
bool RegistrarReinicio(ReinicioGlobales reinicio);

}  // namespace zel
