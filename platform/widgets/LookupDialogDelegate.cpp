/*
 * Edits a grid cell with a line edit and a button that opens a pick list. Text typed or picked
 * stays in the line edit until setModelData stores it, either in the cell's own column or in a
 * rebound field through the data cursor. The enter callback runs first, so list, columns and data
 * field may change with each opening.
 */
#include "platform/widgets/LookupDialogDelegate.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "platform/core/Cp1252.h"
#include "platform/widgets/DataTableModel.h"
#include "platform/widgets/LookupDialog.h"

namespace zel {

LookupDialogDelegate::LookupDialogDelegate(DataSource& list, std::vector<GridColumn> shown,
                                           std::string lookupField, QObject* parent)
    : CellDelegate(parent),
      list_(&list),
      shown_(std::move(shown)),
      lookupField_(std::move(lookupField)) {}

std::string LookupDialogDelegate::Pick(const std::string& current, bool& chosen) {
  // Built anew for each pick, so it takes the list, columns and lookup field in force at that
  // moment.
  LookupDialog dialog(*list_, shown_, lookupField_);
  dialog.setObjectName(objectName());
  dialog.setWindowTitle(cp1252::toUnicode(title_));
  chosen = dialog.Choose(current);
  return chosen ? dialog.Value() : std::string();
}

QWidget* LookupDialogDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const {
  // Editor creation is const, but the callback may reconfigure the delegate, hence the cast.
  auto* self = const_cast<LookupDialogDelegate*>(this);
  if (self->onEnter) self->onEnter(*self);
  auto* box = new QWidget(parent);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* edit = new QLineEdit(box);
  edit->setObjectName("Texto");
  edit->setFrame(false);
  auto* button = new QToolButton(box);
  button->setObjectName("Lista");
  button->setText(QStringLiteral("\u2026"));
  layout->addWidget(edit);
  layout->addWidget(button);
  // Focus given to the box must land in the line edit, or typing would not reach the text.
  box->setFocusProxy(edit);
  connect(button, &QToolButton::clicked, box, [self, edit] {
    bool chosen = false;
    const std::string value = self->Pick(cp1252::fromUnicode(edit->text()), chosen);
    // A cancelled pick leaves the typed text as it was.
    if (chosen) edit->setText(cp1252::toUnicode(value));
  });
  return box;
}

void LookupDialogDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* edit = editor->findChild<QLineEdit*>("Texto"))
    edit->setText(index.data(Qt::EditRole).toString());
}

void LookupDialogDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const {
  auto* edit = editor->findChild<QLineEdit*>("Texto");
  if (!edit) return;
  auto* data = qobject_cast<DataTableModel*>(model);
  if (dataField_.empty() || !data) {
    model->setData(index, edit->text(), Qt::EditRole);
    return;
  }
  // The rebound field: written through the data cursor of the cell's row.
  if (!data->moveTo(index.row())) return;
  // A cursor already editing or inserting is written directly; one in Browse must enter edit
  // first, and if that fails the field stays unchanged. The row is not posted here.
  dbf::Cursor* c = data->source().cursor();
  if (c && (c->state() != dbf::CursorState::Browse || c->edit()))
    c->setFieldString(dataField_, cp1252::fromUnicode(edit->text()));
}

}  // namespace zel
