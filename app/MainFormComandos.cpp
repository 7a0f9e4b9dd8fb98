// The commands of the main window's menus and toolbar: the runner that sends
// each item to its target in the command table, the main window's own
// targets registered there at start, the routing to the data view and the
// active solution view, the handlers that decide something, and the view
// that is active.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTabWidget>

#include "app/DialogosShell.h"
#include "app/FormAcercade.h"
#include "app/FormAsistenteEntrarDatos.h"
#include "app/FormAsistenteGenerar.h"
#include "app/FormCambioIdioma.h"
#include "app/FormCambioIdioma2.h"
#include "app/FormPrefAsist.h"
#include "app/MainForm.h"
#include "app/MenusPrincipales.h"
#include "dataentry/forms/MarcoPlanti.h"
#include "generation/Generar.h"
#include "interchange/Asistentes.h"
#include "interchange/ComandoImportar.h"
#include "interchange/Exportar.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/Ayuda.h"
#include "printing/forms/FormSelecAsig.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "storage/EstadosGuardados.h"
#include "storage/ParametrosGenerales.h"
#include "storage/SolucionNueva.h"
#include "storage/TablasTrabajo.h"
#include "storage/forms/FormEstados.h"
#include "storage/forms/FormRespaldo.h"

namespace {

// A toolbar group counts as visible unless it was hidden: the test holds
// while the main window itself is not on the screen.
bool Visible(const QWidget* grupo) { return !grupo->isHidden(); }

// The object name of the current page of the page control `control` inside
// `vista`; empty without one.
std::string PaginaActual(const QWidget* vista, const char* control) {
  if (vista == nullptr) return {};
  const QWidget* pagina = nullptr;
  if (auto* pestanas = vista->findChild<QTabWidget*>(control))
    pagina = pestanas->currentWidget();
  else if (auto* pila = vista->findChild<QStackedWidget*>(control))
    pagina = pila->currentWidget();
  return pagina != nullptr ? pagina->objectName().toStdString() : std::string();
}

bool EsPaginaHorario(const std::string& pagina) {
  for (const char* nombre :
       {"TabProfe", "TabProfes", "TabGrupo", "TabGrupos", "TabAula", "TabAulas"})
    if (pagina == nombre) return true;
  return false;
}

// The view number of a timetable page: 1 teacher, 2 group, 3 room, 4 to 6
// all of them; 0 any other page.
int VistaDePagina(const std::string& pagina) {
  const char* const paginas[] = {"TabProfe",  "TabGrupo",  "TabAula",
                                 "TabProfes", "TabGrupos", "TabAulas"};
  for (int i = 0; i < 6; ++i)
    if (pagina == paginas[i]) return i + 1;
  return 0;
}

// Whether `widget` is `vista` or lies inside it (a floating view too).
bool Dentro(const QWidget* widget, const QWidget* vista) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (w == vista) return true;
  return false;
}

// The generation items and their mode names.
constexpr std::pair<const char*, const char*> kGenerar[] = {
    {"MPonerTodas", "PonerTodas"},       {"MPonerNoColocadas", "PonerNoColocadas"},
    {"MPonerEditada", "PonerEditada"},   {"MMoverNoCondic", "MoverNoCondic"},
    {"MMoverMarcadas", "MoverMarcadas"}, {"MMoverEditada", "MoverEditada"}};

// The Edit items and the data view's operations they run.
constexpr std::pair<const char*, const char*> kEdicion[] = {
    {"MCortar", "Cortar"},
    {"MCopiar", "Copiar"},
    {"MPegar", "Pegar"},
    {"MBorrar", "BorrarCeldas"},
    {"MInsertar", "InsertarLinea"},
    {"MSuprimirLinea", "SuprimirLinea"},
    {"MRecuperarLinea", "RecuperarLinea"},
    {"MDuplicarLinea", "MDuplicarLineaClick"},
    {"MFiltro", "FiltrarAsig"},
    {"MBuscar", "MBuscarClick"},
    {"MEnviaraDepart", "MEnviaraDepartClick"}};

