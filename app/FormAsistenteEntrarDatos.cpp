/*
 * Guides the planner through ten data-entry steps in a small floating window, showing one page of
 * the data view at a time. The current step picks a row of a fixed table, which gives the
 * instruction, the page and the help number. Each step first hides all the page tabs and then
 * shows its own. Closing with the button brings back the tabs, toolbar and menu, so that has to
 * happen before the window goes away.
 */
#include "app/FormAsistenteEntrarDatos.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "app/MainForm.h"
#include "app/MenusPrincipales.h"
#include "dataentry/forms/MarcoDatos.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/PeticionAyuda.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/ModuloDatos.h"

namespace {

using zel::PaginaMarco;

// The one open guide, or null. The constructor sets it and the destructor clears it.
TFormAsistenteEntrarDatos* actual = nullptr;

QString Pantalla(const std::string& cp1252) { return zel::cp1252::toUnicode(cp1252); }

// Steps 8 to 10 return to the pages of steps 2 to 4 with other texts, to check the hours. One
// literal is split after \xED because the "a" that follows is a hexadecimal digit and would be
// read as part of the escape.
const std::array<PasoEntrarDatos, 10> kPasos = {{
    {"LTextoNomAsg",
     "Escriba las abreviaturas y los nombres de todas las asignaturas que vaya a usar.",
     PaginaMarco::NomAsg, 1032},
    {"LTextoProfes", "Complete la ficha de todos los profesores, incluyendo las preferencias.",
     PaginaMarco::Profes, 1033},
    {"LTextoGrupos", "Complete la ficha de todos los grupos, incluyendo las preferencias.",
     PaginaMarco::Grupos, 1034},
    {"LTextoAulas", "Complete la ficha de todas las aulas, incluyendo las preferencias.",
     PaginaMarco::Aulas, 1035},
    {"LTextoDepart",
     "Escriba asignaturas de los departamentos. Consulte la ayuda para elegir entre las "
     "distintas v\xED"
     "as posibles",
     PaginaMarco::Depart, 1036},
    {"LTextoAsig", "Escriba una l\xEDnea para cada asignatura de cada grupo.", PaginaMarco::Asig,
     1038},
    {"LTextoConex", "Revise las conexiones.", PaginaMarco::Conex, 1040},
    {"LTextoProfes2", "Revise las horas de todos los profesores, comprobando las sumas.",
     PaginaMarco::Profes, 1033},
    {"LTextoGrupos2", "Revise las horas de todos los grupos, comprobando las sumas.",
     PaginaMarco::Grupos, 1034},
    {"LTextoAulas2", "Revise las horas de todas las aulas, comprobando las sumas.",
     PaginaMarco::Aulas, 1035},
}};

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* boton = new QPushButton(Pantalla(texto), padre);
  boton->setObjectName(nombre);
  return boton;
}

// Every tab of the data view shown or hidden, with the table events quiet
// meanwhile (a page change raises them).
void TabsVisibles(TMarcoDatos& marco, bool visibles) {
  zel::BanderaTemporal cargando(zel::DataMod->CargandoDatos, 1);
  QTabWidget* pestanas = marco.PageControl();
  for (int i = 0; i < zel::NUM_PAGINAS_MARCO; ++i) {
    // A page that is not in the tab widget gives -1 and is skipped.
    const int indice = pestanas->indexOf(marco.Tab(static_cast<PaginaMarco>(i)));
    if (indice >= 0) pestanas->setTabVisible(indice, visibles);
  }
}

}  // namespace

const PasoEntrarDatos& PasoDeEntrarDatos(int paso) {
  // Steps count from 1 and the table from 0; numbers out of range go to the nearest end: 4 gives
  // index 3, 0 gives index 0 and 12 gives index 9.
  return kPasos[static_cast<std::size_t>(paso < 1 ? 0 : (paso > 10 ? 9 : paso - 1))];
}

TFormAsistenteEntrarDatos* TFormAsistenteEntrarDatos::Actual() { return actual; }

