/*
 * Builds a page from its DescripcionPagina and keeps it in step with the current row of the page
 * table. The constructor makes the data sources first, then the form, button row and sub-grid that
 * bind to them, and hooks the handlers last. A data change reaches DataSourceDataChange, which
 * asks the core what happened to the row and then sets the boxes, the preference panel and the
 * line commands. Focus crossing the border of the sub-grid runs its enter and exit handlers. The
 * frame's RejillaActual is shared state: while it equals grid_, the page counts as set up.
 */
#include "dataentry/forms/PaginaEntidades.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "dataentry/CambioEntidad.h"
#include "dataentry/OrdenEntidades.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/EditoresLinea.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/FormAnadirEntidades.h"
#include "dataentry/forms/FormAnadirGrupo.h"
#include "dataentry/forms/ManejadoresLineas.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/RejillasMarcoDatos.h"
#include "dataentry/forms/TraduccionMarcoDatos.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbLookupCombo.h"
#include "platform/widgets/DbLookupComboDlg.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/SearchDialog.h"
#include "storage/ModuloDatos.h"

using zel::Navigator;
using Boton = zel::Navigator::Boton;

namespace {

// The vector is a static built on the first call, so the reference stays valid for later callers.
const std::vector<zel::GridColumn>& ColumnasLista() {
  static const std::vector<zel::GridColumn> columnas = {{"ABREV", "Abrev.", 10},
                                                        {"NOMBRE", "Nombre", 30}};
  return columnas;
}

// True for the six buttons that move the cursor from row to row. Insert, Search and the others
// fall to the default, and NavegadorClick handles them apart.
bool EsMovimiento(Boton boton) {
  switch (boton) {
    case Boton::First:
    case Boton::PriorPage:
    case Boton::Prior:
    case Boton::Next:
    case Boton::NextPage:
    case Boton::Last:
      return true;
    default:
      return false;
  }
}

}  // namespace

TPaginaEntidades::TPaginaEntidades(TMarcoDatos& marco, DescripcionPagina descripcion)
    : marco_(marco), d_(std::move(descripcion)) {
  setObjectName(d_.nombre);
  zel::TablaDatos& tabla = zel::TablaPagina(d_.clase);
  (void)tabla.Abrir();
  // The boxes, the navigator and the sub-grid take these sources by reference, so both must exist
  // before any widget is built.
  fuente_ = std::make_unique<zel::DataSource>(tabla);
  fuente_->setObjectName(d_.fuente);
  lineas_ = std::make_unique<zel::DataSource>(zel::DataMod->TablaAsigEstruct);
  lineas_->setObjectName("DataSourceAsigEstruct");

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 4);
  auto* panel = new QWidget(this);
  panel->setObjectName("PanelFicha");
  // CrearFicha adds to ficha_, so the layout must be in place before the call.
  ficha_ = new QGridLayout(panel);
  ficha_->setContentsMargins(0, 0, 0, 0);
  CrearFicha();
  raiz->addWidget(panel);
  raiz->addLayout(CrearBotonera());
  CrearSubRejilla();
  raiz->addWidget(grid_, 1);

  // Hooked only now because DataSourceDataChange uses the navigator, the boxes and the sub-grid,
  // which are null until the steps above have run.
  fuente_->onDataChange = [this](const std::string&) { DataSourceDataChange(); };
  fuente_->onUpdateData = [this] { marco_.DataSourcesUpdateData(); };
  // The signal covers the whole application and either widget may be null. Moving between the grid
  // and a widget inside it, such as a cell editor, has both ends "dentro" and so counts neither as
  // entering nor as leaving.
  foco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    const auto dentro = [this](QWidget* w) {
      return w != nullptr && (w == grid_ || grid_->isAncestorOf(w));
    };
    if (dentro(ahora) && !dentro(antes)) DBGridAsigEstructEnter();
    if (dentro(antes) && !dentro(ahora)) DBGridAsigEstructExit();
  });
}

// The widgets are deleted by hand because Qt would delete them in the base destructor, after the
// member data sources they refer to had already gone.
TPaginaEntidades::~TPaginaEntidades() {
  // The widgets going away move the focus: that is no leaving of the sub-grid.
  disconnect(foco_);
  // The widgets go before the data sources they show.
  delete grid_;
  // findChildren returns its own list, so deleting the children while walking it is sound. The
  // boxes go with their panel.
  for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete hijo;
}

