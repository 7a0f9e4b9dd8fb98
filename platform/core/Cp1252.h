#pragma once
// The one codec of the program. Documents, tables and language files hold
// Windows-1252 bytes; texts become QString only at the screen.

#include <QString>
#include <cstddef>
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

// Code page 850 (the OEM code page of old documents) to Windows-1252, byte
// for byte. ASCII is unchanged; every letter and sign that Windows-1252 has
// becomes its byte there. The rest have no Windows-1252 byte and get a
// look-alike: line-drawing characters become '|', '-' or '+' (vertical,
// horizontal, corner or junction), shades and blocks '#', dotless i 'i' and
// the double low line '_'.
std::string fromOem850(std::string_view oem);

// Fixed-width text fields: `capacity` bytes including the zero terminator.
// copyToField writes at most capacity - 1 bytes of the text, the terminator
// and zeros to the end of the field; a capacity of 0 writes nothing.
void copyToField(char* dest, std::size_t capacity, std::string_view text);
// The text of a field: up to its first zero byte, never past `capacity`.
std::string fieldText(const char* src, std::size_t capacity);

// The half mark '½', which hours and session texts use.
inline constexpr char kHalf = '\xBD';

}  // namespace zel::cp1252
