// The spreadsheet saver, on libxlsxwriter. The library writes a workbook
// to a file of its own; it is written in a private temporary folder and
// read back, so that the save itself goes through the same temporary file
// and rename as every other format.

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <tuple>

#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"

namespace zel::report {

namespace {

using exporting::cellText;
using exporting::utf;

// Report pixels per character of a spreadsheet column, and points per line
// of a row.
constexpr double kPixelsPerCharacter = 7;
constexpr double kPointsPerLine = 15;
constexpr std::size_t kMaxSheetName = 31;

// Packs a colour as 0xRRGGBB, the form libxlsxwriter takes: red 255, green 128, blue 0 give
// 0xFF8000. The alpha value is dropped.
lxw_color_t rgb(const QColor& c) {
  return static_cast<lxw_color_t>((c.red() << 16) | (c.green() << 8) | c.blue());
}

// The formats of one workbook, made once per look.
class Formats {
 public:
  explicit Formats(lxw_workbook* book) : book_(book) {}

  // A bordered cell, wrapped and top-aligned; an invalid fill leaves it
  // unfilled. Titles are bold and centred.
  lxw_format* cell(const QColor& fill, const QColor& text, bool title) {
    // Cells of the same look share one format. An invalid text colour has the same rgb() as black
    // and shares its entry, which is right because neither sets a font colour below.
    const auto key =
        std::make_tuple(fill.isValid() ? fill.rgb() : 0u, fill.isValid(), text.rgb(), title);
    auto found = cells_.find(key);
    if (found != cells_.end()) return found->second;
    lxw_format* f = workbook_add_format(book_);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_text_wrap(f);
    format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
    if (title) {
      format_set_bold(f);
      format_set_align(f, LXW_ALIGN_CENTER);
    }
    if (fill.isValid()) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, rgb(fill));
    }
    if (text.isValid() && text != QColor(Qt::black)) format_set_font_color(f, rgb(text));
    cells_.emplace(key, f);
    return f;
  }
  lxw_format* bold() {
    // Made at the first request, so a workbook that needs no bold line gets no such format.
    if (bold_ == nullptr) {
      bold_ = workbook_add_format(book_);
      format_set_bold(bold_);
    }
    return bold_;
  }
  lxw_format* heading() {
    if (heading_ == nullptr) {
      heading_ = workbook_add_format(book_);
      format_set_bold(heading_);
      format_set_bottom(heading_, LXW_BORDER_THIN);
    }
    return heading_;
  }

 private:
  // The workbook owns the formats and frees them in workbook_close(); the pointers kept here are
  // of no use after that.
  lxw_workbook* book_;
  std::map<std::tuple<QRgb, bool, QRgb, bool>, lxw_format*> cells_;
  lxw_format* bold_ = nullptr;
  lxw_format* heading_ = nullptr;
};

// A sheet name the spreadsheet accepts and the workbook does not hold yet:
// no []:*?/\, no apostrophe at either end, at most 31 characters, unique
// ignoring case.
QString sheetName(const std::string& wanted, QSet<QString>& taken) {
  QString base = utf(wanted).trimmed();
  // Control characters are replaced along with the forbidden signs; the length of the name does
  // not change.
  for (QChar& c : base)
    if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 32) c = u'_';
  while (base.startsWith(u'\'')) base.remove(0, 1);
  while (base.endsWith(u'\'')) base.chop(1);
  if (base.isEmpty()) base = QStringLiteral("Hoja");
  base = base.left(kMaxSheetName);
  QString name = base;
  // The base is shortened to make room for the number. A second sheet with the same name of 31
  // characters keeps its first 27 and adds " (2)", again 31 in all.
  for (int n = 2; taken.contains(name.toLower()); ++n) {
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    name = base.left(static_cast<int>(kMaxSheetName) - suffix.size()) + suffix;
  }
  // The lower-case form is stored because names that differ only in case count as equal. The set
  // has to be shared by all sheets of one workbook.
  taken.insert(name.toLower());
  return name;
}

// libxlsxwriter takes its texts as UTF-8.
std::string u8(const QString& text) { return text.toUtf8().toStdString(); }

void writeText(lxw_worksheet* ws, int row, int column, const QString& text, lxw_format* f) {
  worksheet_write_string(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                         u8(text).c_str(), f);
}

