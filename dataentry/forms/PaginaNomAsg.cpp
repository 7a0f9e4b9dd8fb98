/*
 * Shows the table of subject names in a grid and carries each edit into the model. A change in an
 * edited row is checked, read into its record and copied to the assignment lines and
 * teacher-subject records that use the subject. After that, a change of a named field goes to a
 * second handler, which refuses to untick an activity still in use. Both handlers stand aside
 * while the program itself is working on the tables.
 */
#include "dataentry/forms/PaginaNomAsg.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteAsigProf.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/PuenteNomAsg.h"
#include "dataentry/RevisionAbreviatura.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/RejillasMarcoDatos.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "platform/widgets/CheckBoxDelegate.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"

namespace {

// Looks for a live line whose IdActiv is k. Lines with ID SIN_VALOR are skipped, and the scan is
// bounded by both the count and the capacity; with no line array the answer is false.
bool UsadaComoActividad(int k) {
  for (int l = 0; zel::Lineas != nullptr && l < zel::NumLineas && l < zel::CapLineas; ++l)
    if (zel::Lineas[l].ID != zel::SIN_VALOR && zel::Lineas[l].IdActiv == k) return true;
  return false;
}

// The program itself is filling or walking the tables.
bool Ocupado() {
  // Any one of the three is enough. Without this test, rows the program writes itself could be
  // taken for the user's edits and mark the document changed.
  const zel::TDataMod& datos = *zel::DataMod;
  return datos.CargandoDatos != 0 || datos.SinRefresco != 0 || datos.IndiceNuevo >= 0;
}

}  // namespace

// Copies the abbreviation of record k over every line and teacher-subject record that refers to
// it, and returns what was touched. The text comes from the model, not from the table, so the
// edited row must have been read into its record first. An index out of range changes nothing and
// returns the initial result.
ArrastreNomAsg LlevarNomAsgALineas(int k) {
  ArrastreNomAsg arrastre;
  if (zel::NomAsignaturas == nullptr || k < 0 || k >= zel::CapNomAsig) return arrastre;
  const char* abrev = zel::NomAsignaturas[k].ABREV;
  for (int l = 0; zel::Lineas != nullptr && l < zel::NumLineas && l < zel::CapLineas; ++l) {
    zel::LineaAsig& linea = zel::Lineas[l];
    if (linea.ID == zel::SIN_VALOR || linea.IdAsig != k) continue;
    zel::cp1252::copyToField(linea.ASIG, sizeof linea.ASIG, abrev);
    ++arrastre.lineas;
  }
  // The table is reloaded once after the loop, and only if some line changed: a name no line uses
  // costs just the scan.
  if (arrastre.lineas > 0) arrastre.asigReescrita = zel::CargarTablaAsig();
  for (int i = 0; zel::AsigProfs != nullptr && i < zel::NumAsigProf && i < zel::CapAsigProf; ++i) {
    zel::RegAsigProf& registro = zel::AsigProfs[i];
    if (registro.ID == zel::SIN_VALOR || registro.IdAsig != k) continue;
    zel::cp1252::copyToField(registro.ASIG, sizeof registro.ASIG, abrev);
    ++arrastre.asigProf;
  }
  // The teacher-subject table, the keys and the department lines are redone together, and only
  // when a record was touched.
  if (arrastre.asigProf > 0) {
    zel::CargarTablaAsigProf();
    zel::ClavesPendientes = 1;
    zel::AsignaClav();
    zel::CargarTablaAsigDepart();
    arrastre.asigProfReescrita = true;
  }
  return arrastre;
}

TPaginaNomAsg::TPaginaNomAsg(TMarcoDatos& marco) : marco_(marco) {
  setObjectName("PaginaNomAsg");
  zel::TablaDatos& tabla = zel::DataMod->TablaNomAsg;
  fuente_ = std::make_unique<zel::DataSource>(tabla);
  fuente_->setObjectName("DataSourceNomAsg");
  grid_ = new zel::Grid(*fuente_, this);
  grid_->setObjectName("DBGridNomAsg");
  grid_->SetColumns({{"N", "N\xBA", 4, /*readOnly=*/true},
                     {"ABREV", "Abrev.", 10},
                     {"ABREV8", "Abrev. 2", 10},
                     {"NOMBRE", "Nombre", 40},
                     {"POND", "Pond.", 5},
                     {"ACTIV", "Activ.", 5}});
  // Ticked is stored as 1 and unticked as 0, the values DBGridNomAsgFieldChanged tests.
  grid_->SetColumnDelegate("ACTIV", new zel::CheckBoxDelegate("1", "0", grid_));
  zel::EnlazarRejilla(*grid_, RejillasDe(marco_), zel::OpcionesRejilla::Titulos());
  // The find dialog, while shown, is titled after the current column.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { RejillasDe(marco_).ActualizarTituloBuscar(); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    // The frame may have no menu to give. Qt reports the point in viewport coordinates for a
    // scrolling view, hence the mapping through the viewport.
    if (QMenu* menu = marco_.PopupMenu1()) menu->popup(grid_->viewport()->mapToGlobal(punto));
  });
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(grid_);
  // The row is handled first and the single field second. An empty name means no particular field
  // changed, so only the first part runs.
  fuente_->onDataChange = [this](const std::string& campo) {
    DataSourceNomAsgDataChange();
    if (!campo.empty()) DBGridNomAsgFieldChanged(campo);
  };
  fuente_->onUpdateData = [this] { marco_.DataSourcesUpdateData(); };
}

