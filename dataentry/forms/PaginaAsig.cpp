/*
 * Runs the page where assignment lines are edited in a grid and narrowed by five filter boxes or
 * by a filter dialog. TabAsigShow reopens the table, makes it and the grid the current ones,
 * refills the boxes, applies their filter and then orders and renumbers the rows. Typing in a box
 * leads through CBFiltroChange to ConstruirFiltroAsig, which works on the shared TablaActual, so
 * that pointer must be set first. ErroresEnAsig, the table's filtered state and the dialog's
 * criteria together decide whether the bar and the filter command are available.
 */
#include "dataentry/forms/PaginaAsig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdio>

#include "dataentry/NucleoMarco.h"
#include "dataentry/OrdenTitulo.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/ReglasAsig.h"
#include "dataentry/ReglasRejilla.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/EditoresLinea.h"
#include "dataentry/forms/ManejadoresLineas.h"
#include "model/Modelo.h"
#include "model/Validacion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/FilterDialog.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"

namespace zel {
namespace {

QString Pantalla(const std::string& texto) { return cp1252::toUnicode(texto); }
std::string Texto(const QComboBox* caja) { return cp1252::fromUnicode(caja->currentText()); }

// Every ABREV of a list table, in its order, whatever filter an editor left
// on it.
QStringList Abreviaturas(TablaDatos& lista) {
  // A table that cannot be opened gives an empty list.
  QStringList abreviaturas;
  if (!lista.Abrir()) return abreviaturas;
  const bool filtrada = lista.filtered();
  // The filter is off only while the rows are read; its earlier state is put back afterwards,
  // because an editor may still depend on it.
  lista.setFiltered(false);
  for (int p = 0; p < lista.rowCountInOrder(); ++p)
    abreviaturas << Pantalla(lista.fieldAsStringOf(lista.bookmarkAt(p), "ABREV"));
  lista.setFiltered(filtrada);
  return abreviaturas;
}

// The container is tested separately because isAncestorOf does not count a widget as its own
// ancestor. Null is normal here: Qt reports it when no widget has the focus.
bool Dentro(const QWidget* contenedor, const QWidget* w) {
  return w != nullptr && (w == contenedor || contenedor->isAncestorOf(w));
}

}  // namespace
}  // namespace zel

// The page is one of the data view's, outside the core's namespace; its
// body speaks the core's names.
using namespace zel;

// The order matters: the grid needs the data source and the line editors need the page, and the
// bar must be built before the layout takes it.
TPaginaAsig::TPaginaAsig(MarcoRejillas& marco, QWidget* parent)
    : PaginaEnchufada(parent), marco_(marco), fuente_(DataMod->TablaAsig) {
  setObjectName("TabAsig");
  fuente_.setObjectName("DataSourceAsig");
  rejilla_ = new Grid(fuente_, this);
  rejilla_->setObjectName("DBGridAsig");
  editores_ = new EditoresLinea(marco_, this);
  EnlazarRejillaLineas(*rejilla_, marco_, *editores_, true);

  // The grid's indicator button opens the filter dialog once it holds criteria.
  botonIndicador_ = rejilla_->findChild<QAbstractButton*>();
  if (botonIndicador_ != nullptr) {
    botonIndicador_->setObjectName("DBGridAsigIButton");
    botonIndicador_->setToolTip(Pantalla("Filtro desactivado"));
    botonIndicador_->setEnabled(false);
    // Cuts the button's existing connections, so that a click runs onFiltro and nothing the grid
    // had tied to it.
    botonIndicador_->disconnect();
    connect(botonIndicador_, &QAbstractButton::clicked, this, [this] {
      if (onFiltro) onFiltro();
    });
  }
  dialogoFiltro_ = new FilterDialog(fuente_, ColumnasLineas(false), this);
  dialogoFiltro_->setObjectName("wwFilterDialogAsig");

  ConstruirBarra();
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->setSpacing(0);
  disposicion->addWidget(barra_);
  disposicion->addWidget(rejilla_, 1);

  EnlazarFuenteLineas(fuente_, marco_);
  enfoque_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        // Only crossing the grid's border counts. Going from a cell editor to the grid leaves both
        // flags true and calls nothing; going from the grid to a filter box calls DBGridAsigExit.
        const bool estaba = Dentro(rejilla_, antes), esta = Dentro(rejilla_, ahora);
        if (!estaba && esta) DBGridAsigEnter();
        if (estaba && !esta) DBGridAsigExit();
      });
}

TPaginaAsig::~TPaginaAsig() {
  // The grid and the dialog use the data source, which goes with the page's
  // members, before the children.
  disconnect(enfoque_);
  // Cleared before the deletions, so that a data event raised by them cannot call back into a page
  // being destroyed. The focus connection is cut for the same reason, since deleting a focused
  // grid moves the focus.
  fuente_.onDataChange = nullptr;
  delete dialogoFiltro_;
  delete rejilla_;
}