// ---- building ------------------------------------------------------------------

zel::DataSource& TPaginaEntidades::Lista(zel::TablaDatos& tabla) {
  (void)tabla.Abrir();
  // The vector holds pointers, so when it grows the data sources stay where they are and the
  // references already given to look-up boxes remain valid.
  listas_.push_back(std::make_unique<zel::DataSource>(tabla));
  return *listas_.back();
}

// The boxes in two columns of label and box.
void TPaginaEntidades::CrearFicha() {
  // Half the boxes, rounded up, so an odd count leaves the longer column on the left. With 9 boxes
  // there are 5 rows: box 4 goes to row 4, column 0; box 5 to row 0, column 2; box 8 to row 3,
  // column 2.
  const int filas = static_cast<int>((d_.campos.size() + 1) / 2);
  for (std::size_t i = 0; i < d_.campos.size(); ++i) {
    const CampoFicha& c = d_.campos[i];
    QWidget* caja = nullptr;
    switch (c.tipo) {
      case CampoFicha::Tipo::Texto:
        caja = new zel::DbEdit(*fuente_, c.campo, this);
        break;
      case CampoFicha::Tipo::Departamento:
        // The look-up list gets a data source of its own, kept in listas_, so it is separate from
        // the source of the edited row.
        caja = new zel::DbLookupCombo(*fuente_, c.campo, Lista(zel::DataMod->TablaDepart), "DEP",
                                      this);
        break;
      case CampoFicha::Tipo::Tutor: {
        auto* tutor = new zel::DbLookupComboDlg(
            *fuente_, c.campo, Lista(zel::DataMod->TablaProfList), ColumnasLista(), "ABREV", this);
        tutor->SetTitle("Lista de profesores");
        caja = tutor;
        break;
      }
    }
    // Caja finds the box by this name, so the names in the description must be unique within the
    // page.
    caja->setObjectName(c.nombre);
    auto* etiqueta = new QLabel(zel::cp1252::toUnicode(c.etiqueta), this);
    // Named after its box, so that the language file can replace it.
    etiqueta->setObjectName(QStringLiteral("L") + QString::fromLatin1(c.nombre));
    // With a buddy set, a shortcut marked by & in the label moves the focus to the box.
    etiqueta->setBuddy(caja);
    const int fila = static_cast<int>(i) % filas;
    const int columna = static_cast<int>(i) / filas * 2;
    ficha_->addWidget(etiqueta, fila, columna);
    ficha_->addWidget(caja, fila, columna + 1);
  }
  // Columns 1 and 3 hold the boxes, which take up the spare width; the labels in columns 0 and 2
  // do not stretch.
  ficha_->setColumnStretch(1, 1);
  ficha_->setColumnStretch(3, 1);
}

// "Ordenar por:" with the sort buttons, the navigator and the bulk button.
QHBoxLayout* TPaginaEntidades::CrearBotonera() {
  auto* fila = new QHBoxLayout;
  auto* ordenar = new QLabel(QStringLiteral("Ordenar por:"), this);
  ordenar->setObjectName("LOrdenarPor");
  fila->addWidget(ordenar);
  botonesOrden_ = new QButtonGroup(this);
  botonesOrden_->setExclusive(true);
  for (const BotonOrden& b : d_.orden) {
    auto* boton = new QToolButton(this);
    boton->setObjectName(b.nombre);
    boton->setText(zel::cp1252::toUnicode(b.texto));
    boton->setCheckable(true);
    boton->setProperty("Tag", b.tag);
    // The tag doubles as the button's id in the group, so idClicked hands it straight to
    // BOrdenarClick.
    botonesOrden_->addButton(boton, b.tag);
    fila->addWidget(boton);
  }
  // The button is used without a null check, so every description must include a sort button with
  // tag 1.
  botonesOrden_->button(1)->setChecked(true);  // the tables start in N order
  connect(botonesOrden_, &QButtonGroup::idClicked, this, &TPaginaEntidades::BOrdenarClick);
  fila->addSpacing(12);
  navegador_ = new Navigator(*fuente_, this);
  navegador_->setObjectName(d_.navegador);
  // The hints are matched by position: pistas must follow the order of Navigator::Boton.
  for (int i = 0; i < Navigator::kBotones; ++i)
    navegador_->SetHint(static_cast<Boton>(i), d_.pistas[i]);
  navegador_->onClick = [this](Boton boton) { return NavegadorClick(boton); };
  navegador_->onSearch = [this] { Buscar(); };
  fila->addWidget(navegador_);
  fila->addSpacing(12);
  auto* anadir = new QPushButton(zel::cp1252::toUnicode(d_.textoAnadir), this);
  anadir->setObjectName(d_.botonAnadir);
  connect(anadir, &QPushButton::clicked, this, &TPaginaEntidades::BAnadirClick);
  fila->addWidget(anadir);
  fila->addStretch(1);
  return fila;
}

