/*
 * Carries the requests of the shared grid code over to the data view. Apart from HabilitarComando,
 * the methods forward to the frame, to its extensions or to a free function that takes the frame,
 * so the page and the current grid have their one home in the frame. HabilitarComando first turns
 * the command into the object name of a menu entry or button. RejillasDe finds or creates the
 * adapter, which hangs from the frame as a Qt child.
 */
#include "dataentry/forms/RejillasMarcoDatos.h"

#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/FormBuscar.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/PanelPrefMarco.h"

using zel::ComandoDatos;

RejillasMarcoDatos::RejillasMarcoDatos(TMarcoDatos& marco) : QObject(&marco), marco_(marco) {
  // RejillasDe searches by this name; without it each call would add another adapter to the frame.
  setObjectName("RejillasMarcoDatos");
}

zel::PaginaMarco RejillasMarcoDatos::PaginaActual() const { return marco_.PaginaActual(); }

zel::Grid* RejillasMarcoDatos::RejillaActual() const { return marco_.RejillaActual; }

void RejillasMarcoDatos::FijarRejillaActual(zel::Grid* rejilla) { marco_.RejillaActual = rejilla; }

void RejillasMarcoDatos::MostrarPagina(zel::PaginaMarco pagina) { marco_.MostrarPagina(pagina); }

void RejillasMarcoDatos::HabilitarComando(ComandoDatos comando, bool habilitado) {
  auto habilitar = [&](const char* nombre) {
    HabilitarEdicion(marco_, marco_.Principal(), nombre, habilitado);
  };
  switch (comando) {
    case ComandoDatos::Seleccion:
      for (const char* nombre : {"MCortar", "MCopiar", "MBorrar", "MEnviaraDepart"})
        habilitar(nombre);
      break;
    case ComandoDatos::Filtro:
      habilitar("MFiltro");
      break;
    case ComandoDatos::Buscar:
      habilitar("MBuscar");
      break;
    case ComandoDatos::BotonFiltro:
      // The filter button is looked up by its own name among the descendants of the main window;
      // with no main window the command does nothing.
      if (QWidget* principal = marco_.Principal())
        for (QWidget* boton : principal->findChildren<QWidget*>("SpeedButtonFiltro"))
          boton->setEnabled(habilitado);
      break;
    case ComandoDatos::SuprimirLinea:
      habilitar("MSuprimirLinea");
      break;
    case ComandoDatos::InsertarLinea:
      habilitar("MInsertar");
      break;
    case ComandoDatos::DuplicarLinea:
      habilitar("MDuplicarLinea");
      break;
    case ComandoDatos::ReplicarLinea:
      habilitar("MReplicarLinea");
      break;
  }
}

// The leading colons reach the free function; unqualified, the name would find this member, which
// takes no arguments.
void RejillasMarcoDatos::DesactivarEdicion() { ::DesactivarEdicion(marco_, marco_.Principal()); }

void RejillasMarcoDatos::GrabarPaginaActual() { marco_.GrabarPaginaActual(); }

void RejillasMarcoDatos::OcultarPanelesAjenos() { extensionesMarcoDatos().OcultarPaneles(marco_); }

void RejillasMarcoDatos::ActualizarPref() { ::ActualizarPref(marco_); }

void RejillasMarcoDatos::ActualizarTituloBuscar() { BuscarEnTabla(marco_); }

zel::MarcoRejillas& RejillasDe(TMarcoDatos& marco) {
  // The search stops at direct children because the constructor makes the frame itself the parent.
  if (auto* existente =
          marco.findChild<RejillasMarcoDatos*>("RejillasMarcoDatos", Qt::FindDirectChildrenOnly))
    return *existente;
  // The frame owns the new object through Qt's parent link, so the reference holds as long as the
  // frame lives.
  return *new RejillasMarcoDatos(marco);
}
