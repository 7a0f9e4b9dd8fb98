#include "platform/widgets/MaskedTextDelegate.h"

#include <QLineEdit>

#include "platform/widgets/MaskValidator.h"

namespace zel {

MaskedTextDelegate::MaskedTextDelegate(std::string mask, int width, QObject* parent)
    : CellDelegate(parent), mask_(std::move(mask)), width_(width) {}

QWidget* MaskedTextDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  edit->setValidator(new MaskValidator(mask_, width_, edit));
  if (width_ > 0) edit->setMaxLength(width_);
  return edit;
}

void MaskedTextDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* edit = qobject_cast<QLineEdit*>(editor))
    edit->setText(index.data(Qt::EditRole).toString());
}

void MaskedTextDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (!edit) return;
  const auto* validator = qobject_cast<const MaskValidator*>(edit->validator());
  if (validator && !validator->storable(edit->text())) return;  // an incomplete value
  model->setData(index, edit->text(), Qt::EditRole);
}

}  // namespace zel
