#pragma once
// The one codec of the program. Documents, tables and language files hold
// Windows-1252 bytes; texts become QString only at the screen.

#include <QString>
#include <string>
#include <string_view>

namespace zel::cp1252 {

// Bytes to Unicode. Every byte maps to one character, so the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same value and survive a round trip.
QString toUnicode(std::string_view bytes);

// Unicode to bytes; a character with no Windows-1252 byte becomes '?'.
std::string fromUnicode(const QString& text);

// Windows-1252 casing: ASCII letters, the accented Latin-1 letters
// ('ñ' <-> 'Ñ', 'á' <-> 'Á'), and š/Š, œ/Œ, ž/Ž, ÿ/Ÿ. Other bytes are left alone.
char toUpper(char c);
char toLower(char c);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

// Compares two texts without regard to case (<0, 0, >0 by upper-cased bytes).
int compareNoCase(std::string_view a, std::string_view b);
bool equalNoCase(std::string_view a, std::string_view b);

// The half mark '½', which hours and session texts use.
inline constexpr char kHalf = '\xBD';

}  // namespace zel::cp1252