// The solution buttons and items that forward to one handler of the
// active solution view.
constexpr std::pair<const char*, const char*> kSoluc[] = {
    {"SpeedButtonQuitar", "MQuitarClick"},
    {"SpeedButtonPoner", "MPonerClick"},
    {"SpeedButtonFijar", "MFijarClick"},
    {"SpeedButtonfijartodo", "MFijartodoClick"},
    {"SpeedButtonFijarhorario", "MFijarhorarioClick"},
    {"SpeedButtonMarcar", "MMarcarClick"},
    {"SpeedButtonMarcartodo", "MMarcartodoClick"},
    {"SpeedButtonPermutar", "MPermutarClick"},
    {"SpeedButtonIntercambiar", "MIntercambiarClick"},
    {"MPonerActual", "MPonerGenerarClick"},
    {"MMoverActual", "MMoverGenerarClick"}};

}  // namespace

void TMainForm::EjecutarOrden(const std::string& comando, QObject* emisor) {
  if (comando == "MHist") {
    // Each history item carries the path of its document.
    if (auto* accion = qobject_cast<QAction*>(emisor))
      zel::MHistClick(accion->data().toString().toStdString());
    return;
  }
  zel::EjecutarComando(comando);
}

void TMainForm::RegistrarComandos() {
  const auto registrar = [this](const char* nombre, zel::DestinoComando destino) {
    zel::RegistrarComando(nombre, std::move(destino), this);
  };
  registrar("MNuevosDatos", [] { zel::FileNew(); });
  registrar("MAbrirDatos", [] { zel::FileOpen(); });
  registrar("MSalvarDatos", [] { zel::MSalvarDatosClick(); });
  registrar("MSalvarDatosComo", [] { zel::MSalvarDatosComoClick(); });
  registrar("MImportarDatos", [] { zel::MImportardatosClick(); });
  registrar("MNuevaSol", [] { zel::NuevaSolucClick(); });
  registrar("MSalvarestadoactual", [] { zel::MSalvarestadoactualClick(); });
  registrar("MRecuperarEstadosAnteriores", [this] { MRecuperarEstadosAnterioresClick(this); });
  registrar("MImprimir", [this] { FilePrint(); });
  registrar("MSalir", [this] { close(); });
  registrar("MAsistenteEntrarDatos1", [this] { MAsistenteEntrarDatos1Click(); });
  registrar("MAsistenteEntrarDatos2", [this] { MAsistenteEntrarDatos2Click(); });
  registrar("MAsistenteCombinarHorarios1", [this] { MAsistenteCombinarHorarios1Click(); });
  registrar("MAsistenteCombinarHorarios2", [this] { MAsistenteCombinarHorarios2Click(); });
  registrar("MParametrosGenerales", [this] { MParametrosGeneralesClick(); });
  registrar("AbrirAsistenteEntrarDatos", [this] {
    // The guide leads through the data view's pages: none without one.
    if (MarcoDatos() != nullptr) TFormAsistenteEntrarDatos::Abrir(*this);
  });
  registrar("AbrirAsistentePref", [this] { AbrirAsistentePref(this); });
  registrar("MAcercaDe", [this] { MostrarAcercaDe(this); });
  registrar("MCambioIdioma", [this] { MostrarCambioIdioma2(*this); });
  registrar("MCambioTextosImpHorarios", [this] { MostrarCambioIdioma(*this); });
  registrar("MConfigurarPlantillas", [this] { MostrarMarcoPlanti(this); });
  // The solution views' popup items of the wizard run these names.
  for (const char* nombre : {"MAsistenteGenerar", "MAsistentePonerGenerar",
                             "MAsistenteMoverGenerar", "MAsistenteMoverGenerar2"})
    registrar(nombre, [this, nombre] { MAsistenteGenerarClick(nombre); });
  for (const auto& [item, modo] : kGenerar) {
    const std::string nombreModo = modo;
    registrar(item, [nombreModo] {
      // The generation runs only on an open document.
      if (zel::DocumentoCargado != 0) zel::EjecutarGenerar(nombreModo);
    });
  }
  registrar("MReorganizarSistema", [this] { MReorganizarSistemaClick(); });
  registrar("MReorganizarAutomat", [this] { MReorganizarAutomatClick(); });
  registrar("MMarcoSoluciones", [this] { MostrarMarcoSoluc(); });
  registrar("MExportar", [] { zel::MExportarClick(); });
  registrar("MCopiaSeguridad", [this] { MCopiaSeguridadClick(this); });
  registrar("MHorarioAsignat", [this] { zel::MHorarioAsignatClick(this); });
  registrar("MContenidos", [] { zel::ventanaAyuda().MostrarContenidos(); });
  registrar("MComoUsar", [] { zel::ventanaAyuda().MostrarComoUsar(); });
  for (const auto& [item, operacion] : kEdicion)
    registrar(item, [this, operacion = operacion] { ComandoEdicion(operacion); });
  for (const auto& [item, manejador] : kSoluc)
    registrar(item, [this, manejador = manejador] { ComandoSoluc(manejador); });
  registrar("SpeedButtonEditar", [this] { SpeedButtonEditarClick(); });
  registrar("SpeedButtonCopiar", [this] { SpeedButtonCopiarClick(); });
  registrar("SpeedButtonConfCelda", [this] { ConfigurarceldaClick(); });
  registrar("SpeedButtonCopiaClip", [this] { SpeedButtonCopiaClipClick(); });
  RegistrarComandosPaneles();
}