// The line sub-grid: the nineteen line columns with their in-grid editors
// and the behaviour every line grid shares; its rows are never selected.
void TPaginaEntidades::CrearSubRejilla() {
  grid_ = new zel::Grid(*lineas_, this);
  grid_->setObjectName(d_.rejilla);
  grid_->SetColumns(zel::ColumnasLineas(true));
  grid_->SetFixedCols(1);
  // The two lambdas below keep a reference to this object of the frame, so it must outlive the
  // page's sub-grid and line source.
  zel::MarcoRejillas& rejillas = RejillasDe(marco_);
  zel::EnlazarRejilla(*grid_, rejillas, zel::OpcionesRejilla::Lineas());
  editores_ = new zel::EditoresLinea(rejillas, this);
  editores_->Enlazar(*grid_);
  lineas_->onDataChange = [&rejillas](const std::string&) {
    zel::DatosLineaCambiados(rejillas, zel::DataMod->TablaAsigEstruct);
  };
  // The connection belongs to the selection model the grid has at this moment. In Qt, giving a
  // view another model replaces its selection model, and this hook would then have to be made
  // again.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [&rejillas] {
    zel::CeldaLineaCambiada(rejillas, zel::DataMod->TablaAsigEstruct, false);
  });
}

// ---- the page ------------------------------------------------------------------

QWidget* TPaginaEntidades::Caja(const char* nombre) const {
  // The search has to be recursive: the form's grid layout makes the boxes children of PanelFicha,
  // not of the page. Returns null for an unknown name.
  return findChild<QWidget*>(QString::fromLatin1(nombre));
}

// False as well for the groups, a closed table and an empty one; the open and empty tests come
// first so that the field is read only from an existing row.
bool TPaginaEntidades::FilaIndeterminada() const {
  zel::TablaDatos& tabla = zel::TablaPagina(d_.clase);
  return d_.clase != zel::ClaseEntidad::Grupo && tabla.isOpen() && !tabla.isEmpty() &&
         tabla.fieldAsString("ABREV") == "*";
}

// Does nothing when the box is missing or disabled, so callers may ask for a box that EstadoFila
// has switched off.
void TPaginaEntidades::EnfocarCaja(const char* nombre) {
  if (QWidget* caja = Caja(nombre); caja != nullptr && caja->isEnabled()) caja->setFocus();
}

void TPaginaEntidades::HabilitarMarco(const char* nombre, bool habilitado) {
  HabilitarEdicion(marco_, marco_.Principal(), nombre, habilitado);
}

// The work is done only on arrival from another grid. Another page putting its own grid in
// RejillaActual is what makes the next show run in full.
void TPaginaEntidades::Mostrar() {
  if (marco_.RejillaActual == grid_) return;  // already set up
  DesactivarEdicion(marco_, marco_.Principal());
  zel::PrepararPaginaEntidades(d_.clase);
  zel::OcultarColumnasOpcionales();
  // The sub-grid's titles follow the order entry of this page, looked up through PaginaDe.
  zel::PonerTitulosOrden(*grid_, zel::CampoOrden(zel::PaginaDe(d_.clase)));
  marco_.RejillaActual = grid_;
  marco_.EntidadesPagina = zel::EntidadesDe(d_.clase);
  // The rooms page leaves the sub-grid's current column as it was.
  if (d_.clase != zel::ClaseEntidad::Aula) grid_->SetCurrentField("EDIFICIO");
}

void TPaginaEntidades::TrasCambio() { DataSourceDataChange(); }

