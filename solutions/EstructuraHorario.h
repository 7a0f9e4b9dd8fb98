#pragma once
// Changing the shape of the week under a placed timetable: inserting or
// deleting one hour of every day, inserting or deleting one whole day.
// Everything laid out by slot moves with the change, so that a mark or a
// lesson on the fourth hour of a Tuesday stays with that hour: the grids and
// preference codes of groups, teachers, rooms and assignment lines, the
// cuts of the day, the placed sessions and the free texts. Sessions that
// lose their place leave the timetable, free texts that lose theirs are
// dropped, and the timetable is regenerated for the new shape.
//
// Positions are half hours within the day; hour a covers positions
// A = 2a and A + 1.

namespace zel {

// Each returns false, changing nothing, when the operation is not possible:
// a 21st hour or an 8th day, an hour or day past the end, or deleting the
// only hour or day. `a` and `d0` count from 0; a = NumHoras (d0 = NumDias)
// appends.
[[nodiscard]] bool InsertarHora(int a);
[[nodiscard]] bool EliminarHora(int a);
[[nodiscard]] bool InsertarDia(int d0);
[[nodiscard]] bool EliminarDia(int d0);

// The number of free-text records in use, over the whole table.
int ContarTextosLibres();

// ---- the position rules, for the tests and the dialog
// Where position p of a day goes when an hour is inserted at A: p < A stays,
// p >= A moves two on.
int PosicionInsertada(int p, int A);
// Where a boundary (a range end, a cut as 2 x cut) goes when the hour at A
// is deleted: up to A it stays, inside the hour it becomes A, after it it
// moves two back.
int LimiteEliminado(int p, int A);

}  // namespace zel
