/*
 * Runs the page that edits a table of subjects with several teachers per row, each with a number
 * beside it. Mostrar loads the table, makes it and the grid the current ones, sets the commands
 * and the order, and refreshes the grid. From then on, changes reach DataSourceAsigProfDataChange,
 * which marks the document as modified and reads the record into the model. The handlers check the
 * loading flags and the current grid or table first, so they stay quiet while data is loaded or
 * another page is in use.
 */
#include "dataentry/forms/PaginaAsigProf.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QVBoxLayout>
#include <vector>

#include "dataentry/EstadoMarco.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/EditoresLinea.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/RejillasMarcoDatos.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "storage/ModuloDatos.h"

using zel::PaginaMarco;

namespace {

// The order of the columns is a contract with CampoProfesDeColumna: four fixed ones, then a PR and
// NGR pair for each teacher, so counting from 1 PR1 is column 5 and NGR1 is column 6.
std::vector<zel::GridColumn> Columnas() {
  std::vector<zel::GridColumn> columnas = {{"N", "N\xBA", 4, /*readOnly=*/true},
                                           {"ASIG", "Asig", 10},
                                           {"NIVEL", "Nivel", 5},
                                           {"CURSO", "Cur", 5}};
  for (int k = 1; k <= zel::PROFES_POR_ASIG; ++k) {
    columnas.push_back({"PR" + std::to_string(k), "Prof", 6});
    columnas.push_back({"NGR" + std::to_string(k), "NGr", 4});
  }
  return columnas;
}

// True while either flag is non-zero, when changes in the table must not be taken for the
// planner's edits.
bool Ocupado() {
  const zel::TDataMod& datos = *zel::DataMod;
  return datos.CargandoDatos != 0 || datos.SinRefresco != 0;
}

}  // namespace

// `columna` counts from 1. Teachers stand on odd columns: 5 gives (5 - 3) / 2 = 1, PR1, and 23
// gives PR10; even columns hold the NGR fields and return an empty text. The limit 23 must follow
// any change to PROFES_POR_ASIG or to the columns.
std::string CampoProfesDeColumna(int columna) {
  if (columna < 5 || columna > 23 || columna % 2 == 0) return {};
  return "PR" + std::to_string((columna - 3) / 2);
}

