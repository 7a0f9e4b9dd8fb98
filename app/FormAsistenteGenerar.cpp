/*
 * Runs a two-page modal dialog that picks a generation mode and an effort level, then starts the
 * generation itself. paso_ selects the work: 1 shows the modes, 2 the levels, and a higher value
 * runs Generar and closes. The radio buttons themselves hold the choices, which ModoMarcado and
 * Eleccion read back on demand. The zel functions decide what is offered, and each page moves the
 * tick to the button they return. FijarTag and Traducir must both come before FormActivate, and
 * that before exec().
 */
#include "app/FormAsistenteGenerar.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "generation/Generar.h"
#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/PeticionAyuda.h"
#include "platform/widgets/TraducirForm.h"

namespace {

using zel::ModoAsistente;
using zel::NivelBoton;

// Set by the constructor and cleared by the destructor; Actual() hands it out without passing
// ownership.
TFormAsistenteGenerar* actual = nullptr;

QString Pantalla(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }

struct DisenoModo {
  const char* nombre;
  const char* titulo;
};

// The mode buttons in the order of ModoAsistente.
constexpr std::array<DisenoModo, zel::kModosAsistente> kModos = {{
    {"RBPonerTodas", "Poner todas las sesiones."},
    {"RBPonerNoColocadas", "Poner las sesiones no colocadas."},
    {"RBPonerEditada", "Poner sesi\xF3n editada."},
    {"RBPonerActual", "Poner sesi\xF3n actual (de lista de no colocadas)"},
    {"RBMoverNoCondic", "Mover las sesiones que no cumplen las condiciones."},
    {"RBMoverMarcadas", "Mover las sesiones marcadas."},
    {"RBMoverEditada", "Mover sesi\xF3n editada."},
    {"RBMoverActual", "Mover sesi\xF3n actual."},
}};

// Must keep the order of NivelBoton and of kNivel in Eleccion, because button positions are
// converted to and from both.
constexpr std::array<DisenoModo, 4> kNiveles = {{
    {"RBPrueba", "Hacer un generaci\xF3n r\xE1pida para comprobar incompatibilidades."},
    {"RBMedia1", "Generar a potencia media y condiciones normales."},
    {"RBMedia2", "Generar a potencia media y condiciones fuertes."},
    {"RBAlta", "Generar a potencia alta y condiciones fuertes."},
}};

QFrame* Panel(const char* nombre, QWidget* padre) {
  auto* panel = new QFrame(padre);
  panel->setObjectName(nombre);
  // Selecting by name matters because QLabel is itself a QFrame: a plain QFrame rule would also
  // paint the gradient on the title label inside the bar.
  panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: qlineargradient(x1:0, y1:0, x2:0, "
                                      "y2:1, stop:0 #D4F8FF, stop:1 #AAF1FF); }")
                           .arg(QLatin1String(nombre)));
  return panel;
}

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* boton = new QPushButton(Pantalla(texto), padre);
  boton->setObjectName(nombre);
  return boton;
}

}  // namespace

