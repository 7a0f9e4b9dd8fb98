/*
 * Shows the assignment lines of one department in an editable grid, with a list of teachers beside
 * it and totals above. A move in TablaDepart, by navigator or search, leads to Refiltrar, which
 * filters the tables, recomputes the totals and refreshes both grids. An edit in the line grid is
 * copied into its record as soon as the row reports a change, and moving to another cell fills in
 * default values. The data-change handlers stand aside while CargandoDatos or SinRefresco is set,
 * so that the program's own writes and filtering do not come back as user actions. Lines arrive
 * from other pages through MEnviaraDepartClick, registered as a command of the frame.
 */
#include "dataentry/forms/PaginaDepart.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <vector>

#include "dataentry/CuadroPGA.h"
#include "dataentry/DepartamentosPagina.h"
#include "dataentry/EstadoMarco.h"
#include "dataentry/LineasDepart.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/ReglasAsig.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/EditoresLinea.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/RejillasMarcoDatos.h"
#include "dataentry/forms/TraduccionMarcoDatos.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/TablaComandos.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/CheckBoxDelegate.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FixedComboDelegate.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/LookupDialogDelegate.h"
#include "platform/widgets/Navigator.h"
#include "platform/widgets/SearchDialog.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/CamposDeclarados.h"
#include "storage/ModuloDatos.h"

using zel::PaginaMarco;

namespace {

// Grid column of PR1, counting from 1: twelve columns, N to PROFINDET, stand before it. It must
// change together with Columnas() if one is added or removed there.
constexpr int kPrimeraColumnaProf = 13;

std::vector<zel::GridColumn> Columnas() {
  std::vector<zel::GridColumn> columnas = {{"N", "N\xBA", 4, /*readOnly=*/true},
                                           {"MARCA", "Ac~tiva", 4},
                                           {"ASIG", "Asig.", 8},
                                           {"NIVEL", "Nivel", 5},
                                           {"CURSO", "Cur", 4},
                                           {"NHORAS", "Num~Horas", 4},
                                           {"SESI", "Sesiones", 8},
                                           {"TIPO", "Tip", 3},
                                           {"NGRUPOS", "Num~grupos", 5},
                                           {"THORAS", "Total~horas", 5, /*readOnly=*/true},
                                           {"GRUPOS", "Grupos~(separados por comas)", 14},
                                           {"PROFINDET", "Prof~indet", 4}};
  // Each teacher takes three columns in the order PRk, NGRk, GRk, so k = 2 fills columns 16, 17
  // and 18. CampoProfesDeColumnaDepart depends on this step of three.
  for (int k = 1; k <= zel::PROFES_POR_ASIG; ++k) {
    const std::string n = std::to_string(k);
    columnas.push_back({"PR" + n, n + "~Prof.", 6});
    columnas.push_back({"NGR" + n, n + "~NGr", 3});
    columnas.push_back({"GR" + n, n + "~Grupos", 7});
  }
  return columnas;
}

// True while data are being loaded or while this page filters its tables. The data-change handlers
// return on it, which also keeps filtering from calling itself again through the events it raises.
bool Ocupado() {
  const zel::TDataMod& datos = *zel::DataMod;
  return datos.CargandoDatos != 0 || datos.SinRefresco != 0;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
  auto* boton = new QPushButton(zel::cp1252::toUnicode(texto), padre);
  boton->setObjectName(nombre);
  return boton;
}

// The object name matters beyond styling: ElegirDepartamento finds the label LDepartDepart by it
// to take the column title of the search dialog.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto) {
  auto* etiqueta = new QLabel(zel::cp1252::toUnicode(texto), padre);
  etiqueta->setObjectName(nombre);
  return etiqueta;
}

// Whether `tabla` shows assignment lines, whose IDs are line ids.
bool EsTablaDeLineas(const zel::dbf::Cursor* tabla) {
  const zel::TDataMod& datos = *zel::DataMod;
  // Compared by address, so a null table simply gives false and the caller may dereference the
  // pointer after a true result.
  return tabla == &datos.TablaAsig || tabla == &datos.TablaAsigEstruct;
}

}  // namespace

