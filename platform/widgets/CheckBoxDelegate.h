#pragma once
// Cell editor: a check box that stores one text when ticked and another
// when not: "1" / "0" in a character field, "T" / "F" in a logical one.
//
//   grid.SetColumnDelegate("ACTIV", new zel::CheckBoxDelegate("1", "0", &grid));
//   grid.SetColumnDelegate("MARCA", new zel::CheckBoxDelegate("T", "F", &grid));

#include <string>

#include "platform/widgets/CellDelegate.h"

namespace zel {

class CheckBoxDelegate : public CellDelegate {
  Q_OBJECT
 public:
  CheckBoxDelegate(std::string checked, std::string unchecked, QObject* parent = nullptr);

  bool isChecked(const QString& stored) const;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

 private:
  std::string checked_, unchecked_;
};

}  // namespace zel
