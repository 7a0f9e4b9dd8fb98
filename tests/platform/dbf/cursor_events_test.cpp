// Record events with silent aborts, pending rows, and several cursors on one file.
#include "DbfTestSupport.h"
#include "platform/dbf/DbfFormat.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using Strings = std::vector<std::string>;

namespace {

class EventsTest : public DbfTest {
 protected:
  // Leaves two rows, 10 and 20, in N order. Several tests count from these two and rely on that
  // order for first() and next().
  void SetUp() override {
    DbfTest::SetUp();
    ASSERT_TRUE(db.createTable("prof",
                               {FieldDef::S("N"), FieldDef::S("ID"), FieldDef::C("ABREV", 10),
                                FieldDef::S("MAXHDIA"), FieldDef::C("CUAD1", 200)},
                               {TagDef::on("N"), TagDef::on("ABREV")}));
    ASSERT_TRUE(t.open(db, "prof"));
    addRows(t, {{{"N", "10"}, {"ABREV", "10"}}, {{"N", "20"}, {"ABREV", "20"}}});
    ASSERT_TRUE(t.setIndex("N"));
  }

  // Rows as the file on disk holds them now, read past the shared image.
  std::uint32_t rowsOnDisk() {
    const std::string bytes = zel::dbf::testing::readFile(db.tablePath("prof"));
    format::Layout layout;
    // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
    // The count from the header includes rows flagged as deleted, unlike recordCount() on the
    // cursor.
    EXPECT_TRUE(format::parseHeader(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    bytes.size(), "prof", layout));
    return layout.recordCount;
  }

  Cursor t;
};

}  // namespace

TEST_F(EventsTest, RowFilledOnlyByTheNewRecordEventIsDiscarded) {
  int calls = 0;
  // Values set inside this event do not count as a change by the caller: modified() stays false
  // afterwards, and that decides whether leaving the row discards or posts it.
  t.onNewRecord = [&](Cursor& c) {
    ++calls;
    c.setFieldInt("N", 30);
    c.setFieldString("CUAD1", std::string(200, '.'));
  };
  ASSERT_TRUE(t.append());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(t.state(), CursorState::Insert);
  EXPECT_FALSE(t.modified());
  EXPECT_EQ(t.fieldAsInt("N"), 30);
  t.first();  // leaving the untouched row
  EXPECT_EQ(t.state(), CursorState::Browse);
  EXPECT_EQ(t.recordCount(), 2);
  EXPECT_EQ(rowsOnDisk(), 2u);

  ASSERT_TRUE(t.append());
  ASSERT_TRUE(t.setFieldString("ABREV", "ANA"));  // the caller touches it
  // With N = 30 the new row is the last in N order, so next() has nowhere to go and may return
  // false; being at the end is then accepted. The row must be posted either way.
  ASSERT_TRUE(t.next() || t.eof());               // moving away posts it
  EXPECT_EQ(t.recordCount(), 3);
  EXPECT_EQ(rowsOnDisk(), 3u);
  ASSERT_TRUE(t.setIndex("ABREV"));
  ASSERT_TRUE(t.findKey("ANA"));
  // The event's own values are stored with the row once the caller has changed one field, so
  // defaults filled there are not lost.
  EXPECT_EQ(t.fieldAsInt("N"), 30);
  EXPECT_EQ(t.fieldAsString("CUAD1"), std::string(200, '.'));

  ASSERT_TRUE(t.append());
  t.close();  // a pending row dies with the cursor
  EXPECT_EQ(rowsOnDisk(), 3u);
}

