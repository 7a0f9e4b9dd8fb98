#pragma once
// Incidents of a generation: at most one row per assignment line with a
// teacher problem (NASIG = line index, TEXTO). The engine writes them through
// this seam; the storage layer installs a table-backed sink, tests and a
// headless run use the in-memory one.
//
// The lines already recorded are kept in memory for the whole run, so that a
// refused candidate cell never searches the table again; VaciarIncidencias
// (at the start of every generation) forgets them with the rows.

#include <string>
#include <vector>

#include "platform/core/Seam.h"

namespace zel {

struct Incidencia {
  int NASIG;
  std::string TEXTO;  // Windows-1252 bytes
};

// Where incident rows go.
class DestinoIncidencias {
 public:
  virtual ~DestinoIncidencias() = default;
  // Empties the incidents table.
  virtual void vaciar() = 0;
  // True when the table already holds a row for the line.
  virtual bool contiene(int linea) = 0;
  // Appends one row.
  virtual void anadir(const Incidencia& incidencia) = 0;
  // Lets go of the table once a run and its incidents list are done with it,
  // so that the work tables can be re-created (a table held open cannot be);
  // the next write opens it again.
  virtual void cerrar() {}
};

// Rows kept in a vector, in the order written.
class IncidenciasEnMemoria : public DestinoIncidencias {
 public:
  void vaciar() override { filas.clear(); }
  bool contiene(int linea) override;
  void anadir(const Incidencia& incidencia) override { filas.push_back(incidencia); }
  std::vector<Incidencia> filas;
};

// The sink in use: the installed one, else a process-wide in-memory one.
DestinoIncidencias& Incidencias();
// The seam's holder, installed as every seam is (model/Seams.h); its
// stand-in is the in-memory sink. The lines remembered for one sink are
// forgotten when another is written to.
Seam<DestinoIncidencias>& CosturaIncidencias();
// The in-memory sink (the stand-in).
IncidenciasEnMemoria& incidenciasEnMemoria();

// Empties the table and the memory of recorded lines.
void VaciarIncidencias();
// Closes the table of the sink in use (DestinoIncidencias::cerrar).
void CerrarIncidencias();
// Empties the in-memory sink and forgets the recorded lines, leaving an
// installed sink alone (the program's reset).
void ReiniciarIncidencias();

// Records the incident of '*' line `linea` whose member session `s` found no
// teacher, once per line: "Compruebe si el profesor de la asignatura " +
// description + " es correcto." for a line without connection, the
// translation of "SNoSufProfes" + " " + the connection number + "." for a
// connected one. Returns 1 when a row was written, 0 when the line had one.
int AnadirIncidenciaProfesor(int linea, int s);

// The incident text of that line and session (as above).
std::string TextoIncidenciaProfesor(int linea, int s);

}  // namespace zel
