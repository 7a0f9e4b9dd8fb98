// Orders, key searches, ranges, bookmarks and movement of cursors.
#include "DbfTestSupport.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using Strings = std::vector<std::string>;

namespace {

class OrderTest : public DbfTest {
 protected:
  void SetUp() override {
    DbfTest::SetUp();
    ASSERT_TRUE(
        db.createTable("grup",
                       {FieldDef::S("N"), FieldDef::C("ABREV", 10), FieldDef::C("TURNO", 1),
                        FieldDef::C("NIVEL", 5), FieldDef::C("CURSO", 3), FieldDef::C("GRUPO", 1),
                        FieldDef::F("HORAS")},
                       {TagDef::on("N"), TagDef::on("ABREV"),
                        TagDef::expr("TNCG", "TURNO+NIVEL+CURSO+GRUPO"), TagDef::desc("HORAS")}));
    ASSERT_TRUE(c.open(db, "grup"));
    // The values are picked so that wrong orders show. 10, 9, 100, -5 and 20 sort differently as
    // text and as numbers; "1A" appears twice to test ties; the row with N = -5 has no HORAS, so a
    // blank key is present.
    addRows(c, {
                   {{"N", "10"},
                    {"ABREV", "2B"},
                    {"TURNO", "M"},
                    {"NIVEL", "ESO"},
                    {"CURSO", "2"},
                    {"GRUPO", "B"},
                    {"HORAS", "30"}},
                   {{"N", "9"},
                    {"ABREV", "1A"},
                    {"TURNO", "M"},
                    {"NIVEL", "ESO"},
                    {"CURSO", "1"},
                    {"GRUPO", "A"},
                    {"HORAS", "2.5"}},
                   {{"N", "100"},
                    {"ABREV", "BACH1"},
                    {"TURNO", "T"},
                    {"NIVEL", "BACH"},
                    {"CURSO", "1"},
                    {"GRUPO", "A"},
                    {"HORAS", "-1"}},
                   {{"N", "-5"},
                    {"ABREV", "1B"},
                    {"TURNO", "M"},
                    {"NIVEL", "ESO"},
                    {"CURSO", "1"},
                    {"GRUPO", "B"}},
                   {{"N", "20"},
                    {"ABREV", "1A"},
                    {"TURNO", "M"},
                    {"NIVEL", "BACH"},
                    {"CURSO", "1"},
                    {"GRUPO", "A"},
                    {"HORAS", "30"}},
               });
  }
  Cursor c;
};

}  // namespace

TEST_F(OrderTest, TagsOrderRows) {
  EXPECT_EQ(column(c, "ABREV"), (Strings{"2B", "1A", "BACH1", "1B", "1A"})) << "record order";
  // Compared as text, 9 would come last and 100 before 20.
  ASSERT_TRUE(c.setIndex("N"));
  EXPECT_EQ(column(c, "N"), (Strings{"-5", "9", "10", "20", "100"}))
      << "a numeric tag orders by value";
  // The tag was created as "ABREV"; the lower-case name must find it.
  ASSERT_TRUE(c.setIndex("abrev"));
  EXPECT_EQ(column(c, "N"), (Strings{"9", "20", "-5", "10", "100"}))
      << "equal keys keep record order";
  // The key joins the fields at their full widths, 1 + 5 + 3 + 1 characters. The shift leads, so
  // the four "M" rows come before BACH1, whose key starts with "T".
  ASSERT_TRUE(c.setIndex("TNCG"));
  EXPECT_EQ(column(c, "ABREV"), (Strings{"1A", "1A", "1B", "2B", "BACH1"}));
  EXPECT_EQ(column(c, "NIVEL"), (Strings{"BACH", "ESO", "ESO", "ESO", "BACH"}));
  // Rows 10 and 20 both hold 30 and still come in record order: descending reverses the keys, not
  // the order within a tie.
  ASSERT_TRUE(c.setIndex("HORAS"));
  EXPECT_EQ(column(c, "N"), (Strings{"10", "20", "9", "100", "-5"})) << "descending, blank last";
  ASSERT_TRUE(c.setIndex(""));
  EXPECT_EQ(column(c, "N"), (Strings{"10", "9", "100", "-5", "20"}));
  EXPECT_FALSE(c.setIndex("NADA"));
  EXPECT_NE(c.lastError().find("NADA"), std::string::npos);
  ASSERT_TRUE(c.setIndex("CURSO")) << "a field without a tag gets one on demand";
  EXPECT_EQ(column(c, "ABREV"), (Strings{"1A", "BACH1", "1B", "1A", "2B"}));
}

