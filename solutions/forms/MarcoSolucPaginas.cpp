// The solution view's lifecycle (activation, deactivation, closing), the
// set-up of its pages, the entity navigation and what the view sets on the
// main window.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTabWidget>
#include <algorithm>
#include <cstring>
#include <span>

#include "dataentry/forms/MarcoDatos.h"
#include "generation/Generar.h"
#include "model/EdicionSesion.h"
#include "model/ListaEntidades.h"
#include "model/Seams.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "printing/VistaImpresion.h"
#include "solutions/CeldasMarcadas.h"
#include "solutions/EstadoHorario.h"
#include "solutions/forms/EdicionSoluc.h"
#include "solutions/forms/MarcoSoluc.h"
#include "solutions/forms/PintorCelda.h"
#include "solutions/forms/RejillaHorario.h"
#include "storage/MensajesAlmacen.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

struct PaginaHorario {
  const char* nombre;
  int vista;
  char clase;
};
constexpr PaginaHorario kPaginasHorario[] = {{"TabProfe", 1, 'P'},  {"TabGrupo", 2, 'G'},
                                             {"TabAula", 3, 'A'},   {"TabProfes", 4, 'P'},
                                             {"TabGrupos", 5, 'G'}, {"TabAulas", 6, 'A'}};

const PaginaHorario* PaginaDe(const QString& nombre) {
  for (const PaginaHorario& p : kPaginasHorario)
    if (nombre == QLatin1String(p.nombre)) return &p;
  return nullptr;
}

HorarioEntidad* EntidadesDeClase(char clase) {
  return clase == 'P' ? Profes : clase == 'G' ? Grupos : Aulas;
}

int NumEntidadesDeClase(char clase) {
  return clase == 'P' ? NumProfes : clase == 'G' ? NumGrupos : NumAulas;
}

std::string Abrev(dbf::Cursor& tabla) {
  std::string texto = tabla.fieldAsString("ABREV");
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

// Whether `objeto` lies inside a solution view (whose popup items share
// names with the main window's).
bool DentroDeVista(const QObject* objeto) {
  for (; objeto != nullptr; objeto = objeto->parent())
    if (qobject_cast<const TMarcoSoluc*>(objeto) != nullptr) return true;
  return false;
}

// The main window's widget or action of that name, outside every view.
template <typename T>
T* DeLaVentana(QWidget* principal, const char* nombre) {
  if (principal == nullptr) return nullptr;
  for (T* hijo : principal->findChildren<T*>(QString::fromLatin1(nombre)))
    if (!DentroDeVista(hijo)) return hijo;
  return nullptr;
}

void Visible(QWidget* principal, const char* nombre, bool visible) {
  if (auto* w = DeLaVentana<QWidget>(principal, nombre)) w->setVisible(visible);
  if (auto* a = DeLaVentana<QAction>(principal, nombre)) a->setVisible(visible);
}

void Habilitado(QWidget* principal, const char* nombre, bool habilitado) {
  if (auto* w = DeLaVentana<QWidget>(principal, nombre)) w->setEnabled(habilitado);
  if (auto* a = DeLaVentana<QAction>(principal, nombre)) a->setEnabled(habilitado);
}

}  // namespace

// ------------------------------------------------------------------ fields

VistaHorario TMarcoSoluc::Vista() const {
  return VistaHorario{VistaSoluc, ConfVista, FilaEntidad,
                      std::span<const int>(ListaEntidades, std::max(NumListaEntidades, 0))};
}

QString TMarcoSoluc::PaginaActual() const {
  QWidget* pagina = pageControl_->currentWidget();
  return pagina != nullptr ? pagina->objectName() : QString();
}

QString TMarcoSoluc::PaginaOtrosActual() const {
  QWidget* pagina = pageControlOtros_->currentWidget();
  return pagina != nullptr ? pagina->objectName() : QString();
}

bool TMarcoSoluc::EnPaginaHorario() const { return PaginaDe(PaginaActual()) != nullptr; }

void TMarcoSoluc::MostrarPagina(const char* nombre) {
  QWidget* pagina = pageControl_->findChild<QWidget*>(QString::fromLatin1(nombre));
  if (pagina == nullptr) return;
  if (pageControl_->currentWidget() == pagina) {
    TabComentExit();
    PageControlChange();
    MostrarPaginaInforme();
  } else {
    pageControl_->setCurrentWidget(pagina);  // PageControlChange follows
  }
}

