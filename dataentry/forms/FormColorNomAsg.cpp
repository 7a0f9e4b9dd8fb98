/*
 * Shows how the current subject name's colours look and lets the user change them. MostrarFila
 * reads the row's three colour fields into two samples; BColorAsigClick loads the same fields into
 * the colour dialog and, once accepted, updates the samples and writes the row. The free functions
 * handle a single docked panel: MostrarColoresNomAsg creates it on first use and refills it on
 * each call made on the subject-names page, and a tab-change handler hides it elsewhere.
 */
#include "dataentry/forms/FormColorNomAsg.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "dataentry/EstadoMarco.h"
#include "dataentry/forms/MarcoDatos.h"
#include "dataentry/forms/MuestraColores.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/forms/FormColor.h"
#include "storage/ModuloDatos.h"

namespace {

QPointer<TFormColorNomAsg> formColorNomAsg;

// The table the panel works on: the data view's current table, which is the
// subject names while the panel is shown.
zel::dbf::Cursor* TablaActual() {
  // The frame's current table has priority; the subject-names table of the data module is the
  // fallback, and null is returned when neither exists.
  if (zel::Marco().TablaActual != nullptr) return zel::Marco().TablaActual;
  return zel::DataMod != nullptr ? &zel::DataMod->TablaNomAsg : nullptr;
}

// Guards the field reads and writes below: there must be an open, non-empty table positioned on a
// row, not past the end.
bool HayFila(zel::dbf::Cursor* tabla) {
  return tabla != nullptr && tabla->isOpen() && !tabla->isEmpty() && !tabla->eof();
}

void OcultarOtrosPaneles(QWidget* principal) {
  if (principal == nullptr) return;
  // Panels are found by object name, so these strings must equal the names the panels set on
  // themselves. A panel not yet created is skipped.
  for (const char* panel : {"FormPref", "FormDistriConex", "FormInfoSesion"})
    if (auto* w = principal->findChild<QWidget*>(panel)) w->hide();
}

}  // namespace

TFormColorNomAsg::TFormColorNomAsg(QWidget* padre)
    : QWidget(padre),
      muestra_(new MuestraColores("ShapeMuestra", "LabelMuestra", this)),
      muestraSolido_(new MuestraColores("ShapeMuestraSolido", "LabelMuestraSolido", this)) {
  setObjectName("FormColorNomAsg");
  setProperty("HelpContext", 1032);
  // A strip along the top of the information panel.
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(4, 4, 4, 4);
  auto* fila = new QHBoxLayout;
  columna->addLayout(fila);
  columna->addStretch(1);
  auto* boton = new QPushButton(QStringLiteral("Color"), this);
  boton->setObjectName("BColorAsig");
  connect(boton, &QPushButton::clicked, this, &TFormColorNomAsg::BColorAsigClick);
  fila->addWidget(boton);
  fila->addWidget(PanelMuestras(muestra_, muestraSolido_, this));
  fila->addStretch(1);
}

void TFormColorNomAsg::MostrarFila() {
  zel::dbf::Cursor* tabla = TablaActual();
  if (!HayFila(tabla)) return;
  int32_t color = 0;
  const int estilo = tabla->fieldAsInt("ESTILOFOND");
  // A text that ColorDeTexto doesn't accept leaves the previous colour in the samples. The second
  // sample gets style 0 whatever ESTILOFOND holds, so the plain colour can be seen beside the
  // patterned one.
  if (ColorDeTexto(tabla->fieldAsString("COLORFONDO"), color)) {
    muestra_->FijarFondo(color, estilo);
    muestraSolido_->FijarFondo(color, 0);
  }
  if (ColorDeTexto(tabla->fieldAsString("COLORFUENT"), color)) {
    muestra_->FijarLetra(color);
    muestraSolido_->FijarLetra(color);
  }
}

void TFormColorNomAsg::BColorAsigClick() {
  zel::dbf::Cursor* tabla = TablaActual();
  if (!HayFila(tabla)) return;
  zel::TFormColor dialogo(this);
  zel::TraducirForm(&dialogo);
  // Set after TraducirForm so that this specific title is the one that remains.
  dialogo.setWindowTitle(zel::cp1252::toUnicode(
      zel::Traducir("SColorAsigHor", "Color de la asignatura en el horario")));
  int32_t color = 0;
  // The dialog opens with the row's present colours; a field that can't be read leaves the
  // dialog's own default.
  if (ColorDeTexto(tabla->fieldAsString("COLORFONDO"), color)) dialogo.ColorFondo = color;
  dialogo.EstiloFondo = tabla->fieldAsInt("ESTILOFOND");
  if (ColorDeTexto(tabla->fieldAsString("COLORFUENT"), color)) dialogo.ColorFuente = color;
  // Cancelling leaves both the samples and the row untouched.
  if (dialogo.exec() != QDialog::Accepted) return;
  muestra_->FijarFondo(dialogo.ColorFondo, dialogo.EstiloFondo);
  muestraSolido_->FijarFondo(dialogo.ColorFondo, 0);
  muestra_->FijarLetra(dialogo.ColorFuente);
  muestraSolido_->FijarLetra(dialogo.ColorFuente);
  if (!tabla->edit()) return;
  // Colours are stored as decimal text, so 255 is written as "255"; the style goes in as an
  // integer.
  tabla->setFieldString("COLORFONDO", std::to_string(dialogo.ColorFondo));
  tabla->setFieldInt("ESTILOFOND", dialogo.EstiloFondo);
  tabla->setFieldString("COLORFUENT", std::to_string(dialogo.ColorFuente));
  (void)tabla->post();
}

TFormColorNomAsg* FormColorNomAsg() { return formColorNomAsg.data(); }

void MostrarColoresNomAsg(TMarcoDatos& marco) {
  if (marco.PaginaActual() != zel::PaginaMarco::NomAsg) {
    OcultarColoresNomAsg();
    return;
  }
  QWidget* principal = marco.Principal();
  OcultarOtrosPaneles(principal);
  if (formColorNomAsg.isNull()) {
    QWidget* info = principal != nullptr ? principal->findChild<QWidget*>("PanelInfo") : nullptr;
    // Parent by preference: PanelInfo, then the main window, then the data view itself. Only
    // PanelInfo's layout, when it has one, takes the panel in.
    QWidget* padre = info != nullptr ? info : (principal != nullptr ? principal : &marco);
    formColorNomAsg = new TFormColorNomAsg(padre);
    if (info != nullptr && info->layout() != nullptr) info->layout()->addWidget(formColorNomAsg);
    // The panel belongs to its page: any other page hides it, whichever side
    // panel of its own it brings up (or none).
    QObject::connect(marco.PageControl(), &QTabWidget::currentChanged, formColorNomAsg, [&marco] {
      if (marco.PaginaActual() != zel::PaginaMarco::NomAsg) OcultarColoresNomAsg();
    });
    // Built after the main window's last translation: its samples' "Texto"
    // and its button take the language in force now, not only at a switch.
    zel::TraducirForm(formColorNomAsg);
  }
  formColorNomAsg->show();
  // Runs on each call, not only after creation, since the current row may have changed while the
  // panel was hidden.
  formColorNomAsg->MostrarFila();
}

void OcultarColoresNomAsg() {
  if (!formColorNomAsg.isNull()) formColorNomAsg->hide();
}

void LiberarColoresNomAsg() { delete formColorNomAsg.data(); }
