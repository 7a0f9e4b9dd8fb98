/*
 * Builds a preference text from clicks: a kind, an hour interval and a choice of days become one
 * term, which is added to the sample line. The three Crear methods make the controls, FormCreate
 * gives them their starting state, and BAnadirClick gathers them into a zel::TerminoPreferencia
 * for zel::AnadirTerminos. The click handlers keep three ways of choosing days apart: all days,
 * single days or a number of days. AbrirAsistentePref carries the text from the preference editor
 * into the sample and, on OK, back again.
 */
#include "app/FormPrefAsist.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ComponerPreferencia.h"
#include "dataentry/forms/FormPref.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"

namespace {

QString Pantalla(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }

// The kinds of term, by the index of RGTipo, and the letter each writes.
struct Tipo {
  const char* texto;
  char letra;
};
// The position in this table is also the id of the radio button, so CrearTipo, FormCreate and
// BAnadirClick all depend on the order. Moving an entry changes which kind is checked at the
// start.
constexpr std::array<Tipo, 6> kTipos = {{
    {"Prohibici\xF3n absoluta (z)", 'z'},
    {"Prohibici\xF3n (x)", 'x'},
    {"No usar si es posible (p)", 'p'},
    {"Poner al principo del intervalo (a)", 'a'},
    {"Poner al final del intervalo (d)", 'd'},
    {"Poner sesi\xF3n obligatoriamente (o)", 'o'},
}};

// nombre becomes the object name of the check box and texto its caption.
struct Dia {
  const char* nombre;
  const char* texto;
};
// The order is that of dias_ and of the days in the term, Monday at 0. "S\xE1" stands apart from
// "bado" because a hexadecimal escape takes in every hex digit that follows, and b, a and d are
// such digits.
constexpr std::array<Dia, 7> kDias = {{
    {"CBLunes", "Lunes"},
    {"CBMartes", "Martes"},
    {"CBMierc", "Mi\xE9rcoles"},
    {"CBJueves", "Jueves"},
    {"CBViernes", "Viernes"},
    {"CBSabado",
     "S\xE1"
     "bado"},
    {"CBDomingo", "Domingo"},
}};

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
  auto* casilla = new QCheckBox(Pantalla(texto), padre);
  casilla->setObjectName(nombre);
  return casilla;
}

QLineEdit* Caja(const char* nombre, const char* texto, QWidget* padre) {
  auto* caja = new QLineEdit(Pantalla(texto), padre);
  caja->setObjectName(nombre);
  return caja;
}

}  // namespace

