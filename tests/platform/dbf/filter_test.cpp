// Filters: the forms the program writes, quoted values, malformed texts.
#include "DbfTestSupport.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using Strings = std::vector<std::string>;

namespace {

// Fixture with two tables: c on "asig", whose six rows are told apart by N, and p on a table
// without N that has a logical and a decimal field. rows() applies a filter and returns the
// visible rows by N or, for p, by ABREV. Rows 4 and 5 hold quotes in ASIG to test literals.
// NCONFLEX is filled in only three rows and NIVELCON in none, which gives blanks to compare with.
class FilterTest : public DbfTest {
 protected:
  void SetUp() override {
    DbfTest::SetUp();
    ASSERT_TRUE(
        db.createTable("asig", zel::dbf::testing::asigFields(), zel::dbf::testing::asigTags()));
    ASSERT_TRUE(db.createTable("AsigCurPl",
                               {FieldDef::C("NIVCUR", 8), FieldDef::C("ABREV", 10),
                                FieldDef::L("MARCA"), FieldDef::F("THORAS")},
                               {}));
    ASSERT_TRUE(c.open(db, "asig"));
    addRows(c, {
                   {{"N", "1"}, {"ASIG", "MAT"}, {"GRUP", "1A"}, {"NCONFLEX", "005"}},
                   {{"N", "2"}, {"ASIG", "MAT"}, {"GRUP", "1B"}},
                   {{"N", "3"}, {"ASIG", "LEN"}, {"GRUP", "1A"}, {"NCONFLEX", "005"}},
                   {{"N", "4"}, {"ASIG", "O'NEILL"}, {"GRUP", "1A"}},
                   {{"N", "5"}, {"ASIG", "X'OR'1'='1"}, {"GRUP", "2A"}},
                   {{"N", "6"}, {"ASIG", "ING"}, {"GRUP", "2A"}, {"NCONFLEX", "12"}},
               });
    ASSERT_TRUE(p.open(db, "asigcurpl"));
    addRows(p, {
                   {{"NIVCUR", "1ESO"}, {"ABREV", "MAT"}, {"MARCA", "T"}, {"THORAS", "4.5"}},
                   {{"NIVCUR", "2ESO"}, {"ABREV", "MAT"}, {"MARCA", "F"}, {"THORAS", "3"}},
                   {{"NIVCUR", "1ESO"}, {"ABREV", "LEN"}},
               });
  }

  Strings rows(Cursor& cursor, const std::string& filter) {
    EXPECT_TRUE(cursor.setFilter(filter)) << filter << ": " << cursor.lastError();
    // Setting the text and switching the filter on are separate steps. It is switched off again
    // below so that the next call starts from an unfiltered cursor.
    cursor.setFiltered(true);
    // A negative fieldIndex means the table has no such field, so p is listed by ABREV.
    Strings result = column(cursor, cursor.fieldIndex("N") >= 0 ? "N" : "ABREV");
    cursor.setFiltered(false);
    return result;
  }

  Cursor c, p;
};

}  // namespace

TEST_F(FilterTest, FormsThatTheProgramWrites) {
  struct Case {
    std::string filter;
    Strings expected;
  };
  // Character fields compare as text: '005' is not '5', but trailing spaces do not count. A number
  // field also takes a quoted number. NOT binds tighter than AND: GRUP <> '1A' leaves rows 2, 5
  // and 6, and NOT ASIG = 'ING' then drops only row 6.
  const Case cases[] = {
      {"ASIG='MAT' AND GRUP='1A'", {"1"}},
      {"NCONFLEX='005'", {"1", "3"}},
      {"NCONFLEX = '5'", {}},
      {"GRUP = '1A' or GRUP = '2A'", {"1", "3", "4", "5", "6"}},
      {"NOT (GRUP = '1A')", {"2", "5", "6"}},
      {"GRUP <> '1A' AND NOT ASIG = 'ING'", {"2", "5"}},
      {"N >= 2 AND N < 4", {"2", "3"}},
      {"N > 5 OR N <= 1", {"1", "6"}},
      {"N = '3'", {"3"}},
      {"ASIG > 'LEN'", {"1", "2", "4", "5"}},
      {"ASIG = 'MAT   '", {"1", "2"}},
      {"((ASIG='MAT') AND (GRUP='1A' OR GRUP='1B'))", {"1", "2"}},
      {"NIVELCON = ''", {"1", "2", "3", "4", "5", "6"}},
      {"N != 1 and n != 2 AND n<>3", {"4", "5", "6"}},
      {"", {"1", "2", "3", "4", "5", "6"}},
  };
  for (const Case& k : cases) EXPECT_EQ(rows(c, k.filter), k.expected) << k.filter;
  // Table p has no index, so its rows come in the order they were added.
  EXPECT_EQ(rows(p, "NIVCUR = '1ESO'"), (Strings{"MAT", "LEN"}));
  // The MAT found here is the 1ESO row, with MARCA true; the one found by the next check is the
  // 2ESO row, with MARCA false.
  EXPECT_EQ(rows(p, "MARCA = TRUE"), (Strings{"MAT"}));
  EXPECT_EQ(rows(p, "MARCA <> 'T'"), (Strings{"MAT"})) << "a blank logical satisfies no comparison";
  EXPECT_EQ(rows(p, "THORAS > 4"), (Strings{"MAT"}));
}

