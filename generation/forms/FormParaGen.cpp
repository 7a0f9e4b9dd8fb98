/*
 * Edits the general timetable parameters: days, hours, cuts, daily limits per teacher and seven
 * options. FormCreate loads the stored values into the controls through Muestra, and BOKClick
 * collects them with Valores and applies them. The dialog ends with one of the PARAMETROS codes,
 * and MostrarParametrosGenerales shows the same dialog again while the code asks for a repeat.
 * After an accepted change, MParametrosGeneralesClick closes the windows, creates the tables and
 * shows the solution frame again.
 */
#include "generation/forms/FormParaGen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/TablasTrabajo.h"

namespace {

// The literals passed here are UTF-8, unlike the Cp1252 texts of other dialogs, so they must not
// go through cp1252::toUnicode.
QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// The range also limits values set by code: a spin box clamps setValue, so 25 hours loaded into
// EdHoras (1..20) would show, and be read back, as 20.
QSpinBox* TFormParaGen::Spin(const char* nombre, int minimo, int maximo) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(nombre);
  spin->setRange(minimo, maximo);
  return spin;
}

QCheckBox* TFormParaGen::Casilla(const char* nombre, const QString& texto) {
  auto* casilla = new QCheckBox(texto, this);
  casilla->setObjectName(nombre);
  return casilla;
}

