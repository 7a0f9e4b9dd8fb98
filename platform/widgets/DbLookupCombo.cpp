/*
 * Shows another table's rows as a drop-down list through its own DataTableModel, and selects the
 * item that equals the bound field. Reload runs when the source row or the list changes; Store
 * runs when the user picks an item.
 */
#include "platform/widgets/DbLookupCombo.h"

#include "platform/core/Cp1252.h"

namespace zel {

DbLookupCombo::DbLookupCombo(DataSource& source, std::string field, DataSource& list,
                             std::string lookupField, QWidget* parent)
    : QComboBox(parent),
      source_(source),
      field_(std::move(field)),
      items_(new DataTableModel(list, this)) {
  items_->setColumns({{lookupField, lookupField, 10, true}});
  setModel(items_);
  connect(&source, &DataSource::rowChanged, this, &DbLookupCombo::Reload);
  connect(&source, &DataSource::refreshNeeded, this, &DbLookupCombo::Reload);
  connect(items_, &DataTableModel::refreshed, this, &DbLookupCombo::Reload);
  connect(this, &QComboBox::activated, this, &DbLookupCombo::Store);
  Reload();
}

void DbLookupCombo::Reload() {
  dbf::Cursor* c = source_.cursor();
  // While loading_ is set Store refuses to write. A field value that is not in the list gives -1,
  // so nothing is selected.
  loading_ = true;
  setCurrentIndex(c && c->isOpen() ? findText(cp1252::toUnicode(c->fieldAsString(field_))) : -1);
  loading_ = false;
}

bool DbLookupCombo::Store(int item) {
  dbf::Cursor* c = source_.cursor();
  if (loading_ || !c || !c->isOpen() || item < 0) return false;
  if (c->state() == dbf::CursorState::Browse && !c->edit()) return false;
  return c->setFieldString(field_, cp1252::fromUnicode(itemText(item)));
}

}  // namespace zel
