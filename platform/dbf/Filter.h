#pragma once
// Record filters written as conditions on fields:
//   ASIG='MAT' AND GRUP='1A'      NCONFLEX='005'      NIVCUR = '1ESO'
//   N >= 10 AND NOT (TIPO = 'C' OR TIPO = 'O')        MARCA = TRUE
//
// Grammar (keywords in any case):
//   expr    := term { OR term }
//   term    := factor { AND factor }
//   factor  := NOT factor | '(' expr ')' | field op value
//   field   := FIELD | UPPER '(' FIELD ')'
//   op      := = | <> | != | < | > | <= | >= | STARTS | CONTAINS
//   value   := 'text' | "text" | number | TRUE | FALSE
// Inside a quoted text the quote is written twice ('O''Neill'). Build texts
// from outside values with quoteLiteral, never by pasting them in: the parser
// is strict, so no value can add a condition.
//
// Character fields compare their text without trailing blanks, byte by byte,
// with a quoted text. Numeric fields compare by value with a number (or a
// quoted number); a blank numeric field satisfies no comparison. Logical
// fields compare with TRUE/FALSE or 'T'/'F' by = and <>. Any other
// combination, an unknown field or a malformed text is refused.
//
// A chain of terms joined by AND or OR may be as long as the text allows: it
// is held as one node with its terms side by side and evaluated in a loop, so
// its length never deepens the call stack. Only brackets and NOT nest, and
// they are refused past 200 levels.
//
// STARTS and CONTAINS take a character field and a quoted text: the field's
// text begins with, or holds, the text. UPPER(FIELD) compares a character
// field without regard to case (Windows-1252 casing): the field's text and
// the quoted text are both upper-cased, as in UPPER(NOMBRE) CONTAINS 'ana'.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/Types.h"

namespace zel::dbf {

class Table;

// The value as a quoted filter text: 'O''Neill' for O'Neill.
std::string quoteLiteral(std::string_view value);

class Filter {
 public:
  // Compiles `text` against the fields of `table`. An empty text matches all.
  static Status compile(const std::string& text, const Table& table, Filter& out);

  bool matchesAll() const { return nodes_.empty(); }
  bool matches(const Table& table, const char* record) const;

 private:
  enum class Kind { Or, And, Not, Compare };
  enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Starts, Contains };
  struct Node {
    Kind kind = Kind::Compare;
    // The terms of an AND or OR chain in text order, or the one operand of NOT.
    std::vector<int> operands;
    int field = -1;
    Op op = Op::Eq;
    bool numeric = false;
    bool upper = false;  // UPPER(FIELD): compared upper-cased
    double number = 0;
    std::string text;
  };
  friend class FilterParser;

  bool eval(const Table& table, const char* record, int node) const;
  bool compareField(const Table& table, const char* record, const Node& n) const;

  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace zel::dbf