// ---- routing to the views

void TMainForm::ComandoEdicion(const char* operacion) {
  // Only while the data view is the active view.
  if (!Visible(panelSBDatos_) || marcoDatos_.isNull()) return;
  zel::EjecutarComandoDe(marcoDatos_, operacion);
}

void TMainForm::ComandoSoluc(const char* manejador) {
  if (marcoSoluc_.isNull()) return;
  zel::EjecutarComandoDe(marcoSoluc_, manejador);
}

bool TMainForm::PaginaHorarioSoluc() const {
  return EsPaginaHorario(PaginaActual(marcoSoluc_, "PageControl"));
}

// On the six timetable pages the cell commands, on the session lists the
// row commands.
void TMainForm::SpeedButtonEditarClick() {
  ComandoSoluc(PaginaHorarioSoluc() ? "MEditarClick" : "MEditar2Click");
}

void TMainForm::SpeedButtonCopiarClick() {
  ComandoSoluc(PaginaHorarioSoluc() ? "MCopiarClick" : "MCopiar1Click");
}

void TMainForm::ConfigurarceldaClick() {
  if (marcoSoluc_.isNull()) return;
  if (!zel::EjecutarComandoDe(marcoSoluc_, "ConfigurarCelda")) return;
  if (zel::HayComando("AplicarFuente")) zel::EjecutarComando("AplicarFuente");
  zel::SalvarConfiguracionAvisando(zel::ConfDocumento, zel::ParametrosDialogoGenerar().Vigentes());
}

void TMainForm::SpeedButtonCopiaClipClick() {
  if (marcoSoluc_.isNull()) return;
  // The view's number (1 to 3 one timetable, 4 to 6 all of them); a view
  // that does not publish it is read from its timetable page.
  const QVariant numero = marcoSoluc_->property("VistaSoluc");
  const int vista =
      numero.isValid() ? numero.toInt() : VistaDePagina(PaginaActual(marcoSoluc_, "PageControl"));
  if (vista >= 1 && vista <= 3)
    zel::EjecutarComandoDe(marcoSoluc_, "CopiarHorariosPortapapeles");
  else if (vista >= 4 && vista <= 6)
    zel::EjecutarComandoDe(marcoSoluc_, "CopiarHorariosTodosPortapapeles");
}

// ---- the handlers that decide

void TMainForm::MParametrosGeneralesClick() {
  std::unique_ptr<zel::DialogoModal> dialogo = zel::CrearDialogoParaGen(this);
  int resultado = dialogo->MostrarModal();
  // 3: it reported invalid values and shows them again.
  while (resultado == zel::PARAMETROS_REPETIR) resultado = dialogo->MostrarModal();
  dialogo.reset();
  if (resultado != zel::PARAMETROS_OK) return;
  zel::ValidacionActiva = 0;
  CerrarVentanas();
  zel::ValidacionActiva = 1;
  zel::CrearTablas();
  MostrarMarcoSoluc();
}

