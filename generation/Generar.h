#pragma once
// The entry point of every automatic placement, and the modes.
//
//   "PonerTodas"        clears the timetable, rebuilds keys, numbering and the
//                       session stack, places every ring, then review passes
//   "PonerNoColocadas"  places every unplaced, unfixed ring
//   "PonerEditada"      places the session captured in SesionPonerEditada
//   "PonerDesplazadas"  places the rings listed in Desplazadas
//   "MoverNoCondic"     moves every placed ring that breaks the criteria
//   "MoverMarcadas"     moves every marked ring
//   "MoverEditada"      moves the session captured in SesionMoverEditada
// Mode names are compared exactly, here at the entry only: inside the engine a
// mode is a ModoGeneracion (ModosGenerar.h). Every mode but "PonerTodas" works
// on a regenerated model (PrepararRegenerar).
//
// EjecutarGenerar runs a generation with its dialog (GenerarDialogo.h);
// GenerarSinPantalla runs the same code path without a window and returns
// what came of it.

#include <cstdint>
#include <string>

#include "generation/GenerarDialogo.h"
#include "generation/ModosGenerar.h"

namespace zel {

// Commits the data view, opens the generation dialog for `modo` (the planner
// presses Generar there), and afterwards opens a solution view and lists the
// incidents. Called only while a document is open. A name that is no mode
// leaves the dialog idle when Generar is pressed. When the assignment table
// cannot be rebuilt from the model (told to the planner) nothing runs.
void EjecutarGenerar(const std::string& modo);
void EjecutarGenerar(ModoGeneracion modo);

// What a headless run came to.
struct [[nodiscard]] ResultadoGenerar {
  bool terminada = false;   // reached its finish; false: did not start, or stopped
  int colocadas = 0;        // real sessions placed afterwards
  int noColocadas = 0;      // real sessions left unplaced
  double puntuacion = 0.0;  // score of the resulting timetable (PuntuarSolucion)
  int incidencias = 0;      // incident rows the run wrote
};

// Headless run of `modo` on the model in memory, through the code path of
// EjecutarGenerar with a silent dialog that has no controls: the run reads
// `parametros` as a fixed record (ParametrosFijos; the planner's parameters
// are left as they are), without time limit per ring and without pause
// after a failure (the run resumes at once with the next ring, as the
// dialog's timer would), the random source is seeded with `semilla` (same
// model, parameters and seed: same timetable), no windows. A full
// generation asks for the warnings of the pre-generation checks only when
// `avisosPrevios` is set. The screen (zel::screen()), the engine host, the
// incidents sink and the backup writer in force are used. `terminada` tells
// whether the run reached its finish (FinGenerar); it is false when the run
// did not start or was stopped (no solution, no lines, failed keys or
// numbering, an edited session that cannot be placed, ...). The other
// figures describe the timetable in memory afterwards.
ResultadoGenerar GenerarSinPantalla(ModoGeneracion modo, uint32_t semilla,
                                    const ParametrosMotor& parametros, bool avisosPrevios = false);
// The same from the option numbers of the dialog's controls, as the dialog
// turns them into parameters for `modo` (ParametrosDeControles, and the
// half-hour setting), with their avisosPrevios.
ResultadoGenerar GenerarSinPantalla(ModoGeneracion modo, uint32_t semilla,
                                    const ParametrosGenerar& opciones);

// Preparation and start of "PonerTodas".
void GenerarTodas();

// Preparation of every other mode: checks there is a solution and lines,
// asks about free texts, and regenerates the model. 1 regenerated; 0 not
// (the caller closes the dialog).
[[nodiscard]] int PrepararRegenerar();

// The single-ring modes.
void ColocarEditada(int s);
void MoverEditadaGen(int s);

// Moves the placed ring of session s elsewhere (never back to its cell); when
// it finds no place it goes back where it was with its chosen room and
// teacher.
void MoverAnillo(int s);

// The regeneration of the model after data changes, which the preparation
// of the modes other than "PonerTodas" runs: Regenerar (model/Regenerar.h)
// unless a test installs another. Returns 1 regenerated, 0 failed.
using FuncionRegenerar = int (*)();
// The seam's holder, installed as every seam is (model/Seams.h).
Seam<int()>& CosturaRegenerar();
int RegenerarModelo();

}  // namespace zel
