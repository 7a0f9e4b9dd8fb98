#pragma once
// Report units. Positions and sizes of a report are report pixels at 96 per
// inch; paper sizes and margins are millimetres. Colours stored in the tables
// are Windows colour values (red in the low byte, blue in the high byte).

#include <QColor>

namespace zel::report {

inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;

constexpr double mmToPixels(double mm) { return mm * kPixelsPerInch / kMillimetresPerInch; }
constexpr double pixelsToMm(double px) { return px * kMillimetresPerInch / kPixelsPerInch; }

// A Windows colour value (0x00BBGGRR) as a colour.
inline QColor fromWindowsColor(long long value) {
  const auto v = static_cast<unsigned long long>(value);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace zel::report
