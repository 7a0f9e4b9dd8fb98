#pragma once
// Cell editor: a combo of fixed items (Windows-1252 bytes), such as the
// lesson kinds " ", "G", "B" or the levels "" and "1" to "20".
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

  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

 private:
  std::vector<std::string> items_;
};

}  // namespace zel