TEST_F(OrderTest, EditsAndAppendsKeepTheOrder) {
  ASSERT_TRUE(c.setIndex("N"));
  c.first();
  ASSERT_TRUE(c.edit());
  // Changing the key of the current row moves it from first place to between 20 and 100. The
  // cursor must move with it, so next() gives 100 and not 9.
  ASSERT_TRUE(c.setFieldInt("N", 50));
  ASSERT_TRUE(c.post());
  EXPECT_EQ(c.fieldAsString("ABREV"), "1B") << "the cursor follows the posted row";
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.fieldAsInt("N"), 100);
  addRows(c, {{{"N", "15"}, {"ABREV", "X"}}});
  EXPECT_EQ(c.fieldAsString("ABREV"), "X");
  EXPECT_EQ(column(c, "N"), (Strings{"9", "10", "15", "20", "50", "100"}));
  c.first();
  c.next();
  // The row deleted is 10, the second of 9, 10, 15, and so on. The cursor lands on 15 without a
  // call to next().
  ASSERT_TRUE(c.deleteRecord());
  EXPECT_EQ(c.fieldAsInt("N"), 15) << "after a deletion the next row is current";
  EXPECT_EQ(column(c, "N"), (Strings{"9", "15", "20", "50", "100"}));
  EXPECT_EQ(c.recordCount(), 5);
}

TEST_F(OrderTest, FirstLastNextPriorAndEnds) {
  ASSERT_TRUE(c.setIndex("N"));
  ASSERT_TRUE(c.first());
  EXPECT_TRUE(c.bof());
  EXPECT_FALSE(c.eof());
  EXPECT_FALSE(c.prior());
  EXPECT_EQ(c.fieldAsInt("N"), -5);
  // moveBy returns the rows really moved. From -5, three steps pass 9 and 10 and stop at 20; the
  // ten asked for next find a single row left, so the result is 1 and the end is raised.
  EXPECT_EQ(c.moveBy(3), 3);
  EXPECT_EQ(c.fieldAsInt("N"), 20);
  EXPECT_EQ(c.moveBy(10), 1);
  EXPECT_TRUE(c.eof());
  EXPECT_EQ(c.fieldAsInt("N"), 100) << "the last row stays current at the end";
  // Counted from row 100, which stayed current at the end: two back is 10. The end does not take
  // up a position of its own.
  EXPECT_EQ(c.moveBy(-2), -2);
  EXPECT_EQ(c.fieldAsInt("N"), 10);
  ASSERT_TRUE(c.last());
  EXPECT_TRUE(c.eof());
  EXPECT_EQ(c.fieldAsInt("N"), 100);
  std::vector<std::string> backwards;
  // Arriving at the first row through prior() does not raise bof(); the failed step after it does.
  // That is why the loop still collects -5.
  for (c.last(); !c.bof(); c.prior()) backwards.push_back(c.fieldAsString("N"));
  EXPECT_EQ(backwards, (Strings{"100", "20", "10", "9", "-5"}));
}

