#pragma once
// What the importers share: the common opening and end around their writes,
// and the four master tables of the scratch folder (subject names, groups,
// teachers and rooms) with their copy into the work tables.

#include <string>

#include "interchange/ImportarTablas.h"

namespace zel::importar {

// Empties the model and its sessions, turns half hours off, shows the
// general-parameters dialog (again while it asks to be shown again), sets
// the flags of a loaded, unsaved, unnumbered document, refreshes the title
// and shows "Importando" with the hourglass.
void AperturaImportacion();
// Empties the status text and puts the cursor back.
void CierreImportacion();

// The master tables of the scratch folder.
class Maestras {
 public:
  Maestras();

  // Opens and checks each table that is there; an empty text or the
  // planner's message.
  std::string Comprobar();
  // Fills NOMASG, GRUP, PROF and AULA from the tables that are there; each
  // work table whose source is missing is left as it is. False when a write
  // failed (the planner has been told).
  [[nodiscard]] bool Importar();

  Fuente& Grupos() { return grupos_; }

 private:
  [[nodiscard]] bool ImportarNomAsg();
  [[nodiscard]] bool ImportarGrup();
  [[nodiscard]] bool ImportarProf();
  [[nodiscard]] bool ImportarAula();

  Fuente asignaturas_;
  Fuente grupos_;
  Fuente profesores_;
  Fuente aulas_;
};

}  // namespace zel::importar
