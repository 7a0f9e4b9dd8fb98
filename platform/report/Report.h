#pragma once
// The report layer: a report is a declaration (paper, bands, items) plus its
// data callbacks. It is laid out headless into pages of drawing operations
// (Layout.h), shown in a modal preview (Preview.h), printed or saved as PDF,
// images, CSV or HTML (Output.h). Units are report pixels at 96 per inch
// (Units.h); texts are Windows-1252 bytes.
//
// A listing of the groups table, 20 pixels a row:
//
//   zel::report::Report r;
//   r.title = "Lista de grupos";
//   r.page.paperWidth = 148;  r.page.paperLength = 210;       // A5, millimetres
//   r.page.marginLeft = r.page.marginTop = r.page.marginRight = r.page.marginBottom = 10;
//   r.font = QFont("Arial", 8);
//   r.pageHeader.height = 75;
//   r.pageHeader.addSystemData(SystemDataKind::PageNumber, "P.: ", 0, 0, 80, 16);
//   const double w = textWidth(r.font, "O");                   // TextMetrics.h
//   r.pageHeader.addLabel("Abrev", 5, 75 - textHeight(r.font) - 2, 10 * w, textHeight(r.font));
//   r.detail.height = 20;
//   r.detail.addField("ABREV", 5, 2, 10 * w, textHeight(r.font));
//   r.detail.addExpression("TURNO+' - '+NIVEL", 5 + 10 * w, 2, 30 * w, textHeight(r.font));
//   r.cursor = &grupos;                   // an open dbf::Cursor: its index, range and filter
//   r.detail.beforePrint = [&](Band& band, RunControl&) {
//     return grupos.fieldAsString("ABREV")[0] != '*';   // false: not printed, takes no room
//   };
//   showPreview(r, mainWindow);                          // or: auto doc = layoutReport(r);
//
// Without a cursor the detail band asks `needData` for each row ("is there
// one more?"). A sub-detail prints its rows after each detail band: from its
// own need-data callback, or from its own cursor; with `masterField` set that
// cursor is restricted, on its current index, to the rows whose key equals
// the master cursor's field (a master band with its lines):
//
//   auto& lines = r.addSubDetail();
//   lines.cursor = &asig;  asig.setIndex("PROF");  lines.masterField = "ABREV";
//   lines.band.height = 24;  lines.band.addField("ASIG", 34, 2, 90, 14);
//   lines.footer.height = 17;            // after the rows of each master, when it has some
//
// Hooks may call RunControl::newPage() or newColumn(): from a band's
// before-print hook the band itself moves on, from a need-data callback the
// next band does. Items are made once; hooks change their texts, colours,
// sizes, order and on/off states from row to row.

#include <QDateTime>
#include <QFont>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/Band.h"
#include "platform/report/PageSetup.h"
#include "platform/report/RunControl.h"

namespace zel::dbf {
class Cursor;
}

namespace zel::report {

struct SubDetail {
  Band band;
  // Printed after the rows of one detail band, when there was at least one.
  Band footer;
  // Rows come from `cursor` when it is set, otherwise from `needData`.
  std::function<bool(RunControl&)> needData;
  dbf::Cursor* cursor = nullptr;
  // With a cursor: the field of the report's cursor whose value the rows'
  // key (on the sub-detail cursor's current index) must equal.
  std::string masterField;
  // When a row does not fit below the last band and moves to a new column
  // or page, the master (detail) band is printed again above it, as it was
  // last printed and without running its hook again: a master's lines cut
  // across pages keep their heading.
  bool repeatMasterOnBreak = false;
};

class Report {
 public:
  Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  std::string title;  // preview caption, PDF and HTML title
  PageSetup page;
  QFont font = QFont(QStringLiteral("Arial"), 10);  // the font of items without their own
  // With no detail row at all the report has no page unless this is set.
  bool printWhenEmpty = false;
  // The time printed by date and time items; unset: the time the run starts.
  std::optional<QDateTime> printedAt;
  // Headings of the columns for CSV and HTML (empty: no heading row).
  std::vector<std::string> columnTitles;

  // Printed at the top of every page, first page included, across the page.
  Band pageHeader;
  // Printed once per row of `cursor` (in its current index, range and
  // filter), or while `needData` answers true. With a sub-detail over a
  // linked cursor this is the master band.
  Band detail;
  dbf::Cursor* cursor = nullptr;
  std::function<bool(RunControl&)> needData;
  // Runs at the start of each layout run (reset run counters here).
  std::function<void(RunControl&)> beforePrint;

  SubDetail& addSubDetail();
  const std::vector<std::unique_ptr<SubDetail>>& subDetails() const { return subDetails_; }

 private:
  std::vector<std::unique_ptr<SubDetail>> subDetails_;
};

}  // namespace zel::report
