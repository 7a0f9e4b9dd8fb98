#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/core/SafeFormat.h"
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
  // The grid opens the editor of a new current cell itself (openEditor),
  // only while it has the focus.
  setEditTriggers(QAbstractItemView::AllEditTriggers &
                  ~QAbstractItemView::EditTriggers(QAbstractItemView::CurrentChanged));
  setTabKeyNavigation(true);
  setWordWrap(true);
  SetAlternateColor(QColor(0xFE, 0xF2, 0xC5));
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  fitRowsToFont();
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (onTitleButtonClick && section >= 0 && section < static_cast<int>(Columns().size()))
      onTitleButtonClick(Columns()[static_cast<std::size_t>(section)].field);
  });
  connect(model_, &DataTableModel::refreshed, this, &Grid::syncCurrent);
  // A reset releases the editors without closing them, and loses the
  // current cell: its column is kept for when the rows come back.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    editor_ = nullptr;
    if (currentIndex().isValid()) keptColumn_ = currentIndex().column();
  });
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
  keptColumn_ = -1;
  applyWidths();
  updateFrozen();
  syncCurrent();
}

// The rows, the indicator column and the fixed columns beside them follow
// the grid's font, so a larger font neither overflows its rows nor puts the
// fixed columns out of line with the rest.
void Grid::fitRowsToFont() {
  const int height = fontMetrics().height() + 6;
  verticalHeader()->setDefaultSectionSize(height);
  verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QChar(0x25B6)) + 8);
  if (frozen_) frozen_->verticalHeader()->setDefaultSectionSize(height);
}

void Grid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  fitRowsToFont();
  applyWidths();
  updateFrozen();
}

void Grid::applyWidths() {
  const int charWidth = fontMetrics().averageCharWidth();
  // Widths are designed for the Spanish titles; a translated title may be
  // longer ("Pond." becomes "Weight"), and the column grows to show it whole
  // instead of cutting it. Bold, since the sorted column's title is bold.
  QFont titleFont = horizontalHeader()->font();
  titleFont.setBold(true);
  const QFontMetrics titleMetrics(titleFont);
  int titleLines = 1;
  for (std::size_t i = 0; i < Columns().size(); ++i) {
    const GridColumn& c = Columns()[i];
    int width = std::max(1, c.width) * charWidth + 8;
    if (c.width > 0)
      for (const QString& line : cp1252::toUnicode(c.title).split(QLatin1Char('~')))
        width = std::max(width, titleMetrics.horizontalAdvance(line) + 12);
    setColumnWidth(static_cast<int>(i), width);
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
  if (at < 0) return;
  setColumnHidden(at, !visible);
  updateFrozen();
}

void Grid::SetColumnDelegate(const std::string& field, QAbstractItemDelegate* delegate) {
  const int at = model_->columnOfField(field);
  if (at < 0) return;
  if (delegate && !delegate->parent()) delegate->setParent(this);
  setItemDelegateForColumn(at, delegate);
}

void Grid::SetFixedCols(int count) {
  fixedCols_ = std::max(0, count);
  updateFrozen();
  const QModelIndex at = currentIndex();
  if (at.isValid() && at.column() < fixedCols_)
    setCurrentIndex(model_->index(at.row(), startColumn()));
  viewport()->update();
}

int Grid::startColumn() const {
  const int count = model_->columnCount();
  for (int c = fixedCols_; c < count; ++c)
    if (!isColumnHidden(c) && !Columns()[static_cast<std::size_t>(c)].readOnly) return c;
  return firstFreeColumn();
}

int Grid::firstFreeColumn() const {
  for (int c = fixedCols_; c < model_->columnCount(); ++c)
    if (!isColumnHidden(c)) return c;
  return 0;
}

int Grid::lastVisibleColumn() const {
  for (int c = model_->columnCount() - 1; c >= 0; --c)
    if (!isColumnHidden(c)) return c;
  return 0;
}

// ---- fixed columns ------------------------------------------------------------

// The fixed columns are drawn by a second view over the same model, laid on
// the left edge of this one; the grid scrolls by pixels so that the column
// sliding under it is never half lost.
void Grid::updateFrozen() {
  const int count = model_->columnCount();
  if (fixedCols_ <= 0 || count == 0) {
    if (frozen_) frozen_->hide();
    setHorizontalScrollMode(ScrollPerItem);
    return;
  }
  if (!frozen_) {
    frozen_ = new QTableView(this);
    frozen_->setObjectName("ColumnasFijas");
    frozen_->setModel(model_);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setEditTriggers(NoEditTriggers);
    frozen_->setSelectionMode(NoSelection);
    frozen_->setFrameStyle(QFrame::NoFrame);
    frozen_->verticalHeader()->hide();
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(verticalScrollMode());
    frozen_->setWordWrap(true);
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setSectionsClickable(true);
    frozen_->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    frozen_->viewport()->installEventFilter(this);
    viewport()->stackUnder(frozen_);
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, horizontalHeader(),
            &QHeaderView::sectionClicked);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
              if (column < fixedCols_) frozen_->setColumnWidth(column, width);
              placeFrozen();
            });
  }
  setHorizontalScrollMode(ScrollPerPixel);
  frozen_->setPalette(palette());
  frozen_->setAlternatingRowColors(alternatingRowColors());
  frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  for (int c = 0; c < count; ++c) {
    frozen_->setColumnHidden(c, c >= fixedCols_ || isColumnHidden(c));
    if (c < fixedCols_) frozen_->setColumnWidth(c, columnWidth(c));
  }
  frozen_->show();
  placeFrozen();
}

