#pragma once
// The session edit dialog's work, without its window: what its "Sesión" tab
// shows for the session in the dialog, which assignment lines its lines grid
// lists, what choosing a line selects, and its buttons. The dialog works on
// the selection state of the model (SesionCelda, TextoLibreCelda,
// SesionActual) and on the edit texts (TextoAsigActual ...), like the
// session panel; the reassignment boxes act through ReasignarSesion on the
// dialog's session.

#include <string>

#include "model/Modelo.h"
#include "solutions/EdicionCelda.h"
#include "solutions/PanelSesion.h"

namespace dbf {
class Cursor;
}

namespace zel {

// The cell the dialog was opened on. A dialog opened from a session list has
// no cell: it cannot write a free text, since a free text needs a cell.
struct CeldaEditor {
  bool conCelda = false;
  CeldaVista celda;
};
extern CeldaEditor CeldaEditorSesion;

// Before opening from a timetable cell: the cell becomes the dialog's and
// the panel's clicked cell.
void AnotarCeldaEditor(const CeldaVista& celda);
// Before opening from a session list: session `sesion` is the one to edit,
// with no free text and no cell.
void PrepararEditorSinCelda(int sesion);

// The "Sesión" tab (Windows-1252 texts) and the state of its controls.
struct ContenidoEditor {
  std::string labNomAsg, labProf, labGrup, labAula, labSesion, labTipo, labdh;
  std::string labProfVar, labAulaVar, labses;
  std::string profLib, grupLib, aulaLib;  // the three reassignment boxes
  bool cajas = false;                     // the boxes take input
  bool disgregar = false;
};
// Describes the stored session (else the stored free text) into the edit
// texts and fills the tab from them and from the dialog's session.
ContenidoEditor MostrarSesionEditada(int sesionDialogo);

// Restricts the lines table (asig.dbf, over its indexes ID, NCON and
// NCONFLEX) to the lines shown with session `sesion`: its flexible
// connection's, else its connection's, else its own line; and leaves the
// table's cursor on the line of the session (the first whose subject and
// group equal the edit texts and whose teacher and room equal them or hold a
// '*'). Without a session the table shows no line. Returns the connection
// shown, SIN_VALOR for none. A line not found in the table leaves it
// unrestricted.
int RestringirLineasEditor(dbf::Cursor& lineas, int sesion);

// A row chosen in the lines grid: its subject, teacher, group and room and
// the first character of its sessions become the edit texts, and the
// session that matches them (the first unplaced one, else any) is found and
// stored. Returns it, -1 none.
struct FilaLineas {
  std::string asig, prof, grup, aula, sesi;
};
int ElegirFilaLineas(const FilaLineas& fila);

// The reassignment boxes applied to the dialog's session while it is not
// placed; a lone "." in the duration text is emptied.
void AplicarReasignacion(int sesionDialogo, const TextosReasignacion& cajas,
                         const TextosReasignacion& etiquetas);

// "&Cerrar": the boxes applied, the session of the edit texts found from the
// dialog's session and made the one to place; every real member of its ring
// that has no teacher of its own and none chosen or reassigned gets a
// candidate teacher. Returns the dialog's session.
int CerrarEditorSesion(int sesionDialogo, const TextosReasignacion& cajas,
                       const TextosReasignacion& etiquetas);
// "&Otra Sesión": the next session of the same subject, group and teacher.
// Returns the dialog's new session.
int OtraSesionEditor(int sesionDialogo, const TextosReasignacion& cajas,
                     const TextosReasignacion& etiquetas);
// "&Buscar Sesión", after the find dialog filled the edit texts: the found
// session's next ring member. Returns the dialog's new session; false in
// `buscada` when nothing was named to search.
int BuscarSesionEditor(int sesionDialogo, const TextosReasignacion& cajas,
                       const TextosReasignacion& etiquetas, bool& buscada);
// "&Limpiar Sesión": no session in the dialog and none to place; the edit
// texts are emptied.
void LimpiarEditorSesion();

}  // namespace zel