// Column 13 gives PR1; column 16 gives desde = 3 and so PR2; column 14 leaves a remainder of 1 and
// gives an empty string. The test for negative values is needed besides the remainder: column 10
// gives -3, which divides evenly and would yield "PR0".
std::string CampoProfesDeColumnaDepart(int columna) {
  const int desde = columna - kPrimeraColumnaProf;
  if (desde < 0 || desde % 3 != 0 || desde / 3 >= zel::PROFES_POR_ASIG) return {};
  return "PR" + std::to_string(desde / 3 + 1);
}

// The three data sources come first because CrearRejilla and the header build widgets on them.
// listaProf_ serves two of these, the list of teachers at the side and the teacher editor of the
// line grid. The callbacks are set when all the widgets they touch exist.
TPaginaDepart::TPaginaDepart(TMarcoDatos& marco) : marco_(marco) {
  setObjectName("PaginaDepart");
  zel::TDataMod& datos = *zel::DataMod;
  fuenteDepart_ = std::make_unique<zel::DataSource>(datos.TablaDepart);
  fuenteDepart_->setObjectName("DataSourceDepart");
  fuente_ = std::make_unique<zel::DataSource>(datos.TablaAsigDepart);
  fuente_->setObjectName("DataSourceAsigDepart");
  listaProf_ = std::make_unique<zel::DataSource>(datos.TablaProfList);
  listaProf_->setObjectName("DataSourceProfList");
  CrearRejilla();
  gridProfes_ = new zel::Grid(*listaProf_, this);
  gridProfes_->setObjectName("DBGridProfesDepart");
  gridProfes_->SetColumns({{"NOMBRE", "Profesor", 24, /*readOnly=*/true}});
  auto* division = new QSplitter(Qt::Horizontal, this);
  division->addWidget(grid_);
  division->addWidget(gridProfes_);
  division->setStretchFactor(0, 4);
  division->setStretchFactor(1, 1);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(CrearCabecera());
  disposicion->addWidget(division, 1);
  disposicion->addWidget(CrearBotones());
  // A change that names a field is passed over; only one with no field name filters the lines
  // again, so editing a field of the department row does not reload the page.
  fuenteDepart_->onDataChange = [this](const std::string& campo) {
    if (campo.empty()) DataSourceDepartDataChange();
  };
  fuenteDepart_->onUpdateData = [] {
    // Rows the program writes while it loads (CargandoDatos) are not edits.
    if (zel::DataMod != nullptr && zel::DataMod->CargandoDatos) return;
    zel::DocumentoEnCurso.DatosModificados();
    zel::DatosModificados = 1;
  };
  fuente_->onDataChange = [this](const std::string&) { DataSourceAsigDepartDataChange(); };
  fuente_->onUpdateData = [this] { marco_.DataSourcesUpdateData(); };
}

TPaginaDepart::~TPaginaDepart() {
  // The grids go before the data sources they show.
  delete grid_;
  delete gridProfes_;
  // The navigator works on fuenteDepart_, a member, which is destroyed before the QWidget base
  // would delete its remaining children.
  delete navegador_;
}

QWidget* TPaginaDepart::CrearCabecera() {
  auto* cabecera = new QWidget(this);
  auto* fila = new QHBoxLayout(cabecera);
  fila->setContentsMargins(4, 2, 4, 2);
  navegador_ = new zel::Navigator(*fuenteDepart_, cabecera);
  navegador_->setObjectName("wwDBNavigator4");
  // Departments are neither added nor deleted from this navigator.
  navegador_->SetVisible(zel::Navigator::Boton::Insert, false);
  navegador_->SetVisible(zel::Navigator::Boton::Delete, false);
  navegador_->onSearch = [this] { ElegirDepartamento(); };
  fila->addWidget(navegador_);
  fila->addSpacing(16);
  fila->addWidget(Etiqueta(cabecera, "LDepartDepart", "Departamento:"));
  nombre_ = Etiqueta(cabecera, "LDepartDepart2", "");
  fila->addWidget(nombre_);
  fila->addSpacing(16);
  fila->addWidget(Etiqueta(cabecera, "LNumProfDepart", "N\xBA de profesores:"));
  numProfes_ = Etiqueta(cabecera, "LNumProfDepart2", "0");
  zel::MarcarTextoVivo(numProfes_);
  fila->addWidget(numProfes_);
  fila->addSpacing(16);
  fila->addWidget(Etiqueta(cabecera, "LTotalHorasDepart", "Total horas:"));
  totalHoras_ = Etiqueta(cabecera, "LTotalHorasDepart2", "0");
  zel::MarcarTextoVivo(totalHoras_);
  fila->addWidget(totalHoras_);
  fila->addStretch(1);
  return cabecera;
}

