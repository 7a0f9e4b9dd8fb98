#pragma once
// The rows of a data source as a table model. Painting and scrolling never
// move the data cursor nor fire its events: rows are read through a second
// cursor on the same file that mirrors the data cursor's index, range and
// filter, by their position in that order. The model refreshes (once per
// turn of the event loop) when the file is written by any cursor, when the
// order changes or when the data cursor moves; it stays still while the data
// source's controls are disabled.
//
//   zel::DataSource fuente(DataMod->TablaProf);
//   zel::DataTableModel modelo(fuente);
//   modelo.setColumns({{"N", "N\xBA", 4, true}, {"ABREV", "Abrev", 10}});
//   modelo.moveTo(7);              // the data cursor goes to row 7
//   modelo.currentRow();           // where the data cursor is
//
// The row being edited shows the cursor's pending values, and a new row
// being inserted shows as an extra last row. Choosing a row moves the data
// cursor (posting or discarding the row it leaves, as the cursor does).

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <vector>

#include "platform/dbf/Cursor.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

namespace zel {

class DataTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DataTableModel(DataSource& source, QObject* parent = nullptr);

  DataSource& source() const { return source_; }
  void setColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& columns() const { return columns_; }
  int columnOfField(const std::string& field) const;  // -1 when not shown

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The stored text of a cell (Windows-1252 bytes), pending values included.
  std::string cellText(int row, const std::string& field) const;
  // Row of the data cursor (-1 when it has none) and the row of a bookmark.
  int currentRow() const;
  int rowOfBookmark(dbf::Bookmark bookmark) const;
  dbf::Bookmark bookmarkAt(int row) const;  // kNoBookmark for the new row
  bool isNewRow(int row) const;
  // Moves the data cursor to the row; false when the cursor refused to leave
  // its row (a refused post keeps it in edit).
  bool moveTo(int row);

  // Rebuilds now rather than at the next turn of the event loop.
  void refresh();
  int refreshCount() const { return refreshes_; }

  // Colours of a cell (row, column) and of a title; false / invalid = the
  // grid's own colours.
  std::function<bool(int row, int column, QColor& background, QColor& text)> cellColors;
  std::function<QColor(int column)> titleColor;
  // The text of a column whose field the table lacks (a name looked up by
  // another field of the row, read-only); without it such a column is empty.
  std::function<std::string(int row, const std::string& field)> calcText;

 signals:
  void refreshed();

 private:
  void schedule();
  void mirror();
  void release();  // no rows, and the file let go
  dbf::Cursor* data() const { return source_.cursor(); }

  DataSource& source_;
  std::vector<GridColumn> columns_;
  mutable dbf::Cursor reader_;
  int rows_ = 0;
  bool pending_ = false;
  bool mirrorStale_ = true;
  int refreshes_ = 0;
};

}  // namespace zel