void TMarcoSoluc::LimpiarEstadoCelda() {
  LimpiarCeldasMarcadas();
  SesionActual = -1;
  SesionPanel = -1;
  SesionCelda = -1;
  EscribirInfoSesion(-1);
}

// ----------------------------------------------------------------- layout

void TMarcoSoluc::PrepararRejilla(RejillaHorario& rejilla, ConfCelda& conf, int vista) {
  const QFont fuente = FuenteQt(conf.Fuentes[FuenteOtrosTextos]);
  rejilla.setFont(fuente);
  const QFontMetrics medidas(fuente);
  MedidaFuente medida;
  medida.PuntosPorPulgada = rejilla.logicalDpiY();
  medida.AltoPixeles =
      fuente.pointSizeF() > 0
          ? static_cast<int>(fuente.pointSizeF() * medida.PuntosPorPulgada / 72 + 0.5)
          : medidas.height();
  medida.AnchoTexto = [medidas](const std::string& texto) {
    return medidas.horizontalAdvance(cp1252::toUnicode(texto));
  };
  VistaHorario v = Vista();
  v.Vista = vista;
  v.Conf = &conf;
  const GeometriaRejilla g = zel::PrepararRejilla(v, FormaSemanaActual(), medida);
  rejilla.FijarColorFijo(QColor(255, 239, 206));
  rejilla.FijarColumnasRepartidas(EsVistaIndividual(vista));
  rejilla.FijarTamanos(g.AnchoColumnas, g.AltoFilas);
  HorasVistas = g.Horas.Cuantas();
  NumColumnas = g.NumColumnas;
  NumFilas = g.NumFilas;
  AltoFilaTitulos = g.AltoFilaTitulos;
}

void TMarcoSoluc::LlenarListaEntidades(char clase) {
  VaciarListaEntidades();
  dbf::Cursor* tabla = TablaNavegacion(clase);
  if (tabla == nullptr || !tabla->isOpen()) return;
  const dbf::Bookmark marca = tabla->bookmark();
  tabla->disableControls();
  int n = 0;
  for (bool hay = tabla->first(); hay && !tabla->eof(); hay = tabla->next()) {
    // The row of the undetermined teacher or room is no timetable.
    if (clase != 'G' && Abrev(*tabla) == "*") continue;
    const long long id = tabla->fieldAsInt("ID");
    if (id >= 0 && id < CAP_LISTA_ENTIDADES && n < CAP_LISTA_ENTIDADES)
      ListaEntidades[n++] = static_cast<int>(id);
  }
  NumListaEntidades = n;
  if (marca != dbf::kNoBookmark) tabla->gotoBookmark(marca);
  tabla->enableControls();
}

// ------------------------------------------------------------- lifecycle

// Whether becoming active must regenerate the timetable. Never while the
// views are being closed (ValidacionActiva 0): a view that becomes active
// only because the data view went first belongs to a document being left,
// which must reach its save question as the planner last saw it.
namespace {
bool RegeneracionPendiente() {
  return ReorganizacionAutomatica != 0 && ModeloRegenerado == 0 && ValidacionActiva != 0;
}
}  // namespace

void TMarcoSoluc::FormActivate() {
  activa_ = true;
  if (RegeneracionPendiente()) RegenerarModelo();
  MarcoSoluc = this;
  AjustarVentanaPrincipal(true);
  EstadoArrastre = 0;
  PageControlChange();
  EscribirInfoSesion(SesionCelda);
}

void TMarcoSoluc::FormDeactivate() {
  activa_ = false;
  // The data view's edit commands no longer act on a grid of its own.
  if (TMarcoDatos* datos = ::MarcoDatos()) datos->RejillaActual = nullptr;
  update();
  if (RejillaVista != nullptr) RejillaVista->viewport()->update();
  serviciosShell().ActualizarTitulo();
}

bool TMarcoSoluc::event(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::WindowActivate:
      if (isWindow() && !activa_) FormActivate();
      break;
    case QEvent::WindowDeactivate:
      if (isWindow() && activa_) FormDeactivate();
      break;
    default:
      break;
  }
  return QWidget::event(evento);
}

