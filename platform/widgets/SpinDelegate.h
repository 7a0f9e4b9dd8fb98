#pragma once
// Cell editor: a spin box over a whole number from `minimum` to `maximum`,
// such as a subject's weight 1 to 5. A typed text outside the range, or no
// number, is refused by the grid.
//
//   grid.SetColumnDelegate("POND", new zel::SpinDelegate(1, 5, &grid));

#include "platform/widgets/CellDelegate.h"

namespace zel {

class SpinDelegate : public CellDelegate {
  Q_OBJECT
 public:
  SpinDelegate(int minimum, int maximum, QObject* parent = nullptr);

  bool Accepts(const QString& text) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

 private:
  int minimum_;
  int maximum_;
};

}  // namespace zel
