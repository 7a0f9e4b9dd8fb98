/*
 * Joins a line edit and a button into a box whose text is typed or picked from a list table. Both
 * ways end in alCambiar, while text set by code stays silent; the edit's modified flag tells
 * typing from setting. The edit holds Unicode, and the box converts to and from Windows-1252 at
 * its boundary.
 */
#include "solutions/forms/CajaLista.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/widgets/LookupDialog.h"

namespace zel {

CajaLista::CajaLista(DataSource& lista, std::vector<GridColumn> columnas, std::string campo,
                     QWidget* parent)
    : QWidget(parent),
      lista_(lista),
      columnas_(std::move(columnas)),
      campo_(std::move(campo)),
      edit_(new QLineEdit(this)),
      boton_(new QToolButton(this)) {
  edit_->setObjectName("Edit");
  edit_->setMaxLength(10);
  edit_->installEventFilter(this);
  boton_->setObjectName("Lista");
  boton_->setText(QStringLiteral("..."));
  // A click leaves the focus in the edit, so pressing the button does not itself trigger alSalir.
  boton_->setFocusPolicy(Qt::NoFocus);
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(1);
  fila->addWidget(edit_, 1);
  fila->addWidget(boton_);
  setFocusProxy(edit_);
  connect(boton_, &QToolButton::clicked, this, [this] { AbrirLista(); });
  connect(edit_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes without a change, so the modified flag filters it; clearing it
    // afterwards keeps Enter followed by leaving the box from notifying twice.
    if (edit_->isModified() && alCambiar) alCambiar();
    edit_->setModified(false);
  });
}

// The edit loses the focus while the widget goes: no notice may reach the
// half-destroyed box.
CajaLista::~CajaLista() {
  edit_->removeEventFilter(this);
  disconnect(edit_, nullptr, this, nullptr);
}

std::string CajaLista::Texto() const { return cp1252::fromUnicode(edit_->text()); }

std::string CajaLista::TextoDeLista() const {
  std::string texto = Texto();
  const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  while (!texto.empty() && blanco(texto.back())) texto.pop_back();
  texto.erase(0, std::min(texto.find_first_not_of(" \t"), texto.size()));
  dbf::Cursor* c = lista_.cursor();
  if (texto.empty() || c == nullptr || !c->isOpen()) return texto;
  // The first matching row in the cursor's order wins; with no match the trimmed text itself is
  // returned.
  for (int r = 0; r < c->rowCountInOrder(); ++r) {
    std::string valor = c->fieldAsStringOf(c->bookmarkAt(r), campo_);
    while (!valor.empty() && valor.back() == ' ') valor.pop_back();
    if (cp1252::equalNoCase(valor, texto)) return valor;
  }
  return texto;
}

void CajaLista::FijarTexto(const std::string& texto) {
  edit_->setText(cp1252::toUnicode(texto));
  edit_->setModified(false);
}

void CajaLista::FijarLongitud(int longitud) { edit_->setMaxLength(longitud); }

void CajaLista::SoloLista(bool solo) { edit_->setReadOnly(solo); }

bool CajaLista::AbrirLista() {
  // Both callbacks run before the cursor is tested, because they may fill the list.
  if (alEntrar) alEntrar();
  if (antesDeLista) antesDeLista();
  if (lista_.cursor() == nullptr || !lista_.cursor()->isOpen()) return false;
  LookupDialog dialogo(lista_, columnas_, campo_, this);
  dialogo.setWindowTitle(cp1252::toUnicode(titulo_));
  if (!dialogo.Choose(Texto())) return false;
  std::string valor = dialogo.Value();
  while (!valor.empty() && valor.back() == ' ') valor.pop_back();
  // FijarTexto clears the modified flag, so a later editingFinished stays quiet and the choice is
  // notified only by the call below.
  FijarTexto(valor);
  if (alCambiar) alCambiar();
  return true;
}

bool CajaLista::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edit_ && evento->type() == QEvent::FocusIn && alEntrar) alEntrar();
  if (objeto == edit_ && evento->type() == QEvent::FocusOut && alSalir) alSalir();
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace zel
