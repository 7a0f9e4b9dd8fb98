#include <gtest/gtest.h>

#include "platform/core/Cp1252.h"

using namespace zel;

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const QString text = cp1252::toUnicode(byte);
    ASSERT_EQ(text.size(), 1) << b;
    EXPECT_EQ(cp1252::fromUnicode(text), byte) << b;
  }
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(cp1252::toUnicode("\xBD"), QString::fromUtf8("½"));
  EXPECT_EQ(cp1252::toUnicode("\x80"), QString::fromUtf8("€"));
  EXPECT_EQ(cp1252::toUnicode("\xF1"), QString::fromUtf8("ñ"));
  EXPECT_EQ(cp1252::fromUnicode(QString::fromUtf8("Σ")), "?");
}

TEST(Cp1252, CasingOfAccentedLetters) {
  struct Case { char lower, upper; };
  const Case cases[] = {{'a', 'A'}, {'\xF1', '\xD1'}, {'\xE1', '\xC1'}, {'\xE7', '\xC7'},
                        {'\xFC', '\xDC'}, {'\x9A', '\x8A'}, {'\x9C', '\x8C'}, {'\xFF', '\x9F'}};
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252::toUpper(c.lower), c.upper);
    EXPECT_EQ(cp1252::toLower(c.upper), c.lower);
  }
  // Signs without a case stay as they are.
  for (char c : {'\xF7', '\xD7', '\xBD', '\xDF', '1', ' '}) {
    EXPECT_EQ(cp1252::toUpper(c), c);
    EXPECT_EQ(cp1252::toLower(c), c);
  }
  EXPECT_TRUE(cp1252::equalNoCase("espa\xF1ol", "ESPA\xD1OL"));
  EXPECT_LT(cp1252::compareNoCase("abc", "ABD"), 0);
  EXPECT_GT(cp1252::compareNoCase("abcd", "ABC"), 0);
}
