/*
 * Shows a small modal dialog that inserts or deletes one hour or one day of the timetable. Each of
 * the four buttons hands its list and the matching operation to Ejecuta, which converts the chosen
 * number to an index, runs the operation and closes the dialog. One opening therefore makes at
 * most one change, and the limits checked in the constructor need no refresh.
 */
#include "solutions/forms/FormModifEstructHorario.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/EstructuraHorario.h"

namespace zel {

namespace {

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
  auto* b = new QPushButton(QString::fromLatin1(texto), padre);
  b->setObjectName(nombre);
  // QDialog makes its push buttons automatic defaults, so without this Enter could trigger an
  // insertion or deletion that the user never clicked.
  b->setAutoDefault(false);
  return b;
}

// Fills the list with 1 to `hasta` and selects 1. Ejecuta reads the number back from the item's
// text, so the items must stay plain numbers.
QComboBox* Lista(const char* nombre, int hasta, QWidget* padre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  for (int k = 1; k <= hasta; ++k) c->addItem(QString::number(k));
  c->setCurrentIndex(0);
  return c;
}

}  // namespace

TFormModifEstructHorario::TFormModifEstructHorario(QWidget* parent) : QDialog(parent) {
  setObjectName("FormModifEstructHorario");
  setWindowTitle(QStringLiteral("Modificar la estructura del horario"));
  NumTextosLibres = ContarTextosLibres();
  LTexto = new QLabel(cp1252::toUnicode("Puede cambiar  el n\xFAmero de d\xED"
                                        "as y de horas, pero tenga en cuenta que algunas "
                                        "sesiones pueden ser  quitadas. Es conveniente guardar "
                                        "el archivo antes de ejecutar esta acci\xF3n"),
                      this);
  LTexto->setObjectName("LTexto");
  LTexto->setWordWrap(true);
  LTexto->setStyleSheet(QStringLiteral("color: maroon"));
  auto* lHora = new QLabel(QStringLiteral("Hora:"), this);
  lHora->setObjectName("LHora");
  auto* lDia = new QLabel(QStringLiteral("Dia:"), this);
  lDia->setObjectName("LDia");
  // The lists run one past the present size: with 6 hours the last entry is 7, which Ejecuta
  // passes on as index 6, the position just after the last hour.
  CBHora = Lista("CBHora", NumHoras + 1, this);
  CBDia = Lista("CBDia", NumDias + 1, this);
  BInsertarHora = Boton("BInsertarHora", "Insertar ", this);
  BEliminarHora = Boton("BEliminarHora", "Eliminar", this);
  BInsertarDia = Boton("BInsertarDia", "Insertar ", this);
  BEliminarDia = Boton("BEliminarDia", "Eliminar", this);
  BCancelar = Boton("BCancelar", "Cancelar", this);
  connect(BInsertarHora, &QPushButton::clicked, this,
          &TFormModifEstructHorario::BInsertarHoraClick);
  connect(BEliminarHora, &QPushButton::clicked, this,
          &TFormModifEstructHorario::BEliminarHoraClick);
  connect(BInsertarDia, &QPushButton::clicked, this, &TFormModifEstructHorario::BInsertarDiaClick);
  connect(BEliminarDia, &QPushButton::clicked, this, &TFormModifEstructHorario::BEliminarDiaClick);
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(lHora, 0, 0);
  rejilla->addWidget(CBHora, 0, 1);
  rejilla->addWidget(BInsertarHora, 0, 2);
  rejilla->addWidget(BEliminarHora, 0, 3);
  rejilla->addWidget(lDia, 1, 0);
  rejilla->addWidget(CBDia, 1, 1);
  rejilla->addWidget(BInsertarDia, 1, 2);
  rejilla->addWidget(BEliminarDia, 1, 3);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(LTexto);
  columna->addLayout(rejilla);
  columna->addWidget(BCancelar, 0, Qt::AlignRight);
  setMinimumWidth(480);
  // With one hour or one day left there is nothing to delete.
  BEliminarHora->setEnabled(NumHoras > 1);
  BEliminarDia->setEnabled(NumDias > 1);
  // Insertion stops at 20 hours and 7 days: with 19 hours the button still works, with 20 it is
  // disabled.
  BInsertarHora->setEnabled(NumHoras < 20);
  BInsertarDia->setEnabled(NumDias < 7);
}

// The operations count from 0, so entry 1 is passed as 0. Their bool decides the dialog's result:
// true closes it as accepted, while false closes it as rejected, the same result that Cancelar
// gives.
void TFormModifEstructHorario::Ejecuta(QComboBox* lista, bool (*operacion)(int)) {
  const int k = lista->currentText().toInt();
  if (operacion(k - 1)) {
    accept();
  } else {
    reject();
  }
}

void TFormModifEstructHorario::BInsertarHoraClick() { Ejecuta(CBHora, &InsertarHora); }
void TFormModifEstructHorario::BEliminarHoraClick() { Ejecuta(CBHora, &EliminarHora); }
void TFormModifEstructHorario::BInsertarDiaClick() { Ejecuta(CBDia, &InsertarDia); }
void TFormModifEstructHorario::BEliminarDiaClick() { Ejecuta(CBDia, &EliminarDia); }

// Translation runs after the constructor, when all the labels and buttons exist, and before the
// dialog is shown. The return value is QDialog::Accepted only if an operation returned true.
int MostrarModifEstructHorario(QWidget* padre) {
  TFormModifEstructHorario dialogo(padre);
  TraducirForm(&dialogo);
  return dialogo.exec();
}

}  // namespace zel
