#pragma once
// Byte layouts of dBase data (.dbf) and memo (.dbt) files.
//
// Written: a dBase III header (version 0x03, or 0x83 with a memo file, 32-byte
// field descriptors with names of up to 10 characters); when a field name is
// longer, the dBase 7 header instead (version 0x04, or 0x8C with a memo file,
// 48-byte descriptors with names of up to 31 characters). Never the
// production-index flag: no .mdx is written. Language driver byte 0x57
// (Windows ANSI). Records start with the deletion flag (' ' or '*'); the
// file ends with 0x1A.
//
// Read: the same, plus dBase IV and FoxPro headers with C, N, F, L, M and D
// fields. Every size in a header is checked against the file before use.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dbf/Types.h"

namespace zel::dbf::format {

inline constexpr unsigned char kFieldTerminator = 0x0D;
inline constexpr unsigned char kEndOfFile = 0x1A;
inline constexpr int kMemoBlockSize = 512;
inline constexpr int kMaxShortName = 10;
inline constexpr int kMaxLongName = 31;

struct Layout {
  unsigned char version = 0x03;
  bool longNames = false;
  std::uint32_t recordCount = 0;
  std::uint16_t headerLength = 0;
  std::uint16_t recordLength = 0;
  std::vector<FieldDef> fields;
  std::vector<int> offsets;  // of each field within a record (the flag byte is offset 0)
  bool hasMemo() const;
  bool dBase4Memo() const;  // memo blocks carry the dBase IV block header
};

// Reads and checks a header against the whole file image.
Status parseHeader(const unsigned char* data, std::size_t size, const std::string& table,
                   Layout& out);

// Checks definitions for a new table (names, types, widths, duplicates).
Status checkNewFields(const std::vector<FieldDef>& fields, const std::string& table);

// The header bytes of a table with these (checked) fields.
std::string buildHeader(const std::vector<FieldDef>& fields, std::uint32_t recordCount,
                        Layout& layout);

// Rewrites the date and record count of a header image in place.
void stampHeader(unsigned char* header, std::uint32_t recordCount);

// Header block of a new, empty memo file.
std::string buildMemoHeader(bool dBase4);

// One memo text as the blocks that store it (padded to whole blocks).
std::string buildMemoBlocks(const std::string& text, bool dBase4);

// The memo text starting at block `block` of a memo file image.
Status readMemo(const std::string& memoFile, long long block, int blockSize, std::string& text);

// Block size given by a memo file's header (512 for dBase III files).
int memoBlockSize(const std::string& memoFile, bool dBase4);

// Numbers in character form: right-aligned in `width`, `decimals` places.
[[nodiscard]] bool formatNumber(double value, int width, int decimals, std::string& out);
// Parses the stored characters of a numeric field; false when blank or not a number.
[[nodiscard]] bool parseNumber(const char* bytes, int width, double& value);

std::uint32_t readLE32(const unsigned char* p);
std::uint16_t readLE16(const unsigned char* p);
void writeLE32(unsigned char* p, std::uint32_t v);
void writeLE16(unsigned char* p, std::uint16_t v);

}  // namespace zel::dbf::format
