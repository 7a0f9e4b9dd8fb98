// The data view's handlers: activation and deactivation, the page
// control's changes and focus, the comments page, and the data sources'
// update event.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dataentry/NucleoMarco.h"
#include "dataentry/OrdenTitulo.h"
#include "dataentry/PuenteComun.h"
#include "dataentry/forms/ComportamientoRejilla.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MenusMarcoDatos.h"
#include "dataentry/forms/PaginaEnchufada.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Traduccion.h"
#include "model/Validacion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/TextosRejilla.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/Configuracion.h"
#include "storage/ModuloDatos.h"

using zel::PaginaMarco;

namespace {

// The generation commands that need a placed timetable.
constexpr const char* kComandosSolucion[] = {
    "MMover",         "MPonerNoColocadas", "MPonerEditada",       "MMoverNoCondic",
    "MMoverMarcadas", "MMoverEditada",     "MReorganizarSistema", "MPonerActual"};

// The filter commands of the assignment lines.
constexpr const char* kComandosFiltro[] = {"MFiltro", "SpeedButtonFiltro"};

bool EsPaginaEntidad(PaginaMarco pagina) {
  return pagina == PaginaMarco::Profes || pagina == PaginaMarco::Grupos ||
         pagina == PaginaMarco::Aulas;
}

// The memo holds lines; the model keeps them ended by CR LF.
int LongitudGuardada(const QString& texto) {
  return static_cast<int>(texto.size() + texto.count(QLatin1Char('\n')));
}

}  // namespace

// ---- activation ----

void TMarcoDatos::FocoCambiado(QWidget* antes, QWidget* ahora) {
  const bool dentroAntes = Contiene(antes);
  const bool dentroAhora = Contiene(ahora);
  if (dentroAhora && !dentroAntes && !activo_) {
    activo_ = true;
    FormActivate();
  } else if (dentroAntes && !dentroAhora && activo_ && ahora != nullptr &&
             ahora->window() == window()) {
    // The focus went to another part of the main window; a dialog or a
    // floating window taking it leaves the frame active.
    activo_ = false;
    FormDeactivate();
  }
  for (PaginaEnchufada* pagina : paginas_)
    if (pagina != nullptr && pagina->isAncestorOf(antes) &&
        !(ahora != nullptr && pagina->isAncestorOf(ahora)))
      pagina->Salir();
  const bool pcAntes = antes != nullptr && pageControl_->isAncestorOf(antes);
  const bool pcAhora = ahora != nullptr && pageControl_->isAncestorOf(ahora);
  if (pcAhora && !pcAntes) PageControlEnter();
  if (pcAntes && !pcAhora && dentroAhora) PageControlExit();
  const bool errAntes = antes == gridErrores_ || gridErrores_->isAncestorOf(antes);
  const bool errAhora = ahora == gridErrores_ || gridErrores_->isAncestorOf(ahora);
  if (errAhora && !errAntes) gridErroresEnter();
}

void TMarcoDatos::FormActivate() {
  EntidadesPagina = zel::Profes;
  if (TraducidoMarcoDatos == 0) {
    zel::TraducirForm(this);
    extensionesMarcoDatos().TraducirMarcoDatos(*this);
    // The grids' own dialogs and messages speak the language file too.
    for (const zel::TextosRejilla::Clave& t : zel::TextosRejilla::Claves())
      zel::textosRejilla().*t.miembro = zel::Traducir(t.clave, t.defecto);
    TraducidoMarcoDatos = 1;
  }
  EstadoEntradaDatos(false);
  RefrescarPaginaActual(false);
  AjustarPaneles();
  if (!Contiene(QApplication::focusWidget())) setFocus();
}

// A solution view floating above the main window: the main window marks
// each solution view with its slot (property "Tag"); slots 1 to 9 float.
bool TMarcoDatos::HayVistaFlotante() const {
  if (principal_.isNull()) return false;
  for (const QWidget* vista : principal_->findChildren<QWidget*>())
    if (vista->isWindow() && vista->property("Tag").toInt() > 0) return true;
  return false;
}

void TMarcoDatos::FormDeactivate() {
  if (!HayVistaFlotante()) GrabarPaginaActual();
  EntidadesPagina = nullptr;
}

// The main window in the data-entry state: its tool groups for saving and
// data shown, the solution group hidden, the Edit menu shown, and the
// generation commands that need a placed timetable enabled only with one
// (and, on entering the pages, only without errors).
void TMarcoDatos::EstadoEntradaDatos(bool generacionPorErrores) {
  MostrarPrincipal("PanelSBGuardar", true);
  MostrarPrincipal("PanelSBDatos", true);
  MostrarPrincipal("PanelSBSoluc", false);
  if (!principal_.isNull())
    for (QAction* editar : principal_->findChildren<QAction*>("MEditar")) editar->setVisible(true);
  bool generacion = zel::HaySolucion != 0;
  if (generacionPorErrores) generacion = generacion && zel::HayErrores == 0;
  for (const char* nombre : kComandosSolucion) HabilitarPrincipal(nombre, generacion);
}

