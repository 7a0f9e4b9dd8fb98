#pragma once
// Paper, margins, orientation and page columns of a report. Sizes are given
// in millimetres; the derived measures are report pixels (96 per inch).

namespace zel::report {

enum class Orientation { Portrait, Landscape };

struct PageSetup {
  // The paper as it stands in portrait; landscape swaps the two on the page.
  double paperWidth = 210;
  double paperLength = 297;
  Orientation orientation = Orientation::Portrait;
  double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
  int columns = 1;
  double columnGap = 0;  // between two page columns

  // ---- derived, in report pixels ----
  double pageWidth() const;
  double pageHeight() const;
  double bodyLeft() const;
  double bodyTop() const;
  double bodyWidth() const;
  double bodyBottom() const;
  // The width of one page column (the width of the detail bands).
  double columnWidth() const;
  // Left edge of page column `column` (from 0) on the page.
  double columnLeft(int column) const;
  // True when the paper, margins and columns leave a column of some width
  // and a body of some height.
  bool usable() const;
};

}  // namespace zel::report
