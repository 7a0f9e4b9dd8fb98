// The data view's construction, its pages and its life: the layout, the
// creation in either fill mode, the plugging of pages into their tabs, the
// switching of pages, and destruction.

#include "dataentry/forms/MarcoDatos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dataentry/NucleoMarco.h"
#include "dataentry/forms/ComandosMarcoDatos.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/ExtensionesMarcoDatosQt.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/PaginaEnchufada.h"
#include "dataentry/forms/PaginasMarco.h"
#include "dataentry/forms/ServiciosMarcoDatos.h"
#include "dataentry/forms/TraductorMatIB.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/Grid.h"
#include "storage/ModuloDatos.h"

using zel::PaginaMarco;

namespace {

TMarcoDatos* instancia = nullptr;

// A cell or a box the planner is typing into keeps its text to itself until
// it is left; a commit run from a menu (a generation, a save) does not leave
// it. Stored first, the text is written with its row; otherwise a new row
// seems untouched and is dropped, and an edited cell keeps its old value.
void GuardarLoTecleado(QWidget& vista) {
  for (zel::Grid* rejilla : vista.findChildren<zel::Grid*>()) rejilla->CommitEditor();
  for (zel::DbEdit* caja : vista.findChildren<zel::DbEdit*>())
    if (caja->isModified()) caja->Store();
}

// The design of one tab of the page control.
struct DisenoTab {
  const char* nombre;
  const char* titulo;  // Windows-1252
  const char* pista;
  int contextoAyuda;
};

// In the order of PaginaMarco.
constexpr DisenoTab kTabs[zel::NUM_PAGINAS_MARCO] = {
    {"TabNomAsg", "Nombres de asig", "", 1032},
    {"TabProfes", "Profes.", "Datos de los profesores", 1033},
    {"TabGrupos", "Grupos", "", 1034},
    {"TabAulas", "Aulas", "", 1035},
    {"TabDepart", "Depart.", "", 6014},
    {"TabPGA", "Pr/Gr/As", "Cuadro de Profesores frente a grupos", 1037},
    {"TabAsig", "Asignaturas", "", 1038},
    {"TabAsigProf", "Asig. de prof.", "", 1039},
    {"TabConex", "Conex.", "", 4011},
    {"TabResPref", "Resumen de pref.", "", 1041},
    {"TabComent", "Coment.", "", 1042},
};

QString Pantalla(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }

}  // namespace

TMarcoDatos* MarcoDatos() { return instancia; }

QWidget* CrearVistaMarcoDatos(QWidget* principal, int modo) {
  if (zel::DataMod == nullptr) return nullptr;
  return new TMarcoDatos(principal, modo);
}

TMarcoDatos::TMarcoDatos(QWidget* principal, int modo) : QWidget(principal), principal_(principal) {
  instancia = this;
  setObjectName("MarcoDatos");
  setWindowTitle("Datos");
  setProperty("HelpContext", 1030);
  CrearComponentes();
  servicios_ = std::make_unique<ServiciosMarcoDatos>(*this);
  serviciosAnteriores_ = zel::CosturaDatos().set(servicios_.get());
  extensiones_ = std::make_unique<ExtensionesMarcoDatosQt>(*this);
  zel::Marco().TextoComentarios = [this] { return TextoMemoComent(); };
  EnchufarPaginas(*this);
  InstalarComandosEdicion(*this);
  AplicarFuenteRejillas();
  FormCreate(modo);
  connect(qApp, &QApplication::focusChanged, this, &TMarcoDatos::FocoCambiado);
  creado_ = true;
}

TMarcoDatos::~TMarcoDatos() {
  disconnect(qApp, nullptr, this, nullptr);
  extensionesMarcoDatos().LiberarVentanas();
  CerrarTraductorMatIB();
  zel::Marco().TextoComentarios = nullptr;
  zel::CosturaDatos().set(serviciosAnteriores_);
  if (instancia == this) instancia = nullptr;
  // The pages go before the data sources they show.
  delete splitErrores_;
  splitErrores_ = nullptr;
}

