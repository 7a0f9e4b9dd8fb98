#pragma once
// The reader of the documents written by the early versions ('2' to 'G'),
// installed over the document reader's hook (CosturaLectorVersionAntigua).
// These documents carry the school's data only; their timetable lies in a
// separate solution file that the document commands ask for afterwards.

#include <string>

#include "storage/Documento.h"

namespace zel {

// Comprobar: the file is planned whole (header of fifteen numbers, counts
// against the capacities, 1 to 7 days, 1 to 20 hours, every block inside the
// file) with nothing in memory changed; a refusal shows its message.
// Llenar: on the model Leer has emptied, fills the subject names, groups,
// teachers, rooms, lines, teacher-subject lines, comments and connection
// colours; converts texts from the OEM code page below version 'B'; leaves
// the document loaded without a solution. Returns 1 passed or read, 0 not.
[[nodiscard]] int LeerDocumentoAntiguo(const std::string& ruta, PasoLecturaAntigua paso);

}  // namespace zel
