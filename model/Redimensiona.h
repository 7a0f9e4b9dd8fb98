#pragma once
// A new shape of the week (days and hours): grids, occupancy, placed
// sessions and free texts re-laid so that every cell keeps its day and its
// position within the day.

namespace zel {

// Re-lays the model for a week of `dias` days of `horas` hours. Call it while
// NumDias and NumHoras still hold the old shape; the caller stores the new
// one afterwards. Nothing happens unless dias is 1..7 and horas 1..20.
// - Every placed ring some member of which would leave the new day or week
//   (its start or its end) is taken out whole first, so no session is left
//   past the end of a day and no ring is left half placed.
// - Availability grids of groups, teachers, rooms and assignment lines: cell
//   (day e, position p) of the old week goes to (e, p) of the new one; new
//   cells get '.'; characters past the new week are left as they were.
// - Occupancy of groups, teachers and every room layer: the same, new cells
//   -1.
// - Placed sessions and free texts move to (e, p); a free text that no longer
//   fits is dropped.
// - ClavesPendientes := 1 (the connection matrices have one column per unit
//   of the old week).
void Redimensiona(int dias, int horas);

// Real sessions that the new shape would take out (members of rings that
// Redimensiona takes out).
int SesionesFueraDeForma(int dias, int horas);

}  // namespace zel
