#pragma once
// Picture masks of the data grids' editors, checked on Windows-1252 bytes:
//
//   #  a digit            ?  a letter           &  a letter (shown upper-case)
//   @  any character      !  any character (shown upper-case)
//   [..]  an optional part        {..}  one of the alternatives, required
//   ,  separates alternatives inside brackets or braces
//   *n  up to n repetitions of the next item (* alone: any number)
//   ;  takes the next character literally; any other character stands for itself
//
//   PictureMask mask;
//   if (!PictureMask::parse("*3[#,\xBD]", mask)) ...;   // up to three digits or '½'
//   mask.accepts("2\xBD");        // true: a complete value
//   mask.acceptsPrefix("1");      // true: typing may go on
//
// An empty text is always accepted: it leaves the field blank.

#include <string>
#include <string_view>
#include <vector>

namespace zel {

class PictureMask {
 public:
  // False (and `out` untouched) for a malformed mask: an unclosed bracket or
  // brace, a count with nothing after it, a trailing ';'.
  [[nodiscard]] static bool parse(std::string_view text, PictureMask& out);

  bool empty() const { return items_.empty(); }
  // The whole text matches the mask.
  bool accepts(std::string_view text) const;
  // The text is the start of some text the mask accepts.
  bool acceptsPrefix(std::string_view text) const;

  struct Item;
  using Sequence = std::vector<Item>;
  struct Item {
    enum class Kind { Literal, Digit, Letter, Any, Group };
    Kind kind = Kind::Literal;
    char literal = 0;
    bool optional = false;               // a [..] group
    std::vector<Sequence> alternatives;  // of a group
    int minRepeat = 1;
    int maxRepeat = 1;  // -1: no limit
  };

 private:
  bool match(std::string_view text, bool prefix) const;
  Sequence items_;
};

}  // namespace zel
