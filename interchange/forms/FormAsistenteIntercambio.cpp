/*
 * Drives a frameless two-step dialog: step 1 offers the entries as radio buttons and step 2
 * carries out the chosen one. paso_ holds the step and MostrarPaso applies it, clearing the
 * completion flag on step 1 and running the entry on step 2. An entry either closes the dialog or
 * starts the timer espera_, whose ticks read the flag through ComprobarBandera. The flag, Anterior
 * and closing all end a wait through PararEspera.
 */
#include "interchange/forms/FormAsistenteIntercambio.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <string>
#include <string_view>
#include <utility>

#include "interchange/TransformadoresIni.h"
#include "model/Carpetas.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/FileLookup.h"
#include "platform/core/SafeFormat.h"
#include "platform/core/Screen.h"
#include "platform/core/TextosFallo.h"
#include "platform/widgets/ControlesNombrados.h"
#include "platform/widgets/PeticionAyuda.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/IniPrograma.h"

namespace zel {
namespace {

// How often the completion flag is read while a translator works.
constexpr int INTERVALO_BANDERA_MS = 250;
constexpr int ALTO_PANEL_BAJO = 50;

// The entries that describe files rather than name a program are words of
// the planner's language; a program's name reads the same in all of them.
std::string TextoEntrada(const EntradaAsistente& entrada) {
  // These texts are compared byte for byte with the wizards' lists. A text changed there but not
  // here is no longer found and appears untranslated.
  static const std::pair<const char*, const char*> kDescritas[] = {
      {"Archivos de intercambio ZelTerra", "SIntercambioZelTerra"},
      {"Archivos de intercambio ZelTerra (a\xF1o 2001 y anteriores)", "SIntercambioZelTerra2001"},
      {"Organizador de grupos ZelTerra", "SOrganizadorGrupos"}};
  for (const auto& [texto, clave] : kDescritas)
    if (std::string_view(entrada.texto) == texto) return Traducir(clave, texto);
  return entrada.texto;
}

}  // namespace

TFormAsistenteIntercambio::TFormAsistenteIntercambio(QWidget* principal, DisenoAsistente diseno)
    : QDialog(principal, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      diseno_(std::move(diseno)) {
  // The name is also the selector of the style sheet below, so it must be set before objectName()
  // is read there.
  setObjectName(diseno_.nombre);
  setWindowTitle(cp1252::toUnicode(diseno_.titulo));
  setModal(true);
  setStyleSheet(QStringLiteral("QDialog#%1 { background: #AAF0FF; border: 1px solid #5A8CA0; }")
                    .arg(objectName()));
  lTexto11_ = EtiquetaNombrada("LTexto11", diseno_.texto11, this);
  lTexto11_->setWordWrap(true);
  lTexto11_->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
  radioGroup1_ =
      new QGroupBox(cp1252::toUnicode("Seleccione su programa de gesti\xF3n de centros"), this);
  radioGroup1_->setObjectName("RadioGroup1");
  MarcarGrupoRadio(radioGroup1_);
  elecciones_ = new QButtonGroup(this);
  auto* rejilla = new QGridLayout(radioGroup1_);
  // Half the entries, rounded up, go in each column: 21 entries give 22 / 2 = 11 rows, so entry 10
  // ends the first column and entry 11 starts the second at row 0.
  const int filas = static_cast<int>(diseno_.entradas.size() + 1) / 2;
  for (int i = 0; i < static_cast<int>(diseno_.entradas.size()); ++i) {
    auto* opcion =
        new QRadioButton(cp1252::toUnicode(TextoEntrada(diseno_.entradas[i])), radioGroup1_);
    // The button id is the entry's index, which lets checkedId() serve directly as an index into
    // entradas.
    elecciones_->addButton(opcion, i);
    rejilla->addWidget(opcion, i % filas, i / filas);
  }
  Elegir(diseno_.elegida);
  // The upper part keeps its room on step 2, where its contents hide, so
  // that the title and the buttons stay at the bottom.
  auto* arriba = new QWidget(this);
  auto* contenido = new QVBoxLayout(arriba);
  contenido->setContentsMargins(16, 12, 16, 8);
  contenido->addWidget(lTexto11_);
  contenido->addWidget(radioGroup1_, 1);
  lEspera_ = EtiquetaNombrada("LEspera", "", arriba);
  lEspera_->setWordWrap(true);
  lEspera_->setAlignment(Qt::AlignCenter);
  lEspera_->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
  contenido->addWidget(lEspera_, 1);
  auto* todo = new QVBoxLayout(this);
  todo->setContentsMargins(0, 0, 0, 0);
  todo->setSpacing(0);
  todo->addWidget(arriba, 1);
  todo->addWidget(PanelBajo());
  setFixedSize(640, 460);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->geometry().center() - rect().center());
  espera_.setInterval(INTERVALO_BANDERA_MS);
  connect(&espera_, &QTimer::timeout, this, &TFormAsistenteIntercambio::ComprobarBandera);
  // MostrarPaso uses the labels and the step buttons, so it waits until all are built. The derived
  // part does not exist yet, so an override of PrepararPaso2 could not be reached from here.
  MostrarPaso();
}

// Ends a wait still under way when the dialog is destroyed without passing through its buttons.
TFormAsistenteIntercambio::~TFormAsistenteIntercambio() { PararEspera(); }

QWidget* TFormAsistenteIntercambio::PanelBajo() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Draw3Dbajo");
  panel->setAttribute(Qt::WA_StyledBackground);
  panel->setFixedHeight(ALTO_PANEL_BAJO);
  panel->setStyleSheet(
      QStringLiteral("QWidget#Draw3Dbajo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                     "stop:0 #5A8CA0, stop:1 #1E4B5F); }"));
  QLabel* titulo = EtiquetaNombrada("LTitulo", diseno_.tituloBajo, panel);
  titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 13pt;"));
  bAnterior_ = BotonNombrado("BAnterior", "&Anterior", panel);
  bSiguiente_ = BotonNombrado("BSiguiente", "&Siguiente", panel);
  QPushButton* ayuda = BotonNombrado("BAyuda", "A&yuda", panel);
  QPushButton* cerrar = BotonNombrado("BCerrar", diseno_.cerrar, panel);
  connect(bAnterior_, &QPushButton::clicked, this, &TFormAsistenteIntercambio::BAnteriorClick);
  connect(bSiguiente_, &QPushButton::clicked, this, &TFormAsistenteIntercambio::BSiguienteClick);
  connect(ayuda, &QPushButton::clicked, this, &TFormAsistenteIntercambio::BAyudaClick);
  // The call is virtual, so a click runs a derived wizard's override even though the connection
  // names this class.
  connect(cerrar, &QPushButton::clicked, this, &TFormAsistenteIntercambio::BCerrarClick);
  auto* fila = new QHBoxLayout(panel);
  fila->setContentsMargins(16, 0, 12, 0);
  fila->addWidget(titulo, 1);
  for (QPushButton* boton : {bAnterior_, bSiguiente_, ayuda, cerrar}) {
    // Push buttons in a QDialog are auto-default, and Enter could press one; with this off, Enter
    // does not move the wizard on or close it by accident.
    boton->setAutoDefault(false);
    fila->addWidget(boton);
  }
  return panel;
}

// Gives -1 when no button is checked.
int TFormAsistenteIntercambio::EntradaElegida() const { return elecciones_->checkedId(); }

void TFormAsistenteIntercambio::Elegir(int entrada) {
  // An index without a button, such as -1, changes nothing.
  if (QAbstractButton* opcion = elecciones_->button(entrada)) opcion->setChecked(true);
}

// Writes the low 32 bits of the window handle as eight upper-case hex digits padded with zeros, so
// 0x2A0F1C becomes "002A0F1C". Lanzar passes it to the program after the wizard's word.
QString TFormAsistenteIntercambio::Identificador() {
  return QString::number(static_cast<quint32>(winId()), 16)
      .toUpper()
      .rightJustified(8, QLatin1Char('0'));
}

// More than a repaint: entering step 2 runs the chosen entry, which may close the dialog or, when
// a launch fails, set paso_ to 1 and call this method again.
void TFormAsistenteIntercambio::MostrarPaso() {
  radioGroup1_->setVisible(paso_ == 1);
  lTexto11_->setVisible(paso_ == 1);
  lEspera_->setVisible(false);
  bAnterior_->setVisible(paso_ == 2);
  bSiguiente_->setVisible(paso_ == 1);
  // A new choice starts from a flag that says "not finished".
  if (paso_ == 1) {
    // Unwritten, an old "finished" flag would end the next wait at once:
    // the planner is told the settings file could not be written.
    if (!EscribirTransformado(0))
      zel::screen().message(
          zel::Texto(zel::fallo::kNoSePuedeEscribir) + " " + zel::RutaIniPrograma(),
          zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::Warning);
    return;
  }
  // The hook comes before the action because the action may accept the dialog or start a program
  // before it returns.
  PrepararPaso2();
  EjecutarEntrada(EntradaElegida());
}

void TFormAsistenteIntercambio::EjecutarEntrada(int entrada) {
  // An index outside the list, such as -1 for no choice, falls to Esperar: no program starts, and
  // the wizard just watches the flag.
  const bool enLista = entrada >= 0 && entrada < static_cast<int>(diseno_.entradas.size());
  const AccionPaso2 accion = enLista ? diseno_.entradas[entrada].accion : AccionPaso2::Esperar;
  switch (accion) {
    case AccionPaso2::Cerrar:
      accept();
      return;
    case AccionPaso2::Aviso:
      zel::screen().message(Traducir("SProcesoFin", "Proceso terminado"), TituloInformacion,
                            Buttons::Ok, Icon::Information);
      accept();
      return;
    case AccionPaso2::Transformador:
    case AccionPaso2::Puente:
      Lanzar(diseno_.entradas[entrada]);
      return;
    case AccionPaso2::Esperar:
      MostrarEspera(entrada);
      espera_.start();
      return;
  }
}

// While the wizard waits, its panel says for what and how to stop waiting.
void TFormAsistenteIntercambio::MostrarEspera(int entrada) {
  const bool enLista = entrada >= 0 && entrada < static_cast<int>(diseno_.entradas.size());
  std::string programa = enLista ? TextoEntrada(diseno_.entradas[entrada]) : "";
  // In a button caption '&' marks a shortcut key, but in this label it would show as a plain
  // character.
  std::erase(programa, '&');
  static constexpr const char* kEspera =
      "Esperando a que termine el intercambio de datos con %s. Para dejar de esperar, pulse "
      "Cerrar; Anterior vuelve a la lista de programas.";
  lEspera_->setText(
      cp1252::toUnicode(safeFormat(Traducir("SEsperaIntercambio", kEspera), kEspera, programa)));
  lEspera_->setVisible(true);
}

void TFormAsistenteIntercambio::Lanzar(const EntradaAsistente& entrada) {
  const std::string carpeta = CarpetaTransformadores();
  const bool puente = entrada.accion == AccionPaso2::Puente;
  // The bridge lies and runs in a folder of its own below the translators'.
  const std::string carpetaPrograma = puente ? findFileNoCase(carpeta, CARPETA_PUENTE) : carpeta;
  const std::string trabajo = puente ? carpetaPrograma : DirPrograma;
  const std::string fallo = transformador_.Lanzar(
      carpetaPrograma.empty() ? UnirRuta(carpeta, CARPETA_PUENTE) : carpetaPrograma,
      entrada.programa, {QString::fromLatin1(diseno_.palabra), Identificador()}, trabajo);
  if (!fallo.empty()) {
    zel::screen().message(fallo, TituloAtencion, Buttons::Ok, Icon::Error);
    // No program is running, so there is nothing to wait for; returning to step 1 also writes the
    // flag as 0 again.
    paso_ = 1;
    MostrarPaso();
    return;
  }
  MostrarEspera(EntradaElegida());
  // The flag was cleared on step 1, not here, so a program that finishes before the first tick is
  // still noticed.
  espera_.start();
}

void TFormAsistenteIntercambio::ComprobarBandera() {
  // Negative values end the wait as well, and the dialog is accepted either way. A missing key
  // reads as 0 and keeps it going.
  if (LeerTransformado() == 0) return;
  PararEspera();
  accept();
}

// Also runs when no wait is on, as when closing from step 1 or in the destructor after a normal
// close, so both calls have to tolerate that.
void TFormAsistenteIntercambio::PararEspera() {
  espera_.stop();
  transformador_.Terminar();
}

void TFormAsistenteIntercambio::BSiguienteClick() {
  if (paso_ != 1) return;
  paso_ = 2;
  MostrarPaso();
}

void TFormAsistenteIntercambio::BAnteriorClick() {
  if (paso_ != 2) return;
  // The earlier program is dealt with before MostrarPaso clears the flag for a new choice.
  PararEspera();
  paso_ = 1;
  MostrarPaso();
}

void TFormAsistenteIntercambio::BCerrarClick() {
  PararEspera();
  // The qualified call skips this class's own reject, which would call BCerrarClick again without
  // end.
  QDialog::reject();
}

// QDialog calls reject on Escape; passing it to BCerrarClick stops the wait and lets a derived
// wizard adjust its result.
void TFormAsistenteIntercambio::reject() { BCerrarClick(); }

// The topic of the wizard's help context (import or export).
void TFormAsistenteIntercambio::BAyudaClick() { PedirAyudaDe(this); }

}  // namespace zel
