// The main window's life: start-up in its fixed order, every activation, the
// hints, the idle check of the backup clock, the close prompt and the end.

#include "app/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>

#include "app/MenusPrincipales.h"
#include "app/TextosToolkit.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/IniFile.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Seam.h"
#include "platform/core/TextosFallo.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/ComandosDocumento.h"
#include "storage/Documento.h"
#include "storage/Historia.h"
#include "storage/Idioma.h"
#include "storage/RelojRespaldo.h"
#include "storage/TablasTrabajo.h"

TMainForm* MainForm = nullptr;

namespace {

zel::Seam<int()> reservaInstalada{zel::ReservaMemoria};

// Collapsed panels at start: the information panel's minimum width applies.
constexpr int kPanelPlegado = 5;

}  // namespace

zel::Seam<int()>& TMainForm::CosturaReservaMemoria() { return reservaInstalada; }

TMainForm::TMainForm(zel::TDataMod* datos, QWidget* parent)
    : QMainWindow(parent), instalacion_(*this, datos, this, this) {
  setObjectName("MainForm");
  // Two blanks: the document path follows them once a document is open.
  setWindowTitle("Zelterra  ");
  setProperty("HelpContext", 1000);
  // Maximised; the screen's size as well, for a desktop without a window
  // manager that would ignore the state.
  if (const QScreen* pantalla = screen()) resize(pantalla->availableGeometry().size());
  setWindowState(Qt::WindowMaximized);
  CrearComponentes();
  menus_ = new MenusPrincipales(this, [this](const std::string& comando, QObject* emisor) {
    EjecutarOrden(comando, emisor);
  });
  CrearBotones();
  RegistrarComandos();
  // A view becomes the active one when the keyboard focus enters it.
  focoVigilado_ = connect(qApp, &QApplication::focusChanged, this, &TMainForm::FocoCambiado);
  FormCreate();
  ReservarModelo();
  MainForm = this;
}

void TMainForm::FormCreate() {
  // Hints reach status panel 0 through event() (StatusTip).
  // The program folder is recorded once by the program entry, before the
  // data module that points its databases there.
  zel::LeerConfiguracion(zel::ConfGlobal, zel::ParametrosDialogoGenerar().ParaConfiguracion());
  zel::ActualizarHistoria();
  MostrarFuenteRejilla();
  FijarAltoPanelSol(kPanelPlegado);
  FijarAnchoPanelInfo(kPanelPlegado);
  MarcarReorganizarAutomatico(zel::ReorganizacionAutomatica != 0);
  zel::CrearTablas();
  reloj_ = std::make_unique<zel::RelojRespaldo>();
  temporizadorIdle_.setInterval(1000);
  connect(&temporizadorIdle_, &QTimer::timeout, this, &TMainForm::AppIdle);
  temporizadorIdle_.start();
  iniIdioma_ = std::make_unique<zel::IniFile>(zel::RutaIdioma());
  iniIdiomaAnterior_ = zel::IniIdioma;
  zel::IniIdioma = iniIdioma_.get();
  zel::CargarTextosToolkit(zel::IdiomaActual);
}

void TMainForm::ReservarModelo() {
  marcoDatos_ = nullptr;
  for (auto& vista : listaMarcoSoluc_) vista = nullptr;
  marcoSoluc_ = nullptr;
  for (auto& panel : panelesLaterales_) panel = nullptr;
  marcoSolucAbierto_.fill(0);
  // Without the model's arrays nothing of the program can run: the planner
  // is told, and the program ends without showing the window (main).
  if (reservaInstalada.get()() == 0) {
    zel::MensajeMemoriaInsuficiente("EN RESERVAMEMORIA");
    return;
  }
  preparada_ = true;
  zel::DocumentoEnCurso.SinCambios();
  zel::ValidacionActiva = 1;
  zel::ClavesPendientes = 1;
  zel::SesionPanel = -1;
  asistenteActivo_ = 0;
}

TMainForm::~TMainForm() {
  // The focus moves while the windows go; this window no longer follows it.
  disconnect(focoVigilado_);
  temporizadorIdle_.stop();
  // The views and side panels may read the model while they go: they go
  // before it, with the validators silent.
  const uint8_t validacion = zel::ValidacionActiva;
  zel::ValidacionActiva = 0;
  CerrarVentanas();
  zel::ValidacionActiva = validacion;
  FormDestroy();
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormDestroy() {
  reloj_.reset();
  // A window that never held the model writes no settings over the file.
  if (preparada_)
    zel::SalvarConfiguracionAvisando(zel::ConfGlobal, zel::ParametrosDialogoGenerar().Vigentes());
  zel::LiberaMemoria();
  zel::IniIdioma = iniIdiomaAnterior_;
  iniIdioma_.reset();
}

void TMainForm::AbrirIdioma() {
  auto idioma = std::make_unique<zel::IniFile>(zel::RutaIdioma());
  zel::IniIdioma = idioma.get();
  iniIdioma_ = std::move(idioma);
  zel::CargarTextosToolkit(zel::IdiomaActual);
}

void TMainForm::FormActivate() {
  zel::TraducirForm(this);
  TraducirBotones();
  zel::TraducirTitulos();
  zel::TraducirNombresDias();
  ActualizarTitulo();
}

bool TMainForm::event(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::WindowActivate: {
      const bool resultado = QMainWindow::event(evento);
      FormActivate();
      return resultado;
    }
    case QEvent::StatusTip:
      ShowHint(static_cast<QStatusTipEvent*>(evento)->tip());
      return true;
    default:
      return QMainWindow::event(evento);
  }
}

void TMainForm::ShowHint(const QString& pista) {
  if (QLabel* panel0 = instalacion_.pantalla().statusLabel(0)) panel0->setText(pista);
}

void TMainForm::AppIdle() {
  if (reloj_) reloj_->ComprobarRespaldo();
}

void TMainForm::closeEvent(QCloseEvent* evento) {
  const std::string nombre = zel::NombreDocumento();
  if (nombre.empty()) {
    evento->accept();
    return;
  }
  const char* const espanol = "Archivo actual (%s) ha sido modificado. \xBFSalvar?";
  const std::string pregunta =
      zel::safeFormat(zel::Traducir("SArchivActModif", espanol), espanol, {nombre});
  const zel::Answer respuesta = zel::screen().message(
      pregunta, zel::TituloAdvertencia, zel::Buttons::YesNoCancel, zel::Icon::Question);
  // Yes saves to the document's own path (an "anonimo" document asks its
  // own question there); a save declined or failed keeps the window open,
  // as Cancel does, so that nothing is lost.
  const bool cerrar =
      respuesta == zel::Answer::No || (respuesta == zel::Answer::Yes && zel::SalvarDatos() == 1);
  if (cerrar)
    evento->accept();
  else
    evento->ignore();
}

void TMainForm::MSalvarDatosClick() { zel::MSalvarDatosClick(); }

void TMainForm::MarcarReorganizarAutomatico(bool marcado) {
  if (auto* accion = findChild<QAction*>("MReorganizarAutomat")) accion->setChecked(marcado);
}

int TMainForm::AnchoVentana() const { return width(); }

int TMainForm::AltoVentana() const { return height(); }

int TMainForm::AltoPantalla() const {
  const QScreen* pantalla = screen();
  return pantalla != nullptr ? pantalla->geometry().height() : height();
}

void TMainForm::AplicarPaneles(int anchoInfo, int altoSol) {
  altoPanelSolRecordado_ = altoSol;
  FijarAnchoPanelInfo(anchoInfo);
  FijarAltoPanelSol(altoSol);
}