// The frame is active again. Meanwhile its deactivation, a generation or
// another window may have committed the page, which reopens the sub-grid's
// table unfiltered (every line of the school) and makes the assignment
// table current: the sub-grid is set again on the current row's lines.
void TPaginaEntidades::Refrescar() {
  // Another grid is current, so the full show is due; its early return cannot apply here.
  if (marco_.RejillaActual != grid_) return Mostrar();
  zel::PrepararPaginaEntidades(d_.clase);
}

// After the handler that refused an emptied abbreviation, once the box has
// let go of the row: the delete asks whether to free the name from its lines.
void TPaginaEntidades::BorrarFilaUsada() {
  // A zero timer runs once control is back in the event loop. The page is its context, so the call
  // is dropped if the page dies first, and the table is tested again because its state may have
  // changed meanwhile.
  QTimer::singleShot(0, this, [clase = d_.clase] {
    zel::TablaDatos& tabla = zel::TablaPagina(clase);
    if (tabla.isOpen() && !tabla.isEmpty()) zel::Comprobado(tabla.deleteRecord(), tabla);
  });
}

// Two cases share this handler. For a change within the same row it stops halfway, after
// refreshing the preference title if the record was read; for a new row it goes on to reset
// everything that depends on the row.
void TPaginaEntidades::DataSourceDataChange() {
  const zel::CambioFila cambio = zel::CambioFilaEntidad(d_.clase);
  if (cambio.borrarFila) BorrarFilaUsada();
  // An edited row was written into the model (a new teacher's abbreviation
  // typed over its number): the preference panel's title follows at once.
  if (!cambio.filaNueva && cambio.registroLeido) zel::serviciosDatos().ActualizarPref();
  if (!cambio.filaNueva) return;
  EstadoFila(cambio.indeterminada);
  // The line selection and the commands on it belonged to the previous row, so they are dropped as
  // if the focus had left the sub-grid.
  DBGridAsigEstructExit();
  zel::serviciosDatos().ActualizarPref();
  ListarAsigDeProf();
  // Draws the navigator at once instead of waiting for the next paint event.
  navegador_->repaint();
}

// The boxes of the "*" row are all disabled and it has no preferences; on
// any other row the abbreviation may be changed only while new names are
// allowed. The groups have no such row.
void TPaginaEntidades::EstadoFila(bool indeterminada) {
  // Returning here also leaves the preference panel alone for the groups.
  if (d_.clase == zel::ClaseEntidad::Grupo) return;
  for (const CampoFicha& c : d_.campos)
    if (QWidget* caja = Caja(c.nombre))
      caja->setEnabled(!indeterminada &&
                       (std::string(c.nombre) != d_.cajaAbrev || zel::NoNuevosNombres == 0));
  MostrarPreferencias(!indeterminada);
}

void TPaginaEntidades::MostrarPreferencias(bool mostrar) {
  if (mostrar)
    extensionesMarcoDatos().MostrarPanelPref(marco_);
  else
    extensionesMarcoDatos().OcultarPaneles(marco_);
}

// When OrdenarEntidades returns false, neither the panel nor the focus is touched. On the "*" row
// the focus also stays, since its boxes are disabled.
void TPaginaEntidades::BOrdenarClick(int tag) {
  if (!zel::OrdenarEntidades(d_.clase, tag)) return;
  MostrarPreferencias(true);
  if (d_.clase == zel::ClaseEntidad::Grupo || !FilaIndeterminada()) EnfocarCaja(d_.cajaNumero);
}

bool TPaginaEntidades::NavegadorClick(Boton boton) {
  // Read before the navigator acts, so it describes the row being left. If the move brings a new
  // row, DataSourceDataChange then sets the state for that one.
  const bool indeterminada = FilaIndeterminada();
  if (boton == Boton::Insert) {
    // The cast gives null if the box is not a line edit, and the focus then goes to the number
    // box. It stays put only when a teacher's or room's abbreviation box shows "*".
    auto* abrev = qobject_cast<QLineEdit*>(Caja(d_.cajaAbrev));
    if (d_.clase == zel::ClaseEntidad::Grupo || abrev == nullptr || abrev->text() != "*")
      EnfocarCaja(d_.cajaNumero);
    return true;
  }
  // A search counts as a move only on the teachers page; elsewhere it leaves boxes and panel as
  // they are.
  const bool buscar = boton == Boton::Search && d_.clase == zel::ClaseEntidad::Profesor;
  if (!EsMovimiento(boton) && !buscar) return true;
  if (!indeterminada) {
    // While new names are allowed the boxes are enabled and the abbreviation gets the focus.
    // Otherwise the number box gets it, because EstadoFila keeps the abbreviation of teachers and
    // rooms disabled.
    if (zel::NoNuevosNombres == 0) {
      if (d_.clase != zel::ClaseEntidad::Grupo)
        for (const CampoFicha& c : d_.campos)
          if (QWidget* caja = Caja(c.nombre)) caja->setEnabled(true);
      EnfocarCaja(d_.cajaAbrev);
    } else {
      EnfocarCaja(d_.cajaNumero);
    }
  }
  MostrarPreferencias(!indeterminada);
  return true;
}

