// Picture masks of the grid editors: the masks the line tables carry and
// the syntax around them.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/PictureMask.h"

using zel::PictureMask;

namespace {

// A text can be a valid start without being complete, as 12: is for ##:##, so both answers are
// stated for each case.
struct MaskCase {
  const char* mask;
  std::string text;
  bool complete;  // accepts()
  bool prefix;    // acceptsPrefix()
};

}  // namespace

TEST(PictureMaskTest, MasksOfTheLineTables) {
  // *3[#,\xBD] allows three optional characters, each a digit or \xBD: two are enough, while
  // 12\xBD4 fails with its fourth. Empty text is complete even for #[#][#], whose first digit is
  // not optional. A semicolon makes the next sign literal, so ;# takes # and refuses 1.
  const MaskCase cases[] = {
      {"*3[#,\xBD]", "2\xBD", true, true},
      {"*3[#,\xBD]", "12\xBD", true, true},
      {"*3[#,\xBD]", "2A", false, false},
      {"*3[#,\xBD]",
       "12\xBD"
       "4",
       false, false},
      {"*14[#,\xBD,.]", "1.2\xBD", true, true},
      {"*14[#,\xBD,.]", "1 2", false, false},
      {"*14[#,\xBD,.]", "1(2)", false, false},
      {"*14[#,\xBD,.]", "12345678901234", true, true},
      {"*14[#,\xBD,.]", "123456789012345", false, false},
      {"*14[#,(,),\xBD,.]", "2(1.1)", true, true},
      {"*14[#,(,),\xBD,.]", "(", true, true},
      {"*14[#,(,),\xBD,.]", "1-2", false, false},
      {"#[#][#]", "7", true, true},
      {"#[#][#]", "123", true, true},
      {"#[#][#]", "1234", false, false},
      {"#[#][#]", "1a", false, false},
      {"#[#][#]", "", true, true},
      {"{ ,#}", " ", true, true},
      {"{ ,#}", "5", true, true},
      {"{ ,#}", "55", false, false},
      {"##:##", "12:", false, true},
      {"##:##", "12:30", true, true},
      {"&?@",
       "\xF1"
       "b!",
       true, true},  // letters of code page 1252 count
      {"*#", "123456", true, true},
      {";#", "#", true, true},
      {";#", "1", false, false},
  };
  for (const MaskCase& k : cases) {
    PictureMask mask;
    ASSERT_TRUE(PictureMask::parse(k.mask, mask)) << k.mask;
    EXPECT_EQ(mask.accepts(k.text), k.complete) << k.mask << " / " << k.text;
    EXPECT_EQ(mask.acceptsPrefix(k.text), k.prefix) << k.mask << " / " << k.text;
  }
}

TEST(PictureMaskTest, MalformedMasksAreRefused) {
  PictureMask mask;
  // A valid mask is loaded first so that the failed parses have something to damage. It takes one
  // digit, and the refusal of 12 at the end shows it was not replaced by an empty or looser mask.
  ASSERT_TRUE(PictureMask::parse("#", mask));
  for (const char* bad : {"[#", "{#,", "#]", "*", "*3", "*3]", ";", "[#,{a}", "}"})
    EXPECT_FALSE(PictureMask::parse(bad, mask)) << bad;
  EXPECT_FALSE(mask.accepts("12"));  // the good mask stayed
}
