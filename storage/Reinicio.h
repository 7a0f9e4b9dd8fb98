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
// Installed seams (model/Seams.h) are left as they are: installing and
// restoring them belongs to whoever installed them.

namespace zel {

// Returns 1, or 0 when the model's arrays could not be allocated (then the
// model holds nothing, as after LiberaMemoria).
int ReiniciarPrograma();

}  // namespace zel