TEST_F(EventsTest, NewRecordEventCanAbortAbandonOrPostTheRow) {
  // An abort inside the event makes append() itself fail and returns the cursor to browsing, with
  // no row added.
  t.onNewRecord = [](Cursor& c) { c.abort(); };
  EXPECT_FALSE(t.append());
  EXPECT_EQ(t.state(), CursorState::Browse);
  EXPECT_EQ(t.recordCount(), 2);

  // Abandoning as the capacity check does: go to the first row.
  t.onNewRecord = [](Cursor& c) { c.first(); };
  // Starting from row 20 makes the next checks mean something: N reads 10 only if the event's
  // first() really moved the cursor.
  t.last();
  EXPECT_TRUE(t.append()) << "the row was left, not refused";
  EXPECT_EQ(t.state(), CursorState::Browse);
  EXPECT_EQ(t.fieldAsInt("N"), 10);
  EXPECT_EQ(t.recordCount(), 2);

  // Posting inside the event, then putting the row back in edit.
  t.onNewRecord = [](Cursor& c) {
    c.setFieldInt("N", 30);
    c.setFieldString("ABREV", "30");
    ASSERT_TRUE(c.post());
    ASSERT_TRUE(c.edit());
  };
  // append() must respect the state the event left, so it returns with the posted row in edit
  // instead of putting it back in insert.
  ASSERT_TRUE(t.append());
  EXPECT_EQ(t.state(), CursorState::Edit);
  EXPECT_EQ(rowsOnDisk(), 3u);
  t.first();
  EXPECT_EQ(column(t, "ABREV"), (Strings{"10", "20", "30"}));

  // Switching the index inside the event settles the filled row first.
  t.onNewRecord = [](Cursor& c) {
    c.setFieldInt("N", 5);
    ASSERT_TRUE(c.setIndex("N"));
  };
  // Unlike first() after the append, a change of index inside the event posts the row although the
  // caller touched nothing. The total is 4: two from SetUp, one posted by the previous event and
  // this one.
  ASSERT_TRUE(t.append());
  EXPECT_EQ(t.state(), CursorState::Browse);
  EXPECT_EQ(t.fieldAsInt("N"), 5);
  EXPECT_EQ(t.recordCount(), 4);
}

TEST_F(EventsTest, BeforePostAbortKeepsTheRowInEdit) {
  int afterPosts = 0;
  t.beforePost = [](Cursor& c) {
    if (c.fieldAsString("ABREV").empty()) c.abort();
  };
  t.afterPost = [&](Cursor&) { ++afterPosts; };
  ASSERT_TRUE(t.append());
  ASSERT_TRUE(t.setFieldInt("N", 40));
  EXPECT_FALSE(t.post());
  EXPECT_EQ(t.lastError(), "") << "a silent abort";
  EXPECT_EQ(t.state(), CursorState::Insert);
  // Leaving a changed row posts it first, so the same beforePost refusal also stops navigation.
  // Filling ABREV below is what frees the cursor.
  EXPECT_FALSE(t.first()) << "navigation cannot leave the refused row";
  EXPECT_EQ(t.state(), CursorState::Insert);
  EXPECT_EQ(rowsOnDisk(), 2u);
  EXPECT_EQ(afterPosts, 0);
  ASSERT_TRUE(t.setFieldString("ABREV", "40"));
  ASSERT_TRUE(t.post());
  EXPECT_EQ(afterPosts, 1);
  EXPECT_EQ(rowsOnDisk(), 3u);

  t.first();
  ASSERT_TRUE(t.edit());
  ASSERT_TRUE(t.setFieldString("ABREV", ""));
  EXPECT_FALSE(t.post());
  EXPECT_EQ(t.state(), CursorState::Edit);
  // After a refused post the edit is still open with the blank ABREV in it; cancel() drops that
  // and reads "10" again.
  t.cancel();
  EXPECT_EQ(t.fieldAsString("ABREV"), "10") << "cancel restores the stored row";
}

