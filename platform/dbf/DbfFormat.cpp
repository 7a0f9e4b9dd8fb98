/*
 * Converts between raw dBase bytes and the structures of the table layer, working on byte images
 * that callers hand in and keeping no state between calls. Reading starts with parseHeader, whose
 * Layout supplies the field offsets, record length and memo style needed to interpret the records.
 * For writing, checkNewFields must accept the definitions first, because buildHeader copies names
 * and sizes without checking them again. Memo texts are stored in one of two block styles, and
 * numbers are held as right-aligned text.
 */
#include "platform/dbf/DbfFormat.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

#include "platform/core/Cp1252.h"
#include "platform/core/TextosFallo.h"

namespace zel::dbf::format {

namespace {

bool knownVersion(unsigned char v) {
  switch (v) {
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x30:
    case 0x31:
    case 0x32:
    case 0x43:
    case 0x63:
    case 0x83:
    case 0x8B:
    case 0x8C:
    case 0x8E:
    case 0xCB:
    case 0xF5:
    case 0xFB:
      return true;
    default:
      return false;
  }
}

bool isLongNameVersion(unsigned char v) { return v == 0x04 || v == 0x8C; }

std::string fieldError(const std::string& table, const std::string& field,
                       const std::string& what) {
  return PrefijoTabla(table) + Texto(fallo::kCampo) + " '" + field + "': " + what;
}

std::string tableError(const std::string& table, const std::string& what) {
  return PrefijoTabla(table) + what;
}

// Width and decimals a field type allows; empty text when they fit.
std::string checkWidth(char type, int width, int decimals, bool forWriting) {
  switch (type) {
    case 'C':
      if (width < 1 || width > 254) return Texto(fallo::kCampoAnchoCaracteres);
      return {};
    case 'N':
    case 'F': {
      // Reading is more lenient than writing: a numeric field 30 wide can be read but not created.
      const int maxWidth = forWriting ? 20 : 254;
      if (width < 1 || width > maxWidth) return Texto(fallo::kCampoAnchoNumerico, maxWidth);
      // Decimals need room for the point and one digit before it: width 6 allows up to 4 decimals,
      // and a width of 2 or less allows none.
      if (decimals < 0 || (decimals > 0 && decimals > width - 2))
        return Texto(fallo::kCampoDecimales);
      return {};
    }
    case 'L':
      return width == 1 ? std::string() : Texto(fallo::kCampoAnchoLogico);
    case 'D':
      return width == 8 ? std::string() : Texto(fallo::kCampoAnchoFecha);
    case 'M':
      return width == 10 ? std::string() : Texto(fallo::kCampoAnchoMemo);
    default:
      return Texto(fallo::kCampoTipo, type);
  }
}

bool validNameChars(const std::string& name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '_') return false;
  }
  return true;
}

}  // namespace

// Shifting byte by byte works whatever the host's byte order or the pointer's alignment: hex 10 02
// 00 00 gives 0x210, which is 528.
std::uint32_t readLE32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t readLE16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }
void writeLE32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void writeLE16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

bool Layout::hasMemo() const {
  for (const FieldDef& f : fields)
    if (f.type == 'M') return true;
  return false;
}

// 0x83 is left out, so a memo table built here with short names ends its memos with 0x1A, while
// one with long names (0x8C) stores a length in front.
bool Layout::dBase4Memo() const {
  return version == 0x8B || version == 0x8C || version == 0x8E || version == 0xCB;
}

