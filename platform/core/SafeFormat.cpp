/*
 * Splits a format into pieces, each a stretch of plain text or a placeholder, and renders them one
 * after another into a string. The translated format and the default are both parsed and reduced
 * to a string of placeholder kinds; the translation is used only if these strings are equal. Each
 * placeholder is then rendered by its conversion and by the type of its argument, and numbers go
 * through snprintf with a format rebuilt from the parsed parts. The buffer version formats into a
 * string first and copies what fits.
 */
#include "platform/core/SafeFormat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

namespace zel {
namespace {

struct Spec {
  std::string flags;
  // For width and precision -1 means that none was given.
  int width = -1;
  int precision = -1;
  char conversion = 0;  // 0 for a piece of plain text
  // A view into the parsed format, which must therefore outlive the pieces.
  std::string_view literal;
};

bool isIntegerConversion(char c) { return std::strchr("diuxX", c) != nullptr; }
bool isRealConversion(char c) { return std::strchr("feEgG", c) != nullptr; }

// The kind a placeholder asks for: 'i' integer, 'f' number, 's' text, 'c' character.
char kindOf(char conversion) {
  // Conversions of one family share a kind, so a translation may write "%x" or "%05d" where the
  // default has "%d".
  if (isIntegerConversion(conversion)) return 'i';
  if (isRealConversion(conversion)) return 'f';
  return conversion;
}

// Reads up to three digits; more digits make the format unusable.
bool readNumber(std::string_view format, std::size_t& i, int& out) {
  int digits = 0;
  int value = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    if (++digits > 3) return false;
    value = value * 10 + (format[i++] - '0');
  }
  // No digits at all is not an error; the caller sees -1 and decides what that means.
  out = digits > 0 ? value : -1;
  return true;
}

// Splits a format into plain text and placeholders; nothing when malformed.
std::optional<std::vector<Spec>> parse(std::string_view format) {
  std::vector<Spec> pieces;
  std::size_t i = 0;
  while (i < format.size()) {
    const std::size_t percent = format.find('%', i);
    if (percent != i) {
      Spec text;
      text.literal = format.substr(i, percent == std::string_view::npos ? percent : percent - i);
      pieces.push_back(text);
      if (percent == std::string_view::npos) break;
    }
    i = percent + 1;
    if (i < format.size() && format[i] == '%') {
      Spec text;
      text.literal = "%";
      pieces.push_back(text);
      ++i;
      continue;
    }
    Spec spec;
    // strchr also finds the terminator of its list, so a zero byte in the format needs its own
    // test.
    while (i < format.size() && std::strchr("-+ 0#", format[i]) && format[i] != '\0') {
      spec.flags += format[i++];
    }
    if (!readNumber(format, i, spec.width)) return std::nullopt;
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (!readNumber(format, i, spec.precision)) return std::nullopt;
      // As in printf, a point without digits means precision 0: "%.f" prints 2.7 as "3".
      if (spec.precision < 0) spec.precision = 0;
    }
    while (i < format.size() && std::strchr("hlLz", format[i]) && format[i] != '\0') ++i;
    // The format ended inside a placeholder, as in "100%" or "%5".
    if (i >= format.size()) return std::nullopt;
    const char c = format[i++];
    if (!isIntegerConversion(c) && !isRealConversion(c) && c != 's' && c != 'c') {
      return std::nullopt;
    }
    spec.conversion = c;
    pieces.push_back(spec);
  }
  return pieces;
}

std::string kinds(const std::vector<Spec>& pieces) {
  std::string result;
  for (const Spec& piece : pieces) {
    if (piece.conversion) result += kindOf(piece.conversion);
  }
  return result;
}

std::string printfNumber(const Spec& spec, const char* length, auto value) {
  // Built by appending: a literal + a string ("%" + flags, "." + digits)
  // makes GCC 12 (optimising) warn of an overlapping copy of 2^63 bytes, a
  // -Wrestrict false positive of its string inlining.
  std::string format(1, '%');
  format += spec.flags;
  if (spec.width >= 0) format += std::to_string(spec.width);
  if (spec.precision >= 0) {
    format += '.';
    format += std::to_string(spec.precision);
  }
  format += length;
  format += spec.conversion;
  // The first call only measures, the second writes. `value` must have the type that `length` and
  // the conversion name: a long long or unsigned long long with "ll", a double with "".
  const int size = std::snprintf(nullptr, 0, format.c_str(), value);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), value);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