// The current page brought up to date when the frame or its page control
// gets the focus back.
void TMarcoDatos::RefrescarPaginaActual(bool alEntrar) {
  ExtensionesMarcoDatos& ext = extensionesMarcoDatos();
  const PaginaMarco pagina = PaginaActual();
  PaginaEnchufada* enchufada = Pagina(pagina);
  switch (pagina) {
    case PaginaMarco::NomAsg:
      if (alEntrar) ext.MostrarColoresNomAsg(*this);
      break;
    case PaginaMarco::Profes:
    case PaginaMarco::Grupos:
    case PaginaMarco::Aulas:
    case PaginaMarco::Asig:
      ext.MostrarPanelPref(*this);
      if (enchufada != nullptr) enchufada->Refrescar();
      break;
    case PaginaMarco::Depart:
    case PaginaMarco::AsigProf:
      if (alEntrar) {
        ext.MostrarPanelPref(*this);
        if (enchufada != nullptr) enchufada->Refrescar();
      } else if (pagina == PaginaMarco::Depart) {
        ext.MostrarPanelPref(*this);
      }
      break;
    case PaginaMarco::PGA:
      if (!alEntrar) ext.MostrarPanelPref(*this);
      break;
    case PaginaMarco::Conex:
      if (alEntrar) ext.MostrarDistriConex(*this);
      // The sub-grid follows its connection also after a commit made while
      // the frame was inactive.
      if (enchufada != nullptr) enchufada->Refrescar();
      break;
    default:
      break;
  }
}

// ---- the page control ----

void TMarcoDatos::PageControlChanging() {
  HabilitarPrincipal("SpeedButton9", true);
  HabilitarPrincipal("MImprimir", true);
  MostrarPrincipal("OvcFontComboBox", true);
  MostrarPrincipal("OvcComboSizeFontBox", true);
  zel::TDataMod& datos = *zel::DataMod;
  // Pending rows written; their look-up copies read the files afresh.
  for (zel::TablaDatos* tabla :
       {&datos.TablaNomAsg, &datos.TablaProf, &datos.TablaGrup, &datos.TablaAula})
    if (tabla->isOpen()) zel::GrabarPendiente(*tabla);
  OcultarBuscar();
  zel::serviciosShell().ReiniciarErrores();
  GrabarPaginaActual();
  AjustarPaneles();
  HabilitarPrincipal("SBLayout3", zel::HayErrores == 0);
}

void TMarcoDatos::PageControlChange() {
  HabilitarEdicion(*this, principal_, "MReplicarLinea", false);
  PaginaMarco pagina = PaginaActual();
  if (pagina == PaginaMarco::AsigProf) {
    if (zel::NumNomAsig == 0) {
      MostrarPagina(PaginaMarco::NomAsg);
      pageControl_->setFocus();
    } else if (zel::NumProfes == 0) {
      MostrarPagina(PaginaMarco::Profes);
      pageControl_->setFocus();
    }
    pagina = PaginaActual();
  }
  zel::ClavesPendientes = 1;
  zel::AsignaClav();
  ExtensionesMarcoDatos& ext = extensionesMarcoDatos();
  if (pagina == PaginaMarco::NomAsg)
    ext.MostrarColoresNomAsg(*this);
  else if (EsPaginaEntidad(pagina) || pagina == PaginaMarco::PGA)
    ext.MostrarPanelPref(*this);
  else if (pagina == PaginaMarco::Conex)
    ext.MostrarDistriConex(*this);
  if (EntidadesPagina == zel::Profes && zel::Profes != nullptr) ext.ListarAsigDeProf(*this);
  if (PaginaEnchufada* enchufada = Pagina(pagina)) enchufada->TrasCambio();
  if (pagina == PaginaMarco::Asig) HabilitarEdicion(*this, principal_, "MReplicarLinea", true);
  TitularColumnasDeOrden(pagina);
  if (pagina != PaginaMarco::Depart && zel::DataMod->TablaProfList.isOpen())
    zel::DataMod->TablaProfList.setFiltered(false);
  zel::serviciosShell().ActualizarTitulo();
  setFocus();
  ext.SincronizarMarcos();
}

// On a line grid the titles of the teacher, group and room columns show
// whether the page sorts them by abbreviation or by number.
void TMarcoDatos::TitularColumnasDeOrden(PaginaMarco pagina) {
  if (RejillaActual == nullptr || !zel::EsTablaDeLineas(zel::Marco().TablaActual)) return;
  zel::PonerTitulosOrden(*RejillaActual, zel::CampoOrden(pagina));
}

void TMarcoDatos::PageControlEnter() {
  EstadoEntradaDatos(true);
  RefrescarPaginaActual(true);
  extensionesMarcoDatos().TraducirMarcoDatos(*this);
  AjustarPaneles();
}

void TMarcoDatos::PageControlExit() {
  OcultarBuscar();
  if (zel::DatosModificados != 0 || zel::RegistrosModificados != 0 || zel::ArchivoModificado != 0)
    zel::ModeloRegenerado = 0;
  HabilitarPrincipal("SBLayout3", zel::HayErrores == 0);
}

