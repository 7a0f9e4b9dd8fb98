/*
 * Converts text between Windows-1252, code page 850 and Unicode, changes and compares letter case,
 * and packs text into fixed-width fields. The Unicode conversions rest on two helpers that are
 * each other's inverse, one from byte to unit and one back. Old OEM text takes the same road: a
 * table gives the Unicode unit, the reverse helper looks for its Windows-1252 byte, and a
 * look-alike stands in when there is none. The tables are constant and nothing else is shared, so
 * calls need no order.
 */
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zel::cp1252 {
namespace {

// Unicode of bytes 0x80..0x9F; the rest of the table is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Unicode of code page 850 bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kOem850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

// The look-alike for a code page 850 character that Windows-1252 lacks.
char oemSubstitute(char16_t unit) {
  // Only units that byteOf refused arrive here. 0x0192, for example, needs no case because
  // Windows-1252 has it at 0x83.
  switch (unit) {
    case 0x2502:
    case 0x2551:
      return '|';
    case 0x2500:
    case 0x2550:
      return '-';
    case 0x2591:
    case 0x2592:
    case 0x2593:
    case 0x2588:
    case 0x2584:
    case 0x2580:
    case 0x25A0:
      return '#';
    case 0x0131:
      return 'i';
    case 0x2017:
      return '_';
    default:
      return '+';  // the corners and junctions of the line-drawing set
  }
}

char16_t unicodeOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// Units below 0x80 and from 0xA0 to 0xFF equal their byte; the others are searched for in the
// table, where the position gives the byte: 0x20AC at index 0 becomes 0x80, 0x0178 at index 31
// becomes 0x9F. On false, `out` is left as it was.
bool byteOf(char16_t unit, char& out) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    out = static_cast<char>(unit);
    return true;
  }
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == unit) {
      out = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string fromOem850(std::string_view oem) {
  std::string out(oem);
  // One byte becomes one byte, so the copy is changed in place: 0x82 goes through 0x00E9 to 0xE9,
  // and 0xB3 goes through 0x2502, which has no byte, to '|'.
  for (char& c : out) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would pass the
    // ASCII test below.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) continue;
    const char16_t unit = kOem850[b - 0x80];
    if (!byteOf(unit, c)) c = oemSubstitute(unit);
  }
  return out;
}

void copyToField(char* dest, std::size_t capacity, std::string_view text) {
  if (!dest || capacity == 0) return;
  // Keeps one byte for the terminator: with a capacity of 5, "abcdefg" is cut to "abcd" plus a
  // zero, and "ab" is followed by three zeros.
  const std::size_t n = std::min(text.size(), capacity - 1);
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (n > 0) std::memcpy(dest, text.data(), n);
  std::memset(dest + n, 0, capacity - n);
}

std::string fieldText(const char* src, std::size_t capacity) {
  if (!src) return {};
  // A field filled to its last byte has no terminator, so the search for one stops at `capacity`.
  return std::string(src, strnlen(src, capacity));
}

QString toUnicode(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) text.append(QChar(unicodeOf(static_cast<unsigned char>(c))));
  return text;
}

std::string fromUnicode(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    char b;
    // The loop sees UTF-16 units, so a character stored as a surrogate pair gives two question
    // marks.
    bytes.push_back(byteOf(ch.unicode(), b) ? b : '?');
  }
  return bytes;
}

char toUpper(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // Capitals lie 32 below their small letters here, as 0xF1 to 0xD1. 0xF7 is the division sign and
  // would turn into the multiplication sign 0xD7.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  switch (b) {
    case 0x9A:
      return '\x8A';
    case 0x9C:
      return '\x8C';
    case 0x9E:
      return '\x8E';
    case 0xFF:
      return '\x9F';
    default:
      return c;
  }
}

char toLower(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // The mirror of the range in toUpper, leaving out the multiplication sign 0xD7.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  switch (b) {
    case 0x8A:
      return '\x9A';
    case 0x8C:
      return '\x9C';
    case 0x8E:
      return '\x9E';
    case 0x9F:
      return '\xFF';
    default:
      return c;
  }
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = toUpper(c);
  return out;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = toLower(c);
  return out;
}

int compareNoCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned bytes, so accented letters sort after ASCII ones: 'ñ' counts as 0xD1
    // and follows 'Z' at 0x5A.
    const auto x = static_cast<unsigned char>(toUpper(a[i]));
    const auto y = static_cast<unsigned char>(toUpper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text begins with the other, the shorter comes first: "Ab" against "abc" gives -1.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool equalNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) == 0; }

}  // namespace zel::cp1252
