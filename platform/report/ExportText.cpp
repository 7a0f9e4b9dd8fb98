// The plain-text and XHTML savers.

#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"

namespace zel::report {

namespace {

using exporting::utf;

const QString kEol = QStringLiteral("\r\n");

// Only the right end is trimmed, so an indent at the start of a line survives.
QString rightTrimmed(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// Each recorded table as a grid framed by '+', '-' and '|'; a block of
// hours has no rule between its rows and runs its lines on through them.
QString sheetGrid(const Sheet& sheet) {
  // Works in three passes: collect the lines of each grid cell, measure column widths and row
  // heights, then draw the grid one text line at a time. The count includes the hours column, so
  // grid cell (r, c) shows sheet.cells[r - 1][c - 1].
  const int columns = static_cast<int>(sheet.columnTitles.size()) + 1;
  const int rows = static_cast<int>(sheet.cells.size());
  // Texts of the grid, row 0 being the titles; column 0 the hours.
  std::vector<std::vector<QStringList>> text(static_cast<std::size_t>(rows + 1),
                                             std::vector<QStringList>(columns));
  text[0][0] = QStringList{utf(sheet.corner)};
  for (int c = 1; c < columns; ++c)
    text[0][c] = QStringList{utf(sheet.columnTitles[static_cast<std::size_t>(c - 1)])};
  for (int r = 0; r < rows; ++r) {
    const auto row = static_cast<std::size_t>(r);
    if (row < sheet.rowTitles.size()) text[row + 1][0] = QStringList{utf(sheet.rowTitles[row])};
    for (int c = 1; c < columns && c - 1 < static_cast<int>(sheet.cells[row].size()); ++c)
      text[row + 1][c] = exporting::utfRow(sheet.cells[row][static_cast<std::size_t>(c - 1)].lines);
  }
  // A width starts at 1, so a column without any text still has a visible cell.
  std::vector<int> widths(static_cast<std::size_t>(columns), 1);
  for (const auto& row : text)
    for (int c = 0; c < columns; ++c)
      for (const QString& line : row[c]) widths[c] = std::max(widths[c], int(line.size()));
  // Heights: a block's lines run on through its rows (the rules between
  // them stay blank), what does not fit is added to its last row.
  std::vector<int> heights(static_cast<std::size_t>(rows + 1), 1);
  // The first pass looks at titles, hours and cells of a single row. Blocks wait for the second
  // pass, because the room they have depends on the heights found here.
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const SheetCell* cell = r > 0 && c > 0 ? &sheet.cells[r - 1][c - 1] : nullptr;
      if (cell == nullptr || cell->rowSpan <= 1)
        heights[r] = std::max(heights[r], int(text[r][c].size()));
    }
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c < columns; ++c) {
      const SheetCell& cell = sheet.cells[r - 1][c - 1];
      if (cell.rowSpan <= 1) continue;
      // A block that reaches past the table is measured up to the last row.
      const int last = std::min(rows, r + cell.rowSpan - 1);
      int room = 0;
      for (int k = r; k <= last; ++k) room += heights[k];
      // Two rows of height 1 offer a block 2 lines. If it has 5, the last row grows by 3 to a
      // height of 4, and the row above keeps its own.
      if (room < int(text[r][c].size())) heights[last] += int(text[r][c].size()) - room;
    }
  // The cell that shows at (r, c): the block it belongs to, and its line
  // offset there.
  auto owner = [&](int r, int c, int* offset) {
    // Climbs from a covered cell to the row where its block starts, adding the height of each row
    // it passes. With a block starting in row 3 of height 2, row 4 gives top 3 and offset 2, so
    // row 4 goes on with the block's third line. The climb stops at row 1, below the titles, and
    // does not start in the hours column.
    int top = r;
    *offset = 0;
    while (top > 1 && c > 0 && sheet.cells[top - 1][c - 1].covered) {
      --top;
      *offset += heights[top];
    }
    return top;
  };
  auto rule = [&](int below) {
    // The rule under grid row `below` (-1: the top of the grid).
    QString line;
    for (int c = 0; c < columns; ++c) {
      // sheet.cells[below] is the row under the rule, as grid rows count the titles too. If its
      // cell is covered the block runs on through the rule, and blanks replace the dashes. The top
      // of the grid, the rule under the titles and the last rule are closed throughout.
      const bool open = below >= 1 && below < rows && c > 0 && sheet.cells[below][c - 1].covered;
      // Two more than the text width, for the blank on either side of the text in the rows.
      line += u'+' + QString(widths[c] + 2, open ? u' ' : u'-');
    }
    return line + u'+';
  };
  QString out = rule(-1) + kEol;
  for (int r = 0; r <= rows; ++r) {
    for (int k = 0; k < heights[r]; ++k) {
      QString line;
      for (int c = 0; c < columns; ++c) {
        int offset = 0;
        const int top = r > 0 ? owner(r, c, &offset) : r;
        const QStringList& lines = text[top][c];
        const int at = offset + k;
        // A cell with fewer lines than its row is high is filled up with blanks, which keeps the
        // bars aligned.
        const QString piece = at < lines.size() ? lines[at] : QString();
        line += QStringLiteral("| ") + piece.leftJustified(widths[c]) + u' ';
      }
      out += line + u'|' + kEol;
    }
    out += rule(r) + kEol;
  }
  return out;
}

// Puts the grids one below the other, with a blank line between two sheets and another between a
// heading and its grid.
QString sheetsText(const Document& document) {
  QString out;
  for (const Sheet& sheet : document.sheets) {
    if (!out.isEmpty()) out += kEol;
    for (const std::string& line : sheet.heading) out += utf(line) + kEol;
    if (!sheet.heading.empty()) out += kEol;
    out += sheetGrid(sheet);
    for (const std::string& line : sheet.footer) out += rightTrimmed(utf(line)) + kEol;
  }
  return out;
}

// Lays out the titles and detail rows as columns two blanks apart, each as wide as its longest
// trimmed text. The document's title and a blank line go above.
QString rowsText(const Document& document) {
  std::vector<QStringList> table;
  if (!document.columnTitles.empty()) table.push_back(exporting::utfRow(document.columnTitles));
  for (const auto& row : document.rows) table.push_back(exporting::utfRow(row));
  std::vector<int> widths;
  for (const QStringList& row : table)
    for (int c = 0; c < row.size(); ++c) {
      // c grows by one at a time, so adding a single entry is enough for widths[c] to exist, even
      // where a later row is longer than those before.
      if (c >= static_cast<int>(widths.size())) widths.push_back(0);
      widths[c] = std::max(widths[c], int(row[c].trimmed().size()));
    }
  auto line = [&](const QStringList& row) {
    QString text;
    for (int c = 0; c < row.size(); ++c) {
      if (c > 0) text += QStringLiteral("  ");
      text += row[c].trimmed().leftJustified(widths[c]);
    }
    // The padding of the last column is cut off again, so lines do not end in blanks.
    return rightTrimmed(text) + kEol;
  };
  QString out = utf(document.title) + kEol + kEol;
  for (std::size_t i = 0; i < table.size(); ++i) {
    out += line(table[i]);
    // The titles are row 0 of the table when there are some; a line of dashes as wide as each
    // column then separates them from the data.
    if (i == 0 && !document.columnTitles.empty()) {
      QStringList rules;
      for (int w : widths) rules << QString(w, u'-');
      out += line(rules);
    }
  }
  return out;
}

QString linesText(const Document& document) {
  QString out;
  for (const Page& page : document.pages) {
    // A form feed separates pages. Pages without text at the start of the document leave `out`
    // empty and so add none.
    if (!out.isEmpty()) out += u'\f';
    for (const QStringList& line : exporting::pageLines(document, page, false))
      out += line.join(QStringLiteral("  ")) + kEol;
  }
  return out;
}

// Writes one th or td with a br between its lines. The attributes have to come before the first
// text, since the writer accepts them only while the start tag is open. An empty list of lines
// gives an empty cell.
void xhtmlCell(QXmlStreamWriter& xml, const char* tag, const QStringList& lines,
               const QString& style = QString(), int rowSpan = 1) {
  xml.writeStartElement(QLatin1String(tag));
  if (rowSpan > 1) xml.writeAttribute(QStringLiteral("rowspan"), QString::number(rowSpan));
  if (!style.isEmpty()) xml.writeAttribute(QStringLiteral("style"), style);
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 0) xml.writeEmptyElement(QStringLiteral("br"));
    xml.writeCharacters(lines[i]);
  }
  xml.writeEndElement();
}

