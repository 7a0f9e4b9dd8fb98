#include "platform/widgets/FixedComboDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/core/Cp1252.h"

namespace zel {

FixedComboDelegate::FixedComboDelegate(std::vector<std::string> items, QObject* parent)
    : CellDelegate(parent), items_(std::move(items)) {}

// The combo is typed into as well as opened: what is typed is matched whole
// against the items (so "21" is not taken as its first digit), and the
// grid refuses a text that is no item.
QWidget* FixedComboDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  for (const std::string& item : items_) combo->addItem(cp1252::toUnicode(item));
  return combo;
}

// Stored texts lose their trailing blanks (" " reads back as ""), and a typed
// letter may be of either case.
int FixedComboDelegate::itemOf(const QString& text) const {
  const std::string bytes = cp1252::fromUnicode(text.trimmed());
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == bytes) return static_cast<int>(i);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    std::string item = items_[i];
    while (!item.empty() && item.back() == ' ') item.pop_back();
    while (!item.empty() && item.front() == ' ') item.erase(0, 1);
    if (cp1252::equalNoCase(item, bytes)) return static_cast<int>(i);
  }
  return -1;
}

bool FixedComboDelegate::Accepts(const QString& text) const { return itemOf(text) >= 0; }

void FixedComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (!combo) return;
  const int at = itemOf(index.data(Qt::EditRole).toString());
  combo->setCurrentIndex(at);
  if (at < 0) combo->setEditText(index.data(Qt::EditRole).toString());
}

void FixedComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (!combo) return;
  const int at = itemOf(combo->currentText());
  if (at >= 0)
    model->setData(index, cp1252::toUnicode(items_[static_cast<std::size_t>(at)]), Qt::EditRole);
}

}  // namespace zel
