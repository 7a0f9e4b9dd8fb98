#pragma once
// Renaming a teacher, group or room everywhere. The model resolves every
// assignment line (and every teacher-subject line) to the entity's record,
// so a changed abbreviation only has to be copied into the texts of the lines
// that point to the record, and the tables that show those lines rebuilt.
//
//   LeerRegistroProf(tabla, id);                        // the row into the record
//   ArrastreEntidad a = LlevarEntidadALineas(ClaseEntidad::Profesor, id);
//
// Only the texts the lines resolve through are rewritten: PROF of the lines
// whose teacher is the record and PR1 .. PR10 of the teacher-subject slots
// that name it; GRUP of the lines of a group; AULA0 of the lines whose single
// room is the room (a line naming it among several rooms resolves to no room
// and keeps its texts). Lines of the undetermined teacher "*" and the
// groups' tutors are not touched.

#include "storage/EventosModelo.h"

namespace zel {

// What a rename rewrote.
struct ArrastreEntidad {
  int lineas = 0;                  // assignment lines pointing to the record
  int asigProf = 0;                // teacher-subject lines with a slot of the record
  bool asigReescrita = false;      // asig.dbf rebuilt from the model
  bool asigProfReescrita = false;  // AsigProf.DBF and AsigDepart.DBF rebuilt
};

// Copies the abbreviation of record `id` of the kind into the lines that
// point to it and rebuilds asig.dbf when a line changed (TablaAsigEstruct is
// reopened as it was: order, filter and row), and AsigProf.DBF followed by
// AsigDepart.DBF when a teacher-subject line changed; then rebuilds keys and
// connections. A record used by no line rewrites nothing. Does nothing for
// an id outside the kind's capacity or a free record.
ArrastreEntidad LlevarEntidadALineas(ClaseEntidad clase, int id);

}  // namespace zel
