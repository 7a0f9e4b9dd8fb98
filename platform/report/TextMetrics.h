#pragma once
// Text measurement on a paint device of 96 dots per inch, the unit of the
// report: a font measured here has the size it prints with, in the preview,
// the PDF, the images and on paper. Needs a QGuiApplication.

#include <QFont>
#include <QString>
#include <string_view>

class QPaintDevice;

namespace zel::report {

// The 96-dpi device fonts are measured on.
QPaintDevice* measuringDevice();

// The width of a text (Windows-1252 bytes) in report pixels.
double textWidth(const QFont& font, std::string_view text);
double textWidth(const QFont& font, const QString& text);
// The height of a line of text in the font (ascent plus descent).
double textHeight(const QFont& font);

}  // namespace zel::report
