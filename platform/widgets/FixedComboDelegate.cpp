#include "platform/widgets/FixedComboDelegate.h"

#include <QComboBox>

#include "platform/core/Cp1252.h"

namespace zel {

FixedComboDelegate::FixedComboDelegate(std::vector<std::string> items, QObject* parent)
    : CellDelegate(parent), items_(std::move(items)) {}

QWidget* FixedComboDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
  auto* combo = new QComboBox(parent);
  for (const std::string& item : items_) combo->addItem(cp1252::toUnicode(item));
  return combo;
}

void FixedComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (!combo) return;
  // Stored texts lose their trailing blanks: " " reads back as "".
  const QString value = index.data(Qt::EditRole).toString();
  int at = combo->findText(value);
  if (at < 0)
    for (int i = 0; i < combo->count(); ++i)
      if (combo->itemText(i).trimmed() == value.trimmed()) at = i;
  combo->setCurrentIndex(at);
}

void FixedComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->currentIndex() >= 0)
    model->setData(index, combo->currentText(), Qt::EditRole);
}

}  // namespace zel