TPaginaNomAsg::~TPaginaNomAsg() {
  // The grid goes before the data source it shows.
  delete grid_;
}

void TPaginaNomAsg::Mostrar() {
  zel::TablaDatos& tabla = zel::DataMod->TablaNomAsg;
  zel::Comprobado(tabla.Abrir(), tabla.Archivo());
  zel::Marco().TablaActual = &tabla;
  // This page has no master table, so one left by another page must be cleared.
  zel::Marco().TablaMaestra = nullptr;
  marco_.RejillaActual = grid_;
  // Everything is switched off before the page's own commands are enabled; the other way round
  // they could be lost. Inserting and deleting are offered only while new names are allowed.
  DesactivarEdicion(marco_, marco_.Principal());
  HabilitarEdicion(marco_, marco_.Principal(), "MBuscar", true);
  if (zel::NoNuevosNombres == 0) {
    HabilitarEdicion(marco_, marco_.Principal(), "MSuprimirLinea", true);
    HabilitarEdicion(marco_, marco_.Principal(), "MInsertar", true);
  }
  DataSourceNomAsgDataChange();
  // The order is set before the renumbering, so that the numbers follow the rows as shown.
  zel::Comprobado(tabla.setIndex(zel::CampoOrden(zel::PaginaMarco::NomAsg)), tabla.tableName());
  zel::Renumerar(tabla);
  // Without any name the page opens on a new row, ready to be typed (after
  // the renumbering, which would drop a row nothing has been typed into).
  if (zel::NumNomAsig == 0) {
    zel::Comprobado(zel::AnadirFilaParaEscribir(tabla), tabla);
    // Makes the grid pick up the row just added.
    grid_->dataModel().refresh();
  }
}

void TPaginaNomAsg::Salir() {
  // The look-up copies read the file afresh once the row is written.
  zel::GrabarPendiente(zel::DataMod->TablaNomAsg);
}

// Only a modified row is written into the model; a plain move between rows just refreshes the
// colours.
void TPaginaNomAsg::DataSourceNomAsgDataChange() {
  if (Ocupado()) return;
  zel::TablaDatos& tabla = zel::DataMod->TablaNomAsg;
  if (tabla.isOpen() && tabla.modified()) {
    zel::DocumentoEnCurso.DatosModificados();
    zel::DatosModificados = 1;
    // ID is the index of the record in the model, and is taken before the check of the
    // abbreviation can touch the row.
    const int k = static_cast<int>(tabla.fieldAsInt("ID"));
    if (zel::RevisarAbrevNomAsg(tabla) == zel::RevisionAbrev::Borrar) BorrarFilaUsada();
    // Must come before LlevarNomAsgALineas, which copies the abbreviation from this record.
    zel::LeerRegistroNomAsg(tabla, k);
    LlevarNomAsgALineas(k);
  }
  extensionesMarcoDatos().MostrarColoresNomAsg(marco_);
}

// After the handler that refused an emptied abbreviation, once the grid has
// stored the cell: the row goes as the delete of a used name takes it.
void TPaginaNomAsg::BorrarFilaUsada() {
  // Deferred to the event loop with the page as context, so it is dropped if the page is destroyed
  // first. The table is tested again when it runs.
  QTimer::singleShot(0, this, [] {
    zel::TablaDatos& tabla = zel::DataMod->TablaNomAsg;
    if (tabla.isOpen() && !tabla.isEmpty()) zel::Comprobado(tabla.deleteRecord(), tabla);
  });
}

// Only unticking ACTIV matters: another field, a tick, or a subject no line uses as its activity
// returns early.
void TPaginaNomAsg::DBGridNomAsgFieldChanged(const std::string& campo) {
  if (Ocupado() || campo != "ACTIV") return;
  zel::TablaDatos& tabla = zel::DataMod->TablaNomAsg;
  if (tabla.fieldAsInt("ACTIV") != 0) return;
  if (!UsadaComoActividad(static_cast<int>(tabla.fieldAsInt("ID")))) return;
  // The tick is restored before the message is shown. Should this write call the handler again,
  // the test for a nonzero ACTIV ends it.
  tabla.setFieldInt("ACTIV", 1);
  zel::screen().message(zel::Traducir("SActividadUsada", "Actividad usada, no se puede desactivar"),
                        zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
}

void EnchufarPaginaNomAsg(TMarcoDatos& marco) {
  marco.EnchufarPagina(zel::PaginaMarco::NomAsg, new TPaginaNomAsg(marco));
}
