/*
 * Splits a concatenation expression into quoted literals and field names, then joins their values
 * into one string; the text is parsed again on each evaluation, so nothing is kept between rows.
 */
#include "platform/report/Expression.h"

#include "platform/dbf/Cursor.h"

namespace zel::report {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<ExpressionTerm> parseExpression(std::string_view expression) {
  std::vector<ExpressionTerm> terms;
  std::size_t i = 0;
  const std::size_t n = expression.size();
  while (i < n) {
    while (i < n && blank(expression[i])) ++i;
    if (i >= n) break;
    ExpressionTerm term;
    const char c = expression[i];
    if (c == '\'' || c == '"') {
      term.literal = true;
      // Only the quote character that opened the literal closes it, so a '+' or the other kind of
      // quote can stand inside.
      const std::size_t close = expression.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? n : close;
      term.text = std::string(expression.substr(i + 1, end - i - 1));
      // Text between the closing quote and the next '+' is dropped: 'a'b+C gives the literal a and
      // the field C.
      i = close == std::string_view::npos ? n : close + 1;
      while (i < n && expression[i] != '+') ++i;
    } else {
      const std::size_t plus = expression.find('+', i);
      const std::size_t end = plus == std::string_view::npos ? n : plus;
      std::size_t last = end;
      while (last > i && blank(expression[last - 1])) --last;
      term.text = std::string(expression.substr(i, last - i));
      i = end;
    }
    // An empty literal is kept, but an empty field name, as in the middle of A++B, is not.
    if (term.literal || !term.text.empty()) terms.push_back(std::move(term));
    if (i < n && expression[i] == '+') ++i;
  }
  return terms;
}

std::string evaluateExpression(std::string_view expression, dbf::Cursor* cursor) {
  const bool onRow = cursor != nullptr && cursor->isOpen() && !cursor->isEmpty() && !cursor->eof();
  std::string value;
  for (const ExpressionTerm& term : parseExpression(expression)) {
    if (term.literal)
      value += term.text;
    else if (onRow)
      value += cursor->fieldAsString(term.text);
  }
  return value;
}

}  // namespace zel::report
