#pragma once
// The one print command of the program (FilePrint): the print items of both
// menus, the print button of the toolbar and the print button of the
// incidents window all come here. Which report runs follows from the state
// of the windows only; DecidirImpresion makes that choice without a window,
// and the main window gathers the state (EstadoImpresion) and carries the
// choice out through the report factory.
//
// Every report form asks for its print settings while it is created and
// tells whether the planner confirmed them (Tag); the preview is shown only
// then, and the form is freed in either case.

#include <memory>
#include <string>

#include "platform/core/Seam.h"

class QWidget;

namespace zel {

enum class Informe {
  Ninguno,
  ListasIncidencias,  // TFormListas over the incidents table
  ListasErrores,      // TFormListas over the errors table
  ListasPagina,       // TFormListas over the focused data page's table
  ConexPrint,         // the connections list
  EstructPr,          // teachers, groups or rooms with their assignment lines
  Listasb,            // the preference-summary grid
  Listasc,            // the teachers x groups x subjects cross table
  Listasd,            // a session list of a solution view
  ListasE,            // teacher timetable report or teacher availability
  HorariosIndividuales,
  HorariosTodos
};

// The name a report's target carries in the command table
// (model/TablaComandos.h): "FormListas" for the three listings,
// "FormConexPrint", "FormEstructPr", "FormListasb", "FormListasc",
// "FormListasd", "FormListasE", "ImprimirHorariosIndividuales",
// "ImprimirHorariosTodos"; empty for Ninguno.
std::string NombreInforme(Informe informe);

// What FilePrint reads of the windows. Page names are the object names of
// the current pages ("TabProfes", "TabSinColocar", ...), empty when none.
struct EstadoImpresion {
  bool gruposDatos = false;        // PanelSBDatos visible: the data view is active
  bool gruposSoluc = false;        // PanelSBSoluc visible: a solution view is active
  bool incidenciasActiva = false;  // the incidents window exists and is the active window
  bool erroresConFoco = false;     // the data view's errors grid has the focus
  std::string paginaDatos;         // the data view's PageControl
  std::string paginaSoluc;         // the solution view's PageControl
  std::string paginaOtros;         // its inner PageControlOtros
};

struct DecisionImpresion {
  Informe informe = Informe::Ninguno;
  // The question "SIncluirListAsig" comes first: Yes gives EstructPr, No
  // gives `informe` (the plain listing of the page's table).
  bool preguntarListaAsig = false;
  // After the listing, the data view refreshes its information panel.
  bool mostrarPanelPref = false;
};

DecisionImpresion DecidirImpresion(const EstadoImpresion& estado);

// A report form, created with its print settings asked.
class InformeImpresion {
 public:
  virtual ~InformeImpresion() = default;
  // Non-zero when the planner confirmed the print settings.
  virtual int Tag() const = 0;
  // The modal preview, from which the planner prints.
  virtual void VistaPrevia() = 0;
};

// Creates the report forms. `vista` is the window printed from: the data
// view, the active solution view or the incidents window. The stand-in runs
// the target that window (or else anyone) registered under the report's
// name in the command table, which asks, previews and prints on its own,
// and returns nullptr; without a target it says that the report is not
// available yet. Installed as every seam is (model/Seams.h).
class FabricaInformes {
 public:
  virtual ~FabricaInformes() = default;
  virtual std::unique_ptr<InformeImpresion> Crear(Informe informe, QWidget* vista);
};
FabricaInformes& fabricaInformes();
Seam<FabricaInformes>& CosturaFabricaInformes();

}  // namespace zel