Status parseHeader(const unsigned char* data, std::size_t size, const std::string& table,
                   Layout& out) {
  out = Layout();
  if (size < 32) return Status::failure(tableError(table, Texto(fallo::kDbfCorto)));
  out.version = data[0];
  if (!knownVersion(out.version))
    return Status::failure(tableError(table, Texto(fallo::kDbfVersion, static_cast<int>(data[0]))));
  out.longNames = isLongNameVersion(out.version);
  out.recordCount = readLE32(data + 4);
  out.headerLength = readLE16(data + 8);
  out.recordLength = readLE16(data + 10);
  const std::size_t start = out.longNames ? 68 : 32;
  const std::size_t descSize = out.longNames ? 48 : 32;
  // One byte beyond the fixed part is the least that can hold the terminator. Together with the
  // next check this keeps the descriptor loop inside the image.
  if (out.headerLength < start + 1)
    return Status::failure(tableError(table, Texto(fallo::kDbfCabeceraCorta)));
  if (out.headerLength > size)
    return Status::failure(tableError(table, Texto(fallo::kDbfCabeceraLarga)));

  std::set<std::string> seen;
  std::size_t pos = start;
  // Offset 0 is the deletion flag, so fields start at 1: widths 6 and 10 give offsets 1 and 7, and
  // offset ends at 17, the shortest record that holds them.
  int offset = 1;
  bool terminated = false;
  while (pos < out.headerLength) {
    if (data[pos] == kFieldTerminator) {
      terminated = true;
      break;
    }
    if (pos + descSize > out.headerLength)
      return Status::failure(tableError(table, Texto(fallo::kDbfDescriptorCortado)));
    const std::size_t nameMax = out.longNames ? 32 : 11;
    std::size_t n = 0;
    while (n < nameMax && data[pos + n] != 0) ++n;
    std::string name(reinterpret_cast<const char*>(data + pos), n);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const std::string shown = name.empty() ? "#" + std::to_string(out.fields.size() + 1) : name;
    for (char c : name)
      if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
        return Status::failure(fieldError(table, shown, Texto(fallo::kCampoCaracterNombre)));
    if (name.empty())
      return Status::failure(fieldError(table, shown, Texto(fallo::kCampoNombreVacio)));
    FieldDef f;
    f.name = name;
    // Type, width and decimals sit at bytes 32 to 34 of a long descriptor and at 11, 16 and 17 of
    // a short one; buildHeader writes the same positions.
    f.type = static_cast<char>(data[pos + (out.longNames ? 32 : 11)]);
    f.width = data[pos + (out.longNames ? 33 : 16)];
    f.decimals = data[pos + (out.longNames ? 34 : 17)];
    if (f.type == 'C') f.decimals = 0;
    if (std::string why = checkWidth(f.type, f.width, f.decimals, false); !why.empty())
      return Status::failure(fieldError(table, name, why));
    if (!seen.insert(cp1252::upper(name)).second)
      return Status::failure(fieldError(table, name, Texto(fallo::kCampoRepetido)));
    out.fields.push_back(f);
    out.offsets.push_back(offset);
    offset += f.width;
    pos += descSize;
  }
  if (!terminated)
    return Status::failure(tableError(table, Texto(fallo::kDbfDescriptoresAbiertos)));
  if (out.fields.empty()) return Status::failure(tableError(table, Texto(fallo::kDbfSinCampos)));
  // A record longer than its fields is accepted, a shorter one is not. As there is at least one
  // field, recordLength is 2 or more from here on, so the division below cannot be by zero.
  if (offset > out.recordLength)
    return Status::failure(tableError(
        table, Texto(fallo::kDbfRegistroCorto, static_cast<int>(out.recordLength), offset)));
  // Computed in 64 bits because the product can pass 32: 3,000,000 records of 2,000 bytes take
  // 6,000,000,000. Extra bytes after the last record, such as the end mark, are accepted.
  const unsigned long long needed =
      static_cast<unsigned long long>(out.headerLength) +
      static_cast<unsigned long long>(out.recordCount) * out.recordLength;
  if (needed > size) {
    const unsigned long long fit = (size - out.headerLength) / out.recordLength;
    return Status::failure(
        tableError(table, Texto(fallo::kDbfRegistrosCortados,
                                static_cast<unsigned long long>(out.recordCount), fit)));
  }
  return Status::success();
}

Status checkNewFields(const std::vector<FieldDef>& fields, const std::string& table) {
  if (fields.empty()) return Status::failure(tableError(table, Texto(fallo::kDbfSinCampos)));
  // The limit also keeps the header within its 16-bit length field: at most 68 + 48 * 255 + 1 =
  // 12309 bytes.
  if (fields.size() > 255)
    return Status::failure(tableError(table, Texto(fallo::kDbfDemasiadosCampos)));
  std::set<std::string> seen;
  long recordLength = 1;
  for (const FieldDef& f : fields) {
    if (!validNameChars(f.name) || static_cast<int>(f.name.size()) > kMaxLongName)
      return Status::failure(fieldError(table, f.name, Texto(fallo::kCampoNombreMalo)));
    if (!seen.insert(cp1252::upper(f.name)).second)
      return Status::failure(fieldError(table, f.name, Texto(fallo::kCampoRepetido)));
    if (std::string why = checkWidth(f.type, f.width, f.decimals, true); !why.empty())
      return Status::failure(fieldError(table, f.name, why));
    if (f.type != 'N' && f.type != 'F' && f.decimals != 0)
      return Status::failure(fieldError(table, f.name, Texto(fallo::kCampoSoloNumericoDecimales)));
    recordLength += f.width;
  }
  if (recordLength > 65535)
    return Status::failure(tableError(table, Texto(fallo::kDbfRegistroLargo)));
  return Status::success();
}