void TMarcoDatos::Draw3D1Enter() {
  HabilitarEdicion(*this, principal_, "MFiltro", false);
  for (const char* nombre : kComandosFiltro) HabilitarPrincipal(nombre, false);
  if (RejillaActual == nullptr) PageControlChange();
}

// ---- the comments page ----

void TMarcoDatos::CrearPaginaComentarios() {
  QWidget* tab = Tab(PaginaMarco::Coment);
  auto* etiqueta = new QLabel(
      zel::cp1252::toUnicode("Comentarios generales privados a este archivo de datos"), tab);
  etiqueta->setObjectName("LComentarios");
  memoComent_ = new QPlainTextEdit(tab);
  memoComent_->setObjectName("MemoComent");
  memoComent_->setTabChangesFocus(false);
  memoComent_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memoComent_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoComent_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette paleta = memoComent_->palette();
  paleta.setColor(QPalette::Base, QColor(0xFE, 0xFE, 0xEB));
  memoComent_->setPalette(paleta);
  tab->layout()->addWidget(etiqueta);
  tab->layout()->addWidget(memoComent_);
  connect(memoComent_, &QPlainTextEdit::textChanged, this, &TMarcoDatos::LimitarMemoComent);
}

// A text longer than the model keeps cannot be typed or pasted: what goes
// past the limit is taken back from just before the cursor.
void TMarcoDatos::LimitarMemoComent() {
  const QString texto = memoComent_->toPlainText();
  int exceso = LongitudGuardada(texto) - zel::MAX_CAR_COMENTARIOS;
  if (exceso <= 0) return;
  QTextCursor cursor = memoComent_->textCursor();
  int fin = cursor.position();
  int inicio = fin;
  while (exceso > 0 && inicio > 0) {
    --inicio;
    exceso -= texto.at(inicio) == QLatin1Char('\n') ? 2 : 1;
  }
  if (exceso > 0) {
    // The cursor stood too near the start: what is past the limit goes
    // from after it instead.
    inicio = fin;
    while (exceso > 0 && fin < texto.size()) exceso -= texto.at(fin++) == QLatin1Char('\n') ? 2 : 1;
  }
  cursor.setPosition(inicio);
  cursor.setPosition(fin, QTextCursor::KeepAnchor);
  const QSignalBlocker bloqueo(memoComent_);
  cursor.removeSelectedText();
  memoComent_->setTextCursor(cursor);
}

std::string TMarcoDatos::TextoMemoComent() const {
  QString texto = memoComent_->toPlainText();
  texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return zel::cp1252::fromUnicode(texto);
}

void TMarcoDatos::TabComentShow() {
  zel::Marco().TablaActual = nullptr;
  zel::Marco().TablaMaestra = nullptr;
  RejillaActual = nullptr;
  DesactivarEdicion(*this, principal_);
  extensionesMarcoDatos().OcultarPaneles(*this);
  HabilitarPrincipal("SpeedButton9", false);
  HabilitarPrincipal("MImprimir", false);
  MostrarPrincipal("OvcFontComboBox", false);
  MostrarPrincipal("OvcComboSizeFontBox", false);
  std::string guardado;
  if (zel::ComentariosDatos != nullptr)
    guardado = zel::cp1252::fieldText(zel::ComentariosDatos, zel::TAM_COMENTARIOS);
  QString texto = zel::cp1252::toUnicode(guardado);
  texto.remove(QLatin1Char('\r'));
  if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  const QSignalBlocker bloqueo(memoComent_);
  memoComent_->setPlainText(texto);
}

// ---- edits ----

void TMarcoDatos::DataSourcesUpdateData() {
  zel::DataSourcesUpdateData(zel::Marco().TablaActual);
  if (PaginaActual() != PaginaMarco::Profes) return;
  auto* departamento = findChild<QComboBox*>("wwDBLookupDepartProf");
  if (departamento == nullptr) return;
  const std::string registrado =
      zel::RegistrarDepartamento(zel::cp1252::fromUnicode(departamento->currentText()));
  departamento->setCurrentText(zel::cp1252::toUnicode(registrado));
}

// ---- the grid font ----

void TMarcoDatos::AplicarFuenteRejillas() {
  const zel::Fuente& fuente = zel::FuenteRejilla;
  const std::string nombre = zel::cp1252::fieldText(fuente.Nombre, sizeof fuente.Nombre);
  // Without a name the size still counts, on the family the grids show.
  QFont letra = nombre.empty() ? memoComent_->font() : QFont(zel::cp1252::toUnicode(nombre));
  if (fuente.Tamano > 0) letra.setPointSize(fuente.Tamano);
  letra.setBold((fuente.Estilo & 1) != 0);
  letra.setItalic((fuente.Estilo & 2) != 0);
  // The titles first: the grid sizes its columns by them as its font changes.
  for (PaginaEnchufada* pagina : paginas_)
    if (pagina != nullptr && pagina->Rejilla() != nullptr) {
      pagina->Rejilla()->horizontalHeader()->setFont(letra);
      pagina->Rejilla()->setFont(letra);
    }
  memoComent_->setFont(letra);
}
