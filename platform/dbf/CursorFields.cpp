// Field access of Cursor: reading the current row, writing the edit buffer.
#include <QtGlobal>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Cp1252.h"
#include "platform/core/TextosFallo.h"
#include "platform/dbf/Cursor.h"
#include "platform/dbf/DbfFormat.h"

namespace zel::dbf {

namespace {

// Strips blanks and NUL bytes from the end only, so leading blanks of a character field survive.
// An all-blank field gives an empty string.
std::string trimRight(const char* bytes, int width) {
  int n = width;
  while (n > 0 && (bytes[n - 1] == ' ' || bytes[n - 1] == '\0')) --n;
  return std::string(bytes, static_cast<std::size_t>(n));
}

// Only the space character counts here: tabs and NUL bytes stay, unlike in trimRight.
std::string trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  // Without this return an all-blank text would reach substr with npos as its start, which throws.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The shortest text of a stored number: "  1.500000" -> "1.5", "    10" -> "10".
std::string numberText(const char* bytes, int width) {
  std::string text = trim(std::string(bytes, static_cast<std::size_t>(width)));
  // Zeros are cut only behind a decimal point, so "100" stays "100". A text with an exponent is
  // left alone, since cutting "1.5e10" would turn it into "1.5e1".
  if (text.find('.') != std::string::npos && text.find_first_of("eE") == std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A text such as ".00" loses every character in the steps above, and "-.0" keeps only its
    // sign; both are read as "0".
    if (text.empty() || text == "-") text.assign(1, '0');
  }
  return text;
}

// 1 true, 0 false, -1 blank, -2 not a logical text.
int logicalValue(const std::string& text) {
  // Case and outer blanks do not matter, so " true " gives 1. Blank (-1) and unreadable (-2) stay
  // apart because setFieldString stores the first as a blank and refuses the second.
  const std::string v = cp1252::upper(trim(text));
  if (v.empty() || v == "?") return -1;
  if (v == "T" || v == "TRUE" || v == "Y" || v == "S" || v == "1") return 1;
  if (v == "F" || v == "FALSE" || v == "N" || v == "0") return 0;
  return -2;
}

}  // namespace

// While a row is in edit or insert, readers get the edit buffer and so see values not yet posted.
// Otherwise they get the stored row, or null when the cursor stands on no valid row, which every
// caller has to test.
const char* Cursor::currentRecord() const {
  if (state_ == CursorState::Edit || state_ == CursorState::Insert) return buffer_.data();
  if (validCurrent()) return table_->record(static_cast<std::uint32_t>(cur_));
  return nullptr;
}

// The check used by the readers: an unknown field or a closed cursor leaves its reason in the
// error text and gives -1, without the abort that needWritableField can cause through misuse.
int Cursor::needField(const std::string& field) {
  if (!table_) {
    fail("not open");
    return -1;
  }
  const int index = table_->fieldIndex(field);
  if (index < 0) fail(Texto(fallo::kCampoNoExiste, field));
  return index;
}

bool Cursor::misuse(const std::string& what) {
  fail(what);
  qCritical("dbf cursor misuse: %s", error_.c_str());
#ifndef NDEBUG
  // A debug build stops here, so that the faulty call is found where it is
  // made and not through a field that silently kept its value.
  std::abort();
#endif
  return false;
}

// The conditions are tested in this order so that the table is known to exist before the field is
// looked up, and the first fault found is the one reported. Callers get a usable index or -1.
int Cursor::needWritableField(const std::string& field) {
  std::string fault;
  const int index = table_ ? table_->fieldIndex(field) : -1;
  if (!table_)
    fault = "not open";
  else if (index < 0)
    fault = Texto(fallo::kCampoNoExiste, field);
  else if (state_ != CursorState::Edit && state_ != CursorState::Insert)
    fault = Texto(fallo::kCampo) + " '" + field + "': " + Texto(fallo::kFilaNoEditada);
  if (fault.empty()) return index;
  misuse(fault);
  return -1;
}

std::string Cursor::fieldAsString(const std::string& field) {
  const int i = needField(field);
  const char* rec = currentRecord();
  if (i < 0 || !rec) return {};
  return fieldText(i, rec, true);
}

// The row number is checked against the physical count before it is narrowed to 32 bits, so
// kNoBookmark and numbers past the end give "". Passing false to fieldText keeps memo texts of a
// pending edit out of the result.
std::string Cursor::fieldAsStringOf(Bookmark row, const std::string& field) {
  const int i = needField(field);
  if (i < 0 || row < 0 || row >= table_->physicalCount()) return {};
  return fieldText(i, table_->record(static_cast<std::uint32_t>(row)), false);
}

// Turns the raw bytes of one field into text by its type. The caller guarantees a valid index and
// a non-null record. An unreadable logical byte comes out as "", the same as a blank one.
std::string Cursor::fieldText(int i, const char* rec, bool pending) {
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(i)];
  const char* bytes = rec + table_->fieldOffset(i);
  switch (f.type) {
    case 'N':
    case 'F':
      return numberText(bytes, f.width);
    case 'L': {
      const int v = logicalValue(std::string(bytes, 1));
      return v == 1 ? "T" : v == 0 ? "F" : "";
    }
    case 'M': {
      // A memo text set during an edit lives in memos_ and not in the record bytes, so it has to
      // be looked up before the file is read.
      if (auto it = memos_.find(i); pending && it != memos_.end() && state_ != CursorState::Browse)
        return it->second;
      std::string text;
      Status status = table_->readMemo(i, rec, text);
      if (!status) error_ = status.message;
      return text;
    }
    default:
      return trimRight(bytes, f.width);
  }
}