// Needs barra_ with its layout already in place. currentTextChanged is emitted for typing and
// picking but also for changes made by code, which rellenando_ keeps away from the filter.
QComboBox* TPaginaAsig::Caja(const char* nombre, const char* etiqueta, const char* nombreEtiqueta) {
  auto* texto = new QLabel(Pantalla(etiqueta), barra_);
  texto->setObjectName(nombreEtiqueta);
  auto* caja = new QComboBox(barra_);
  caja->setObjectName(nombre);
  caja->setEditable(true);
  caja->setInsertPolicy(QComboBox::NoInsert);
  caja->setMinimumContentsLength(8);
  texto->setBuddy(caja);
  barra_->layout()->addWidget(texto);
  barra_->layout()->addWidget(caja);
  connect(caja, &QComboBox::currentTextChanged, this, [this] {
    if (!rellenando_) CBFiltroChange();
  });
  return caja;
}

void TPaginaAsig::ConstruirBarra() {
  barra_ = new QFrame(this);
  barra_->setObjectName("Draw3D8");
  barra_->setAutoFillBackground(true);
  barra_->setStyleSheet(
      "#Draw3D8 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3A6EA5, "
      "stop:1 #DCE6F2); } #Draw3D8 QLabel { color: white; font-weight: bold; }");
  auto* fila = new QHBoxLayout(barra_);
  fila->setContentsMargins(6, 3, 6, 3);
  auto* filtro = new QLabel(Pantalla("Filtro-->"), barra_);
  filtro->setObjectName("LFiltro");
  fila->addWidget(filtro);
  cbAsig_ = Caja("CBAsigFiltro", "Asig:", "LAsigFiltro");
  cbGrup_ = Caja("CBGrupFiltro", "Grupo:", "LGrupoFiltro");
  cbProf_ = Caja("CBProfFiltro", "Prof:", "LProfFiltro");
  cbAula_ = Caja("CBAulaFiltro", "Aula:", "LAulaFiltro");
  cbConex_ = Caja("CBConexFiltro", "Conex:", "LConexFiltro");
  fila->addStretch(1);
}

// ---- page shown ------------------------------------------------------------

void TPaginaAsig::TabAsigShow() {
  // A page already current is left as it is, without closing its table or rebuilding its filter.
  if (marco_.RejillaActual() == rejilla_) return;
  TDataMod& m = *DataMod;
  m.TablaAsigEstruct.Cerrar();
  m.TablaAsig.Cerrar();
  Marco().TablaMaestra = nullptr;
  // Set before the filter is built, because ConstruirFiltroAsig works on TablaActual and returns
  // at once when it is null.
  Marco().TablaActual = &m.TablaAsig;
  Comprobado(m.TablaAsig.Abrir(), m.TablaAsig.Archivo());
  Comprobado(m.TablaAsig.setIndex("N"), m.TablaAsig.tableName());
  OcultarColumnasOpcionales();
  marco_.FijarPaginaActual(PaginaMarco::Asig);
  marco_.FijarRejillaActual(rejilla_);

  // Everything goes off first, so no command enabled by the previous page stays on by accident.
  marco_.DesactivarEdicion();
  for (ComandoDatos c :
       {ComandoDatos::Buscar, ComandoDatos::BotonFiltro, ComandoDatos::SuprimirLinea,
        ComandoDatos::InsertarLinea, ComandoDatos::DuplicarLinea, ComandoDatos::ReplicarLinea})
    marco_.HabilitarComando(c, true);
  if (botonIndicador_ != nullptr)
    botonIndicador_->setEnabled(dialogoFiltro_->Criteria().count() > 0);

  // The boxes keep their texts through the refill, and the next call turns those texts into the
  // table's filter again.
  RellenarCajas();
  ConstruirFiltroAsig();
  Comprobado(m.TablaAsig.setIndex(CampoOrden(PaginaMarco::Asig)), m.TablaAsig.tableName());
  // Follows the filter and the index, so the numbers are given in the order just set.
  Renumerar(m.TablaAsig);
  // An empty document starts with one row ready to type (after the ordering,
  // which would otherwise drop the untouched row).
  if (NumLineas == 0 && m.TablaAsig.isEmpty() && m.TablaAsig.state() == dbf::CursorState::Browse &&
      Comprobado(AnadirFilaParaEscribir(m.TablaAsig), m.TablaAsig)) {
    rejilla_->dataModel().refresh();
    rejilla_->SetCurrentField("EDIFICIO");
  }
  marco_.OcultarPanelesAjenos();
  IrAEdificio();
}