void TMainForm::MAsistenteGenerarClick(const QString& emisor) {
  int tag = 1;
  if (emisor == QLatin1String("MAsistentePonerGenerar")) tag = 2;
  if (emisor == QLatin1String("MAsistenteMoverGenerar") ||
      emisor == QLatin1String("MAsistenteMoverGenerar2"))
    tag = 3;
  // While the wizard shows, the generation entry applies its level.
  asistenteActivo_ = 1;
  zel::CosturaAsistenteGenerar().get()(tag);
  asistenteActivo_ = 0;
}

zel::EleccionAsistente TMainForm::NivelAsistenteGenerar() const {
  const TFormAsistenteGenerar* asistente = TFormAsistenteGenerar::Actual();
  return asistente != nullptr ? asistente->Eleccion() : zel::EleccionAsistente{};
}

void TMainForm::OcultarAsistente() {
  if (TFormAsistenteGenerar* asistente = TFormAsistenteGenerar::Actual()) asistente->hide();
}

void TMainForm::MAsistenteEntrarDatos1Click() {
  zel::FileNew();
  AbrirAsistenteEntrarDatos();
}

void TMainForm::MAsistenteEntrarDatos2Click() {
  if (marcoDatos_.isNull()) zel::FileNew();
  AbrirAsistenteEntrarDatos();
}

void TMainForm::AbrirAsistenteEntrarDatos() { zel::EjecutarComando("AbrirAsistenteEntrarDatos"); }

void TMainForm::MAsistenteCombinarHorarios1Click() { AbrirAsistenteFundirHorarios(); }

void TMainForm::MAsistenteCombinarHorarios2Click() {
  // A changed timetable alone is work too; a save declined or failed stops
  // the merge, so that it never replaces an unsaved document.
  if (!zel::PreguntarGuardarCambios(true)) return;
  zel::ValidacionActiva = 0;
  CerrarVentanas();
  zel::ValidacionActiva = 1;
  AbrirAsistenteFundirHorarios();
}

void TMainForm::AbrirAsistenteFundirHorarios() {
  zel::CrearTablas();
  if (zel::CosturaAsistenteFundirHorarios().get()() == 0) return;
  // The merged school is in the model: an unnamed, modified document.
  if (zel::DirDatos.empty()) zel::DirDatos = QDir::currentPath().toStdString();
  zel::DocumentoEnCurso.NuevoSinGuardar(zel::UnirRuta(zel::DirDatos, "anonimo.dat"));
  zel::ModeloRegenerado = 0;
  zel::ClavesPendientes = 1;
  for (zel::ConfCelda& conf : zel::ConfCeldas) conf.NumLineasCelda = 1;
  zel::MostrarTodasLasHoras();
  MostrarMarcoSoluc();
  ActualizarTitulo();
  if (!marcoDatos_.isNull()) marcoDatos_->setFocus();
  MarcarReorganizarAutomatico(zel::ReorganizacionAutomatica != 0);
}

void TMainForm::MReorganizarSistemaClick() {
  zel::ModeloRegenerado = 0;
  // The data view is shown either way: a preparation that did not regenerate
  // has told the planner why, and the model stays marked as not regenerated.
  (void)zel::PrepararRegenerar();
  MostrarMarcoDatos(0);
}

void TMainForm::MReorganizarAutomatClick() {
  zel::ReorganizacionAutomatica = zel::ReorganizacionAutomatica != 0 ? 0 : 1;
  MarcarReorganizarAutomatico(zel::ReorganizacionAutomatica != 0);
}

// ---- the active view

void TMainForm::MostrarMenuInicio() {
  panelSBGuardar_->setVisible(false);
  panelSBDatos_->setVisible(false);
  panelSBSoluc_->setVisible(false);
  menus_->MostrarMenuDatos(false);
}

void TMainForm::ActivarMarcoDatos() {
  panelSBGuardar_->setVisible(true);
  panelSBDatos_->setVisible(true);
  panelSBSoluc_->setVisible(false);
  menus_->MostrarMenuEditar(true);
  if (!menus_->MenuQuitado()) menus_->MostrarMenuDatos(true);
}

