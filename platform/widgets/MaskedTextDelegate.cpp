#include "platform/widgets/MaskedTextDelegate.h"

#include <QLineEdit>

#include "platform/widgets/MaskValidator.h"

namespace zel {

MaskedTextDelegate::MaskedTextDelegate(std::string mask, int width, QObject* parent)
    : CellDelegate(parent), validator_(new MaskValidator(mask, width, this)) {}

// The editor takes every key: a value the mask refuses, or one longer than
// the field, is refused as a whole when it is stored (Accepts), so that no
// typed character is lost without the planner being told.
QWidget* MaskedTextDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  return edit;
}

bool MaskedTextDelegate::Accepts(const QString& text) const { return validator_->storable(text); }

void MaskedTextDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* edit = qobject_cast<QLineEdit*>(editor))
    edit->setText(index.data(Qt::EditRole).toString());
}

void MaskedTextDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (!edit || !Accepts(edit->text())) return;  // an incomplete value
  model->setData(index, edit->text(), Qt::EditRole);
}

}  // namespace zel
