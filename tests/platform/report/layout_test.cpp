/*
 * Lays out small A5 reports and checks the resulting document: how bands fall into pages and
 * columns, which drawing operations an item yields and which data rows are recorded. Rows come
 * from a need-data callback or, in the master-detail tests, from cursors over tables in a
 * temporary folder. For a row the layout asks for data first, then runs the band's hook, and then
 * places the band, so a hook can still change text, height or position. Expected coordinates are
 * worked out from margins, header height and band heights in 96-dpi pixels.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/dbf/Dbf.h"
#include "platform/report/Expression.h"
#include "platform/report/TextMetrics.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel::report;
using zel::report::testing::A5Listing;
using zel::report::testing::countOps;

namespace {

// Keeps the text operations of an item in drawing order; an item with a background or frame also
// yields a box, which has no text to compare.
std::vector<QString> textsOf(const Page& page, const std::string& item) {
  std::vector<QString> out;
  for (const DrawOp* op : page.opsOf(item))
    if (op->kind == DrawOp::Kind::Text) out.push_back(op->text);
  return out;
}

}  // namespace

TEST(ReportLayout, A5ListingOf70RowsMakesThreePagesOf32_32_6) {
  A5Listing listing(70);
  // The body is 190 mm, about 718.1 pixels; less the 75 of the header, 643.1 / 20 gives 32 whole
  // rows. The page counts below rest on this.
  ASSERT_EQ(listing.rowsPerPage(), 32);
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->pages.size(), 3u);
  EXPECT_EQ(countOps(doc->pages[0], "row"), 32);
  EXPECT_EQ(countOps(doc->pages[1], "row"), 32);
  EXPECT_EQ(countOps(doc->pages[2], "row"), 6);
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(textsOf(doc->pages[n - 1], "page"),
              std::vector<QString>{QStringLiteral("P.: %1").arg(n)});

  // Rows stack under the page header, 20 pixels apart; page 2 starts again at the top.
  const double top = mmToPixels(10) + 75;
  // Row 33 is the first one after the 32 of page 1.
  const DrawOp* first = doc->pages[1].findText(QStringLiteral("33"));
  ASSERT_NE(first, nullptr);
  // The 2 and the 5 added here are the label's own offsets inside its band.
  EXPECT_DOUBLE_EQ(first->rect.top(), top + 2);
  EXPECT_DOUBLE_EQ(first->rect.left(), mmToPixels(10) + 5);
  EXPECT_DOUBLE_EQ(doc->pages[1].findText(QStringLiteral("34"))->rect.top(), top + 22);
  EXPECT_EQ(doc->rows.size(), 70u);
  // A recorded row holds the detail cells; the page number in the header is not among them.
  EXPECT_EQ(doc->rows[69], std::vector<std::string>{"70"});
}

TEST(ReportLayout, NeedDataReportStopsWhenTheCallbackHasNoMoreRows) {
  A5Listing listing(5);
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  // The refused call counts too, and the callback is not asked again after it.
  EXPECT_EQ(listing.asked, 6);  // five rows, then "no more"
  ASSERT_EQ(doc->pages.size(), 1u);
  EXPECT_EQ(countOps(doc->pages[0], "row"), 5);
}

TEST(ReportLayout, EmptyReportHasNoPageUnlessPrintWhenEmpty) {
  A5Listing listing(0);
  EXPECT_TRUE(layoutReport(listing.report)->pages.empty());
  // The same report can be laid out twice because its beforePrint hook sets the counters back to
  // 0.
  listing.report.printWhenEmpty = true;
  const auto doc = layoutReport(listing.report);
  ASSERT_EQ(doc->pages.size(), 1u);
  // The page printed for an empty report still carries its page header.
  EXPECT_NE(doc->pages[0].findText(QStringLiteral("P.: 1")), nullptr);
}

TEST(ReportLayout, SuppressedBandTakesNoRoomAndHooksSetHeights) {
  A5Listing listing(4);
  // This replaces the listing's own hook. The returned false drops row 2, yet detailNumber() has
  // counted it, so the next row is 3 and not 2 again.
  listing.report.detail.beforePrint = [&](Band& band, RunControl& run) {
    band.find("row")->text = std::to_string(run.detailNumber());
    band.height = run.detailNumber() == 3 ? 40 : 20;
    return run.detailNumber() != 2;
  };
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  const Page& page = doc->pages[0];
  EXPECT_EQ(page.findText(QStringLiteral("2")), nullptr);
  const double y1 = page.findText(QStringLiteral("1"))->rect.top();
  // Row 3 sits directly under row 1, as the dropped band takes no height. Row 3 is 40 high, which
  // puts row 4 at 20 + 40 = 60 below row 1.
  EXPECT_DOUBLE_EQ(page.findText(QStringLiteral("3"))->rect.top(), y1 + 20);
  EXPECT_DOUBLE_EQ(page.findText(QStringLiteral("4"))->rect.top(), y1 + 60);
  // A dropped band leaves no recorded row either.
  EXPECT_EQ(doc->rows.size(), 3u);
}

TEST(ReportLayout, TwoPageColumnsWithAGapAndANewColumnRequest) {
  A5Listing listing(40);
  listing.report.page.columns = 2;
  listing.report.page.columnGap = 5;
  listing.report.detail.beforePrint = [&](Band& band, RunControl& run) {
    band.find("row")->text = std::to_string(run.detailNumber());
    // Asked from the band's own hook, the break applies to this very row, not to the next one.
    if (run.detailNumber() == 3) run.newColumn();
    return true;
  };
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  const PageSetup& p = listing.report.page;
  // The gap is taken off once before halving: 128 mm less 5 mm leaves two columns of 61.5 mm.
  const double width = (p.bodyWidth() - mmToPixels(5)) / 2;
  EXPECT_DOUBLE_EQ(p.columnWidth(), width);
  const double left = mmToPixels(10);
  const double top = mmToPixels(10) + 75 + 2;
  const Page& page = doc->pages[0];
  EXPECT_DOUBLE_EQ(page.findText(QStringLiteral("2"))->rect.left(), left + 5);
  // Row 3 asked for a new column: it heads the second column.
  const DrawOp* third = page.findText(QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(third->rect.left(), left + width + mmToPixels(5) + 5);
  EXPECT_DOUBLE_EQ(third->rect.top(), top);
  // 32 rows fill the second column (3 to 34); row 35 starts page 2.
  EXPECT_EQ(countOps(page, "row"), 34);
  ASSERT_EQ(doc->pages.size(), 2u);
  // Page 2 begins in its first rows at the same height as any column, right under the page header.
  EXPECT_DOUBLE_EQ(doc->pages[1].findText(QStringLiteral("35"))->rect.top(), top);
  // The page header spans the page, not a column.
  EXPECT_EQ(countOps(doc->pages[1], "page"), 1);
}

TEST(ReportLayout, NewPageFromNeedDataMovesTheNextBandAndNeverLeavesEmptyPages) {
  A5Listing listing(6);
  // The request comes before the band of this row is placed, so row 4 itself opens page 2 and the
  // six rows split 3 and 3. On row 1 the page is still fresh, and the request has no effect.
  listing.report.needData = [&](RunControl& run) {
    if (listing.supplied >= listing.rows) return false;
    ++listing.supplied;
    if (listing.supplied == 1 || listing.supplied == 4) run.newPage();  // row 1: nothing to leave
    return true;
  };
  const auto doc = layoutReport(listing.report);
  ASSERT_EQ(doc->pages.size(), 2u);
  EXPECT_EQ(countOps(doc->pages[0], "row"), 3);
  EXPECT_EQ(countOps(doc->pages[1], "row"), 3);
  EXPECT_NE(doc->pages[1].findText(QStringLiteral("4")), nullptr);
}

TEST(ReportLayout, PageWithoutRoomForOneDetailBandIsRefused) {
  // Margins are in millimetres, band heights in pixels. The 700-pixel header leaves 718.1 - 700 =
  // 18.1 pixels, just short of a 20-pixel band; the 700-pixel band exceeds the 643.1 left under
  // the normal header.
  struct Case {
    double marginTop, marginBottom, header, detail;
    bool refused;
  };
  const Case cases[] = {
      {10, 10, 75, 20, false},
      {100, 105, 0, 20, true},  // 5 mm of paper left: less than a 20-pixel band
      {10, 10, 700, 20, true},  // the page header eats the page
      {10, 10, 75, 700, true},  // the detail band is taller than the room left
  };
  for (const Case& c : cases) {
    // A new screen per case, so that messages of an earlier case are not counted.
    zel::ScriptedScreen screen;
    A5Listing listing(3);
    listing.report.page.marginTop = c.marginTop;
    listing.report.page.marginBottom = c.marginBottom;
    listing.report.pageHeader.height = c.header;
    listing.report.detail.height = c.detail;
    const auto doc = layoutReport(listing.report);
    EXPECT_EQ(!doc.has_value(), c.refused) << c.marginTop << " " << c.header << " " << c.detail;
    EXPECT_EQ(screen.messages().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      // The refusal comes before the first request for data, so a callback with side effects has
      // not run.
      EXPECT_EQ(listing.asked, 0);
    }
  }
}

TEST(ReportLayout, BandTallerThanAPageAtRunTimeIsCutToOnePage) {
  A5Listing listing(3);
  // The designed height of 20 passes the room check made before printing; the hook raises it
  // afterwards. The layout then cuts the band instead of refusing the report, and since it fills
  // the page, three rows make three pages.
  listing.report.detail.beforePrint = [](Band& band, RunControl&) {
    band.height = 5000;
    band.find("row")->top = 1000;  // below the cut: not printed
    return true;
  };
  listing.report.detail.addLabel("top", 0, 0, 50, 16).name = "top";
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->pages.size(), 3u);
  for (const Page& page : doc->pages) {
    // The label at the top of the band survives the cut, while the one at 1000 lies past the 643
    // pixels of room.
    EXPECT_EQ(countOps(page, "top"), 1);
    EXPECT_EQ(countOps(page, "row"), 0);
  }
}

TEST(ReportLayout, LabelsAreClippedToTheColumnWidth) {
  struct Case {
    double left, width;
    bool enabled;
    double clippedWidth;
  };
  // The limit is 50. An item from 40 to 60 keeps 10 pixels. One starting exactly at 50 stays
  // enabled with width 0; one starting beyond it is switched off as well.
  const Case cases[] = {
      {10, 20, true, 20},  // inside
      {40, 20, true, 10},  // crosses the clip width: ends at it
      {50, 20, true, 0},   // starts at the clip width: nothing left
      {60, 20, false, 0},  // starts past it: off, width 0
  };
  for (const Case& c : cases) {
    Item item;
    item.left = c.left;
    item.width = c.width;
    clipToWidth(item, 50);
    EXPECT_EQ(item.enabled, c.enabled) << c.left;
    EXPECT_DOUBLE_EQ(item.width, c.clippedWidth) << c.left;
  }
  // A clipped-out label prints nothing, even when a hook switches it on.
  A5Listing listing(1);
  Item& far = listing.report.detail.addLabel("lejos", 500, 2, 50, 16);
  far.name = "far";
  // The column is 128 mm, about 484 pixels, so a label at 500 starts past it and gets width 0.
  // That zero width is what still keeps it off the page once enabled is set again.
  clipToWidth(far, listing.report.page.columnWidth());
  far.enabled = true;
  const auto doc = layoutReport(listing.report);
  EXPECT_EQ(countOps(doc->pages[0], "far"), 0);
}

TEST(ReportLayout, ItemsDrawInFrontAndBackOrderWithFramesAndBackgrounds) {
  A5Listing listing(1);
  Band& band = listing.report.detail;
  Item& shape = band.addShape(0, 0, 100, 20);
  shape.name = "shape";
  shape.fill = FillStyle::Cross;
  shape.pen = PenStyle::Dotted;
  // The shape was added after the label and would be drawn over it; sending it to the back puts it
  // first.
  band.sendToBack(shape);
  Item& label = *band.find("row");
  label.opaque = true;
  label.background = QColor(0xC0, 0xC0, 0xC0);
  label.frame = Frame{true, false, false, true};
  const auto doc = layoutReport(listing.report);
  std::vector<std::string> order;
  // The page header's item is left out, so the list holds the detail band alone.
  for (const DrawOp& op : doc->pages[0].ops)
    if (op.item != "page") order.push_back(op.item);
  // An opaque, framed label yields two operations: its box first, then its text, so that the
  // background does not cover the words.
  EXPECT_EQ(order, (std::vector<std::string>{"shape", "row", "row"}));
  // These are pointers into the document's page, valid while doc lives.
  const auto ops = doc->pages[0].opsOf("row");
  EXPECT_EQ(ops[0]->kind, DrawOp::Kind::Box);
  EXPECT_EQ(ops[0]->fill, FillStyle::Solid);
  EXPECT_EQ(ops[0]->fillColor, QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(ops[0]->sides.left && ops[0]->sides.bottom && !ops[0]->sides.top);
  EXPECT_EQ(ops[1]->kind, DrawOp::Kind::Text);
  const DrawOp* box = doc->pages[0].opsOf("shape")[0];
  EXPECT_EQ(box->pen, PenStyle::Dotted);
  EXPECT_EQ(box->fill, FillStyle::Cross);

  // The order is read again at each layout, so moving the shape changes the next document and not
  // the one already made.
  band.bringToFront(shape);
  const auto again = layoutReport(listing.report);
  EXPECT_EQ(again->pages[0].ops.back().item, "shape");
}

TEST(ReportLayout, SystemDataPrintsPageDetailNumberDateAndTime) {
  A5Listing listing(3);
  // A fixed print time makes the output predictable. The 5th of March shows that the day comes
  // first, and 9:07:02 that single digits are padded with a zero.
  listing.report.printedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
  Band& band = listing.report.detail;
  // The prefix holds a single-byte character, \xBA, which has to come out as the º of the expected
  // text.
  band.addSystemData(SystemDataKind::DetailNumber, "N\xBA ", 300, 2, 80, 16).name = "num";
  band.addSystemData(SystemDataKind::Date, "", 400, 2, 80, 16).name = "date";
  band.addSystemData(SystemDataKind::Time, "", 480, 2, 60, 16).name = "time";
  const auto doc = layoutReport(listing.report);
  EXPECT_EQ(textsOf(doc->pages[0], "num"),
            (std::vector<QString>{QStringLiteral("Nº 1"), QStringLiteral("Nº 2"),
                                  QStringLiteral("Nº 3")}));
  EXPECT_EQ(textsOf(doc->pages[0], "date")[0], QStringLiteral("05/03/2024"));
  EXPECT_EQ(textsOf(doc->pages[0], "time")[0], QStringLiteral("09:07:02"));
}

TEST(ReportLayout, ExpressionsJoinFieldsAndLiterals) {
  struct Case {
    const char* expression;
    std::vector<ExpressionTerm> terms;
  };
  // Spaces outside quotes are dropped and those inside are kept. Either quote mark opens a
  // literal, a plus sign inside one does not split it, and a literal left open runs to the end of
  // the expression.
  const Case cases[] = {
      {"TURNO+' - '+NIVEL", {{false, "TURNO"}, {true, " - "}, {false, "NIVEL"}}},
      {"TURNO+ ' - '+NIVEL", {{false, "TURNO"}, {true, " - "}, {false, "NIVEL"}}},
      {"TURNO+\"  \"+ NIVEL ", {{false, "TURNO"}, {true, "  "}, {false, "NIVEL"}}},
      {"'a+b'+X", {{true, "a+b"}, {false, "X"}}},
      {"X+'sin cierre", {{false, "X"}, {true, "sin cierre"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto terms = parseExpression(c.expression);
    ASSERT_EQ(terms.size(), c.terms.size()) << c.expression;
    for (std::size_t i = 0; i < terms.size(); ++i) {
      EXPECT_EQ(terms[i].literal, c.terms[i].literal) << c.expression;
      EXPECT_EQ(terms[i].text, c.terms[i].text) << c.expression;
    }
  }
  // With a null second argument the fields give empty text, and the literal between them remains.
  EXPECT_EQ(evaluateExpression("TURNO+' - '+NIVEL", nullptr), " - ");
}

// Fixture with a master table of groups and a lines table of subjects, joined on the group code.
// Cursors are declared after the database and the folder, so they are destroyed before them, and
// the folder goes last.
class MasterDetail : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = zel::dbf::Database(dir_.path().toStdString());
    using zel::dbf::FieldDef;
    using zel::dbf::TagDef;
    ASSERT_TRUE(db_.createTable(
        "grup", {FieldDef::C("ABREV", 6), FieldDef::C("TURNO", 4), FieldDef::C("NIVEL", 5)},
        {TagDef::on("ABREV")}));
    ASSERT_TRUE(db_.createTable("asig", {FieldDef::C("GRUP", 6), FieldDef::C("ASIG", 10)},
                                {TagDef::on("GRUP"), TagDef::on("ASIG")}));
    ASSERT_TRUE(master_.open(db_, "grup"));
    ASSERT_TRUE(lines_.open(db_, "asig"));
    for (auto [abrev, turno, nivel] :
         {std::tuple{"1A", "M", "ESO"}, {"1B", "T", "ESO"}, {"2A", "M", "BACH"}}) {
      ASSERT_TRUE(master_.append());
      master_.setFieldString("ABREV", abrev);
      master_.setFieldString("TURNO", turno);
      master_.setFieldString("NIVEL", nivel);
      ASSERT_TRUE(master_.post());
    }
    // Lines are stored out of group order, so a correct listing has to come from the index. The
    // group "1AB" begins with "1A" and shows that the whole key must match, not just its
    // beginning.
    for (auto [grup, asig] : {std::pair{"2A", "FIS"}, {"1A", "MAT"}, {"1A", "LEN"}, {"1AB", "X"}}) {
      ASSERT_TRUE(lines_.append());
      lines_.setFieldString("GRUP", grup);
      lines_.setFieldString("ASIG", asig);
      ASSERT_TRUE(lines_.post());
    }
    // The master's value is looked up in whichever index is active on the lines, so GRUP has to be
    // set before layout.
    ASSERT_TRUE(lines_.setIndex("GRUP"));
  }

  // Turns the listing into a cursor-driven master with one sub-detail. The callback is removed so
  // that rows come from the cursor, and the band hook because it would overwrite the expression's
  // text with the row counter.
  void build(A5Listing& listing) {
    Report& r = listing.report;
    r.needData = nullptr;
    r.detail.beforePrint = nullptr;
    r.cursor = &master_;
    r.detail.find("row")->kind = ItemKind::Expression;
    r.detail.find("row")->field = "ABREV+': '+TURNO+' - '+NIVEL";
    auto& sub = r.addSubDetail();
    sub.cursor = &lines_;
    sub.masterField = "ABREV";
    sub.band.height = 24;
    sub.band.addField("ASIG", 30, 2, 100, 16).name = "asig";
    sub.footer.height = 17;
    sub.footer.addLabel("fin", 0, 0, 40, 16).name = "footer";
  }

  QTemporaryDir dir_;
  zel::dbf::Database db_;
  zel::dbf::Cursor master_, lines_;
};

TEST_F(MasterDetail, SubDetailListsOnlyTheRowsOfItsMasterKey) {
  A5Listing listing(0);
  build(listing);
  ASSERT_TRUE(master_.setIndex("ABREV"));
  // Leaves the master on the middle record to show that the layout starts from the first one
  // anyway and comes back here afterwards.
  ASSERT_TRUE(master_.findKey("1B"));
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  using Row = std::vector<std::string>;
  EXPECT_EQ(doc->rows,
            (std::vector<Row>{
                {"1A: M - ESO"}, {"MAT"}, {"LEN"}, {"1B: T - ESO"}, {"2A: M - BACH"}, {"FIS"}}));
  // A master without rows prints its band alone: no footer after 1B.
  const Page& page = doc->pages[0];
  EXPECT_EQ(countOps(page, "footer"), 2);
  // With no lines and no footer after 1B, 2A follows one 20-pixel band below.
  const double y1B = page.findText(QStringLiteral("1B: T - ESO"))->rect.top();
  EXPECT_DOUBLE_EQ(page.findText(QStringLiteral("2A: M - BACH"))->rect.top(), y1B + 20);
  const double yLen = page.findText(QStringLiteral("LEN"))->rect.top();
  // Taking off the label offset of 2 gives the top of LEN's band; its height of 24 and the
  // footer's 17 lead to the next master band, where the label again sits 2 down.
  EXPECT_DOUBLE_EQ(y1B, yLen - 2 + 24 + 17 + 2);
  // The cursors are left as they were: master on 1B, lines without a range.
  EXPECT_EQ(master_.fieldAsString("ABREV"), "1B");
  // All four lines count again, so the restriction to one group has been lifted.
  EXPECT_EQ(lines_.recordCount(), 4);
}

TEST_F(MasterDetail, MasterHookMaySwitchTheLinesIndexBeforeTheyAreRestricted) {
  A5Listing listing(0);
  build(listing);
  // The lines are keyed on the subject: the master "MAT" would list line MAT.
  listing.report.detail.beforePrint = [&](Band&, RunControl&) {
    // The hook has to run before the lines are looked up. With GRUP for all the masters, 2A would
    // add FIS and the total would be six rows.
    EXPECT_TRUE(lines_.setIndex(master_.fieldAsString("ABREV") == "1A" ? "GRUP" : "ASIG"));
    return true;
  };
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->rows.size(), 5u);  // 1A with LEN, MAT; 1B and 2A match no subject
}

// A master whose lines run past the page is printed again above the lines
// that continue it, and the hooks see the room left in the column.
TEST(ReportLayout, AMasterCutAcrossPagesIsRepeatedAboveItsLines) {
  A5Listing listing(2);
  std::vector<double> sitio;
  double fresco = 0;
  // A copy of the listing's hook, taken before it is replaced, so that the new hook can call it
  // without calling itself.
  const auto maestro = listing.report.detail.beforePrint;
  listing.report.detail.beforePrint = [&](Band& band, RunControl& run) {
    sitio.push_back(run.roomLeft());
    fresco = run.freshRoom();
    return maestro(band, run);
  };
  SubDetail& lineas = listing.report.addSubDetail();
  lineas.repeatMasterOnBreak = true;
  lineas.band.height = 20;
  lineas.band.addLabel("", 5, 2, 100, 16).name = "line";
  int n = 0;
  // The callback serves both masters: after 40 lines it resets its counter as it says "no more",
  // and the second master starts again at L1.
  lineas.needData = [&](RunControl&) {
    if (n == 40) {
      n = 0;
      return false;
    }
    lineas.band.find("line")->text = "L" + std::to_string(++n);
    return true;
  };
  const auto doc = layoutReport(listing.report);
  ASSERT_TRUE(doc);
  ASSERT_GE(doc->pages.size(), 3u);
  const int porPagina = static_cast<int>(listing.rowsPerPage());
  EXPECT_EQ(textsOf(doc->pages[0], "row"), std::vector<QString>{QStringLiteral("1")});
  EXPECT_EQ(textsOf(doc->pages[1], "row").front(), QStringLiteral("1")) << "repeated on top";
  // Page 1 holds the master and 31 lines, 32 bands in all, so page 2 goes on with L32 under the
  // repeated master.
  EXPECT_EQ(textsOf(doc->pages[1], "line").front(), QStringLiteral("L%1").arg(porPagina))
      << "the lines go on where they stopped";
  EXPECT_EQ(doc->rows.size(), 2u + 80u) << "a repeated master is no new row";
  // The hook ran once per master; repeating the band on a later page does not call it again.
  ASSERT_EQ(sitio.size(), 2u);
  EXPECT_DOUBLE_EQ(sitio[0], fresco) << "the first master finds a fresh page";
  // The second master comes after the repeated band and lines L32 to L40 on page 2, ten bands or
  // 200 pixels down.
  EXPECT_LT(sitio[1], fresco);
}
