/*
 * Turns numbers and fixed-width texts into little-endian bytes and back, and reads or replaces
 * whole files. Every field written passes through one append, which picks the target buffer, and
 * every field read passes through one bounds check, take, whose first failure blocks all later
 * reads. The file functions report through an optional error text and capture errno before any
 * cleanup call can change it. A save goes through a temporary file that is renamed over the target
 * only once its bytes are flushed and closed.
 */
#include "platform/core/BinaryIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/TextosFallo.h"

namespace zel {

// ---- BinaryWriter --------------------------------------------------------

void BinaryWriter::append(const char* data, std::size_t size) {
  if (size == 0) return;
  // Only the QByteArray constructor sets bytes_; otherwise string_ points to the writer's own
  // buffer or the caller's string.
  if (bytes_) {
    bytes_->append(data, static_cast<qsizetype>(size));
  } else {
    string_->append(data, size);
  }
}

// Counts the whole target, including whatever the caller's buffer held before the writer was
// attached.
std::size_t BinaryWriter::size() const {
  return bytes_ ? static_cast<std::size_t>(bytes_->size()) : string_->size();
}

void BinaryWriter::u8(std::uint8_t v) {
  const char c = static_cast<char>(v);
  append(&c, 1);
}

void BinaryWriter::u16(std::uint16_t v) {
  // Low byte first: 0x1234 is written as 34 12.
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  append(b, 2);
}

void BinaryWriter::u32(std::uint32_t v) {
  char b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  append(b, 4);
}

void BinaryWriter::f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }

void BinaryWriter::f64(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  // The low half goes first, so the two 32-bit writes together form one little-endian 64-bit
  // value.
  u32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
  u32(static_cast<std::uint32_t>(bits >> 32));
}

void BinaryWriter::text(std::string_view value, std::size_t width) {
  // With width 0 the subtraction below would wrap around to a huge length.
  if (width == 0) return;
  // One byte is kept for the terminator: in width 4, "hello" becomes "hel" and one zero, "ab"
  // becomes "ab" and two zeros.
  const std::size_t n = std::min(value.size(), width - 1);
  append(value.data(), n);
  zeros(width - n);
}

void BinaryWriter::bytes(std::string_view raw) { append(raw.data(), raw.size()); }

void BinaryWriter::bytes(const void* data, std::size_t size) {
  append(static_cast<const char*>(data), size);
}

void BinaryWriter::zeros(std::size_t count) {
  static const char kZeros[64] = {};
  while (count > 0) {
    // Goes out in blocks of up to 64: 150 zeros are written as 64, 64 and 22.
    const std::size_t n = std::min(count, sizeof kZeros);
    append(kZeros, n);
    count -= n;
  }
}

// ---- BinaryReader --------------------------------------------------------

void BinaryReader::fail(const std::string& reason) {
  // An empty reason is replaced because ok() tests whether error_ is empty; storing it would leave
  // the reader looking healthy.
  if (error_.empty()) error_ = reason.empty() ? "invalid data" : reason;
}