int Grid::frozenWidth() const {
  int width = 0;
  for (int c = 0; c < std::min(fixedCols_, model_->columnCount()); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  return width;
}

void Grid::placeFrozen() {
  if (!frozen_ || frozen_->isHidden()) return;
  frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                       horizontalHeader()->height() + viewport()->height());
  frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void Grid::updateGeometries() {
  QTableView::updateGeometries();
  placeFrozen();
}

// A click on a fixed cell chooses its row; the current column stays (or goes
// to the first editable one), as the fixed columns never hold the editor.
bool Grid::frozenMouse(QMouseEvent* event) {
  const int row = frozen_->rowAt(event->position().toPoint().y());
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (row >= 0) emit doubleClicked(model_->index(row, currentIndex().column()));
    return true;
  }
  if (row >= 0) {
    const int column =
        currentIndex().column() >= fixedCols_ ? currentIndex().column() : startColumn();
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(model_->index(row, column));
  }
  if (onMouseDown)
    onMouseDown(event->button(), event->modifiers(),
                row >= 0 ? model_->bookmarkAt(row) : dbf::kNoBookmark);
  viewport()->update();
  frozen_->viewport()->update();
  return true;
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!frozen_ || frozen_->isHidden() || !index.isValid()) {
    QTableView::scrollTo(index, hint);
    return;
  }
  const int keep = horizontalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  if (index.column() < fixedCols_) {  // always in sight: only the rows scroll
    horizontalScrollBar()->setValue(keep);
    return;
  }
  const int covered = frozenWidth() - visualRect(index).left();
  if (covered > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

// Tab, Enter and the arrows pass over the fixed columns.
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex at = currentIndex();
  const QModelIndex next = QTableView::moveCursor(action, modifiers);
  if (fixedCols_ <= 0 || !next.isValid() || next.column() >= fixedCols_) return next;
  if (action == MovePrevious) {  // back past the first column: the end of the row above
    if (at.row() <= 0) return at;
    return model_->index(at.row() - 1, lastVisibleColumn());
  }
  if (action == MoveLeft) return at;
  return model_->index(next.row(), firstFreeColumn());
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
  if (color.isValid()) {
    QPalette p = palette();
    p.setColor(QPalette::AlternateBase, color);
    setPalette(p);
  }
  if (frozen_) updateFrozen();
}

// ---- current row --------------------------------------------------------------

