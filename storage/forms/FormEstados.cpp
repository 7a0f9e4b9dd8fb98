/*
 * Shows the saved states in a modal list and lets the user recover one, delete one or delete them
 * all. The list widget and estados_ run in parallel: row i shows estados_[i], so whatever changes
 * one must change the other. FormCreate fills both, and the handlers that act on one state get its
 * index from Seleccionado.
 */
#include "storage/forms/FormEstados.h"

#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/Cp1252.h"
#include "platform/widgets/TraducirForm.h"

namespace {

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
  auto* boton = new QPushButton(QString::fromLatin1(texto), padre);
  boton->setObjectName(nombre);
  // Push buttons in a QDialog are auto-default, so Enter could press one, a delete button
  // included; this turns that off.
  boton->setAutoDefault(false);
  return boton;
}

}  // namespace

TFormEstados::TFormEstados(QWidget* parent) : QDialog(parent) {
  setObjectName("FormEstados");
  setProperty("HelpContext", 1014);
  setWindowTitle("Estados anteriores");
  auto* etiqueta = new QLabel("Fecha y hora de los archivos conservados", this);
  etiqueta->setObjectName("LFecha");
  lista_ = new QListWidget(this);
  lista_->setObjectName("ListBoxEstados");
  // A fixed-width font keeps characters aligned from row to row.
  lista_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lista_->setMinimumSize(320, 200);

  QPushButton* recuperar = Boton(this, "BRecuperar", "Recuperar");
  QPushButton* cancelar = Boton(this, "BCancelar", "Cancelar");
  QPushButton* borrar = Boton(this, "BBorrar", "Borrar");
  QPushButton* borrarTodos = Boton(this, "BBorrartodos", "Borrar todos");
  auto* botones = new QVBoxLayout;
  for (QPushButton* b : {recuperar, cancelar, borrar, borrarTodos}) botones->addWidget(b);
  botones->addStretch();

  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(lista_, 1);
  cuerpo->addLayout(botones);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(etiqueta);
  raiz->addLayout(cuerpo);

  connect(recuperar, &QPushButton::clicked, this, &TFormEstados::BRecuperarClick);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(borrar, &QPushButton::clicked, this, &TFormEstados::BBorrarClick);
  connect(borrarTodos, &QPushButton::clicked, this, &TFormEstados::BBorrartodosClick);
  connect(lista_, &QListWidget::itemDoubleClicked, this, &TFormEstados::BRecuperarClick);
  // Comes last because it fills lista_, which must exist by then.
  FormCreate();
}

void TFormEstados::FormCreate() {
  lista_->clear();
  estados_ = zel::ListarEstados();
  for (const zel::EstadoGuardado& estado : estados_)
    lista_->addItem(zel::cp1252::toUnicode(zel::TextoEstado(estado)));
}

// The current row can remain set while its item is not selected, so both are checked; -1 means
// nothing is chosen.
int TFormEstados::Seleccionado() const {
  const int fila = lista_->currentRow();
  const bool elegido =
      fila >= 0 && fila < static_cast<int>(estados_.size()) && lista_->item(fila)->isSelected();
  return elegido ? fila : -1;
}

void TFormEstados::BRecuperarClick() {
  const int fila = Seleccionado();
  if (fila < 0) return;
  // Taken as a copy, so the recovery does not depend on an element of estados_.
  const zel::EstadoGuardado estado = estados_[static_cast<size_t>(fila)];
  // Not recovered (the question cancelled, the file gone or refused): the
  // list stays open for another choice.
  if (zel::RecuperarEstado(estado) != 1) return;
  accept();
}

void TFormEstados::BBorrarClick() {
  const int fila = Seleccionado();
  if (fila < 0) return;
  zel::BorrarEstado(estados_[static_cast<size_t>(fila)]);
  estados_.erase(estados_.begin() + fila);
  // takeItem hands the item over to the caller, so it has to be deleted here. Removing the same
  // index from both sides keeps them matched.
  delete lista_->takeItem(fila);
}

void TFormEstados::BBorrartodosClick() {
  zel::BorrarEstado(-1);
  // Listing again, not just clearing, shows whatever states are still there.
  FormCreate();
}

void MRecuperarEstadosAnterioresClick(QWidget* parent) {
  TFormEstados dialogo(parent);
  // Runs once the constructor has made the widgets and before exec shows them.
  zel::TraducirForm(&dialogo);
  dialogo.exec();
}