// Touches bytes 1 to 7 only, so the descriptors of an existing header stay as they are. The year
// is kept in one byte as years since 1900: 2025 becomes 125.
void stampHeader(unsigned char* header, std::uint32_t recordCount) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  header[1] = static_cast<unsigned char>(parts.tm_year % 256);
  header[2] = static_cast<unsigned char>(parts.tm_mon + 1);
  header[3] = static_cast<unsigned char>(parts.tm_mday);
  writeLE32(header + 4, recordCount);
}

// Resets `layout` to describe the bytes returned. Two short-named fields of widths 6 and 10 give
// 32 + 2 * 32 + 1 = 97 header bytes and 17-byte records.
std::string buildHeader(const std::vector<FieldDef>& fields, std::uint32_t recordCount,
                        Layout& layout) {
  layout = Layout();
  layout.fields = fields;
  for (const FieldDef& f : fields)
    if (static_cast<int>(f.name.size()) > kMaxShortName) layout.longNames = true;
  const bool memo = layout.hasMemo();
  layout.version = layout.longNames ? (memo ? 0x8C : 0x04) : (memo ? 0x83 : 0x03);
  const std::size_t start = layout.longNames ? 68 : 32;
  const std::size_t descSize = layout.longNames ? 48 : 32;
  const std::size_t headerLength = start + descSize * fields.size() + 1;
  std::string bytes(headerLength, '\0');
  auto* h = reinterpret_cast<unsigned char*>(bytes.data());
  h[0] = layout.version;
  stampHeader(h, recordCount);
  int offset = 1;
  for (const FieldDef& f : fields) {
    layout.offsets.push_back(offset);
    offset += f.width;
  }
  writeLE16(h + 8, static_cast<std::uint16_t>(headerLength));
  writeLE16(h + 10, static_cast<std::uint16_t>(offset));
  h[29] = 0x57;
  if (layout.longNames) std::memcpy(h + 32, "DBWINWE0", 8);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    unsigned char* d = h + start + i * descSize;
    const FieldDef& f = fields[i];
    // The buffer was zero-filled, so names of at most 10 or 31 characters leave a NUL in their
    // slots of 11 or 32 bytes, where parseHeader stops reading.
    std::memcpy(d, f.name.data(), f.name.size());
    const std::size_t typeAt = layout.longNames ? 32 : 11;
    d[typeAt] = static_cast<unsigned char>(f.type);
    d[typeAt + (layout.longNames ? 1 : 5)] = static_cast<unsigned char>(f.width);
    d[typeAt + (layout.longNames ? 2 : 6)] = static_cast<unsigned char>(f.decimals);
  }
  h[headerLength - 1] = kFieldTerminator;
  layout.recordCount = recordCount;
  layout.headerLength = static_cast<std::uint16_t>(headerLength);
  layout.recordLength = static_cast<std::uint16_t>(offset);
  return bytes;
}

std::string buildMemoHeader(bool dBase4) {
  std::string block(kMemoBlockSize, '\0');
  auto* h = reinterpret_cast<unsigned char*>(block.data());
  // The next free block is 1, as this header takes up block 0. That is also why readMemo can treat
  // block 0 as "no memo" and return blank text.
  writeLE32(h, 1);
  if (dBase4) {
    writeLE16(h + 20, kMemoBlockSize);
  } else {
    h[16] = 0x03;
  }
  return block;
}

