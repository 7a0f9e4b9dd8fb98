// The word-processor saver: the report rebuilt as a rich text document of
// paragraphs and tables, written by Qt as OpenDocument text.
//
// Qt's writer keeps one paragraph per table cell (a cell of several
// paragraphs would come out as several cells), writes a page break only on
// a paragraph, and writes no cell background: a cell's lines are joined by
// line breaks, a page starts with a paragraph, and a filled cell carries
// its colour as the background of its text.

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <algorithm>

#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"

namespace zel::report {

namespace {

using exporting::utf;

// Appends paragraphs and tables to one document through a single cursor that stays at its end
// between calls. started_ tells whether a paragraph has been written yet; pageBreak_ is a request
// that the next paragraph takes and clears. The calls therefore have to come in reading order:
// newPage(), then the texts and tables of that page.
class OdtBuilder {
 public:
  explicit OdtBuilder(QTextDocument& document) : cursor_(&document) {}

  // Everything that follows starts on a new page (not before the first).
  void newPage() { pageBreak_ = started_; }

  void paragraph(const QString& text, bool bold = false) {
    QTextBlockFormat block;
    takeBreak(block);
    QTextCharFormat chars;
    chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // A new QTextDocument already holds one empty block. The first paragraph formats and fills
    // that block, since inserting another would leave a blank line at the top of the document.
    if (started_)
      cursor_.insertBlock(block, chars);
    else {
      cursor_.setBlockFormat(block);
      cursor_.setBlockCharFormat(chars);
    }
    cursor_.insertText(text, chars);
    started_ = true;
  }

  // A table of rows x columns; the cursor is left after it.
  QTextTable* table(int rows, int columns) {
    // A waiting page break needs a paragraph to carry it, so a table that would open a page gets
    // an empty one in front. This happens for a page of rows that has no header lines.
    if (!started_ || pageBreak_) paragraph(QString());
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    QTextTable* t = cursor_.insertTable(rows, columns, format);
    // insertTable() leaves the cursor in the first cell. Without this move the next paragraph
    // would be written inside the table.
    cursor_.movePosition(QTextCursor::End);
    return t;
  }

  static void write(QTextTable* t, int row, int column, const QString& text, bool bold = false,
                    const QColor& fill = QColor(), const QColor& color = QColor()) {
    QTextTableCell cell = t->cellAt(row, column);
    if (fill.isValid()) {
      QTextTableCellFormat f = cell.format().toTableCellFormat();
      f.setBackground(fill);
      cell.setFormat(f);
    }
    QTextCharFormat chars;
    if (bold) chars.setFontWeight(QFont::Bold);
    if (color.isValid()) chars.setForeground(color);
    if (fill.isValid()) chars.setBackground(fill);
    QString joined = text;
    // A line feed given to insertText() would start a new paragraph, while the line separator
    // stays in the same one: "Ana\nAula 3" becomes one paragraph shown on two lines.
    joined.replace(u'\n', QChar::LineSeparator);
    cell.firstCursorPosition().insertText(joined, chars);
  }

 private:
  void takeBreak(QTextBlockFormat& block) {
    // Clearing the request here makes one newPage() break before one paragraph, not before each
    // one that follows.
    if (pageBreak_) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak_ = false;
  }

