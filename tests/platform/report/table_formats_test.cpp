// The savers that keep a table's structure (spreadsheet, word processor,
// plain text, XHTML) and the vector pictures, each read back by a reader
// that is not ours: unzip and QXmlStreamReader, Qt SVG's renderer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "platform/report/Export.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/OfficeFiles.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel::report;
using zel::prueba::ReadOdt;
using zel::prueba::ReadXlsx;
using zel::report::testing::A5Listing;

namespace {

// saveDocument and pagePath take byte strings, so the path is put in the encoding Qt uses for file
// names.
std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A file that can't be opened gives an empty array, the same as an empty file, so the checks on
// its content fail in the caller.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two timetables: "1A" with a two-hour block of MAT on Monday (filled
// light blue, white text) and a free text on Tuesday; "2\xBA B" empty.
Document timetables() {
  // The two-row listing supplies the pages and the page setup; the timetables are then hung on it
  // as sheets. The pages matter even for formats that write the sheets, as a document without
  // pages is refused.
  A5Listing listing(2);
  Document doc = *layoutReport(listing.report);
  Sheet a;
  a.name = "1A";
  a.heading = {"IES Sur", "Horario - Grupo"};
  a.columnTitles = {"Lunes", "Martes"};
  a.rowTitles = {"8:00", "9:00", "10:00"};
  // The grid needs its size before any cell is filled: cell() returns null outside it.
  a.resize(3, 2);
  a.cell(0, 0)->lines = {"MAT P1", "1A"};
  a.cell(0, 0)->fill = QColor(0x80, 0xC0, 0xFF);
  a.cell(0, 0)->text = Qt::white;
  a.cell(1, 0)->lines = {"MAT P1"};
  // Monday's second hour was given the same text as the first; continuing the block drops that
  // text and makes the cell above span two rows.
  a.continueBlock(1, 0);
  a.cell(2, 1)->lines = {"Recreo \xE1"};
  a.footer = {"MAT  Matem\xE1ticas"};
  Sheet b;
  // The space after \xBA is needed: a hex escape takes in every hex digit that follows, and B is
  // one.
  b.name = "2\xBA B";
  b.columnTitles = a.columnTitles;
  b.rowTitles = a.rowTitles;
  // The grid has titles but no cell content, so the savers must still give an empty timetable its
  // own sheet or table.
  b.resize(3, 2);
  doc.sheets = {a, b};
  return doc;
}

// Saves a document and owns the temporary folder it went to. The file disappears with this object,
// so keep it alive while the path is being read.
struct Saved {
  QTemporaryDir dir;
  QString path;
  Saved(const Document& doc, SaveFormat format) {
    path = dir.filePath(QStringLiteral("informe") + QLatin1String(formatInfo(format).suffix));
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and a
    // constructor is not one. After a failed save the test goes on and its reads fail too.
    EXPECT_TRUE(saveDocument(doc, local(path), format)) << formatInfo(format).name;
  }
};

}  // namespace

TEST(TableFormats, AContinuedBlockGrowsItsFirstCellAndDropsItsOwnContent) {
  Sheet s;
  s.resize(4, 1);
  s.cell(0, 0)->lines = {"A"};
  s.cell(1, 0)->lines = {"A"};
  s.cell(2, 0)->lines = {"A"};
  s.continueBlock(1, 0);
  // Row 2 continues row 1, which is itself covered by now, so the growth has to go to the block's
  // first cell: 1, then 2, then 3.
  s.continueBlock(2, 0);
  s.continueBlock(0, 0);  // the top row continues nothing
  EXPECT_EQ(s.cell(0, 0)->rowSpan, 3);
  EXPECT_FALSE(s.cell(0, 0)->covered);
  EXPECT_TRUE(s.cell(1, 0)->covered);
  EXPECT_TRUE(s.cell(2, 0)->lines.empty());
  // Row 3 was never continued and keeps the default span of one.
  EXPECT_EQ(s.cell(3, 0)->rowSpan, 1);
  // Four rows are numbered 0 to 3, so row 4 lies outside and gives null.
  EXPECT_EQ(s.cell(4, 0), nullptr);
}

