#pragma once
// The session panel's work, without its window: what its "Sesión" tab shows
// and enables, its buttons (store, clear, cut, place, split, find), and the
// reassignment of a session's teacher, group or room for that session only.
// The window (solutions/forms/FormInfoSesion.h) reads the boxes, calls these
// and loads itself again.
//
// The selection state lives in the model (model/Modelo.h): SesionSeleccionada
// (the selected session), SesionCelda (the stored one), SesionPanel (the one
// the panel acts on), SesionActual (the one a placing puts down). The
// clicked cell below is the panel's own.

#include <string>

#include "model/Modelo.h"
#include "solutions/EdicionCelda.h"

namespace zel {

// The cell clicked last in a solution view: its entity array and index, the
// day and the half hour within the day.
extern HorarioEntidad* EntidadesPanel;
extern int EntidadPanel;
extern int DiaPanel;
extern int MediaHoraPanel;
void AnotarCeldaPanel(const CeldaVista& celda);

// What the active solution view shows, as far as the panel cares.
enum class PaginaVista {
  Ninguna,  // no solution view
  Otra,     // a page without a timetable (lists, reports, comments)
  Horario,  // one of the six timetable pages
};

// Which session the panel acts on when it is loaded: the selected one, else
// the stored one while no free text is selected; and whether the free text
// tab is worth loading and which tab to bring forward.
struct CargaPanel {
  bool texto = false;   // a free text is selected or stored
  bool sesion = false;  // SesionPanel names a session
  bool pestanaSesion = true;
};
CargaPanel PrepararSeleccionPanel();

// The "Sesión" tab (Windows-1252 texts) and the state of its controls.
struct ContenidoSesion {
  std::string labNomAsg, labProf, labGrup, labAula, labConex, labConexFlex;
  std::string labses, labdh, labProfVar, labAulaVar;
  std::string profLib, grupLib, aulaLib;  // the three reassignment boxes
  bool limpiar = false, disgregar = false, copiar = false, quitar = false, poner = false;
  bool editar = false, cajas = false, pestanaTexto = false;
};
// Describes the stored session (the title strip and the edit texts) and
// fills the tab from the selected session.
ContenidoSesion MostrarSesionActual(PaginaVista pagina);

// "Día: d, Hora: h" of a session's cell, or "Sin colocar"; and the duration
// text after the translated "Sesión actual - Duración :" ("1½" for three
// half hours).
std::string TextoDiaHoraPanel(int celda);
std::string TextoDuracionPanel(const Sesion& s);

// The texts of the three reassignment boxes, and of the labels beside them.
struct TextosReasignacion {
  std::string prof, grupo, aula;
};
// Applies the boxes to SesionPanel while it is unplaced (a placed session is
// left alone): teacher, then group, then room. A box equal to its label
// only clears the session's own reassignment of that kind; another text
// (empty or unknown = none) is written into the session and the pieces of
// its split block, after the planner confirmed each member of the ring that
// already has that entity; No ends the reassignment there. The room also
// goes to the members taught by the session's teacher. A duration edit text
// of a lone "." is emptied in every case.
void ReasignarSesion(const TextosReasignacion& cajas, const TextosReasignacion& etiquetas);

// The buttons of the "Sesión" tab. The window loads itself afterwards.
void PanelEditar();   // the stored session and text become the selected ones
void PanelLimpiar();  // forgets the selected and stored session
void PanelCopiar(const TextosReasignacion& cajas, const TextosReasignacion& etiquetas);
void PanelDisgregar();
// Cut at the view's current cell: a selected session is lifted out (its
// rooms and teachers stay chosen) and stored; without one the cell's
// session is taken out. Refreshes the status line.
void PanelQuitar(const CeldaVista& celda);
// Place at the view's current cell: the stored session (after the boxes are
// applied), or, when the boxes change the selected session's reassignment,
// that session's ring lifted, reassigned and placed there; refused, it goes
// back with its former reassignment. Returns PonerSesion's answer (-1 when
// there was nothing to place).
int PanelPoner(const CeldaVista& celda, const TextosReasignacion& cajas,
               const TextosReasignacion& etiquetas);
// After the find dialog filled the edit texts: applies the boxes and, when a
// subject, group, teacher or room is named, searches from SesionPanel; the
// found session's next ring member becomes selected and stored. False when
// nothing was searched.
bool PanelBuscar(const TextosReasignacion& cajas, const TextosReasignacion& etiquetas);

}  // namespace zel