  QTextCursor cursor_;
  bool started_ = false;
  bool pageBreak_ = false;
};

// Writes one recorded table: heading lines with the first in bold, the grid, then the footer
// lines. The sheet's name stands in for a missing heading, so a paragraph precedes the table in
// either case and can take the page break.
void sheetTable(OdtBuilder& out, const Sheet& sheet) {
  if (sheet.heading.empty()) out.paragraph(utf(sheet.name), true);
  for (std::size_t i = 0; i < sheet.heading.size(); ++i)
    out.paragraph(utf(sheet.heading[i]), i == 0);
  const int columns = static_cast<int>(sheet.columnTitles.size());
  const int rows = static_cast<int>(sheet.cells.size());
  // One row more for the column titles and one column more for the row titles: 6 rows of cells
  // under 5 titles give a table of 7 x 6, and cell (r, c) goes to (r + 1, c + 1).
  QTextTable* t = out.table(rows + 1, columns + 1);
  const QColor grey(0xC0, 0xC0, 0xC0);
  OdtBuilder::write(t, 0, 0, utf(sheet.corner), true, grey);
  for (int c = 0; c < columns; ++c)
    OdtBuilder::write(t, 0, c + 1, utf(sheet.columnTitles[static_cast<std::size_t>(c)]), true,
                      grey);
  for (int r = 0; r < rows; ++r) {
    const auto row = static_cast<std::size_t>(r);
    OdtBuilder::write(t, r + 1, 0, row < sheet.rowTitles.size() ? utf(sheet.rowTitles[row]) : "",
                      true, grey);
    // A row shorter than the titles leaves its last table cells empty; cells beyond the last title
    // are not written.
    for (int c = 0; c < columns && c < static_cast<int>(sheet.cells[row].size()); ++c) {
      const SheetCell& cell = sheet.cells[row][static_cast<std::size_t>(c)];
      // By now this place has been merged into the block that starts above it, so a write here
      // would land in that block's text.
      if (cell.covered) continue;
      OdtBuilder::write(t, r + 1, c + 1, exporting::cellText(cell), false, cell.fill, cell.text);
      // The span is cut at the last row of the table: with 6 rows, a span of 3 starting at r = 4
      // merges min(3, 6 - 4) = 2 rows.
      if (cell.rowSpan > 1) t->mergeCells(r + 1, c + 1, std::min(cell.rowSpan, rows - r), 1);
    }
  }
  for (const std::string& line : sheet.footer) out.paragraph(utf(line));
}

// Writes one page of a report with detail rows. The page's other texts come first, wherever they
// stood on the paper, and then the slice of document.rows that starts at page.firstRow, as a table
// that repeats the column titles.
void pageWithRows(OdtBuilder& out, const Document& document, const Page& page) {
  for (const QStringList& line : exporting::pageLines(document, page, true))
    out.paragraph(line.join(QStringLiteral("    ")), false);
  if (page.rowCount == 0) return;
  const QStringList titles = exporting::utfRow(document.columnTitles);
  // The widest of the title row and this page's rows sets the width, so a row with more cells than
  // there are titles still fits.
  int columns = static_cast<int>(titles.size());
  for (std::size_t i = 0; i < page.rowCount; ++i)
    columns = std::max(columns, static_cast<int>(document.rows[page.firstRow + i].size()));
  const int header = titles.isEmpty() ? 0 : 1;
  // Rows without a single cell still give a table of one column, as a table cannot have zero
  // columns.
  QTextTable* t = out.table(static_cast<int>(page.rowCount) + header, std::max(1, columns));
  for (int c = 0; c < titles.size(); ++c) OdtBuilder::write(t, 0, c, titles[c], true);
  for (std::size_t i = 0; i < page.rowCount; ++i) {
    const auto& cells = document.rows[page.firstRow + i];
    for (std::size_t c = 0; c < cells.size(); ++c)
      OdtBuilder::write(t, static_cast<int>(i) + header, static_cast<int>(c), utf(cells[c]));
  }
}

}  // namespace

// Both kinds of page loop call newPage() before writing, and the builder ignores the first call
// because nothing has been written yet.
QByteArray odtBytes(const Document& document) {
  QTextDocument text;
  text.setMetaInformation(QTextDocument::DocumentTitle, utf(document.title));
  OdtBuilder out(text);
  if (exporting::contentOf(document) == exporting::Content::Sheets) {
    for (const Sheet& sheet : document.sheets) {
      out.newPage();
      sheetTable(out, sheet);
    }
  } else {
    for (const Page& page : document.pages) {
      out.newPage();
      if (exporting::contentOf(document) == exporting::Content::Rows) {
        pageWithRows(out, document, page);
      } else {
        for (const QStringList& line : exporting::pageLines(document, page, false))
          out.paragraph(line.join(QStringLiteral("    ")));
      }
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  // The format is named because a buffer has no file suffix from which the writer could tell it.
  QTextDocumentWriter writer(&buffer, "odf");
  if (!writer.write(&text)) return {};
  return bytes;
}

}  // namespace zel::report
