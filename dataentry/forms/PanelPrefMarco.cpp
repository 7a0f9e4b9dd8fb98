/*
 * Manages the single preference panel that the data view's pages share. MostrarPanelPref creates
 * it on first use, shows it and, on most pages, goes on to ActualizarPref, which loads the editor
 * and redraws. CargarPref picks the source by page: the current teacher, group or room, the
 * selected cell of the cross table, or the row of a lines table. The panel pointer is state shared
 * by all these functions, and it can become null between calls, so they test it first.
 */
#include "dataentry/forms/PanelPrefMarco.h"

#include <QLayout>
#include <QPointer>
#include <QTabWidget>

#include "dataentry/CuadroPGA.h"
#include "dataentry/EstadoMarco.h"
#include "dataentry/OrdenEntidades.h"
#include "dataentry/forms/FormPref.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "model/TablaComandos.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/ModuloDatos.h"

using zel::ClasePref;
using zel::PaginaMarco;

namespace {

// A QPointer turns null by itself when the panel is deleted, also when its Qt parent deletes it,
// so the isNull tests stay valid.
QPointer<TFormPref> formPref;

bool PaginaConPanel(PaginaMarco pagina) {
  return pagina == PaginaMarco::Profes || pagina == PaginaMarco::Grupos ||
         pagina == PaginaMarco::Aulas || pagina == PaginaMarco::Asig || pagina == PaginaMarco::PGA;
}

void OcultarPanelesAjenos(TMarcoDatos& marco) {
  QWidget* principal = marco.Principal();
  if (principal == nullptr) return;
  // The panels are looked up by object name, and one that does not exist is skipped.
  for (const char* panel : {"FormColorNomAsg", "FormDistriConex", "FormInfoSesion"})
    if (auto* w = principal->findChild<QWidget*>(panel)) w->hide();
}

void CrearPanel(TMarcoDatos& marco) {
  QWidget* principal = marco.Principal();
  QWidget* info = principal != nullptr ? principal->findChild<QWidget*>("PanelInfo") : nullptr;
  // The parent is PanelInfo if found, else the main window, else the frame itself, so the panel
  // has a parent in each case.
  QWidget* padre = info != nullptr ? info : (principal != nullptr ? principal : &marco);
  formPref = new TFormPref(padre);
  if (info != nullptr && info->layout() != nullptr) info->layout()->addWidget(formPref);
  zel::MarcarFormulario(formPref);
  // A page without preferences never shows the panel, whichever side panel
  // of its own it brings up (or none yet).
  QObject::connect(marco.PageControl(), &QTabWidget::currentChanged, formPref, [&marco] {
    // The panel is the context object of this connection, so the connection ends with it and a
    // newly created panel does not leave two behind.
    if (!PaginaConPanel(marco.PaginaActual())) OcultarPanelPref();
  });
}

// The teacher, group or room table of an entity page, whose current row
// names the entity.
zel::TablaDatos* TablaEntidad(PaginaMarco pagina) {
  zel::TDataMod& datos = *zel::DataMod;
  switch (pagina) {
    case PaginaMarco::Profes:
      return &datos.TablaProf;
    case PaginaMarco::Grupos:
      return &datos.TablaGrup;
    case PaginaMarco::Aulas:
      return &datos.TablaAula;
    default:
      // Null tells CargarPrefEntidad that the page has no entity table.
      return nullptr;
  }
}

// Any page other than teachers and groups gives Aula, so the caller has to rule out the remaining
// pages first, as CargarPrefEntidad does with TablaEntidad.
ClasePref ClaseDePagina(PaginaMarco pagina) {
  return pagina == PaginaMarco::Profes   ? ClasePref::Prof
         : pagina == PaginaMarco::Grupos ? ClasePref::Grup
                                         : ClasePref::Aula;
}

bool HayFila(zel::dbf::Cursor& tabla) { return tabla.isOpen() && !tabla.isEmpty() && !tabla.eof(); }

// The entity page's row: the panel is hidden on the row of the undetermined
// teacher or room "*", which has no preferences.
void CargarPrefEntidad(TMarcoDatos& marco, PaginaMarco pagina) {
  zel::TablaDatos* tabla = TablaEntidad(pagina);
  if (tabla == nullptr || !HayFila(*tabla)) return;
  const std::string abrev = tabla->fieldAsString("ABREV");
  formPref->setVisible(pagina == PaginaMarco::Grupos || abrev != "*");
  formPref->Editor().CargarEntidad(ClaseDePagina(pagina), abrev);
  // With the focus in a lines grid, the line is loaded after the entity. The page is not Asig
  // here, so CargarPrefLinea reads TablaAsigEstruct.
  if (zel::LineasConFoco != 0) CargarPrefLinea(marco);
}

}  // namespace

TFormPref* FormPref() { return formPref.data(); }