TEST_F(OrderTest, KeySearchAndNearest) {
  ASSERT_TRUE(c.setIndex("ABREV"));
  ASSERT_TRUE(c.findKey("1B"));
  EXPECT_EQ(c.fieldAsInt("N"), -5);
  ASSERT_TRUE(c.findKey("1A"));
  EXPECT_EQ(c.fieldAsInt("N"), 9) << "the first of equal keys";
  // findKey wants the whole key, so "1" does not match "1A". findNearest takes the first key not
  // before the one given, which is why the same "1" succeeds there.
  EXPECT_FALSE(c.findKey("1"));
  EXPECT_EQ(c.fieldAsInt("N"), 9) << "a failed search leaves the cursor";
  EXPECT_FALSE(c.findKey("ZZ"));
  ASSERT_TRUE(c.findNearest("1"));
  EXPECT_EQ(c.fieldAsString("ABREV"), "1A");
  ASSERT_TRUE(c.findNearest("1C"));
  EXPECT_EQ(c.fieldAsString("ABREV"), "2B");
  ASSERT_TRUE(c.findNearest("ZZ"));
  EXPECT_EQ(c.fieldAsString("ABREV"), "BACH1") << "past the end: the last row";

  ASSERT_TRUE(c.setIndex("TNCG"));
  // The list form takes the values without padding. The single string two lines below has to spell
  // the key out at full width: "M", "BACH " in five, "1  " in three and "A".
  ASSERT_TRUE(c.findKey(Strings{"M", "ESO", "2", "B"})) << "one value per key field";
  EXPECT_EQ(c.fieldAsString("ABREV"), "2B");
  ASSERT_TRUE(c.findKey("MBACH 1  A"));
  EXPECT_EQ(c.fieldAsString("ABREV"), "1A");
  EXPECT_FALSE(c.findKey(Strings{"M", "ESO", "3", "B"}));

  ASSERT_TRUE(c.setIndex("N"));
  ASSERT_TRUE(c.findKey("100"));
  EXPECT_EQ(c.fieldAsString("ABREV"), "BACH1");
  ASSERT_TRUE(c.findNearest("11"));
  EXPECT_EQ(c.fieldAsInt("N"), 20);
  // On a numeric tag the text must read as a number; otherwise the search fails with a message
  // instead of finding nothing quietly. The \xFA is "ú" in Latin-1, so the message is compared as
  // single bytes, not as UTF-8.
  EXPECT_FALSE(c.findKey("diez"));
  EXPECT_NE(c.lastError().find("no es un n\xFAmero"), std::string::npos);
  ASSERT_TRUE(c.setIndex("HORAS"));
  // The keys run 30, 30, 2.5, -1, blank. The first one that is not before 3 in that direction is
  // 2.5, although 30 would be the next one upwards.
  ASSERT_TRUE(c.findNearest("3"));
  EXPECT_DOUBLE_EQ(c.fieldAsDouble("HORAS"), 2.5) << "nearest follows a descending order";

  ASSERT_TRUE(c.setIndex(""));
  EXPECT_FALSE(c.findKey("1A")) << "no key search in record order";
}

TEST_F(OrderTest, RangesLimitTheRows) {
  ASSERT_TRUE(c.setIndex("N"));
  // Both ends belong to the range: rows 9 and 20 are in the result.
  ASSERT_TRUE(c.setRange("9", "20"));
  EXPECT_EQ(column(c, "N"), (Strings{"9", "10", "20"}));
  EXPECT_EQ(c.recordCount(), 3);
  EXPECT_FALSE(c.findKey("100")) << "outside the range";
  c.cancelRange();
  EXPECT_EQ(c.recordCount(), 5);
  ASSERT_TRUE(c.setIndex("ABREV"));
  ASSERT_TRUE(c.setRange("1A", "1A"));
  EXPECT_EQ(column(c, "N"), (Strings{"9", "20"}));
  // No key lies between "3" and "4". An empty range is not an error: setRange succeeds, the cursor
  // is at both ends at once and fields read as empty text.
  ASSERT_TRUE(c.setRange("3", "4"));
  EXPECT_TRUE(c.isEmpty());
  EXPECT_TRUE(c.eof() && c.bof());
  EXPECT_EQ(c.fieldAsString("ABREV"), "");
  ASSERT_TRUE(c.setIndex("HORAS"));
  // Low and high are given by value even though the tag runs downwards. The row with a blank HORAS
  // stays out, so a blank is not taken as 0.
  ASSERT_TRUE(c.setRange("0", "29"));
  EXPECT_EQ(column(c, "N"), (Strings{"9"})) << "a range on a descending tag";
  ASSERT_TRUE(c.setIndex(""));
  EXPECT_FALSE(c.setRange("a", "b"));
}

TEST_F(OrderTest, BookmarksReturnToTheRow) {
  ASSERT_TRUE(c.setIndex("ABREV"));
  ASSERT_TRUE(c.findKey("BACH1"));
  // The bookmark stands for the record, not for its place in the order, so it stops working once
  // the record is deleted. 999 is past the five records of the table.
  const Bookmark mark = c.bookmark();
  c.first();
  ASSERT_TRUE(c.gotoBookmark(mark));
  EXPECT_EQ(c.fieldAsString("ABREV"), "BACH1");
  ASSERT_TRUE(c.deleteRecord());
  EXPECT_FALSE(c.gotoBookmark(mark)) << "a deleted row";
  EXPECT_FALSE(c.gotoBookmark(999));
  EXPECT_FALSE(c.gotoBookmark(kNoBookmark));
}