// Builds the widgets and their default ticks only; no step is set up until FormActivate.
TFormAsistenteGenerar::TFormAsistenteGenerar(QWidget* principal)
    : QDialog(principal, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("FormAsistenteGenerar");
  setProperty("HelpContext", 10046);
  setStyleSheet(QStringLiteral("QDialog#FormAsistenteGenerar { background: #AAF1FF; }"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->setSpacing(0);
  draw3D1_ = CrearModos();
  draw3D2_ = CrearNiveles();
  // A hidden widget takes no room in a layout, so whichever of these two panels is showing fills
  // the space above the bar.
  raiz->addWidget(draw3D1_, 1);
  raiz->addWidget(draw3D2_, 1);
  raiz->addWidget(CrearBarra());
  setFixedSize(507, 247);
  actual = this;
}

TFormAsistenteGenerar::~TFormAsistenteGenerar() {
  // The test keeps the destruction of one wizard from clearing the pointer to another built after
  // it.
  if (actual == this) actual = nullptr;
}

TFormAsistenteGenerar* TFormAsistenteGenerar::Actual() { return actual; }

QFrame* TFormAsistenteGenerar::CrearModos() {
  QFrame* panel = Panel("Draw3D1", this);
  auto* columna = new QVBoxLayout(panel);
  columna->setSpacing(2);
  for (std::size_t i = 0; i < kModos.size(); ++i) {
    modos_[i] = new QRadioButton(Pantalla(kModos[i].titulo), panel);
    modos_[i]->setObjectName(kModos[i].nombre);
    columna->addWidget(modos_[i]);
  }
  // Modo() indexes modos_, so the default can be ticked only once the loop has created the
  // buttons. Radio buttons exclude one another within the same parent, so having a panel of their
  // own keeps the modes independent of the levels.
  Modo(ModoAsistente::PonerNoColocadas)->setChecked(true);
  return panel;
}

QFrame* TFormAsistenteGenerar::CrearNiveles() {
  QFrame* panel = Panel("Draw3D2", this);
  auto* columna = new QVBoxLayout(panel);
  for (std::size_t i = 0; i < kNiveles.size(); ++i) {
    niveles_[i] = new QRadioButton(Pantalla(kNiveles[i].titulo), panel);
    niveles_[i]->setObjectName(kNiveles[i].nombre);
    columna->addWidget(niveles_[i]);
  }
  niveles_[static_cast<std::size_t>(NivelBoton::Media1)]->setChecked(true);
  mostrarCambios_ = new QCheckBox(Pantalla("Mostrar cambios."), panel);
  mostrarCambios_->setObjectName("CBMostrarCambios");
  columna->addSpacing(8);
  columna->addWidget(mostrarCambios_);
  columna->addStretch(1);
  return panel;
}

QFrame* TFormAsistenteGenerar::CrearBarra() {
  QFrame* barra = Panel("Draw3Dbajo", this);
  auto* fila = new QHBoxLayout(barra);
  auto* titulo = new QLabel(Pantalla("Asistente para generar horarios"), barra);
  titulo->setObjectName("LTitulo");
  // The bar is as wide as the window: the title wraps rather than hiding
  // under the buttons.
  titulo->setWordWrap(true);
  QFont letra = titulo->font();
  letra.setBold(true);
  titulo->setFont(letra);
  fila->addWidget(titulo, 1);
  QPushButton* ayuda = Boton("BAyuda", "A&yuda", barra);
  ayuda->setProperty("HelpContext", 10046);
  zel::ConectarBotonAyuda(ayuda);
  QPushButton* cerrar = Boton("BCerrar", "&Cerrar", barra);
  QPushButton* anterior = Boton("BAnterior", "&Anterior", barra);
  QPushButton* siguiente = Boton("BSiguiente", "&Siguiente", barra);
  for (QPushButton* boton : {ayuda, cerrar, anterior, siguiente}) {
    boton->setMaximumWidth(76);
    fila->addWidget(boton);
  }
  connect(cerrar, &QPushButton::clicked, this, &TFormAsistenteGenerar::BCerrarClick);
  connect(anterior, &QPushButton::clicked, this, &TFormAsistenteGenerar::BAnteriorClick);
  connect(siguiente, &QPushButton::clicked, this, &TFormAsistenteGenerar::BSiguienteClick);
  return barra;
}

// Must run before MostrarModos, which rebuilds each caption from titulos_ plus a suffix. Saving
// the bare captions here keeps suffixes from piling up when the planner returns to step 1.
void TFormAsistenteGenerar::Traducir() {
  zel::TraducirForm(this);
  // The counts are added to the captions the planner reads, translated.
  for (std::size_t i = 0; i < modos_.size(); ++i) titulos_[i] = modos_[i]->text();
}

// Tag 2 or 3 ticks the mode for the current session, while tag 1 leaves the default,
// PonerNoColocadas. The tick is set before step 1 is shown so that MostrarModos can still move it
// to an enabled mode.
void TFormAsistenteGenerar::FormActivate() {
  if (tag_ == 2) Modo(ModoAsistente::PonerActual)->setChecked(true);
  if (tag_ == 3) Modo(ModoAsistente::MoverActual)->setChecked(true);
  paso_ = 1;
  MostrarPasoGenerar();
}

// A button's position is its enum value; PonerTodas is the answer if no button is ticked.
ModoAsistente TFormAsistenteGenerar::ModoMarcado() const {
  for (std::size_t i = 0; i < modos_.size(); ++i)
    if (modos_[i]->isChecked()) return static_cast<ModoAsistente>(i);
  return ModoAsistente::PonerTodas;
}

zel::EleccionAsistente TFormAsistenteGenerar::Eleccion() const {
  zel::EleccionAsistente eleccion;
  // Translates a button position into a level: the third button, index 2, gives Media2.
  constexpr std::array<zel::NivelAsistente, 4> kNivel = {
      zel::NivelAsistente::Prueba, zel::NivelAsistente::Media1, zel::NivelAsistente::Media2,
      zel::NivelAsistente::Alta};
  for (std::size_t i = 0; i < niveles_.size(); ++i)
    if (niveles_[i]->isChecked()) eleccion.nivel = kNivel[i];
  eleccion.mostrarCambios = mostrarCambios_->isChecked();
  return eleccion;
}

void TFormAsistenteGenerar::MostrarModos() {
  const zel::OfertaModos oferta = zel::OfrecerModos();
  // With a single mode on offer there is nothing to choose, so step 1 turns into step 2. Anterior
  // on the levels page then comes through here and ends on the levels again.
  if (oferta.soloPonerTodas) {
    Modo(ModoAsistente::PonerTodas)->setChecked(true);
    paso_ = 2;
    MostrarNiveles();
    return;
  }
  draw3D1_->show();
  for (std::size_t i = 0; i < modos_.size(); ++i) {
    modos_[i]->setText(titulos_[i] + zel::cp1252::toUnicode(oferta.modos[i].anadido));
    modos_[i]->setEnabled(oferta.modos[i].habilitado);
  }
  // Disabling a radio button does not untick it, so the tick has to be moved explicitly.
  Modo(zel::ModoHabilitado(ModoMarcado(), oferta))->setChecked(true);
}

void TFormAsistenteGenerar::MostrarNiveles() {
  draw3D2_->show();
  const ModoAsistente modo = ModoMarcado();
  // Worked out on each entry, since the planner may have gone back and changed the mode.
  niveles_[static_cast<std::size_t>(NivelBoton::Prueba)]->setEnabled(zel::PruebaHabilitada(modo));
  for (std::size_t i = 0; i < niveles_.size(); ++i) {
    if (!niveles_[i]->isChecked()) continue;
    const NivelBoton nivel = zel::NivelHabilitado(static_cast<NivelBoton>(i), modo);
    niveles_[static_cast<std::size_t>(nivel)]->setChecked(true);
    // Stops at the first ticked button: the tick may just have moved to a later one, which the
    // loop would otherwise process as well.
    break;
  }
}

// Both panels are hidden first, so a step shows only its own and neither is visible while the
// generation runs.
void TFormAsistenteGenerar::MostrarPasoGenerar() {
  draw3D1_->hide();
  draw3D2_->hide();
  switch (paso_) {
    case 1:
      MostrarModos();
      break;
    case 2:
      MostrarNiveles();
      break;
    default:
      Generar();
      break;
  }
}

void TFormAsistenteGenerar::Generar() {
  const ModoAsistente modo = ModoMarcado();
  // The offer is asked for afresh at this point. A mode that cannot run is skipped, yet the wizard
  // still closes through accept().
  if (zel::ModoEjecutable(modo, zel::OfrecerModos())) {
    // The panel's session has to be in SesionCelda before the run starts.
    if (zel::UsaSesionPanel(modo)) zel::SesionCelda = zel::SesionPanel;
    zel::EjecutarGenerar(std::string(zel::NombreModo(modo)));
  }
  // Closing comes after the run, so the wizard is still there with its ticked level while the
  // generation is under way.
  accept();
}

// From step 2 this makes paso_ 3, which falls into the default branch of MostrarPasoGenerar and
// generates.
void TFormAsistenteGenerar::BSiguienteClick() {
  if (paso_ >= 9) return;
  ++paso_;
  MostrarPasoGenerar();
}

void TFormAsistenteGenerar::BAnteriorClick() {
  if (paso_ <= 1) return;
  --paso_;
  MostrarPasoGenerar();
}

void TFormAsistenteGenerar::BCerrarClick() { reject(); }

// FormActivate may already have advanced to step 2 when PonerTodas is the sole offer, so both 1
// and 2 lead to exec(). The wizard is a local object, and its destructor clears Actual() on
// return.
void MostrarFormAsistenteGenerar(int tag) {
  TFormAsistenteGenerar asistente(QApplication::activeWindow());
  asistente.FijarTag(tag);
  asistente.Traducir();
  asistente.FormActivate();
  if (asistente.Paso() <= 2) asistente.exec();
}