// Numeric fields are parsed straight from the record and logical ones give 1 or 0. Other types go
// through their text, so a character field holding "12.5" reads as 12.5. There an empty text is a
// silent 0, while a text that is no number gives 0 and records an error.
double Cursor::fieldAsDouble(const std::string& field) {
  const int i = needField(field);
  const char* rec = currentRecord();
  if (i < 0 || !rec) return 0;
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(i)];
  const char* bytes = rec + table_->fieldOffset(i);
  if (f.type == 'L') return logicalValue(std::string(bytes, 1)) == 1 ? 1 : 0;
  double value = 0;
  // A blank number reads as 0, and so does one a foreign or damaged file
  // holds in a form that is no number.
  if (f.isNumeric()) return format::parseNumber(bytes, f.width, value) ? value : 0;
  const std::string text = fieldAsString(field);
  if (!text.empty() && !format::parseNumber(text.data(), static_cast<int>(text.size()), value)) {
    fieldFail(f.name, Texto(fallo::kCampoNoNumero, text));
    return 0;
  }
  return value;
}

long long Cursor::fieldAsInt(const std::string& field) {
  // Rounds to the nearest integer with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  return std::llround(fieldAsDouble(field));
}

bool Cursor::fieldAsBool(const std::string& field) {
  const int i = needField(field);
  if (i < 0 || !currentRecord()) return false;
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(i)];
  if (f.isNumeric()) return fieldAsDouble(field) != 0;
  return logicalValue(fieldAsString(field)) == 1;
}

// No row and no such field both count as blank. A numeric field holding 0 is not blank, because
// only the stored characters are looked at.
bool Cursor::isBlank(const std::string& field) {
  const int i = needField(field);
  const char* rec = currentRecord();
  if (i < 0 || !rec) return true;
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(i)];
  if (f.type == 'M') return fieldAsString(field).empty();
  const char* bytes = rec + table_->fieldOffset(i);
  // Both negative results count, so an unreadable logical byte is blank too, in line with the ""
  // that fieldText gives for it.
  if (f.type == 'L') return logicalValue(std::string(bytes, 1)) < 0;
  return trimRight(bytes, f.width).find_first_not_of(' ') == std::string::npos;
}

// ---- writing --------------------------------------------------------------------

bool Cursor::storeField(int field, const std::string& bytes) {
  // The bytes must already be formatted to at least the field's width, since exactly that many are
  // copied into the edit buffer. The modified flag is set before the notice, so a handler that
  // asks modified() sees the change.
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(field)];
  std::memcpy(buffer_.data() + table_->fieldOffset(field), bytes.data(),
              static_cast<std::size_t>(f.width));
  modified_ = true;
  dataChanged(f.name);
  return true;
}

bool Cursor::formatInto(int field, double value, std::string& bytes) {
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(field)];
  // Infinity and NaN are refused before formatting. The result goes to the caller's local string,
  // so a refusal here leaves the edit buffer untouched.
  if (!std::isfinite(value)) return fieldFail(f.name, Texto(fallo::kCampoNoFinito));
  if (!format::formatNumber(value, f.width, f.decimals, bytes))
    return fieldFail(f.name, Texto(fallo::kCampoNoCabe, f.width));
  return true;
}

