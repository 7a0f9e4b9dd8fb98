/*
 * Paints laid-out pages with Qt, either on a caller's painter or into a new image. paintPage goes
 * through a page's operations in order, so later ones cover earlier ones, and sends each to the
 * box or text routine. pageImage prepares a white image and a zoomed painter, then calls
 * paintPage.
 */
#include "platform/report/Painting.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/report/Units.h"

namespace zel::report {

namespace {

Qt::BrushStyle brushStyle(FillStyle fill) {
  switch (fill) {
    case FillStyle::Solid:
      return Qt::SolidPattern;
    case FillStyle::Clear:
      return Qt::NoBrush;
    case FillStyle::Horizontal:
      return Qt::HorPattern;
    case FillStyle::Vertical:
      return Qt::VerPattern;
    case FillStyle::ForwardDiagonal:
      return Qt::FDiagPattern;
    case FillStyle::BackwardDiagonal:
      return Qt::BDiagPattern;
    case FillStyle::Cross:
      return Qt::CrossPattern;
    case FillStyle::DiagonalCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

void paintBox(QPainter& painter, const DrawOp& op) {
  const Qt::BrushStyle style = brushStyle(op.fill);
  // The fill comes first so that the frame lines stay visible on top of it.
  if (style != Qt::NoBrush) painter.fillRect(op.rect, QBrush(op.fillColor, style));
  if (op.pen == PenStyle::Clear || !op.sides.any()) return;
  QPen pen(op.penColor, 1.0, op.pen == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  const QRectF r = op.rect;
  // Lines are centred half a pixel inside the edges, so a pen one unit wide stays within the
  // rectangle: edges at 10 and 110 give lines at 10.5 and 109.5.
  const double l = r.left() + 0.5, t = r.top() + 0.5, rt = r.right() - 0.5, b = r.bottom() - 0.5;
  if (op.sides.top) painter.drawLine(QLineF(r.left(), t, r.right(), t));
  if (op.sides.bottom) painter.drawLine(QLineF(r.left(), b, r.right(), b));
  if (op.sides.left) painter.drawLine(QLineF(l, r.top(), l, r.bottom()));
  if (op.sides.right) painter.drawLine(QLineF(rt, r.top(), rt, r.bottom()));
}

void paintText(QPainter& painter, const DrawOp& op, double fontScale) {
  QFont font = op.font;
  // A font sized in pixels reports a point size of -1 and is left as it is.
  if (fontScale != 1.0 && font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * fontScale);
  painter.setFont(font);
  painter.setPen(op.color);
  int flags = Qt::AlignTop;
  if (op.alignment == HAlign::Left) flags |= Qt::AlignLeft;
  if (op.alignment == HAlign::Center) flags |= Qt::AlignHCenter;
  if (op.alignment == HAlign::Right) flags |= Qt::AlignRight;
  if (op.wordWrap) flags |= Qt::TextWordWrap;
  painter.save();
  // Intersecting keeps a clip the caller has set; the save and restore around it stop this text's
  // clip from affecting the next operation.
  painter.setClipRect(op.rect, Qt::IntersectClip);
  painter.drawText(op.rect, flags, op.text);
  painter.restore();
}

}  // namespace

void paintPage(QPainter& painter, const Page& page) {
  const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96;
  // Qt turns points into pixels by the device's resolution, which the painter's scale would then
  // enlarge again. At 192 dpi the factor is 0.5, so an 8 point font is set to 4.
  const double fontScale = dpi > 0 ? kPixelsPerInch / dpi : 1.0;
  painter.save();
  for (const DrawOp& op : page.ops) {
    if (op.kind == DrawOp::Kind::Box)
      paintBox(painter, op);
    else
      paintText(painter, op, fontScale);
  }
  painter.restore();
}

QImage pageImage(const Document& document, int index, double zoom) {
  const int w = static_cast<int>(std::ceil(document.page.pageWidth() * zoom));
  const int h = static_cast<int>(std::ceil(document.page.pageHeight() * zoom));
  // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
  QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  const int dotsPerMetre = qRound(kPixelsPerInch / kMillimetresPerInch * 1000.0);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  // An index out of range gives a blank page at 96 dpi, whatever the zoom.
  if (index < 0 || index >= static_cast<int>(document.pages.size())) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(zoom, zoom);
  paintPage(painter, document.pages[static_cast<std::size_t>(index)]);
  painter.end();
  if (zoom != 1.0) {
    // The resolution grows with the pixel count, so the physical size stays that of the paper:
    // zoom 2 turns 3780 dots per metre into 7560.
    const int zoomedDots = qRound(dotsPerMetre * zoom);
    image.setDotsPerMeterX(zoomedDots);
    image.setDotsPerMeterY(zoomedDots);
  }
  return image;
}

}  // namespace zel::report
