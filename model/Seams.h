#pragma once
// What the model asks of the windows around it: the main window (shell), the
// data view and the solution views. Each is a small interface whose base class
// is a plain stand-in that does nothing (or only the model-side part); the
// application installs its real implementations, tests their own. Message
// boxes, status texts, the progress meter, the cursor, sounds and the
// processing of pending events go through zel::screen()
// (platform/core/Screen.h), not through these.
//
// How every seam is named and installed
// -------------------------------------
// A seam is an interface (or, for a single routine, a function type) the
// code below the windows calls, and that a window or a test replaces. Every
// seam, in every layer, has the same three parts:
//
//   Seam<T>& CosturaX();   // its holder (platform/core/Seam.h): X is the
//                          // seam's name in app/ListaCosturas.h
//   T& x();                // the implementation in force, never null
//                          // (optional; it reads CosturaX().get())
//   Instalada<T> i(CosturaX(), &impl);  // installs `impl` for the lifetime
//                          // of `i` and puts back what was there
//
// - There are no setters: an install goes through the holder, with an
//   `Instalada` object (model/Instalada.h) wherever it has a lifetime, or
//   with CosturaX().set(...), which returns what it replaced, where a test
//   needs the bare step.
// - Until something is installed, and whenever nullptr is installed, a plain
//   stand-in answers: it does nothing, or only the headless part of the job,
//   and never asks the planner anything. A stand-in lives as long as the
//   program, so a call through the accessor is always safe.
// - Whoever installs an implementation restores the previous one before the
//   implementation dies; `Instalada` does both. The program installs its
//   windows through app/InstalacionVentanas.h, tests through
//   tests/support/JuegoGuionizado.h (every seam of the core at once).
// - The platform layer's seams follow the same pattern; only its types keep
//   that layer's English names (Seam, Screen, FileChooser): the screen is
//   CosturaPantalla(), the file dialogs CosturaElectorArchivos().
// - Every seam is named once in app/ListaCosturas.h; both sets above note
//   what they install in a `CosturasInstaladas` record, and a test fails
//   when either forgets one. A new seam is added there (the header says how).

#include <string>
#include <vector>

#include "model/Instalada.h"
#include "model/PaginasDatos.h"
#include "platform/core/Seam.h"

namespace zel {

// The level chosen in the generation wizard (its options RBPrueba, RBMedia1,
// RBMedia2 and RBAlta) and its box CBMostrarCambios.
enum class NivelAsistente { Ninguno, Prueba, Media1, Media2, Alta };
struct EleccionAsistente {
  NivelAsistente nivel = NivelAsistente::Ninguno;
  bool mostrarCambios = false;
};

// The main window.
class ServiciosShell {
 public:
  virtual ~ServiciosShell() = default;

  // Brings the data view up; mode 0 rebuilds the keys first and fills the
  // page tables from the model, mode 1 reads the model back from the tables.
  virtual void MostrarMarcoDatos(int /*modo*/) {}
  // Opens a solution view in the first free of the ten slots.
  virtual void MostrarMarcoSoluc() {}
  // Closes every view and auxiliary window (callers hold ValidacionActiva at 0).
  virtual void CerrarVentanas() {}
  // Closes every solution view and frees its slot; the data view stays
  // (callers hold ValidacionActiva at 0).
  virtual void CerrarMarcosSoluc() {}
  // Captions the main window after ArchivoDatos.
  virtual void ActualizarTitulo() {}
  // Shows the start menu and only the open toolbar group, as while no
  // document is open (an import the planner abandoned).
  virtual void MostrarMenuInicio() {}
  // Empties the errors table (one blank row) and clears HayErrores. An
  // override must clear HayErrores too.
  virtual void ReiniciarErrores();
  // Shows the error pane under the data pages while HayErrores is set.
  virtual void AjustarPaneles() {}
  // Runs the wizard that merges two documents.
  virtual void AbrirAsistenteFundirHorarios() {}
  // Mirrors ReorganizacionAutomatica in the menu item's checked state.
  virtual void MarcarReorganizarAutomatico(bool /*marcado*/) {}
  // Enables or disables the assignment filter button and menu item.
  virtual void HabilitarFiltro(bool /*habilitado*/) {}
  // Whether the generation wizard is being shown.
  virtual bool AsistenteActivo() const { return false; }
  // The level chosen in the generation wizard (Ninguno without a wizard), and
  // hiding the wizard once the generation dialog has taken it.
  virtual EleccionAsistente NivelAsistenteGenerar() const { return {}; }
  virtual void OcultarAsistente() {}
  // The main window's save command: saves the document, asking for a name
  // when it is still anonymous (the generation calls it when the planner
  // asks to save the modified solution first).
  virtual void MSalvarDatosClick() {}
};

// Filter boxes of the assignment page (abbreviation or connection number, or blank).
struct FiltrosAsig {
  std::string asignatura, profesor, grupo, aula, conexion;
};

// The data view.
class ServiciosDatos {
 public:
  virtual ~ServiciosDatos() = default;

