/*
 * Builds the modal dialog that asks the planner for a room and turns its closing state into an
 * EleccionAula. SeleccionarAulaQt drives it: it constructs the form from the request, translates
 * it, runs it and hands the exec result to Eleccion, which reads the controls while the dialog
 * still lives on the stack. hayAulas_, fixed in the constructor, and the tick box decide together
 * whether the room list shows. Texts arrive and leave as Windows-1252 strings and are Unicode in
 * the widgets.
 */
#include "solutions/forms/FormSelecAula.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"

namespace zel {

namespace {

// `texto` is Windows-1252, as the request carries it, so a literal with accents passed here in
// UTF-8 would show wrong characters.
QLabel* Etiqueta(const char* nombre, const std::string& texto, QWidget* padre) {
  auto* l = new QLabel(cp1252::toUnicode(texto), padre);
  l->setObjectName(nombre);
  return l;
}

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* b = new QPushButton(QString::fromLatin1(texto), padre);
  b->setObjectName(nombre);
  return b;
}

}  // namespace

TFormSelecAula::TFormSelecAula(const PeticionAula& peticion, QWidget* parent)
    : QDialog(parent), hayAulas_(!peticion.aulas.empty()) {
  setObjectName("FormSelecAula");
  setWindowTitle("Seleccionar aula");
  labAulaActual = Etiqueta("labAulaActual", peticion.aulaActual, this);
  labAulasDisp = Etiqueta("labAulasDisp", peticion.aulasDisponibles, this);
  labAulasDisp->setWordWrap(true);
  LEscriba = Etiqueta("LEscriba", "Seleccione un aula de la lista anterior", this);
  LAula = Etiqueta("LAula", "Aula:", this);
  CBAula = new QComboBox(this);
  CBAula->setObjectName("CBAula");
  CBAula->setEditable(false);
  for (const std::string& aula : peticion.aulas) CBAula->addItem(cp1252::toUnicode(aula));
  if (CBAula->count() > 0) CBAula->setCurrentIndex(0);
  CBCualquiera = new QCheckBox(this);
  CBCualquiera->setObjectName("CBCualquiera");
  CBCualquiera->setChecked(peticion.cualquiera);
  LCualquiera = Etiqueta("LCualquiera", "Cualquiera de las disponibles.", this);
  BOK = Boton("BOK", "&Aceptar", this);
  BOK->setDefault(true);
  BCancelar = Boton("BCancelar", "Cancelar", this);
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(CBCualquiera, &QCheckBox::clicked, this, &TFormSelecAula::CBCualquieraClick);

  auto* lista = new QGridLayout;
  lista->addWidget(LEscriba, 0, 0, 1, 2);
  lista->addWidget(LAula, 1, 0);
  lista->addWidget(CBAula, 1, 1);
  auto* cualquiera = new QHBoxLayout;
  cualquiera->addWidget(CBCualquiera);
  cualquiera->addWidget(LCualquiera);
  cualquiera->addStretch();
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(BOK);
  pie->addWidget(BCancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(labAulaActual);
  todo->addWidget(labAulasDisp);
  todo->addLayout(lista);
  todo->addLayout(cualquiera);
  todo->addLayout(pie);

  // Without a free room there is nothing to choose: only Cancelar stays.
  if (!hayAulas_) {
    BOK->hide();
    BCancelar->setDefault(true);
  }
  // setChecked emits no clicked signal, so the handler is run by hand to match the list's first
  // visibility to the box.
  CBCualquieraClick();
}

void TFormSelecAula::CBCualquieraClick() {
  const bool lista = hayAulas_ && !CBCualquiera->isChecked();
  LEscriba->setVisible(lista);
  LAula->setVisible(lista);
  CBAula->setVisible(lista);
}

EleccionAula TFormSelecAula::Eleccion(int resultado) const {
  EleccionAula eleccion;
  // Any other way of closing returns the default-constructed answer, with no control read.
  if (resultado != QDialog::Accepted) return eleccion;
  eleccion.resultado = 1;
  // Hiding the list does not clear it: with the box ticked, the room last selected there is still
  // returned next to `cualquiera`. With no rooms the text is empty.
  eleccion.aula = cp1252::fromUnicode(CBAula->currentText());
  while (!eleccion.aula.empty() && eleccion.aula.back() == ' ') eleccion.aula.pop_back();
  eleccion.cualquiera = CBCualquiera->isChecked();
  return eleccion;
}

EleccionAula SeleccionarAulaQt(const PeticionAula& peticion, QWidget* padre) {
  TFormSelecAula dialogo(peticion, padre);
  TraducirForm(&dialogo);
  const int resultado = dialogo.exec();
  return dialogo.Eleccion(resultado);
}

}  // namespace zel