// Tags are maintained row by row after they are built; a long run of random
// changes through two cursors must leave every order exactly sorted.
TEST_F(DbfTest, TagsStaySortedThroughRandomChanges) {
  ASSERT_TRUE(db.createTable("r", {FieldDef::S("N"), FieldDef::C("A", 2), FieldDef::C("B", 1)},
                             {TagDef::on("N"), TagDef::desc("A"), TagDef::expr("AB", "A+B")}));
  // Two cursors under different orders take turns writing, so a change made through one must also
  // reach the tags the other is using.
  Cursor w, v;
  ASSERT_TRUE(w.open(db, "r"));
  ASSERT_TRUE(v.open(db, "r"));
  ASSERT_TRUE(w.setIndex("N"));
  ASSERT_TRUE(v.setIndex("A"));
  // The fixed seed gives the same run each time, so a failing step can be repeated. Changing the
  // number of random() calls changes all the steps after it.
  unsigned seed = 12345;
  auto random = [&seed](int n) {
    // Unsigned arithmetic wraps by definition. The upper bits are used because the low bits of
    // such a generator repeat after short cycles.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
  };
  for (int step = 0; step < 1500; ++step) {
    Cursor& c = random(2) ? w : v;
    const int op = random(10);
    // Of the ten values, 0 to 4 append, 5 to 8 edit and 9 deletes. An empty cursor has to append,
    // which also keeps random(c.recordCount()) below from dividing by zero.
    if (op < 5 || c.isEmpty()) {
      ASSERT_TRUE(c.append());
    } else {
      c.first();
      c.moveBy(random(c.recordCount()));
      if (op == 9) {
        ASSERT_TRUE(c.deleteRecord());
        continue;
      }
      ASSERT_TRUE(c.edit());
    }
    // One time in four the field is left as it was, which in a new row means blank. N runs from
    // -10 to 39, and A and B take few letters, so ties are frequent.
    if (random(4)) c.setFieldInt("N", random(50) - 10);
    if (random(4)) c.setFieldString("A", std::string(1, static_cast<char>('a' + random(5))));
    c.setFieldString("B", std::string(1, static_cast<char>('a' + random(3))));
    ASSERT_TRUE(c.post()) << c.lastError();
    if (step % 100 != 99) continue;
    for (const char* tag : {"N", "A", "AB"}) {
      // A newly opened cursor reads the orders without disturbing the positions and indexes of the
      // two that write.
      Cursor check;
      ASSERT_TRUE(check.open(db, "r"));
      ASSERT_TRUE(check.setIndex(tag));
      int rows = 0;
      std::string previousKey;
      long long previousN = 0;
      Bookmark previousMark = kNoBookmark;
      for (check.first(); !check.eof(); check.next(), ++rows) {
        // -1000 lies below the lowest value written, -10, so the comparison holds only if blanks
        // come first in the N order.
        const long long n = check.isBlank("N") ? -1000 : check.fieldAsInt("N");
        // A is two characters wide and gets one letter, so the space stands for its padding: "c"
        // and "a" give "c a", as in the joined key.
        const std::string key = std::string(tag) == "AB"
                                    ? check.fieldAsString("A") + " " + check.fieldAsString("B")
                                    : check.fieldAsString("A");
        if (rows > 0) {
          bool tie = false;
          if (std::string(tag) == "N") {
            ASSERT_LE(previousN, n) << "step " << step;  // blank reads as the lowest
            tie = previousN == n;
          } else if (std::string(tag) == "A") {
            ASSERT_GE(previousKey, key) << "step " << step;
            tie = previousKey == key;
          } else {
            ASSERT_LE(previousKey, key) << "step " << step;
            tie = previousKey == key;
          }
          if (tie) {
            // Bookmarks grow with the record's place in the file, so within a tie they must rise
            // strictly. This holds for the descending tag too.
            ASSERT_LT(previousMark, check.bookmark()) << "equal keys in record order";
          }
        }
        previousKey = key;
        previousN = n;
        previousMark = check.bookmark();
      }
      // Sorted rows are not enough: a tag that lost an entry or held one twice would show here as
      // a different count.
      EXPECT_EQ(rows, w.recordCount());
    }
  }
}
