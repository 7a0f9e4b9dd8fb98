#pragma once
// Draws laid-out pages. The painter's unit must be the report pixel (a
// device of 96 dpi, or a painter scaled to it); fonts are resized for the
// device's own resolution so that text keeps its report size on any device.

#include <QImage>

#include "platform/report/Document.h"

class QPainter;

namespace zel::report {

void paintPage(QPainter& painter, const Page& page);

// The page `index` (from 0) drawn on white, `zoom` image pixels per report
// pixel; the image's resolution is 96 dpi times the zoom.
QImage pageImage(const Document& document, int index, double zoom = 1.0);

}  // namespace zel::report
