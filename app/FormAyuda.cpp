/*
 * Shows help pages in one window made of a contents tree, a word search and an HTML browser. Tree
 * lines and search results carry a target string that MostrarDestino turns into a file url; the
 * browser's sourceChanged then reaches PaginaCambiada, which selects the matching tree line. The
 * topics come from temas_, which Cargar replaces when the folder changes. VentanaAyudaQt calls
 * Preparado, picks a page and then calls Presentar, moving the window in and out of modal dialogs
 * so that it stays usable.
 */
#include "app/FormAyuda.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/Configuracion.h"

namespace {

QString Pantalla(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* boton = new QPushButton(Pantalla(texto), padre);
  boton->setObjectName(nombre);
  boton->setAutoDefault(false);
  return boton;
}

// The role of a tree line or a search result that holds its target.
constexpr int kDestino = Qt::UserRole;

}  // namespace

TFormAyuda::TFormAyuda(const QString& carpeta, QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName("FormAyuda");
  setWindowTitle(Pantalla("Ayuda de Zelterra"));
  // F1 in the help window explains the help itself.
  setProperty("HelpContext", 1076);
  // The hex escapes are cp1252 bytes that Pantalla converts. An escape swallows the hex digits
  // after it: "\xE1s" works because s is not one, while a letter from a to f there would need the
  // literal split.
  atras_ = Boton("BAtras", "&Atr\xE1s", this);
  adelante_ = Boton("BAdelante", "A&delante", this);
  QPushButton* contenidos = Boton("BContenidos", "&Contenido", this);
  QPushButton* indice = Boton("BIndice", "&\xCDndice de t\xE9rminos", this);
  QPushButton* comoUsar = Boton("BComoUsar", "C\xF3mo &usar la ayuda", this);
  auto* barra = new QHBoxLayout;
  for (QPushButton* boton : {atras_, adelante_, contenidos, indice, comoUsar})
    barra->addWidget(boton);
  barra->addStretch(1);

  pestanas_ = new QTabWidget(this);
  pestanas_->setObjectName("PageControlAyuda");
  // Tab order matters: contents is page 0 and search is page 1, numbers that MostrarContenidos,
  // Buscar and the focus handler below rely on.
  pestanas_->addTab(CrearPestanaContenido(), Pantalla("Contenido"));
  pestanas_->addTab(CrearPestanaBuscar(), Pantalla("&Buscar"));
  navegador_ = new QTextBrowser(this);
  navegador_->setObjectName("NavegadorAyuda");
  navegador_->setOpenLinks(true);
  navegador_->setOpenExternalLinks(false);
  auto* division = new QSplitter(this);
  division->setObjectName("SplitAyuda");
  division->addWidget(pestanas_);
  division->addWidget(navegador_);
  division->setStretchFactor(1, 1);
  division->setSizes({260, 640});

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(barra);
  todo->addWidget(division, 1);
  resize(960, 680);

  atras_->setEnabled(false);
  adelante_->setEnabled(false);
  connect(atras_, &QPushButton::clicked, navegador_, &QTextBrowser::backward);
  connect(adelante_, &QPushButton::clicked, navegador_, &QTextBrowser::forward);
  connect(navegador_, &QTextBrowser::backwardAvailable, atras_, &QPushButton::setEnabled);
  connect(navegador_, &QTextBrowser::forwardAvailable, adelante_, &QPushButton::setEnabled);
  connect(navegador_, &QTextBrowser::sourceChanged, this, &TFormAyuda::PaginaCambiada);
  connect(contenidos, &QPushButton::clicked, this, &TFormAyuda::MostrarContenidos);
  connect(indice, &QPushButton::clicked, this,
          [this] { MostrarDestino(QStringLiteral("indice.html")); });
  connect(comoUsar, &QPushButton::clicked, this, &TFormAyuda::MostrarComoUsar);
  // The search page opens with the words' box ready for typing.
  connect(pestanas_, &QTabWidget::currentChanged, this, [this](int pagina) {
    if (pagina == 1) edBuscar_->setFocus();
  });
  // Translation runs while the tree and the result list are still empty, so it meets the fixed
  // texts and no topic titles. Cargar needs the browser, the tree and the list, hence its place at
  // the end.
  zel::TraducirForm(this);
  Cargar(carpeta);
}