// The grid takes the table's new rows at once, so that the editor opened on
// EDIFICIO is not released by a later rebuild of the rows.
void TPaginaAsig::IrAEdificio() {
  rejilla_->dataModel().refresh();
  rejilla_->SetCurrentField("EDIFICIO");
}

void TPaginaAsig::RellenarCajas() {
  // Clearing and filling the boxes changes their texts; without this flag each change would run
  // CBFiltroChange on half-filled boxes.
  rellenando_ = true;
  TDataMod& m = *DataMod;
  const std::pair<QComboBox*, TablaDatos*> cajas[] = {{cbAsig_, &m.TablaNomAsgList},
                                                      {cbProf_, &m.TablaProfList},
                                                      {cbGrup_, &m.TablaGrupList},
                                                      {cbAula_, &m.TablaAulaList}};
  for (const auto& [caja, lista] : cajas) {
    // clear() also empties the edit text, so it is saved and put back, even if it is no longer in
    // the list. The blank first item lets the planner choose no restriction.
    const QString texto = caja->currentText();
    caja->clear();
    caja->addItem(QString());
    caja->addItems(Abreviaturas(*lista));
    caja->setEditText(texto);
  }
  const QString conexion = cbConex_->currentText();
  cbConex_->clear();
  cbConex_->addItem(QString());
  char numero[8];
  // A null Conexiones leaves just the blank item. Only connections with members are listed, under
  // their index in three digits: 7 appears as "007".
  for (int k = 0; k < NUM_CONEXIONES && Conexiones != nullptr; ++k)
    if (Conexiones[k].Miembros != nullptr) {
      std::snprintf(numero, sizeof numero, "%03d", k);
      cbConex_->addItem(QString::fromLatin1(numero));
    }
  cbConex_->setEditText(conexion);
  rellenando_ = false;
}

void TPaginaAsig::TrasCambio() {
  // With errors, both the bar and the command are off. Without them, a filtered table has the bar
  // shown and the command off, criteria on an unfiltered table hide the bar but leave the command
  // on, and otherwise both are available.
  if (ErroresEnAsig) {
    marco_.HabilitarComando(ComandoDatos::Filtro, false);
    barra_->hide();
  } else {
    marco_.HabilitarComando(ComandoDatos::Filtro, true);
    barra_->show();
    if (DataMod->TablaAsig.filtered())
      marco_.HabilitarComando(ComandoDatos::Filtro, false);
    else if (dialogoFiltro_->Criteria().count() > 0)
      barra_->hide();
  }
  if (EsTablaDeLineas(Marco().TablaActual))
    PonerTitulosOrden(*rejilla_, CampoOrden(PaginaMarco::Asig));
}

void TPaginaAsig::Salir() {
  if (DataMod->TablaAsig.isOpen()) GrabarPendiente(DataMod->TablaAsig);
}

// ---- focus -----------------------------------------------------------------

bool TPaginaAsig::FiltradaPorCajas() const {
  // The table may also be filtered by the dialog, so the boxes must yield an expression as well.
  // The zel:: is needed: the plain name would find the member of the same name, which takes no
  // argument.
  return DataMod->TablaAsig.filtered() && !zel::ConstruirFiltroAsig(Filtros()).empty();
}

void TPaginaAsig::DBGridAsigEnter() {
  rejilla_->SetCurrentField("EDIFICIO");
  if (ErroresEnAsig) {
    barra_->hide();
    marco_.HabilitarComando(ComandoDatos::Filtro, false);
    return;
  }
  // A filter from the boxes keeps the bar in view so it can be changed, and blocks the dialog's
  // command.
  if (FiltradaPorCajas()) {
    barra_->show();
    marco_.HabilitarComando(ComandoDatos::Filtro, false);
  } else {
    marco_.HabilitarComando(ComandoDatos::Filtro, true);
    barra_->setVisible(dialogoFiltro_->Criteria().count() == 0);
  }
  marco_.HabilitarComando(ComandoDatos::ReplicarLinea, true);
  marco_.HabilitarComando(ComandoDatos::Buscar, true);
}

void TPaginaAsig::DBGridAsigExit() {
  // Filtering and replicating are offered while the grid has the focus; Buscar is left enabled on
  // the way out.
  marco_.HabilitarComando(ComandoDatos::Filtro, false);
  marco_.HabilitarComando(ComandoDatos::ReplicarLinea, false);
}

// ---- edits -----------------------------------------------------------------

void TPaginaAsig::DataSourceAsigDataChange() { DatosLineaCambiados(marco_, DataMod->TablaAsig); }

void TPaginaAsig::DBGridAsigCellChanged() { CeldaLineaCambiada(marco_, DataMod->TablaAsig, true); }