QWidget* TPaginaDepart::CrearBotones() {
  auto* panel = new QWidget(this);
  auto* fila = new QHBoxLayout(panel);
  fila->setContentsMargins(4, 2, 4, 2);
  // Ties a button to a method of the page. The two exchange buttons below cannot use it, as they
  // run a command of the frame by name.
  auto conectar = [&](const char* nombre, const char* texto, void (TPaginaDepart::*manejador)()) {
    QPushButton* boton = Boton(panel, nombre, texto);
    connect(boton, &QPushButton::clicked, this, manejador);
    fila->addWidget(boton);
  };
  conectar("BCrearAsignaturas", "Crear Asignaturas desde aqu\xED",
           &TPaginaDepart::BCrearAsignaturasClick);
  conectar("BReconstruirDepart", "Reconstruir l\xEDneas desde Asignaturas",
           &TPaginaDepart::BReconstruirDepartClick);
  fila->addSpacing(12);
  // The exchange with the departments tool belongs to its own window.
  for (const auto& [nombre, texto, comando] :
       {std::tuple{"BExportarDepart", "Exportar hacia TalumaDep", "BExportarDepartClick"},
        std::tuple{"BImportarDepart", "Importar desde TalumaDep", "BImportarDepartClick"}}) {
    QPushButton* boton = Boton(panel, nombre, texto);
    // The command name is copied into the closure under a new name, since before C++20 a
    // structured binding cannot be captured directly, and the click comes long after the loop has
    // ended.
    connect(boton, &QPushButton::clicked, this,
            [this, c = std::string(comando)] { zel::EjecutarComandoDe(&marco_, c); });
    fila->addWidget(boton);
  }
  fila->addSpacing(12);
  conectar("BMarcarDepart", "Activar todas", &TPaginaDepart::BMarcarDepartClick);
  conectar("BDesmarcarDepart", "Desactivar todas", &TPaginaDepart::BDesmarcarDepartClick);
  fila->addStretch(1);
  return panel;
}