TEST(TableFormats, SpreadsheetHasASheetPerTimetableLaidOutAsOnPaper) {
  zel::ScriptedScreen screen;
  Saved f(timetables(), SaveFormat::Xlsx);
  const auto book = ReadXlsx(f.path);
  ASSERT_TRUE(book.wellFormed);
  ASSERT_EQ(book.sheets.size(), 2u);
  EXPECT_EQ(book.sheets[0].name, QStringLiteral("1A"));
  EXPECT_EQ(book.sheets[1].name, QStringLiteral("2\u00BA B"));
  const auto& a = book.sheets[0];
  // Heading in rows 1 and 2, a gap, the days in row 4, the hours from row 5.
  EXPECT_EQ(a.text(QStringLiteral("A1")), QStringLiteral("IES Sur"));
  EXPECT_EQ(a.text(QStringLiteral("A2")), QStringLiteral("Horario - Grupo"));
  EXPECT_EQ(a.text(QStringLiteral("B4")), QStringLiteral("Lunes"));
  EXPECT_EQ(a.text(QStringLiteral("C4")), QStringLiteral("Martes"));
  EXPECT_EQ(a.text(QStringLiteral("A5")), QStringLiteral("8:00"));
  EXPECT_EQ(a.text(QStringLiteral("A7")), QStringLiteral("10:00"));
  // The lines of one cell are joined by a newline inside it. The hours fill column A, so Monday is
  // column B.
  EXPECT_EQ(a.text(QStringLiteral("B5")), QStringLiteral("MAT P1\n1A"));
  EXPECT_EQ(a.text(QStringLiteral("C7")), QStringLiteral("Recreo \u00E1"));
  // The span of two rows becomes a merged range: B5 is the 8:00 cell and B6 the covered one below.
  EXPECT_TRUE(a.merged.contains(QStringLiteral("B5:B6"))) << a.merged.join(u' ').toStdString();
  // The three hours fill rows 5 to 7, row 8 is left blank and the footer follows in row 9.
  EXPECT_EQ(a.text(QStringLiteral("A9")), QStringLiteral("MAT  Matem\u00E1ticas"));
  // The block's fill and its text colour are in the workbook's styles.
  const QByteArray styles = zel::prueba::ZipEntry(f.path, QStringLiteral("xl/styles.xml"));
  // Workbook colours are written as alpha, red, green, blue, so the opaque fill 80C0FF appears
  // with FF in front.
  EXPECT_TRUE(styles.contains("FF80C0FF")) << styles.toStdString();
  EXPECT_TRUE(styles.contains("FFFFFFFF"));
  EXPECT_TRUE(screen.messages().empty());
}

// Excel takes at most 31 characters in a sheet name, bars characters such as / and :, allows no
// apostrophe at either end and compares names without regard to case. So "1a" clashes with "1A"
// and becomes "1a (2)", "A/B:C" becomes "A_B_C", and the long name is cut after 31 characters, its
// final space included.
TEST(TableFormats, SheetNamesAreValidAndUnique) {
  Document doc = timetables();
  // A copy, not a reference: the clear() below destroys the sheet it is taken from.
  const Sheet model = doc.sheets[1];
  doc.sheets.clear();
  for (const char* name :
       {"1A", "1a", "A/B:C", "", "'x'", "Un nombre de horario de mas de treinta y un"}) {
    doc.sheets.push_back(model);
    doc.sheets.back().name = name;
  }
  Saved f(doc, SaveFormat::Xlsx);
  QStringList names;
  for (const auto& s : ReadXlsx(f.path).sheets) names << s.name;
  EXPECT_EQ(names,
            (QStringList{QStringLiteral("1A"), QStringLiteral("1a (2)"), QStringLiteral("A_B_C"),
                         QStringLiteral("Hoja"), QStringLiteral("x"),
                         QStringLiteral("Un nombre de horario de mas de ")}));
}

