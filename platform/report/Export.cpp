/*
 * Turns a laid-out document into the bytes of a chosen format and saves them. saveDocument is the
 * entry point: it composes all output files in memory, then writes them, so a format that cannot
 * be composed leaves nothing on disk. An empty byte array is the sign of failure between the two
 * steps. PDF and images are painted from the pages, while CSV and HTML use only the title, column
 * titles and rows and so carry no page layout. The document's strings are Windows-1252 and become
 * Unicode on the way out.
 */
#include "platform/report/Export.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/core/BinaryIO.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Screen.h"
#include "platform/core/TextosFallo.h"
#include "platform/report/Painting.h"
#include "platform/report/Units.h"

namespace zel::report {

namespace {

QString utf(const std::string& cp1252Text) { return cp1252::toUnicode(cp1252Text); }

// Quotes a cell only if it holds a separator, a quote or a line break, and doubles the quotes
// inside: a;"b" becomes "a;""b""".
QString csvCell(const QString& text) {
  if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
      !text.contains(u'\r'))
    return text;
  QString quoted = text;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

// The texts are Windows-1252 bytes. A hex escape takes in every hex digit that follows it, so a
// letter from a to f right after one needs the literal split in two.
constexpr TextoDeFallo kNotSaved{"SInformeNoGuardado", "No se ha podido guardar el informe en"};
constexpr TextoDeFallo kNoPages{"SInformeSinPaginas", "El informe no tiene p\xE1ginas."};
constexpr TextoDeFallo kNotComposed{"SInformeSinFormato", "No se ha podido componer el formato"};

// The path holds file-system bytes; it goes through Unicode to Windows-1252 to match the rest of
// the message.
void tell(const std::string& path, const std::string& reason) {
  screen().message(Texto(kNotSaved) + " " +
                       cp1252::fromUnicode(QFile::decodeName(QByteArray::fromStdString(path))) +
                       ".\n" + reason,
                   "Atenci\xF3n", Buttons::Ok, Icon::Error);
}

}  // namespace

// Built on the first call and kept for the life of the program, so references to its entries stay
// valid. Suffixes must be in lower case, because formatForPath lowers the path's suffix before
// comparing, and the first entry is the fallback of formatInfo.
const std::vector<SaveFormatInfo>& saveFormats() {
  static const std::vector<SaveFormatInfo> formats = {
      {SaveFormat::Pdf, "PDF", ".pdf", "SFormatoPdf", "Documento PDF"},
      {SaveFormat::Xlsx, "XLSX", ".xlsx", "SFormatoXlsx", "Hoja de c\xE1lculo (Excel)"},
      {SaveFormat::Odt, "ODT", ".odt", "SFormatoOdt", "Documento de texto (OpenDocument)"},
      {SaveFormat::Txt, "TXT", ".txt", "SFormatoTxt", "Texto sin formato"},
      {SaveFormat::Csv, "CSV", ".csv", "SFormatoCsv", "Texto separado por puntos y comas (CSV)"},
      {SaveFormat::Html, "HTML", ".html", "SFormatoHtml", "P\xE1gina web (HTML)"},
      {SaveFormat::Xhtml, "XHTML", ".xhtml", "SFormatoXhtml", "P\xE1gina web (XHTML)"},
      {SaveFormat::Png, "PNG", ".png", "SFormatoPng", "Imagen PNG"},
      {SaveFormat::Jpeg, "JPEG", ".jpg", "SFormatoJpeg", "Imagen JPEG"},
      {SaveFormat::Bmp, "BMP", ".bmp", "SFormatoBmp", "Imagen BMP"},
      {SaveFormat::Svg, "SVG", ".svg", "SFormatoSvg", "Imagen vectorial (SVG)"},
  };
  return formats;
}

const SaveFormatInfo& formatInfo(SaveFormat format) {
  for (const SaveFormatInfo& info : saveFormats())
    if (info.format == format) return info;
  return saveFormats().front();
}

std::optional<SaveFormat> formatForPath(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  // A slash after the last dot means the dot belongs to a folder, as in "/a.b/informe", and the
  // file has no suffix.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  const std::string suffix = cp1252::lower(path.substr(dot));
  // Second spellings that the table does not list, since it holds one suffix per format.
  if (suffix == ".jpeg") return SaveFormat::Jpeg;
  if (suffix == ".htm") return SaveFormat::Html;
  for (const SaveFormatInfo& info : saveFormats())
    if (suffix == info.suffix) return info.format;
  return std::nullopt;
}

std::string formatLabel(SaveFormat format) {
  const SaveFormatInfo& info = formatInfo(format);
  return Texto(TextoDeFallo{info.key, info.spanish});
}

QByteArray pdfBytes(const Document& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    // At this resolution one painter unit is one report pixel, the unit of the drawing operations.
    // It has to be set before the painter begins.
    writer.setResolution(static_cast<int>(kPixelsPerInch));
    writer.setTitle(utf(document.title));
    writer.setCreator(QStringLiteral("Zelterra"));
    const PageSetup& p = document.page;
    const QPageSize size(QSizeF(p.paperWidth, p.paperLength), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    // Without margins the painter's origin is the corner of the paper, from which the operations
    // are measured. ExactMatch keeps an unusual paper size from being replaced by a similar
    // standard one.
    writer.setPageLayout(QPageLayout(
        size,
        p.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
      // Beginning to paint already opens the first page, so a new one is asked for only from the
      // second on.
      if (i > 0 && !writer.newPage()) return {};
      paintPage(painter, document.pages[i]);
    }
    // Ending the painter completes the PDF; the enclosing block then destroys painter and writer
    // before the bytes are returned.
    if (!painter.end()) return {};
  }
  return bytes;
}

QByteArray imageBytes(const Document& document, int index, SaveFormat format) {
  const char* kind = format == SaveFormat::Png    ? "png"
                     : format == SaveFormat::Jpeg ? "jpg"
                     : format == SaveFormat::Bmp  ? "bmp"
                                                  : nullptr;
  // Formats that are not bitmaps give an empty result, which saveDocument reports as a failure.
  if (kind == nullptr) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QImageWriter writer(&buffer, kind);
  if (format == SaveFormat::Jpeg) writer.setQuality(92);
  if (!writer.write(pageImage(document, index))) return {};
  return bytes;
}

QByteArray csvBytes(const Document& document) {
  // The byte order mark lets spreadsheet programs recognise UTF-8. It also keeps the result from
  // being empty, so a report without rows is still saved.
  QString text = QStringLiteral("\uFEFF");
  auto line = [&](const std::vector<std::string>& cells) {
    QStringList out;
    for (const std::string& cell : cells) out << csvCell(utf(cell));
    text += out.join(u';') + QStringLiteral("\r\n");
  };
  if (!document.columnTitles.empty()) line(document.columnTitles);
  for (const auto& row : document.rows) line(row);
  return text.toUtf8();
}

QByteArray htmlBytes(const Document& document) {
  const QString title = utf(document.title).toHtmlEscaped();
  // The one arg call fills both %1 places, title and heading. It runs before any cell is appended,
  // so a "%1" inside a cell stays as it is.
  QString html =
      QStringLiteral(
          "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
          "</head>\n<body>\n<h1>%1</h1>\n<table border=\"1\">\n")
          .arg(title);
  if (!document.columnTitles.empty()) {
    html += QStringLiteral("<tr>");
    for (const std::string& t : document.columnTitles)
      html += QStringLiteral("<th>") + utf(t).toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
  }
  for (const auto& row : document.rows) {
    html += QStringLiteral("<tr>");
    for (const std::string& cell : row)
      html += QStringLiteral("<td>") + utf(cell).toHtmlEscaped() + QStringLiteral("</td>");
    html += QStringLiteral("</tr>\n");
  }
  html += QStringLiteral("</table>\n</body>\n</html>\n");
  return html.toUtf8();
}

// Page 1 keeps the chosen path; page 2 of "/tmp/informe.svg" goes to "/tmp/informe_2.svg". A dot
// in a folder name is not taken for a suffix: page 3 of "/a.b/informe" is "/a.b/informe_3".
std::string pagePath(const std::string& path, int number) {
  if (number <= 1) return path;
  const std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  return path.substr(0, dot) + "_" + std::to_string(number) + path.substr(dot);
}

// Returns false only after telling the user why, so callers need no message of their own.
bool saveDocument(const Document& document, const std::string& path, SaveFormat format) {
  if (document.pages.empty()) {
    tell(path, Texto(kNoPages));
    return false;
  }
  std::vector<std::pair<std::string, QByteArray>> files;
  std::string reason;
  // Each format needs a case here: without one the list stays empty, both loops below do nothing
  // and the function returns true.
  switch (format) {
    case SaveFormat::Pdf:
      files.emplace_back(path, pdfBytes(document));
      break;
    case SaveFormat::Csv:
      files.emplace_back(path, csvBytes(document));
      break;
    case SaveFormat::Html:
      files.emplace_back(path, htmlBytes(document));
      break;
    case SaveFormat::Xlsx:
      // The only composer that gives a reason; for the others the message names just the format.
      files.emplace_back(path, xlsxBytes(document, &reason));
      break;
    case SaveFormat::Odt:
      files.emplace_back(path, odtBytes(document));
      break;
    case SaveFormat::Txt:
      files.emplace_back(path, txtBytes(document));
      break;
    case SaveFormat::Xhtml:
      files.emplace_back(path, xhtmlBytes(document));
      break;
    case SaveFormat::Svg:
      for (int i = 0; i < static_cast<int>(document.pages.size()); ++i)
        files.emplace_back(pagePath(path, i + 1), svgBytes(document, i));
      break;
    case SaveFormat::Png:
    case SaveFormat::Jpeg:
    case SaveFormat::Bmp:
      for (int i = 0; i < static_cast<int>(document.pages.size()); ++i)
        files.emplace_back(pagePath(path, i + 1), imageBytes(document, i, format));
      break;
  }
  // All results are checked before the first write, so one page that fails to compose stops the
  // whole save.
  for (const auto& [file, bytes] : files) {
    if (bytes.isEmpty()) {
      tell(path, Texto(kNotComposed) + " " + formatLabel(format) + "." +
                     (reason.empty() ? std::string() : " " + reason));
      return false;
    }
  }
  for (const auto& [file, bytes] : files) {
    std::string error;
    // Writing stops at the first file that fails, and the message names that file, which for later
    // pages differs from the chosen path.
    if (!writeFileAtomically(file, std::string_view(bytes.constData(), bytes.size()), &error)) {
      tell(file, error);
      return false;
    }
  }
  return true;
}

}  // namespace zel::report