void TMarcoSoluc::FocoCambiado(QWidget* antes, QWidget* ahora) {
  // Leaving the comments page stores what the planner typed there.
  QWidget* comentarios = pageControl_->findChild<QWidget*>("TabComent");
  if (antes != nullptr && comentarios != nullptr && comentarios->isAncestorOf(antes) &&
      !(ahora != nullptr && comentarios->isAncestorOf(ahora)))
    TabComentExit();
  const bool entra = ahora != nullptr && isAncestorOf(ahora);
  const bool estaba = antes != nullptr && isAncestorOf(antes);
  if (entra && !activa_) FormActivate();
  // A modal dialog (a pick list, a question) does not take the planner out
  // of the view: coming back from it must not set the view up afresh, which
  // would drop the session the panel was working on.
  const bool aUnDialogo = ahora != nullptr && ahora->window()->isModal();
  if (!entra && estaba && activa_ && !isWindow() && ahora != nullptr && !aUnDialogo)
    FormDeactivate();
  const bool enPaginas = entra && pageControl_->isAncestorOf(ahora);
  const bool veniaDePaginas = antes != nullptr && pageControl_->isAncestorOf(antes);
  // Entering the pages is a move from another control of this window; the
  // focus coming back with the window (after a dialog) enters nothing.
  const bool deEstaVentana = antes != nullptr && antes->window() == window();
  if (enPaginas && !veniaDePaginas && deEstaVentana && !dentroDeCambio_) PageControlEnter();
  if (!enPaginas && veniaDePaginas && RejillaVista != nullptr) RejillaVista->viewport()->update();
  if (entra && pageControlOtros_->isAncestorOf(ahora) &&
      !(antes != nullptr && pageControlOtros_->isAncestorOf(antes)))
    PageControlOtrosEnter();
}

void TMarcoSoluc::closeEvent(QCloseEvent* evento) {
  // The slot is free again; the docked view becomes the active one.
  if (ranura_ >= 0 && ranura_ < MAX_MARCOS_SOLUC && ListaMarcoSoluc[ranura_] == this)
    ListaMarcoSoluc[ranura_] = nullptr;
  MarcoSoluc = ListaMarcoSoluc[0];
  EscribirInfoSesion(-1);
  QWidget::closeEvent(evento);
}

// ----------------------------------------------------------- main window

void TMarcoSoluc::AjustarVentanaPrincipal(bool activando) {
  if (!activando) return;
  Visible(principal_, "PanelSBGuardar", true);
  Visible(principal_, "PanelSBSoluc", true);
  Visible(principal_, "PanelSBDatos", false);
  Visible(principal_, "MEditar", false);
  for (const char* item :
       {"MMover", "MPonerNoColocadas", "MPonerEditada", "MMoverNoCondic", "MMoverMarcadas",
        "MMoverEditada", "MReorganizarSistema", "MPonerActual"})
    Habilitado(principal_, item, true);
  if (auto* buscar = DeLaVentana<QWidget>(principal_, "FormBuscar")) buscar->hide();
}

void TMarcoSoluc::AjustarBotonesPagina() {
  const QString pagina = PaginaActual();
  const bool horario = PaginaDe(pagina) != nullptr;
  const bool comentarios = pagina == QLatin1String("TabComent");
  for (const char* boton :
       {"SpeedButtonQuitar", "SpeedButtonPoner", "SpeedButtonFijar", "SpeedButtonfijartodo",
        "SpeedButtonFijarhorario", "SpeedButtonMarcar", "SpeedButtonMarcartodo",
        "SpeedButtonPermutar", "SpeedButtonIntercambiar", "SpeedButtonConfCelda",
        "SpeedButtonCopiaClip"})
    Visible(principal_, boton, horario);
  Visible(principal_, "SpeedButtonEditar", !comentarios);
  Visible(principal_, "SpeedButtonCopiar", !comentarios);
  Habilitado(principal_, "SpeedButton9", !comentarios);
  Habilitado(principal_, "MImprimir", !comentarios);
}

// ------------------------------------------------------------------ pages

