#pragma once
// The laid-out report: pages of drawing operations in report pixels, from
// the top-left corner of the paper, plus the texts of the detail rows and
// the recorded tables for the exports that keep a table's structure. Tests inspect it; the painters
// draw it.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "platform/report/Item.h"
#include "platform/report/PageSetup.h"
#include "platform/report/Sheet.h"

namespace zel::report {

struct DrawOp {
  // A Box is a rectangle (a shape, or the background and frame of a text
  // item); a Text is the text of an item, drawn inside its rectangle.
  enum class Kind { Box, Text };
  Kind kind = Kind::Text;
  std::string item;  // the name of the item it comes from
  QRectF rect;

  // Text
  QString text;
  QFont font;
  QColor color;
  HAlign alignment = HAlign::Left;
  bool wordWrap = false;
  // The text belongs to a detail row (the rows the table savers write).
  bool detail = false;

  // Box: the pen draws the sides named in `sides`.
  PenStyle pen = PenStyle::Clear;
  QColor penColor;
  Frame sides;
  FillStyle fill = FillStyle::Clear;
  QColor fillColor;
};

struct Page {
  int number = 0;
  std::vector<DrawOp> ops;  // from the back to the front
  // The detail rows printed on this page: Document::rows from firstRow on.
  std::size_t firstRow = 0;
  std::size_t rowCount = 0;

  std::vector<const DrawOp*> texts() const;
  // The first text operation whose text equals `text`; null when none.
  const DrawOp* findText(const QString& text) const;
  // Every text operation of an item, in drawing order.
  std::vector<const DrawOp*> opsOf(const std::string& item) const;
};

struct Document {
  std::string title;
  PageSetup page;
  std::vector<Page> pages;
  std::vector<std::string> columnTitles;
  // One row per printed detail or sub-detail band: the texts of its
  // switched-on text items from left to right (Windows-1252 bytes).
  std::vector<std::vector<std::string>> rows;
  // Per column of the widest detail row: its printed width in report
  // pixels, and whether its values come from a numeric field (a spreadsheet
  // writes them as numbers).
  std::vector<double> columnWidths;
  std::vector<bool> numericColumns;
  // The tables the report's hooks recorded (printed timetables).
  std::vector<Sheet> sheets;
};

}  // namespace zel::report
