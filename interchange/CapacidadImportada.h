#pragma once
// Whether an imported school fits the model. The importers copy every row of
// the interchange tables into the work tables; the data view then reads into
// the model only the rows that fit its capacities. A school larger than that
// is not imported at all, rather than cut short without a word.

#include <string>

namespace zel::importar {

// The planner's message naming each work table (subject names, groups,
// teachers, rooms, assignment lines) that holds more rows than the model
// can take, with how many rows it holds and how many fit; empty when every
// table fits.
std::string ExcesoImportacion();

}  // namespace zel::importar
