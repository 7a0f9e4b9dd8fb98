#include "platform/report/forms/Printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/report/Export.h"
#include "tests/platform/report/ReportTestSupport.h"

using namespace zel::report;
using zel::report::testing::A5Listing;
using zel::report::testing::runTool;

namespace {

Document a5Document(int rows) {
  A5Listing listing(rows);
  listing.report.columnTitles = {"N\xBA", "Texto"};
  listing.report.detail.addLabel("a;b \"c\"", 300, 2, 100, 16);
  return *layoutReport(listing.report);
}

int pdfPages(const QString& path) {
  const QString info = runTool(QStringLiteral("pdfinfo"), {path});
  for (const QString& line : info.split(u'\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

QString pdfPageText(const QString& path, int page) {
  const QString n = QString::number(page);
  return runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")});
}

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

TEST(ReportPrinting, PrintingHonoursThePrintersPageRangeAndResolution) {
  QTemporaryDir dir;
  const Document doc = a5Document(70);
  const QString path = dir.filePath(QStringLiteral("impreso.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(doc, printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(600);  // a printer that keeps its own resolution
  printer.setFromTo(2, 3);
  ASSERT_TRUE(printDocument(doc, printer));
  EXPECT_EQ(pdfPages(path), 2);
  EXPECT_TRUE(pdfPageText(path, 1).contains(QStringLiteral("P.: 2")));
  // The text keeps its report size and place: the same word boxes as the 96-dpi PDF.
  const QString bbox =
      runTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
               QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
  const QString reference = dir.filePath(QStringLiteral("ref.pdf"));
  ASSERT_TRUE(saveDocument(doc, local(reference), SaveFormat::Pdf));
  const QString refBox =
      runTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"),
               QStringLiteral("-l"), QStringLiteral("2"), reference, QStringLiteral("-")});
  auto firstWord = [](const QString& xml) {
    const int at = xml.indexOf(QStringLiteral("<word"));
    return xml.mid(at, xml.indexOf(u'>', at) - at);
  };
  EXPECT_EQ(firstWord(bbox), firstWord(refBox));
}