// Writes one recorded table with its name, heading and footer around it. The look of titles and
// borders comes from the style sheet in xhtmlBytes(); only colours of single cells are written in
// place.
void xhtmlSheet(QXmlStreamWriter& xml, const Sheet& sheet) {
  xml.writeTextElement(QStringLiteral("h2"), utf(sheet.name));
  for (const std::string& line : sheet.heading)
    xml.writeTextElement(QStringLiteral("p"), utf(line));
  xml.writeStartElement(QStringLiteral("table"));
  xml.writeStartElement(QStringLiteral("tr"));
  xhtmlCell(xml, "th", {utf(sheet.corner)});
  for (const std::string& t : sheet.columnTitles) xhtmlCell(xml, "th", {utf(t)});
  xml.writeEndElement();
  for (std::size_t r = 0; r < sheet.cells.size(); ++r) {
    xml.writeStartElement(QStringLiteral("tr"));
    xhtmlCell(xml, "th", {r < sheet.rowTitles.size() ? utf(sheet.rowTitles[r]) : QString()});
    for (const SheetCell& cell : sheet.cells[r]) {
      // The rowspan of the block above already fills this place, and a td here would push the rest
      // of the row one column to the right.
      if (cell.covered) continue;
      QString style;
      if (cell.fill.isValid())
        style += QStringLiteral("background-color:%1;").arg(cell.fill.name());
      // Black is the page's normal text colour, so it needs no style.
      if (cell.text.isValid() && cell.text != QColor(Qt::black))
        style += QStringLiteral("color:%1;").arg(cell.text.name());
      xhtmlCell(xml, "td", exporting::utfRow(cell.lines), style, cell.rowSpan);
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  for (const std::string& line : sheet.footer) xml.writeTextElement(QStringLiteral("p"), utf(line));
}

// Rows are written with as many cells as they have, without filling up to the number of titles.
void xhtmlRows(QXmlStreamWriter& xml, const Document& document) {
  xml.writeStartElement(QStringLiteral("table"));
  if (!document.columnTitles.empty()) {
    xml.writeStartElement(QStringLiteral("tr"));
    for (const std::string& t : document.columnTitles) xhtmlCell(xml, "th", {utf(t)});
    xml.writeEndElement();
  }
  for (const auto& row : document.rows) {
    xml.writeStartElement(QStringLiteral("tr"));
    for (const std::string& cell : row) xhtmlCell(xml, "td", {utf(cell)});
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

}  // namespace

QByteArray txtBytes(const Document& document) {
  QString text;
  switch (exporting::contentOf(document)) {
    case exporting::Content::Sheets:
      text = sheetsText(document);
      break;
    case exporting::Content::Rows:
      text = rowsText(document);
      break;
    case exporting::Content::Lines:
      text = linesText(document);
      break;
  }
  // A document without any text is saved as a single line break, so the result is never empty.
  if (text.isEmpty()) text = kEol;
  return text.toUtf8();
}

QByteArray xhtmlBytes(const Document& document) {
  QByteArray bytes;
  // A writer on a byte array produces UTF-8, which is what the meta element below declares.
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeDTD(
      QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"));
  xml.writeStartElement(QStringLiteral("html"));
  // The namespace and the language attributes belong to the html element, so they must be written
  // before its first child.
  xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/1999/xhtml"));
  xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("es"));
  xml.writeAttribute(QStringLiteral("lang"), QStringLiteral("es"));
  xml.writeStartElement(QStringLiteral("head"));
  xml.writeEmptyElement(QStringLiteral("meta"));
  // The empty meta element still takes attributes, until the next element is begun.
  xml.writeAttribute(QStringLiteral("http-equiv"), QStringLiteral("Content-Type"));
  xml.writeAttribute(QStringLiteral("content"), QStringLiteral("text/html; charset=utf-8"));
  xml.writeTextElement(QStringLiteral("title"), utf(document.title));
  xml.writeStartElement(QStringLiteral("style"));
  xml.writeAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
  xml.writeCharacters(
      QStringLiteral("table{border-collapse:collapse}th,td{border:1px solid #000;padding:2px 4px;"
                     "vertical-align:top}th{background-color:#c0c0c0}"));
  xml.writeEndElement();
  xml.writeEndElement();  // head
  xml.writeStartElement(QStringLiteral("body"));
  xml.writeTextElement(QStringLiteral("h1"), utf(document.title));
  switch (exporting::contentOf(document)) {
    case exporting::Content::Sheets:
      for (const Sheet& sheet : document.sheets) xhtmlSheet(xml, sheet);
      break;
    case exporting::Content::Rows:
      xhtmlRows(xml, document);
      break;
    case exporting::Content::Lines:
      // Each page becomes a div and each of its lines a paragraph; a page without texts leaves an
      // empty div.
      for (const Page& page : document.pages) {
        xml.writeStartElement(QStringLiteral("div"));
        for (const QStringList& line : exporting::pageLines(document, page, false))
          xml.writeTextElement(QStringLiteral("p"), line.join(QStringLiteral("  ")));
        xml.writeEndElement();
      }
      break;
  }
  xml.writeEndElement();  // body
  xml.writeEndElement();  // html
  xml.writeEndDocument();
  return bytes;
}

}  // namespace zel::report
