#pragma once
// The rooms a line's room patterns name, matched once and kept.
//
// Choosing a room for a session whose room is undetermined matched every
// pattern of its line against every room name (and looked each matching name
// up again among all the rooms) at every node of the search that tried it: on
// a school of many rooms chosen by pattern that was a fifth of a deep search.
// The names and patterns do not change while a run lasts, so the matches are
// kept per line together with a copy of everything they were worked out from
// (the line's five patterns, the rooms' IDs and names and the count the name
// lookup reads); whatever differs at the next use is matched again, so a room
// renamed, added or deleted, or a pattern edited, by whoever and whenever, is
// seen without anyone having to say so.

#include <cstdint>
#include <vector>

#include "model/Modelo.h"

namespace zel {

struct AulasDeLinea {
  // Every room that one of the line's patterns (AULA0 .. AULA4, the empty
  // ones skipped) names: rooms in index order, each once for every pattern
  // that matches it, as the ID its name is found under (its index when that
  // ID is not a room slot). This is the order the choice tries them in.
  std::vector<int> porPatrones;
  // The rooms (by index, ascending) in use whose name the line's first
  // pattern names, as the occupancy count of the choice reads them.
  std::vector<int> porPrimerPatron;
};

// The kept matches of `linea`. `sello` is a stamp under which neither the
// rooms nor the lines' patterns can change (0 for none): within one stamp a
// line checked once is handed out again without comparing its copy. The
// reference stays valid until the next call.
const AulasDeLinea& AulasCandidatasLinea(const LineaAsig& linea, uint64_t sello = 0);

// How many times the matches of a line were worked out (not found kept)
// since the program started: the tests see with it that the kept ones are
// used and that a change is matched again.
long AulasCandidatasConstruidas();

}  // namespace zel
