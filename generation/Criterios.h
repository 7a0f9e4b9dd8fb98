#pragma once
// The soft rules of a placement: whether one session may start at one cell.
// Each check takes a level; level 0 switches it off (prohibitions excepted).
// The relaxation ladder lowers the levels; the fit check calls the checks for
// every member of a ring; the review pass and the scorer call them on placed
// sessions. Nothing here changes the model.
//
// `inicio` is the start cell of the session's ring; the session itself starts
// at inicio + u x Desplazamiento (u = 2 - MediasHoras). Its length is
// Duracion when larger than u, else (NumPiezas - Pieza) x u.

#include <cstdint>

#include "generation/ParametrosMotor.h"
#include "model/Cuadricula.h"
#include "model/Modelo.h"

namespace zel {

// Results of ComprobarProhibiciones.
constexpr int CRITERIO_RECHAZA = 0;
constexpr int CRITERIO_PERMITE = 1;
constexpr int CRITERIO_OBLIGATORIA = 2;  // allowed, and the span touches an 'o' cell

// Contiguity level of the strict mode of the review pass: no gap at all.
constexpr int CONTIGUIDAD_ESTRICTA = 100;

// Availability and preferences of the line and its present group, teacher
// and room. With parametros.Prohibiciones 0 (or the advanced mode) only 'z'
// refuses.
int ComprobarProhibiciones(const Sesion& s, int inicio, int preferencias,
                           const ParametrosMotor& parametros);

// Gaps in the teacher's day (level 1: no new gaps, level 2: gaps must shrink,
// 100: none at all; the distance from the start level parametros.Contiguidad
// leaves room for gaps), and the half-hour pairing of an odd-length session.
int ComprobarHuecos(const Sesion& s, int inicio, int nivel, const ParametrosMotor& parametros);

// The teacher's day maximum and the reachability of the day minimum.
// With a teacher (>= 0) and no session (`s` null, inicio -1): that teacher's
// whole timetable. With a session and a cell: that placement.
int ComprobarMinSesProf(int profesor, const Sesion* s, int inicio, int nivel);

// The days the day-load rule counts (a longer week's further days are not).
constexpr int DIAS_CARGA = 7;
// One day of a teacher's timetable as the day-load rule counts it: the cells
// of the sessions held (type 'G' left out) and how many; 0 and 0 for a day
// the rule does not count or a teacher without a timetable.
void CargaDiaProfesor(int profesor, int dia, int& carga, int& sesiones);
// The rule over a teacher's whole timetable from the loads of its days
// (DIAS_CARGA entries each, as CargaDiaProfesor gives them): the answer of
// ComprobarMinSesProf(profesor, nullptr, -1, nivel), for a count that keeps
// the days and counts again only those that changed.
int ComprobarMinSesProfCargas(int profesor, const int* carga, const int* sesiones, int nivel);

// Heavy subjects in the group's day: the weighted load limit and the
// position rule parametros.AsigPonderacionAlta.
int ComprobarPonderacion(const Sesion& s, int inicio, int nivel, const ParametrosMotor& parametros);

// Shared geometry helpers (cells of the week).
// Cells the session covers. Inline: the fit check asks it for every member
// at every candidate cell.
inline int LongitudSesion(const Sesion& s) {
  const int u = UnidadDuracion();
  return s.Duracion > u ? s.Duracion : (s.NumPiezas - s.Pieza) * u;
}
int CeldaPropia(const Sesion& s, int inicio);  // inicio + u x Desplazamiento
// Effective entities: reassigned, else own, else chosen; SIN_VALOR none.
int GrupoEfectivoMotor(const Sesion& s);
int ProfEfectivoMotor(const Sesion& s);
int AulaEfectivaMotor(const Sesion& s);
// The three at once. Within a placement try they are kept per session of the
// session array with the fields they come from (the criteria ask for them for
// every member at every candidate cell), else worked out as above.
struct EntidadesEfectivas {
  int grupo, prof, aula;
};
EntidadesEfectivas EntidadesEfectivasMotor(const Sesion& s);
// Segment limits of a day from the cuts: fills `inicios` with the first cell
// of every segment (0 first) and returns their number; segment k ends before
// inicios[k + 1] or at the end of the day.
int SegmentosDia(int inicios[8]);

}  // namespace zel
