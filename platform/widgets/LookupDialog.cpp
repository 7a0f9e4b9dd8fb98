/*
 * Runs a modal pick list in which the list's own cursor carries the choice. Choose places that
 * cursor on the starting row and shows the grid, and Value then reads the lookup field from
 * whichever row the cursor stands on. No copy is kept at acceptance, so read Value before anything
 * else moves the list.
 */
#include "platform/widgets/LookupDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "platform/widgets/Grid.h"

namespace zel {

LookupDialog::LookupDialog(DataSource& list, std::vector<GridColumn> columns,
                           std::string lookupField, QWidget* parent)
    : QDialog(parent), list_(list), lookupField_(std::move(lookupField)) {
  auto* layout = new QVBoxLayout(this);
  for (GridColumn& c : columns) c.readOnly = true;
  grid_ = new Grid(list, this);
  grid_->setObjectName("Lista");
  grid_->SetColumns(std::move(columns));
  grid_->SetAllowInsert(false);
  grid_->SetAllowDelete(false);
  layout->addWidget(grid_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(grid_, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
  resize(420, 360);
}

bool LookupDialog::Locate(const std::string& value) {
  dbf::Cursor* c = list_.cursor();
  if (!c || !c->isOpen() || value.empty()) return false;
  // Compares whole values in the cursor's current order: "T3" does not find "T30", and the first
  // of several equal rows wins.
  for (int r = 0; r < c->rowCountInOrder(); ++r)
    if (c->fieldAsStringOf(c->bookmarkAt(r), lookupField_) == value)
      return c->gotoBookmark(c->bookmarkAt(r));
  return false;
}

bool LookupDialog::Choose(const std::string& current) {
  Locate(current);
  grid_->dataModel().refresh();
  // Accepting an empty list counts as no choice.
  return exec() == QDialog::Accepted && list_.cursor() && !list_.cursor()->isEmpty();
}

std::string LookupDialog::Value() const {
  dbf::Cursor* c = list_.cursor();
  return c && c->isOpen() ? c->fieldAsString(lookupField_) : std::string();
}

}  // namespace zel
