/*
 * Shows one field of the current row as a label, reloading on each of the source's four signals
 * and going blank when the table is closed.
 */
#include "platform/widgets/DbText.h"

#include "platform/core/Cp1252.h"

namespace zel {

DbText::DbText(DataSource& source, std::string field, QWidget* parent)
    : QLabel(parent), source_(source), field_(std::move(field)) {
  // Stored text such as "<b>" is shown as it is, not read as markup.
  setTextFormat(Qt::PlainText);
  connect(&source, &DataSource::rowChanged, this, &DbText::Reload);
  connect(&source, &DataSource::refreshNeeded, this, &DbText::Reload);
  connect(&source, &DataSource::fieldChanged, this, &DbText::Reload);
  connect(&source, &DataSource::tableWritten, this, &DbText::Reload);
  Reload();
}

void DbText::Reload() {
  dbf::Cursor* c = source_.cursor();
  setText(c && c->isOpen() ? cp1252::toUnicode(c->fieldAsString(field_)) : QString());
}

}  // namespace zel
