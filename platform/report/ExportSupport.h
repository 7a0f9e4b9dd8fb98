#pragma once
// What the table savers (spreadsheet, word processor, text, XHTML) share:
// the texts of a document as Unicode, grouped the way a reader sees them.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/report/Document.h"

namespace zel::report::exporting {

QString utf(const std::string& cp1252Text);

// The document's column titles and a detail row as Unicode.
QStringList utfRow(const std::vector<std::string>& cells);

// The texts of a page as lines: texts whose tops lie within a few pixels
// of each other form one line, left to right; lines run top to bottom.
// With `headerOnly` the texts of detail rows are left out, and so is a line
// made only of the document's column titles (the savers write those as a
// table's heading row).
std::vector<QStringList> pageLines(const Document& document, const Page& page, bool headerOnly);

// A cell's lines joined with line feeds.
QString cellText(const SheetCell& cell);

// How the document's content is best kept: its recorded tables, its detail
// rows, or the lines of its pages.
enum class Content { Sheets, Rows, Lines };
Content contentOf(const Document& document);

// A parsable number, for a value of a numeric field ("12", "-3.5").
[[nodiscard]] bool parseNumber(const QString& text, double* value);

}  // namespace zel::report::exporting
