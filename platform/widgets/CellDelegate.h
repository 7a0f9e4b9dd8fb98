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
//
// Before a typed value is stored the grid asks the delegate whether it
// takes it (Accepts); a value it refuses is never stored, and the grid says
// so. A text editor takes at most the field's width as it is typed, unless
// its delegate refuses over-long values itself (LimitsWidth false), so that
// the planner is told instead of the value being cut.

#include <QStyledItemDelegate>

namespace zel {

class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const final;

  // Whether the editor's text may be stored (Windows-1252 text as typed).
  virtual bool Accepts(const QString& text) const {
    (void)text;
    return true;
  }
  virtual bool LimitsWidth() const { return true; }

  // One cell looks current at a time: a grid without the focus (its
  // editor, the record form or another grid has it) paints no cell as
  // selected.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  static QStyleOptionViewItem shownOption(const QStyleOptionViewItem& option);

 protected:
  virtual QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const;
};

}  // namespace zel
