/*
 * Measures text with Qt's font metrics against one shared 1x1 image, built on first use and kept,
 * so that results follow the report's resolution and not the screen's.
 */
#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>

#include "platform/core/Cp1252.h"
#include "platform/report/Units.h"

namespace zel::report {

QPaintDevice* measuringDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    // 96 / 25.4 * 1000 is 3779.5, rounded to 3780 because QImage takes whole dots per metre.
    const int dotsPerMetre = qRound(kPixelsPerInch / kMillimetresPerInch * 1000.0);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return &device;
}

double textWidth(const QFont& font, const QString& text) {
  return QFontMetricsF(font, measuringDevice()).horizontalAdvance(text);
}

double textWidth(const QFont& font, std::string_view text) {
  return textWidth(font, cp1252::toUnicode(text));
}

double textHeight(const QFont& font) { return QFontMetricsF(font, measuringDevice()).height(); }

}  // namespace zel::report