// An open guide is only shown and raised again, at the step it had reached; `principal` is then
// not used. A new one records itself in `actual` from its constructor, which is why `actual` can
// be used after the block.
TFormAsistenteEntrarDatos* TFormAsistenteEntrarDatos::Abrir(TMainForm& principal) {
  if (actual == nullptr) {
    auto* guia = new TFormAsistenteEntrarDatos(principal);
    guia->setAttribute(Qt::WA_DeleteOnClose);
    zel::TraducirForm(guia);
    guia->MostrarPasoEntrarDatos();
  }
  actual->show();
  actual->raise();
  return actual;
}

TFormAsistenteEntrarDatos::TFormAsistenteEntrarDatos(TMainForm& principal)
    : QWidget(&principal, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      principal_(principal) {
  setObjectName("FormAsistenteEntrarDatos");
  setProperty("HelpContext", 1003);
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral(
      "QWidget#FormAsistenteEntrarDatos { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
      "stop:0 #D4F8FF, stop:1 #AAF1FF); }"));
  auto* titulo = new QLabel(Pantalla("Asistente para entrada de datos"), this);
  titulo->setObjectName("LTitulo");
  texto_ = new QLabel(this);
  texto_->setObjectName("LTexto");
  texto_->setWordWrap(true);
  QPushButton* anterior = Boton("BAnterior", "&Anterior", this);
  QPushButton* siguiente = Boton("BSiguiente", "&Siguiente", this);
  QPushButton* cerrar = Boton("BCerrar", "&Cerrar", this);
  QPushButton* ayuda = Boton("BAyuda", "A&yuda", this);
  ayuda->setProperty("HelpContext", 10003);
  zel::ConectarBotonAyuda(ayuda);
  connect(anterior, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BAnteriorClick);
  connect(siguiente, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BSiguienteClick);
  connect(cerrar, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BCerrarClick);
  // The window is small: the instruction gets most of its width in a small
  // font, the four buttons stand two by two at the right.
  QFont pequena = texto_->font();
  pequena.setPointSize(8);
  texto_->setFont(pequena);
  QFont negrita = pequena;
  negrita.setBold(true);
  titulo->setFont(negrita);
  auto* textos = new QVBoxLayout;
  textos->setSpacing(0);
  textos->addWidget(titulo);
  textos->addWidget(texto_, 1);
  auto* botones = new QGridLayout;
  botones->setSpacing(2);
  QPushButton* const orden[] = {anterior, siguiente, cerrar, ayuda};
  for (int i = 0; i < 4; ++i) {
    QPushButton* boton = orden[i];
    boton->setFont(pequena);
    boton->setFixedSize(64, 24);
    // Row i / 2, column i % 2: back and next on the first row, close and help on the second.
    botones->addWidget(boton, i / 2, i % 2);
  }
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(6, 2, 4, 2);
  fila->addLayout(textos, 1);
  fila->addLayout(botones);
  // The labels cover much of the window and would receive the mouse in its place, so they are
  // watched as well as the window itself.
  for (QWidget* arrastre :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(titulo), static_cast<QWidget*>(texto_)})
    arrastre->installEventFilter(this);
  setFixedSize(507, 58);
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  // Needs the fixed size set just before. On a 1920 x 1080 screen the window goes to x = 1920 -
  // 507 - 10 = 1403 and y = 930, near the lower right corner.
  move(pantalla.width() - width() - 10, pantalla.height() - 150);
  actual = this;
  OcultarPaginasDatos();
}

TFormAsistenteEntrarDatos::~TFormAsistenteEntrarDatos() {
  // Lets the next Abrir build a new guide instead of using a deleted one.
  if (actual == this) actual = nullptr;
}

void TFormAsistenteEntrarDatos::Layout(const char* boton) {
  // The layouts are the toolbar's buttons; nothing when they are not built.
  if (zel::HayComando(boton)) zel::EjecutarComando(boton);
}

