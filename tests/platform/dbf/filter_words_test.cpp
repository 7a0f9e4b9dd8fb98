// Filters by start, by contents and without regard to case, as the filter
// dialog writes them. Texts are Windows-1252 bytes.
#include "DbfTestSupport.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using Strings = std::vector<std::string>;

namespace {

// Fixture with one table of four people whose names mix upper, lower and accented letters, so that
// the same search gives different rows with and without UPPER(). rows() applies a filter, lists N
// and switches the filter off again.
class FilterWordsTest : public DbfTest {
 protected:
  void SetUp() override {
    DbfTest::SetUp();
    ASSERT_TRUE(db.createTable("prof",
                               {FieldDef::S("N"), FieldDef::C("ABREV", 10),
                                FieldDef::C("NOMBRE", 30), FieldDef::L("MARCA")},
                               {TagDef::on("N")}));
    ASSERT_TRUE(c.open(db, "prof"));
    addRows(c, {{{"N", "1"}, {"ABREV", "ANA"}, {"NOMBRE", "Ana P\xE9rez"}},
                {{"N", "2"}, {"ABREV", "JUAN"}, {"NOMBRE", "JUAN \xC1LVAREZ"}},
                {{"N", "3"}, {"ABREV", "O'B1"}, {"NOMBRE", "o'brien"}},
                {{"N", "4"}, {"ABREV", "MARIANA"}, {"NOMBRE", "Mariana"}}});
  }

  Strings rows(const std::string& filter) {
    EXPECT_TRUE(c.setFilter(filter)) << filter << ": " << c.lastError();
    c.setFiltered(true);
    Strings result = column(c, "N");
    c.setFiltered(false);
    return result;
  }

  Cursor c;
};

}  // namespace

TEST_F(FilterWordsTest, StartsContainsAndUpper) {
  struct Case {
    std::string filter;
    Strings expected;
  };
  // CONTAINS respects case by itself: 'an' finds only "Mariana", while under UPPER() it also finds
  // "Ana" and "JUAN". Case folding covers accented letters too, since \xE1 matches the stored
  // \xC1. An empty start matches each row, so N > 2 alone decides that case.
  const Case cases[] = {
      {"ABREV STARTS 'AN'", {"1"}},
      {"ABREV CONTAINS 'AN'", {"1", "2", "4"}},
      {"NOMBRE CONTAINS 'an'", {"4"}},
      {"UPPER(NOMBRE) CONTAINS 'an'", {"1", "2", "4"}},
      {"UPPER(NOMBRE) = 'juan \xE1lvarez'", {"2"}},
      {"upper ( NOMBRE ) starts 'O''B'", {"3"}},
      {"ABREV = " + quoteLiteral("O'B1"), {"3"}},
      {"ABREV STARTS '' AND N > 2", {"3", "4"}},
      {"NOT ABREV CONTAINS 'A'", {"3"}},
  };
  for (const Case& k : cases) EXPECT_EQ(rows(k.filter), k.expected) << k.filter;
}

TEST_F(FilterWordsTest, WordOperatorsNeedCharacterFieldsAndText) {
  // STARTS and CONTAINS take a character field and a quoted text, and UPPER() takes just the name
  // of a character field, closed before the operator.
  for (const char* bad : {"N STARTS '1'", "MARCA CONTAINS 'T'", "UPPER(N) = 1", "UPPER(ABREV = 'A'",
                          "UPPER() = 'A'", "ABREV STARTS", "ABREV CONTAINS 3", "UPPER(ABREV)"}) {
    EXPECT_FALSE(c.setFilter(bad)) << bad;
  }
  EXPECT_EQ(rows("ABREV = 'JUAN'"), Strings{"2"});  // a refused text left the filter usable
}