// Puts the current cell on the data cursor's row (after a refresh or a move
// of the cursor by others), without moving the cursor.
void Grid::syncCurrent() {
  const int row = model_->currentRow();
  if (row < 0 || model_->columnCount() == 0) return;
  int column = currentIndex().isValid() ? currentIndex().column()
               : keptColumn_ >= 0       ? keptColumn_
                                        : startColumn();
  column = std::clamp(column, 0, model_->columnCount() - 1);
  if (currentIndex().row() == row && currentIndex().column() == column) return;
  syncing_ = true;
  setCurrentIndex(model_->index(row, column));
  syncing_ = false;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  escaped_ = false;
  // Typed text reaches only the current cell: an editor left open on any
  // other cell is stored (or refused) and closed before the new cell is
  // current. Qt closes the previous cell's editor itself; that close must
  // not be taken for Enter's move to the next cell.
  if (editor_ && editorIndex_ != QPersistentModelIndex(previous)) commitEditor();
  movingCurrent_ = true;
  QTableView::currentChanged(current, previous);
  movingCurrent_ = false;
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

// The editor is always shown on the current cell of an editable column
// while the grid has the focus. A grid without it opens none: an editor
// takes the focus as it opens, and a refresh of the grid would take it from
// the record form beside it.
void Grid::openEditor() {
  QTimer::singleShot(0, this, [this] {
    const QModelIndex at = currentIndex();
    if (!at.isValid() || at.column() < fixedCols_ || state() == EditingState || escaped_) return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus != this && !isAncestorOf(focus)) return;
    if (!(model_->flags(at) & Qt::ItemIsEditable)) return;
    edit(at);
    // A cell nothing has been typed into yet is replaced by the first key.
    if (QLineEdit* line = editor_ ? lineEditOf(editor_) : nullptr) line->selectAll();
  });
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Enter commits with SubmitModelCache: it moves to the next cell as Tab
  // does. The same hint from a move of the current cell only closes.
  if (hint == QAbstractItemDelegate::SubmitModelCache && !movingCurrent_)
    hint = QAbstractItemDelegate::EditNextItem;
  // Escape: the stored value stays, and the cell waits without an editor.
  // Escape in a cell nothing was typed into drops a new row not yet written.
  bool dropRow = false;
  if (hint == QAbstractItemDelegate::RevertModelCache) {
    escaped_ = true;
    const QLineEdit* line = lineEditOf(editor);
    dropRow = !(line && line->isModified());
  }
  if (editor == editor_) editor_ = nullptr;
  QTableView::closeEditor(editor, hint);
  if (dropRow) cancelNewRow();
}

void Grid::commitData(QWidget* editor) {
  // The message of a refusal takes the focus from the editor, and the
  // delegate commits again on that focus loss: that nested commit stores
  // nothing.
  if (checking_) return;
  if (editor == editor_) {
    checking_ = true;
    const bool accepted = acceptEditorText(editor);
    checking_ = false;
    if (!accepted) return;
  }
  QTableView::commitData(editor);
}

QLineEdit* Grid::lineEditOf(QWidget* editor) {
  if (editor == nullptr) return nullptr;
  if (auto* line = qobject_cast<QLineEdit*>(editor)) return line;
  return editor->findChild<QLineEdit*>();
}

namespace {

// Tabs, line breaks and other control characters pasted into a one-line
// cell become blanks.
bool blankControls(QString& text) {
  bool changed = false;
  for (QChar& c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      c = QLatin1Char(' ');
      changed = true;
    }
  return changed;
}

std::string titleText(const std::string& title) {
  std::string text = title;
  std::replace(text.begin(), text.end(), '~', ' ');
  return text;
}

std::string quoted(char c) { return std::string("\xAB") + c + "\xBB"; }

}  // namespace

std::string Grid::refusal(const std::string& field, std::string& text) const {
  const int column = model_->columnOfField(field);
  const std::string title =
      column >= 0 ? titleText(Columns()[static_cast<std::size_t>(column)].title) : field;
  if (onCheckText) {
    const std::string why = onCheckText(field, text);
    if (!why.empty()) return why;
  }
  static const TextosRejilla defaults;
  if (onKeyPress)
    for (char& c : text) {
      char key = c;
      if (!onKeyPress(field, key))
        return safeFormat(textosRejilla().CaracterNoValido, defaults.CaracterNoValido, title,
                          quoted(c));
      c = key;
    }
  const dbf::Cursor* c = source_.cursor();
  const int at = c ? c->fieldIndex(field) : -1;
  if (at >= 0) {
    const dbf::FieldDef& def = c->fieldDefs()[static_cast<std::size_t>(at)];
    if (def.type == 'C' && static_cast<int>(text.size()) > def.width)
      return safeFormat(textosRejilla().ValorLargo, defaults.ValorLargo, title,
                        static_cast<int>(text.size()), def.width);
  }
  return {};
}