// Turns the A5 listing into one fed by a real table with a text column and a numeric one, so that
// the tests can check how the column types reach the saved files.
class ListingWithNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = zel::dbf::Database(dir_.path().toStdString());
    using zel::dbf::FieldDef;
    ASSERT_TRUE(db_.createTable("prof", {FieldDef::C("ABREV", 6), FieldDef::N("HORAS", 4)}, {}));
    ASSERT_TRUE(table_.open(db_, "prof"));
    // The rows are chosen for their edges: "007" would lose its zeros if it were taken for a
    // number, and P3 has no hours at all.
    for (auto [abrev, horas] : {std::pair{"P1", "18"}, {"007", "2"}, {"P3", ""}}) {
      ASSERT_TRUE(table_.append());
      table_.setFieldString("ABREV", abrev);
      table_.setFieldString("HORAS", horas);
      ASSERT_TRUE(table_.post());
    }
    Report& r = listing_.report;
    r.title = "Lista de profesores";
    // Both callbacks of the ready-made listing are cleared, so the rows and their text come from
    // the cursor and the bound fields instead.
    r.needData = nullptr;
    r.detail.beforePrint = nullptr;
    r.cursor = &table_;
    r.detail.find("row")->kind = ItemKind::Field;
    r.detail.find("row")->field = "ABREV";
    r.detail.find("row")->width = 70;
    // 140 wide against 70 for ABREV; the width test relies on this ratio of two.
    r.detail.addField("HORAS", 80, 2, 140, 16);
    r.columnTitles = {"Abrev", "Horas"};
  }
  // Members are destroyed in reverse order, so the cursor and the database go before the folder
  // that holds their files. The listing goes first of all, as its report points to table_.
  QTemporaryDir dir_;
  zel::dbf::Database db_;
  zel::dbf::Cursor table_;
  A5Listing listing_{0};
};

TEST_F(ListingWithNumbers, SpreadsheetKeepsTitlesWidthsAndNumbers) {
  const Document doc = *layoutReport(listing_.report);
  // One flag per column, in print order: ABREV is a character field and HORAS a numeric one. The
  // spreadsheet's choice between text and number cells below should agree with it.
  ASSERT_EQ(doc.numericColumns, (std::vector<bool>{false, true}));
  Saved f(doc, SaveFormat::Xlsx);
  const auto book = ReadXlsx(f.path);
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& s = book.sheets[0];
  EXPECT_EQ(s.name, QStringLiteral("Lista de profesores"));
  EXPECT_EQ(s.text(QStringLiteral("A1")), QStringLiteral("Abrev"));
  EXPECT_EQ(s.text(QStringLiteral("B1")), QStringLiteral("Horas"));
  // The titles take row 1, so the three records are in rows 2 to 4 and "007" is in A3.
  EXPECT_EQ(s.text(QStringLiteral("A3")), QStringLiteral("007"));  // a text field stays text
  EXPECT_FALSE(s.numbers.count(QStringLiteral("A3")));
  EXPECT_EQ(s.text(QStringLiteral("B2")), QStringLiteral("18"));
  EXPECT_TRUE(s.numbers.count(QStringLiteral("B2")));
  EXPECT_TRUE(s.numbers.count(QStringLiteral("B3")));
  EXPECT_EQ(s.text(QStringLiteral("B4")), QString());  // an empty number is left blank
  // Widths follow the printed columns: the second is twice the first.
  const QString sheet =
      QString::fromUtf8(zel::prueba::ZipEntry(f.path, QStringLiteral("xl/worksheets/sheet1.xml")));
  // The widths are read from the raw sheet XML. The pattern expects min, max and width in this
  // order and one-digit column numbers, which is enough for two columns.
  QRegularExpression col(QStringLiteral("<col min=\"(\\d)\" max=\"\\d\" width=\"([\\d.]+)\""));
  std::vector<double> widths;
  for (auto m = col.globalMatch(sheet); m.hasNext();)
    widths.push_back(m.next().captured(2).toDouble());
  ASSERT_EQ(widths.size(), 2u) << sheet.toStdString();
  // 140 / 70 gives 2; the margin of 0.2 allows for the change from printed units to character
  // widths.
  EXPECT_NEAR(widths[1] / widths[0], 2.0, 0.2);
}

