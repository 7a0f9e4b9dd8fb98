/*
 * Compiles a filter text such as ASIG='MAT' AND HORA>1 into a tree of nodes and tests raw record
 * bytes against it. The text is cut into tokens, then a recursive descent appends nodes to the
 * Filter, where parents refer to their operands by index. Field names are resolved and values
 * converted at that stage, so bad text fails there with a message and matching has no errors to
 * report. A compiled Filter holds field indexes, not names, so it must be used with a table of the
 * same structure.
 */
#include "platform/dbf/Filter.h"

#include <cctype>
#include <cstring>

#include "platform/core/Cp1252.h"
#include "platform/core/TextosFallo.h"
#include "platform/dbf/DbfFormat.h"
#include "platform/dbf/Table.h"

namespace zel::dbf {

// Doubles each single quote, which the tokenizer folds back into one: O'Neil becomes 'O''Neil'. A
// double quote needs no doubling inside single quotes.
std::string quoteLiteral(std::string_view value) {
  std::string out = "'";
  for (char c : value) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
  return out;
}

namespace {

enum class Tok { End, Name, Text, Number, Op, LParen, RParen };

struct Token {
  Tok kind = Tok::End;
  std::string text;
  std::size_t at = 0;
};

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

// Keeps references to the text, the table and the Filter being filled, so all three must outlive
// the parser.
class FilterParser {
 public:
  FilterParser(const std::string& text, const Table& table, Filter& out)
      : s_(text), table_(table), f_(out) {}

  Status run() {
    Status status = tokenize();
    if (!status) return status;
    if (tokens_.size() == 1) return Status::success();  // only the end: matches all
    int root = -1;
    status = parseOr(root);
    if (!status) return status;
    // An expression must use up the whole text: "A=1 B=2" stops at B and is refused, not cut down
    // to its first half.
    if (peek().kind != Tok::End) return error(Texto(fallo::kFiltroInesperado, peek().text));
    f_.root_ = root;
    return Status::success();
  }

 private:
  using Node = Filter::Node;
  using Kind = Filter::Kind;
  using Op = Filter::Op;

  Status error(const std::string& what) const {
    return Status::failure(PrefijoTabla(table_.name()) + "\"" + s_ + "\": " + what);
  }