// What the planner typed is stored as it stands, or not at all: a value
// refused is said, and the editor goes back to the stored value.
bool Grid::acceptEditorText(QWidget* editor) {
  QLineEdit* line = lineEditOf(editor);
  if (line == nullptr || !line->isModified() || !editorIndex_.isValid()) return true;
  const std::string field = Columns()[static_cast<std::size_t>(editorIndex_.column())].field;
  QString typed = line->text();
  blankControls(typed);
  std::string text = cp1252::fromUnicode(typed);
  std::string why;
  if (cp1252::toUnicode(text) != typed) {
    why = safeFormat(textosRejilla().ValorNoValido, TextosRejilla{}.ValorNoValido,
                     titleText(Columns()[static_cast<std::size_t>(editorIndex_.column())].title),
                     "\xAB?\xBB");
  } else {
    why = refusal(field, text);
  }
  auto* delegate = qobject_cast<CellDelegate*>(itemDelegateForIndex(editorIndex_));
  if (why.empty() && delegate && !delegate->Accepts(cp1252::toUnicode(text)))
    why = safeFormat(textosRejilla().ValorNoValido, TextosRejilla{}.ValorNoValido,
                     titleText(Columns()[static_cast<std::size_t>(editorIndex_.column())].title),
                     "\xAB" + text + "\xBB");
  if (why.empty()) {
    const QString rewritten = cp1252::toUnicode(text);
    if (rewritten != line->text()) line->setText(rewritten);
    return true;
  }
  const QPointer<QLineEdit> kept(line);
  zel::screen().message(why, textosRejilla().Atencion, Buttons::Ok, Icon::Warning);
  if (kept) {
    kept->setText(model_->data(editorIndex_, Qt::EditRole).toString());
    kept->setModified(false);
    kept->selectAll();
  }
  return false;
}

void Grid::commitEditor() {
  if (!editor_) return;
  QWidget* editor = editor_;
  commitData(editor);
  editor_ = nullptr;
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::adoptEditor(QWidget* editor, const QModelIndex& index) {
  editor_ = editor;
  editorIndex_ = index;
  editor->installEventFilter(this);
  QLineEdit* line = lineEditOf(editor);
  if (line == nullptr) return;
  // The keys of a box's line edit (a lookup editor) pass the grid's filter too.
  if (line != editor) line->installEventFilter(this);
  auto* delegate = qobject_cast<CellDelegate*>(itemDelegateForIndex(index));
  const dbf::Cursor* c = source_.cursor();
  const int at = c && index.isValid()
                     ? c->fieldIndex(Columns()[static_cast<std::size_t>(index.column())].field)
                     : -1;
  if (at >= 0 && (!delegate || delegate->LimitsWidth())) {
    const dbf::FieldDef& def = c->fieldDefs()[static_cast<std::size_t>(at)];
    if (def.type == 'C' && def.width > 0) line->setMaxLength(def.width);
  }
  connect(line, &QLineEdit::textEdited, line, [line] {
    QString text = line->text();
    if (!blankControls(text)) return;
    const int cursor = line->cursorPosition();
    line->setText(text);
    line->setCursorPosition(cursor);
    line->setModified(true);
  });
}

// A refresh of the rows rewrites the open editor: what the planner has typed
// stays, and a cell nothing was typed into stays wholly selected.
void Grid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                       const QList<int>& roles) {
  const QPointer<QLineEdit> line = editor_ ? lineEditOf(editor_) : nullptr;
  const bool typed = line && line->isModified();
  const QString text = line ? line->text() : QString();
  const int cursor = line ? line->cursorPosition() : 0;
  QTableView::dataChanged(topLeft, bottomRight, roles);
  if (!line) return;
  if (!typed) {
    if (line->hasFocus()) line->selectAll();
    return;
  }
  if (line->text() == text) return;
  line->setText(text);
  line->setCursorPosition(cursor);
  line->setModified(true);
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
  if (zel::screen().message(textosRejilla().BorrarRegistro, textosRejilla().Atencion,
                            Buttons::YesNo, Icon::Question) != Answer::Yes)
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

// Escape on a new row not yet written: a cell typed into is taken back
// first, as on any row; with nothing typed in the open cell, the row goes.
bool Grid::cancelNewRow() {
  dbf::Cursor* c = source_.cursor();
  if (!c || !c->isOpen() || c->state() != dbf::CursorState::Insert) return false;
  if (const QLineEdit* line = editor_ ? lineEditOf(editor_) : nullptr; line && line->isModified())
    return false;
  if (QWidget* editor = editor_) {
    editor_ = nullptr;
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  }
  escaped_ = true;
  c->cancel();
  model_->refresh();
  syncCurrent();
  return true;
}

// Down on the last row adds a row, as Insert does, unless that row is a new
// one nothing has been typed into; the editor moves to the new row, so what
// is typed next never runs on in the cell left.
bool Grid::appendBelowLast() {
  dbf::Cursor* c = source_.cursor();
  const QModelIndex at = currentIndex();
  if (!allowInsert_ || !c || !c->isOpen() || !at.isValid() || at.row() != model_->rowCount() - 1)
    return false;
  if (c->state() == dbf::CursorState::Insert && !c->modified() &&
      !(editor_ && lineEditOf(editor_) && lineEditOf(editor_)->isModified()))
    return true;  // already on a blank new row: nothing more
  const int column = at.column();
  if (!InsertRow()) return true;
  setCurrentIndex(model_->index(model_->rowCount() - 1, column));
  return true;
}

bool Grid::handleGridKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelNewRow())
    return true;
  if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && appendBelowLast())
    return true;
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

