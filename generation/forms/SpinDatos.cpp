/*
 * Ties a spin box to one field in both directions: signals from the data source reload the box,
 * and a changed value is written to the row. The flag cargando_ separates the two paths.
 */
#include "generation/forms/SpinDatos.h"

#include "platform/core/Cp1252.h"

namespace zel {

SpinDatos::SpinDatos(DataSource& fuente, std::string campo, QWidget* parent)
    : QSpinBox(parent), fuente_(fuente), campo_(std::move(campo)) {
  connect(&fuente, &DataSource::rowChanged, this, &SpinDatos::Recargar);
  connect(&fuente, &DataSource::refreshNeeded, this, &SpinDatos::Recargar);
  connect(&fuente, &DataSource::fieldChanged, this, [this](const QString& f) {
    if (cp1252::equalNoCase(cp1252::fromUnicode(f), campo_)) Recargar();
  });
  connect(this, &QSpinBox::valueChanged, this, &SpinDatos::guardar);
  Recargar();
}

void SpinDatos::Recargar() {
  dbf::Cursor* c = fuente_.cursor();
  // setValue emits valueChanged, which runs guardar; without the flag, merely showing a row, or a
  // value clamped to the box's range, could put it in edit.
  cargando_ = true;
  const bool hay = c != nullptr && c->isOpen() && !c->isEmpty();
  setValue(hay ? static_cast<int>(c->fieldAsInt(campo_)) : minimum());
  setEnabled(hay);
  cargando_ = false;
}

void SpinDatos::guardar(int valor) {
  dbf::Cursor* c = fuente_.cursor();
  if (cargando_ || c == nullptr || !c->isOpen() || c->isEmpty()) return;
  if (c->state() == dbf::CursorState::Browse && !c->edit()) return;
  if (c->fieldAsInt(campo_) != valor) c->setFieldInt(campo_, valor);
}

}  // namespace zel