  Status tokenize() {
    std::size_t i = 0;
    while (i < s_.size()) {
      const char c = s_[i];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++i;
        continue;
      }
      Token t;
      t.at = i;
      if (isNameStart(c)) {
        while (i < s_.size() && isNameChar(s_[i])) t.text += s_[i++];
        t.kind = Tok::Name;
      } else if (c == '\'' || c == '"') {
        t.kind = Tok::Text;
        ++i;
        bool closed = false;
        while (i < s_.size()) {
          if (s_[i] == c) {
            if (i + 1 < s_.size() && s_[i + 1] == c) {
              t.text += c;
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          t.text += s_[i++];
        }
        if (!closed) return error(Texto(fallo::kFiltroComillas));
      } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
        t.kind = Tok::Number;
        // Takes a leading sign, then digits and points only. "1e5" therefore splits into the
        // number 1 and the name e5, while "1.2.3" is one token that parseNumber refuses.
        t.text += s_[i++];
        while (i < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i])) || s_[i] == '.'))
          t.text += s_[i++];
        double v = 0;
        if (!format::parseNumber(t.text.data(), static_cast<int>(t.text.size()), v))
          return error(Texto(fallo::kFiltroNumeroMalo, t.text));
      } else if (c == '(' || c == ')') {
        t.kind = c == '(' ? Tok::LParen : Tok::RParen;
        t.text = std::string(1, c);
        ++i;
      } else if (c == '=' || c == '<' || c == '>' || c == '!') {
        t.kind = Tok::Op;
        t.text += s_[i++];
        if (i < s_.size() && (s_[i] == '=' || s_[i] == '<' || s_[i] == '>')) t.text += s_[i++];
        if (t.text != "=" && t.text != "<>" && t.text != "!=" && t.text != "<" && t.text != ">" &&
            t.text != "<=" && t.text != ">=")
          return error(Texto(fallo::kFiltroOperador, t.text));
      } else {
        return error(Texto(fallo::kFiltroInesperado, std::string(1, c)));
      }
      tokens_.push_back(t);
    }
    // The End token lets peek() and the look ahead in parseComparison go without bounds checks, as
    // a Name is followed by at least this one.
    Token end;
    end.at = s_.size();
    end.text = Texto(fallo::kFiltroFinTexto);
    tokens_.push_back(end);
    return Status::success();
  }

  const Token& peek() const { return tokens_[pos_]; }
  bool keyword(const char* word) const {
    return peek().kind == Tok::Name && cp1252::equalNoCase(peek().text, word);
  }
  // Operands are kept as indexes because nodes_ may move its elements as it grows.
  int add(Node n) {
    f_.nodes_.push_back(std::move(n));
    return static_cast<int>(f_.nodes_.size()) - 1;
  }

  // AND binds tighter because its level is the operand of this one: A=1 OR B=2 AND C=3 means A=1
  // OR (B=2 AND C=3).
  Status parseOr(int& out) { return parseChain(out, "OR", Kind::Or, &FilterParser::parseAnd); }

  Status parseAnd(int& out) {
    return parseChain(out, "AND", Kind::And, &FilterParser::parseFactor);
  }

  // One level of terms read by `operand` and joined by `word`. Two or more
  // terms become one chain node; a single term stands for itself.
  Status parseChain(int& out, const char* word, Kind kind, Status (FilterParser::*operand)(int&)) {
    Status status = (this->*operand)(out);
    if (!status || !keyword(word)) return status;
    // The chain is one flat node: A=1 OR B=2 OR C=3 stores the comparisons as nodes 0 to 2 and the
    // chain as node 3 with operands 0, 1 and 2, so a long list adds no depth.
    Node chain;
    chain.kind = kind;
    chain.operands.push_back(out);
    while (keyword(word)) {
      ++pos_;
      int next = -1;
      status = (this->*operand)(next);
      if (!status) return status;
      chain.operands.push_back(next);
    }
    out = add(std::move(chain));
    return status;
  }

  Status parseFactor(int& out) {
    // Brackets and NOTs count together, as both recurse here and NOT again in eval. The level is
    // given back on leaving, so terms side by side do not add up.
    if (++depth_ > 200) return error(Texto(fallo::kFiltroAnidado));
    Status status;
    if (keyword("NOT")) {
      ++pos_;
      int inner = -1;
      // NOT takes one factor: NOT A=1 AND B=2 negates A=1 only. If the inner parse fails, the node
      // still gets operand -1, but the failed status makes compile discard the whole Filter.
      status = parseFactor(inner);
      Node n;
      n.kind = Kind::Not;
      n.operands.push_back(inner);
      out = add(std::move(n));
    } else if (peek().kind == Tok::LParen) {
      ++pos_;
      status = parseOr(out);
      if (status && peek().kind != Tok::RParen) status = error("')' expected");
      if (status) ++pos_;
    } else {
      status = parseComparison(out);
    }
    --depth_;
    return status;
  }

  // These words cannot name a field in a comparison. UPPER, STARTS and CONTAINS are not listed, so
  // fields with those names can still be used; UPPER is a function only when a bracket follows.
  static bool isKeyword(const std::string& word) {
    for (const char* k : {"AND", "OR", "NOT", "TRUE", "FALSE"})
      if (cp1252::equalNoCase(word, k)) return true;
    return false;
  }

  Status parseComparison(int& out) {
    const Token name = peek();
    if (name.kind != Tok::Name || isKeyword(name.text))
      return error(Texto(fallo::kFiltroFaltaCampo, name.text));
    Node n;
    Token field = name;
    if (cp1252::equalNoCase(name.text, "UPPER") && tokens_[pos_ + 1].kind == Tok::LParen) {
      pos_ += 2;
      field = peek();
      if (field.kind != Tok::Name || isKeyword(field.text))
        return error(Texto(fallo::kFiltroFaltaCampo, field.text));
      if (tokens_[pos_ + 1].kind != Tok::RParen) return error("')' expected");
      ++pos_;
      n.upper = true;
    }
    n.field = table_.fieldIndex(field.text);
    if (n.field < 0) return error(Texto(fallo::kCampoNoExiste, field.text));
    ++pos_;
    const Token op = peek();
    const bool wordOp = op.kind == Tok::Name && (cp1252::equalNoCase(op.text, "STARTS") ||
                                                 cp1252::equalNoCase(op.text, "CONTAINS"));
    if (op.kind != Tok::Op && !wordOp)
      return error(Texto(fallo::kFiltroFaltaComparacion, field.text));
    n.op = wordOp           ? (cp1252::equalNoCase(op.text, "STARTS") ? Op::Starts : Op::Contains)
           : op.text == "=" ? Op::Eq
           : (op.text == "<>" || op.text == "!=") ? Op::Ne
           : op.text == "<"                       ? Op::Lt
           : op.text == ">"                       ? Op::Gt
           : op.text == "<="                      ? Op::Le
                                                  : Op::Ge;
    ++pos_;
    const Token value = peek();
    // A bare word passes here because logical fields take T or TRUE unquoted; bindValue refuses it
    // for the other types.
    if (value.kind != Tok::Text && value.kind != Tok::Number && value.kind != Tok::Name)
      return error(Texto(fallo::kFiltroFaltaValor, name.text + " " + op.text));
    ++pos_;
    Status status = bindValue(table_.fields()[static_cast<std::size_t>(n.field)], value, n);
    if (!status) return status;
    out = add(n);
    return Status::success();
  }

  Status bindValue(const FieldDef& field, const Token& value, Node& n) {
    const std::string where = Texto(fallo::kCampo) + " '" + field.name + "': ";
    const bool textOnly = n.upper || n.op == Op::Starts || n.op == Op::Contains;
    if (textOnly && field.type != 'C') return error(where + Texto(fallo::kFiltroSoloTexto));
    // Quotes around a number make no difference: HORA=1.5 and HORA='1.5' bind the same value.
    if (field.isNumeric()) {
      if (value.kind != Tok::Number && value.kind != Tok::Text)
        return error(where + Texto(fallo::kFiltroFaltaNumero));
      n.numeric = true;
      if (!format::parseNumber(value.text.data(), static_cast<int>(value.text.size()), n.number))
        return error(where + Texto(fallo::kCampoNoNumero, value.text));
      return Status::success();
    }
    if (field.type == 'L') {
      if (n.op != Op::Eq && n.op != Op::Ne) return error(where + Texto(fallo::kFiltroLogico));
      std::string v = cp1252::upper(value.text);
      // Unquoted TRUE and FALSE shrink to one letter; in quotes only a single T or F, in either
      // case, is accepted.
      if (value.kind == Tok::Name && (v == "TRUE" || v == "FALSE")) v = v.substr(0, 1);
      if ((value.kind != Tok::Name && value.kind != Tok::Text) || (v != "T" && v != "F"))
        return error(where + Texto(fallo::kFiltroLogicoValor));
      n.text = v;
      return Status::success();
    }
    if (field.type == 'M') return error(where + Texto(fallo::kFiltroMemo));
    if (value.kind != Tok::Text) return error(where + Texto(fallo::kFiltroFaltaTexto));
    // The literal is raised too, so UPPER(ASIG)='mat' can match "Mat". Its trailing blanks go
    // because compareField ignores those of the field. Dates also take this path: as YYYYMMDD text
    // their byte order is date order.
    n.text = n.upper ? cp1252::upper(value.text) : value.text;
    while (!n.text.empty() && n.text.back() == ' ') n.text.pop_back();
    return Status::success();
  }

  const std::string& s_;
  const Table& table_;
  Filter& f_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

