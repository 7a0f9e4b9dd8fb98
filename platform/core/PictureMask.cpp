/*
 * Turns a mask into a tree of items and then tests texts against that tree by backtracking.
 * Parsing is recursive descent over one shared position: a sequence reads items, and a group item
 * reads further sequences as its alternatives. Matching walks the same tree and hands each step a
 * callback that stands for the rest of the mask, so a choice that spoils a later item is undone by
 * returning false. The items reach the caller's mask only once the whole text has been read.
 */
#include "platform/core/PictureMask.h"

#include <cctype>
#include <functional>

#include "platform/core/Cp1252.h"

namespace zel {

namespace {

using Item = PictureMask::Item;
using Sequence = PictureMask::Sequence;

class MaskParser {
 public:
  explicit MaskParser(std::string_view text) : s_(text) {}

  bool run(Sequence& out) { return sequence(out, '\0') && pos_ == s_.size(); }

 private:
  // Items up to `close` (not consumed) or a ',' inside a group.
  bool sequence(Sequence& out, char close) {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (close != '\0' && (c == close || c == ',')) return true;
      if (c == ']' || c == '}') return false;
      Item item;
      if (!one(item)) return false;
      out.push_back(std::move(item));
    }
    // Running out of text is a normal end only at the top level; inside a group it means the
    // closing bracket is missing.
    return close == '\0';
  }

  bool one(Item& item) {
    const char c = s_[pos_++];
    if (c == '*') {
      int count = -1;
      if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
        count = 0;
        // The bound stops the count after four digits, at most 9999, so it cannot overflow an int.
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) &&
               count < 1000)
          count = count * 10 + (s_[pos_++] - '0');
      }
      if (pos_ >= s_.size() || s_[pos_] == ',' || s_[pos_] == ']' || s_[pos_] == '}') return false;
      // The count is stored on the item read here, a whole group included: "*3[#,A]" gives one
      // group with minRepeat 0 and maxRepeat 3.
      if (!one(item)) return false;
      item.minRepeat = 0;
      item.maxRepeat = count;
      return true;
    }
    if (c == '[' || c == '{') {
      const char close = c == '[' ? ']' : '}';
      item.kind = Item::Kind::Group;
      item.optional = c == '[';
      for (;;) {
        Sequence alternative;
        if (!sequence(alternative, close)) return false;
        item.alternatives.push_back(std::move(alternative));
        if (pos_ >= s_.size()) return false;
        // Either `close` or ',' stands here. A ',' goes round for another alternative, so "[#,]"
        // gets an empty second one.
        if (s_[pos_++] == close) return true;
      }
    }
    if (c == ';') {
      if (pos_ >= s_.size()) return false;
      item.literal = s_[pos_++];
      return true;
    }
    switch (c) {
      case '#':
        item.kind = Item::Kind::Digit;
        break;
      case '?':
      case '&':
        item.kind = Item::Kind::Letter;
        break;
      case '@':
      case '!':
        item.kind = Item::Kind::Any;
        break;
      default:
        item.literal = c;
        break;
    }
    return true;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || cp1252::toUpper(c) != cp1252::toLower(c);
}

// Matching by continuations: each step calls `next` with every position it
// can end at. `prefix` counts running out of text as a match.
class Matcher {
 public:
  Matcher(std::string_view text, bool prefix) : t_(text), prefix_(prefix) {}

  bool sequence(const Sequence& seq, std::size_t i, std::size_t pos,
                const std::function<bool(std::size_t)>& next) const {
    if (i == seq.size()) return next(pos);
    return repeat(seq[i], 0, pos, [&](std::size_t p) { return sequence(seq, i + 1, p, next); });
  }

 private:
  bool repeat(const Item& item, int done, std::size_t pos,
              const std::function<bool(std::size_t)>& next) const {
    const bool mayStop = done >= item.minRepeat;
    const bool mayGo = item.maxRepeat < 0 || done < item.maxRepeat;
    // One more repetition is tried before stopping. With "*3##" and the text "12" the repetition
    // first takes both digits, leaves none for the last '#', and then gives the 2 back.
    if (mayGo && single(item, pos, [&](std::size_t p) {
          // A repetition that consumed nothing would repeat for ever: it
          // only counts towards the least number of repetitions.
          if (p > pos) return repeat(item, done + 1, p, next);
          return done + 1 >= item.minRepeat && next(p);
        }))
      return true;
    return mayStop && next(pos);
  }

  bool single(const Item& item, std::size_t pos,
              const std::function<bool(std::size_t)>& next) const {
    if (item.kind == Item::Kind::Group) {
      for (const Sequence& alternative : item.alternatives)
        if (sequence(alternative, 0, pos, next)) return true;
      return item.optional && next(pos);
    }
    // In prefix mode this returns true without calling `next`, which ends the whole search: "1"
    // against "###" succeeds at the second item.
    if (pos >= t_.size()) return prefix_;
    const char c = t_[pos];
    bool ok = false;
    switch (item.kind) {
      case Item::Kind::Digit:
        ok = c >= '0' && c <= '9';
        break;
      case Item::Kind::Letter:
        ok = isLetter(c);
        break;
      case Item::Kind::Any:
        ok = true;
        break;
      case Item::Kind::Literal:
        ok = c == item.literal;
        break;
      case Item::Kind::Group:
        break;
    }
    return ok && next(pos + 1);
  }

  std::string_view t_;
  bool prefix_;
};

}  // namespace

bool PictureMask::parse(std::string_view text, PictureMask& out) {
  Sequence items;
  MaskParser parser(text);
  if (!parser.run(items)) return false;
  out.items_ = std::move(items);
  return true;
}

bool PictureMask::match(std::string_view text, bool prefix) const {
  if (text.empty() || items_.empty()) return true;
  Matcher m(text, prefix);
  // Leftover text is refused in both modes: "123" against "##" ends at 2, not 3, and fails even as
  // a prefix.
  return m.sequence(items_, 0, 0, [&](std::size_t p) { return p == text.size(); });
}

bool PictureMask::accepts(std::string_view text) const { return match(text, false); }

bool PictureMask::acceptsPrefix(std::string_view text) const { return match(text, true); }

}  // namespace zel
