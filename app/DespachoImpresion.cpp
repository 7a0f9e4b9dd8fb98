/*
 * Turns a snapshot of the window state into a report choice, and a report choice into a command to
 * run. DecidirImpresion tries the incidents window, then the data view, then the solution view,
 * and leaves the last two to a helper that goes by page name. FabricaInformes::Crear takes the
 * chosen report, gets its name from NombreInforme and runs the target registered under it in the
 * command table.
 */
#include "app/DespachoImpresion.h"

#include <QWidget>

#include "model/TablaComandos.h"
#include "platform/core/Seam.h"

namespace zel {

namespace {

// The comparison is exact, so "TabProfe" and "TabProfes" stay different pages; an empty page name
// matches none of the lists used here.
bool Es(const std::string& pagina, std::initializer_list<const char*> nombres) {
  for (const char* nombre : nombres)
    if (pagina == nombre) return true;
  return false;
}

DecisionImpresion PaginaDatos(const std::string& pagina) {
  DecisionImpresion decision;
  if (pagina == "TabConex") {
    decision.informe = Informe::ConexPrint;
  } else if (Es(pagina, {"TabNomAsg", "TabAsig", "TabAsigProf"})) {
    decision.informe = Informe::ListasPagina;
  } else if (Es(pagina, {"TabProfes", "TabGrupos", "TabAulas"})) {
    decision.informe = Informe::ListasPagina;
    decision.preguntarListaAsig = true;
  } else if (pagina == "TabResPref") {
    decision.informe = Informe::Listasb;
  } else if (pagina == "TabPGA") {
    decision.informe = Informe::Listasc;
  }
  // The departments and comments pages print nothing.
  return decision;
}

// Kept apart from PaginaDatos because both views use the same page names: "TabProfes" gives
// ListasPagina there and HorariosTodos here. The inner page `otros` counts only when `pagina`
// matches none of the first three groups, so "TabColocadas" gives Listasd even if "TabInfHorProf"
// is current inside.
DecisionImpresion PaginaSoluc(const std::string& pagina, const std::string& otros) {
  DecisionImpresion decision;
  if (Es(pagina, {"TabProfe", "TabGrupo", "TabAula"})) {
    decision.informe = Informe::HorariosIndividuales;
  } else if (Es(pagina, {"TabProfes", "TabGrupos", "TabAulas"})) {
    decision.informe = Informe::HorariosTodos;
  } else if (Es(pagina, {"TabSinColocar", "TabColocadas"})) {
    decision.informe = Informe::Listasd;
  } else if (Es(otros, {"TabFijas", "TabMarcadas", "TabNoProhib", "TabNoPrefer", "TabNoAlter",
                        "TabLibres"})) {
    // Any other page, the comments page too, prints the list that is
    // current inside "Otros informes".
    decision.informe = Informe::Listasd;
  } else if (Es(otros, {"TabInfHorProf", "TabProfDisp"})) {
    decision.informe = Informe::ListasE;
  }
  return decision;
}

}  // namespace

// The three listings share one name, so a target cannot tell from the name which table was meant.
std::string NombreInforme(Informe informe) {
  switch (informe) {
    case Informe::Ninguno:
      return {};
    case Informe::ListasIncidencias:
    case Informe::ListasErrores:
    case Informe::ListasPagina:
      return "FormListas";
    case Informe::ConexPrint:
      return "FormConexPrint";
    case Informe::EstructPr:
      return "FormEstructPr";
    case Informe::Listasb:
      return "FormListasb";
    case Informe::Listasc:
      return "FormListasc";
    case Informe::Listasd:
      return "FormListasd";
    case Informe::ListasE:
      return "FormListasE";
    case Informe::HorariosIndividuales:
      return "ImprimirHorariosIndividuales";
    case Informe::HorariosTodos:
      return "ImprimirHorariosTodos";
  }
  return {};
}

DecisionImpresion DecidirImpresion(const EstadoImpresion& estado) {
  DecisionImpresion decision;
  // The incidents window's own print button comes here too: its list wins
  // over whatever view lies behind it.
  if (estado.incidenciasActiva) {
    decision.informe = Informe::ListasIncidencias;
    decision.mostrarPanelPref = true;
    return decision;
  }
  // The data view wins if both view flags are set, and the focus on its errors grid goes before
  // its current page.
  if (estado.gruposDatos) {
    if (estado.erroresConFoco) {
      decision.informe = Informe::ListasErrores;
      decision.mostrarPanelPref = true;
      return decision;
    }
    return PaginaDatos(estado.paginaDatos);
  }
  if (estado.gruposSoluc) return PaginaSoluc(estado.paginaSoluc, estado.paginaOtros);
  return decision;
}

std::unique_ptr<InformeImpresion> FabricaInformes::Crear(Informe informe, QWidget* vista) {
  const std::string nombre = NombreInforme(informe);
  // Ninguno has no name, so the command table is not consulted for it.
  if (nombre.empty()) return nullptr;
  if (HayComandoDe(vista, nombre))
    EjecutarComandoDe(vista, nombre);
  else
    EjecutarComando(nombre);
  return nullptr;
}

namespace {

// Must stay above the seam: objects of one file are constructed in order of definition, and the
// seam is initialised from this one.
FabricaInformes fabricaPorDefecto;
Seam<FabricaInformes> fabricaInstalada{fabricaPorDefecto};

}  // namespace

FabricaInformes& fabricaInformes() { return fabricaInstalada.get(); }
Seam<FabricaInformes>& CosturaFabricaInformes() { return fabricaInstalada; }

}  // namespace zel