TFormAyuda::~TFormAyuda() = default;

QWidget* TFormAyuda::CrearPestanaContenido() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName("TabContenido");
  arbol_ = new QTreeWidget(pagina);
  arbol_->setObjectName("ArbolContenido");
  arbol_->setHeaderHidden(true);
  // Activation serves the keyboard and itemClicked a single mouse click; one gesture may raise
  // both, which just asks for the same target twice.
  connect(arbol_, &QTreeWidget::itemActivated, this, &TFormAyuda::ArbolElegido);
  connect(arbol_, &QTreeWidget::itemClicked, this, &TFormAyuda::ArbolElegido);
  auto* columna = new QVBoxLayout(pagina);
  columna->setContentsMargins(2, 2, 2, 2);
  columna->addWidget(arbol_);
  return pagina;
}

QWidget* TFormAyuda::CrearPestanaBuscar() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName("TabBuscar");
  auto* etiqueta = new QLabel(Pantalla("Palabras que buscar:"), pagina);
  etiqueta->setObjectName("LBuscar");
  edBuscar_ = new QLineEdit(pagina);
  edBuscar_->setObjectName("EdBuscar");
  QPushButton* buscar = Boton("BBuscar", "Buscar", pagina);
  resultados_ = new QListWidget(pagina);
  resultados_->setObjectName("ListaResultados");
  sinResultados_ = new QLabel(Pantalla("Ning\xFAn tema contiene esas palabras."), pagina);
  sinResultados_->setObjectName("LSinResultados");
  sinResultados_->setWordWrap(true);
  sinResultados_->hide();
  etiqueta->setBuddy(edBuscar_);
  connect(buscar, &QPushButton::clicked, this, &TFormAyuda::BBuscarClick);
  connect(edBuscar_, &QLineEdit::returnPressed, this, &TFormAyuda::BBuscarClick);
  connect(resultados_, &QListWidget::itemActivated, this, &TFormAyuda::ResultadoElegido);
  connect(resultados_, &QListWidget::itemClicked, this, &TFormAyuda::ResultadoElegido);
  auto* fila = new QHBoxLayout;
  fila->addWidget(edBuscar_, 1);
  fila->addWidget(buscar);
  auto* columna = new QVBoxLayout(pagina);
  columna->setContentsMargins(2, 2, 2, 2);
  columna->addWidget(etiqueta);
  columna->addLayout(fila);
  columna->addWidget(sinResultados_);
  columna->addWidget(resultados_, 1);
  return pagina;
}

// The earlier TemasAyuda is freed here, so a reference taken from Temas() must not be kept across
// this call. No page is opened: the one on view stays until a Mostrar call follows.
void TFormAyuda::Cargar(const QString& carpeta) {
  temas_ = std::make_unique<zel::TemasAyuda>(carpeta);
  navegador_->setSearchPaths({carpeta});
  navegador_->clearHistory();
  resultados_->clear();
  LlenarArbol();
}

void TFormAyuda::LlenarArbol() {
  arbol_->clear();
  // The last item of each depth, the parent of the lines below it.
  std::vector<QTreeWidgetItem*> padres;
  // Cutting padres to the line's depth leaves its parent at the back. With depths 0, 1, 1, 2, 0
  // the second 1 cuts the list to one entry and hangs from the first line, the 2 hangs from that
  // second 1, and the last 0 empties the list and becomes a root. The min keeps resize from adding
  // null parents: a jump from 0 to 3 hangs from the 0.
  for (const zel::EntradaContenido& linea : temas_->Contenido()) {
    const auto nivel = static_cast<std::size_t>(linea.nivel);
    padres.resize(std::min(nivel, padres.size()));
    auto* item = padres.empty() ? new QTreeWidgetItem(arbol_) : new QTreeWidgetItem(padres.back());
    item->setText(0, linea.titulo);
    item->setData(0, kDestino, linea.destino);
    padres.push_back(item);
  }
  arbol_->expandToDepth(0);
}