// Builds into a local Filter and moves it over only on success, so a bad text leaves the caller's
// previous filter in force.
Status Filter::compile(const std::string& text, const Table& table, Filter& out) {
  Filter compiled;
  FilterParser parser(text, table, compiled);
  Status status = parser.run();
  if (status) out = std::move(compiled);
  return status;
}

bool Filter::matches(const Table& table, const char* record) const {
  return root_ < 0 || eval(table, record, root_);
}

// Recurses only into brackets and NOT, whose nesting the parser bounds; the
// terms of a chain are walked in a loop and stop at the first that decides.
bool Filter::eval(const Table& table, const char* record, int index) const {
  const Node& n = nodes_[static_cast<std::size_t>(index)];
  switch (n.kind) {
    case Kind::Or:
      for (int operand : n.operands)
        if (eval(table, record, operand)) return true;
      return false;
    case Kind::And:
      for (int operand : n.operands)
        if (!eval(table, record, operand)) return false;
      return true;
    case Kind::Not:
      // There is no third, unknown state: a blank HORA fails HORA<>1 yet passes NOT HORA=1,
      // because the inner false is simply inverted.
      return !eval(table, record, n.operands.front());
    case Kind::Compare:
      return compareField(table, record, n);
  }
  return false;
}

bool Filter::compareField(const Table& table, const char* record, const Node& n) const {
  const FieldDef& f = table.fields()[static_cast<std::size_t>(n.field)];
  const char* bytes = record + table.fieldOffset(n.field);
  int c = 0;
  if (n.numeric) {
    double v = 0;
    // A blank or unreadable number fails each operator, <> included, rather than counting as zero.
    if (!format::parseNumber(bytes, f.width, v)) return false;
    c = v < n.number ? -1 : (v > n.number ? 1 : 0);
  } else if (f.type == 'L') {
    const char v = static_cast<char>(std::toupper(static_cast<unsigned char>(bytes[0])));
    const bool isTrue = v == 'T' || v == 'Y';
    const bool isFalse = v == 'F' || v == 'N';
    // Y and N were read as T and F above; any other byte, such as a blank or "?", satisfies
    // neither = nor <>.
    if (!isTrue && !isFalse) return false;
    c = ((isTrue ? 'T' : 'F') == n.text[0]) ? 0 : 1;
  } else {
    std::size_t len = static_cast<std::size_t>(f.width);
    while (len > 0 && (bytes[len - 1] == ' ' || bytes[len - 1] == '\0')) --len;
    // Declared outside the block because `bytes` goes on pointing into it. `len` is not
    // recomputed, so raising the case must keep the length.
    std::string upperText;
    if (n.upper) {
      upperText = cp1252::upper(std::string_view(bytes, len));
      bytes = upperText.data();
    }
    const std::string_view text(bytes, len);
    if (n.op == Op::Starts) return text.substr(0, n.text.size()) == n.text;
    if (n.op == Op::Contains) return text.find(n.text) != std::string_view::npos;
    // Compares the shared length first, then puts the shorter text first: "MAT" is less than
    // "MATE". memcmp takes bytes as unsigned, so Windows-1252 accented letters sort after the
    // ASCII ones.
    const std::size_t common = std::min(len, n.text.size());
    c = std::memcmp(bytes, n.text.data(), common);
    if (c == 0) c = len < n.text.size() ? -1 : (len > n.text.size() ? 1 : 0);
  }
  switch (n.op) {
    case Op::Eq:
      return c == 0;
    case Op::Ne:
      return c != 0;
    case Op::Lt:
      return c < 0;
    case Op::Gt:
      return c > 0;
    case Op::Le:
      return c <= 0;
    case Op::Ge:
      return c >= 0;
    case Op::Starts:
    case Op::Contains:
      break;  // settled above for character fields
  }
  return false;
}

}  // namespace zel::dbf