TFormParaGen::TFormParaGen(QWidget* parent) : QDialog(parent) {
  setObjectName("FormParaGen");
  setProperty("HelpContext", 1031);
  setWindowTitle(Texto("Parámetros generales"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  edDias_ = Spin("EdDias", 1, 7);
  edHoras_ = Spin("EdHoras", 1, 20);
  auto* cortes = new QHBoxLayout;
  // The cuts are named from 1 but indexed from 0: k = 0 gives "EdCorte1". NUM_CORTES governs this
  // loop and those in Valores and Muestra, so the three stay in step.
  for (int k = 0; k < zel::NUM_CORTES; ++k) {
    const QByteArray nombre = "EdCorte" + QByteArray::number(k + 1);
    edCortes_[k] = Spin(nombre.constData(), 0, 20);
    cortes->addWidget(edCortes_[k]);
  }
  edMaxHoras_ = Spin("EdMaxHoras", 0, 20);
  edMinHoras_ = Spin("EdMinHoras", 0, 20);

  auto* campos = new QFormLayout;
  auto* lDias = new QLabel(Texto("Número de &dias (1..7):"), this);
  lDias->setObjectName("LEdDias");
  lDias->setBuddy(edDias_);
  auto* lHoras = new QLabel(Texto("Número de &horas (1..20):"), this);
  lHoras->setObjectName("LEdHoras");
  lHoras->setBuddy(edHoras_);
  auto* lCortes = new QLabel(Texto("Co&rtes (0..20):"), this);
  lCortes->setObjectName("LEdCortes");
  // One label serves the whole row of cuts, so its shortcut leads to the first box.
  lCortes->setBuddy(edCortes_[0]);
  auto* lMax = new QLabel(Texto("Número &máximo de horas por profesor y día (0..20):"), this);
  lMax->setObjectName("LEdMaxHoras");
  lMax->setBuddy(edMaxHoras_);
  auto* lMin = new QLabel(Texto("Número mí&nimo de horas por profesor y día (0..20):"), this);
  lMin->setObjectName("LEdMinHoras");
  lMin->setBuddy(edMinHoras_);
  campos->addRow(lDias, edDias_);
  campos->addRow(lHoras, edHoras_);
  campos->addRow(lCortes, cortes);
  campos->addRow(lMax, edMaxHoras_);
  campos->addRow(lMin, edMinHoras_);

  cbMediasHoras_ = Casilla("CBMediasHoras", Texto("Usar medias horas"));
  cbPrGrAs_ = Casilla("CBPrGrAs", Texto("Usar Vista Pr/Gr/As"));
  cbProfIndet_ = Casilla("CBProfIndet", Texto("Usar profesor indeterminado"));
  cbAulaIndet_ = Casilla("CBAulaIndet", Texto("Usar aula indeterminada"));
  cbConexFlex_ = Casilla("CBConexFlex", Texto("Usar Conexiones flexibles"));
  cbMacrosPref_ = Casilla("CBMacrosPref", Texto("Usar macros para definir preferencias"));
  cbNoNuevos_ = Casilla("CBNoNuevosNomasgProfGrupAula",
                        Texto("Impedir cambiar nombres de asigs, profes, grupos y aulas."));
  auto* opciones = new QVBoxLayout;
  for (QCheckBox* c : {cbMediasHoras_, cbPrGrAs_, cbProfIndet_, cbAulaIndet_, cbConexFlex_,
                       cbMacrosPref_, cbNoNuevos_})
    opciones->addWidget(c);

  auto* estructura = new QGroupBox(this);
  auto* lEstructura = new QLabel(
      Texto("Si ya existe una solución, cambie el nº de días o de horas pulsando este botón. "
            "También puede insertar horas o días manteniendo la solución."),
      estructura);
  lEstructura->setObjectName("LEstructHor");
  lEstructura->setWordWrap(true);
  auto* bEstructura = new QPushButton(Texto("Cambiar la estructura del horario"), estructura);
  bEstructura->setObjectName("BEstructHor");
  auto* cajaEstructura = new QVBoxLayout(estructura);
  cajaEstructura->addWidget(lEstructura);
  cajaEstructura->addWidget(bEstructura);

  auto* bOk = new QPushButton(Texto("&Aceptar"), this);
  bOk->setObjectName("BOK");
  // Enter accepts the dialog from the fields.
  bOk->setDefault(true);
  auto* bCancelar = new QPushButton(Texto("&Cancelar"), this);
  bCancelar->setObjectName("BCancelar");
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bOk);
  botones->addWidget(bCancelar);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(campos);
  raiz->addLayout(opciones);
  raiz->addWidget(estructura);
  raiz->addLayout(botones);

  connect(bOk, &QPushButton::clicked, this, &TFormParaGen::BOKClick);
  connect(bCancelar, &QPushButton::clicked, this, &TFormParaGen::reject);
  connect(bEstructura, &QPushButton::clicked, this, &TFormParaGen::BEstructHorClick);
}

// Valores and Muestra are mirror images: a new parameter needs a line in both, or it would be
// shown without being saved, or be saved without having been loaded.
zel::ValoresParaGen TFormParaGen::Valores() const {
  zel::ValoresParaGen v;
  v.dias = edDias_->value();
  v.horas = edHoras_->value();
  for (int k = 0; k < zel::NUM_CORTES; ++k) v.cortes[k] = edCortes_[k]->value();
  v.maxHoras = edMaxHoras_->value();
  v.minHoras = edMinHoras_->value();
  v.mediasHoras = cbMediasHoras_->isChecked();
  v.prGrAs = cbPrGrAs_->isChecked();
  v.profIndet = cbProfIndet_->isChecked();
  v.aulaIndet = cbAulaIndet_->isChecked();
  v.conexFlex = cbConexFlex_->isChecked();
  v.macrosPref = cbMacrosPref_->isChecked();
  v.noNuevosNombres = cbNoNuevos_->isChecked();
  return v;
}

void TFormParaGen::Muestra(const zel::ValoresParaGen& v) {
  edDias_->setValue(v.dias);
  edHoras_->setValue(v.horas);
  for (int k = 0; k < zel::NUM_CORTES; ++k) edCortes_[k]->setValue(v.cortes[k]);
  edMaxHoras_->setValue(v.maxHoras);
  edMinHoras_->setValue(v.minHoras);
  cbMediasHoras_->setChecked(v.mediasHoras);
  cbPrGrAs_->setChecked(v.prGrAs);
  cbProfIndet_->setChecked(v.profIndet);
  cbAulaIndet_->setChecked(v.aulaIndet);
  cbConexFlex_->setChecked(v.conexFlex);
  cbMacrosPref_->setChecked(v.macrosPref);
  cbNoNuevos_->setChecked(v.noNuevosNombres);
}

// Must run before the first showing; the constructor leaves the controls at their defaults and
// does not read the parameters.
void TFormParaGen::FormCreate() { Muestra(zel::LeerParametrosGenerales()); }

void TFormParaGen::BOKClick() {
  zel::ValoresParaGen v = Valores();
  const int resultado = zel::AplicarParametrosGenerales(v);
  // The values are shown again after being applied, so any change the call makes to v is on screen
  // if the dialog is repeated.
  Muestra(v);
  // The result of applying becomes the dialog's result. PARAMETROS_REPETIR therefore closes it
  // only for a moment: the loop in MostrarParametrosGenerales executes it again with the same
  // controls.
  done(resultado);
}

// The structure dialog is repeated while it asks for it. A result other than PARAMETROS_OK returns
// to this dialog, which stays open with what was typed.
void TFormParaGen::BEstructHorClick() {
  int resultado = zel::serviciosSoluc().MostrarEstructuraHorario();
  while (resultado == zel::PARAMETROS_REPETIR)
    resultado = zel::serviciosSoluc().MostrarEstructuraHorario();
  if (resultado != zel::PARAMETROS_OK) return;
  zel::MostrarTodasLasHoras();
  // Closes as accepted without passing through BOKClick, so the values in this dialog's own
  // controls are not applied on this path.
  done(zel::PARAMETROS_OK);
}

// Esc and the window's close button also arrive here in a QDialog, so they give
// PARAMETROS_CANCELAR just like the Cancelar button, instead of Qt's own rejected code.
void TFormParaGen::reject() { done(zel::PARAMETROS_CANCELAR); }

// The dialog is created once and lives through all the repeats, so the planner's entries survive
// from one showing to the next.
int MostrarParametrosGenerales(QWidget* parent) {
  TFormParaGen dialogo(parent);
  dialogo.FormCreate();
  zel::TraducirForm(&dialogo);
  int resultado = dialogo.exec();
  while (resultado == zel::PARAMETROS_REPETIR) resultado = dialogo.exec();
  // Callers see two outcomes only: a code other than PARAMETROS_OK is turned into
  // PARAMETROS_CANCELAR.
  return resultado == zel::PARAMETROS_OK ? zel::PARAMETROS_OK : zel::PARAMETROS_CANCELAR;
}

int DialogoParametrosGeneralesQt() {
  // The active window becomes the parent, for callers that have no widget to pass.
  return MostrarParametrosGenerales(QApplication::activeWindow());
}

void MParametrosGeneralesClick(QWidget* parent) {
  if (MostrarParametrosGenerales(parent) != zel::PARAMETROS_OK) return;
  // The current value is saved and put back, not simply set to 1, so validation that was already
  // off stays off.
  const uint8_t validacion = zel::ValidacionActiva;
  zel::ValidacionActiva = 0;
  // The windows are closed before the tables are created, with validation off during both steps;
  // the solution frame is shown last, once the tables exist and validation is back.
  zel::serviciosShell().CerrarVentanas();
  zel::CrearTablas();
  zel::ValidacionActiva = validacion;
  zel::serviciosShell().MostrarMarcoSoluc();
}