// ---- filters ---------------------------------------------------------------

FiltrosAsig TPaginaAsig::Filtros() const {
  FiltrosAsig filtros;
  filtros.asignatura = Texto(cbAsig_);
  filtros.profesor = Texto(cbProf_);
  filtros.grupo = Texto(cbGrup_);
  filtros.aula = Texto(cbAula_);
  filtros.conexion = Texto(cbConex_);
  return filtros;
}

void TPaginaAsig::CBFiltroChange() {
  // Pending edits are saved before the rows are filtered and renumbered. The error count is read
  // after that, and with errors present the filter in force stays as it is.
  marco_.GrabarPaginaActual();
  if (ErroresEnAsig) return;
  ConstruirFiltroAsig();
  if (dbf::Cursor* tabla = Marco().TablaActual) {
    Comprobado(tabla->setIndex(CampoOrden(PaginaMarco::Asig)), tabla->tableName());
    Renumerar(*tabla);
  }
  if (DataMod->TablaAsig.filtered()) marco_.HabilitarComando(ComandoDatos::Filtro, false);
}

void TPaginaAsig::ConstruirFiltroAsig() {
  dbf::Cursor* tabla = Marco().TablaActual;
  if (tabla == nullptr) return;
  const std::string expresion = zel::ConstruirFiltroAsig(Filtros());
  // The old filter goes off before the boxes are judged, so emptying them all shows every row
  // again.
  tabla->setFiltered(false);
  if (expresion.empty()) return;
  if (tabla == &DataMod->TablaAsig) {
    // The boxes and the filter dialog exclude each other.
    dialogoFiltro_->ClearAll();
    // Runs before setFilter, so the boxes' expression is the last one put on the table.
    dialogoFiltro_->Apply();
  }
  marco_.HabilitarComando(ComandoDatos::Filtro, false);
  // An expression the table refuses leaves it unfiltered.
  if (tabla->setFilter(expresion)) tabla->setFiltered(true);
}

void TPaginaAsig::QuitarFiltroAsig() {
  // Without the flag, emptying each box would build and apply a filter from those still full. The
  // table's filter is switched off once, at the end.
  rellenando_ = true;
  for (QComboBox* caja : {cbAsig_, cbGrup_, cbProf_, cbAula_, cbConex_}) caja->setEditText({});
  rellenando_ = false;
  barra_->hide();
  dialogoFiltro_->ClearAll();
  if (DataMod->TablaAsig.isOpen()) DataMod->TablaAsig.setFiltered(false);
}

void TPaginaAsig::MostrarFiltroAsig() {
  // With errors present the bar is left as it stands.
  if (ErroresEnAsig == 0) barra_->setVisible(dialogoFiltro_->Criteria().count() == 0);
}

std::string TPaginaAsig::OrdenPaginaAsig() const { return CampoOrden(PaginaMarco::Asig); }

bool TPaginaAsig::PaginaActualEsAsig() const { return marco_.PaginaActual() == PaginaMarco::Asig; }

void TPaginaAsig::PaginaActualAAsig() { marco_.MostrarPagina(PaginaMarco::Asig); }

// ---- errors list -------------------------------------------------------------

void TPaginaAsig::SaltoError(int linea, bool otraPagina, int item) {
  TablaDatos& tabla = DataMod->TablaAsig;
  if (otraPagina) {
    dialogoFiltro_->ClearAll();
    dialogoFiltro_->Apply();
    if (tabla.Abrir()) {
      tabla.setFiltered(false);
      Comprobado(tabla.setIndex(CampoOrden(PaginaMarco::Asig)), tabla.tableName());
      dbf::Cursor* anterior = Marco().TablaActual;
      // Renumerar() is given no table here, so TablaActual is pointed at this one for the call and
      // then restored.
      Marco().TablaActual = &tabla;
      Renumerar();
      Marco().TablaActual = anterior;
    }
  }
  marco_.MostrarPagina(PaginaMarco::Asig);
  if (tabla.isOpen()) {
    tabla.first();
    // `linea` counts from 0: 3 lands on the fourth row, while 0 or a negative value stays on the
    // first.
    if (linea > 0) tabla.moveBy(linea);
  }
  IrAEdificio();
  // The lookup editors close as the cell moves, so the error's own column
  // may be current.
  const int columna = rejilla_->dataModel().columnOfField(CampoDeErrorAsig(item));
  // Otherwise the cursor stays on EDIFICIO, where IrAEdificio has just put it.
  if (columna >= 0 && !rejilla_->isColumnHidden(columna))
    rejilla_->SetCurrentField(CampoDeErrorAsig(item));
  if (tabla.controlsDisabled()) tabla.enableControls();
}