void TMarcoSoluc::PageControlChange() {
  dentroDeCambio_ = true;
  pageControl_->setFocus();
  dentroDeCambio_ = false;
  if (auto* buscar = DeLaVentana<QWidget>(principal_, "FormBuscar")) buscar->hide();
  serviciosShell().ActualizarTitulo();
  const PaginaHorario* p = PaginaDe(PaginaActual());
  if (p != nullptr) {
    if (p->vista >= 4) {
      LlenarListaEntidades(p->clase);
      EntidadesVista = EntidadesDeClase(p->clase);
      if (FilaEntidad >= NumEntidadesDeClase(p->clase)) FilaEntidad = 0;
    }
    ConfVista = ConfDeVista(p->vista);
    RejillaVista = rejillas_[p->vista];
    VistaSoluc = p->vista;
    setProperty("VistaSoluc", VistaSoluc);  // what the main window's clipboard copy reads
    PrepararRejilla(*RejillaVista, *ConfVista, VistaSoluc);
    // The navigation table is read again: the data view may have changed
    // it; its row then makes the view's entity.
    dbf::Cursor* tabla = TablaNavegacion(p->clase);
    if (tabla != nullptr && tabla->isOpen()) {
      const dbf::Bookmark marca = tabla->bookmark();
      if (marca == dbf::kNoBookmark || !tabla->gotoBookmark(marca)) tabla->first();
    }
    DataSourceDataChange(p->clase);
  }
  // The sub-page of the other reports that shows names the report on show.
  if (PaginaActual() == QLatin1String("TabOtros")) PageControlOtrosEnter();
  edicionSoluc().MostrarPanelInfoSesion(*this, -1, -1);
  AjustarBotonesPagina();
}

void TMarcoSoluc::PageControlEnter() {
  if (HayErrores) {
    // No work on a timetable while the data have errors: back to the data view.
    // Entering its page control refreshes the data view's page.
    if (TMarcoDatos* datos = ::MarcoDatos()) datos->PageControl()->setFocus();
    return;
  }
  if (DataMod != nullptr) {
    for (TablaDatos* t :
         {&DataMod->TablaProf, &DataMod->TablaGrup, &DataMod->TablaAula, &DataMod->TablaAsig}) {
      // A row the table refuses is told (a refusal by the table's own event
      // has been told by the event).
      if ((t->state() == dbf::CursorState::Edit || t->state() == dbf::CursorState::Insert) &&
          !t->post() && !t->lastError().empty())
        almacen::FalloEscrituraTabla(t->tableName(), t->lastError());
    }
    const std::pair<Navegacion*, TablaDatos*> pares[] = {{&prof_, &DataMod->TablaProf},
                                                         {&grup_, &DataMod->TablaGrup},
                                                         {&aula_, &DataMod->TablaAula}};
    for (auto [n, t] : pares) {
      if (n->tabla->isOpen() && t->isOpen() && !t->indexName().empty() &&
          n->tabla->indexName() != t->indexName())
        (void)n->tabla->setIndex(t->indexName());
    }
    if (RegeneracionPendiente()) {
      TablaDatos& asig = DataMod->TablaAsig;
      const dbf::Bookmark marca = asig.isOpen() ? asig.bookmark() : dbf::kNoBookmark;
      asig.disableControls();
      RegenerarModelo();
      if (marca != dbf::kNoBookmark) asig.gotoBookmark(marca);
      asig.enableControls();
    }
  } else if (RegeneracionPendiente()) {
    RegenerarModelo();
  }
  MarcoSoluc = this;
  AjustarVentanaPrincipal(true);
  EstadoArrastre = 0;
  PageControlChange();
  EscribirInfoSesion(SesionCelda);
  if (EnPaginaHorario() && RejillaVista != nullptr && RejillaVista->isEnabled())
    RejillaVista->setFocus();
  if (Grid* rejilla = GridInforme(InformeActual)) rejilla->viewport()->update();
}

void TMarcoSoluc::PageControlOtrosChange() {
  for (const char* panel : {"FormDistriConex", "FormColorNomAsg", "FormInfoSesion", "FormPref"})
    if (auto* w = DeLaVentana<QWidget>(principal_, panel)) w->hide();
}

void TMarcoSoluc::PageControlOtrosEnter() {
  static const std::pair<const char*, const char*> kClaves[] = {
      {"TabFijas", "fijas"},         {"TabLibres", "libres"},     {"TabMarcadas", "marcadas"},
      {"TabNoPrefer", "nopref"},     {"TabNoProhib", "noprohib"}, {"TabNoAlter", "noalter"},
      {"TabInfHorProf", "infoprof"}, {"TabProfDisp", "profdisp"}};
  const QString sub = PaginaOtrosActual();
  for (const auto& [pagina, clave] : kClaves)
    if (sub == QLatin1String(pagina)) InformeActual = clave;
}

// ------------------------------------------------------------- navigation

