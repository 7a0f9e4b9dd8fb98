/*
 * Derives pixel measures from the millimetre fields on each call, so a changed field takes effect
 * at once.
 */
#include "platform/report/PageSetup.h"

#include "platform/report/Units.h"

namespace zel::report {

double PageSetup::pageWidth() const {
  return mmToPixels(orientation == Orientation::Portrait ? paperWidth : paperLength);
}

double PageSetup::pageHeight() const {
  return mmToPixels(orientation == Orientation::Portrait ? paperLength : paperWidth);
}

double PageSetup::bodyLeft() const { return mmToPixels(marginLeft); }
double PageSetup::bodyTop() const { return mmToPixels(marginTop); }

double PageSetup::bodyWidth() const {
  return pageWidth() - mmToPixels(marginLeft) - mmToPixels(marginRight);
}

double PageSetup::bodyBottom() const { return pageHeight() - mmToPixels(marginBottom); }

double PageSetup::columnWidth() const {
  const int n = columns < 1 ? 1 : columns;
  // There is one gap fewer than columns: three columns in a body of 700 pixels with gaps of 20 are
  // (700 - 40) / 3 = 220 wide.
  return (bodyWidth() - mmToPixels(columnGap) * (n - 1)) / n;
}

double PageSetup::columnLeft(int column) const {
  return bodyLeft() + column * (columnWidth() + mmToPixels(columnGap));
}

bool PageSetup::usable() const {
  // columns is tested by itself because columnWidth() treats values below 1 as one column.
  return paperWidth > 0 && paperLength > 0 && columns >= 1 && columnGap >= 0 && marginLeft >= 0 &&
         marginTop >= 0 && marginRight >= 0 && marginBottom >= 0 && columnWidth() >= 1 &&
         bodyBottom() - bodyTop() >= 1;
}

}  // namespace zel::report
