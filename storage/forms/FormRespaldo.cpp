/*
 * Edits the two backup settings, the copy's file name and the minutes between copies, in a modal
 * dialog. The constructor only builds the controls. Rellenar loads them from the globals
 * ArchivoRespaldo and IntervaloRespaldo and Guardar writes them back, so a caller has to run them
 * before and after exec().
 */
#include "storage/forms/FormRespaldo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "generation/BucleGenerar.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/Configuracion.h"

TFormRespaldo::TFormRespaldo(QWidget* parent) : QDialog(parent) {
  setObjectName("FormRespaldo");
  setProperty("HelpContext", 4008);
  setWindowTitle("Copia de seguridad");
  edArchivo_ = new QLineEdit(this);
  edArchivo_->setObjectName("EdArchivo");
  // The box takes one character fewer than the field has bytes, which leaves room for a closing
  // null.
  edArchivo_->setMaxLength(static_cast<int>(sizeof zel::ArchivoRespaldo) - 1);
  spinIntervalo_ = new QSpinBox(this);
  spinIntervalo_->setObjectName("SpinIntervalo");
  spinIntervalo_->setRange(1, 100);
  spinIntervalo_->setSingleStep(1);

  auto* campos = new QFormLayout;
  auto* lArchivo = new QLabel("Nombre del archivo:", this);
  lArchivo->setObjectName("LArchivo");
  auto* lIntervalo = new QLabel("Intervalo (minutos):", this);
  lIntervalo->setObjectName("LIntervalo");
  campos->addRow(lArchivo, edArchivo_);
  campos->addRow(lIntervalo, spinIntervalo_);

  auto* botones = new QDialogButtonBox(this);
  QPushButton* ok = botones->addButton("&Aceptar", QDialogButtonBox::AcceptRole);
  ok->setObjectName("BOK");
  QPushButton* cancelar = botones->addButton("Cancelar", QDialogButtonBox::RejectRole);
  cancelar->setObjectName("BCancelar");
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(campos);
  raiz->addWidget(botones);
}

void TFormRespaldo::Rellenar() {
  edArchivo_->setText(zel::cp1252::toUnicode(
      zel::cp1252::fieldText(zel::ArchivoRespaldo, sizeof zel::ArchivoRespaldo)));
  // The stored interval is rounded to whole minutes, and the box's range pulls in what falls
  // outside it: 0.4 would round to 0 and show as 1.
  spinIntervalo_->setValue(static_cast<int>(std::lround(zel::IntervaloRespaldo)));
}

void TFormRespaldo::Guardar() const {
  // Only a plain file name is kept: the copy is written into the working
  // folder, never to a path the box names.
  const std::string nombre = zel::cp1252::fromUnicode(edArchivo_->text());
  // A name is stored only if NombreCopiaRespaldo gives it back unchanged. A refused name does not
  // stop the interval below from being saved.
  if (zel::NombreCopiaRespaldo(nombre) == nombre)
    zel::cp1252::copyToField(zel::ArchivoRespaldo, sizeof zel::ArchivoRespaldo, nombre);
  zel::IntervaloRespaldo = std::clamp(spinIntervalo_->value(), 1, 100);
}

void MCopiaSeguridadClick(QWidget* parent) {
  TFormRespaldo dialogo(parent);
  // Translated before it is filled, so the stored values are the last thing written into the
  // controls.
  zel::TraducirForm(&dialogo);
  dialogo.Rellenar();
  if (dialogo.exec() == QDialog::Accepted) dialogo.Guardar();
}