// Works on a copy of the described columns. A column whose field has a box takes its title from
// that box's label: on the groups page ABREV uses the label "Abreviatura:" instead of "Abrev.".
// Without a matching label, or with an empty result, the described title stays.
std::vector<zel::GridColumn> TPaginaEntidades::ColumnasBusquedaComoFicha() const {
  std::vector<zel::GridColumn> columnas = d_.columnasBusqueda;
  for (zel::GridColumn& columna : columnas)
    for (const CampoFicha& c : d_.campos) {
      if (columna.field != c.campo) continue;
      const auto* etiqueta =
          findChild<QLabel*>(QStringLiteral("L") + QString::fromLatin1(c.nombre));
      if (etiqueta == nullptr) continue;
      const std::string texto = zel::TituloDeEtiqueta(zel::cp1252::fromUnicode(etiqueta->text()));
      if (!texto.empty()) columna.title = texto;
    }
  return columnas;
}

void TPaginaEntidades::Buscar() {
  // The dialog is built on the first search and then reused. The QPointer turns null if the dialog
  // is destroyed, and the next search builds another.
  if (busqueda_.isNull()) {
    busqueda_ = new zel::SearchDialog(*fuente_, d_.columnasBusqueda, this);
    busqueda_->setObjectName(d_.busqueda);
    busqueda_->setWindowTitle(
        zel::cp1252::toUnicode(TituloListaMarco(d_.busqueda, d_.tituloBusqueda)));
  }
  // The language may have changed since the last search.
  busqueda_->SetColumns(ColumnasBusquedaComoFicha());
  busqueda_->exec();
}

// Each form is created inside the lambda, so it exists only while AnadirEntidades runs that step,
// and is destroyed as soon as Ejecutar returns.
void TPaginaEntidades::BAnadirClick() {
  switch (d_.clase) {
    case zel::ClaseEntidad::Profesor:
      zel::AnadirEntidades(d_.clase,
                           [this] { return TFormAnadirProfes(marco_.Principal()).Ejecutar(); });
      break;
    case zel::ClaseEntidad::Aula:
      zel::AnadirEntidades(d_.clase,
                           [this] { return TFormAnadirAulas(marco_.Principal()).Ejecutar(); });
      break;
    case zel::ClaseEntidad::Grupo:
      zel::AnadirEntidades(d_.clase,
                           [this] { return TFormAnadirGrupo(marco_.Principal()).Ejecutar(); });
      break;
  }
}

// DesactivarEdicion must come first: run after the loop, it could switch off the three commands
// enabled there.
void TPaginaEntidades::DBGridAsigEstructEnter() {
  DesactivarEdicion(marco_, marco_.Principal());
  zel::EntrarSubRejilla();
  grid_->SetCurrentField("EDIFICIO");
  for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea"})
    HabilitarMarco(orden, true);
}

// Runs when the focus leaves the sub-grid and also from DataSourceDataChange on a new row, so it
// must work even if the sub-grid was never entered.
void TPaginaEntidades::DBGridAsigEstructExit() {
  zel::serviciosDatos().ActualizarPref();
  zel::SalirSubRejilla();
  // Without a current grid there is no selection to clear, and the commands below are left as they
  // are.
  if (marco_.RejillaActual == nullptr) return;
  // This acts on the frame's current grid, which need not be this page's. The list is emptied
  // before the refresh so that the rows are redrawn unselected.
  marco_.RejillaActual->SelectedList().clear();
  marco_.RejillaActual->RefreshRows();
  for (const char* orden : {"MCortar", "MCopiar", "MPegar", "MRecuperarLinea", "MEnviaraDepart"})
    HabilitarMarco(orden, false);
}