bool Cursor::setFieldString(const std::string& field, const std::string& value) {
  const int i = needWritableField(field);
  if (i < 0) return false;
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(i)];
  std::string bytes;
  // Used for numbers and dates only; character and memo fields take the value with its blanks.
  const std::string trimmed = trim(value);
  switch (f.type) {
    case 'N':
    case 'F': {
      if (trimmed.empty()) {
        // An empty text stores blanks rather than a zero, which keeps "no value" distinct from 0
        // for isBlank.
        bytes.assign(static_cast<std::size_t>(f.width), ' ');
        break;
      }
      double number = 0;
      if (!format::parseNumber(trimmed.data(), static_cast<int>(trimmed.size()), number))
        return fieldFail(f.name, Texto(fallo::kCampoNoNumero, value));
      if (!formatInto(i, number, bytes)) return false;
      break;
    }
    case 'L': {
      const int v = logicalValue(value);
      if (v == -2) return fieldFail(f.name, Texto(fallo::kCampoNoLogico, value));
      bytes.assign(1, v == 1 ? 'T' : v == 0 ? 'F' : ' ');
      break;
    }
    case 'D': {
      // A date is either empty or exactly eight digits, as in "20240131"; a text with separators
      // such as "2024-01-31" is refused.
      if (!trimmed.empty() &&
          (trimmed.size() != 8 || trimmed.find_first_not_of("0123456789") != std::string::npos))
        return fieldFail(f.name, Texto(fallo::kCampoNoFecha, value));
      bytes = trimmed.empty() ? std::string(8, ' ') : trimmed;
      break;
    }
    case 'M':
      // The text is kept by field index beside the edit buffer, whose bytes for this field stay as
      // they are. That is why this case returns without storeField and sets the flag and sends the
      // notice itself.
      memos_[i] = value;
      modified_ = true;
      dataChanged(f.name);
      return true;
    default:
      // Cut or padded to the exact width storeField copies: with width 5, "ABCDEFG" becomes
      // "ABCDE" and "AB" gets three blanks.
      bytes = value.substr(0, static_cast<std::size_t>(f.width));
      bytes.resize(static_cast<std::size_t>(f.width), ' ');
      break;
  }
  return storeField(i, bytes);
}

bool Cursor::setFieldNumber(const std::string& field, double value, const std::string& text) {
  const int i = needWritableField(field);
  if (i < 0) return false;
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(i)];
  if (f.type == 'C') {
    // A number is refused when too long, where setFieldString would cut it: 12345 in a field of
    // width 4 would otherwise be stored as "1234", a different number.
    if (static_cast<int>(text.size()) > f.width)
      return fieldFail(f.name, Texto(fallo::kCampoNoCabe, f.width));
    return setFieldString(field, text);
  }
  if (f.type == 'L') return setFieldBool(field, value != 0);
  if (!f.isNumeric()) return fieldFail(f.name, Texto(fallo::kCampoNoNumerico));
  std::string bytes;
  if (!formatInto(i, value, bytes)) return false;
  return storeField(i, bytes);
}

bool Cursor::setFieldInt(const std::string& field, long long value) {
  // Both forms are passed on: a character field takes the exact decimal text, a numeric one is
  // formatted from the double.
  return setFieldNumber(field, static_cast<double>(value), std::to_string(value));
}

bool Cursor::setFieldDouble(const std::string& field, double value) {
  char text[64];
  // Fifteen significant digits hide binary rounding noise, so the sum of 0.1 and 0.2 is written to
  // a character field as "0.3".
  std::snprintf(text, sizeof text, "%.15g", value);
  return setFieldNumber(field, value, text);
}

bool Cursor::setFieldBool(const std::string& field, bool value) {
  const int i = needWritableField(field);
  if (i < 0) return false;
  const FieldDef& f = table_->fields()[static_cast<std::size_t>(i)];
  // Numeric fields get 1 or 0. The detour through setFieldInt ends there, because setFieldNumber
  // comes back to this method only for logical fields.
  if (f.isNumeric()) return setFieldInt(field, value ? 1 : 0);
  return setFieldString(field, value ? "T" : "F");
}

// The empty text becomes blanks in the buffer for every type but memo, where an empty pending text
// is recorded.
bool Cursor::clearField(const std::string& field) { return setFieldString(field, std::string()); }

}  // namespace zel::dbf