void TMainForm::ActivarMarcoSoluc(QWidget* vista) {
  if (vista != nullptr) marcoSoluc_ = vista;
  panelSBGuardar_->setVisible(true);
  panelSBSoluc_->setVisible(true);
  panelSBDatos_->setVisible(false);
  menus_->MostrarMenuDatos(true);
  menus_->MostrarMenuEditar(false);
  for (const char* nombre :
       {"MPonerActual", "MMoverNoCondic", "MMoverMarcadas", "MMoverEditada", "MMoverActual"})
    findChild<QAction*>(nombre)->setEnabled(true);
  OcultarBuscarMarcoDatos();
}

void TMainForm::FocoCambiado(QWidget* antes, QWidget* ahora) {
  if (ahora == nullptr) return;
  // Entering the solution panel checks the data first.
  if (Dentro(ahora, panelSol_) && (antes == nullptr || !Dentro(antes, panelSol_))) PanelSolEnter();
  if (!marcoDatos_.isNull() && Dentro(ahora, marcoDatos_)) {
    if (!Visible(panelSBDatos_)) ActivarMarcoDatos();
    return;
  }
  for (int ranura = 0; ranura < MAX_MARCOS_SOLUC; ++ranura) {
    QWidget* vista = listaMarcoSoluc_[ranura];
    if (marcoSolucAbierto_[ranura] == 0 || vista == nullptr || !Dentro(ahora, vista)) continue;
    if (vista != marcoSoluc_ || !Visible(panelSBSoluc_)) ActivarMarcoSoluc(vista);
    return;
  }
}

// ---- printing

zel::EstadoImpresion TMainForm::EstadoVentanas() const {
  zel::EstadoImpresion estado;
  estado.gruposDatos = Visible(panelSBDatos_);
  estado.gruposSoluc = Visible(panelSBSoluc_);
  const QWidget* activa = QApplication::activeModalWidget();
  if (activa == nullptr) activa = QApplication::activeWindow();
  estado.incidenciasActiva =
      activa != nullptr && activa->objectName() == QLatin1String("FormIncidencias");
  if (!marcoDatos_.isNull()) {
    const QWidget* foco = QApplication::focusWidget();
    const auto* errores = marcoDatos_->findChild<QWidget*>("gridErrores");
    estado.erroresConFoco = foco != nullptr && errores != nullptr && Dentro(foco, errores);
    estado.paginaDatos = PaginaActual(marcoDatos_, "PageControl");
  }
  if (!marcoSoluc_.isNull()) {
    estado.paginaSoluc = PaginaActual(marcoSoluc_, "PageControl");
    estado.paginaOtros = PaginaActual(marcoSoluc_, "PageControlOtros");
  }
  return estado;
}

void TMainForm::FilePrint() {
  const zel::EstadoImpresion estado = EstadoVentanas();
  const zel::DecisionImpresion decision = zel::DecidirImpresion(estado);
  zel::Informe informe = decision.informe;
  if (informe == zel::Informe::Ninguno) return;
  if (decision.preguntarListaAsig) {
    const std::string pregunta =
        zel::Traducir("SIncluirListAsig", "\xBFIncluir lista de asignaturas?");
    if (zel::screen().message(pregunta, zel::TituloAtencion, zel::Buttons::YesNo,
                              zel::Icon::Question) == zel::Answer::Yes)
      informe = zel::Informe::EstructPr;
  }
  QWidget* vista = nullptr;
  if (informe == zel::Informe::ListasIncidencias) {
    vista = QApplication::activeModalWidget();
    if (vista == nullptr) vista = QApplication::activeWindow();
  } else if (estado.gruposDatos) {
    vista = marcoDatos_;
  } else {
    vista = marcoSoluc_;
  }
  if (std::unique_ptr<zel::InformeImpresion> formulario =
          zel::fabricaInformes().Crear(informe, vista)) {
    // The preview only when the planner confirmed the print settings.
    if (formulario->Tag() != 0) formulario->VistaPrevia();
  }
  if (decision.mostrarPanelPref && !marcoDatos_.isNull() &&
      zel::HayComandoDe(marcoDatos_, "MostrarPanelPref"))
    zel::EjecutarComandoDe(marcoDatos_, "MostrarPanelPref");
}
