/*
 * Joins a DbEdit and a button that opens a pick list over another table. The chosen value passes
 * through the edit box and its Store, so picked and typed values meet the same validator and write
 * path.
 */
#include "platform/widgets/DbLookupComboDlg.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "platform/core/Cp1252.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/LookupDialog.h"

namespace zel {

DbLookupComboDlg::DbLookupComboDlg(DataSource& source, std::string field, DataSource& list,
                                   std::vector<GridColumn> shown, std::string lookupField,
                                   QWidget* parent)
    : QWidget(parent),
      list_(list),
      shown_(std::move(shown)),
      lookupField_(std::move(lookupField)),
      edit_(new DbEdit(source, std::move(field), this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* button = new QToolButton(this);
  button->setObjectName("Lista");
  button->setText(QStringLiteral("\u2026"));
  layout->addWidget(edit_);
  layout->addWidget(button);
  setFocusProxy(edit_);
  connect(button, &QToolButton::clicked, this, &DbLookupComboDlg::PickAndStore);
}

bool DbLookupComboDlg::PickAndStore() {
  LookupDialog dialog(list_, shown_, lookupField_, this);
  dialog.setWindowTitle(cp1252::toUnicode(title_));
  // The current text is handed to the list; a cancelled choice leaves box and field alone.
  if (!dialog.Choose(cp1252::fromUnicode(edit_->text()))) return false;
  edit_->setText(cp1252::toUnicode(dialog.Value()));
  // setText clears the modified flag, and Store ignores an unmodified box.
  edit_->setModified(true);
  return edit_->Store();
}

}  // namespace zel