TEST_F(EventsTest, BeforeDeleteAbortKeepsTheRow) {
  int afterDeletes = 0;
  t.beforeDelete = [](Cursor& c) {
    if (c.fieldAsString("ABREV") == "*") c.abort();
  };
  t.afterDelete = [&](Cursor&) { ++afterDeletes; };
  // 15 falls between 10 and 20 in N order, so the kept row "*" comes first in the final column
  // once row 10 is gone.
  addRows(t, {{{"N", "15"}, {"ABREV", "*"}}});
  ASSERT_TRUE(t.findKey("15"));
  EXPECT_FALSE(t.deleteRecord());
  EXPECT_EQ(t.recordCount(), 3);
  EXPECT_EQ(t.fieldAsString("ABREV"), "*");
  EXPECT_EQ(afterDeletes, 0);
  t.first();
  ASSERT_TRUE(t.deleteRecord());
  EXPECT_EQ(afterDeletes, 1);
  EXPECT_EQ(t.recordCount(), 2);
  EXPECT_EQ(column(t, "ABREV"), (Strings{"*", "20"}));
  const std::string bytes = zel::dbf::testing::readFile(db.tablePath("prof"));
  // The offset is a 32-byte header, five field descriptors of 32 bytes and one terminator byte: 32
  // + 160 + 1 = 193, the first byte of the first record. Row 10 was appended first, so it is that
  // record. A field added to the table moves this offset by 32.
  EXPECT_EQ(bytes[32 + 5 * 32 + 1], '*') << "the first record carries the deletion flag on disk";
}

TEST_F(EventsTest, ScrollAndDataChangeEvents) {
  Strings seen;
  t.afterScroll = [&](Cursor& c) { seen.push_back("scroll " + c.fieldAsString("N")); };
  t.onDataChange = [&](Cursor&, const std::string& field) { seen.push_back("change " + field); };
  t.first();
  t.next();
  t.next();  // at the end: no move, no event
  ASSERT_TRUE(t.edit());
  t.setFieldString("ABREV", "X");
  EXPECT_TRUE(t.post());
  // A move gives a scroll and then a change with an empty field name, meaning the whole row.
  // Setting a field names it, and the post reports the whole row again without a scroll. edit()
  // adds nothing to the list.
  EXPECT_EQ(seen,
            (Strings{"scroll 10", "change ", "scroll 20", "change ", "change ABREV", "change "}));
}

TEST_F(EventsTest, TwoCursorsOnOneFileSeeEachOthersPosts) {
  Cursor estruct;
  // The name is given in capitals and with its extension on purpose: it must lead to the same
  // table as "prof", or the two cursors would not see each other's rows.
  ASSERT_TRUE(estruct.open(db, "PROF.DBF"));
  ASSERT_TRUE(estruct.setIndex("ABREV"));
  // The two rows from SetUp leave MAXHDIA blank, so neither passes and the view starts empty.
  // Setting the expression and switching the filter on are separate calls.
  ASSERT_TRUE(estruct.setFilter("MAXHDIA > 3"));
  estruct.setFiltered(true);
  EXPECT_TRUE(estruct.isEmpty());

  ASSERT_TRUE(t.append());
  t.setFieldInt("N", 25);
  t.setFieldString("ABREV", "NUEVO");
  t.setFieldInt("MAXHDIA", 5);
  ASSERT_TRUE(t.post());
  // Three rows are live in the table, but recordCount() follows this cursor's filter and counts
  // the new one alone.
  EXPECT_EQ(estruct.recordCount(), 1);
  ASSERT_TRUE(estruct.findKey("NUEVO"));
  EXPECT_EQ(estruct.fieldAsInt("N"), 25);

  ASSERT_TRUE(estruct.edit());
  estruct.setFieldInt("MAXHDIA", 6);
  ASSERT_TRUE(estruct.post());
  ASSERT_TRUE(t.findKey("25"));
  EXPECT_EQ(t.fieldAsInt("MAXHDIA"), 6);

  t.first();  // 10, 20, 25 in N order
  ASSERT_TRUE(estruct.deleteRecord());
  EXPECT_TRUE(estruct.isEmpty());
  EXPECT_EQ(column(t, "N"), (Strings{"10", "20"}));
  EXPECT_EQ(rowsOnDisk(), 3u) << "deleted rows stay in the file, flagged";

  // Unlike a deletion, which left three records in the file, this takes the record count in the
  // header down to 0.
  ASSERT_TRUE(t.emptyTable());
  EXPECT_TRUE(estruct.isEmpty());
  EXPECT_FALSE(estruct.first());
  EXPECT_EQ(rowsOnDisk(), 0u);
}
