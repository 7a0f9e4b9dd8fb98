#pragma once
// Merging two documents into one new, unnamed document with a solution.
//
// The two documents (two schools, or a morning and an afternoon timetable of
// one school) are read one after the other into the emptied model: subject
// names, groups, teachers and rooms are matched by abbreviation (the first
// document's record wins), every time slot is shifted to the hour at which
// its document starts in the merged day, the second document's connections
// that clash with the first's are renumbered, and the sessions are put back
// where they were through the ring placement.
//
// Safety of the planner's work:
// - Both files are read and checked whole before the model is touched: a
//   file that cannot be read, a wrong signature, a version before 'M', a
//   damaged document or a first document without sessions is refused with a
//   message and the model stays as it was.
// - The merged week (days and hours) is fixed from both headers before any
//   record is read, so grids, sessions and matrices are laid out for it.
// - A failure after the model was emptied (a capacity exceeded) leaves an
//   empty model that is not loaded (DocumentoCargado and HaySolucion 0) and is
//   named "anonimo.dat", so nothing half-merged is saved over a document.
// - A reference of the second document without a counterpart in the model
//   (a line left out as identical to one of the first) never points at an
//   unrelated record: its sessions are dropped with it.
// - A ring is placed only when all of it lies inside the merged week and it
//   double-books nobody; the others stay unplaced and the planner is told.

#include <string>

namespace zel {

// Reads the header of `ruta`: 1 when it is a document of version 'M' or
// later (its hours per day in `horas`), 0 after a message. Nothing changes.
[[nodiscard]] int LeerCabeceraHorario(const std::string& ruta, int& horas);

// The merged day of two documents of `horas1` and `horas2` hours starting at
// hours `comienzo1` and `comienzo2` (a start of 0 or less does not count).
struct DiaCombinado {
  int comienzo;
  int final;
};
DiaCombinado CalculaDiaCombinado(int comienzo1, int horas1, int comienzo2, int horas2);

// Merges the two documents into the model, the first starting at hour
// `comienzo1` and the second at `comienzo2` (counted from 1). Returns 1 when
// merged (the keys are built, the sessions placed and the candidate-teacher
// uses recounted); 0 after a message, with the model untouched when the
// files were refused, or emptied, unloaded and unnamed when the merge failed
// after emptying it. `sinColocar`, when given, receives how many stored
// placements could not be put back.
[[nodiscard]] int FundirHorarios(const std::string& ruta1, int comienzo1, const std::string& ruta2,
                                 int comienzo2, int* sinColocar = nullptr);

}  // namespace zel
