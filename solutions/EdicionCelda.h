#pragma once
// The hand edits of a timetable cell that the grid's popup menu, the main
// window's solution toolbar and the mouse run: copy, cut and paste of a
// session or free text, fixing and marking, and the drop of a drag. They act
// on the model through the hand-editing operations (generation/
// EdicionOperaciones.h) and end with the refresh of the view's status line
// (serviciosSoluc().ActualizarEstadoHorario()); the windows reload the
// session panel afterwards.
//
// A cell is the view's entity array (Profes, Grupos or Aulas), the entity's
// index, the day (from 0) and the half hour within the day. The session at a
// cell is the one in the entity's occupancy (a room's first layer).

#include "model/Modelo.h"

namespace zel {

struct CeldaVista {
  HorarioEntidad* entidades = nullptr;
  int entidad = -1;
  int dia = 0;
  int media = 0;  // half hour within the day, 0 .. 2 * NumHoras - 1
};

// The session at the cell, -1 when it is empty or names no cell of the week.
int SesionEnCeldaVista(const CeldaVista& celda);
// The free text of the cell's entity at the cell, -1 none.
int TextoEnCeldaVista(const CeldaVista& celda);

// "C&opiar": the cell's session and free text become the stored ones and
// the stored one is described.
void CopiarCelda(const CeldaVista& celda);
// "&Cortar (Quitar)": as copying, and the ring at the cell leaves the
// timetable (its free text stays).
void CortarCelda(const CeldaVista& celda);
// "&Pegar (Poner)": places the stored session (or a copy of the stored free
// text) at the cell, through the change preview when something must give
// way. Returns PonerSesion's answer; a refused or impossible placement
// (PONER_RECHAZADO) changes nothing and refreshes nothing.
int PegarCelda(const CeldaVista& celda);

// "&Fijar", "&Marcar", "Fijar &todo", "Marcar t&odo", "Fijar &horario".
void FijarCelda(const CeldaVista& celda);
void MarcarCelda(const CeldaVista& celda);
void FijarTodoCelda(const CeldaVista& celda);
void MarcarTodoCelda(const CeldaVista& celda);
void FijarHorarioCelda(const CeldaVista& celda);

// What "&Editar" opens the session editor on: the session at the cell, or,
// on an empty cell while the stored session is unplaced, that session (so
// the editor can place it there); and the cell's free text.
struct ObjetoEditor {
  int sesion = -1;
  int texto = -1;
};
ObjetoEditor ObjetoParaEditor(const CeldaVista& celda);

// ---------------------------------------------------------------- the drag
// The origin of a drag, shared by every view: the pressed cell, the session
// and the free text there (-1 none).
extern int DiaOrigen;
extern int MediaHoraOrigen;
extern int EntidadOrigen;
extern int SesionOrigen;
extern int TextoOrigen;

// Records the pressed cell as the origin of a drag.
void AnotarOrigen(const CeldaVista& celda);

// The drop at `destino` (a cell of the week of the view's entity array).
// Nothing happens, and -1 is returned, when the destination has the
// origin's day and half hour (whatever its entity) or the origin holds
// neither session nor free text. Otherwise:
// - a pressed session: its whole ring (the ring of the session pressed, also
//   in a room's upper layers) leaves its start cell and is placed with its
//   start at the destination; refused or impossible, it goes back to its
//   start with the rooms it had chosen, and no session stays current;
// - only a free text: a copy of it is placed at the destination for the
//   entity of the active view; the dragged text stays.
// "Poner desplazadas (&Generar)" places the displaced rings again through
// the generation. Returns PonerSesion's answer.
int SoltarArrastre(const CeldaVista& destino);

}  // namespace zel
