// Filter criteria of the filter dialog to filter text, and what that text
// selects on a real table.
#include "DbfTestSupport.h"
#include "platform/dbf/FilterCriteria.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using Strings = std::vector<std::string>;

namespace {

// Fixture with one open table of four rows, ordered by N. select() builds the filter text against
// the cursor's own field definitions, applies it and lists column N, so a case can check the
// wording and its effect together. ABREV holds quotes in rows 2, 3 and 4, so a value quoted
// wrongly would break the text or pick other rows.
class FilterCriteriaTest : public DbfTest {
 protected:
  void SetUp() override {
    DbfTest::SetUp();
    ASSERT_TRUE(db.createTable("grup",
                               {FieldDef::S("N"), FieldDef::C("ABREV", 10),
                                FieldDef::C("DESCRIP", 30), FieldDef::L("MARCA")},
                               {TagDef::on("N")}));
    ASSERT_TRUE(c.open(db, "grup"));
    addRows(c, {{{"N", "1"}, {"ABREV", "1A"}, {"DESCRIP", "Primero A"}, {"MARCA", "T"}},
                {{"N", "2"}, {"ABREV", "O'B1"}, {"DESCRIP", "o'brien uno"}},
                {{"N", "3"}, {"ABREV", "O'B10"}, {"DESCRIP", "Segundo"}, {"MARCA", "T"}},
                {{"N", "4"}, {"ABREV", "X'OR'1'='1"}, {"DESCRIP", "Tercero"}}});
    ASSERT_TRUE(c.setIndex("N"));
  }

  Strings select(const FilterCriteria& criteria) {
    // The field definitions matter to the text: MARCA and N are written bare, while character
    // fields get UPPER() when case is ignored.
    const std::string text = criteria.filterText(c.fieldDefs());
    EXPECT_TRUE(c.setFilter(text)) << text << ": " << c.lastError();
    // The filter stays switched on afterwards; the next call replaces its text, and an empty text
    // shows all four rows again.
    c.setFiltered(true);
    return column(c, "N");
  }

  Cursor c;
};

// By default the match is exact and ignores case, which is why a plain byValue("ABREV", ...) gives
// UPPER(ABREV) in the expected text.
FilterCriterion byValue(std::string field, std::string value, MatchKind match = MatchKind::Exact,
                        bool caseSensitive = false) {
  FilterCriterion k;
  k.field = std::move(field);
  k.value = std::move(value);
  k.match = match;
  k.caseSensitive = caseSensitive;
  return k;
}

}  // namespace

TEST_F(FilterCriteriaTest, TextsAndWhatTheySelect) {
  struct Case {
    std::vector<FilterCriterion> criteria;
    std::string text;
    Strings rows;
  };
  // The value is written as typed even under UPPER(): 'er' stays in lower case and still finds
  // "Primero A" and "Tercero". With case respected, 'o''b1' finds nothing because the row holds
  // O'B1.
  const Case cases[] = {
      {{byValue("ABREV", "O'B1")}, "(UPPER(ABREV) = 'O''B1')", {"2"}},
      {{byValue("ABREV", "o'b1", MatchKind::Exact, true)}, "(ABREV = 'o''b1')", {}},
      {{byValue("ABREV", "o'b", MatchKind::Start)}, "(UPPER(ABREV) STARTS 'o''b')", {"2", "3"}},
      {{byValue("DESCRIP", "ER", MatchKind::Anywhere, true)}, "(DESCRIP CONTAINS 'ER')", {}},
      {{byValue("DESCRIP", "er", MatchKind::Anywhere)},
       "(UPPER(DESCRIP) CONTAINS 'er')",
       {"1", "4"}},
      {{FilterCriterion::range("N", "2", "3")}, "(N >= '2' AND N <= '3')", {"2", "3"}},
      {{FilterCriterion::range("N", "", "1")}, "(N <= '1')", {"1"}},
      {{byValue("MARCA", "T"), byValue("DESCRIP", "S", MatchKind::Start)},
       "(MARCA = 'T') AND (UPPER(DESCRIP) STARTS 'S')",
       {"3"}},
      // A value made to look like a condition stays one value.
      {{byValue("ABREV", "x'or'1'='1")}, "(UPPER(ABREV) = 'x''or''1''=''1')", {"4"}},
      {{byValue("ABREV", "' OR N > '0")}, "(UPPER(ABREV) = ''' OR N > ''0')", {}},
      {{}, "", {"1", "2", "3", "4"}},
  };
  for (const Case& k : cases) {
    FilterCriteria criteria;
    // Conditions are joined in the order they were set: MARCA comes before DESCRIP in the
    // two-criteria case.
    for (const FilterCriterion& one : k.criteria) criteria.set(one);
    EXPECT_EQ(criteria.filterText(c.fieldDefs()), k.text);
    EXPECT_EQ(select(criteria), k.rows) << k.text;
  }
}

TEST_F(FilterCriteriaTest, CriteriaAreKeptPerFieldClearedAndCounted) {
  FilterCriteria criteria;
  criteria.set(byValue("ABREV", "1A"));
  criteria.set(byValue("abrev", "O'B1"));  // replaces the criterion of the field
  criteria.set(FilterCriterion::range("N", "1", "9"));
  criteria.set(byValue("NOSUCH", "x"));  // kept, but left out of the text
  // ABREV, N and NOSUCH make three; the second ABREV replaced the first although its name was in
  // lower case.
  EXPECT_EQ(criteria.count(), 3);
  EXPECT_EQ(criteria.find("ABREV")->value, "O'B1");
  EXPECT_EQ(select(criteria), Strings{"2"});
  criteria.set(FilterCriterion::range("N", "", ""));  // an empty criterion removes the field's
  // ABREV and NOSUCH remain, so the count includes a criterion that adds nothing to the text.
  EXPECT_EQ(criteria.count(), 2);
  criteria.clear();
  EXPECT_EQ(criteria.count(), 0);
  EXPECT_EQ(criteria.filterText(c.fieldDefs()), "");
}