void TFormAyuda::MostrarTema(int contexto) {
  const QString destino = temas_->Tema(contexto);
  if (destino.isEmpty())
    MostrarContenidos();
  else
    MostrarDestino(destino);
}

void TFormAyuda::MostrarContenidos() {
  pestanas_->setCurrentIndex(0);
  MostrarDestino(zel::TemasAyuda::kContenido);
}

void TFormAyuda::MostrarComoUsar() { MostrarDestino(zel::TemasAyuda::kComoUsar); }

void TFormAyuda::MostrarDestino(const QString& destino) {
  // The anchor is split off first because fromLocalFile would take # as part of the file name. For
  // "pagina.html#x" the index is 11, the file "pagina.html" and the fragment "x".
  const qsizetype almohadilla = destino.indexOf('#');
  const QString archivo = almohadilla < 0 ? destino : destino.left(almohadilla);
  QUrl url = QUrl::fromLocalFile(QDir(temas_->Carpeta()).filePath(archivo));
  if (almohadilla >= 0) url.setFragment(destino.mid(almohadilla + 1));
  navegador_->setSource(url);
}

namespace {

// A page of the folder as a target ("pagina.html#ancla").
QString DestinoDe(const QUrl& url) {
  // The reverse of MostrarDestino: the folder is dropped, so that the result compares directly
  // with the targets stored in the tree.
  const QString archivo = QFileInfo(url.toLocalFile()).fileName();
  return url.hasFragment() ? archivo + '#' + url.fragment() : archivo;
}

}  // namespace

QString TFormAyuda::DestinoActual() const { return DestinoDe(navegador_->source()); }

// The search button comes through here too, with the text already in the box. No page is opened:
// the first result becomes current, and ResultadoElegido opens it on a click or activation.
void TFormAyuda::Buscar(const QString& texto) {
  pestanas_->setCurrentIndex(1);
  edBuscar_->setText(texto);
  resultados_->clear();
  const auto hallados = temas_->Buscar(texto);
  for (const zel::TemaEncontrado& tema : hallados) {
    auto* item = new QListWidgetItem(tema.titulo, resultados_);
    item->setData(kDestino, tema.archivo);
  }
  // The message needs a text that found nothing; blanks alone do not bring it up.
  sinResultados_->setVisible(hallados.empty() && !texto.trimmed().isEmpty());
  if (!hallados.empty()) resultados_->setCurrentRow(0);
}

void TFormAyuda::BBuscarClick() { Buscar(edBuscar_->text()); }

void TFormAyuda::ResultadoElegido() {
  if (const QListWidgetItem* item = resultados_->currentItem())
    MostrarDestino(item->data(kDestino).toString());
}

void TFormAyuda::ArbolElegido(QTreeWidgetItem* item) {
  if (item != nullptr) MostrarDestino(item->data(0, kDestino).toString());
}

// The tree follows the page shown, when the page is one of its lines (the
// browser tells the new page before it answers for it).
void TFormAyuda::PaginaCambiada(const QUrl& url) {
  const QString destino = DestinoDe(url);
  const QString archivo = destino.section('#', 0, 0);
  QTreeWidgetItem* elegido = nullptr;
  // An exact match ends the walk; until then the first line naming the whole file is kept as
  // second best. For "a.html#x" a line "a.html" is remembered, but a later "a.html#x" replaces it.
  // With neither, the selection stays where it was.
  for (QTreeWidgetItemIterator it(arbol_); *it != nullptr; ++it) {
    const QString suyo = (*it)->data(0, kDestino).toString();
    if (suyo == destino) {
      elegido = *it;
      break;
    }
    if (elegido == nullptr && suyo == archivo) elegido = *it;
  }
  if (elegido != nullptr) {
    const QSignalBlocker quieto(arbol_);
    arbol_->setCurrentItem(elegido);
  }
}

