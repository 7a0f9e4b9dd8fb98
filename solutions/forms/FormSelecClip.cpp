/*
 * Builds the options dialog for copying timetables to the clipboard and reads its controls back as
 * an OpcionesCopia. The constructor creates the controls, has Disponer lay them out, and then
 * hides those that do not apply to the view number. Opciones relies on that hiding: a hidden
 * department, marks or identifier control counts as not chosen, whatever it holds. The field texts
 * are handed over as typed, converted to Windows-1252, with no check of ranges or abbreviations
 * here.
 */
#include "solutions/forms/FormSelecClip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/TituloSeleccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"

namespace zel {

namespace {

// Unlike the title and the departments, which are Windows-1252, the texts given here are UTF-8
// literals, so accents and the "º" survive.
QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* padre) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setObjectName(nombre);
  return l;
}

QCheckBox* Casilla(const char* nombre, const char* texto, bool marcada, QWidget* padre) {
  auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
  c->setObjectName(nombre);
  c->setChecked(marcada);
  return c;
}

QLineEdit* Edicion(const char* nombre, QWidget* padre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  return e;
}

}  // namespace

TFormSelecClip::TFormSelecClip(int vista, const std::vector<std::string>& departamentos,
                               QWidget* parent)
    : QDialog(parent) {
  setObjectName("FormSelecClip");
  setWindowTitle(cp1252::toUnicode(TituloSeleccion(vista)));
  MarcarTextoVivo(this);  // the title names the view, translated as a message
  setProperty("HelpContext", 1082);
  CBHorActual = Casilla("CBHorActual", "Solo horario actual", false, this);
  LDesde = Etiqueta("LDesde", "Desde horario nº", this);
  EdDesde = Edicion("EdDesde", this);
  Lhasta = Etiqueta("Lhasta", "hasta horario nº", this);
  EdHasta = Edicion("EdHasta", this);
  LAbrev =
      Etiqueta("LAbrev", "Solo los siguientes horarios (abreviaturas separadas por comas)", this);
  EdAbrevHorarios = Edicion("EdAbrevHorarios", this);
  LDepart = Etiqueta("LDepart", "Departamento:", this);
  EdDepart = new QComboBox(this);
  EdDepart->setObjectName("EdDepart");
  EdDepart->addItem(QString());  // no department: every teacher
  for (const std::string& d : departamentos) EdDepart->addItem(cp1252::toUnicode(d));
  CBMarcas = Casilla("CBMarcas", "Añadir marcas de principio y fin de horario (para macro Plantex)",
                     true, this);
  CBIdent = Casilla("CBIdent", "Incluir identificador de cada horario", false, this);
  CBDias = Casilla("CBDias", "Poner encabezamiento de días", false, this);
  CBHoras = Casilla("CBHoras", "Poner encabezamiento de horas", false, this);
  LTexto = Etiqueta("LTexto",
                    "Se copiarán los horarios en el portapapeles. Para convertir en "
                    "tabla, pegar en un documento.        Las celdas se separan mediante "
                    "tabuladores.",
                    this);
  LTexto->setWordWrap(true);
  BOK = new QPushButton(QStringLiteral("OK"), this);
  BOK->setObjectName("BOK");
  BOK->setDefault(true);
  BCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  BCancelar->setObjectName("BCancelar");
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // The clicked signal comes from the user's action and not from setChecked, so neither the
  // initial tick nor the clearing for views 4 to 6 runs the handler.
  connect(CBMarcas, &QCheckBox::clicked, this, &TFormSelecClip::CBMarcasClick);

  // Needs every control to exist already, since it puts their pointers straight into the layouts.
  Disponer();

  // The two teacher views, single (1) and all (4). View 4 therefore keeps the department box but
  // loses the marks and the identifier below.
  const bool profesores = vista == 1 || vista == 4;
  LDepart->setVisible(profesores);
  EdDepart->setVisible(profesores);
  // The all-timetables copy writes neither marks nor identifiers.
  if (vista >= 4) {
    CBMarcas->setChecked(false);
    CBMarcas->hide();
    CBIdent->hide();
  }
}

void TFormSelecClip::Disponer() {
  auto* rango = new QGridLayout;
  rango->addWidget(LDesde, 0, 0);
  rango->addWidget(EdDesde, 0, 1);
  rango->addWidget(Lhasta, 0, 2);
  rango->addWidget(EdHasta, 0, 3);
  auto* depart = new QHBoxLayout;
  depart->addWidget(LDepart);
  depart->addWidget(EdDepart, 1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(BOK);
  pie->addWidget(BCancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(CBHorActual);
  todo->addLayout(rango);
  todo->addWidget(LAbrev);
  todo->addWidget(EdAbrevHorarios);
  todo->addLayout(depart);
  // The casts give the braced list one element type; without them the mix of QCheckBox and QLabel
  // pointers would not compile in this loop.
  for (QWidget* w : {static_cast<QWidget*>(CBMarcas), static_cast<QWidget*>(CBIdent),
                     static_cast<QWidget*>(CBDias), static_cast<QWidget*>(CBHoras),
                     static_cast<QWidget*>(LTexto)})
    todo->addWidget(w);
  todo->addLayout(pie);
}

// Works in one direction: unticking the marks returns at once and does not bring back the boxes
// cleared earlier.
void TFormSelecClip::CBMarcasClick() {
  if (!CBMarcas->isChecked()) return;
  for (QCheckBox* c : {CBIdent, CBDias, CBHoras}) c->setChecked(false);
}

// Tests isHidden and not isVisible, because once the dialog has closed no control is visible,
// while isHidden still tells which ones the constructor hid. For view 2 the department comes back
// empty; for view 5 `marcas` and `ident` are false as well.
OpcionesCopia TFormSelecClip::Opciones() const {
  OpcionesCopia o;
  o.soloActual = CBHorActual->isChecked();
  o.desde = cp1252::fromUnicode(EdDesde->text());
  o.hasta = cp1252::fromUnicode(EdHasta->text());
  o.abreviaturas = cp1252::fromUnicode(EdAbrevHorarios->text());
  o.departamento =
      EdDepart->isHidden() ? std::string() : cp1252::fromUnicode(EdDepart->currentText());
  o.marcas = !CBMarcas->isHidden() && CBMarcas->isChecked();
  o.ident = !CBIdent->isHidden() && CBIdent->isChecked();
  o.dias = CBDias->isChecked();
  o.horas = CBHoras->isChecked();
  return o;
}

}  // namespace zel
