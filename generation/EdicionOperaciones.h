#pragma once
// The operations behind the planner's hand edits of a placed timetable: the
// fixed and marked flags of a ring or of many, taking a ring out, placing the
// current session or free text at a cell after explaining what it costs, and
// the uses of candidate teachers. A cell of a timetable is given by the
// entity array (Grupos, Profes or Aulas), the entity's index, the day (from
// 0) and the half hour within the day; the ring there is the one its
// occupancy holds (a room's first layer). The operations on the ring at a
// cell do nothing when the cell is free.

#include "model/Modelo.h"

namespace zel {

// Answers of PonerSesion.
constexpr int PONER_HECHO = 0;        // placed without a dialog, or nothing to place
constexpr int PONER_NADA_ACTUAL = 1;  // no current session or free text
constexpr int PONER_RECHAZADO = 2;    // impossible or declined; nothing changed
constexpr int PONER_DESPLAZADAS = 6;  // placed; the caller runs "PonerDesplazadas"
constexpr int PONER_ACEPTADO = 200;   // placed after the planner's "&Poner"

// Toggles the fixed (marked) flag of the ring at the cell; the other flag is
// cleared first. Every member takes the clicked session's new state.
void CambiarFija(const HorarioEntidad* entidades, int indice, int dia, int media);
void CambiarMarcada(const HorarioEntidad* entidades, int indice, int dia, int media);
// Every ring of that timetable takes the clicked session's fixed (marked)
// state, with the other flag cleared.
void FijarTodo(const HorarioEntidad* entidades, int indice, int dia, int media);
void MarcarTodo(const HorarioEntidad* entidades, int indice, int dia, int media);
// Every placed session of the school takes the clicked session's fixed state
// (marked cleared); unplaced sessions keep their flags.
void FijarHorario(const HorarioEntidad* entidades, int indice, int dia, int media);
// Takes the ring at the cell out and forgets its chosen rooms. Its chosen
// teachers stay, and with them their uses.
void QuitarSesion(const HorarioEntidad* entidades, int indice, int dia, int media);

// Places SesionActual's ring (or, when it is placed, the first unplaced
// identical one), or TextoLibreActual, at the cell after ExplicaColocacion;
// shows the changes dialog when there is something to report. Callers empty
// record 200 first. Returns one of the PONER_ answers.
int PonerSesion(int dia, int media);

// A '*' line holds one use of its chosen teacher in its teacher-subject line
// while any of its sessions carries that teacher. OcuparProfIndet is called
// after session a was given its chosen teacher by hand, LiberarProfIndet
// before a forgets it: each changes the use only when no other session of
// the line carries that teacher.
void OcuparProfIndet(int a);
void LiberarProfIndet(int a);

}  // namespace zel
