// Reading rows by position without moving the cursor, the notices that
// views subscribe to, and the disabled-controls count.
#include "DbfTestSupport.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using Strings = std::vector<std::string>;
using Notice = Cursor::Notice;

namespace {

class CursorViewsTest : public DbfTest {
 protected:
  void SetUp() override {
    DbfTest::SetUp();
    ASSERT_TRUE(db.createTable("prof",
                               {FieldDef::S("N"), FieldDef::C("ABREV", 10),
                                FieldDef::C("DEPART", 10), FieldDef::M("NOTA")},
                               {TagDef::on("N"), TagDef::on("ABREV"), TagDef::desc("DEPART")}));
    ASSERT_TRUE(c.open(db, "prof"));
    // N runs against the order of entry: T1 gets 30 and T30 gets 1, so record order and N order
    // cannot be mistaken for each other. Every third row is MAT, which makes the MAT values of N
    // 1, 4, 7 and so on up to 28.
    for (int i = 1; i <= 30; ++i) {
      ASSERT_TRUE(c.append());
      c.setFieldInt("N", 31 - i);
      c.setFieldString("ABREV", "T" + std::to_string(i));
      c.setFieldString("DEPART", i % 3 == 0 ? "MAT" : "LEN");
      ASSERT_TRUE(c.post()) << c.lastError();
    }
  }

  // What a walk of `cursor` gives, for comparison with the positions.
  static Strings walked(Cursor& cursor) { return column(cursor, "ABREV"); }

  // Positions start at 0 and count visible rows only. Each one is turned into a bookmark and read
  // through it, so the cursor itself does not move.
  static Strings byPosition(Cursor& cursor) {
    Strings out;
    for (int p = 0; p < cursor.rowCountInOrder(); ++p)
      out.push_back(cursor.fieldAsStringOf(cursor.bookmarkAt(p), "ABREV"));
    return out;
  }

  Cursor c;
};

}  // namespace

TEST_F(CursorViewsTest, PositionsFollowOrderRangeAndFilterWithoutMovingOrEvents) {
  Cursor view;
  ASSERT_TRUE(view.open(db, "prof"));
  ASSERT_TRUE(view.setIndex("N"));
  ASSERT_TRUE(view.setRange("5", "25"));
  ASSERT_TRUE(view.setFilter("DEPART = 'MAT' OR N > 20"));
  view.setFiltered(true);
  const Strings expected = walked(view);
  // Two empty lists would compare equal below and prove nothing.
  ASSERT_FALSE(expected.empty());
  // Visible in N order: 7, 10, 13, 16, 19 (MAT) and 21 to 25.
  ASSERT_TRUE(view.findKey("13"));
  // Row 13 is third among the visible rows, after 7 and 10, so its position is 2. Position and
  // bookmark are different numbers and must not be mixed.
  const Bookmark at = view.bookmark();
  // The listeners are attached after the walk and the search, since those do move the cursor and
  // would be counted.
  int events = 0;
  view.afterScroll = [&](Cursor&) { ++events; };
  view.onDataChange = [&](Cursor&, const std::string&) { ++events; };
  view.subscribe([&](Cursor&, Notice, const std::string&) { ++events; });

  EXPECT_EQ(byPosition(view), expected);
  EXPECT_EQ(view.positionOfRow(at), 2);
  EXPECT_EQ(view.bookmark(), at);
  EXPECT_EQ(events, 0);
  // Valid positions run from 0 to the count less one. Just outside either end the answer is
  // kNoBookmark.
  EXPECT_EQ(view.bookmarkAt(-1), kNoBookmark);
  EXPECT_EQ(view.bookmarkAt(view.rowCountInOrder()), kNoBookmark);
  EXPECT_TRUE(view.hasRange());
  EXPECT_EQ(view.rangeLow(), Strings{"5"});
  EXPECT_EQ(view.rangeHigh(), Strings{"25"});
}