void TMarcoDatos::CrearComponentes() {
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  splitErrores_ = new QSplitter(Qt::Vertical, this);
  splitErrores_->setObjectName("SplitErrores");
  splitErrores_->setChildrenCollapsible(true);
  disposicion->addWidget(splitErrores_);
  pageControl_ = new QTabWidget(splitErrores_);
  pageControl_->setObjectName("PageControl");
  pageControl_->setProperty("HelpContext", 1032);
  splitErrores_->addWidget(pageControl_);
  CrearPaginas();
  CrearListaErrores();
  splitErrores_->setStretchFactor(0, 1);
  splitErrores_->setStretchFactor(1, 0);
  connect(splitErrores_, &QSplitter::splitterMoved, this, &TMarcoDatos::SplitErroresResize);
  CrearMenus();
  connect(pageControl_, &QTabWidget::currentChanged, this, &TMarcoDatos::PaginaMostrada);
}

void TMarcoDatos::CrearPaginas() {
  for (int i = 0; i < zel::NUM_PAGINAS_MARCO; ++i) {
    auto* tab = new QWidget(pageControl_);
    tab->setObjectName(kTabs[i].nombre);
    tab->setProperty("HelpContext", kTabs[i].contextoAyuda);
    auto* disposicion = new QVBoxLayout(tab);
    disposicion->setContentsMargins(0, 0, 0, 0);
    if (i != static_cast<int>(PaginaMarco::Coment)) {
      auto* marcador = new QWidget(tab);
      marcador->setObjectName(QString("Marcador") + kTabs[i].nombre);
      disposicion->addWidget(marcador);
    }
    tabs_[i] = tab;
    const int indice = pageControl_->addTab(tab, Pantalla(kTabs[i].titulo));
    if (kTabs[i].pista[0] != '\0') pageControl_->setTabToolTip(indice, Pantalla(kTabs[i].pista));
  }
  CrearPaginaComentarios();
}

void TMarcoDatos::CrearMenus() {
  popupMenu1_ = new QMenu(this);
  popupMenu1_->setObjectName("PopupMenu1");
  popupMenu2_ = new QMenu(this);
  popupMenu2_->setObjectName("PopupMenu2");
  CrearElementosMenus(*popupMenu1_, *popupMenu2_);
}

void TMarcoDatos::EnchufarPagina(PaginaMarco cual, PaginaEnchufada* pagina) {
  const int i = static_cast<int>(cual);
  QWidget* tab = tabs_[i];
  if (QWidget* marcador = tab->findChild<QWidget*>(QString("Marcador") + kTabs[i].nombre))
    delete marcador;
  delete paginas_[i];
  paginas_[i] = pagina;
  pagina->setParent(tab);
  tab->layout()->addWidget(pagina);
  // A data grid's right button shows the page's popup (the edit commands),
  // also on a page that does not wire its own.
  if (zel::Grid* rejilla = pagina->Rejilla();
      rejilla != nullptr && rejilla->contextMenuPolicy() != Qt::CustomContextMenu) {
    rejilla->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rejilla, &QWidget::customContextMenuRequested, pagina,
            [this, rejilla](const QPoint& p) {
              popupMenu1_->popup(rejilla->viewport()->mapToGlobal(p));
            });
  }
  if (creado_) AplicarFuenteRejillas();
}

PaginaEnchufada* TMarcoDatos::Pagina(PaginaMarco cual) const {
  return paginas_[static_cast<int>(cual)];
}

QWidget* TMarcoDatos::Tab(PaginaMarco cual) const { return tabs_[static_cast<int>(cual)]; }

PaginaMarco TMarcoDatos::PaginaActual() const { return static_cast<PaginaMarco>(paginaActual_); }

void TMarcoDatos::MostrarPagina(PaginaMarco cual) {
  const int i = static_cast<int>(cual);
  const bool antes = cambioProgramado_;
  cambioProgramado_ = true;
  pageControl_->setTabVisible(i, true);
  if (pageControl_->currentIndex() == i)
    PaginaMostrada(i);
  else
    pageControl_->setCurrentIndex(i);
  cambioProgramado_ = antes;
}

void TMarcoDatos::CambiarPagina(PaginaMarco cual) {
  const int i = static_cast<int>(cual);
  if (pageControl_->currentIndex() != i) pageControl_->setCurrentIndex(i);
}

// The page control's current page changed: a change made by the planner
// commits the page left first and ends with PageControlChange; one made by
// the program only runs the new page's show handler.
void TMarcoDatos::PaginaMostrada(int indice) {
  if (indice < 0) return;
  const bool programado = cambioProgramado_ || !creado_;
  if (!programado && paginaActual_ != indice) {
    PageControlChanging();
    // The checks of the commit may have made another page current.
    indice = std::max(0, pageControl_->currentIndex());
  }
  paginaActual_ = indice;
  const auto cual = static_cast<PaginaMarco>(indice);
  if (cual == PaginaMarco::Coment)
    TabComentShow();
  else if (PaginaEnchufada* pagina = paginas_[indice]) {
    pagina->Mostrar();
  } else {
    // A page not built yet: nothing of it is current.
    RejillaActual = nullptr;
    zel::Marco().TablaActual = nullptr;
    zel::Marco().TablaMaestra = nullptr;
  }
  if (!programado) PageControlChange();
}

