#pragma once
// Saving a laid-out report: PDF, one picture per page (PNG, JPEG, BMP, and
// SVG as a vector picture), the detail rows as CSV or HTML, and the formats
// that keep a table's structure: a spreadsheet (.xlsx), a word-processor
// document (.odt), plain text and XHTML. These write the report's recorded
// tables (Sheet.h: a timetable's hours, days, cells and blocks) where it has
// some, else its detail rows under their column titles, else the text lines
// of its pages.
//
// Every file is written to a temporary file in the target folder and takes
// the target's name only once it is complete, so a failed save leaves the
// previous file as it was; the failure is told through zel::screen().

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/Document.h"

namespace zel::report {

enum class SaveFormat { Pdf, Png, Jpeg, Bmp, Csv, Html, Xlsx, Odt, Txt, Xhtml, Svg };

struct SaveFormatInfo {
  SaveFormat format;
  const char* name;    // "PDF"
  const char* suffix;  // ".pdf"
  // The planner's name of the format: a key of the language file and its
  // Spanish text ("SFormatoPdf", "Documento PDF").
  const char* key;
  const char* spanish;
};

// The formats offered by the preview, in the order it lists them.
const std::vector<SaveFormatInfo>& saveFormats();
const SaveFormatInfo& formatInfo(SaveFormat format);
// The format a file name asks for by its suffix (any letter case; ".jpg" and
// ".jpeg" both give JPEG).
std::optional<SaveFormat> formatForPath(const std::string& path);
// The planner's name of a format in the program's language (Windows-1252).
std::string formatLabel(SaveFormat format);

// ---- the bytes of each format ----
// A PDF at 96 dpi with the report's paper and orientation, one PDF page per
// page; empty when the PDF could not be made.
QByteArray pdfBytes(const Document& document);
// One page (from 0) encoded as PNG, JPEG or BMP; empty on failure.
QByteArray imageBytes(const Document& document, int index, SaveFormat format);
// The detail rows, headed by the column titles when there are some: CSV
// with ';' between cells and CRLF after each row, or an HTML table; both
// UTF-8 (the CSV with a byte-order mark, for spreadsheets).
QByteArray csvBytes(const Document& document);
QByteArray htmlBytes(const Document& document);
// A workbook: one sheet per recorded table, laid out as on paper (heading
// above, hours down, days across, a cell's lines with line breaks, its
// fill, merged cells for a block of hours); without tables one sheet of the
// detail rows under their column titles, numeric fields as numbers. Empty
// with `error` set when the workbook could not be made.
QByteArray xlsxBytes(const Document& document, std::string* error = nullptr);
// An OpenDocument text: the pages' texts and tables, a page break before
// every page but the first (before every recorded table but the first).
QByteArray odtBytes(const Document& document);
// UTF-8 text: each recorded table as a text grid, or the detail rows in
// aligned columns under their titles, or the text lines of each page.
QByteArray txtBytes(const Document& document);
// A well-formed XHTML 1.0 page with the same tables as the text.
QByteArray xhtmlBytes(const Document& document);
// One page (from 0) as an SVG picture of the page's size.
QByteArray svgBytes(const Document& document, int index);

// The file of page `number` (from 1) of a picture save: the first page is
// the chosen file, the others add "_<number>" before the suffix
// ("horario.png", "horario_2.png", ...); SVG pages likewise.
std::string pagePath(const std::string& path, int number);

// Saves the document in `format` at `path` (file-system bytes). Returns
// false, after telling the user why, when nothing or not all was written.
bool saveDocument(const Document& document, const std::string& path, SaveFormat format);

}  // namespace zel::report
