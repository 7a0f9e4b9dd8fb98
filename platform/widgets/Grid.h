#pragma once
// A data grid over a data source: the kit's TwwDBGrid. It shows the columns
// it is given (titles with "~" line breaks, widths in characters, read-only,
// hidden and fixed leading columns), an indicator column, alternating row
// colours and title buttons; its editor is always shown while the grid has
// the focus; Enter moves to the next cell and Tab between cells; Insert adds a row and Ctrl+Del
// deletes the current one after the question "¿Borrar registro actual?" (both can be switched off).
// A new row left untouched is discarded when the planner leaves it; a refused post keeps the row in
// edit with what was typed.
//
//   zel::DataSource fuente(DataMod->TablaAsig);
//   zel::Grid rejilla(fuente);
//   rejilla.setObjectName("DBGridAsig");
//   rejilla.SetColumns({{"N", "N", 4, true}, {"NHORAS", "N\xBA~Hor", 3}});
//   rejilla.SetColumnDelegate("NHORAS", new zel::MaskedTextDelegate("*3[#,\xBD]", 3));
//   rejilla.onKeyPress = [](const std::string& campo, char& c) {
//     if (campo == "NHORAS" && c == '"') c = '\xBD';
//     return true;                                // false drops the key
//   };
//   rejilla.onTitleButtonClick = [](const std::string& campo) { ordenar(campo); };
//
// The selection is the page's list of bookmarks (SelectedList), not Qt's
// selection: the page fills it from onMouseDown and the grid paints those
// rows blue with white text (the focused cell keeps its colours) unless
// onCalcCellColors says otherwise. Painting and scrolling never move the
// data cursor; choosing a row does.
//
// Editing: an editor opens with its whole text selected, so that typing
// into a cell replaces its value; Escape leaves the editor and restores the
// stored value (the cell waits without an editor until the planner types or
// moves); moving to another cell, by keyboard or mouse, first stores or
// refuses what the open editor holds, so typed text only ever reaches the
// current cell. A text editor takes at most its field's width. Tabs and line
// breaks pasted into a cell become blanks. Before a typed value is stored it
// passes onCheckText, the key callback for each character, the field's width
// and the editor's own rule; a value refused there is not stored and the
// planner is told why.
//
// Fixed leading columns (SetFixedCols) stay in place when the grid scrolls
// sideways: a second view over the same rows shows them on top of the left
// edge. The current cell never rests on them: the grid starts on its first
// editable column, and Tab and Enter pass over them.

#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DataTableModel.h"
#include "platform/widgets/GridColumn.h"

class QLineEdit;

namespace zel {

class Grid : public QTableView {
  Q_OBJECT
 public:
  explicit Grid(DataSource& source, QWidget* parent = nullptr);

  DataTableModel& dataModel() const { return *model_; }
  DataSource& source() const { return source_; }

  // ---- columns ----
  void SetColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& Columns() const { return model_->columns(); }
  void SetColumnTitle(const std::string& field, const std::string& title);
  void SetColumnVisible(const std::string& field, bool visible);
  void SetColumnDelegate(const std::string& field, QAbstractItemDelegate* delegate);
  // The first `count` columns stay read-only, in the title colour, and in
  // place when the grid scrolls sideways.
  void SetFixedCols(int count);
  int FixedCols() const { return fixedCols_; }
  std::string CurrentField() const;
  void SetCurrentField(const std::string& field);

  // ---- options ----
  void SetAlternateColor(const QColor& color);  // invalid: no alternation
  void SetAllowInsert(bool on) { allowInsert_ = on; }
  void SetAllowDelete(bool on) { allowDelete_ = on; }
  bool AllowInsert() const { return allowInsert_; }
  bool AllowDelete() const { return allowDelete_; }

  // ---- rows ----
  bool InsertRow();  // what Insert does
  bool DeleteRow();  // what Ctrl+Del does: asks, then deletes
  // Stores or refuses what the open cell editor holds, as leaving the cell
  // does, and closes the editor; the row itself is not written. A command
  // run from a menu or a button does not leave the cell, and would otherwise
  // commit the page without what was being typed.
  void CommitEditor() { commitEditor(); }
  std::vector<dbf::Bookmark>& SelectedList() { return selected_; }
  bool IsSelected(dbf::Bookmark row) const;
  void RefreshRows();  // repaint after the page changed the selection

  // ---- callbacks ----
  std::function<void(const std::string& field)> onTitleButtonClick;
  std::function<QColor(const std::string& field)> onCalcTitleColor;
  // Gets the grid's colours (background and text; invalid = the view's own)
  // and may change them.
  std::function<void(const std::string& field, dbf::Bookmark row, bool selected, bool focused,
                     QColor& background, QColor& text)>
      onCalcCellColors;
  // A character typed into the grid or its editor (Windows-1252 byte): a
  // changed byte replaces it; false marks a character the column does not
  // take. Such a character still shows in the cell, and the value holding it
  // is refused when it is stored. Backspace always passes.
  std::function<bool(const std::string& field, char& key)> onKeyPress;
  // A typed value about to be stored (Windows-1252): may rewrite it into the
  // column's own form; a non-empty result refuses it with that message.
  std::function<std::string(const std::string& field, std::string& text)> onCheckText;
  std::function<void(int key, Qt::KeyboardModifiers modifiers)> onKeyUp;
  // After a click has moved the current cell; kNoBookmark off the rows.
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, dbf::Bookmark row)>
      onMouseDown;

  // Called by CellDelegate for each editor it creates.
  void adoptEditor(QWidget* editor, const QModelIndex& index);
  // The line edit of a cell editor (the editor itself, a combo's or a lookup
  // box's), or null.
  static QLineEdit* lineEditOf(QWidget* editor);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void updateGeometries() override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;

 private:
  // Where the current cell goes when the grid starts or a fixed column was
  // clicked: the first editable column past the fixed ones.
  int startColumn() const;
  int firstFreeColumn() const;  // the first shown column past the fixed ones
  int lastVisibleColumn() const;
  void updateFrozen();
  void placeFrozen();
  int frozenWidth() const;
  bool frozenMouse(QMouseEvent* event);
  void syncCurrent();
  void openEditor();
  void applyWidths();
  bool handleGridKey(QKeyEvent* event);
  bool cancelNewRow();
  bool appendBelowLast();
  void fitRowsToFont();
  bool filterTypedKey(QObject* target, QKeyEvent* event);
  void commitEditor();
  void commitData(QWidget* editor) override;
  // Checks and rewrites the editor's text before it is stored; false after
  // telling the planner why it is refused (the editor shows the stored value).
  bool acceptEditorText(QWidget* editor);
  std::string refusal(const std::string& field, std::string& text) const;
  void escapeEditor();

  DataSource& source_;
  DataTableModel* model_;
  QPointer<QWidget> editor_;
  QPersistentModelIndex editorIndex_;  // the cell editor_ edits
  QTableView* frozen_ = nullptr;       // the fixed columns, over the left edge
  std::vector<dbf::Bookmark> selected_;
  int fixedCols_ = 0;
  int keptColumn_ = -1;  // the current column across a reset of the rows
  bool allowInsert_ = true;
  bool allowDelete_ = true;
  bool syncing_ = false;
  bool movingCurrent_ = false;  // Qt closes the old editor as the current cell moves
  bool escaped_ = false;        // Escape left the editor: none opens until a key or a move
  bool checking_ = false;       // a typed value is being checked (its message may be showing)
};

}  // namespace zel