void TMarcoDatos::FormCreate(int modo) {
  zel::TDataMod& datos = *zel::DataMod;
  datos.CargandoDatos = 0;
  datos.SinRefresco = 0;
  datos.Sincronizando = 0;
  zel::Marco().TablaActual = nullptr;
  // The find button of the main window is released: the find dialog of an
  // earlier frame went with it.
  if (!principal_.isNull())
    for (QAbstractButton* buscar : principal_->findChildren<QAbstractButton*>("SpeedButtonBusca"))
      buscar->setChecked(false);
  zel::screen().setStatusText(0, zel::Traducir("STrabajando", " - Trabajando . . ."));
  zel::CrearMarcoDatos(modo);
  zel::screen().setStatusText(0, "");
  AjustarPanelErrores();
  MostrarPagina(PaginaMarco::NomAsg);
  zel::Marco().TablaActual = &datos.TablaNomAsg;
  zel::Marco().TablaMaestra = nullptr;
  extensionesMarcoDatos().TraducirMarcoDatos(*this);
  if (RejillaActual != nullptr) RejillaActual->viewport()->update();
  zel::ValidacionActiva = 1;
  zel::serviciosShell().ActualizarTitulo();
  AbrirTraductorMatIB();
}

void TMarcoDatos::closeEvent(QCloseEvent* evento) {
  FormClose();
  QWidget::closeEvent(evento);
}

void TMarcoDatos::FormClose() {
  zel::serviciosShell().ReiniciarErrores();
  GrabarPaginaActual();
  AjustarPaneles();
}

void TMarcoDatos::GrabarPaginaActual() {
  GuardarLoTecleado(*this);
  zel::GrabarPaginaActual(PaginaActual());
  RestaurarSubRejilla();
}

void TMarcoDatos::GrabarTodo() {
  GuardarLoTecleado(*this);
  zel::GrabarTodo();
  RestaurarSubRejilla();
}

// A commit reopens the line sub-grids' table unfiltered and makes other
// tables current: the page on show gets its own lines back at once, not
// only when the frame is active again.
void TMarcoDatos::RestaurarSubRejilla() {
  const PaginaMarco pagina = PaginaActual();
  if (pagina != PaginaMarco::Profes && pagina != PaginaMarco::Grupos &&
      pagina != PaginaMarco::Aulas && pagina != PaginaMarco::Conex)
    return;
  PaginaEnchufada* enchufada = Pagina(pagina);
  if (enchufada != nullptr && RejillaActual != nullptr && RejillaActual == enchufada->Rejilla())
    enchufada->Refrescar();
}

int TMarcoDatos::ComprobarDatos() {
  const int errores = zel::ComprobarDatos();
  gridErrores_->viewport()->update();
  AjustarPanelErrores();
  return errores;
}

void TMarcoDatos::OcultarBuscar() {
  if (principal_.isNull()) return;
  if (auto* buscar = principal_->findChild<QWidget*>("FormBuscar"))
    if (buscar->isVisible()) buscar->hide();
}

void TMarcoDatos::AjustarPaneles() {
  zel::serviciosShell().AjustarPaneles();
  AjustarPanelErrores();
}

void TMarcoDatos::HabilitarPrincipal(const char* nombre, bool habilitado) {
  if (principal_.isNull()) return;
  for (QAction* accion : principal_->findChildren<QAction*>(nombre))
    if (EsAncestro(this, accion) || AccionDeLaVentana(accion, principal_))
      accion->setEnabled(habilitado);
  for (QWidget* control : principal_->findChildren<QWidget*>(nombre))
    if (!Contiene(control)) control->setEnabled(habilitado);
}

void TMarcoDatos::MostrarPrincipal(const char* nombre, bool visible) {
  if (principal_.isNull()) return;
  for (QWidget* control : principal_->findChildren<QWidget*>(nombre))
    if (!Contiene(control)) control->setVisible(visible);
}

bool TMarcoDatos::Contiene(const QWidget* widget) const {
  return widget != nullptr && (widget == this || isAncestorOf(widget));
}