// Does nothing when the main window has no data view of this type or the data module does not
// exist. It runs again at every step, so repeating it must stay harmless.
void TFormAsistenteEntrarDatos::OcultarPaginasDatos() {
  auto* marco = qobject_cast<TMarcoDatos*>(principal_.MarcoDatos());
  if (marco == nullptr || zel::DataMod == nullptr) return;
  TabsVisibles(*marco, false);
  Layout("SBLayout2");
  if (QWidget* barra = principal_.findChild<QWidget*>("SpeedBarInicio")) barra->hide();
  principal_.Menus().QuitarMenu();
}

// The counterpart of OcultarPaginasDatos, under the same conditions: whatever one hides or
// switches, the other must bring back.
void TFormAsistenteEntrarDatos::MostrarPaginasDatos() {
  auto* marco = qobject_cast<TMarcoDatos*>(principal_.MarcoDatos());
  if (marco == nullptr || zel::DataMod == nullptr) return;
  TabsVisibles(*marco, true);
  Layout("SBLayout1");
  if (QWidget* barra = principal_.findChild<QWidget*>("SpeedBarInicio")) barra->show();
  principal_.Menus().MostrarMenuDatos(true);
}

void TFormAsistenteEntrarDatos::MostrarPasoEntrarDatos() {
  if (paso_ < 1 || paso_ > 10) return;
  // Clears the tab of the previous step, so that only the page of this one is left visible.
  OcultarPaginasDatos();
  const PasoEntrarDatos& paso = PasoDeEntrarDatos(paso_);
  texto_->setText(Pantalla(zel::TraducirEnSeccion("AsistenteEntrarDatos", paso.clave, paso.texto)));
  // Replaces the general number set by the constructor, so the window's help follows the step; the
  // help button keeps its own number.
  setProperty("HelpContext", paso.ayuda);
  if (auto* marco = qobject_cast<TMarcoDatos*>(principal_.MarcoDatos())) {
    zel::BanderaTemporal cargando(zel::DataMod->CargandoDatos, 1);
    QTabWidget* pestanas = marco->PageControl();
    pestanas->setTabVisible(pestanas->indexOf(marco->Tab(paso.pagina)), true);
  }
  // A separate block, so the loading flag's guard has already ended when the page is shown; the
  // tab has to be visible by then.
  if (auto* marco = qobject_cast<TMarcoDatos*>(principal_.MarcoDatos()))
    marco->MostrarPagina(paso.pagina);
}

void TFormAsistenteEntrarDatos::BSiguienteClick() {
  // At the last step the button does nothing, and BAnteriorClick does the same at the first, so
  // the clicks keep the step between 1 and 10.
  if (paso_ >= 10) return;
  ++paso_;
  MostrarPasoEntrarDatos();
}

void TFormAsistenteEntrarDatos::BAnteriorClick() {
  if (paso_ <= 1) return;
  --paso_;
  MostrarPasoEntrarDatos();
}

void TFormAsistenteEntrarDatos::BCerrarClick() {
  principal_.ActualizarTitulo();
  MostrarPaginasDatos();
  // Abrir set WA_DeleteOnClose, so this also disposes of the guide; the data view must be restored
  // before it.
  close();
}

// Moves the window but keeps it whole on the primary screen: with 1920 x 1080, x stays within 0 to
// 1413 and y within 0 to 1022. The outer max makes 0 win if the screen is smaller than the window.
void TFormAsistenteEntrarDatos::Desplazar(QPoint desplazamiento) {
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  QPoint destino = pos() + desplazamiento;
  destino.setX(std::max(0, std::min(destino.x(), pantalla.width() - width())));
  destino.setY(std::max(0, std::min(destino.y(), pantalla.height() - height())));
  move(destino);
}

bool TFormAsistenteEntrarDatos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    // Global coordinates, because the press may arrive through a label whose local origin is not
    // the window's.
    inicioArrastre_ = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint();
  } else if (evento->type() == QEvent::MouseButtonRelease) {
    // The window does not follow the pointer during the drag; it moves on release.
    Desplazar(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint() - inicioArrastre_);
  }
  // The events are only observed here, never consumed, so they still reach the widget.
  return QWidget::eventFilter(objeto, evento);
}
