/*
 * Steps through the connections of the document and shows the lines that belong to the current
 * one. Two data sources carry the page: one over TablaConex feeds the navigator and the number in
 * the header, the other over TablaAsigEstruct feeds the grid. A move in the first reaches
 * DataSourceConexDataChange, which has the core follow the change and then redraws the
 * distribution panel. The page counts as set up while the frame's RejillaActual is its grid, and
 * the handlers test that before they act. Focus crossing the border of the grid runs the enter and
 * exit handlers, which switch the edit commands.
 */
#include "dataentry/forms/PaginaConex.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "dataentry/DatosConex.h"
#include "dataentry/EstadoMarco.h"
#include "dataentry/OrdenEntidades.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/EditoresLinea.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/ManejadoresLineas.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/RejillasMarcoDatos.h"
#include "dataentry/forms/TraduccionMarcoDatos.h"
#include "model/Matrices.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbText.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/SearchDialog.h"
#include "storage/ModuloDatos.h"

using zel::Navigator;
using Boton = zel::Navigator::Boton;

// Both data sources must exist before the header and the grid are built, as the widgets are
// constructed on references to them. The callbacks come last because they use grid_.
TPaginaConex::TPaginaConex(TMarcoDatos& marco) : marco_(marco) {
  setObjectName("PaginaConex");
  zel::TablaDatos& conex = zel::DataMod->TablaConex;
  (void)conex.Abrir();
  fuente_ = std::make_unique<zel::DataSource>(conex);
  fuente_->setObjectName("DataSourceConex");
  lineas_ = std::make_unique<zel::DataSource>(zel::DataMod->TablaAsigEstruct);
  lineas_->setObjectName("DataSourceAsigEstruct");

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  raiz->addWidget(CrearCabecera());
  CrearRejilla();
  raiz->addWidget(grid_, 1);

  fuente_->onDataChange = [this](const std::string&) { DataSourceConexDataChange(); };
  fuente_->onUpdateData = [this] { marco_.DataSourcesUpdateData(); };
  // focusChanged reports every focus move in the application, so the handler picks out those that
  // cross the grid's border. In-cell editors are descendants of the grid: going from a cell to its
  // editor counts as staying inside. Either widget may be null, as when the application loses the
  // focus, and then counts as outside.
  foco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    const auto dentro = [this](QWidget* w) {
      return w != nullptr && (w == grid_ || grid_->isAncestorOf(w));
    };
    if (dentro(ahora) && !dentro(antes)) DBGridAsigEstructEnter();
    if (dentro(antes) && !dentro(ahora)) DBGridAsigEstructExit();
  });
}

TPaginaConex::~TPaginaConex() {
  // The widgets going away move the focus: that is no leaving of the grid.
  disconnect(foco_);
  // The widgets go before the data sources they show.
  delete grid_;
  // Members are destroyed before the QWidget base deletes its children, so without this loop the
  // navigator and the number would outlive fuente_. Taking direct children only keeps a nested
  // widget from being deleted twice, once by its parent and once here.
  for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete hijo;
}

// "Nº de Conexión:", the current number, the "Flexible" label and the
// navigator.
QWidget* TPaginaConex::CrearCabecera() {
  auto* barra = new QWidget(this);
  barra->setObjectName("PanelCabeceraConex");
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  auto* etiqueta = new QLabel(zel::cp1252::toUnicode("N\xBA de Conexi\xF3n:"), barra);
  etiqueta->setObjectName("LNConexion");
  fila->addWidget(etiqueta);
  texto_ = new zel::DbText(*fuente_, "ABREV", barra);
  texto_->setObjectName("DBTextConex");
  texto_->setMinimumWidth(40);
  QFont negrita = texto_->font();
  negrita.setBold(true);
  texto_->setFont(negrita);
  fila->addWidget(texto_);
  // Created empty and filled from outside, through EtiquetaFlex.
  lFlex_ = new QLabel(barra);
  lFlex_->setObjectName("LFlex");
  lFlex_->setMinimumWidth(80);
  lFlex_->setFont(negrita);
  fila->addWidget(lFlex_);
  fila->addSpacing(12);
  CrearNavegador();
  navegador_->setParent(barra);
  fila->addWidget(navegador_);
  fila->addStretch(1);
  return barra;
}

void TPaginaConex::CrearNavegador() {
  navegador_ = new Navigator(*fuente_, this);
  navegador_->setObjectName("wwDBNavigatorConex");
  const std::pair<Boton, const char*> pistas[] = {{Boton::First, "Primera conexi\xF3n"},
                                                  {Boton::PriorPage, "Retroceder 10 conexiones"},
                                                  {Boton::Prior, "Conexi\xF3n anterior"},
                                                  {Boton::Next, "Conexi\xF3n siguiente"},
                                                  {Boton::NextPage, "Avanzar 10 conexiones"},
                                                  {Boton::Last, "\xDAltima conexi\xF3n"},
                                                  {Boton::SetBookmark, "Marcar conexi\xF3n actual"},
                                                  {Boton::GotoBookmark, "Ir a conexi\xF3n marcada"},
                                                  {Boton::Search, "Buscar conexi\xF3n"}};
  for (const auto& [boton, pista] : pistas) navegador_->SetHint(boton, pista);
  // The connections come from the lines: none is added or deleted here.
  navegador_->SetVisible(Boton::Insert, false);
  navegador_->SetVisible(Boton::Delete, false);
  // The grid is first put back on EDIFICIO, then the dialog runs modally. It is built at the first
  // search and kept for later ones; the QPointer turns null if the dialog is destroyed, and the
  // next search builds another.
  navegador_->onSearch = [this] {
    wwNavButton42Click();
    if (busqueda_.isNull()) {
      busqueda_ = new zel::SearchDialog(*fuente_, {{"ABREV", "Conexi\xF3n", 6}}, this);
      busqueda_->setObjectName("wwSearchDialogConex");
      busqueda_->setWindowTitle(
          zel::cp1252::toUnicode(TituloListaMarco("wwSearchDialogConex", "Buscar conexi\xF3n")));
    }
    // The language may have changed since the last search.
    busqueda_->SetColumns({{"ABREV", zel::Traducir("SConexion", "Conexi\xF3n"), 6}});
    busqueda_->exec();
  };
}

