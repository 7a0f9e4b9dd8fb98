/*
 * Finds and replaces values in the column that has the focus in the data view's current grid. Each
 * command first asks Objetivo for the table and field, passes them with the typed texts and
 * Opciones to the search functions in zel, and then calls MostrarCampo to bring the column back
 * into view. The free functions manage one shared instance, held in a QPointer: MostrarFormBuscar
 * creates or shows it, BuscarEnTabla keeps its title in step with the column, and
 * LiberarFormBuscar deletes it. Closing only hides the window, so its texts and options last until
 * it is freed.
 */
#include "dataentry/forms/FormBuscar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dataentry/EstadoMarco.h"
#include "dataentry/forms/MarcoDatos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/TraducirForm.h"

namespace {

// The QPointer turns null by itself when the dialog is destroyed, also when its parent window
// deletes it, so the functions below test it instead of keeping a flag.
QPointer<TFormBuscar> instancia;

QString Pantalla(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }
// Typed text goes back to code page 1252, the encoding in which the search functions are given
// their strings; Pantalla is the opposite direction, for captions.
std::string Texto(const QLineEdit* caja) { return zel::cp1252::fromUnicode(caja->text()); }

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
  auto* boton = new QPushButton(Pantalla(texto), padre);
  boton->setObjectName(nombre);
  // Without this, Qt makes push buttons in a dialog auto-default, and Enter in a text box would
  // press one of them.
  boton->setAutoDefault(false);
  return boton;
}

// One item of the direction group: an empty caption and an image beside it.
QRadioButton* Direccion(QGroupBox* grupo, QHBoxLayout* fila, const char* imagen,
                        QStyle::StandardPixmap icono) {
  // Both radio buttons have the group box as parent, so Qt makes them exclusive: checking one
  // clears the other.
  auto* item = new QRadioButton(grupo);
  auto* dibujo = new QLabel(grupo);
  dibujo->setObjectName(imagen);
  dibujo->setPixmap(grupo->style()->standardIcon(icono).pixmap(16, 16));
  fila->addWidget(item);
  fila->addWidget(dibujo);
  fila->addSpacing(12);
  return item;
}

}  // namespace