// Pads a text to the width, on the right with the '-' flag, else on the left.
std::string padded(const Spec& spec, std::string text) {
  // Texts are filled with spaces even under the '0' flag: "ab" gives "   ab" for "%5s" and "ab   "
  // for "%-5s".
  if (spec.width > 0 && text.size() < static_cast<std::size_t>(spec.width)) {
    const std::string fill(static_cast<std::size_t>(spec.width) - text.size(), ' ');
    text = spec.flags.find('-') != std::string::npos ? text + fill : fill + text;
  }
  return text;
}

long long integerOf(const FormatArg& arg) {
  if (arg.kind() != FormatArg::Kind::Real) return arg.integer();
  const double r = arg.real();
  // Converting a double outside the range of long long is undefined, so such values, infinities
  // and NaN become 0. The others lose their fraction: -2.7 gives -2.
  if (!std::isfinite(r) || std::fabs(r) > 9.2e18) return 0;
  return static_cast<long long>(r);
}

std::string textOf(const FormatArg& arg) {
  switch (arg.kind()) {
    case FormatArg::Kind::Text:
      return arg.text();
    case FormatArg::Kind::Character:
      return std::string(1, static_cast<char>(arg.integer()));
    case FormatArg::Kind::Integer:
      return std::to_string(arg.integer());
    case FormatArg::Kind::Real: {
      Spec general;
      general.conversion = 'g';
      return printfNumber(general, "", arg.real());
    }
  }
  return {};
}

std::string render(const Spec& spec, const FormatArg& arg) {
  const char c = spec.conversion;
  if (arg.kind() == FormatArg::Kind::Text && c != 's' && c != 'c') {
    return padded(spec, arg.text());  // a text where a number was expected: shown as it is
  }
  if (isIntegerConversion(c)) {
    if (c == 'd' || c == 'i') return printfNumber(spec, "ll", integerOf(arg));
    // FormatArg keeps an unsigned long long as a long long, so large values are negative by now;
    // this cast restores them.
    return printfNumber(spec, "ll", static_cast<unsigned long long>(integerOf(arg)));
  }
  if (isRealConversion(c)) {
    const double value =
        arg.kind() == FormatArg::Kind::Real ? arg.real() : static_cast<double>(arg.integer());
    return printfNumber(spec, "", value);
  }
  if (c == 'c') {
    const std::string text = textOf(arg);
    const char ch = arg.kind() == FormatArg::Kind::Text ? (text.empty() ? '\0' : text[0])
                                                        : static_cast<char>(integerOf(arg));
    return padded(spec, ch == '\0' ? std::string() : std::string(1, ch));
  }
  std::string text = textOf(arg);
  // The cut comes before the padding: "%5.3s" turns "Lunes" into "Lun" and then into "  Lun".
  if (spec.precision >= 0 && text.size() > static_cast<std::size_t>(spec.precision)) {
    text.resize(static_cast<std::size_t>(spec.precision));
  }
  return padded(spec, std::move(text));
}

}  // namespace

bool isSafeFormat(std::string_view format) { return parse(format).has_value(); }

bool formatsAgree(std::string_view translated, std::string_view spanishDefault) {
  const auto a = parse(translated);
  const auto b = parse(spanishDefault);
  // Order counts: "%s %d" gives "si" and "%d %s" gives "is", which do not agree.
  return a && b && kinds(*a) == kinds(*b);
}

std::string safeFormat(std::string_view translated, std::string_view spanishDefault,
                       const std::vector<FormatArg>& args) {
  auto pieces =
      formatsAgree(translated, spanishDefault) ? parse(translated) : parse(spanishDefault);
  if (!pieces) return std::string(spanishDefault.substr(0, kMaxFormattedLength));
  std::string out;
  std::size_t next = 0;
  for (const Spec& piece : *pieces) {
    if (!piece.conversion) {
      out += piece.literal;
    } else if (next < args.size()) {
      // Only placeholders advance `next`; plain text and "%%" use up no argument.
      out += render(piece, args[next++]);
    }
    // Tested after each piece, so the text passes the limit by one piece at most before it is cut.
    if (out.size() >= kMaxFormattedLength) {
      out.resize(kMaxFormattedLength);
      break;
    }
  }
  return out;
}

std::size_t safeFormat(char* dest, std::size_t capacity, std::string_view translated,
                       std::string_view spanishDefault, const std::vector<FormatArg>& args) {
  if (!dest || capacity == 0) return 0;
  const std::string text = safeFormat(translated, spanishDefault, args);
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(dest, text.data(), n);
  dest[n] = '\0';
  return n;
}

}  // namespace zel
