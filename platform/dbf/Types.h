#pragma once
// Field and tag definitions and the result type of the table layer.
//
// On-disk forms of the integer and floating-point kinds (fixed once for every
// table the program writes, so any dBase reader sees plain numbers):
//   S (16-bit integer)   -> N 6 0   ("-32768" fits)
//   I (32-bit integer)   -> N 11 0  ("-2147483648" fits)
//   F (floating point)   -> N 20 6
// A reader gets the value back unchanged through fieldAsInt/fieldAsDouble.

#include <string>
#include <vector>

namespace zel::dbf {

// Outcome of an operation: ok, or a message naming the table (and the field
// when one is concerned). No function of this layer throws.
struct [[nodiscard]] Status {
  bool ok = true;
  std::string message;

  static Status success() { return {}; }
  static Status failure(std::string text) { return {false, std::move(text)}; }
  explicit operator bool() const { return ok; }
};

struct FieldDef {
  std::string name;  // up to 10 characters in a plain header, up to 31 in a long-name one
  char type = 'C';   // 'C', 'N', 'F', 'L', 'M' or 'D'
  int width = 1;
  int decimals = 0;

  static FieldDef C(std::string name, int width) { return {std::move(name), 'C', width, 0}; }
  static FieldDef N(std::string name, int width, int decimals = 0) {
    return {std::move(name), 'N', width, decimals};
  }
  static FieldDef S(std::string name) { return {std::move(name), 'N', 6, 0}; }
  static FieldDef I(std::string name) { return {std::move(name), 'N', 11, 0}; }
  static FieldDef F(std::string name) { return {std::move(name), 'N', 20, 6}; }
  static FieldDef L(std::string name) { return {std::move(name), 'L', 1, 0}; }
  static FieldDef M(std::string name) { return {std::move(name), 'M', 10, 0}; }
  static FieldDef D(std::string name) { return {std::move(name), 'D', 8, 0}; }

  bool isNumeric() const { return type == 'N' || type == 'F'; }
  bool operator==(const FieldDef&) const = default;
};

// An index tag. The expression is one field name, or field names joined by
// '+' ("TURNO+NIVEL+CURSO+GRUPO"): the key is then the fields' stored
// characters side by side. A tag on one numeric field orders by value; every
// other key orders by its Windows-1252 bytes. Equal keys keep record order.
struct TagDef {
  std::string name;
  std::string expression;
  bool descending = false;

  static TagDef on(std::string field) { return {field, field, false}; }
  static TagDef desc(std::string field) { return {field, field, true}; }
  static TagDef expr(std::string name, std::string expression) {
    return {std::move(name), std::move(expression), false};
  }
  bool operator==(const TagDef&) const = default;
};

}  // namespace zel::dbf
