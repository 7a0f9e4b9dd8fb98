#pragma once
// Formatting of texts that come from user-editable language files. A
// translated message is a printf-style format ("%s", "%d", "%5d", "%03d",
// "%1.1f", "%c", "%%"), but nothing vouches for it: it may have lost a
// placeholder, gained one, changed "%s" into "%d" or hold "%n". The
// formatter therefore never hands a translated text to printf. It parses the
// format itself, checks it against the Spanish default that came with the
// call and formats the default instead whenever the two disagree.
//
// Rules:
// - Conversions understood: d i u x X (integers), f e E g G (numbers),
//   s (text), c (one character), %% (a percent sign); flags "-+ 0#", a width
//   and a precision of at most 3 digits each, and the length letters
//   h l ll L z, which are ignored.
// - A translated text is used only when it is well formed (no "%n", no "*",
//   no unknown conversion, no lone '%' at the end) and its placeholders are
//   of the same kinds, in the same order, as the Spanish default's.
// - Arguments are typed: each placeholder takes the next argument and
//   converts it sensibly when the kinds differ (a number for "%s" is written
//   in decimal, a text for "%d" is written as it stands). A missing argument
//   writes nothing, extra ones are ignored.
// - If even the Spanish default is malformed, its text is given with every
//   placeholder left as written.
// - The result is cut at kMaxFormattedLength bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline constexpr std::size_t kMaxFormattedLength = 64 * 1024;

// One argument of a format: an integer, a real number, a text (Windows-1252
// bytes) or a single character.
class FormatArg {
 public:
  enum class Kind { Integer, Real, Text, Character };

  FormatArg(int v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(long v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(long long v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(unsigned v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(unsigned long v) : kind_(Kind::Integer), integer_(static_cast<long long>(v)) {}
  FormatArg(unsigned long long v) : kind_(Kind::Integer), integer_(static_cast<long long>(v)) {}
  FormatArg(short v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(unsigned short v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(signed char v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(unsigned char v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(bool v) : kind_(Kind::Integer), integer_(v ? 1 : 0) {}
  FormatArg(double v) : kind_(Kind::Real), real_(v) {}
  FormatArg(float v) : kind_(Kind::Real), real_(v) {}
  FormatArg(char v) : kind_(Kind::Character), integer_(static_cast<unsigned char>(v)) {}
  FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

  Kind kind() const { return kind_; }
  long long integer() const { return integer_; }
  double real() const { return real_; }
  const std::string& text() const { return text_; }

 private:
  Kind kind_;
  long long integer_ = 0;
  double real_ = 0.0;
  std::string text_;
};

// True when `format` is well formed by the rules above.
bool isSafeFormat(std::string_view format);
// True when `translated` can stand in for `spanishDefault`: well formed,
// with placeholders of the same kinds in the same order.
bool formatsAgree(std::string_view translated, std::string_view spanishDefault);

std::string safeFormat(std::string_view translated, std::string_view spanishDefault,
                       const std::vector<FormatArg>& args);

template <typename... Args>
std::string safeFormat(std::string_view translated, std::string_view spanishDefault,
                       const Args&... args) {
  return safeFormat(translated, spanishDefault, std::vector<FormatArg>{FormatArg(args)...});
}

// The same into a fixed buffer of `capacity` bytes (terminator included):
// the result is cut to capacity - 1 bytes and always zero-terminated.
// Returns the number of bytes written before the terminator.
std::size_t safeFormat(char* dest, std::size_t capacity, std::string_view translated,
                       std::string_view spanishDefault, const std::vector<FormatArg>& args);

template <typename... Args>
std::size_t safeFormat(char* dest, std::size_t capacity, std::string_view translated,
                       std::string_view spanishDefault, const Args&... args) {
  return safeFormat(dest, capacity, translated, spanishDefault,
                    std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace zel
