#pragma once
// Concatenation expressions of report items: field names and quoted
// literals joined by '+', as in "TURNO+' - '+NIVEL". Blanks around the
// terms do not count; a literal is quoted with ' or ". A literal whose
// closing quote is missing runs to the end of the text.

#include <string>
#include <string_view>
#include <vector>

namespace zel::dbf {
class Cursor;
}

namespace zel::report {

struct ExpressionTerm {
  bool literal = false;
  std::string text;  // the literal's text, or the field name
};

std::vector<ExpressionTerm> parseExpression(std::string_view expression);

// The expression's value on the cursor's current row: each field as
// fieldAsString gives it (character fields without trailing blanks). With no
// cursor, or with no current row, fields are empty.
std::string evaluateExpression(std::string_view expression, dbf::Cursor* cursor);

}  // namespace zel::report
