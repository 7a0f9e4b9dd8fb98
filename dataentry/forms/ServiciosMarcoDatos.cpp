#include "dataentry/forms/ServiciosMarcoDatos.h"

#include <QLabel>
#include <QTabWidget>

#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "platform/core/Cp1252.h"

using zel::PaginaMarco;

void ServiciosMarcoDatos::GrabarTodo() { marco_.GrabarTodo(); }

void ServiciosMarcoDatos::CrearAsigProfIndeterminados() { zel::CrearAsigProfIndeterminados(); }

void ServiciosMarcoDatos::Renumerar() { zel::Renumerar(); }

void ServiciosMarcoDatos::ActualizarPref() { ::ActualizarPref(marco_); }

void ServiciosMarcoDatos::PaginaActualAAsig() { marco_.MostrarPagina(PaginaMarco::Asig); }

void ServiciosMarcoDatos::ActivarPaginaNomAsig() { marco_.MostrarPagina(PaginaMarco::NomAsg); }

// The page on show is set up again as if entered: the tables under it were
// written afresh (the assignment table reopened in its file's order, with no
// filter), and a page keeps its grid's set-up while that grid is current.
void ServiciosMarcoDatos::MostrarPaginaDatos(PaginaMarco pagina) {
  if (pagina == PaginaMarco::Ninguna) return;
  if (pagina == marco_.PaginaActual()) marco_.RejillaActual = nullptr;
  marco_.MostrarPagina(pagina);
}

// The teacher-subject validation only makes the tab visible; the page the
// planner is on stays current.
void ServiciosMarcoDatos::MostrarPaginaAsigProf() {
  marco_.PageControl()->setTabVisible(static_cast<int>(PaginaMarco::AsigProf), true);
}

PaginaMarco ServiciosMarcoDatos::PaginaActiva() const { return marco_.PaginaActual(); }

zel::FiltrosAsig ServiciosMarcoDatos::Filtros() const {
  const TPaginaAsig* asig = PaginaAsigDe(marco_);
  return asig != nullptr ? asig->Filtros() : zel::FiltrosAsig{};
}

void ServiciosMarcoDatos::QuitarFiltroAsig() {
  if (TPaginaAsig* asig = PaginaAsigDe(marco_)) asig->QuitarFiltroAsig();
}

std::string ServiciosMarcoDatos::OrdenPaginaAsig() const {
  return zel::CampoOrden(PaginaMarco::Asig);
}

void ServiciosMarcoDatos::PonerEtiquetaFlexible(const std::string& texto) {
  zel::DatosSinVentana::PonerEtiquetaFlexible(texto);
  if (auto* etiqueta = marco_.findChild<QLabel*>("LFlex"))
    etiqueta->setText(zel::cp1252::toUnicode(texto));
}

std::string ServiciosMarcoDatos::EtiquetaFlexible() const {
  if (auto* etiqueta = marco_.findChild<QLabel*>("LFlex"))
    return zel::cp1252::fromUnicode(etiqueta->text());
  return zel::DatosSinVentana::EtiquetaFlexible();
}