void MostrarPanelPref(TMarcoDatos& marco) {
  OcultarPanelesAjenos(marco);
  const PaginaMarco pagina = marco.PaginaActual();
  if (!PaginaConPanel(pagina)) {
    OcultarPanelPref();
    return;
  }
  // Created once and reused until it is freed.
  if (formPref.isNull()) CrearPanel(marco);
  zel::TraducirForm(formPref);
  // Shown before loading, because ActualizarPref does nothing while the panel is hidden.
  formPref->show();
  if (pagina != PaginaMarco::Asig) ActualizarPref(marco);
}

void ActualizarPref(TMarcoDatos& marco) {
  if (zel::DataMod == nullptr || zel::DataMod->CargandoDatos != 0 || zel::DataMod->SinRefresco != 0)
    return;
  if (formPref.isNull() || formPref->isHidden()) return;
  // The order matters: first the editor learns which record it is on, then it loads the
  // preferences, and only then is the panel redrawn.
  CargarPref(marco);
  formPref->Editor().CargarPreferencias();
  formPref->Refrescar();
}

void CargarPref(TMarcoDatos& marco) {
  const PaginaMarco pagina = marco.PaginaActual();
  if (pagina == PaginaMarco::Depart || formPref.isNull() || zel::DataMod == nullptr) return;
  // Reset before the source is looked for, so the early returns below do not leave the previous
  // record in the editor.
  formPref->Editor().Reiniciar();
  if (pagina == PaginaMarco::Asig) {
    if (zel::Marco().TablaActual == nullptr || marco.RejillaActual == nullptr) return;
    if (zel::NoNuevosNombres != 0)
      for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea", "MRecuperarLinea"})
        HabilitarEdicion(marco, marco.Principal(), QString::fromLatin1(orden), true);
    CargarPrefLinea(marco);
    return;
  }
  // The cross table loads the line of its selected cell (an empty cell
  // loads nothing).
  if (pagina == PaginaMarco::PGA) {
    const zel::EstadoPGA& e = zel::PGA();
    const int linea = zel::CeldaPGA(e.FilaSeleccionPGA, e.ColumnaSeleccionPGA);
    // The value is used as an index into Lineas, so both the no-value mark and anything from
    // CapLineas upwards are turned away.
    if (linea == zel::SIN_VALOR || linea >= zel::CapLineas) return;
    const zel::LineaAsig& l = zel::Lineas[linea];
    zel::FilaLineaPref fila;
    fila.asig = l.ASIG;
    fila.id = l.ID;
    fila.grup = l.GRUP;
    fila.prof = l.PROF;
    fila.aula = l.AULA0;
    formPref->Editor().CargarLinea(fila);
    return;
  }
  CargarPrefEntidad(marco, pagina);
}

void CargarPrefLinea(TMarcoDatos& marco) {
  if (formPref.isNull() || zel::DataMod == nullptr) return;
  // The assignment-lines page has its own table; the other pages show their lines from
  // TablaAsigEstruct.
  zel::dbf::Cursor& tabla = marco.PaginaActual() == PaginaMarco::Asig
                                ? static_cast<zel::dbf::Cursor&>(zel::DataMod->TablaAsig)
                                : static_cast<zel::dbf::Cursor&>(zel::DataMod->TablaAsigEstruct);
  if (!HayFila(tabla)) return;
  zel::FilaLineaPref fila;
  fila.asig = tabla.fieldAsString("ASIG");
  fila.id = static_cast<int>(tabla.fieldAsInt("ID"));
  fila.grup = tabla.fieldAsString("GRUP");
  fila.prof = tabla.fieldAsString("PROF");
  std::string campoAula = "AULA0";
  // With undetermined rooms the room block follows the room column the
  // cursor is in.
  if (zel::UsarAulaIndet != 0 && marco.RejillaActual != nullptr) {
    const std::string campo = marco.RejillaActual->CurrentField();
    // Only AULA0 to AULA4 are accepted. With the cursor in AULA3 that column is read; in AULA5,
    // AULA or GRUP the room comes from AULA0.
    if (campo.size() == 5 && campo.rfind("AULA", 0) == 0 && campo[4] >= '0' && campo[4] <= '4')
      campoAula = campo;
  }
  fila.aula = tabla.fieldAsString(campoAula);
  formPref->Editor().CargarLinea(fila);
}

void OcultarPanelPref() {
  if (!formPref.isNull()) formPref->hide();
}

// Deleting a null pointer does nothing, so this may be called with no panel. Afterwards formPref
// is null and the next MostrarPanelPref creates a new one.
void LiberarPanelPref() { delete formPref.data(); }

void RegistrarComandosPref(TMarcoDatos& marco) {
  // The command holds the frame by reference, so it must not run after the frame is destroyed.
  zel::RegistrarComando(
      "MostrarPanelPref", [&marco] { MostrarPanelPref(marco); }, &marco);
}