// A typed character goes through the key callback, which may replace it.
// A character the column does not take (or the code page cannot hold) is
// not dropped: it shows where it was typed, and the value is refused when
// it is stored (acceptEditorText), so nothing typed is lost unseen. Enter,
// Tab, Escape and other control keys stay the grid's and the editor's own.
bool Grid::filterTypedKey(QObject* target, QKeyEvent* event) {
  const QString text = event->text();
  if (text.size() != 1 || event->key() == Qt::Key_Backspace || !onKeyPress) return false;
  const char16_t u = text[0].unicode();
  if (u < 0x20 || u == 0x7F) return false;
  const std::string bytes = cp1252::fromUnicode(text);
  if (bytes.size() != 1 || cp1252::toUnicode(bytes) != text) return false;
  char key = bytes[0];
  if (!onKeyPress(CurrentField(), key) || key == bytes[0]) return false;
  QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(),
                     cp1252::toUnicode(std::string(1, key)));
  QApplication::sendEvent(target, &replaced);
  return true;
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  if (frozen_ && watched == frozen_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
    return frozenMouse(static_cast<QMouseEvent*>(event));
  const bool inEditor =
      editor_ && (watched == editor_ || watched == static_cast<QObject*>(lineEditOf(editor_)));
  if (inEditor && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (handleGridKey(key)) return true;
    return filterTypedKey(watched, key);
  }
  if (inEditor && event->type() == QEvent::KeyRelease && onKeyUp) {
    auto* key = static_cast<QKeyEvent*>(event);
    onKeyUp(key->key(), key->modifiers());
  }
  return QTableView::eventFilter(watched, event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
  if (handleGridKey(event)) return;
  if (!event->text().isEmpty() && event->text()[0].unicode() >= 0x20) escaped_ = false;
  if (filterTypedKey(this, event)) return;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter typed into an open editor reaches the grid too, after the
    // delegate has queued the editor's commit and close, which moves to the
    // next cell (closeEditor). Moving here as well would close the editor
    // under that queued commit.
    if (state() != EditingState) {
      const QModelIndex next = moveCursor(MoveNext, event->modifiers());
      if (next.isValid()) setCurrentIndex(next);
    }
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void Grid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  openEditor();
}

void Grid::keyReleaseEvent(QKeyEvent* event) {
  QTableView::keyReleaseEvent(event);
  if (onKeyUp) onKeyUp(event->key(), event->modifiers());
}

void Grid::mousePressEvent(QMouseEvent* event) {
  escaped_ = false;
  QTableView::mousePressEvent(event);
  const QModelIndex at = indexAt(event->position().toPoint());
  if (onMouseDown)
    onMouseDown(event->button(), event->modifiers(),
                at.isValid() ? model_->bookmarkAt(at.row()) : dbf::kNoBookmark);
  viewport()->update();
}

}  // namespace zel
