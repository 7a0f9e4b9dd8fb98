#pragma once
// Cell editor: a combo of fixed items (Windows-1252 bytes), such as the
// lesson kinds " ", "G", "B" or the levels "" and "1" to "20". The planner
// picks an item or types one; a typed text that is no item is refused.
//
//   grid.SetColumnDelegate("TIPO", new zel::FixedComboDelegate({" ", "G", "B"}, &grid));

#include <string>
#include <vector>

#include "platform/widgets/CellDelegate.h"

namespace zel {

class FixedComboDelegate : public CellDelegate {
  Q_OBJECT
 public:
  explicit FixedComboDelegate(std::vector<std::string> items, QObject* parent = nullptr);

  bool Accepts(const QString& text) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

 private:
  int itemOf(const QString& text) const;  // -1: no item

  std::vector<std::string> items_;
};

}  // namespace zel