TEST_F(ListingWithNumbers, WordProcessorTextAndXhtmlHoldTheRows) {
  const Document doc = *layoutReport(listing_.report);
  {
    Saved f(doc, SaveFormat::Odt);
    const auto odt = ReadOdt(f.path);
    ASSERT_TRUE(odt.wellFormed);
    // Without sheets the whole listing goes into a single table, and the page's own text, such as
    // "P.: 1", is kept as well.
    EXPECT_EQ(odt.tables, 1);
    EXPECT_TRUE(odt.paragraphs.contains(QStringLiteral("Horas")));
    EXPECT_TRUE(odt.paragraphs.contains(QStringLiteral("007")));
    EXPECT_TRUE(odt.paragraphs.contains(QStringLiteral("P.: 1")));
  }
  {
    Saved f(doc, SaveFormat::Txt);
    const QStringList lines = QString::fromUtf8(readAll(f.path)).split(QStringLiteral("\r\n"));
    // Seven lines at least: the report title, one more line that is not compared, the column
    // titles, the rule and three records.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Lista de profesores"));
    // Columns are as wide as their longest text, here the five letters of "Abrev" and "Horas",
    // with two spaces between. P3 has no hours, and its line ends without padding.
    EXPECT_EQ(lines.mid(2, 5),
              (QStringList{QStringLiteral("Abrev  Horas"), QStringLiteral("-----  -----"),
                           QStringLiteral("P1     18"), QStringLiteral("007    2"),
                           QStringLiteral("P3")}));
  }
  {
    Saved f(doc, SaveFormat::Xhtml);
    QXmlStreamReader xml(readAll(f.path));
    QStringList cells;
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement &&
          (xml.name() == u"td" || xml.name() == u"th"))
        cells << xml.readElementText();
    // The loop also ends when the parser meets an error, so without this check a broken file would
    // look like a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(cells, (QStringList{QStringLiteral("Abrev"), QStringLiteral("Horas"),
                                  QStringLiteral("P1"), QStringLiteral("18"), QStringLiteral("007"),
                                  QStringLiteral("2"), QStringLiteral("P3"), QString()}));
  }
}

TEST(TableFormats, WordProcessorDocumentHasATablePerTimetableAndAPageBreakBetween) {
  Saved f(timetables(), SaveFormat::Odt);
  const auto odt = ReadOdt(f.path);
  ASSERT_TRUE(odt.wellFormed);
  EXPECT_EQ(odt.tables, 2);
  // One break for two tables: it stands between them, not after each.
  EXPECT_EQ(odt.pageBreaks, 1);
  // Only the two-hour block spans rows, so a single value of 2 is found in the whole document.
  EXPECT_EQ(odt.rowSpans, QStringList{QStringLiteral("2")});
  for (const char* text : {"IES Sur", "2\u00BA B", "Lunes", "8:00", "MAT P1\n1A", "Recreo \u00E1"})
    EXPECT_TRUE(odt.paragraphs.contains(QString::fromUtf8(text))) << text;
}

TEST(TableFormats, PlainTextDrawsEachTimetableAsAGrid) {
  Saved f(timetables(), SaveFormat::Txt);
  const QString text = QString::fromUtf8(readAll(f.path));
  // Each column is as wide as its longest text plus a space on both sides: "10:00" gives 7 dashes,
  // "MAT P1" gives 8 and the break's text 10. The block's second line, "1A", lands beside 9:00
  // because the block runs on through that row.
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  // The block's two rows share one cell: no rule between them in its
  // column, and its lines run on through them.
  const QStringList expected = {
      QStringLiteral("IES Sur"),
      QStringLiteral("Horario - Grupo"),
      QString(),
      QStringLiteral("+-------+--------+----------+"),
      QStringLiteral("|       | Lunes  | Martes   |"),
      QStringLiteral("+-------+--------+----------+"),
      QStringLiteral("| 8:00  | MAT P1 |          |"),
      QStringLiteral("+-------+        +----------+"),
      QStringLiteral("| 9:00  | 1A     |          |"),
      QStringLiteral("+-------+--------+----------+"),
      QStringLiteral("| 10:00 |        | Recreo \u00E1 |"),
      QStringLiteral("+-------+--------+----------+"),
      QStringLiteral("MAT  Matem\u00E1ticas"),
  };
  // Only the first timetable is compared; the second one follows it in the same file.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(lines.mid(0, expected.size()), expected) << text.toStdString();
}

