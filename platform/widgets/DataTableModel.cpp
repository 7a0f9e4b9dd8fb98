/*
 * Feeds the rows of a data source to Qt views without moving its cursor: reader_, a second cursor,
 * repeats the data cursor's index, range and filter, and rows are addressed by position in that
 * order. Signals from the source go through schedule() to a queued refresh(), which realigns the
 * reader, recounts the rows and tells the views. Cell text comes from the data cursor for a row in
 * edit or being inserted, otherwise from the reader; setData writes through moveTo and the data
 * cursor. rows_ is the count last given to the views, so row checks compare with it.
 */
#include "platform/widgets/DataTableModel.h"

#include <QMetaObject>

#include "platform/core/Cp1252.h"

namespace zel {

namespace {

// A '~' in a column title marks a line break: "Abrev~Prof" becomes two lines in the header.
QString titleText(const std::string& title) {
  QString text = cp1252::toUnicode(title);
  text.replace(QLatin1Char('~'), QLatin1Char('\n'));
  return text;
}

bool inserting(const dbf::Cursor* c) { return c && c->state() == dbf::CursorState::Insert; }

}  // namespace

DataTableModel::DataTableModel(DataSource& source, QObject* parent)
    : QAbstractTableModel(parent), source_(source) {
  connect(&source, &DataSource::refreshNeeded, this, [this] {
    mirrorStale_ = true;
    // The mirror lets go of the file with the data cursor, before the
    // program (which may be about to re-create the file) goes on.
    if ((data() == nullptr || !data()->isOpen()) && reader_.isOpen()) release();
    schedule();
  });
  // A move or a write leaves index, range and filter as they were, so these two only schedule and
  // do not mark the mirror stale.
  connect(&source, &DataSource::rowChanged, this, &DataTableModel::schedule);
  connect(&source, &DataSource::tableWritten, this, &DataTableModel::schedule);
  connect(&source, &DataSource::fieldChanged, this, [this] {
    // Setting one field changes no row count or order, so the current row is repainted at once
    // without a refresh.
    const int row = currentRow();
    if (row >= 0 && row < rows_ && !columns_.empty())
      emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
  });
  refresh();
}

void DataTableModel::setColumns(std::vector<GridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  endResetModel();
}

int DataTableModel::columnOfField(const std::string& field) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (cp1252::equalNoCase(columns_[i].field, field)) return static_cast<int>(i);
  return -1;
}

// pending_ folds many notices into one refresh: ten writes in one turn of the event loop queue a
// single call. refresh() clears it first, so a notice that arrives during a refresh queues
// another.
void DataTableModel::schedule() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(this, &DataTableModel::refresh, Qt::QueuedConnection);
}

void DataTableModel::mirror() {
  mirrorStale_ = false;
  dbf::Cursor* d = data();
  if (!d || !d->isOpen()) {
    reader_.close();
    return;
  }
  // The file is opened again only when the path differs; otherwise just the order, range and
  // filter are brought up to date.
  if (!reader_.isOpen() || reader_.filePath() != d->filePath()) {
    if (!reader_.openFile(d->filePath(), d->tableName())) return;
  }
  // Filtering is switched off while index and range change, and comes back only if the reader
  // accepted the filter text.
  reader_.setFiltered(false);
  if (!reader_.setIndex(d->indexName())) (void)reader_.setIndex("");
  if (d->hasRange()) (void)reader_.setRange(d->rangeLow(), d->rangeHigh());
  if (reader_.setFilter(d->filterText())) reader_.setFiltered(d->filtered());
}

// The close and the zero count sit inside one model reset, so no view can ask for a row of the
// closed file.
void DataTableModel::release() {
  beginResetModel();
  reader_.close();
  rows_ = 0;
  endResetModel();
}

void DataTableModel::refresh() {
  // Cleared even when controls are disabled, or schedule() would ignore later notices.
  // mirrorStale_ stays set in that case, so the refresh after enabling still realigns the reader.
  pending_ = false;
  if (source_.ControlsDisabled()) return;  // the last EnableControls refreshes
  if (mirrorStale_) mirror();
  // The row being inserted is not in the reader yet and adds one: 12 stored rows give 13 while
  // inserting, the new one being row 12.
  const int rows = (reader_.isOpen() ? reader_.rowCountInOrder() : 0) + (inserting(data()) ? 1 : 0);
  // A reset makes views drop their selection and scroll position, so it is kept for a changed
  // count. With the same count the cells are repainted, and the vertical header too, as the
  // current row mark may have moved.
  if (rows != rows_) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
  } else if (rows_ > 0 && !columns_.empty()) {
    emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
    emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
  }
  ++refreshes_;
  emit refreshed();
}

int DataTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int DataTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

bool DataTableModel::isNewRow(int row) const { return inserting(data()) && row == rows_ - 1; }

dbf::Bookmark DataTableModel::bookmarkAt(int row) const {
  if (row < 0 || row >= rows_ || isNewRow(row) || !reader_.isOpen()) return dbf::kNoBookmark;
  return reader_.bookmarkAt(row);
}

// A position at or past rows_ is a row the views have not been told of yet; it counts as not found
// until the next refresh.
int DataTableModel::rowOfBookmark(dbf::Bookmark bookmark) const {
  if (!reader_.isOpen()) return -1;
  const int row = reader_.positionOfRow(bookmark);
  return row < rows_ ? row : -1;
}

int DataTableModel::currentRow() const {
  const dbf::Cursor* d = data();
  if (!d || !d->isOpen() || rows_ == 0) return -1;
  if (inserting(d)) return rows_ - 1;
  return rowOfBookmark(d->bookmark());
}

// The order of the tests matters: a field the table lacks goes to calcText even on the new row,
// the new row has no bookmark to read by, and the row in edit must show pending values that the
// reader cannot see.
std::string DataTableModel::cellText(int row, const std::string& field) const {
  dbf::Cursor* d = data();
  if (!d || row < 0 || row >= rows_) return {};
  if (d->fieldIndex(field) < 0) return calcText ? calcText(row, field) : std::string();
  if (isNewRow(row)) return d->fieldAsString(field);
  const dbf::Bookmark b = bookmarkAt(row);
  if (b == dbf::kNoBookmark) return {};
  if (d->state() == dbf::CursorState::Edit && d->bookmark() == b) return d->fieldAsString(field);
  return reader_.fieldAsStringOf(b, field);
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ ||
      index.column() >= static_cast<int>(columns_.size()))
    return {};
  const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return cp1252::toUnicode(cellText(index.row(), column.field));
  if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && cellColors) {
    QColor background, text;
    if (!cellColors(index.row(), index.column(), background, text)) return {};
    const QColor& chosen = role == Qt::BackgroundRole ? background : text;
    return chosen.isValid() ? QVariant(chosen) : QVariant();
  }
  return {};
}

bool DataTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  dbf::Cursor* d = data();
  if (!d || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
  const QString text = value.toString();
  const std::string bytes = cp1252::fromUnicode(text);
  // A character that code page 1252 cannot hold is refused, never stored as '?'.
  if (cp1252::toUnicode(bytes) != text) return false;
  const int field = d->fieldIndex(column.field);
  if (field < 0) return false;
  const dbf::FieldDef& def = d->fieldDefs()[static_cast<std::size_t>(field)];
  if (def.type == 'C' && static_cast<int>(bytes.size()) > def.width) return false;
  // Unchanged text succeeds before the cursor is touched, so closing an editor without a change
  // neither moves the cursor nor puts the row in edit.
  if (cellText(index.row(), column.field) == bytes) return true;
  if (!moveTo(index.row())) return false;
  // Only a browsing cursor needs edit(); a row already in edit or being inserted takes the value
  // as it is.
  if (d->state() == dbf::CursorState::Browse && !d->edit()) return false;
  if (!d->setFieldString(column.field, bytes)) return false;
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags DataTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (!columns_[static_cast<std::size_t>(index.column())].readOnly) f |= Qt::ItemIsEditable;
  return f;
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= static_cast<int>(columns_.size())) return {};
    if (role == Qt::DisplayRole)
      return titleText(columns_[static_cast<std::size_t>(section)].title);
    if (role == Qt::ForegroundRole && titleColor) {
      const QColor color = titleColor(section);
      return color.isValid() ? QVariant(color) : QVariant();
    }
    return {};
  }
  if (role != Qt::DisplayRole || section < 0 || section >= rows_) return {};
  if (section != currentRow()) return QString();
  // The indicator column: the current row, in edit, or new.
  const dbf::Cursor* d = data();
  if (inserting(d)) return QStringLiteral("*");
  if (d && d->state() == dbf::CursorState::Edit) return QStringLiteral("I");
  return QString(QChar(0x25B6));
}

bool DataTableModel::moveTo(int row) {
  dbf::Cursor* d = data();
  if (!d || row < 0 || row >= rows_) return false;
  // Choosing the current row must not reach gotoBookmark, which would leave a row in edit. This
  // also covers the new row, which has no bookmark.
  if (row == currentRow()) return true;
  const dbf::Bookmark b = bookmarkAt(row);
  if (b == dbf::kNoBookmark) return false;
  return d->gotoBookmark(b);
}

}  // namespace zel
