/*
 * Edits a cell as a whole number in a spin box, passing the value to and from the model as text.
 * The same two limits bound the editor and the check on typed text.
 */
#include "platform/widgets/SpinDelegate.h"

#include <QSpinBox>

namespace zel {

SpinDelegate::SpinDelegate(int minimum, int maximum, QObject* parent)
    : CellDelegate(parent), minimum_(minimum), maximum_(maximum) {}

QWidget* SpinDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&,
                                  const QModelIndex&) const {
  auto* spin = new QSpinBox(parent);
  spin->setRange(minimum_, maximum_);
  return spin;
}

bool SpinDelegate::Accepts(const QString& text) const {
  bool number = false;
  // With limits 1 and 5, " 3 " passes, while "6", "2.5" and an empty text fail.
  const int value = text.trimmed().toInt(&number);
  return number && value >= minimum_ && value <= maximum_;
}

// A stored value outside the range (an empty cell) opens at the minimum.
void SpinDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* spin = qobject_cast<QSpinBox*>(editor);
  if (!spin) return;
  bool number = false;
  const int value = index.data(Qt::EditRole).toString().trimmed().toInt(&number);
  // setValue clamps to the editor's range: with 1 to 5, a stored 9 opens as 5 and a non-number as
  // 1.
  spin->setValue(number ? value : minimum_);
}

void SpinDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
  auto* spin = qobject_cast<QSpinBox*>(editor);
  if (!spin) return;
  // Text still being typed becomes the value before it is read.
  spin->interpretText();
  model->setData(index, QString::number(spin->value()), Qt::EditRole);
}

}  // namespace zel
