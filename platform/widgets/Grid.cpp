#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/widgets/CellDelegate.h"
#include "platform/widgets/TextosRejilla.h"

namespace zel {

Grid::Grid(DataSource& source, QWidget* parent)
    : QTableView(parent), source_(source), model_(new DataTableModel(source, this)) {
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  setTabKeyNavigation(true);
  setWordWrap(true);
  SetAlternateColor(QColor(0xFE, 0xF2, 0xC5));
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QChar(0x25B6)) + 8);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (onTitleButtonClick && section >= 0 && section < static_cast<int>(Columns().size()))
      onTitleButtonClick(Columns()[static_cast<std::size_t>(section)].field);
  });
  connect(model_, &DataTableModel::refreshed, this, &Grid::syncCurrent);
  // A reset releases the editors without closing them.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { editor_ = nullptr; });
  model_->titleColor = [this](int column) {
    if (!onCalcTitleColor) return QColor();
    return onCalcTitleColor(Columns()[static_cast<std::size_t>(column)].field);
  };
  model_->cellColors = [this](int row, int column, QColor& background, QColor& text) {
    const dbf::Bookmark b = model_->bookmarkAt(row);
    const bool selected = b != dbf::kNoBookmark && IsSelected(b);
    const QModelIndex at = currentIndex();
    const bool focused = at.row() == row && at.column() == column;
    background = text = QColor();
    if (column < fixedCols_) background = palette().color(QPalette::Button);
    if (selected && !focused) {
      background = QColor(Qt::blue);
      text = QColor(Qt::white);
    }
    if (onCalcCellColors)
      onCalcCellColors(Columns()[static_cast<std::size_t>(column)].field, b, selected, focused,
                       background, text);
    return background.isValid() || text.isValid();
  };
  syncCurrent();
}

// ---- columns ----------------------------------------------------------------

void Grid::SetColumns(std::vector<GridColumn> columns) {
  model_->setColumns(std::move(columns));
  applyWidths();
  syncCurrent();
}

void Grid::applyWidths() {
  const int charWidth = fontMetrics().averageCharWidth();
  int titleLines = 1;
  for (std::size_t i = 0; i < Columns().size(); ++i) {
    const GridColumn& c = Columns()[i];
    setColumnWidth(static_cast<int>(i), std::max(1, c.width) * charWidth + 8);
    setColumnHidden(static_cast<int>(i), !c.visible);
    titleLines =
        std::max(titleLines, static_cast<int>(std::count(c.title.begin(), c.title.end(), '~')) + 1);
  }
  horizontalHeader()->setMinimumHeight(titleLines * fontMetrics().height() + 8);
}

void Grid::SetColumnTitle(const std::string& field, const std::string& title) {
  std::vector<GridColumn> columns = Columns();
  const int at = model_->columnOfField(field);
  if (at < 0) return;
  columns[static_cast<std::size_t>(at)].title = title;
  const QModelIndex keep = currentIndex();
  SetColumns(std::move(columns));
  if (keep.isValid()) setCurrentIndex(model_->index(keep.row(), keep.column()));
}

void Grid::SetColumnVisible(const std::string& field, bool visible) {
  const int at = model_->columnOfField(field);
  if (at >= 0) setColumnHidden(at, !visible);
}

void Grid::SetColumnDelegate(const std::string& field, QAbstractItemDelegate* delegate) {
  const int at = model_->columnOfField(field);
  if (at < 0) return;
  if (delegate && !delegate->parent()) delegate->setParent(this);
  setItemDelegateForColumn(at, delegate);
}

void Grid::SetFixedCols(int count) {
  fixedCols_ = std::max(0, count);
  viewport()->update();
}

std::string Grid::CurrentField() const {
  const int column = currentIndex().column();
  if (column < 0 || column >= static_cast<int>(Columns().size())) return {};
  return Columns()[static_cast<std::size_t>(column)].field;
}

void Grid::SetCurrentField(const std::string& field) {
  const int at = model_->columnOfField(field);
  if (at < 0) return;
  // Moving the current cell commits and closes the editor of the old one.
  const QModelIndex target = model_->index(std::max(0, model_->currentRow()), at);
  if (target != currentIndex()) setCurrentIndex(target);
}

void Grid::SetAlternateColor(const QColor& color) {
  setAlternatingRowColors(color.isValid());
  if (!color.isValid()) return;
  QPalette p = palette();
  p.setColor(QPalette::AlternateBase, color);
  setPalette(p);
}

// ---- current row --------------------------------------------------------------

// Puts the current cell on the data cursor's row (after a refresh or a move
// of the cursor by others), without moving the cursor.
void Grid::syncCurrent() {
  const int row = model_->currentRow();
  if (row < 0 || model_->columnCount() == 0) return;
  int column = currentIndex().isValid() ? currentIndex().column() : fixedCols_;
  column = std::clamp(column, 0, model_->columnCount() - 1);
  if (currentIndex().row() == row && currentIndex().column() == column) return;
  syncing_ = true;
  setCurrentIndex(model_->index(row, column));
  syncing_ = false;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (syncing_ || !current.isValid()) {
    openEditor();
    return;
  }
  if (current.row() != model_->currentRow() && !model_->moveTo(current.row())) {
    // The cursor refused to leave its row (a refused post): stay on it.
    const int back = model_->currentRow();
    const int column = previous.isValid() ? previous.column() : current.column();
    QTimer::singleShot(0, this, [this, back, column] {
      syncing_ = true;
      setCurrentIndex(model_->index(back, column));
      syncing_ = false;
      openEditor();
    });
    return;
  }
  openEditor();
}

