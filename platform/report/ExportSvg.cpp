// The vector picture of one page, drawn by the same painter code as the
// preview and the PDF.

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "platform/core/Cp1252.h"
#include "platform/report/Export.h"
#include "platform/report/Painting.h"
#include "platform/report/Units.h"

namespace zel::report {

QByteArray svgBytes(const Document& document, int index) {
  if (index < 0 || index >= static_cast<int>(document.pages.size())) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  const QSizeF size(document.page.pageWidth(), document.page.pageHeight());
  {
    // The block ends the painter and the generator before the bytes are returned, as the picture
    // is completed when painting ends.
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(static_cast<int>(kPixelsPerInch));
    // The size is rounded up to whole pixels while the view box keeps the exact measure: a width
    // of 793.7 gives a picture 794 wide.
    svg.setSize(QSize(static_cast<int>(std::ceil(size.width())),
                      static_cast<int>(std::ceil(size.height()))));
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(cp1252::toUnicode(document.title));
    svg.setDescription(QStringLiteral("Zelterra"));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    // An SVG picture has no background of its own, so the paper is painted first, under the page.
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintPage(painter, document.pages[static_cast<std::size_t>(index)]);
    if (!painter.end()) return {};
  }
  return bytes;
}

}  // namespace zel::report