void TPaginaDepart::CrearRejilla() {
  grid_ = new zel::Grid(*fuente_, this);
  grid_->setObjectName("DBGridAsigDepart");
  grid_->SetColumns(Columnas());
  grid_->SetFixedCols(1);
  zel::MarcoRejillas& rejillas = RejillasDe(marco_);
  zel::EnlazarRejilla(*grid_, rejillas, zel::OpcionesRejilla::Seleccionables());
  // Ticked cells are stored as "T" and cleared ones as "F", here and in PROFINDET.
  grid_->SetColumnDelegate("MARCA", new zel::CheckBoxDelegate("T", "F", grid_));
  grid_->SetColumnDelegate("PROFINDET", new zel::CheckBoxDelegate("T", "F", grid_));
  auto* tipo = new zel::FixedComboDelegate(zel::ElementosTipoHora(), grid_);
  tipo->setObjectName("wwDBComboBoxTipoHora3");
  grid_->SetColumnDelegate("TIPO", tipo);
  editores_ = new zel::EditoresLinea(rejillas, this);
  auto* asig = new zel::LookupDialogDelegate(
      editores_->ListaNomAsg(), {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV", grid_);
  asig->setObjectName("wwDBLookupComboDlgNomAsg2");
  asig->SetTitle("Nombres de asignaturas");
  // On entry the subject editor is prepared through the handler shared with the line grids,
  // working on the list that editores_ holds.
  asig->onEnter = [this, &rejillas](zel::LookupDialogDelegate& editor) {
    zel::wwDBLookupComboDlgNomAsgEnter(rejillas, editor, editores_->ListaNomAsg());
  };
  grid_->SetColumnDelegate("ASIG", asig);
  // One editor object serves all the PRk columns. It can be bound to one field at a time, so each
  // entry binds it again to the column being edited; without that a choice would go to the field
  // used before.
  profes_ = new zel::LookupDialogDelegate(
      *listaProf_, {{"ABREV", "Abrev", 10}, {"NOMBRE", "Nombre", 30}}, "ABREV", grid_);
  profes_->setObjectName("wwDBLookupComboDlgProfes3");
  profes_->SetTitle("Profesores");
  profes_->onEnter = [this](zel::LookupDialogDelegate&) {
    // Qt numbers columns from 0 and CampoProfesDeColumnaDepart from 1: PR1 is index 12 here and
    // column 13 there.
    wwDBLookupComboDlgProfes3Enter(grid_->currentIndex().column() + 1);
  };
  for (int k = 1; k <= zel::PROFES_POR_ASIG; ++k)
    grid_->SetColumnDelegate("PR" + std::to_string(k), profes_);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    // The menu belongs to the frame and may be missing, in which case a right click does nothing.
    if (QMenu* menu = marco_.PopupMenu1()) menu->popup(grid_->viewport()->mapToGlobal(punto));
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TPaginaDepart::DBGridAsigDepartCellChanged);
}

// The department is always read from the current row of TablaDepart and never kept in a field of
// the page. A closed or empty table gives an empty string.
std::string TPaginaDepart::DepartamentoActual() const {
  zel::TablaDatos& tabla = zel::DataMod->TablaDepart;
  if (!tabla.isOpen() || tabla.isEmpty()) return {};
  return tabla.fieldAsString("DEP");
}

void TPaginaDepart::Mostrar() {
  // Already the current page: the filter and the selected cell are left as they are.
  if (marco_.RejillaActual == grid_) return;
  zel::TDataMod& datos = *zel::DataMod;
  DesactivarEdicion(marco_, marco_.Principal());
  extensionesMarcoDatos().OcultarPaneles(marco_);
  if (QWidget* principal = marco_.Principal())
    if (auto* sesion = principal->findChild<QWidget*>("FormInfoSesion")) sesion->hide();
  marco_.RejillaActual = grid_;
  grid_->SetCurrentField("NHORAS");
  // Filtering can move both tables. With SinRefresco set, the events this raises are ignored
  // instead of starting a Refiltrar inside this one, and the grids are refreshed once at the end.
  datos.SinRefresco = 1;
  const std::string departamento = zel::DepartamentoInicial();
  // The frame's current table must be this one for DBGridAsigDepartCellChanged to act; the
  // department table is recorded as its master.
  zel::Marco().TablaActual = &datos.TablaAsigDepart;
  zel::Marco().TablaMaestra = &datos.TablaDepart;
  zel::FiltrarDepartamento(departamento);
  for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea"})
    HabilitarEdicion(marco_, marco_.Principal(), orden, true);
  ResumenDepart();
  datos.SinRefresco = 0;
  grid_->dataModel().refresh();
  gridProfes_->dataModel().refresh();
}

// Applies the filter for the department on the current row of TablaDepart. The former value of
// SinRefresco is put back rather than 0, so that a caller which had already set it stays
// protected.
void TPaginaDepart::Refiltrar() {
  zel::TDataMod& datos = *zel::DataMod;
  const int antes = datos.SinRefresco;
  datos.SinRefresco = 1;
  zel::FiltrarDepartamento(DepartamentoActual());
  ResumenDepart();
  datos.SinRefresco = antes;
  grid_->dataModel().refresh();
  gridProfes_->dataModel().refresh();
}

void TPaginaDepart::DataSourceDepartDataChange() {
  if (Ocupado() || marco_.RejillaActual != grid_) return;
  // Without departments there is no row to filter by, and the lines stay as they were.
  if (zel::DataMod->TablaDepart.isEmpty()) return;
  Refiltrar();
}

// All three labels come from one computation for the current department, so name, number of
// teachers and hours agree with each other.
void TPaginaDepart::ResumenDepart() {
  const std::string departamento = DepartamentoActual();
  const zel::ResumenDepartamento resumen = zel::ResumenDepart(departamento);
  nombre_->setText(zel::cp1252::toUnicode(resumen.nombre));
  numProfes_->setText(QString::number(resumen.profesores));
  totalHoras_->setText(QString::fromStdString(zel::TextoHoras(resumen.horas)));
}

void TPaginaDepart::DataSourceAsigDepartDataChange() {
  if (Ocupado() || marco_.RejillaActual != grid_) return;
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigDepart;
  // Moving the cursor raises the same event as typing. Only a row with changes not yet posted goes
  // on, so browsing does not mark the document as modified.
  if (!tabla.isOpen() || !tabla.modified()) return;
  zel::DocumentoEnCurso.DatosModificados();
  zel::DatosModificados = 1;
  zel::RegistrosModificados = 1;
  // The ID field tells which record receives the row. Reading it at once keeps the model in step
  // before the row is posted.
  zel::LeerRegistroAsigDepart(tabla, static_cast<int>(tabla.fieldAsInt("ID")));
}

// Completes the row when the current cell changes. It leaves at once if a load is under way, if
// the frame is working on another table or if there are no lines.
void TPaginaDepart::DBGridAsigDepartCellChanged() {
  zel::TDataMod& datos = *zel::DataMod;
  if (datos.CargandoDatos != 0) return;
  zel::TablaDatos& tabla = datos.TablaAsigDepart;
  if (zel::Marco().TablaActual != &tabla || !tabla.isOpen() || tabla.isEmpty()) return;
  // The writes below would otherwise come back through DataSourceAsigDepartDataChange. No return
  // may be placed between here and the reset at the end, or the page would go on ignoring edits.
  datos.CargandoDatos = 1;
  // A pending edit goes into its record first, so that the totals shown above already count it.
  if (tabla.modified()) {
    zel::LeerRegistroAsigDepart(tabla, static_cast<int>(tabla.fieldAsInt("ID")));
    ResumenDepart();
  }
  // A subject typed as a lone "." is stored as "-". The chain stops at the first step that fails:
  // the field is written only if the row could be put in edit, and posted only if the field was
  // written.
  if (tabla.fieldAsString("ASIG") == "." && zel::Comprobado(tabla.edit(), tabla) &&
      tabla.setFieldString("ASIG", "-"))
    zel::GrabarPendiente(tabla);
  // Once the hours are given and no sessions have been entered, a default division is derived from
  // the hours. Sessions already typed are never replaced, even if the hours change later.
  const std::string horas = tabla.fieldAsString("NHORAS");
  if (!horas.empty() && tabla.fieldAsString("SESI").empty() &&
      zel::Comprobado(tabla.edit(), tabla) &&
      tabla.setFieldString("SESI", zel::SesionesPorDefecto(horas))) {
    zel::GrabarPendiente(tabla);
    // Read a second time, because the read at the top of the method took place before SESI was
    // filled in.
    zel::LeerRegistroAsigDepart(tabla, static_cast<int>(tabla.fieldAsInt("ID")));
  }
  datos.CargandoDatos = 0;
}

// Binds the shared teacher editor to the field of the given column; for a column that holds no
// teacher the former binding stays.
void TPaginaDepart::wwDBLookupComboDlgProfes3Enter(int columna) {
  const std::string campo = CampoProfesDeColumnaDepart(columna);
  if (!campo.empty()) profes_->SetDataField(campo);
}

void TPaginaDepart::BCrearAsignaturasClick() {
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigDepart;
  // The row still being edited is posted first, so that the subjects are created from what the
  // user sees.
  if (tabla.isOpen()) zel::GrabarPendiente(tabla);
  zel::CrearAsignaturasDepart(DepartamentoActual());
  grid_->dataModel().refresh();
}

void TPaginaDepart::BReconstruirDepartClick() {
  zel::TablaDatos& tabla = zel::DataMod->TablaAsigDepart;
  if (tabla.isOpen()) zel::GrabarPendiente(tabla);
  // The rows are read into their records before the rebuild, so that it starts from the latest
  // edits. Refiltrar then restores the view of the current department and its totals.
  zel::LeerTablaAsigDepart();
  zel::ReconstruirLineasDepart("");
  zel::DatosModificados = 1;
  zel::DocumentoEnCurso.DatosModificados();
  Refiltrar();
}

// The marks are written by the core, outside the grid, which therefore has to be refreshed to show
// them. The same holds for the method that clears them.
void TPaginaDepart::BMarcarDepartClick() {
  zel::MarcarLineasDepart(true);
  grid_->dataModel().refresh();
}

void TPaginaDepart::BDesmarcarDepartClick() {
  zel::MarcarLineasDepart(false);
  grid_->dataModel().refresh();
}

// Returns true only if the user accepts the dialog. The choice itself is not returned: callers
// read it from the current row of TablaDepart through DepartamentoActual. A table that cannot be
// opened gives false without showing anything.
bool TPaginaDepart::ElegirDepartamento() {
  zel::TablaDatos& tabla = zel::DataMod->TablaDepart;
  if (!tabla.isOpen() && !zel::Comprobado(tabla.Abrir(), tabla.Archivo())) return false;
  if (busqueda_.isNull()) {
    busqueda_ = new zel::SearchDialog(*fuenteDepart_, {{"DEP", "Departamento", 40}}, this);
    busqueda_->setObjectName("wwSearchDialogDepart");
  }
  // The title and the column in the language in force now.
  busqueda_->setWindowTitle(
      zel::cp1252::toUnicode(TituloListaMarco("wwSearchDialogDepart", "Buscar departamento")));
  // The column under the page's own label, in the language it is in now.
  if (const auto* etiqueta = findChild<QLabel*>(QStringLiteral("LDepartDepart"))) {
    const std::string titulo = zel::TituloDeEtiqueta(zel::cp1252::fromUnicode(etiqueta->text()));
    // An empty title leaves the columns the dialog already has.
    if (!titulo.empty()) busqueda_->SetColumns({{"DEP", titulo, 40}});
  }
  return busqueda_->exec() == QDialog::Accepted;
}

// Asks for a department and sends it lines from whichever page is current. Cancelling, or ending
// with no department, changes nothing. The cross table has no selected rows and sends one line,
// that of its selected cell; other pages send the rows selected in their grid, provided that it
// shows assignment lines.
void TPaginaDepart::MEnviaraDepartClick() {
  if (!ElegirDepartamento()) return;
  const std::string departamento = DepartamentoActual();
  if (departamento.empty()) return;
  if (marco_.PaginaActual() == PaginaMarco::PGA) {
    // The cross table sends the line its selected cell shows.
    const int linea = zel::CeldaPGA(zel::PGA().FilaSeleccionPGA, zel::PGA().ColumnaSeleccionPGA);
    // A cell without a valid line number, that is, outside 0 to CapLineas - 1, sends nothing.
    if (linea < 0 || linea >= zel::CapLineas) return;
    zel::ReconstruirLineasDepart(departamento, {linea});
    zel::DatosModificados = 1;
    zel::DocumentoEnCurso.DatosModificados();
    return;
  }
  zel::Grid* rejilla = marco_.RejillaActual;
  zel::dbf::Cursor* tabla = zel::Marco().TablaActual;
  // Only rows of assignment lines carry line ids; another page's selection
  // names subjects, teachers or departments and is never sent.
  if (departamento.empty() || rejilla == nullptr || !EsTablaDeLineas(tabla) || !tabla->isOpen())
    return;
  // Posted before the cursor moves, since the loop below visits other rows of the same table.
  zel::GrabarPendiente(*tabla);
  std::vector<int> ids;
  // Collecting the ids moves the table's cursor, so the user's row is remembered here and restored
  // after the loop. A bookmark that can no longer be reached is skipped.
  const zel::dbf::Bookmark actual = tabla->bookmark();
  for (zel::dbf::Bookmark fila : rejilla->SelectedList())
    if (tabla->gotoBookmark(fila)) ids.push_back(static_cast<int>(tabla->fieldAsInt("ID")));
  tabla->gotoBookmark(actual);
  zel::ReconstruirLineasDepart(departamento, ids);
  zel::DatosModificados = 1;
  zel::DocumentoEnCurso.DatosModificados();
}

// The command holds a plain pointer to the page, which must therefore live as long as the command
// can be run. It is registered for this frame, so each frame reaches its own page.
void EnchufarPaginaDepart(TMarcoDatos& marco) {
  auto* pagina = new TPaginaDepart(marco);
  marco.EnchufarPagina(PaginaMarco::Depart, pagina);
  zel::RegistrarComando(
      "MEnviaraDepartClick", [pagina] { pagina->MEnviaraDepartClick(); }, &marco);
}