// Lines above or below a table, merged across its width.
void writeLines(lxw_worksheet* ws, int& row, const std::vector<std::string>& lines, int width,
                lxw_format* first, lxw_format* rest) {
  for (std::size_t i = 0; i < lines.size(); ++i, ++row) {
    lxw_format* f = i == 0 ? first : rest;
    // The library refuses to merge a single cell, so a table one column wide gets plain cells.
    if (width > 1)
      worksheet_merge_range(ws, static_cast<lxw_row_t>(row), 0, static_cast<lxw_row_t>(row),
                            static_cast<lxw_col_t>(width - 1), u8(utf(lines[i])).c_str(), f);
    else
      writeText(ws, row, 0, utf(lines[i]), f);
  }
}

// Writes one recorded table from top to bottom. `row` is the sheet row being written and moves
// down past the heading, a blank row, the titles, the cells and the footer, so the order of these
// steps fixes the layout.
void writeSheet(lxw_workbook* book, Formats& formats, const Sheet& sheet, QSet<QString>& taken) {
  lxw_worksheet* ws = workbook_add_worksheet(book, u8(sheetName(sheet.name, taken)).c_str());
  if (ws == nullptr) return;
  const int columns = static_cast<int>(sheet.columnTitles.size());
  int row = 0;
  // The width counts the hours column too. `row` comes back pointing just below the last heading
  // line.
  writeLines(ws, row, sheet.heading, columns + 1, formats.bold(), nullptr);
  if (!sheet.heading.empty()) ++row;
  const QColor grey(0xC0, 0xC0, 0xC0);
  lxw_format* title = formats.cell(grey, Qt::black, true);
  writeText(ws, row, 0, utf(sheet.corner), title);
  for (int c = 0; c < columns; ++c)
    writeText(ws, row, c + 1, utf(sheet.columnTitles[static_cast<std::size_t>(c)]), title);
  // The first row of cells is also where the frozen part ends. With one heading line the titles
  // are in row 2 and the cells start in row 3, so rows 0 to 2 and the hours stay in view while
  // scrolling.
  const int firstRow = ++row;
  worksheet_freeze_panes(ws, static_cast<lxw_row_t>(firstRow), 1);
  for (std::size_t r = 0; r < sheet.cells.size(); ++r, ++row) {
    const std::string hour = r < sheet.rowTitles.size() ? sheet.rowTitles[r] : std::string();
    writeText(ws, row, 0, utf(hour), title);
    std::size_t lines = 1;
    for (int c = 0; c < columns && c < static_cast<int>(sheet.cells[r].size()); ++c) {
      const SheetCell& cell = sheet.cells[r][static_cast<std::size_t>(c)];
      // The merge made at the start of the block already covers this place, and writing here would
      // overwrite part of it.
      if (cell.covered) continue;
      lxw_format* f = formats.cell(cell.fill, cell.text, false);
      const QString text = cellText(cell);
      if (cell.rowSpan > 1) {
        worksheet_merge_range(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(c + 1),
                              static_cast<lxw_row_t>(row + cell.rowSpan - 1),
                              static_cast<lxw_col_t>(c + 1), u8(text).c_str(), f);
      } else {
        writeText(ws, row, c + 1, text, f);
        // Only cells of a single row count for its height. A block spreads over several rows, so
        // its lines would make the first one too high.
        lines = std::max(lines, cell.lines.size());
      }
    }
    // The height is set from the number of lines: a row whose fullest cell has 3 lines becomes 3 *
    // 15 = 45 points high.
    worksheet_set_row(ws, static_cast<lxw_row_t>(row), kPointsPerLine * static_cast<double>(lines),
                      nullptr);
  }
  if (!sheet.footer.empty()) {
    ++row;
    // A width of 1 leaves the footer lines unmerged in the first column, one blank row below the
    // table.
    writeLines(ws, row, sheet.footer, 1, nullptr, nullptr);
  }
  // Report pixels become characters, with a lower limit: 84 pixels give 84 / 7 = 12 characters,
  // while 28 would give 4 and are raised to 8.
  worksheet_set_column(ws, 0, 0, std::max(8.0, sheet.rowTitleWidth / kPixelsPerCharacter), nullptr);
  if (columns > 0)
    worksheet_set_column(ws, 1, static_cast<lxw_col_t>(columns),
                         std::max(12.0, sheet.cellWidth / kPixelsPerCharacter), nullptr);
  // The whole table is scaled to print on one page.
  worksheet_fit_to_pages(ws, 1, 1);
}

