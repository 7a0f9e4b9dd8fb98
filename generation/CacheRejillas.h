#pragma once
// Availability grids the search merges again and again, kept between calls.
//
// The fit check runs for every member of every candidate cell, and the
// candidate order for every node of the search; each merged the same grids
// and preference codes anew although they do not change while a run lasts.
// Each kept grid holds a copy of everything it was built from (the source
// grids and codes, the line's teacher, group, room and connection, the
// week's days and hours) and is built again whenever any of it differs from
// the data at hand. So a change of the data, made by whoever and whenever, is
// seen at the next use, and the grid handed out is always the one the merge
// would give.

#include "model/Modelo.h"

namespace zel {

// A grid (CELDAS_SEMANA cells) with a preference code on it:
// - CodigoEscrito: the code's entries written over a copy of the grid
//   (PrefACuadricula, every kind of entry), as the prohibitions check reads a
//   group's, teacher's or room's availability;
// - CodigoCombinado: the code merged into a copy of the grid
//   (CombinaPreferencia, restrictions only), as it reads a line's own.
enum class FormaRejilla { CodigoEscrito, CodigoCombinado };

// A kept grid, and whether its code holds entries that weigh the occupancy
// (CodigoConCuentas): without them the code can never be unfulfilled.
struct RejillaGuardada {
  char celdas[CELDAS_SEMANA];
  bool codigoConCuentas;
};

// The merged grid of `cuadricula` (CELDAS_SEMANA cells) and `codigo` (a
// preference code of 41 characters). The grid is kept per source grid: it
// stays where it is until it is asked for again after its data changed (it
// is then built again in the same place) or OlvidarRejillas.
const RejillaGuardada& RejillaConCodigo(const char* cuadricula, const char* codigo,
                                        FormaRejilla forma);

// What the candidate order starts from for a line: a week of '.' with
// CeldasPermitidasAsig applied for the restrictions and then for the
// positions (the line and its group, teacher and room, or every line of its
// connection). Kept per line, as above; the lines of one connection, whose
// allowed cells are the same, share one.
const char* CeldasPermitidasLinea(const LineaAsig& linea);
// The same, with the number of the build that made the grid handed out
// (numbers are never given twice): the grid at that address holds what it
// holds while the number stays, so what is worked out from it may be kept
// with the address and the number, and checked by comparing them alone.
const char* CeldasPermitidasLinea(const LineaAsig& linea, long& construccion);

// A stretch of work during which nothing changes the data the kept grids are
// built from: a placement try writes only the occupancy, the chosen rooms and
// teachers and the incidents, and asks for the same grids at every node and
// every candidate cell. Within a stretch a grid checked against its data once
// is handed out again without checking (comparing a connection's grids and
// codes took a good part of a deep search); outside one every use checks.
// The stretch lasts as long as the object; one made inside another changes
// nothing.
class TramoRejillasFijas {
 public:
  TramoRejillasFijas();
  ~TramoRejillasFijas();
  TramoRejillasFijas(const TramoRejillasFijas&) = delete;
  TramoRejillasFijas& operator=(const TramoRejillasFijas&) = delete;

 private:
  bool propio_;  // this object started the stretch
};

// A stamp of the grids handed out: 0 outside a stretch; inside one, a number
// of its own that changes when the kept grids are emptied. Grids handed out
// under one stamp stay where they are and as they are while it lasts, so
// what is worked out from them may be kept with the stamp and used again
// while SelloRejillas() gives the same. Nor does a try rename a room or edit
// a line's room patterns, so the rooms matched per line are kept under the
// same stamp (AulasCandidatasLinea).
uint64_t SelloRejillas();

// How many grids were built (not found kept) since the program started: the
// tests see with it that a kept grid is used, and that a change rebuilds it.
long RejillasConstruidas();

// Forgets every kept grid (the memory of the model is released).
void OlvidarRejillas();

}  // namespace zel