// The editor is always shown on the current cell of an editable column.
void Grid::openEditor() {
  QTimer::singleShot(0, this, [this] {
    const QModelIndex at = currentIndex();
    if (!at.isValid() || at.column() < fixedCols_ || state() == EditingState) return;
    if (model_->flags(at) & Qt::ItemIsEditable) edit(at);
  });
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Enter commits with SubmitModelCache: it moves to the next cell as Tab does.
  if (hint == QAbstractItemDelegate::SubmitModelCache) hint = QAbstractItemDelegate::EditNextItem;
  if (editor == editor_) editor_ = nullptr;
  QTableView::closeEditor(editor, hint);
}

void Grid::commitEditor() {
  if (!editor_) return;
  QWidget* editor = editor_;
  editor_ = nullptr;
  commitData(editor);
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::adoptEditor(QWidget* editor) {
  editor_ = editor;
  editor->installEventFilter(this);
}

// ---- rows ---------------------------------------------------------------------

bool Grid::InsertRow() {
  dbf::Cursor* c = source_.cursor();
  if (!allowInsert_ || !c || !c->isOpen()) return false;
  commitEditor();
  if (!c->append()) return false;
  model_->refresh();
  syncCurrent();
  return true;
}

bool Grid::DeleteRow() {
  dbf::Cursor* c = source_.cursor();
  if (!allowDelete_ || !c || !c->isOpen() || model_->currentRow() < 0) return false;
  commitEditor();
  if (zel::screen().message(textosRejilla().BorrarRegistro, "Atenci\xF3n", Buttons::YesNo,
                            Icon::Question) != Answer::Yes)
    return false;
  const dbf::Bookmark row = c->bookmark();
  if (!c->deleteRecord()) return false;  // refused: the row and the selection stay
  std::erase(selected_, row);
  model_->refresh();
  syncCurrent();
  return true;
}

bool Grid::IsSelected(dbf::Bookmark row) const {
  return std::find(selected_.begin(), selected_.end(), row) != selected_.end();
}

void Grid::RefreshRows() { viewport()->update(); }

// ---- keys and mouse -------------------------------------------------------------

bool Grid::handleGridKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
    InsertRow();
    return true;
  }
  if (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier)) {
    DeleteRow();
    return true;
  }
  return false;
}

// A typed character goes through the code page and the key callback.
// Enter, Tab and Escape stay the grid's own keys; other control characters
// reach the callback (which may drop them) but are never replaced.
bool Grid::filterTypedKey(QObject* target, QKeyEvent* event) {
  const QString text = event->text();
  if (text.size() != 1 || event->key() == Qt::Key_Backspace) return false;
  const char16_t u = text[0].unicode();
  if (u < 0x20 || u == 0x7F) {
    if (u == '\r' || u == '\n' || u == '\t' || u == 0x1B || !onKeyPress) return false;
    char key = static_cast<char>(u);
    return !onKeyPress(CurrentField(), key);
  }
  const std::string bytes = cp1252::fromUnicode(text);
  if (bytes.size() != 1 || cp1252::toUnicode(bytes) != text) return true;  // not in the code page
  if (!onKeyPress) return false;
  char key = bytes[0];
  if (!onKeyPress(CurrentField(), key)) return true;
  if (key == bytes[0]) return false;
  QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(),
                     cp1252::toUnicode(std::string(1, key)));
  QApplication::sendEvent(target, &replaced);
  return true;
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (handleGridKey(key)) return true;
    return filterTypedKey(watched, key);
  }
  if (watched == editor_ && event->type() == QEvent::KeyRelease && onKeyUp) {
    auto* key = static_cast<QKeyEvent*>(event);
    onKeyUp(key->key(), key->modifiers());
  }
  return QTableView::eventFilter(watched, event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
  if (handleGridKey(event)) return;
  if (filterTypedKey(this, event)) return;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    const QModelIndex next = moveCursor(MoveNext, event->modifiers());
    if (next.isValid()) setCurrentIndex(next);
    return;
  }
  QTableView::keyPressEvent(event);
}

void Grid::keyReleaseEvent(QKeyEvent* event) {
  QTableView::keyReleaseEvent(event);
  if (onKeyUp) onKeyUp(event->key(), event->modifiers());
}

void Grid::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  const QModelIndex at = indexAt(event->position().toPoint());
  if (onMouseDown)
    onMouseDown(event->button(), event->modifiers(),
                at.isValid() ? model_->bookmarkAt(at.row()) : dbf::kNoBookmark);
  viewport()->update();
}

}  // namespace zel