namespace zel {

QString CarpetaAyudaPrograma() {
  // Both values are read at each call, so a change of language shows in the next request.
  return CarpetaAyuda(QString::fromStdString(DirPrograma), cp1252::toUnicode(IdiomaActual));
}

VentanaAyudaQt::VentanaAyudaQt(std::function<QString()> carpeta) : carpeta_(std::move(carpeta)) {}

// The pointer is null when a parent dialog has already deleted the window, and deleting null does
// nothing.
VentanaAyudaQt::~VentanaAyudaQt() { delete formulario_.data(); }

void VentanaAyudaQt::MostrarTema(int contexto) {
  if (TFormAyuda* ayuda = Preparado()) {
    ayuda->MostrarTema(contexto);
    Presentar();
  }
}

void VentanaAyudaQt::MostrarContenidos() {
  if (TFormAyuda* ayuda = Preparado()) {
    ayuda->MostrarContenidos();
    Presentar();
  }
}

void VentanaAyudaQt::MostrarComoUsar() {
  if (TFormAyuda* ayuda = Preparado()) {
    ayuda->MostrarComoUsar();
    Presentar();
  }
}

TFormAyuda* VentanaAyudaQt::Preparado() {
  const QString carpeta = carpeta_();
  if (!TemasAyuda(carpeta).Instalada()) {
    screen().message(Traducir("SNoHayAyuda", "No hay ninguna ayuda instalada."), TituloInformacion,
                     Buttons::Ok, Icon::Information);
    return nullptr;
  }
  // Null on the first request, and again if a parent dialog took the window down with it; both
  // cases build a new one. Otherwise the same window is reused and reloaded when its folder
  // differs.
  if (formulario_.isNull())
    formulario_ = new TFormAyuda(carpeta);
  else if (formulario_->Temas().Carpeta() != carpeta)
    formulario_->Cargar(carpeta);
  // A modal dialog blocks every window but its own: the help window becomes
  // one of the dialog's while it runs.
  QWidget* modal = QApplication::activeModalWidget();
  // Nothing moves when the window already belongs to this dialog. Otherwise the filter on an
  // earlier dialog is taken off before the new one is watched, because eventFilter follows a
  // single dialog.
  if (modal != nullptr && modal != formulario_ && formulario_->parentWidget() != modal) {
    // A dialog that stays on top (the wizards) would hide it otherwise.
    formulario_->setParent(modal, Qt::Window | (modal->windowFlags() & Qt::WindowStaysOnTopHint));
    if (dialogoModal_ != nullptr) dialogoModal_->removeEventFilter(this);
    dialogoModal_ = modal;
    modal->installEventFilter(this);
  }
  return formulario_;
}

// The show is needed even for a window already open, since the setParent in Preparado hides it.
void VentanaAyudaQt::Presentar() {
  formulario_->show();
  formulario_->raise();
  formulario_->activateWindow();
}

// The dialog that held the help window is going: the window comes back to
// the program, still open when it was.
bool VentanaAyudaQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == dialogoModal_ && evento->type() == QEvent::Hide && !formulario_.isNull() &&
      formulario_->parentWidget() == objeto) {
    // Read before setParent, which hides the window and would lose the answer.
    const bool abierta = formulario_->isVisible();
    objeto->removeEventFilter(this);
    dialogoModal_ = nullptr;
    // The window must leave the dialog before the dialog is destroyed, or it would be deleted as
    // its child.
    formulario_->setParent(nullptr, Qt::Window);
    if (abierta) formulario_->show();
  }
  return false;
}

}  // namespace zel
