/*
 * Wraps the two steps a grid cell goes through, painting and editing. createEditor is final and
 * leaves the choice of widget to makeEditor, so a derived delegate can't skip the hand-over to the
 * grid; in a view that is not a Grid the editor simply works without it.
 */
#include "platform/widgets/CellDelegate.h"

#include "platform/widgets/Grid.h"

namespace zel {

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QWidget* editor = makeEditor(parent, option, index);
  // The editor's parent is the grid's viewport.
  if (editor && parent)
    if (auto* grid = qobject_cast<Grid*>(parent->parentWidget())) grid->adoptEditor(editor, index);
  return editor;
}

QStyleOptionViewItem CellDelegate::shownOption(const QStyleOptionViewItem& option) {
  // Works on a copy because the view's option is const; delegates that paint by themselves call
  // this too.
  QStyleOptionViewItem shown = option;
  if (option.widget != nullptr && !option.widget->hasFocus())
    shown.state &= ~QStyle::State_Selected;
  return shown;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, shownOption(option), index);
}

QWidget* CellDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  return QStyledItemDelegate::createEditor(parent, option, index);
}

}  // namespace zel
