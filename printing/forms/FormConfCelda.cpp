/*
 * Edits the layout of one timetable cell on a working copy of the view's record. The constructor
 * builds the controls and then fills them from the copy, in that order because the loading methods
 * write straight into the widgets. Panel size, fonts and label slots live in the designer and the
 * controls while the user works; deletions and defaults also change the copy at once. BOKClick
 * gathers everything, checks it, stores it in the copy and only then overwrites the caller's
 * record.
 */
#include "printing/forms/FormConfCelda.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstring>

#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "printing/ElementosDiseno.h"
#include "printing/forms/SelectoresQt.h"
#include "printing/forms/TextoQt.h"

namespace zel {

namespace {

struct Casilla {
  const char* nombre;
  const char* leyenda;
};

// In the order of ValoresCelda::Opciones.
const Casilla kCasillas[9] = {
    {"CBLineas", "Dibujar l\xEDneas"},
    {"CBBorrador", "Borrador"},
    {"CBColor", "Ver en color"},
    {"CBComentarios",
     "A\xF1"
     "adir comentarios"},
    {"CBListaProf",
     "A\xF1"
     "adir lista de profesores"},
    {"CBUnoSolo", "Un solo horario en cada hoja"},
    {"CBAcumularGrupos", "Acumular grupos en una sola l\xEDnea"},
    {"CBRepEnCadaCelda", "Escribir en todas las celdas (en sesiones m\xFAltiples)"},
    {"CBOcultarColumnaHoras", "Ocultar la primera columna (horas)"},
};
// Positions in kCasillas of the two boxes whose visibility depends on the view; they must follow
// any reordering of that table.
constexpr int kAcumular = 6, kOcultar = 8;

QPushButton* Boton(const char* nombre, const char* leyenda, QWidget* padre) {
  auto* b = new QPushButton(TextoQt(leyenda), padre);
  b->setObjectName(nombre);
  // Without this, Enter in a spin box could press one of the dialog's buttons, because QDialog
  // makes its push buttons auto-default.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Keeps a pointer to `conf` as well as a copy of it, so the record must outlive the dialog.
TFormConfCelda::TFormConfCelda(int vista, ConfCelda& conf, QWidget* parent)
    : QDialog(parent), vista_(vista), conf_(&conf), copia_(conf) {
  setObjectName("FormConfCelda");
  setProperty("HelpContext", 1074);
  setWindowTitle(TextoQt("Configuraci\xF3n de celda de " + TerminoVista(vista)));
  CrearControles();
  CargarConfCelda();
  CargarCasillas();
  // Grouping is offered for the teacher views, 1 and 4, and hiding the hours column for the single
  // views, 1 to 3. A hidden box still holds its loaded value and is written back on OK.
  const bool profes = vista == 1 || vista == 4;
  casillas_[kAcumular]->setVisible(profes);
  casillas_[kOcultar]->setVisible(vista >= 1 && vista <= 3);
}

void TFormConfCelda::CrearControles() {
  disenador_ = new DisenadorEtiquetas(true, QFrame::Box, this);
  // The sample cell itself gets the size-only policy, while its labels keep the default one.
  disenador_->FijarRegla([](bool esPanel, int) {
    DisenadorEtiquetas::Politica p;
    p.SoloTamano = esPanel;
    return p;
  });
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ScrollBox1");
  scroll->setWidget(disenador_);
  scroll->setMinimumSize(320, 120);

  auto* bFuente = Boton("BFuente0", "Fuente", this);
  auto* bBorrar = Boton("BBorrar", "&Borrar elemento", this);
  disenador_->AnadirControlDeEtiqueta(bFuente);
  disenador_->AnadirControlDeEtiqueta(bBorrar, true);
  connect(bFuente, &QPushButton::clicked, disenador_, &DisenadorEtiquetas::FuenteDeObjetivo);
  connect(bBorrar, &QPushButton::clicked, this, &TFormConfCelda::BBorrarClick);
  auto* filaFuente = new QHBoxLayout;
  filaFuente->addWidget(bFuente);
  filaFuente->addWidget(disenador_->CajaFuente());
  filaFuente->addWidget(disenador_->CajaTamano());
  filaFuente->addWidget(bBorrar);
  disenador_->CajaFuente()->show();
  disenador_->CajaTamano()->show();

  auto* explicacion =
      new QLabel(TextoQt("Pulse el bot\xF3n de un elemento y despu\xE9s el punto de la celda donde "
                         "colocarlo. Pulse un elemento para moverlo o cambiar su tama\xF1o; pulse "
                         "la celda para cambiar el suyo."),
                 this);
  explicacion->setObjectName("LExplicacion");
  explicacion->setWordWrap(true);

  auto* grupoElementos = new QGroupBox(this);
  grupoElementos->setObjectName("GBElementos");
  auto* rejilla = new QGridLayout(grupoElementos);
  botones_ = new QButtonGroup(this);
  for (int k = 0; k < NUM_TIPOS_CELDA; ++k) {
    const TipoElemento& t = kTiposCelda[k];
    auto* b = Boton(t.Boton, t.Leyenda, grupoElementos);
    b->setCheckable(true);
    // Ids start at 1 because type 0 stands for an empty slot; BotonElemento subtracts 1 again to
    // index kTiposCelda.
    botones_->addButton(b, k + 1);
    // Fills the grid by columns of seven: k = 9 lands in row 2, column 1.
    rejilla->addWidget(b, k % 7, k / 7);
  }
  connect(botones_, &QButtonGroup::idClicked, this, &TFormConfCelda::BotonElemento);
  connect(disenador_, &DisenadorEtiquetas::colocacionTerminada, this,
          &TFormConfCelda::SoltarBotones);

  panel1_ = new QFrame(this);
  panel1_->setObjectName("Panel1");
  // Lets a click on the options panel end a pending placement, as a click on the dialog's own
  // background does.
  panel1_->installEventFilter(this);
  auto* opciones = new QVBoxLayout(panel1_);
  auto* numeros = new QFormLayout;
  spinNLin_ = new QSpinBox(panel1_);
  spinNLin_->setObjectName("SpinNLin");
  spinNLin_->setRange(1, 10);
  connect(spinNLin_, &QSpinBox::valueChanged, disenador_, &DisenadorEtiquetas::FijarLineas);
  spinDesde_ = new QSpinBox(panel1_);
  spinDesde_->setObjectName("SpinDesde");
  spinHasta_ = new QSpinBox(panel1_);
  spinHasta_->setObjectName("SpinHasta");
  // The upper bound is at least 1, so the range stays valid when the model has no hours yet.
  for (QSpinBox* s : {spinDesde_, spinHasta_}) s->setRange(1, std::max(1, NumHoras));
  numeros->addRow(TextoQt("N\xFAmero de l\xEDneas:"), spinNLin_);
  numeros->addRow(TextoQt("Mostrar desde hora:"), spinDesde_);
  numeros->addRow(TextoQt("hasta hora:"), spinHasta_);
  opciones->addLayout(numeros);
  for (int k = 0; k < 9; ++k) {
    casillas_[k] = new QCheckBox(TextoQt(kCasillas[k].leyenda), panel1_);
    casillas_[k]->setObjectName(kCasillas[k].nombre);
    opciones->addWidget(casillas_[k]);
  }
  // Edited by the print selection only; loaded and written back unchanged.
  for (int k : {0, 1, 3, 4, 5}) casillas_[k]->hide();
  bFuenteTextos_ = Boton("BFuenteTextos", "&Fuente de otros textos", panel1_);
  connect(bFuenteTextos_, &QPushButton::clicked, this, &TFormConfCelda::BFuenteTextosClick);
  auto* bDefecto = Boton("BDefecto", "&Valores por defecto (modelo &peque\xF1o)", panel1_);
  auto* bDefecto2 = Boton("BDefecto2", "Valores por defecto (modelo &grande)", panel1_);
  // Both buttons share one method; the flag chooses between the small and the large model.
  connect(bDefecto, &QPushButton::clicked, this, [this] { BDefecto(false); });
  connect(bDefecto2, &QPushButton::clicked, this, [this] { BDefecto(true); });
  opciones->addWidget(bFuenteTextos_);
  opciones->addWidget(bDefecto);
  opciones->addWidget(bDefecto2);
  opciones->addStretch();

  auto* bOK = Boton("BOK", "&Aceptar", this);
  auto* bCancelar = Boton("BCancelar", "&Cancelar", this);
  connect(bOK, &QPushButton::clicked, this, &TFormConfCelda::BOKClick);
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(bOK);
  pie->addWidget(bCancelar);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(scroll, 1);
  izquierda->addLayout(filaFuente);
  izquierda->addWidget(explicacion);
  izquierda->addWidget(grupoElementos);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda, 1);
  cuerpo->addWidget(panel1_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(cuerpo);
  todo->addLayout(pie);
}

// Puts the copy's panel size, text font and labels on screen. It reads copia_ alone, so sizes and
// fonts changed in the designer since the last load are replaced.
void TFormConfCelda::CargarConfCelda() {
  const ValoresCelda v = ValoresDeCelda(copia_);
  disenador_->FijarTamanoPanel(v.AnchoPanel, v.AltoPanel);
  fuenteTextos_ = v.FuenteTextos;
  bFuenteTextos_->setFont(QFontDeFuente(fuenteTextos_));
  for (int i = 0; i < ETIQUETAS_DISENO; ++i) {
    const RanuraDiseno r = RanuraDeCelda(copia_, i);
    // Slot types count from 1, so type 1 takes its sample from kTiposCelda[0]; an empty slot gets
    // an empty sample.
    const char* muestra = r.Tipo ? kTiposCelda[r.Tipo - 1].Muestra : "";
    disenador_->CargarRanura(i, r, TextoQt(muestra));
  }
}

void TFormConfCelda::CargarCasillas() {
  const ValoresCelda v = ValoresDeCelda(copia_);
  // QSpinBox clamps to its range: a stored count of 12 lines would show as 10, and OK would then
  // store 10.
  spinNLin_->setValue(v.Lineas);
  spinDesde_->setValue(v.Desde);
  spinHasta_->setValue(v.Hasta);
  for (int k = 0; k < 9; ++k) casillas_[k]->setChecked(v.Opciones[k] != 0);
}

void TFormConfCelda::BotonElemento(int tipo) {
  // A negative result means that no slot was reserved, so the button just pressed is released
  // instead of staying down with nothing to place.
  if (disenador_->Reservar(tipo, TextoQt(kTiposCelda[tipo - 1].Muestra)) < 0) SoltarBotones();
}

void TFormConfCelda::SoltarBotones() {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while all are released and then restored.
  botones_->setExclusive(false);
  for (QAbstractButton* b : botones_->buttons()) b->setChecked(false);
  botones_->setExclusive(true);
}

void TFormConfCelda::FormClick() { disenador_->CancelarColocacion(); }

void TFormConfCelda::mousePressEvent(QMouseEvent* evento) {
  FormClick();
  QDialog::mousePressEvent(evento);
}

bool TFormConfCelda::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == panel1_ && evento->type() == QEvent::MouseButtonPress) FormClick();
  // The click is only observed: the base class decides the result, so the panel still receives its
  // event.
  return QDialog::eventFilter(objeto, evento);
}

void TFormConfCelda::BBorrarClick() {
  const int i = disenador_->BorrarObjetivo();
  // A negative index means nothing was deleted, and the copy stays untouched.
  if (i < 0) return;
  // The slot's code is cleared whole before the dot goes in, so no characters of the old element
  // remain behind it. The caller's record changes only on OK.
  std::memset(copia_.CodigosElemento[i], 0, sizeof copia_.CodigosElemento[i]);
  copia_.CodigosElemento[i][0] = '.';
}

void TFormConfCelda::BDefecto(bool grande) {
  CeldaPorDefecto(copia_, vista_, grande);
  // Both loads are needed, since the defaults replace the panel and labels as well as the spin
  // boxes and check boxes.
  CargarConfCelda();
  CargarCasillas();
}

void TFormConfCelda::BFuenteTextosClick() {
  if (const auto f = ElegirFuente(bFuenteTextos_->font(), this)) {
    bFuenteTextos_->setFont(*f);
    // The colour is carried over from the previous font because a QFont has none. If the font
    // dialog yields nothing, font and button stay as they were.
    fuenteTextos_ = FuenteDeQFont(*f, fuenteTextos_.Color);
  }
}

void TFormConfCelda::BOKClick() {
  ValoresCelda v;
  v.Lineas = spinNLin_->value();
  v.AltoPanel = disenador_->Panel()->height();
  v.AnchoPanel = disenador_->Panel()->width();
  v.Desde = spinDesde_->value();
  v.Hasta = spinHasta_->value();
  for (int k = 0; k < 9; ++k) v.Opciones[k] = casillas_[k]->isChecked() ? 1 : 0;
  v.FuenteTextos = fuenteTextos_;
  // The check runs on the gathered values before anything is stored. On a refusal the dialog stays
  // open with the focus on the first hour, and neither the copy nor the caller's record has
  // changed.
  if (const auto error = ComprobarValoresCelda(v)) {
    zel::screen().message(*error, TituloAtencion, Buttons::Ok, Icon::Warning);
    spinDesde_->setFocus();
    return;
  }
  GuardarValoresCelda(v, copia_);
  // Each designer slot goes back to the position it was loaded from. The caller's record is then
  // replaced in one assignment, so it never holds a half-stored layout.
  for (int i = 0; i < ETIQUETAS_DISENO; ++i) GuardarRanuraCelda(disenador_->Ranura(i), i, copia_);
  *conf_ = copia_;
  accept();
}

}  // namespace zel
