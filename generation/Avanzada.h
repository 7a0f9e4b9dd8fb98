#pragma once
// The advanced mode of the placement: the displacement search runs with
// every relaxable criterion off and records, at its top level, every complete
// way of placing the ring as a proposal (a move list and the score of the
// whole timetable as it would be). Up to MAX_PROPUESTAS distinct proposals are
// kept, sorted by score, and the best is applied or the planner chooses one.
//
// The score of a timetable (lower is better), over the model as it stands:
//   gaps         sum over teachers in use of half their gap cells    x PesoHuecos
//   not desired  half of each teacher's occupied 'p', 'x', 'z' cells x PesoPrefer
//   prohibited   half of each teacher's occupied 'x', 'z' cells      x PesoProhib
//   preferences  unfulfilled entries of each teacher's code          x 100
//   day load     teachers failing the day-load rule (when it is on)  x 1000
//   weighting    placed sessions failing it (when PesoPonder != 0)   x PesoPonder
//   alternation  sum of 2 - alternate-days result (when PesoAlter != 0;
//                a session the test does not apply to gives -1)      x PesoAlter
// Halves are integer halves per teacher.

#include "generation/ColocarArbol.h"
#include "generation/ParametrosMotor.h"
#include "model/Combinacion.h"
#include "platform/core/Seam.h"

namespace zel {

// Places ring r (from old cell c in moving modes) in advanced mode. 1 when a
// proposal was applied, 0 otherwise (none found, or the planner stopped or
// took none).
int ColocaAvanzada(int r, int celdaAnterior, const ParametrosMotor& parametros);

// Records the current state of the search tree as a new proposal, scored on
// the current occupancy, unless an equal move list is already stored or the
// table of proposals is full.
void GuardarCombinacion(const NodoBusqueda* nodos, const ParametrosMotor& parametros);

// Scores the current timetable into record COMBINACION_ACTUAL, with the
// weights and criteria of `parametros`; without them, with the parameters in
// force (a view that shows the score of the timetable in memory).
void PuntuarSolucion(const ParametrosMotor& parametros);
void PuntuarSolucion();
// PuntuarSolucion during a run, at the start of every advanced placement,
// with the same result, from the counts kept since the run's earlier
// scorings (PuntuarCambios).
void PuntuarSolucionEnMarcha(const ParametrosMotor& parametros);

// Computes the seven parts and the total of the current timetable into
// `combinacion` (its moves are left alone), counting everything; the counts
// kept during a run are neither used nor touched.
void PuntuarEn(Combinacion& combinacion, const ParametrosMotor& parametros);
// The same result, counted again only where the rings placed or taken away
// since the last scoring can have changed it (CuentaPuntuada.h); the first
// scoring after the kept counts were forgotten (OlvidarPartesPuntuadas: a
// new run, a re-deal) or under other parameters counts everything.
void PuntuarCambios(Combinacion& combinacion, const ParametrosMotor& parametros);

// Called with every proposal GuardarCombinacion stores, once it is scored,
// and with the current timetable's score at the start of every advanced
// placement; the stand-in does nothing. A test compares these scores with
// a whole count through it. The seam's holder is installed as every seam is
// (model/Seams.h).
using FuncionObservadorPropuestas = void(const Combinacion& propuesta,
                                         const ParametrosMotor& parametros);
using ObservadorPropuestas = FuncionObservadorPropuestas*;
Seam<FuncionObservadorPropuestas>& CosturaObservadorPropuestas();

}  // namespace zel
