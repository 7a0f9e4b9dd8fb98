#pragma once
// A table whose structure a report knows beyond its drawing: a printed
// timetable, with its hours down, its days across, the texts, colours and
// blocks of its cells and the heading above it. The savers that keep a
// table's structure (spreadsheet, word processor, plain text, XHTML) write
// sheets as real tables; the drawing of the same report stays in its pages.
//
// A report's hooks add sheets through RunControl::sheets() while the report
// is laid out; they end up in the document of that run. Texts are
// Windows-1252 bytes.

#include <QColor>
#include <string>
#include <vector>

namespace zel::report {

struct SheetCell {
  // The cell's lines from top to bottom (a session's texts, a free text).
  std::vector<std::string> lines;
  // The background; invalid (the default) leaves the cell unfilled.
  QColor fill;
  QColor text = Qt::black;
  // A block of several rows starts in this cell and covers the cells below
  // it in the same column; a covered cell holds nothing of its own.
  int rowSpan = 1;
  bool covered = false;
};

struct Sheet {
  // The tab's name (a timetable's abbreviation).
  std::string name;
  // Lines printed above the table: the school, the title, the name.
  std::vector<std::string> heading;
  // The titles of the columns (days) and of the rows (hours); the corner
  // stands above the row titles.
  std::string corner;
  std::vector<std::string> columnTitles;
  std::vector<std::string> rowTitles;
  // cells[row][column], as many as the titles.
  std::vector<std::vector<SheetCell>> cells;
  // Lines printed below the table: a comment, a list of subjects.
  std::vector<std::string> footer;
  // The printed widths in report pixels of the row-title column and of a
  // cell column, for savers that size their columns.
  double rowTitleWidth = 0;
  double cellWidth = 0;

  // An empty grid of `rows` x `columns` cells.
  void resize(int rows, int columns);
  // The cell, or null outside the grid.
  SheetCell* cell(int row, int column);
  // Makes the cell at (row, column) cover the block that ends in the row
  // above: the block's first cell grows by one row and this cell's own
  // content is dropped. Nothing happens at the top row.
  void continueBlock(int row, int column);
};

}  // namespace zel::report