// Writes the detail rows to a single sheet. With column titles these take row 0, which stays in
// view, and the data starts in row 1; without them it starts in row 0.
void writeRows(lxw_workbook* book, Formats& formats, const Document& document,
               QSet<QString>& taken) {
  lxw_worksheet* ws = workbook_add_worksheet(
      book, u8(sheetName(document.title.empty() ? "Informe" : document.title, taken)).c_str());
  if (ws == nullptr) return;
  int row = 0;
  if (!document.columnTitles.empty()) {
    const QStringList titles = exporting::utfRow(document.columnTitles);
    for (int c = 0; c < titles.size(); ++c) writeText(ws, 0, c, titles[c], formats.heading());
    worksheet_freeze_panes(ws, 1, 0);
    row = 1;
  }
  for (const auto& cells : document.rows) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const QString text = utf(cells[c]);
      double value = 0;
      // The list of numeric columns may be shorter than a row; the columns it does not reach are
      // treated as text.
      const bool numeric = c < document.numericColumns.size() && document.numericColumns[c];
      // A numeric field that does not parse, such as "12 h", falls through and is kept as text.
      // Blank fields are not written at all.
      if (numeric && exporting::parseNumber(text, &value))
        worksheet_write_number(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(c), value,
                               nullptr);
      else if (!text.trimmed().isEmpty())
        writeText(ws, row, static_cast<int>(c), text, nullptr);
    }
    // Counts rows without any written cell too, so the sheet keeps the gaps of the report.
    ++row;
  }
  for (std::size_t c = 0; c < document.columnWidths.size(); ++c)
    worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         std::max(3.0, document.columnWidths[c] / kPixelsPerCharacter), nullptr);
  // Printed as the report: its orientation, every column on the page's width.
  if (document.page.orientation == Orientation::Landscape) worksheet_set_landscape(ws);
  // One page wide, and with 0 for the height as many pages long as the rows need.
  worksheet_fit_to_pages(ws, 1, 0);
}

// Without rows or tables: one sheet per page, one line of texts per row.
void writeLinesOfPages(lxw_workbook* book, const Document& document, QSet<QString>& taken) {
  // The sheets are named P1, P2 and so on after the page numbers. The texts of a line go into
  // neighbouring columns from left to right, whatever distance they had on the paper.
  for (const Page& page : document.pages) {
    lxw_worksheet* ws = workbook_add_worksheet(
        book, u8(sheetName("P" + std::to_string(page.number), taken)).c_str());
    if (ws == nullptr) return;
    int row = 0;
    for (const QStringList& line : exporting::pageLines(document, page, false)) {
      for (int c = 0; c < line.size(); ++c) writeText(ws, row, c, line[c], nullptr);
      ++row;
    }
  }
}

}  // namespace

// Builds the workbook in memory, lets workbook_close() write it to the temporary folder and
// returns the bytes of that file. The folder is deleted when this function returns, and `file`,
// declared later, is closed before that.
QByteArray xlsxBytes(const Document& document, std::string* error) {
  QTemporaryDir folder;
  if (!folder.isValid()) {
    if (error != nullptr) *error = folder.errorString().toStdString();
    return {};
  }
  const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("informe.xlsx")));
  // The library's own working files go into the same folder and vanish with it. `scratch` is a
  // named variable because options.tmpdir only points into it.
  const QByteArray scratch = QFile::encodeName(folder.path());
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(scratch.constData());
  lxw_workbook* book = workbook_new_opt(path.constData(), &options);
  if (book == nullptr) {
    if (error != nullptr) *error = "libxlsxwriter";
    return {};
  }
  const std::string title = u8(utf(document.title));
  lxw_doc_properties properties{};
  properties.title = const_cast<char*>(title.c_str());
  properties.author = const_cast<char*>("Zelterra");
  workbook_set_properties(book, &properties);

  Formats formats(book);
  // Shared by the sheets written below, so that two tables of the same name get different sheet
  // names.
  QSet<QString> taken;
  switch (exporting::contentOf(document)) {
    case exporting::Content::Sheets:
      for (const Sheet& sheet : document.sheets) writeSheet(book, formats, sheet, taken);
      break;
    case exporting::Content::Rows:
      writeRows(book, formats, document, taken);
      break;
    case exporting::Content::Lines:
      writeLinesOfPages(book, document, taken);
      break;
  }
  // Writes the file and frees the workbook, also when it fails. `book` and the formats must not be
  // used from here on, and there is no complete file to read before this call.
  const lxw_error result = workbook_close(book);
  if (result != LXW_NO_ERROR) {
    if (error != nullptr) *error = lxw_strerror(result);
    return {};
  }
  QFile file(QFile::decodeName(path));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error != nullptr) *error = file.errorString().toStdString();
    return {};
  }
  return file.readAll();
}

}  // namespace zel::report
