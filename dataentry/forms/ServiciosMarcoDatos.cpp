#include "dataentry/forms/ServiciosMarcoDatos.h"

#include <QTabWidget>

#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/PanelPrefMarco.h"

using zel::PaginaDatos;
using zel::PaginaMarco;

void ServiciosMarcoDatos::GrabarTodo() { marco_.GrabarTodo(); }

void ServiciosMarcoDatos::CrearAsigProfIndeterminados() { zel::CrearAsigProfIndeterminados(); }

void ServiciosMarcoDatos::Renumerar() { zel::Renumerar(); }

void ServiciosMarcoDatos::ActualizarPref() { ::ActualizarPref(marco_); }

bool ServiciosMarcoDatos::PaginaActualEsAsig() const {
  return marco_.PaginaActual() == PaginaMarco::Asig;
}

void ServiciosMarcoDatos::PaginaActualAAsig() { marco_.MostrarPagina(PaginaMarco::Asig); }

void ServiciosMarcoDatos::ActivarPaginaNomAsig() { marco_.MostrarPagina(PaginaMarco::NomAsg); }

// The teacher-subject validation only makes the tab visible; the page the
// planner is on stays current.
void ServiciosMarcoDatos::MostrarPaginaAsigProf() {
  marco_.PageControl()->setTabVisible(static_cast<int>(PaginaMarco::AsigProf), true);
}

PaginaDatos ServiciosMarcoDatos::PaginaActiva() const {
  switch (marco_.PaginaActual()) {
    case PaginaMarco::NomAsg:
      return PaginaDatos::NomAsg;
    case PaginaMarco::Asig:
      return PaginaDatos::Asig;
    case PaginaMarco::Profes:
      return PaginaDatos::Profes;
    case PaginaMarco::Grupos:
      return PaginaDatos::Grupos;
    case PaginaMarco::Aulas:
      return PaginaDatos::Aulas;
    case PaginaMarco::Conex:
      return PaginaDatos::Conex;
    case PaginaMarco::AsigProf:
      return PaginaDatos::AsigProf;
    default:
      return PaginaDatos::Otra;
  }
}

zel::FiltrosAsig ServiciosMarcoDatos::Filtros() const {
  const zel::PaginaAsig* asig = PaginaAsigDe(marco_);
  return asig != nullptr ? asig->Filtros() : zel::FiltrosAsig{};
}

void ServiciosMarcoDatos::QuitarFiltroAsig() {
  if (zel::PaginaAsig* asig = PaginaAsigDe(marco_)) asig->QuitarFiltroAsig();
}

std::string ServiciosMarcoDatos::OrdenPaginaAsig() const {
  return zel::CampoOrden(PaginaMarco::Asig);
}
