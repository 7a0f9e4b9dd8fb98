// The errors list under the data pages: its grid, the jump to the offending
// data, and the sizing of the error pane.

#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

#include "dataentry/PuenteComun.h"
#include "dataentry/forms/EnchufeAsig.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/SaltosErrores.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"

using zel::PaginaMarco;

namespace {

constexpr int kMargenLista = 50;  // a list squeezed below this is reopened
constexpr int kAltoLista = 150;   // to this height

std::string Recortado(std::string texto) {
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

// The page's grid (when the page is built) on the column of the field at
// ITEM + 1; an ITEM naming no column of the grid selects none.
void SeleccionarColumna(TMarcoDatos& marco, const char* rejilla, const std::string& objetoTabla,
                        zel::dbf::Cursor& tabla, int item) {
  auto* grid = marco.findChild<zel::Grid*>(rejilla);
  if (grid == nullptr) return;
  grid->dataModel().refresh();
  const std::string campo = CampoEnPosicion(objetoTabla, tabla, item + 1);
  if (!campo.empty() && grid->dataModel().columnOfField(campo) >= 0) grid->SetCurrentField(campo);
}

// The jump of the kinds that go to one row of one table and, where the
// table has a grid of its own, to one column.
struct SaltoSimple {
  PaginaMarco pagina;
  zel::TablaDatos zel::TDataMod::*tabla;
  const char* objetoTabla;
  const char* rejilla;  // null: no column is selected
  zel::TablaDatos zel::TDataMod::*tablaExtra;
};

SaltoError Salto(SaltoSimple s) {
  return [s](TMarcoDatos& marco, int linea, int item) {
    marco.MostrarPagina(s.pagina);
    zel::TablaDatos& tabla = zel::DataMod->*s.tabla;
    zel::Comprobado(tabla.Abrir(), tabla.Archivo());
    IrALinea(tabla, linea);
    if (s.rejilla != nullptr) SeleccionarColumna(marco, s.rejilla, s.objetoTabla, tabla, item);
    tabla.enableControls();
    if (s.tablaExtra != nullptr) (zel::DataMod->*s.tablaExtra).enableControls();
  };
}

// The jumps of the tables whose pages need nothing more than the plain jump.
void InstalarSaltosSimples() {
  using M = zel::TDataMod;
  FijarSaltoError("NOMASG", Salto({PaginaMarco::NomAsg, &M::TablaNomAsg, "TablaNomAsg",
                                   "DBGridNomAsg", nullptr}));
  FijarSaltoError("ASIGPROF", Salto({PaginaMarco::AsigProf, &M::TablaAsigProf, "TablaAsigProf",
                                     "DBGridAsigDeProf", nullptr}));
  FijarSaltoError("PROFES", Salto({PaginaMarco::Profes, &M::TablaProf, "TablaProf", nullptr,
                                   &M::TablaAsigEstruct}));
  FijarSaltoError("GRUPOS", Salto({PaginaMarco::Grupos, &M::TablaGrup, "TablaGrup", nullptr,
                                   &M::TablaAsigEstruct}));
  FijarSaltoError("AULAS", Salto({PaginaMarco::Aulas, &M::TablaAula, "TablaAula", nullptr,
                                  &M::TablaAsigEstruct}));
  // The departments jump shows its page even when the data-entry guide hid
  // its tab (MostrarPagina shows the tab).
  FijarSaltoError("DEPART", Salto({PaginaMarco::Depart, &M::TablaAsigDepart, "TablaAsigDepart",
                                   "DBGridAsigDepart", &M::TablaDepart}));
}

}  // namespace

void TMarcoDatos::CrearListaErrores() {
  zel::TablaDatos& errores = zel::DataMod->TablaErrores;
  zel::Comprobado(errores.Abrir(), errores.Archivo());
  fuenteErrores_ = std::make_unique<zel::DataSource>(errores);
  gridErrores_ = new zel::Grid(*fuenteErrores_, splitErrores_);
  gridErrores_->setObjectName("gridErrores");
  gridErrores_->SetColumns({{"TEXTO", "TEXTO", 122, /*readOnly=*/true}});
  gridErrores_->SetAllowInsert(false);
  gridErrores_->SetAllowDelete(false);
  gridErrores_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridErrores_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  gridErrores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridErrores_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette paleta = gridErrores_->palette();
  paleta.setColor(QPalette::Base, QColor(0xFE, 0xFE, 0xEB));
  gridErrores_->setPalette(paleta);
  gridErrores_->SetAlternateColor(QColor(0xFE, 0xF2, 0xC5));
  // The pane may be squeezed to a few pixels, as the sizing rules expect.
  gridErrores_->setMinimumHeight(1);
  splitErrores_->addWidget(gridErrores_);
  connect(gridErrores_, &QAbstractItemView::doubleClicked, this, &TMarcoDatos::gridErroresDblClick);
  // A check of the lines hides the assignment page's filter bar while they
  // have findings; once a check (which always writes this list) finds none,
  // the bar comes back at once, not only when the grid is entered again.
  connect(fuenteErrores_.get(), &zel::DataSource::tableWritten, this, [this] {
    QTimer::singleShot(0, this, [this] {
      if (TPaginaAsig* asig = PaginaAsigDe(*this)) asig->MostrarFiltroAsig();
    });
  });
  InstalarSaltosSimples();
}

void TMarcoDatos::gridErroresDblClick() {
  zel::TablaDatos& errores = zel::DataMod->TablaErrores;
  std::string tabla;
  int linea = -1;
  int item = -1;
  if (errores.isOpen() && !(errores.bof() && errores.eof())) {
    tabla = Recortado(errores.fieldAsString("TABLA"));
    linea = static_cast<int>(errores.fieldAsInt("LINEA"));
    item = static_cast<int>(errores.fieldAsInt("ITEM"));
  }
  if (const SaltoError salto = SaltoDeError(tabla)) salto(*this, linea, item);
  extensionesMarcoDatos().MostrarPanelPref(*this);
  // The jump moved the row quietly: the panel shows the row jumped to.
  zel::serviciosDatos().ActualizarPref();
}

// Entering a list that holds no error disables it; the error pane
// enables it again as soon as errors stand (AjustarPanelErrores).
void TMarcoDatos::gridErroresEnter() {
  zel::TablaDatos& errores = zel::DataMod->TablaErrores;
  bool conErrores = false;
  if (errores.isOpen())
    for (int i = 0; i < errores.rowCountInOrder() && !conErrores; ++i)
      conErrores = !Recortado(errores.fieldAsStringOf(errores.bookmarkAt(i), "TEXTO")).empty();
  if (!conErrores || zel::HayErrores == 0) gridErrores_->setEnabled(false);
}

int TMarcoDatos::PosicionSplit() const {
  const QList<int> tamanos = splitErrores_->sizes();
  return tamanos.isEmpty() ? 0 : tamanos.first();
}

void TMarcoDatos::FijarPosicionSplit(int posicion) {
  const int alto = splitErrores_->height();
  posicion = std::clamp(posicion, 0, alto);
  splitErrores_->setSizes({posicion, std::max(0, alto - posicion - splitErrores_->handleWidth())});
}

void TMarcoDatos::FormResize() {
  const int alto = splitErrores_->height();
  if (zel::HayErrores != 0) {
    if (PosicionSplit() > alto - kMargenLista) FijarPosicionSplit(alto - kAltoLista);
  } else {
    FijarPosicionSplit(alto);
  }
}

void TMarcoDatos::SplitErroresResize() {
  const int alto = splitErrores_->height();
  if (zel::HayErrores != 0 && PosicionSplit() > alto - kMargenLista)
    FijarPosicionSplit(alto - kAltoLista);
}

void TMarcoDatos::AjustarPanelErrores() {
  if (zel::HayErrores != 0) gridErrores_->setEnabled(true);
  FormResize();
}

void TMarcoDatos::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  FormResize();
}
