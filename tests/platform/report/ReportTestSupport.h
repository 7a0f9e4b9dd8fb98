#pragma once
// Small reports and helpers shared by the report-layer tests.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"

namespace zel::report::testing {

// A5 portrait (148 x 210 mm), 10 mm margins, a 75-pixel page header holding
// "P.: n", and `rows` detail bands of 20 pixels from a need-data callback,
// each holding a label named "row" whose text is the row number.
struct A5Listing {
  Report report;
  int rows = 0;
  int supplied = 0;
  int asked = 0;

  explicit A5Listing(int rowCount) : rows(rowCount) {
    report.title = "Prueba";
    report.page.paperWidth = 148;
    report.page.paperLength = 210;
    report.font = QFont(QStringLiteral("Arial"), 8);
    report.pageHeader.height = 75;
    report.pageHeader.addSystemData(SystemDataKind::PageNumber, "P.: ", 0, 0, 100, 16).name =
        "page";
    report.detail.height = 20;
    Item& label = report.detail.addLabel("", 5, 2, 200, 16);
    label.name = "row";
    report.beforePrint = [this](RunControl&) { supplied = asked = 0; };
    report.needData = [this](RunControl&) {
      ++asked;
      if (supplied >= rows) return false;
      ++supplied;
      return true;
    };
    report.detail.beforePrint = [this](Band& band, RunControl&) {
      band.find("row")->text = std::to_string(supplied);
      return true;
    };
  }

  // Rows that fit below the page header, as the page measures them.
  double rowsPerPage() const {
    const PageSetup& p = report.page;
    return static_cast<int>((p.bodyBottom() - p.bodyTop() - 75) / 20);
  }
};

inline int countOps(const Page& page, const std::string& item) {
  return static_cast<int>(page.opsOf(item).size());
}

// Runs a tool with an argument list and returns what it printed.
inline QString runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The A5 listing of `rows` rows with column titles and a label holding
// characters that need quoting in the table formats, laid out.
inline Document a5Document(int rows) {
  A5Listing listing(rows);
  listing.report.columnTitles = {"N\xBA", "Texto"};
  listing.report.detail.addLabel("a;b \"c\"", 300, 2, 100, 16);
  return *layoutReport(listing.report);
}

// The page count of a PDF file as pdfinfo reads it; -1 when it cannot.
inline int pdfPages(const QString& path) {
  const QString info = runTool(QStringLiteral("pdfinfo"), {path});
  for (const QString& line : info.split(u'\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

// The text of one page of a PDF file, as pdftotext extracts it.
inline QString pdfPageText(const QString& path, int page) {
  const QString n = QString::number(page);
  return runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")});
}

// A path as the file layer takes it (local 8-bit encoding).
inline std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace zel::report::testing
