/*
 * Binds a line edit to one field: Reload copies the field into the box, and Store writes the box
 * back when editing finishes. Qt's modified flag links the two: typing sets it, Reload clears it,
 * and Store does nothing without it.
 */
#include "platform/widgets/DbEdit.h"

#include "platform/core/Cp1252.h"
#include "platform/widgets/MaskValidator.h"

namespace zel {

DbEdit::DbEdit(DataSource& source, std::string field, QWidget* parent)
    : QLineEdit(parent), source_(source), field_(std::move(field)) {
  SetMask(std::string());
  connect(&source, &DataSource::rowChanged, this, &DbEdit::Reload);
  connect(&source, &DataSource::refreshNeeded, this, &DbEdit::Reload);
  // While the box has focus a change of the field is not shown, so it cannot overwrite what is
  // being typed.
  connect(&source, &DataSource::fieldChanged, this, [this](const QString& f) {
    if (cp1252::equalNoCase(cp1252::fromUnicode(f), field_) && !hasFocus()) Reload();
  });
  connect(this, &QLineEdit::editingFinished, this, &DbEdit::Store);
  connect(this, &QLineEdit::textEdited, this, [this] {
    QString typed = text();
    bool changed = false;
    for (QChar& c : typed)
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
        c = QLatin1Char(' ');
        changed = true;
      }
    if (!changed) return;
    const int cursor = cursorPosition();
    // Characters are replaced one for one, so the old cursor position still fits. setText clears
    // the modified flag, which Store needs, so it is set again.
    setText(typed);
    setCursorPosition(cursor);
    setModified(true);
  });
  Reload();
}

int DbEdit::fieldWidth() const {
  dbf::Cursor* c = source_.cursor();
  const int i = c ? c->fieldIndex(field_) : -1;
  if (i < 0) return 0;
  const dbf::FieldDef& f = c->fieldDefs()[static_cast<std::size_t>(i)];
  return f.type == 'M' ? 0 : f.width;
}

void DbEdit::SetMask(const std::string& mask) {
  mask_ = mask;
  // No real width is -1, so applyWidth cannot return early and builds a validator with the new
  // mask.
  width_ = -1;
  applyWidth();
}

void DbEdit::applyWidth() {
  const int width = fieldWidth();
  if (width == width_) return;
  width_ = width;
  const QValidator* old = validator();
  setValidator(new MaskValidator(mask_, width, this));
  delete old;
  setMaxLength(width > 0 ? width : 32767);
}

void DbEdit::Reload() {
  applyWidth();
  dbf::Cursor* c = source_.cursor();
  setText(c && c->isOpen() ? cp1252::toUnicode(c->fieldAsString(field_)) : QString());
  setModified(false);
}

bool DbEdit::Store() {
  dbf::Cursor* c = source_.cursor();
  if (!c || !c->isOpen() || !isModified()) return false;
  const auto* v = qobject_cast<const MaskValidator*>(validator());
  if (v && !v->storable(text())) return false;
  if (c->state() == dbf::CursorState::Browse && !c->edit()) return false;
  // Cleared before the write, so a second editingFinished, or one raised by a handler, does not
  // store the same text twice.
  setModified(false);
  const std::string typed = cp1252::fromUnicode(text());
  const bool stored = c->setFieldString(field_, typed);
  // A handler of the change may have put another value back (a refused
  // rename): the box shows what the field holds.
  if (c->isOpen() && c->fieldAsString(field_) != typed) Reload();
  return stored;
}

}  // namespace zel
