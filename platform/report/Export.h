#pragma once
// Saving a laid-out report: PDF (the vector format), one picture per page
// (PNG, JPEG, BMP), and the detail rows as CSV or HTML for list reports.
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

enum class SaveFormat { Pdf, Png, Jpeg, Bmp, Csv, Html };

struct SaveFormatInfo {
  SaveFormat format;
  const char* name;    // "PDF"
  const char* suffix;  // ".pdf"
};

// The formats offered by the preview, in the order it lists them.
const std::vector<SaveFormatInfo>& saveFormats();
const SaveFormatInfo& formatInfo(SaveFormat format);
// The format a file name asks for by its suffix (any letter case; ".jpg" and
// ".jpeg" both give JPEG).
std::optional<SaveFormat> formatForPath(const std::string& path);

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

// The file of page `number` (from 1) of a picture save: the first page is
// the chosen file, the others add "_<number>" before the suffix
// ("horario.png", "horario_2.png", ...).
std::string pagePath(const std::string& path, int number);

// Saves the document in `format` at `path` (file-system bytes). Returns
// false, after telling the user why, when nothing or not all was written.
bool saveDocument(const Document& document, const std::string& path, SaveFormat format);

}  // namespace zel::report
