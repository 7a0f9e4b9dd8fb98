#pragma once
// The base of the grid's cell editors. It hands every editor it creates to
// the grid that shows it, so the grid's key callbacks see the keys typed
// into the editor and Insert / Ctrl+Del still reach the grid. Derive from it
// and build the editor in makeEditor:
//
//   class MiDelegado : public zel::CellDelegate {
//     QWidget* makeEditor(QWidget* parent, const QModelIndex&) const override {
//       return new QSpinBox(parent);
//     }
//   };
//
// The plain CellDelegate edits with a line edit, as QStyledItemDelegate does.

#include <QStyledItemDelegate>

namespace zel {

class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const final;

 protected:
  virtual QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const;
};

}  // namespace zel
