#pragma once
// Little-endian binary records, written and read field by field so that the
// bytes on disk never depend on how the compiler lays out a struct, plus the
// two file operations every binary format of the program goes through.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// Appends little-endian fields to a byte buffer: its own, or a std::string or
// QByteArray that the caller owns and that must outlive the writer.
class BinaryWriter {
 public:
  BinaryWriter() : string_(&own_) {}
  explicit BinaryWriter(std::string& target) : string_(&target) {}
  explicit BinaryWriter(QByteArray& target) : bytes_(&target) {}

  void i8(std::int8_t v) { u8(static_cast<std::uint8_t>(v)); }
  void u8(std::uint8_t v);
  void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void u16(std::uint16_t v);
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void u32(std::uint32_t v);
  void f32(float v);
  void f64(double v);
  // A zero-terminated text field of exactly `width` bytes: at most width - 1
  // bytes of the text, then zeros to the end of the field (so the bytes after
  // the terminator are always zero and the file is reproducible).
  void text(std::string_view value, std::size_t width);
  // Raw bytes, as they stand.
  void bytes(std::string_view raw);
  void bytes(const void* data, std::size_t size);
  void zeros(std::size_t count);

  // Bytes written so far into the writer's own buffer (empty when the writer
  // appends to a caller's buffer).
  const std::string& buffer() const { return own_; }
  std::size_t size() const;

 private:
  void append(const char* data, std::size_t size);

  std::string own_;
  std::string* string_ = nullptr;
  QByteArray* bytes_ = nullptr;
};

// Reads little-endian fields from a byte buffer that the caller keeps alive.
// A read past the end puts the reader into a failed state that it never
// leaves: that read and every later one return 0 or an empty text, ok()
// becomes false and error() tells where the data ran short.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view data) : data_(data) {}
  explicit BinaryReader(const QByteArray& data)
      : data_(data.constData(), static_cast<std::size_t>(data.size())) {}

  std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
  std::uint8_t u8();
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
  std::uint16_t u16();
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  std::uint32_t u32();
  float f32();
  double f64();
  // A text field of `width` bytes; the text ends at its first zero byte.
  std::string text(std::size_t width);
  // `count` raw bytes.
  std::string bytes(std::size_t count);
  void skip(std::size_t count);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Marks the data as bad for a reason the caller found (a wrong signature, a
  // count out of range); the first failure is the one kept.
  void fail(const std::string& reason);

  std::size_t position() const { return position_; }
  std::size_t size() const { return data_.size(); }
  std::size_t remaining() const { return data_.size() - position_; }
  bool atEnd() const { return position_ == data_.size(); }

 private:
  // The next `count` bytes, or nullptr (and the failed state) when fewer remain.
  const unsigned char* take(std::size_t count);

  std::string_view data_;
  std::size_t position_ = 0;
  std::string error_;
};

// No limit on the size of a file read whole.
inline constexpr std::size_t kNoSizeLimit = static_cast<std::size_t>(-1);

// Reads a whole regular file of at most `limit` bytes into `out`. Anything
// else is refused before a byte is read: a path holding a NUL character, a
// folder, a device, a pipe (opened without waiting for a writer) or a file
// larger than `limit` (also one that grows past it while being read). On
// failure returns false, leaves `out` empty and, when `error` is given,
// describes the failure there, naming the file.
[[nodiscard]] bool readWholeFile(const std::string& path, std::string& out, std::string* error,
                                 std::size_t limit = kNoSizeLimit);

// Replaces the file at `path` with `bytes` so that the file is either the old
// one or the complete new one, never a mix: the bytes go to a temporary file
// in the same folder, every write, the flush to disk and the close are
// checked, and only then the temporary file takes the target's name. On any
// failure the old file is untouched, the temporary file is removed and false
// is returned with the reason in `error`. A new file gets the usual
// permissions; an existing one keeps its own. An existing target with no
// write permission bit is refused as read-only, also for root. A temporary
// file of an earlier save of the same target that was killed before it
// finished (a hidden file named "." + name + "." + six letters or digits) is
// removed first.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes,
                                       std::string* error);

}  // namespace zel
