#pragma once
// Cell editor: a line edit with a picture mask and the field's width.
// Nothing the mask refuses is stored, and never more than `width` bytes:
// such a value is refused whole when the cell is left (the grid says so),
// never cut or stripped of the keys the mask does not take.
//
//   grid.SetColumnDelegate("NHORAS", new zel::MaskedTextDelegate("*3[#,\xBD]", 3, &grid));

#include <string>

#include "platform/widgets/CellDelegate.h"

namespace zel {

class MaskValidator;

class MaskedTextDelegate : public CellDelegate {
  Q_OBJECT
 public:
  MaskedTextDelegate(std::string mask, int width, QObject* parent = nullptr);

  bool Accepts(const QString& text) const override;
  bool LimitsWidth() const override { return false; }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

 private:
  MaskValidator* validator_;  // owned as a child
};

}  // namespace zel