TEST_F(CursorViewsTest, PositionsFollowWritesThroughAnotherCursorAndDescendingTags) {
  Cursor view;
  ASSERT_TRUE(view.open(db, "prof"));
  ASSERT_TRUE(view.setIndex("DEPART"));
  EXPECT_EQ(view.fieldAsStringOf(view.bookmarkAt(0), "DEPART"), "MAT");
  const std::uint64_t before = view.tableVersion();
  ASSERT_TRUE(c.setIndex("ABREV"));
  // T30 was the thirtieth row, so it is a MAT row and the last of its group. "ZZZ" sorts above
  // "MAT", which takes it to position 0 of the descending tag after the post.
  ASSERT_TRUE(c.findKey("T30"));
  ASSERT_TRUE(c.edit());
  c.setFieldString("DEPART", "ZZZ");
  c.setFieldString("NOTA", "pendiente");
  // A pending edit is not what the file holds.
  EXPECT_EQ(view.fieldAsStringOf(c.bookmark(), "DEPART"), "MAT");
  ASSERT_TRUE(c.post());
  // The version is what a view can compare to learn that the table has changed, even when the
  // write came through another cursor.
  EXPECT_NE(view.tableVersion(), before);
  EXPECT_EQ(view.fieldAsStringOf(view.bookmarkAt(0), "ABREV"), "T30");
  EXPECT_EQ(view.fieldAsStringOf(view.bookmarkAt(0), "NOTA"), "pendiente");
  // The posted row is still current in this cursor, so T30 is the one deleted; the other cursor's
  // positions must close the gap.
  ASSERT_TRUE(c.deleteRecord());
  EXPECT_EQ(view.rowCountInOrder(), 29);
  EXPECT_EQ(byPosition(view), walked(view));
  EXPECT_EQ(view.filePath(), c.filePath());
}

TEST_F(CursorViewsTest, NoticesReachEveryListener) {
  Cursor other;
  ASSERT_TRUE(other.open(db, "prof"));
  std::vector<Notice> first, second;
  const int a = c.subscribe([&](Cursor&, Notice n, const std::string&) { first.push_back(n); });
  const int b = c.subscribe([&](Cursor&, Notice n, const std::string& field) {
    second.push_back(n);
    if (n == Notice::FieldChanged) {
      EXPECT_EQ(field, "ABREV");
    }
  });
  ASSERT_TRUE(c.setIndex("ABREV"));
  ASSERT_TRUE(c.next());
  ASSERT_TRUE(c.edit());
  c.setFieldString("ABREV", "X");
  ASSERT_TRUE(c.post());
  ASSERT_TRUE(other.edit());  // a write through another cursor on the file
  other.setFieldString("DEPART", "FIS");
  ASSERT_TRUE(other.post());
  // In order: setIndex, next, the field set, then three notices for the post, with BeforePost
  // ahead of the write. edit() sends none. The last TableWritten comes from the other cursor,
  // whose write does not count as a move of this one.
  const std::vector<Notice> expected = {
      Notice::OrderChanged, Notice::RowChanged, Notice::FieldChanged, Notice::BeforePost,
      Notice::TableWritten, Notice::RowChanged, Notice::TableWritten};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
  c.unsubscribe(a);
  // Listener a has left, so its list keeps its seven entries, while b still hears the closing.
  c.close();
  EXPECT_EQ(first.size(), expected.size());
  EXPECT_EQ(second.back(), Notice::Closed);
  c.unsubscribe(b);  // the listeners' vectors die before the fixture's cursor
}

TEST_F(CursorViewsTest, ListenerMayUnsubscribeAnotherWhileNotified) {
  int calls = 0;
  // Declared before the first listener and captured by reference, because the number to
  // unsubscribe is known only after the second subscribe below.
  int second = 0;
  const int first = c.subscribe([&](Cursor& cursor, Notice, const std::string&) {
    ++calls;
    // Takes the other listener away in the middle of the round that was about to reach it. It must
    // be skipped in that same round, or its ADD_FAILURE fires.
    cursor.unsubscribe(second);
  });
  second = c.subscribe([&](Cursor&, Notice, const std::string&) { ADD_FAILURE(); });
  c.first();
  EXPECT_EQ(calls, 1);
  c.unsubscribe(first);
}

TEST_F(CursorViewsTest, LastEnableControlsSendsOneNotice) {
  int enabled = 0;
  const int id = c.subscribe([&](Cursor&, Notice n, const std::string&) {
    if (n == Notice::ControlsEnabled) ++enabled;
  });
  c.disableControls();
  // The calls nest: two disables need two enables, and the notice is sent when the count comes
  // back to zero. The extra enable must neither send another nor take the count below zero.
  c.disableControls();
  EXPECT_TRUE(c.controlsDisabled());
  c.enableControls();
  EXPECT_EQ(enabled, 0);
  c.enableControls();
  c.enableControls();  // one too many does nothing
  EXPECT_EQ(enabled, 1);
  EXPECT_FALSE(c.controlsDisabled());
  c.unsubscribe(id);
}