const unsigned char* BinaryReader::take(std::size_t count) {
  if (!ok()) return nullptr;
  // Compared with what remains rather than by adding to position_, since a huge count could
  // overflow the sum. A refused read does not move the position.
  if (count > remaining()) {
    fail("data ends at offset " + std::to_string(data_.size()) + ": " + std::to_string(count) +
         " bytes wanted at offset " + std::to_string(position_));
    return nullptr;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(data_.data()) + position_;
  position_ += count;
  return p;
}

std::uint8_t BinaryReader::u8() {
  const unsigned char* p = take(1);
  return p ? p[0] : 0;
}

std::uint16_t BinaryReader::u16() {
  const unsigned char* p = take(2);
  return p ? static_cast<std::uint16_t>(p[0] | (p[1] << 8)) : 0;
}

std::uint32_t BinaryReader::u32() {
  const unsigned char* p = take(4);
  if (!p) return 0;
  std::uint32_t v = 0;
  // Starts at the last byte, the most significant: 78 56 34 12 gives 0x12345678.
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

float BinaryReader::f32() {
  if (remaining() < 4) {
    take(4);
    return 0.0f;
  }
  return std::bit_cast<float>(u32());
}

double BinaryReader::f64() {
  // Tested for the whole field first; with 5 bytes left, two u32 calls would consume the low half
  // before failing. The take(8) only records the failure, with the full size wanted.
  if (remaining() < 8) {
    take(8);
    return 0.0;
  }
  const std::uint64_t low = u32();
  const std::uint64_t high = u32();
  return std::bit_cast<double>(low | (high << 32));
}

std::string BinaryReader::text(std::size_t width) {
  const unsigned char* p = take(width);
  if (!p) return {};
  const auto* begin = reinterpret_cast<const char*>(p);
  // The search for the terminator stops at `width`, so a field filled to its last byte is returned
  // whole.
  return std::string(begin, strnlen(begin, width));
}

std::string BinaryReader::bytes(std::size_t count) {
  const unsigned char* p = take(count);
  return p ? std::string(reinterpret_cast<const char*>(p), count) : std::string();
}

void BinaryReader::skip(std::size_t count) { take(count); }

// ---- Files ---------------------------------------------------------------

namespace {

// A null `error` means the caller wants no text; a `code` of 0 leaves out the system's
// explanation.
void setError(std::string* error, const TextoDeFallo& what, const std::string& path, int code) {
  if (!error) return;
  *error = Texto(what) + " \"" + path + "\"";
  if (code != 0) *error += ": " + std::string(std::strerror(code));
}

// "a.dat" gives ".", "/a.dat" gives "/" and "/d/a.dat" gives "/d".
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes, so the loop goes on with the rest. An interrupted
    // call is repeated, and a result of 0 ends in failure instead of looping forever.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The hidden temporary file of a save of `name`: "." + name + "." + the six
// letters and digits mkstemp puts in place of "XXXXXX".
std::string temporaryPrefix(const std::string& name) { return "." + name + "."; }

bool isOwnTemporary(const std::string& entry, const std::string& prefix) {
  // The length must match exactly: for "doc" the entry ".doc.aB3x9Z" qualifies, while
  // ".doc.aB3x9Z1" does not.
  if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
    const char c = entry[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A save that was killed between creating its temporary file and renaming it
// leaves that file behind; the next save of the same file removes it, so such
// leftovers never pile up beside the document. Only regular files whose name
// has exactly the temporary pattern of this target are touched.
void removeLeftoverTemporaries(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = temporaryPrefix(name);
  // Names are gathered first and deleted after the folder is closed, so the listing is not altered
  // while it is being read.
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    if (isOwnTemporary(entry->d_name, prefix)) leftovers.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& leftover : leftovers) {
    const std::string full = folder + "/" + leftover;
    struct stat st;
    // lstat looks at the entry itself, so a symbolic link with a matching name is left in place.
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(full.c_str());
  }
}

mode_t permissionsFor(const std::string& path) {
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a new
  // file 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& out, std::string* error,
                   std::size_t limit) {
  out.clear();
  // c_str() would end at the NUL, and open would be given a different, shorter path.
  if (path.find('\0') != std::string::npos) {
    setError(error, fallo::kNoEsNombre, path.substr(0, path.find('\0')), 0);
    return false;
  }
  // Without O_NONBLOCK opening a pipe would wait for a writer forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    setError(error, fallo::kNoSePuedeAbrir, path, errno);
    return false;
  }
  // The caller's errno is passed as an argument, so it is saved before close runs.
  auto giveUp = [&](const TextoDeFallo& what, int code) {
    ::close(fd);
    setError(error, what, path, code);
    return false;
  };
  struct stat st;
  if (::fstat(fd, &st) != 0) return giveUp(fallo::kNoSePuedeLeer, errno);
  if (!S_ISREG(st.st_mode)) return giveUp(fallo::kNoEsArchivo, 0);
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > limit)
    return giveUp(fallo::kArchivoDemasiadoGrande, 0);
  std::string content;
  content.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return giveUp(fallo::kNoSePuedeLeer, errno);
    if (n == 0) break;
    // `content` never exceeds `limit`, so the subtraction cannot wrap. With limit 100 and 90 bytes
    // held, a chunk of 20 is refused because only 10 more fit.
    if (static_cast<std::size_t>(n) > limit - content.size())
      return giveUp(fallo::kArchivoDemasiadoGrande, 0);
    content.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // `out` is filled only here, so every failure leaves it empty.
  out = std::move(content);
  return true;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  if (path.empty() || path.back() == '/') {
    setError(error, fallo::kNoEsNombre, path, 0);
    return false;
  }
  // A target without any write permission bit is read-only, whoever runs the
  // program (root could otherwise replace it, since the folder allows it).
  struct stat target;
  if (::stat(path.c_str(), &target) == 0 && (target.st_mode & 0222) == 0) {
    setError(error, fallo::kSoloLectura, path, 0);
    return false;
  }
  const std::string folder = folderOf(path);
  // Without a slash, find_last_of gives npos and adding 1 wraps to 0, which takes the whole path
  // as the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // Must come before mkstemp, whose new file would match the same pattern and be deleted.
  removeLeftoverTemporaries(folder, name);
  // Kept in the target's folder because rename cannot move a file to another file system.
  std::string pattern = folder + "/" + temporaryPrefix(name) + "XXXXXX";
  // mkstemp writes the chosen letters into its argument, so it needs a modifiable, zero-terminated
  // copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd < 0) {
    setError(error, fallo::kNoSePuedeCrearTemporal, path, errno);
    return false;
  }
  const std::string temp(buffer.data());
  auto giveUp = [&](const TextoDeFallo& what) {
    const int code = errno;
    ::unlink(temp.c_str());
    setError(error, what, path, code);
    return false;
  };
  // mkstemp creates the file with owner-only access, so the target's permissions are set
  // explicitly. The flush comes before the rename, so the name never passes to bytes not yet on
  // disk.
  if (::fchmod(fd, permissionsFor(path)) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
    // close may overwrite errno, which giveUp reads for the message.
    const int code = errno;
    ::close(fd);
    errno = code;
    return giveUp(fallo::kNoSePuedeEscribir);
  }
  if (::close(fd) != 0) return giveUp(fallo::kNoSePuedeEscribir);
  if (::rename(temp.c_str(), path.c_str()) != 0) return giveUp(fallo::kNoSePuedeReemplazar);
  return true;
}

}  // namespace zel