// The member lines: the nineteen line columns with their in-grid editors and
// the behaviour of every line grid; a line is added only through the edit
// commands, not by the Insert key.
void TPaginaConex::CrearRejilla() {
  grid_ = new zel::Grid(*lineas_, this);
  grid_->setObjectName("DBGridConex");
  grid_->SetColumns(zel::ColumnasLineas(true));
  grid_->SetFixedCols(1);
  grid_->SetAllowInsert(false);
  zel::MarcoRejillas& rejillas = RejillasDe(marco_);
  zel::EnlazarRejilla(*grid_, rejillas, zel::OpcionesRejilla::Lineas());
  editores_ = new zel::EditoresLinea(rejillas, this);
  editores_->Enlazar(*grid_);
  // rejillas refers to the object RejillasDe returned, not to a local copy, so this capture and
  // the one below remain valid after the method ends. A change of data and a change of current
  // cell are reported to the shared line handlers separately.
  lineas_->onDataChange = [&rejillas](const std::string&) {
    zel::DatosLineaCambiados(rejillas, zel::DataMod->TablaAsigEstruct);
  };
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [&rejillas] {
    zel::CeldaLineaCambiada(rejillas, zel::DataMod->TablaAsigEstruct, false);
  });
}

void TPaginaConex::Mostrar() {
  if (marco_.RejillaActual == grid_) return;  // already set up
  extensionesMarcoDatos().OcultarPaneles(marco_);
  // Arriving at the page, the rotations of "Otra combinación" start again.
  std::fill(std::begin(zel::EstadoRotacion), std::end(zel::EstadoRotacion), 0);
  DesactivarEdicion(marco_, marco_.Principal());
  // The preparation runs before RejillaActual becomes this grid, so data changes it raises
  // meanwhile are dropped by DataSourceConexDataChange.
  const bool hay = zel::PrepararPaginaConex();
  marco_.RejillaActual = grid_;
  zel::OcultarColumnasOpcionales();
  grid_->SetColumnVisible("PREF", false);
  grid_->setEnabled(hay);
  grid_->setVisible(hay);
  // With nothing to show, the page still counts as set up: while no other grid takes over, a
  // further Mostrar returns at once, and it is Refrescar that repeats the preparation and can
  // bring the grid back.
  if (!hay) return;
  zel::PonerTitulosOrden(*grid_, zel::CampoOrden(zel::PaginaMarco::Conex));
  grid_->SetCurrentField("EDIFICIO");
}

void TPaginaConex::TrasCambio() { DataSourceConexDataChange(); }

// The frame is active again: a commit of the page meanwhile reopened the
// sub-grid's table unfiltered, so it is set again on the current
// connection's lines.
void TPaginaConex::Refrescar() {
  if (marco_.RejillaActual != grid_) return Mostrar();
  const bool hay = zel::PrepararPaginaConex();
  grid_->setEnabled(hay);
  grid_->setVisible(hay);
}

// Ignored while another page is current, and ended early when CambioConex returns false. Otherwise
// the exit handler runs wherever the focus is, so that rows selected among the former connection's
// lines do not stay selected. The panel is redrawn last, when the new connection is in place.
void TPaginaConex::DataSourceConexDataChange() {
  if (marco_.RejillaActual != grid_) return;
  if (!zel::CambioConex()) return;
  DBGridAsigEstructExit();
  extensionesMarcoDatos().MostrarDistriConex(marco_);
}

// Works on the frame's current grid, whichever page owns it, and does nothing when there is none.
void TPaginaConex::wwNavButton42Click() {
  if (marco_.RejillaActual != nullptr) marco_.RejillaActual->SetCurrentField("EDIFICIO");
}

// The filter is set again before the rows are refreshed, so that the grid reads the new set of
// lines.
void TPaginaConex::RefrescarLineas() {
  zel::FiltrarLineasConex();
  grid_->RefreshRows();
}

// DesactivarEdicion comes first; the three line commands are enabled afterwards so that its effect
// does not undo them.
void TPaginaConex::DBGridAsigEstructEnter() {
  DesactivarEdicion(marco_, marco_.Principal());
  zel::EntrarSubRejilla();
  grid_->SetCurrentField("EDIFICIO");
  for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea"})
    HabilitarEdicion(marco_, marco_.Principal(), orden, true);
}

// Reached both when the focus leaves the grid and when the connection changes. The two core calls
// run even without a current grid; clearing the selection and disabling the commands need one.
// Delete, insert and duplicate, enabled on entry, are not touched here.
void TPaginaConex::DBGridAsigEstructExit() {
  zel::serviciosDatos().ActualizarPref();
  zel::SalirSubRejilla();
  if (marco_.RejillaActual == nullptr) return;
  marco_.RejillaActual->SelectedList().clear();
  marco_.RejillaActual->RefreshRows();
  for (const char* orden : {"MCortar", "MCopiar", "MPegar", "MRecuperarLinea", "MEnviaraDepart"})
    HabilitarEdicion(marco_, marco_.Principal(), orden, false);
}

void EnchufarPaginaConex(TMarcoDatos& marco) {
  marco.EnchufarPagina(zel::PaginaMarco::Conex, new TPaginaConex(marco));
}