void TMarcoSoluc::DataSourceDataChange(char clase) {
  if (navegando_) return;
  navegando_ = true;
  dbf::Cursor* tabla = TablaNavegacion(clase);
  std::string abrev;
  if (tabla != nullptr && tabla->isOpen() && !tabla->isEmpty()) {
    // The row of the undetermined teacher or room is never shown.
    if (clase != 'G' && tabla->recordCount() > 1 && Abrev(*tabla) == "*") {
      tabla->next();
      if (tabla->eof() || Abrev(*tabla) == "*") tabla->prior();
    }
    abrev = Abrev(*tabla);
  }
  EntidadesVista = EntidadesDeClase(clase);
  FilaEntidad = 0;
  const int n = NumEntidadesDeClase(clase);
  for (int i = 0; i < n; ++i) {
    const HorarioEntidad& e = EntidadesVista[i];
    if (abrev == std::string(e.ABREV, strnlen(e.ABREV, sizeof e.ABREV))) {
      FilaEntidad = i;
      break;
    }
  }
  navegando_ = false;
  if (RejillaVista != nullptr) RejillaVista->viewport()->update();
  serviciosSoluc().ActualizarEstadoHorario();
  // A move made to follow the data view leaves the keyboard where it was.
  if ((DataMod != nullptr && (DataMod->SinRefresco == 1 || DataMod->Sincronizando == 1)) ||
      RejillaVista == nullptr)
    return;
  const PaginaHorario* p = PaginaDe(PaginaActual());
  if (p != nullptr && p->clase == clase && rejillas_[p->vista]->isVisible())
    rejillas_[p->vista]->setFocus();
}

void TMarcoSoluc::OrdenarEntidades(char clase, const std::string& indice) {
  dbf::Cursor* tabla = TablaNavegacion(clase);
  if (tabla == nullptr || !tabla->isOpen() || tabla->indexName() == indice) return;
  const dbf::Bookmark marca = tabla->bookmark();
  if (!tabla->setIndex(indice)) return;
  if (marca != dbf::kNoBookmark) tabla->gotoBookmark(marca);
  const PaginaHorario* p = PaginaDe(PaginaActual());
  if (p == nullptr || p->clase != clase) return;
  if (RejillaVista == nullptr || ConfVista == nullptr) return;
  if (p->vista >= 4) {
    LlenarListaEntidades(clase);
    PrepararRejilla(*RejillaVista, *ConfVista, VistaSoluc);
  }
  RejillaVista->viewport()->update();
}

// ------------------------------------------------------------- status line

bool TMarcoSoluc::ActualizarVista(std::string& texto) {
  const PaginaHorario* p = PaginaDe(PaginaActual());
  if (p == nullptr) RefrescarInforme();
  if (p == nullptr || p->vista != VistaSoluc) return false;
  if (p->vista <= 3 && NumEntidadesDeClase(p->clase) <= 0) return false;
  if (RejillaVista != nullptr) RejillaVista->viewport()->repaint();
  texto = TextoEstadoHorario(VistaSoluc, FilaEntidad);
  return true;
}

// ---------------------------------------------------------------- printing

VistaImpresion TMarcoSoluc::DatosImpresion() const {
  VistaImpresion v;
  v.Vista = VistaSoluc;
  v.Conf = ConfVista;
  if (VistaSoluc >= 4) {
    v.Entidades.assign(ListaEntidades, ListaEntidades + std::max(NumListaEntidades, 0));
    return v;
  }
  const char clase = VistaSoluc == 1 ? 'P' : VistaSoluc == 2 ? 'G' : 'A';
  std::vector<RegistroEntidad> modelo = RegistrosDeEntidades(VistaSoluc);
  dbf::Cursor* tabla = TablaNavegacion(clase);
  if (tabla == nullptr || !tabla->isOpen() || tabla->isEmpty()) {
    v.Registros = std::move(modelo);
  } else {
    // The records in the order the view walks them.
    v.AbrevActual = Abrev(*tabla);
    for (int k = 0; k < tabla->rowCountInOrder(); ++k) {
      std::string abrev = tabla->fieldAsStringOf(tabla->bookmarkAt(k), "ABREV");
      while (!abrev.empty() && abrev.back() == ' ') abrev.pop_back();
      auto it = std::find_if(modelo.begin(), modelo.end(),
                             [&](const RegistroEntidad& r) { return r.ABREV == abrev; });
      if (it != modelo.end()) v.Registros.push_back(*it);
    }
  }
  if (v.AbrevActual.empty() && EntidadesVista != nullptr && FilaEntidad >= 0) {
    const HorarioEntidad& e = EntidadesVista[FilaEntidad];
    v.AbrevActual = std::string(e.ABREV, strnlen(e.ABREV, sizeof e.ABREV));
  }
  return v;
}

}  // namespace zel
