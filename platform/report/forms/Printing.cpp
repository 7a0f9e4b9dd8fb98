/*
 * Sends document pages to a QPrinter by painting them in report pixels under a scale that fits the
 * printer. The printer must be prepared before the pages are printed; printWithDialog does so
 * before it shows the dialog, so the dialog opens with the report's paper and orientation.
 */
#include "platform/report/forms/Printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/report/Painting.h"
#include "platform/report/Units.h"

namespace zel::report {

void preparePrinter(const Document& document, QPrinter& printer) {
  const PageSetup& p = document.page;
  printer.setFullPage(true);
  printer.setResolution(static_cast<int>(kPixelsPerInch));
  printer.setDocName(cp1252::toUnicode(document.title));
  const QPageSize size(QSizeF(p.paperWidth, p.paperLength), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  printer.setPageLayout(QPageLayout(
      size,
      p.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(0, 0, 0, 0)));
}

bool printDocument(const Document& document, QPrinter& printer) {
  const int count = static_cast<int>(document.pages.size());
  if (count == 0) return true;
  int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
  int to = printer.toPage() > 0 ? printer.toPage() : count;
  // With five pages, a range of 4 to 9 prints 4 and 5, and 7 to 9 prints page 5. The end is
  // clamped against the corrected start, so it can't fall before it.
  from = std::clamp(from, 1, count);
  to = std::clamp(to, from, count);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Uses the resolution the printer really has: at 600 dpi one report pixel becomes 6.25 dots.
  const double scale = printer.resolution() / kPixelsPerInch;
  painter.scale(scale, scale);
  for (int n = from; n <= to; ++n) {
    // begin() has already opened the first sheet, so a new one is asked for only between pages.
    if (n > from && !printer.newPage()) return false;
    paintPage(painter, document.pages[static_cast<std::size_t>(n - 1)]);
  }
  return painter.end();
}

bool printWithDialog(const Document& document, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(document, printer);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, std::max<int>(1, static_cast<int>(document.pages.size())));
  if (dialog.exec() != QDialog::Accepted) return false;
  return printDocument(document, printer);
}

}  // namespace zel::report
