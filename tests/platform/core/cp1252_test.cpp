/*
 * Pins down how text moves between code page 1252 bytes, Unicode and code page 850 bytes, how
 * letters change case within 1252, and how strings enter and leave fixed-size char fields. The
 * code page 850 letter test chains fromOem850 with toUnicode, so that its expected value can be
 * written as readable characters.
 */
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zel;

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  // The counter is an int because a char could not reach 256 and the loop would not end. The range
  // includes bytes such as 0x81 that code page 1252 leaves unassigned; they too must give one
  // character and return to the same byte.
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
  struct Case {
    char lower, upper;
  };
  // The distance between the cases varies: 0x20 for \xF1 and \xD1, 0x10 for \x9A and \x8A, 0x60
  // for \xFF and \x9F. A single offset cannot do the mapping.
  const Case cases[] = {{'a', 'A'},       {'\xF1', '\xD1'}, {'\xE1', '\xC1'}, {'\xE7', '\xC7'},
                        {'\xFC', '\xDC'}, {'\x9A', '\x8A'}, {'\x9C', '\x8C'}, {'\xFF', '\x9F'}};
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252::toUpper(c.lower), c.upper);
    EXPECT_EQ(cp1252::toLower(c.upper), c.lower);
  }
  // Signs without a case stay as they are.
  for (char c : {'\xF7', '\xD7', '\xBD', '\xDF', '1', ' '}) {
    // \xF7 and \xD7 lie 0x20 apart like a letter pair, yet they are the division and
    // multiplication signs.
    EXPECT_EQ(cp1252::toUpper(c), c);
    EXPECT_EQ(cp1252::toLower(c), c);
  }
  EXPECT_TRUE(cp1252::equalNoCase("espa\xF1ol", "ESPA\xD1OL"));
  EXPECT_LT(cp1252::compareNoCase("abc", "ABD"), 0);
  EXPECT_GT(cp1252::compareNoCase("abcd", "ABC"), 0);
}

TEST(Cp1252, ConvertsCodePage850) {
  struct Case {
    std::string oem, ansi;
  };
  // Literals are split where a letter from A to F follows a hex escape, which would otherwise take
  // it as another digit.
  const Case cases[] = {
      {"Espa\xA4ol", "Espa\xF1ol"},  // ñ
      {"\xA5"
       "AME",
       "\xD1"
       "AME"},                               // Ñ
      {"Matem\xA0ticas", "Matem\xE1ticas"},  // á
      {"Educaci\xA2n F\xA1sica", "Educaci\xF3n F\xEDsica"},
      {"Ingl\x82s", "Ingl\xE9s"},                  // é
      {"Ling\x81\xA1stica", "Ling\xFC\xEDstica"},  // ü í
      {"1\xA7"
       "A 2\xA6",
       "1\xBA"
       "A 2\xAA"},                             // º ª
      {"3\xAB h", "3\xBD h"},                  // ½
      {"\xC7\x80\x87", "\xC3\xC7\xE7"},        // Ã Ç ç
      {"\xA8\xAD", "\xBF\xA1"},                // ¿ ¡
      {"\x9F\xFF\xF0", "\x83\xA0\xAD"},        // ƒ, no-break space, soft hyphen
      {"\xDA\xC4\xBF\xB3\xC0\xD9", "+-+|++"},  // a box
      {"\xC9\xCD\xBB\xBA\xC8\xBC", "+-+|++"},  // a double box
      {"\xB0\xB1\xB2\xDB\xFE", "#####"},       // shades and blocks
      {"\xD5\xF2", "i_"},                      // dotless i, double low line
      {"plain ASCII 0-9 ~", "plain ASCII 0-9 ~"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(cp1252::fromOem850(c.oem), c.ansi) << c.oem;
}

TEST(Cp1252, Oem850LettersMatchTheirUnicodeNames) {
  // Every byte that is a letter in code page 850 keeps being that letter.
  const std::string all = [] {
    std::string s;
    for (int b = 0x80; b < 0x100; ++b) s.push_back(static_cast<char>(b));
    return s;
  }();
  const QString converted = cp1252::toUnicode(cp1252::fromOem850(all));
  const QString expected = QString::fromUtf8(
      "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»###|+ÁÂÀ©+|++¢¥+"
      "++++-+ãÃ+++++-+¤ðÐÊËÈiÍÎÏ++##¦Ì#ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±_¾¶§÷¸°¨·¹³²#\u00A0");
  // Stops before the loop could index past a shorter string. Position i stands for byte 0x80 + i:
  // i = 36 is 0xA4, the ñ.
  ASSERT_EQ(expected.size(), 128);
  for (int i = 0; i < 128; ++i) {
    EXPECT_EQ(converted[i], expected[i]) << "byte 0x" << std::hex << (0x80 + i);
  }
}

TEST(Cp1252, FixedFieldsAreCutAndTerminated) {
  struct Case {
    std::string text;
    std::size_t capacity;
    std::string field;
  };
  const Case cases[] = {
      {"Lunes", 21, "Lunes"},
      {"Miercoles de ceniza largo", 10, "Miercoles"},
      {"abc", 4, "abc"},
      {"abcd", 4, "abc"},
      {"", 4, ""},
      {"abc", 1, ""},
  };
  for (const Case& c : cases) {
    // Larger than the greatest capacity in the table, 21, so buffer[c.capacity] exists and still
    // holds '#' if the copy stays in bounds.
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    cp1252::copyToField(buffer, c.capacity, c.text);
    EXPECT_EQ(cp1252::fieldText(buffer, c.capacity), c.field);
    EXPECT_EQ(buffer[c.capacity - 1], '\0');
    // The whole rest of the field is zeroed, not just one terminator: Lunes in 21 bytes leaves
    // bytes 5 to 20 at zero.
    for (std::size_t i = c.field.size(); i < c.capacity; ++i) EXPECT_EQ(buffer[i], '\0');
    EXPECT_EQ(buffer[c.capacity], '#') << "wrote past the field";
  }
  char untouched = '#';
  cp1252::copyToField(&untouched, 0, "abc");
  EXPECT_EQ(untouched, '#');
  // A field filled to the brim without terminator is read to its capacity only.
  const char full[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(cp1252::fieldText(full, 4), "abcd");
  EXPECT_EQ(cp1252::fieldText(nullptr, 4), "");
}
