/*
 * Prints a page range of a laid-out report to PDF through QPrinter, then reads the file back with
 * the pdfinfo and pdftotext tools, which must be installed. A PDF saved directly from the same
 * document gives the word positions to compare with.
 */
#include "platform/report/forms/Printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/report/Export.h"
#include "tests/platform/report/ReportTestSupport.h"

using namespace zel::report;
using namespace zel::report::testing;

TEST(ReportPrinting, PrintingHonoursThePrintersPageRangeAndResolution) {
  QTemporaryDir dir;
  const Document doc = a5Document(70);
  const QString path = dir.filePath(QStringLiteral("impreso.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(doc, printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // Set after preparePrinter(), so printDocument() has to scale to the resolution it finds.
  printer.setResolution(600);  // a printer that keeps its own resolution
  // Pages count from 1: page 1 of the file is report page 2, which is why the reference below is
  // read at page 2.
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
  // Cuts the first word tag before its ">", keeping the box coordinates and dropping the word.
  auto firstWord = [](const QString& xml) {
    const int at = xml.indexOf(QStringLiteral("<word"));
    return xml.mid(at, xml.indexOf(u'>', at) - at);
  };
  EXPECT_EQ(firstWord(bbox), firstWord(refBox));
}