  virtual bool MarcoDatosAbierto() const { return false; }
  // Commits every page of the data view into the model.
  virtual void GrabarTodo() {}
  // Rebuilds the assignment table from the model; false when the table
  // refused it (the planner has been told).
  virtual bool CargarTablaAsig() { return true; }
  virtual void CargarTablaAsigProf() {}
  virtual void CrearAsigProfIndeterminados() {}
  // Renumbers N of the current page's table in the displayed order.
  virtual void Renumerar() {}
  virtual void ActualizarPref() {}
  // Copy the current row of the teacher / group / room table into that slot.
  virtual void LeerRegistroProf(int /*ranura*/) {}
  virtual void LeerRegistroGrup(int /*ranura*/) {}
  virtual void LeerRegistroAula(int /*ranura*/) {}

  // Assignment page: its filters, its sort order (index name), and the
  // removal of the filter (boxes emptied, panel hidden, criteria cleared).
  virtual FiltrosAsig Filtros() const { return {}; }
  virtual void QuitarFiltroAsig() {}
  virtual std::string OrdenPaginaAsig() const { return {}; }
  // Making the assignment page the current one.
  virtual void PaginaActualAAsig() {}
  // Page control: the subject-names page active; the teacher-subject page shown.
  virtual void ActivarPaginaNomAsig() {}
  // Makes `pagina` the current page and shows it afresh (its tables read
  // again), whether or not it was current.
  virtual void MostrarPaginaDatos(PaginaMarco /*pagina*/) {}
  virtual void MostrarPaginaAsigProf() {}
  // The "Flexible" label of the connections page: set, and read (the
  // translation of "Flexible" while the current connection is flexible,
  // empty otherwise).
  virtual void PonerEtiquetaFlexible(const std::string& /*texto*/) {}
  virtual std::string EtiquetaFlexible() const { return {}; }
  // The page shown (Ninguna while there is no data view): the one way the
  // core asks which page is active.
  virtual PaginaMarco PaginaActiva() const { return PaginaMarco::Ninguna; }
};

// The room-choice dialog of a hand placement (texts Windows-1252). With no
// room in `aulas` the dialog offers only "Cancelar".
struct PeticionAula {
  std::string aulaActual;          // labAulaActual
  std::string aulasDisponibles;    // labAulasDisp
  std::vector<std::string> aulas;  // CBAula, the first one selected
  bool cualquiera = true;          // CBCualquiera ticked on opening
};
struct EleccionAula {
  int resultado = 2;  // 1 OK, 2 Cancelar (or closed)
  std::string aula;   // the combo's text on OK
  bool cualquiera = false;
};

// The timetable the active solution view shows: 'P' teacher, 'G' group, 'A'
// room, 0 none.
struct EntidadVista {
  char clase = 0;
  int indice = -1;
};

// The solution views and the session panel.
class ServiciosSoluc {
 public:
  virtual ~ServiciosSoluc() = default;

  // Writes the status line of the active solution view's timetable.
  virtual void ActualizarEstadoHorario() {}
  // Whether any of the ten solution-view slots is in use.
  virtual bool HayVistaSolucion() const { return false; }
  // The session panel's two-line description (LSesEditada), when it exists.
  virtual void PonerTextoPanelSesion(const std::string& /*texto*/) {}
  // Shows the room-choice dialog modally; the stand-in cancels.
  virtual EleccionAula SeleccionarAula(const PeticionAula& /*peticion*/) { return {}; }
  // The entity of the active solution view; the stand-in shows none.
  virtual EntidadVista EntidadVistaActiva() const { return {}; }
  // Shows the timetable-structure dialog (insertion and deletion of hours and
  // days) modally once and returns its result: 1 OK, 2 Cancel, 3 abort (the
  // caller shows it again). The stand-in cancels.
  virtual int MostrarEstructuraHorario() { return 2; }
  // Synchronised views: the data view has moved to the teacher ('P'), group
  // ('G') or room ('A') with abbreviation `abrev`. When the main window's
  // CBSincro is ticked, only the docked view is open and it shows the page
  // of that kind, the view orders its table of the kind by ABREV and goes to
  // that abbreviation (staying put when there is none). The caller holds
  // Sincronizando at 1 meanwhile. The stand-in does nothing.
  virtual void SincronizarEntidad(char /*clase*/, const std::string& /*abrev*/) {}
  // A sort button of the data view ordered the kind's tables by `indice`:
  // the active solution view orders its own table of the kind alike.
  virtual void OrdenarEntidades(char /*clase*/, const std::string& /*indice*/) {}
};

// The implementations in force (the stand-ins until others are installed)
// and their seams' holders, installed as described at the top.
ServiciosShell& serviciosShell();
ServiciosDatos& serviciosDatos();
ServiciosSoluc& serviciosSoluc();
Seam<ServiciosShell>& CosturaShell();
Seam<ServiciosDatos>& CosturaDatos();
Seam<ServiciosSoluc>& CosturaSoluc();

// State of the data view that the model reads and writes.
extern int DatosModificados;       // data edits since the last commit
extern int RegistrosModificados;   // rows added or deleted since the last commit
extern int ConexionRedistribuida;  // connection being redistributed, SIN_VALOR none

// Puts the view state above back to its start values (ReiniciarModelo calls it).
void ReiniciarEstadoVistas();

}  // namespace zel
