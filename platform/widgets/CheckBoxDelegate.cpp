/*
 * Shows and edits a two-valued text field as a check box. Painting and loading the editor both
 * read the model's edit value through isChecked, so the cell and its editor agree on what counts
 * as ticked. Storing goes the other way and writes one of the two configured texts.
 */
#include "platform/widgets/CheckBoxDelegate.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>

#include "platform/core/Cp1252.h"

namespace zel {

CheckBoxDelegate::CheckBoxDelegate(std::string checked, std::string unchecked, QObject* parent)
    : CellDelegate(parent), checked_(std::move(checked)), unchecked_(std::move(unchecked)) {}

bool CheckBoxDelegate::isChecked(const QString& stored) const {
  // Blanks around the stored text don't count: with "1" and "0", the values "1 " and "T" are
  // ticked, while "0" and an empty field are not.
  const std::string bytes = cp1252::fromUnicode(stored.trimmed());
  // A logical field reads back as "T" whatever it was stored with.
  return cp1252::equalNoCase(bytes, checked_) || (bytes == "T" && checked_ != unchecked_);
}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem plain = shownOption(option);
  initStyleOption(&plain, index);
  // Without its text the item draws just the cell's background and selection, and the box goes on
  // top.
  plain.text.clear();
  QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter);
  QStyleOptionButton box;
  box.rect = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box);
  // The style gives the indicator's size; only its position is changed, to the middle of the cell.
  box.rect.moveCenter(option.rect.center());
  box.state =
      QStyle::State_Enabled |
      (isChecked(index.data(Qt::EditRole).toString()) ? QStyle::State_On : QStyle::State_Off);
  QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, painter);
}

QWidget* CheckBoxDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
  // The box starts unticked and without a caption; setEditorData gives it the cell's value.
  return new QCheckBox(parent);
}

void CheckBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* box = qobject_cast<QCheckBox*>(editor))
    box->setChecked(isChecked(index.data(Qt::EditRole).toString()));
}

void CheckBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  if (auto* box = qobject_cast<QCheckBox*>(editor))
    model->setData(index, cp1252::toUnicode(box->isChecked() ? checked_ : unchecked_),
                   Qt::EditRole);
}

}  // namespace zel