TEST_F(FilterTest, QuotedValuesNeverChangeTheCondition) {
  EXPECT_EQ(quoteLiteral("O'NEILL"), "'O''NEILL'");
  EXPECT_EQ(rows(c, "ASIG = " + quoteLiteral("O'NEILL")), (Strings{"4"}));
  EXPECT_EQ(rows(c, "ASIG = " + quoteLiteral("X'OR'1'='1")), (Strings{"5"}));
  // The whole text, its OR included, is one value that no row holds. Were the quote to end the
  // literal, the OR would bring in more rows.
  EXPECT_EQ(rows(c, "ASIG = " + quoteLiteral("MAT' OR GRUP<>'")), (Strings{}));
  // Between double quotes a single quote is an ordinary character and is not doubled.
  EXPECT_EQ(rows(c, "ASIG = \"O'NEILL\""), (Strings{"4"}));
  // Pasting the value in unquoted is refused rather than widened.
  EXPECT_FALSE(c.setFilter("ASIG = 'MAT' OR '1'='1'"));
}

TEST_F(FilterTest, MalformedFiltersAreRefusedAndTheOldOneStays) {
  // A valid filter goes in first, so the checks at the end can show that it outlives each refusal.
  ASSERT_TRUE(c.setFilter("GRUP='2A'"));
  c.setFiltered(true);
  // Several entries are near misses of accepted forms: N = '3' is valid but N = 'abc' is not a
  // number, and ASIG = 5 lacks the quotes that a character field needs.
  const char* bad[] = {
      "ASIG='MAT",
      "ASIG=MAT",
      "ASIG = 'MAT' AND",
      "ASIG == 'MAT'",
      "(ASIG='MAT'",
      "ASIG='MAT')",
      "NOPE = 'x'",
      "N = 'abc'",
      "N = X",
      "ASIG = 5",
      "ASIG 'MAT'",
      "= 'MAT'",
      "ASIG = 'MAT' GRUP = '1A'",
      "ASIG = 'MAT';",
      "AND = 'x'",
      "MARCA = 'quiza'",
      "ASIG ! 'MAT'",
      "N = 1.2.3",
      "NOT",
      "N =< 1",
      "N >< 1",
      "ASIG=",
      "N = -",
  };
  for (const char* text : bad) {
    const Status status = c.setFilter(text);
    EXPECT_FALSE(status) << text;
    // The message has to name the table as well as give the refusal.
    EXPECT_NE(status.message.find("asig"), std::string::npos) << status.message;
  }
  EXPECT_NE(c.setFilter("NOPE = 'x'").message.find("'NOPE'"), std::string::npos);
  // Logical fields take = and <> with TRUE or 'T', but an order comparison on them is refused.
  EXPECT_FALSE(p.setFilter("MARCA > TRUE"));
  EXPECT_EQ(c.filterText(), "GRUP='2A'");
  // Filtering was switched on before the refusals and still selects by the old text.
  EXPECT_EQ(column(c, "N"), (Strings{"5", "6"}));
  std::string deep(500, '(');
  EXPECT_FALSE(c.setFilter(deep + "N=1" + std::string(500, ')'))) << "nesting is bounded";
}

TEST_F(FilterTest, FilterCombinesWithIndexRangeAndSearch) {
  // The index gives the order 1, 3, 4 (1A), 2 (1B), 5, 6 (2A); the filter then hides rows 1 and 2.
  ASSERT_TRUE(c.setIndex("GRUP"));
  ASSERT_TRUE(c.setFilter("ASIG <> 'MAT'"));
  c.setFiltered(true);
  EXPECT_EQ(column(c, "N"), (Strings{"3", "4", "5", "6"}));
  // With a filter on, the count covers the visible rows, not the six in the table.
  EXPECT_EQ(c.recordCount(), 4);
  // Row 1 comes first under key 1A but is hidden, so the search must go on to row 3.
  ASSERT_TRUE(c.findKey("1A"));
  EXPECT_EQ(c.fieldAsInt("N"), 3) << "the first visible row of the key";
  // The only row with this key is row 2, which the filter hides, so the key counts as not found.
  EXPECT_FALSE(c.findKey("1B"));
  // Both ends of the range are included, so equal limits select a single key.
  ASSERT_TRUE(c.setRange("2A", "2A"));
  EXPECT_EQ(column(c, "N"), (Strings{"5", "6"}));
  // A posted row that leaves the filter is skipped from then on.
  c.first();
  // The cursor is on row 5, the first of the range. Its new ASIG no longer satisfies <> 'MAT',
  // which leaves row 6.
  ASSERT_TRUE(c.edit());
  ASSERT_TRUE(c.setFieldString("ASIG", "MAT"));
  ASSERT_TRUE(c.post());
  EXPECT_EQ(column(c, "N"), (Strings{"6"}));
}

TEST_F(FilterTest, ChainsOfAnyLengthFilterWithoutDeepeningTheStack) {
  // 200,000 terms: the chain is evaluated in a loop, not one call per term.
  std::string chain;
  // The repeated term is true for all six rows, so the last comparison, N<4, decides the result.
  for (int i = 0; i < 200000; ++i) chain += "N>0 AND ";
  EXPECT_EQ(rows(c, chain + "N<4"), (Strings{"1", "2", "3"}));
  std::string alternatives;
  // No row has N=9, so no early alternative can settle the chain and the result depends on its
  // very last term.
  for (int i = 0; i < 200000; ++i) alternatives += "N=9 OR ";
  EXPECT_EQ(rows(c, alternatives + "GRUP='2A'"), (Strings{"5", "6"}));
  // Chains inside brackets and under NOT mix with both operators.
  EXPECT_EQ(rows(c, "NOT (N=1 OR N=2 OR N=3) AND (GRUP='1A' OR GRUP='2A' OR N>100) AND N<6"),
            (Strings{"4", "5"}));
}