TEST(TableFormats, XhtmlIsWellFormedWithTheBlockSpanningItsRows) {
  Saved f(timetables(), SaveFormat::Xhtml);
  QXmlStreamReader xml(readAll(f.path));
  int tables = 0;
  QStringList spans, styles;
  QString root;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // The first start element is the root, so its namespace is kept and later elements leave it
    // alone.
    if (root.isEmpty()) root = xml.namespaceUri().toString();
    if (xml.name() == u"table") ++tables;
    // Cells that span a single row carry no rowspan attribute, so only the block is collected,
    // together with its colours.
    if (xml.name() == u"td" && xml.attributes().hasAttribute(QLatin1String("rowspan"))) {
      spans << xml.attributes().value(QLatin1String("rowspan")).toString();
      styles << xml.attributes().value(QLatin1String("style")).toString();
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(root, QStringLiteral("http://www.w3.org/1999/xhtml"));
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(spans, QStringList{QStringLiteral("2")});
  EXPECT_EQ(styles, QStringList{QStringLiteral("background-color:#80c0ff;color:#ffffff;")});
}

TEST(TableFormats, SvgSavesOneVectorPicturePerPage) {
  A5Listing listing(40);
  const Document doc = *layoutReport(listing.report);
  ASSERT_EQ(doc.pages.size(), 2u);
  Saved f(doc, SaveFormat::Svg);
  for (int n = 1; n <= 2; ++n) {
    const QString page = QString::fromStdString(pagePath(local(f.path), n));
    QSvgRenderer svg(page);
    ASSERT_TRUE(svg.isValid()) << n;
    EXPECT_NEAR(svg.viewBoxF().width(), doc.page.pageWidth(), 1);
    EXPECT_NEAR(svg.viewBoxF().height(), doc.page.pageHeight(), 1);
    // The page number is searched for in the raw bytes, so text has to be saved as text; letters
    // turned into outlines would not be found.
    EXPECT_TRUE(readAll(page).contains(QStringLiteral("P.: %1").arg(n).toUtf8()));
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pagePath(local(f.path), 3))));
}

TEST(TableFormats, AFailedSaveSaysWhyAndKeepsThePreviousFile) {
  QTemporaryDir dir;
  const Document doc = timetables();
  for (SaveFormat format :
       {SaveFormat::Xlsx, SaveFormat::Odt, SaveFormat::Txt, SaveFormat::Xhtml, SaveFormat::Svg}) {
    zel::ScriptedScreen screen;
    // The folder "no" is never created, so each format fails when it comes to write and has to
    // tell the user exactly once.
    const QString missing =
        dir.filePath(QStringLiteral("no/informe") + QLatin1String(formatInfo(format).suffix));
    EXPECT_FALSE(saveDocument(doc, local(missing), format));
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_NE(screen.messages()[0].text.find("No se ha podido guardar el informe en"),
              std::string::npos);
  }
  const QString kept = dir.filePath(QStringLiteral("horario.xlsx"));
  QFile previous(kept);
  ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
  previous.write("anterior");
  // Closed before the save, so that the old content is on disk and no open handle is in the way.
  previous.close();
  zel::ScriptedScreen screen;
  Document empty = doc;
  // The sheets stay but the pages are gone, which is enough to have the document refused. The
  // refusal has to come before the file already at the path is touched.
  empty.pages.clear();
  EXPECT_FALSE(saveDocument(empty, local(kept), SaveFormat::Xlsx));
  EXPECT_EQ(readAll(kept), QByteArray("anterior"));
}

TEST(TableFormats, EveryFormatHasAPlannersNameAndASuffixItIsKnownBy) {
  for (const SaveFormatInfo& info : saveFormats()) {
    EXPECT_FALSE(formatLabel(info.format).empty()) << info.name;
    // The suffix has to lead back to the same format, so two formats can't share one: the lookup
    // gives a single answer and the other format would fail.
    EXPECT_EQ(formatForPath(std::string("x") + info.suffix), info.format) << info.name;
  }
  EXPECT_EQ(formatLabel(SaveFormat::Xlsx), "Hoja de c\xE1lculo (Excel)");
}