std::string buildMemoBlocks(const std::string& text, bool dBase4) {
  std::string out;
  if (dBase4) {
    out.assign(8, '\0');
    auto* h = reinterpret_cast<unsigned char*>(out.data());
    h[0] = 0xFF;
    h[1] = 0xFF;
    h[2] = 0x08;
    h[3] = 0x00;
    // The stored length counts the 8 header bytes too: "abc" is written as 11, and readMemo
    // subtracts them.
    writeLE32(h + 4, static_cast<std::uint32_t>(text.size() + 8));
    out += text;
  } else {
    // A dBase III memo ends at the first 0x1A, so that byte cannot be stored.
    out = text;
    for (char& c : out)
      if (static_cast<unsigned char>(c) == kEndOfFile) c = ' ';
    out += "\x1A\x1A";
  }
  // Rounds up to whole blocks: in the dBase III style 510 characters plus two end marks fill one
  // block, while 511 need two.
  const std::size_t blocks = (out.size() + kMemoBlockSize - 1) / kMemoBlockSize;
  out.resize(blocks * kMemoBlockSize, '\0');
  return out;
}

int memoBlockSize(const std::string& memoFile, bool dBase4) {
  if (!dBase4 || memoFile.size() < 22) return kMemoBlockSize;
  const int size = readLE16(reinterpret_cast<const unsigned char*>(memoFile.data()) + 20);
  // A size of zero or outside this range falls back to 512; with zero, readMemo would place each
  // block at the start of the file.
  return (size >= 64 && size <= 32768) ? size : kMemoBlockSize;
}

Status readMemo(const std::string& memoFile, long long block, int blockSize, std::string& text) {
  text.clear();
  if (block <= 0) return Status::success();
  const unsigned long long start =
      static_cast<unsigned long long>(block) * static_cast<unsigned>(blockSize);
  if (start >= memoFile.size()) return Status::failure(Texto(fallo::kMemoFuera, block));
  const auto* p = reinterpret_cast<const unsigned char*>(memoFile.data()) + start;
  const std::size_t avail = memoFile.size() - start;
  // The style is recognised by the block's own first bytes, not by the table version. A block
  // without them is read up to its end mark, or to the end of the image if there is none.
  if (avail >= 8 && p[0] == 0xFF && p[1] == 0xFF && p[2] == 0x08 && p[3] == 0x00) {
    const std::uint32_t total = readLE32(p + 4);
    // Both bounds matter: a total below 8 would wrap around in `total - 8`, and one above `avail`
    // would read past the image.
    if (total < 8 || total > avail) return Status::failure(Texto(fallo::kMemoCortado, block));
    text.assign(reinterpret_cast<const char*>(p + 8), total - 8);
    return Status::success();
  }
  std::size_t n = 0;
  while (n < avail && p[n] != kEndOfFile) ++n;
  text.assign(reinterpret_cast<const char*>(p), n);
  return Status::success();
}

// Returns false and leaves `out` alone when the text does not fit, instead of cutting digits:
// 1234.5 with 2 decimals needs 7 characters and fails at width 6.
bool formatNumber(double value, int width, int decimals, std::string& out) {
  char buf[400];
  const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  if (n <= 0 || n > width || n >= static_cast<int>(sizeof buf)) return false;
  // -0.3 with no decimals prints as "-0"; the sign is dropped so that it is stored as a plain
  // zero.
  if (decimals == 0 && std::strcmp(buf, "-0") == 0) std::strcpy(buf, "0");
  out.assign(static_cast<std::size_t>(width) - std::strlen(buf), ' ');
  out += buf;
  return true;
}

// Blanks and NULs are trimmed at both ends, and a field holding nothing else returns false with
// `value` untouched, so test the result first.
bool parseNumber(const char* bytes, int width, double& value) {
  if (width <= 0) return false;
  int b = 0, e = width;
  while (b < e && (bytes[b] == ' ' || bytes[b] == '\0')) ++b;
  while (e > b && (bytes[e - 1] == ' ' || bytes[e - 1] == '\0')) --e;
  if (b == e) return false;
  char buf[256];
  const int n = e - b;
  if (n <= 0 || n >= static_cast<int>(sizeof buf)) return false;
  std::memcpy(buf, bytes + b, static_cast<std::size_t>(n));
  buf[n] = '\0';
  // strtod would also take "inf", "nan" and hexadecimal, so their characters are refused first.
  for (int i = 0; i < n; ++i) {
    const char c = buf[i];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
          c == 'e' || c == 'E'))
      return false;
  }
  char* end = nullptr;
  value = std::strtod(buf, &end);
  // All characters must be used up: "1-2" stops after the 1 and a lone "-" converts nothing, so
  // both fail.
  return end == buf + n;
}

}  // namespace zel::dbf::format