TFormBuscar::TFormBuscar(QWidget* principal) : QDialog(principal) {
  setObjectName("FormBuscar");
  setWindowTitle(Pantalla("Buscar"));
  setProperty("HelpContext", 1027);
  setModal(false);
  // CustomizeWindowHint drops the default window decorations, so only the title, system menu and
  // close button listed here are requested.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  lBuscar_ = new QLabel(Pantalla("Buscar:"), this);
  lBuscar_->setObjectName("LBuscar");
  textoBuscar_ = new QLineEdit(this);
  textoBuscar_->setObjectName("TextoBuscar");
  lBuscar_->setBuddy(textoBuscar_);
  lReemplazar_ = new QLabel(Pantalla("Reemplazar:"), this);
  lReemplazar_->setObjectName("LReemplazar");
  textoReemplazar_ = new QLineEdit(this);
  textoReemplazar_->setObjectName("TextoReemplazar");
  lReemplazar_->setBuddy(textoReemplazar_);
  cbPalabraCompleta_ = new QCheckBox(Pantalla("Palabra completa"), this);
  cbPalabraCompleta_->setObjectName("CBPalabraCompleta");
  cbMayoMin_ = new QCheckBox(Pantalla("May\xFAsculas o min\xFAsculas"), this);
  cbMayoMin_->setObjectName("CBMayoMin");
  cbMayoMin_->setChecked(true);

  rbDireccion_ = new QGroupBox(Pantalla("Direcci\xF3n"), this);
  rbDireccion_->setObjectName("RBDireccion");
  zel::MarcarGrupoRadio(rbDireccion_);
  auto* fila = new QHBoxLayout(rbDireccion_);
  adelante_ = Direccion(rbDireccion_, fila, "Image1", QStyle::SP_ArrowDown);
  atras_ = Direccion(rbDireccion_, fila, "Image2", QStyle::SP_ArrowUp);
  fila->addStretch(1);
  adelante_->setChecked(true);

  bBusca_ = Boton(this, "BBusca", "&Buscar");
  bReemplazar_ = Boton(this, "BReemplazar", "&Reemplazar");
  bReemplazaTodo_ = Boton(this, "BReemplazaTodo", "Reemplazar &todo");
  connect(bBusca_, &QPushButton::clicked, this, &TFormBuscar::BBuscaClick);
  connect(bReemplazar_, &QPushButton::clicked, this, &TFormBuscar::BReemplazarClick);
  connect(bReemplazaTodo_, &QPushButton::clicked, this, &TFormBuscar::ReemplazaTodo0Click);

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(lBuscar_, 0, 0);
  rejilla->addWidget(textoBuscar_, 0, 1);
  rejilla->addWidget(lReemplazar_, 1, 0);
  rejilla->addWidget(textoReemplazar_, 1, 1);
  auto* opciones = new QVBoxLayout;
  opciones->addWidget(cbPalabraCompleta_);
  opciones->addWidget(cbMayoMin_);
  auto* centro = new QHBoxLayout;
  centro->addLayout(opciones);
  centro->addWidget(rbDireccion_);
  auto* botones = new QHBoxLayout;
  botones->addWidget(bBusca_);
  botones->addWidget(bReemplazar_);
  botones->addWidget(bReemplazaTodo_);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addLayout(rejilla);
  disposicion->addLayout(centro);
  disposicion->addLayout(botones);
  // Must follow the layout, which supplies the size hint. The width is at least 380 and the height
  // stays as hinted: a hint of 300 by 160 gives 380 by 160.
  setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

zel::OpcionesBusqueda TFormBuscar::Opciones() const {
  zel::OpcionesBusqueda opciones;
  opciones.mayusculasOMinusculas = cbMayoMin_->isChecked();
  opciones.palabraCompleta = cbPalabraCompleta_->isChecked();
  // Reading one radio button is enough, because they are exclusive and the constructor checks
  // adelante_.
  opciones.haciaAtras = atras_->isChecked();
  return opciones;
}

// Rely on the outputs only when this returns true: tabla is assigned before the checks and may be
// null or closed after a false. A grid without a current field also counts as no target.
bool TFormBuscar::Objetivo(zel::dbf::Cursor*& tabla, std::string& campo) const {
  TMarcoDatos* marco = MarcoDatos();
  tabla = zel::Marco().TablaActual;
  if (marco == nullptr || marco->RejillaActual == nullptr || tabla == nullptr) return false;
  campo = marco->RejillaActual->CurrentField();
  return !campo.empty() && tabla->isOpen();
}

void TFormBuscar::MostrarCampo(const std::string& campo) {
  if (TMarcoDatos* marco = MarcoDatos(); marco != nullptr && marco->RejillaActual != nullptr) {
    // Going through EDIFICIO first makes the second call ask for a different column from the one
    // just requested, unless campo is EDIFICIO itself.
    marco->RejillaActual->SetCurrentField("EDIFICIO");
    marco->RejillaActual->SetCurrentField(campo);
  }
}

// False means either that there was no target or that nothing was found; the caller can't tell the
// two apart.
bool TFormBuscar::BuscaSiguiente() {
  zel::dbf::Cursor* tabla = nullptr;
  std::string campo;
  if (!Objetivo(tabla, campo)) return false;
  const bool encontrada = zel::BuscaSiguiente(*tabla, campo, Texto(textoBuscar_), Opciones());
  MostrarCampo(campo);
  return encontrada;
}

void TFormBuscar::FinalLista() {
  const std::string texto = zel::Traducir("SFinalLista", "Se ha llegado al final de la lista");
  zel::screen().message(texto, zel::TituloAtencion, zel::Buttons::Ok, zel::Icon::None);
}

void TFormBuscar::BBuscaClick() {
  if (!BuscaSiguiente()) FinalLista();
}

// Unlike BBuscaClick, this returns silently when there is no target; the end-of-list message
// appears only when ReemplazarActual reports false.
void TFormBuscar::BReemplazarClick() {
  zel::dbf::Cursor* tabla = nullptr;
  std::string campo;
  if (!Objetivo(tabla, campo)) return;
  const bool hecho = zel::ReemplazarActual(*tabla, campo, Texto(textoBuscar_),
                                           Texto(textoReemplazar_), Opciones());
  MostrarCampo(campo);
  if (!hecho) FinalLista();
}

void TFormBuscar::ReemplazaTodo0Click() {
  zel::dbf::Cursor* tabla = nullptr;
  std::string campo;
  if (!Objetivo(tabla, campo)) return;
  zel::ReemplazarTodo(*tabla, campo, Texto(textoBuscar_), Texto(textoReemplazar_), Opciones());
  MostrarCampo(campo);
}

void TFormBuscar::closeEvent(QCloseEvent* evento) {
  // Hiding and then ignoring the event keeps the instance alive, so the next find command shows it
  // with the same texts and options.
  hide();
  evento->ignore();
}

TFormBuscar* FormBuscar() { return instancia.data(); }

void MostrarFormBuscar(TMarcoDatos& marco) {
  if (instancia.isNull()) {
    // The frame's main window is preferred as owner; without one, the window that contains the
    // data view takes its place. The choice is made only on creation.
    QWidget* principal = marco.Principal() != nullptr ? marco.Principal() : marco.window();
    instancia = new TFormBuscar(principal);
    zel::TraducirForm(instancia);
    instancia->show();
  } else if (instancia->isHidden()) {
    instancia->show();
  }
  instancia->raise();
  instancia->activateWindow();
}

void BuscarEnTabla(TMarcoDatos& marco) {
  // A hidden dialog keeps its old title, so call this after MostrarFormBuscar when the title has
  // to match the column.
  if (instancia.isNull() || !instancia->isVisible() || marco.RejillaActual == nullptr) return;
  const std::string campo = marco.RejillaActual->CurrentField();
  std::string titulo;
  for (const zel::GridColumn& columna : marco.RejillaActual->Columns())
    if (columna.field == campo) titulo = columna.title;
  // A tilde in a column title is shown as a space: "Nombre~corto" gives "Buscar Nombre corto". If
  // no column matches the field, titulo stays empty.
  for (char& c : titulo)
    if (c == '~') c = ' ';
  instancia->setWindowTitle(
      zel::cp1252::toUnicode(zel::Traducir("SBuscar", "Buscar") + " " + titulo));
}

// Deleting a null pointer does nothing, so this may be called when the dialog was never created.
void LiberarFormBuscar() { delete instancia.data(); }