TFormPrefAsist::TFormPrefAsist(QWidget* principal)
    : QDialog(principal, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("FormPrefAsist");
  setWindowTitle(Pantalla("Asistente de preferencias"));
  setProperty("HelpContext", 6054);
  setStyleSheet(QStringLiteral("QDialog#FormPrefAsist { background: #FFFAC6; }"));
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(CrearTipo());
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(CrearHoras());
  derecha->addWidget(CrearDias());
  arriba->addLayout(derecha);
  muestra_ = Caja("EdMuestra", "", this);
  // The limit holds for text set through FijarMuestra as well as for typed text.
  muestra_->setMaxLength(80);
  auto* anadir = new QPushButton(Pantalla("A\xF1"
                                          "adir"),
                                 this);
  anadir->setObjectName("BAnadir");
  auto* borrar = new QPushButton(Pantalla("Borrar"), this);
  borrar->setObjectName("BBorrar");
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("BOK");
  auto* cancelar = new QPushButton(Pantalla("Cancelar"), this);
  cancelar->setObjectName("BCancelar");
  connect(anadir, &QPushButton::clicked, this, &TFormPrefAsist::BAnadirClick);
  connect(borrar, &QPushButton::clicked, this, &TFormPrefAsist::BBorrarClick);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* filaMuestra = new QHBoxLayout;
  filaMuestra->addWidget(muestra_, 1);
  filaMuestra->addWidget(anadir);
  filaMuestra->addWidget(borrar);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(ok);
  botones->addWidget(cancelar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(filaMuestra);
  raiz->addLayout(botones);
  resize(523, 361);
  // Needs the controls of the three groups, so it comes after they are built.
  FormCreate();
}

QWidget* TFormPrefAsist::CrearTipo() {
  auto* grupo = new QGroupBox(Pantalla("Tipo"), this);
  grupo->setObjectName("RGTipo");
  tipo_ = new QButtonGroup(grupo);
  auto* columna = new QVBoxLayout(grupo);
  for (std::size_t i = 0; i < kTipos.size(); ++i) {
    auto* opcion = new QRadioButton(Pantalla(kTipos[i].texto), grupo);
    opcion->setObjectName(QStringLiteral("RGTipo%1").arg(i));
    // The id given here comes back from checkedId in BAnadirClick as the index into kTipos.
    tipo_->addButton(opcion, static_cast<int>(i));
    columna->addWidget(opcion);
  }
  columna->addStretch(1);
  return grupo;
}

QWidget* TFormPrefAsist::CrearHoras() {
  auto* grupo = new QGroupBox(Pantalla("Horas"), this);
  grupo->setObjectName("GBHoras");
  auto* campos = new QFormLayout(grupo);
  // The hour boxes take free text without a validator; BAnadirClick passes it on as typed.
  desde_ = Caja("EdDesde", "0", grupo);
  hasta_ = Caja("EdHasta", "", grupo);
  campos->addRow(Pantalla("Desde:"), desde_);
  campos->addRow(Pantalla("Hasta:"), hasta_);
  return grupo;
}

QWidget* TFormPrefAsist::CrearDias() {
  auto* grupo = new QGroupBox(Pantalla("D\xED"
                                       "as"),
                              this);
  grupo->setObjectName("GBDias");
  auto* rejilla = new QGridLayout(grupo);
  todosDias_ = Casilla("CBTodosDias",
                       "Todos los d\xED"
                       "as",
                       grupo);
  rejilla->addWidget(todosDias_, 0, 0, 1, 2);
  for (std::size_t d = 0; d < kDias.size(); ++d) {
    dias_[d] = Casilla(kDias[d].nombre, kDias[d].texto, grupo);
    // Fills four rows and then the next column, below the all-days box in row 0. Thursday (3)
    // lands in row 4, column 0, and Friday (4) in row 1, column 1; row 5 stays free for the number
    // of days.
    rejilla->addWidget(dias_[d], 1 + static_cast<int>(d) % 4, static_cast<int>(d) / 4);
    QCheckBox* dia = dias_[d];
    // clicked answers to the user and not to setChecked, so the handlers can clear each other's
    // boxes without setting one another off. The lambda keeps its own copy of the pointer, one per
    // day.
    connect(dia, &QCheckBox::clicked, this, [this, dia] { CBLunesClick(dia); });
  }
  numDias_ = Casilla("CBNumDias",
                     "N\xFAmero de d\xED"
                     "as",
                     grupo);
  edNumDias_ = Caja("EdNumDias", "6", grupo);
  // One character is enough for a count of days within a week.
  edNumDias_->setMaxLength(1);
  rejilla->addWidget(numDias_, 5, 0);
  rejilla->addWidget(edNumDias_, 5, 1);
  connect(todosDias_, &QCheckBox::clicked, this, &TFormPrefAsist::CBTodosDiasClick);
  connect(numDias_, &QCheckBox::clicked, this, &TFormPrefAsist::CBNumDiasClick);
  return grupo;
}

void TFormPrefAsist::FormCreate() {
  // Button 1 is the second entry of kTipos, the kind that writes 'x'.
  tipo_->button(1)->setChecked(true);
  desde_->setText(QStringLiteral("0"));
  // The interval starts out from 0 to zel::NumHoras, with all days chosen.
  hasta_->setText(QString::number(zel::NumHoras));
  todosDias_->setChecked(true);
  edNumDias_->setEnabled(false);
  // Only the days of the week in use are offered.
  for (std::size_t d = 0; d < dias_.size(); ++d)
    dias_[d]->setVisible(static_cast<int>(d) < zel::NumDias);
}

// Checking this box clears the single days and the number of days. Unchecking it returns at once
// and chooses nothing in its place, so all day boxes can end up off.
void TFormPrefAsist::CBTodosDiasClick() {
  if (!todosDias_->isChecked()) return;
  for (QCheckBox* dia : dias_) dia->setChecked(false);
  numDias_->setChecked(false);
  edNumDias_->setEnabled(false);
}

void TFormPrefAsist::CBNumDiasClick() {
  if (numDias_->isChecked()) {
    todosDias_->setChecked(false);
    for (QCheckBox* dia : dias_) dia->setChecked(false);
  }
  // Runs for both states, so the count can be typed only while its box is checked.
  edNumDias_->setEnabled(numDias_->isChecked());
}

// Shared by the seven day boxes. Checking a day clears the all-days and number-of-days boxes but
// leaves the other days alone, so Monday and Wednesday can be chosen together.
void TFormPrefAsist::CBLunesClick(QCheckBox* dia) {
  if (!dia->isChecked()) return;
  todosDias_->setChecked(false);
  numDias_->setChecked(false);
  edNumDias_->setEnabled(false);
}

void TFormPrefAsist::BAnadirClick() {
  zel::TerminoPreferencia termino;
  const int indice = tipo_->checkedId();
  // Index 2, for example, gives 'p'. checkedId is -1 when no button is checked, and the letter is
  // then 0 instead of a read outside the table.
  termino.tipo = indice >= 0 ? kTipos[static_cast<std::size_t>(indice)].letra : 0;
  termino.desde = zel::cp1252::fromUnicode(desde_->text());
  termino.hasta = zel::cp1252::fromUnicode(hasta_->text());
  termino.todosLosDias = todosDias_->isChecked();
  termino.numeroDeDias = numDias_->isChecked();
  // The count goes along even when its box is off; numeroDeDias tells whether it was chosen.
  termino.numDias = zel::cp1252::fromUnicode(edNumDias_->text());
  // Days hidden by FormCreate cannot be clicked and stay unchecked, so they enter the term as
  // false.
  for (std::size_t d = 0; d < dias_.size(); ++d) termino.dias[d] = dias_[d]->isChecked();
  // Starts from what the sample line holds now, so text typed by hand is kept as input, and the
  // result replaces the whole line.
  FijarMuestra(zel::AnadirTerminos(Muestra(), termino));
}

// Empties the sample alone; kind, hours and days stay as chosen for the next term.
void TFormPrefAsist::BBorrarClick() { muestra_->clear(); }

void TFormPrefAsist::FijarMuestra(const std::string& texto) {
  muestra_->setText(zel::cp1252::toUnicode(texto));
}

// Reads the box itself, so changes typed by hand count as much as terms added by the button.
std::string TFormPrefAsist::Muestra() const { return zel::cp1252::fromUnicode(muestra_->text()); }

void AbrirAsistentePref(QWidget* principal) {
  // The wizard composes the text of the block the editor has in hand.
  TFormPref* editor = FormPref();
  // Without an editor there is no text to start from and nowhere to return it, so the wizard does
  // not open.
  if (editor == nullptr) return;
  TFormPrefAsist asistente(principal);
  zel::TraducirForm(&asistente);
  asistente.FijarMuestra(editor->TextoActual());
  // Cancelling or closing the wizard leaves the editor untouched. On OK the text is handed over
  // even when it is empty.
  if (asistente.exec() == QDialog::Accepted) editor->AplicarTextoAsistente(asistente.Muestra());
}