TPaginaAsigProf::TPaginaAsigProf(TMarcoDatos& marco) : marco_(marco) {
  setObjectName("PaginaAsigProf");
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigProf;
  fuente_ = std::make_unique<zel::DataSource>(tabla);
  fuente_->setObjectName("DataSourceAsigProf");
  listaProf_ = std::make_unique<zel::DataSource>(zel::DataMod->TablaProfList);
  grid_ = new zel::Grid(*fuente_, this);
  grid_->setObjectName("DBGridAsigDeProf");
  grid_->SetColumns(Columnas());
  grid_->SetFixedCols(1);
  zel::MarcoRejillas& rejillas = RejillasDe(marco_);
  zel::EnlazarRejilla(*grid_, rejillas, zel::OpcionesRejilla::Seleccionables());
  // The subject editor of the assignment page, with its restriction by the
  // row's level and course.
  editores_ = new zel::EditoresLinea(rejillas, this);
  auto* asig = new zel::LookupDialogDelegate(
      editores_->ListaNomAsg(), {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV", grid_);
  asig->setObjectName("wwDBLookupComboDlgNomAsg");
  asig->SetTitle("Nombres de asignaturas");
  asig->onEnter = [this, &rejillas](zel::LookupDialogDelegate& editor) {
    zel::wwDBLookupComboDlgNomAsgEnter(rejillas, editor, editores_->ListaNomAsg());
  };
  grid_->SetColumnDelegate("ASIG", asig);
  // One editor serves all the teacher columns, so it has to be told on entry which PR field it
  // writes.
  profes_ = new zel::LookupDialogDelegate(
      *listaProf_, {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV", grid_);
  profes_->setObjectName("wwDBLookupComboDlgProfes2");
  profes_->SetTitle("Profesores");
  profes_->onEnter = [this](zel::LookupDialogDelegate&) {
    // Qt counts columns from 0 and CampoProfesDeColumna from 1, hence the + 1.
    wwDBLookupComboDlgProfes2Enter(grid_->currentIndex().column() + 1);
  };
  for (int k = 1; k <= zel::PROFES_POR_ASIG; ++k)
    grid_->SetColumnDelegate("PR" + std::to_string(k), profes_);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    // A scroll area reports this position relative to its viewport, so the viewport does the
    // mapping to the screen.
    if (QMenu* menu = marco_.PopupMenu1()) menu->popup(grid_->viewport()->mapToGlobal(punto));
  });
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(grid_);
  fuente_->onDataChange = [this](const std::string&) { DataSourceAsigProfDataChange(); };
  fuente_->onUpdateData = [this] { marco_.DataSourcesUpdateData(); };
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TPaginaAsigProf::DBGridAsigDeProfCellChanged);
}

TPaginaAsigProf::~TPaginaAsigProf() {
  // The grid goes before the data sources it shows.
  delete grid_;
}

void TPaginaAsigProf::OcultarPaneles() {
  extensionesMarcoDatos().OcultarPaneles(marco_);
  if (QWidget* principal = marco_.Principal())
    if (auto* sesion = principal->findChild<QWidget*>("FormInfoSesion")) sesion->hide();
}

void TPaginaAsigProf::Mostrar() {
  // Showing the current page again does nothing, so the table is not reloaded.
  if (marco_.RejillaActual == grid_) return;
  OcultarPaneles();
  // The records that CrearAsigProfIndeterminados added appear.
  zel::CargarTablaAsigProf();
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigProf;
  zel::Marco().TablaActual = &tabla;
  zel::Marco().TablaMaestra = nullptr;
  marco_.RejillaActual = grid_;
  // Turns the edit commands off before the four this page supports are enabled.
  DesactivarEdicion(marco_, marco_.Principal());
  for (const char* orden : {"MBuscar", "MSuprimirLinea", "MInsertar", "MDuplicarLinea"})
    HabilitarEdicion(marco_, marco_.Principal(), orden, true);
  if (tabla.isOpen())
    zel::Comprobado(tabla.setIndex(zel::CampoOrden(PaginaMarco::AsigProf)), tabla.tableName());
  grid_->dataModel().refresh();
}

void TPaginaAsigProf::Refrescar() {
  TabAsigProfEnter();
  Mostrar();
}

void TPaginaAsigProf::TabAsigProfEnter() {
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigProf;
  // A filter left on the table would hide rows from the page, so it is dropped on entry.
  if (tabla.isOpen()) tabla.setFiltered(false);
  OcultarPaneles();
}

void TPaginaAsigProf::DataSourceAsigProfDataChange() {
  if (Ocupado() || marco_.RejillaActual != grid_) return;
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigProf;
  // Data changes also arrive without an edit; only a modified record may mark the document as
  // changed.
  if (!tabla.isOpen() || !tabla.modified()) return;
  zel::DocumentoEnCurso.DatosModificados();
  zel::DatosModificados = 1;
  zel::RegistrosModificados = 1;
  // The record's ID, not its position in the grid, tells the model which entry to read, so sorting
  // does not matter.
  zel::LeerRegistroAsigProf(tabla, static_cast<int>(tabla.fieldAsInt("ID")));
  if (tabla.state() == zel::dbf::CursorState::Edit) grid_->setFocus();
}

void TPaginaAsigProf::DBGridAsigDeProfCellChanged() {
  if (zel::DataMod->CargandoDatos != 0) return;
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigProf;
  if (zel::Marco().TablaActual != &tabla || !tabla.isOpen() || tabla.isEmpty()) return;
  // Only a row whose ASIG is exactly "." is touched: it becomes "-" and is posted at once. The
  // post is skipped if the table refuses the edit or the new value.
  if (tabla.fieldAsString("ASIG") != ".") return;
  if (zel::Comprobado(tabla.edit(), tabla) && tabla.setFieldString("ASIG", "-"))
    zel::GrabarPendiente(tabla);
}

void TPaginaAsigProf::wwDBLookupComboDlgProfes2Enter(int columna) {
  const std::string campo = CampoProfesDeColumna(columna);
  // A column without a teacher field leaves the editor tied to its previous one.
  if (!campo.empty()) profes_->SetDataField(campo);
}

void EnchufarPaginaAsigProf(TMarcoDatos& marco) {
  marco.EnchufarPagina(PaginaMarco::AsigProf, new TPaginaAsigProf(marco));
}
