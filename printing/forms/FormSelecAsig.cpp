/*
 * Asks for a subject by its abbreviation and previews that subject's week. The text can be typed
 * or taken from a lookup list over the subject names. OK finds the subject's index, writes the
 * week to a work table, and builds the report on that table while the dialog is still open.
 * MHorarioAsignatClick shows the dialog through the list reports' seam.
 */
#include "printing/forms/FormSelecAsig.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Textos.h"
#include "model/Traduccion.h"
#include "platform/core/Screen.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/LookupDialog.h"
#include "platform/widgets/TraducirForm.h"
#include "printing/HorarioPorAsig.h"
#include "printing/forms/FormHorarioPorAsig.h"
#include "printing/forms/FormListas.h"
#include "printing/forms/TextoQt.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

// Trims blanks and tabs at both ends: in " GEO " the first letter is at 1 and the last at 3, so
// three characters are kept. A text of blanks alone gives an empty string.
std::string SinBlancos(std::string texto) {
  const auto inicio = texto.find_first_not_of(" \t");
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

}  // namespace

TFormSelecAsig::TFormSelecAsig(QWidget* parent) : QDialog(parent) {
  setObjectName("FormSelecAsig");
  setProperty("HelpContext", 6003);
  setWindowTitle("Imprimir horario de asignatura");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  if (DataMod != nullptr) {
    TablaDatos& tabla = DataMod->TablaNomAsgList;
    // Remembers whether this dialog opened the table, so the destructor closes it only then and
    // leaves a table that was already open as it was.
    listaAbiertaAqui_ = !tabla.isOpen() && tabla.Abrir().ok;
    lista_ = std::make_unique<DataSource>(tabla);
  }

  auto* etiqueta =
      new QLabel(TextoQt("Seleccionar una asignatura para imprimir su horario:"), this);
  etiqueta->setObjectName("LSelecAsig");
  QFont negrita = etiqueta->font();
  negrita.setBold(true);
  etiqueta->setFont(negrita);

  auto* combo = new QWidget(this);
  combo->setObjectName("wwDBLookupComboDlgNomAsg");
  edit_ = new QLineEdit(combo);
  edit_->setObjectName("Edit");
  edit_->setMaxLength(10);
  auto* botonLista = new QToolButton(combo);
  botonLista->setObjectName("Lista");
  botonLista->setText(QStringLiteral("..."));
  // A click on the button leaves the keyboard focus in the edit box.
  botonLista->setFocusPolicy(Qt::NoFocus);
  auto* filaCombo = new QHBoxLayout(combo);
  filaCombo->setContentsMargins(0, 0, 0, 0);
  filaCombo->setSpacing(1);
  filaCombo->addWidget(edit_, 1);
  filaCombo->addWidget(botonLista);
  connect(botonLista, &QToolButton::clicked, this, &TFormSelecAsig::AbrirLista);

  auto* bOK = new QPushButton(TextoQt("&Aceptar"), this);
  bOK->setObjectName("BOK");
  bOK->setDefault(true);
  auto* bCancel = new QPushButton(TextoQt("Cancelar"), this);
  bCancel->setObjectName("BCancel");
  // OK prints before the dialog closes, as its click comes first.
  connect(bOK, &QPushButton::clicked, this, [this] {
    BOKClick();
    // Runs whatever BOKClick did, so an unknown subject or a failed write closes the dialog too.
    accept();
  });
  connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(bOK);
  pie->addWidget(bCancel);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(etiqueta);
  todo->addWidget(combo);
  todo->addLayout(pie);
  edit_->setFocus();
}

TFormSelecAsig::~TFormSelecAsig() {
  // The data source refers to the table, so it is released before the table is closed.
  lista_.reset();
  if (listaAbiertaAqui_ && DataMod != nullptr) DataMod->TablaNomAsgList.Cerrar();
}

bool TFormSelecAsig::AbrirLista() {
  // Without a data module, or when the table could not be opened, the list does not appear, but an
  // abbreviation can still be typed.
  if (lista_ == nullptr || lista_->cursor() == nullptr || !lista_->cursor()->isOpen()) return false;
  // Six characters, not four: the list's narrow font would cut "GEO".
  LookupDialog dialogo(*lista_, {{"ABREV", "Abrev", 6}, {"NOMBRE", "Nombre", 40}}, "ABREV", this);
  dialogo.setWindowTitle(TextoQt("Nombres de asignaturas"));
  // The typed text is handed over as the starting value; a cancelled choice leaves the edit box
  // unchanged.
  if (!dialogo.Choose(cp1252::fromUnicode(edit_->text()))) return false;
  edit_->setText(TextoQt(SinBlancos(dialogo.Value())));
  return true;
}

void TFormSelecAsig::BOKClick() {
  const std::string abrev = SinBlancos(cp1252::fromUnicode(edit_->text()));
  const int asig = abrev.empty() ? SIN_VALOR : BuscaNomAsig(abrev.c_str(), -1);
  // No subject: nothing is built or printed, and nothing is said.
  if (asig < 0 || asig >= INDETERMINADO) return;
  NombreAsigElegida = NomAsignaturas[asig].NOMBRE;
  // Must finish before the report is built, which opens the table from the same folder. On failure
  // the planner gets a warning and no report is made.
  const ResultadoHorarioAsig resultado = EscribirHorarioAsig(DirPrograma, asig);
  if (!resultado.fallo.empty()) {
    zel::screen().message(
        Traducir("SErrCrearTablas", "No se han podido crear algunas tablas de trabajo:") + "\n" +
            resultado.fallo,
        TituloAtencion, Buttons::Ok, Icon::Warning);
    return;
  }
  MaxSesionesCelda = resultado.maxSesionesCelda;
  // The writer's count of the fullest cell sets the row height, so it must come from this same
  // run.
  TFormHorarioPorAsig informe(DirPrograma, NombreAsigElegida, MaxSesionesCelda);
  informe.Imprimir(this);
}

void MHorarioAsignatClick(QWidget* principal) {
  TFormSelecAsig dialogo(principal);
  // Translated once the constructor has created all the labels and buttons, and before the dialog
  // is shown.
  TraducirForm(&dialogo);
  CosturaListas().get().ElegirAsignatura(dialogo);
}

}  // namespace zel
