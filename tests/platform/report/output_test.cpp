/*
 * Saves listings built by the A5 helpers through saveDocument into a temporary folder and reads
 * the results back: PDFs through the pdf helpers and pdfinfo, pictures through QImage, CSV and
 * HTML from their bytes. Refused saves are judged by the return value, by the messages a
 * ScriptedScreen gathers and, where a folder is at stake, by what is left in it. The last two
 * tests look at drawn pixels, so their coordinates rest on a 10 mm margin and 75 pixels above the
 * first detail band.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>

#include "platform/report/Export.h"
#include "platform/report/Painting.h"
#include "platform/report/TextMetrics.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel::report;
using namespace zel::report::testing;

TEST(ReportOutput, PdfOfTheA5ListingHasThreePagesAndPageTwoSaysSo) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("lista.pdf"));
  ASSERT_TRUE(saveDocument(a5Document(70), local(path), SaveFormat::Pdf));
  EXPECT_EQ(pdfPages(path), 3);
  EXPECT_TRUE(pdfPageText(path, 2).contains(QStringLiteral("P.: 2")));
  EXPECT_FALSE(pdfPageText(path, 2).contains(QStringLiteral("P.: 1")));
  // pdfinfo adds a paper name after the measurements when they match a size it knows, so "(A5)"
  // checks the page size without comparing numbers.
  const QString size = runTool(QStringLiteral("pdfinfo"), {path});
  EXPECT_TRUE(size.contains(QStringLiteral("(A5)"))) << size.toStdString();
}

TEST(ReportOutput, EveryFormatSavesAFileThatLoads) {
  QTemporaryDir dir;
  zel::ScriptedScreen screen;
  const Document doc = a5Document(40);  // two pages
  ASSERT_EQ(doc.pages.size(), 2u);
  // A format newly added to saveFormats() is saved here at once, but as the switch has no default
  // it gets just the save and existence checks until it has a case.
  for (const SaveFormatInfo& info : saveFormats()) {
    const QString path = dir.filePath(QStringLiteral("informe") + QLatin1String(info.suffix));
    ASSERT_TRUE(saveDocument(doc, local(path), info.format)) << info.name;
    // This holds for the pictures too: something must stand at exactly the path asked for,
    // whatever names pagePath gives the pages.
    ASSERT_TRUE(QFile::exists(path)) << info.name;
    switch (info.format) {
      case SaveFormat::Pdf:
        EXPECT_EQ(pdfPages(path), 2);
        break;
      case SaveFormat::Png:
      case SaveFormat::Jpeg:
      case SaveFormat::Bmp:
        for (int n = 1; n <= 2; ++n) {
          const QImage image(QString::fromStdString(pagePath(local(path), n)));
          ASSERT_FALSE(image.isNull()) << info.name << n;
          // Page sizes need not be whole pixels; rounding up keeps the last partial column and row
          // in the picture.
          EXPECT_EQ(image.width(), qCeil(doc.page.pageWidth()));
          EXPECT_EQ(image.height(), qCeil(doc.page.pageHeight()));
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pagePath(local(path), 3))));
        break;
      case SaveFormat::Csv: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));  // UTF-8 byte-order mark
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines[0], QStringLiteral("Nº;Texto"));
        // The text is a;b "c". It holds the separator and quotes, so the field is wrapped in
        // quotes and each inner quote is doubled.
        EXPECT_EQ(lines[1], QStringLiteral("1;\"a;b \"\"c\"\"\""));
        EXPECT_EQ(lines.size(), 42);  // titles, 40 rows, the empty rest after the last CRLF
        break;
      }
      case SaveFormat::Html: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<th>Nº</th><th>Texto</th>")));
        // The last row shows that all 40 got through and that quotes are escaped in HTML, while
        // the semicolon needs nothing.
        EXPECT_TRUE(html.contains(QStringLiteral("<td>40</td><td>a;b &quot;c&quot;</td>")));
        break;
      }
      case SaveFormat::Xlsx:
      case SaveFormat::Odt:
      case SaveFormat::Txt:
      case SaveFormat::Xhtml:
      case SaveFormat::Svg:
        // Read back by their own readers in table_formats_test.
        EXPECT_GT(QFileInfo(path).size(), 0) << info.name;
        break;
    }
  }
  EXPECT_TRUE(screen.messages().empty());
}

TEST(ReportOutput, SavingWhereNothingCanBeWrittenSaysSoAndLeavesNoFile) {
  QTemporaryDir dir;
  const Document doc = a5Document(3);
  // A folder that does not exist, and a target that is a folder.
  const QString missing = dir.filePath(QStringLiteral("no/informe.pdf"));
  QDir(dir.path()).mkdir(QStringLiteral("carpeta"));
  const QString folder = dir.filePath(QStringLiteral("carpeta"));
  // A new ScriptedScreen for each path keeps the message count per save, so one message means one
  // for this failure.
  for (const QString& path : {missing, folder}) {
    zel::ScriptedScreen screen;
    EXPECT_FALSE(saveDocument(doc, local(path), SaveFormat::Pdf));
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_NE(screen.messages()[0].text.find("No se ha podido guardar"), std::string::npos);
    EXPECT_EQ(screen.messages()[0].icon, zel::Icon::Error);
  }
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // Hidden entries are listed as well, so a leftover temporary file would show up; the list also
  // proves that the missing folder "no" was not created.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("carpeta")});
  EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

  // A folder without write permission (root writes anywhere: the test is moot there).
  if (::geteuid() != 0) {
    QDir(dir.path()).mkdir(QStringLiteral("cerrada"));
    const QString locked = dir.filePath(QStringLiteral("cerrada"));
    // Read and execute stay on so that the folder can still be listed below; only creating files
    // in it is denied.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    zel::ScriptedScreen screen;
    EXPECT_FALSE(saveDocument(doc, local(locked + QStringLiteral("/a.png")), SaveFormat::Png));
    EXPECT_EQ(screen.messages().size(), 1u);
    EXPECT_TRUE(QDir(locked).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Write permission comes back before QTemporaryDir cleans up, since deleting an entry needs
    // write access to the folder that holds it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST(ReportOutput, SavingAReportWithoutPagesIsRefused) {
  zel::ScriptedScreen screen;
  QTemporaryDir dir;
  // Zero rows lay out no page, so the save returns false and tells the user once.
  EXPECT_FALSE(
      saveDocument(a5Document(0), local(dir.filePath(QStringLiteral("x.png"))), SaveFormat::Png));
  EXPECT_EQ(screen.messages().size(), 1u);
}

TEST(ReportOutput, CrossHatchedRectangleHoldsTheFillColourAndTheBackground) {
  A5Listing listing(1);
  Item& shape = listing.report.detail.addShape(100, 0, 60, 20);
  shape.fill = FillStyle::Cross;
  shape.fillColor = QColor(0, 0, 255);
  // Without an outline the rectangle holds only hatch and background; pen pixels would otherwise
  // be counted as "other".
  shape.pen = PenStyle::Clear;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("trama.png"));
  ASSERT_TRUE(saveDocument(*layoutReport(listing.report), local(path), SaveFormat::Png));
  const QImage image(path);
  ASSERT_FALSE(image.isNull());
  // The scan starts a pixel inside the shape and covers 58 by 18 of its 60 by 20, which keeps
  // partly covered edge pixels out. At 96 pixels an inch 10 mm is 37.8, so left is 139 and top
  // 114.
  const int left = qCeil(mmToPixels(10) + 100) + 1, top = qCeil(mmToPixels(10) + 75) + 1;
  int blue = 0, white = 0, other = 0;
  for (int y = top; y < top + 18; ++y)
    for (int x = left; x < left + 58; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(0, 0, 255))
        ++blue;
      else if (c == QColor(Qt::white))
        ++white;
      else
        ++other;
    }
  EXPECT_GT(blue, 0);
  EXPECT_GT(white, blue);  // a hatch, not a solid fill
  // Exact colours only: hatch lines smoothed into the background would give in-between blues and
  // fail here.
  EXPECT_EQ(other, 0);
}

TEST(ReportOutput, TextIsMeasuredWithTheMetricsItIsDrawnWith) {
  const QFont arial(QStringLiteral("Arial"), 20);
  // fonts-liberation2 stands in for Arial with the same metrics.
  EXPECT_TRUE(QFontInfo(arial).family().contains(QStringLiteral("Liberation Sans")))
      << QFontInfo(arial).family().toStdString();
  // 20 points at 96 pixels an inch are 26.7 pixels; times 1.149 that is about 30.6, and rounding
  // of the metrics may move it by up to one.
  EXPECT_NEAR(textHeight(arial), 20 * 96.0 / 72 * 1.149, 1.0);  // ascent + descent of Arial

  A5Listing listing(1);
  const double width = textWidth(arial, std::string_view("OOOO"));
  Item& label = listing.report.detail.addLabel("OOOO", 100, 0, 300, 20);
  label.font = arial;
  // The text is about 31 pixels high, more than the label's 20, so the band gets 40 and the scan
  // below covers all of it.
  listing.report.detail.height = 40;
  const QImage image = pageImage(*layoutReport(listing.report), 0);
  const int left = qRound(mmToPixels(10) + 100), top = qRound(mmToPixels(10) + 75);
  // Stays -1 when no dark pixel is found, which then fails the lower bound.
  int inkRight = -1;
  for (int y = top; y < top + 40; ++y)
    for (int x = left; x < left + 300; ++x)
      if (qGray(image.pixel(x, y)) < 128) inkRight = std::max(inkRight, x - left);
  // An O has some blank space at its right, so the ink may end a little before the measured width,
  // but it must not pass it by more than a pixel.
  EXPECT_GT(inkRight, width * 0.9);
  EXPECT_LE(inkRight, width + 1);
}
