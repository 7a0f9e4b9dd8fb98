/*
 * Checks the binary writer and reader against each other and against fixed bytes, then the
 * functions that read a whole file and replace one atomically. One sample record serves both
 * halves of the first part: its bytes are compared, read back, and cut at every length to see the
 * reader fail in order. The file tests each work in their own temporary folder and count its
 * entries, because a leftover temporary file would show up there. Some of them change modes,
 * limits or signal handling of the whole process and must put these back before they go on.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/core/BinaryIO.h"

using namespace zel;

namespace {

// Writes one field of each kind, 48 bytes in all. Order and widths are repeated in the expected
// bytes, in the read-back test and in readRecord, so a change here has to be made in all of them.
// The negative and high-bit values would reveal a wrong sign or byte order.
std::string sampleRecord() {
  BinaryWriter w;
  w.i8(-2);
  w.u8(0xAB);
  w.i16(-2);
  w.u16(0x1234);
  w.i32(-123456789);
  w.u32(0xDEADBEEF);
  w.f32(1.5f);
  w.f64(-0.1);
  w.text("TALUMA-VO.00E", 20);
  w.bytes("\x01\x02", 2);
  return w.buffer();
}

TEST(BinaryWriter, WritesLittleEndianByteExact) {
  // The length is passed because the data holds zero bytes, at which a plain literal would end. As
  // an example, -123456789 is 0xF8A432EB and is stored as EB 32 A4 F8; the 13 characters of text
  // are followed by 7 zeros to fill 20.
  const std::string expected(
      "\xFE"
      "\xAB"
      "\xFE\xFF"
      "\x34\x12"
      "\xEB\x32\xA4\xF8"
      "\xEF\xBE\xAD\xDE"
      "\x00\x00\xC0\x3F"
      "\x9A\x99\x99\x99\x99\x99\xB9\xBF"
      "TALUMA-VO.00E\0\0\0\0\0\0\0"
      "\x01\x02",
      1 + 1 + 2 + 2 + 4 + 4 + 4 + 8 + 20 + 2);
  EXPECT_EQ(sampleRecord(), expected);
}

TEST(BinaryWriter, TextFieldsAreCutAndZeroTerminated) {
  struct Case {
    const char* text;
    std::size_t width;
    std::string expected;
  };
  // The width includes the terminator: 5 bytes hold at most 4 characters, so "abcd" just fits and
  // "abcdef" loses two. Width 1 leaves room for the zero alone, and width 0 writes nothing.
  const Case cases[] = {
      {"abc", 5, std::string("abc\0\0", 5)},   {"abcd", 5, std::string("abcd\0", 5)},
      {"abcdef", 5, std::string("abcd\0", 5)}, {"", 3, std::string("\0\0\0", 3)},
      {"abc", 1, std::string("\0", 1)},        {"abc", 0, std::string()},
  };
  for (const Case& c : cases) {
    BinaryWriter w;
    w.text(c.text, c.width);
    EXPECT_EQ(w.buffer(), c.expected) << c.text << " in " << c.width;
  }
}

TEST(BinaryWriter, AppendsToACallersBuffer) {
  std::string s = "head";
  QByteArray q("head");
  BinaryWriter ws(s);
  BinaryWriter wq(q);
  for (BinaryWriter* w : {&ws, &wq}) {
    w->i16(1);
    w->zeros(2);
    w->bytes(std::string_view("xy"));
  }
  EXPECT_EQ(s, std::string("head\x01\0\0\0xy", 10));
  EXPECT_EQ(q, QByteArray("head\x01\0\0\0xy", 10));
  // The size includes what the caller's buffer already held: 4 bytes of "head" plus 2, 2 and 2.
  EXPECT_EQ(ws.size(), 10u);
  EXPECT_EQ(wq.size(), 10u);
  // With a caller's buffer the bytes go there only, so buffer() stays empty and must not be used
  // for the result.
  EXPECT_TRUE(ws.buffer().empty());
}

TEST(BinaryReader, ReadsBackWhatWasWritten) {
  const std::string data = sampleRecord();
  BinaryReader r(data);
  EXPECT_EQ(r.i8(), -2);
  EXPECT_EQ(r.u8(), 0xAB);
  EXPECT_EQ(r.i16(), -2);
  EXPECT_EQ(r.u16(), 0x1234);
  EXPECT_EQ(r.i32(), -123456789);
  EXPECT_EQ(r.u32(), 0xDEADBEEFu);
  EXPECT_EQ(r.f32(), 1.5f);
  EXPECT_EQ(r.f64(), -0.1);
  EXPECT_EQ(r.text(20), "TALUMA-VO.00E");
  EXPECT_EQ(r.bytes(2), "\x01\x02");
  EXPECT_TRUE(r.ok());
  // Every field took exactly its written width; a text read that stopped at its first zero would
  // leave bytes over.
  EXPECT_TRUE(r.atEnd());
}

TEST(BinaryReader, ExtremeValuesSurvive) {
  BinaryWriter w;
  w.i32(std::numeric_limits<std::int32_t>::min());
  w.i16(std::numeric_limits<std::int16_t>::min());
  w.f64(std::numeric_limits<double>::infinity());
  w.f32(std::nanf(""));
  BinaryReader r(w.buffer());
  EXPECT_EQ(r.i32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.i16(), std::numeric_limits<std::int16_t>::min());
  EXPECT_TRUE(std::isinf(r.f64()));
  // NaN is not equal even to itself, so it cannot be compared with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(r.f32()));
  EXPECT_TRUE(r.ok());
}

// A field filled to its last byte has no zero to stop at. The width then ends it, and the next
// read starts right behind, at "XY".
TEST(BinaryReader, TextWithoutTerminatorStopsAtTheFieldEnd) {
  BinaryReader r(std::string_view("abcdefXY"));
  EXPECT_EQ(r.text(6), "abcdef");
  EXPECT_EQ(r.text(2), "XY");
  EXPECT_TRUE(r.ok());
}

// Reads the sample record with the reads of each field in order.
void readRecord(BinaryReader& r) {
  // The results are dropped, since the caller looks only at the state of the reader. The widths
  // must stay those of sampleRecord, or a cut would fail in another field than intended.
  r.i8();
  r.u8();
  r.i16();
  r.u16();
  r.i32();
  r.u32();
  r.f32();
  r.f64();
  r.text(20);
  r.bytes(2);
}

TEST(BinaryReader, RefusesATruncatedBufferAtEveryOffset) {
  const std::string full = sampleRecord();
  // The full length is left out because it would succeed. A cut at 5, for example, holds the first
  // three fields (4 bytes) and half of the u16, so that read fails and the remaining ones run on a
  // failed reader.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    // A copy of exactly `cut` bytes, so that the sanitizer sees any overread.
    const std::unique_ptr<char[]> bytes(new char[cut == 0 ? 1 : cut]);
    std::memcpy(bytes.get(), full.data(), cut);
    BinaryReader r(std::string_view(bytes.get(), cut));
    readRecord(r);
    EXPECT_FALSE(r.ok()) << "cut at " << cut;
    EXPECT_NE(r.error().find("offset"), std::string::npos) << r.error();
    EXPECT_LE(r.position(), cut);
    // Once failed, later reads give zero and the failure stays the first one.
    const std::string first = r.error();
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.f64(), 0.0);
    EXPECT_EQ(r.text(4), "");
    EXPECT_EQ(r.error(), first);
  }
}

TEST(BinaryReader, NamesTheOffsetWhereDataRanShort) {
  BinaryReader r(std::string_view("\x01\x02\x03", 3));
  // Takes 2 of the 3 bytes. The u32 then wants 4 at offset 2 where 1 is left, which gives the
  // numbers in the message.
  r.u16();
  EXPECT_EQ(r.u32(), 0u);
  EXPECT_EQ(r.error(), "data ends at offset 3: 4 bytes wanted at offset 2");
  EXPECT_EQ(r.u8(), 0);  // sticky, even though one byte remains
  BinaryReader s(std::string_view("ab"));
  s.fail("wrong signature");
  // The first failure is kept, since later ones are mostly its consequences. A failure set by the
  // caller blocks reads just like a short buffer, although "ab" is still unread.
  s.fail("later");
  EXPECT_EQ(s.error(), "wrong signature");
  EXPECT_EQ(s.u8(), 0);
}

// GoogleTest makes a new fixture object for each test, so each one starts with an empty folder,
// which QTemporaryDir removes at the end.
class FileTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return dir_.path().toStdString() + "/" + name; }
  // A missing and an empty file look the same here, so a test that expects "" also needs entries()
  // to prove that the file exists.
  static std::string read(const std::string& p) {
    std::string out;
    if (!readWholeFile(p, out, nullptr)) out.clear();  // a missing file reads as empty
    return out;
  }
  // Hidden names are counted because the temporary files begin with a dot. Folders count too.
  std::size_t entries() const {
    return QDir(dir_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .size();
  }
  QTemporaryDir dir_;
};

TEST_F(FileTest, ReadsAWholeFileWithEveryByte) {
  std::string bytes;
  // As 7 is odd, i * 7 runs through all 256 byte values, among them zero and the line ends that a
  // text mode could change.
  for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<char>(i * 7));
  std::ofstream(path("data.bin"), std::ios::binary) << bytes;
  // Old contents must be replaced, not appended to.
  std::string out = "old";
  std::string error;
  ASSERT_TRUE(readWholeFile(path("data.bin"), out, &error)) << error;
  EXPECT_EQ(out, bytes);
}

TEST_F(FileTest, ReadingAMissingFileOrAFolderFails) {
  std::string out = "old";
  std::string error;
  EXPECT_FALSE(readWholeFile(path("none.bin"), out, &error));
  EXPECT_TRUE(out.empty());
  EXPECT_NE(error.find("none.bin"), std::string::npos);
  EXPECT_FALSE(readWholeFile(dir_.path().toStdString(), out, &error));
  EXPECT_FALSE(error.empty());
}

// What is no regular file, or is larger than the caller allows, is refused
// before it is read, naming the file: a pipe is not waited on, a device is
// not read without end, a NUL in the name does not cut the path short.
TEST_F(FileTest, OnlyARegularFileOfAllowedSizeIsRead) {
  std::ofstream(path("diez.bin"), std::ios::binary) << "0123456789";
  ASSERT_EQ(::mkfifo(path("tuberia").c_str(), 0644), 0);
  struct Caso {
    std::string ruta;
    std::size_t limite;
    const char* texto;
  } casos[] = {
      {path("tuberia"), kNoSizeLimit, "No es un archivo"},
      {"/dev/zero", kNoSizeLimit, "No es un archivo"},
      {dir_.path().toStdString(), kNoSizeLimit, "No es un archivo"},
      {path("diez.bin"), 9, "demasiado grande"},
      {path("diez.bin") + std::string(1, '\0') + "x", kNoSizeLimit, "No es un nombre"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    std::string out = "old", error;
    EXPECT_FALSE(readWholeFile(c.ruta, out, &error, c.limite));
    EXPECT_TRUE(out.empty());
    EXPECT_NE(error.find(c.texto), std::string::npos) << error;
  }
  std::string out, error;
  // The limit is inclusive: these 10 bytes pass with 10 and were refused with 9.
  EXPECT_TRUE(readWholeFile(path("diez.bin"), out, &error, 10)) << error;
  EXPECT_EQ(out, "0123456789");
}

TEST_F(FileTest, WritesAndReplacesAtomically) {
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path("doc.dat"), std::string("one\0two", 7), &error)) << error;
  EXPECT_EQ(read(path("doc.dat")), std::string("one\0two", 7));
  // Empty contents are valid and leave a file of length 0, not a deleted one; the count of 1 below
  // tells the two apart.
  ASSERT_TRUE(writeFileAtomically(path("doc.dat"), "", &error)) << error;
  EXPECT_EQ(read(path("doc.dat")), "");
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

// A file made by mkstemp starts with mode 0600, so the old mode has to be carried over to the
// replacement on purpose.
TEST_F(FileTest, KeepsThePermissionsOfTheReplacedFile) {
  std::ofstream(path("doc.dat")) << "old";
  ::chmod(path("doc.dat").c_str(), 0640);
  ASSERT_TRUE(writeFileAtomically(path("doc.dat"), "new", nullptr));
  struct stat st;
  ASSERT_EQ(::stat(path("doc.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  std::ofstream(path("doc.dat")) << "old contents";
  ASSERT_EQ(::mkdir(path("folder").c_str(), 0755), 0);
  struct Case {
    std::string target;
    const char* why;
  };
  const Case cases[] = {
      {path("missing/doc.dat"), "folder does not exist"},
      {path("folder"), "target is a folder"},
      {"", "empty path"},
      {path("doc.dat") + "/", "trailing slash"},
      {path("doc.dat") + "/x", "parent is a file"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(writeFileAtomically(c.target, "new", &error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
  EXPECT_EQ(read(path("doc.dat")), "old contents");
  // Only doc.dat and the folder: none of the refused targets left anything behind.
  EXPECT_EQ(entries(), 2u);
}

// Runs writeFileAtomically as a user without write rights to the folder:
// this process itself when it is not root (the folder is made read-only), a
// child process that gives up root otherwise. Returns the call's result.
bool writeWithoutRights(const std::string& folder, const std::string& target) {
  // Mode bits do not stop root, so making the folder read-only is a valid test only for other
  // users. The mode is set back afterwards so that the folder can be inspected and removed.
  if (::geteuid() != 0) {
    ::chmod(folder.c_str(), 0555);
    const bool written = writeFileAtomically(target, "new", nullptr);
    ::chmod(folder.c_str(), 0755);
    return written;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const uid_t nobody = 65534;
    // The group has to go first, because after setuid the process may no longer change it. The
    // child leaves through _exit, so it runs none of the parent's exit handlers and does not flush
    // copied output twice. Its code is 0 for a refused write, 1 for a completed one and 2 if root
    // could not be given up.
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
    ::_exit(writeFileAtomically(target, "new", nullptr) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 2) << "could not give up root";
  // Code 2 also counts as written, so the caller's check fails too instead of passing without a
  // real attempt.
  return WEXITSTATUS(status) != 0;
}

// The outer folder is opened to 0755 because the child runs as another user and must be able to
// pass through it. The file itself is writable for all, so the refusal can only come from the
// rights of its folder.
TEST_F(FileTest, AFolderWithoutWriteRightsKeepsTheOldFile) {
  ::chmod(dir_.path().toStdString().c_str(), 0755);
  ASSERT_EQ(::mkdir(path("ro").c_str(), 0755), 0);
  const std::string target = path("ro") + "/doc.dat";
  std::ofstream(target) << "old";
  ::chmod(target.c_str(), 0666);
  EXPECT_FALSE(writeWithoutRights(path("ro"), target));
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(QDir(QString::fromStdString(path("ro"))).entryList(QDir::Files | QDir::Hidden).size(),
            1);
}

TEST_F(FileTest, AFileWithoutWriteBitsIsNotReplacedEvenByRoot) {
  // Judged from the mode, so the refusal holds whoever runs the program (the
  // test command runs as root in CI, where permissions alone would allow it).
  for (const mode_t mode : {0444, 0400, 0555}) {
    // Each round makes a new file, as the previous one is deleted: a user other than root could
    // not reopen a read-only file for writing.
    std::ofstream(path("doc.dat")) << "old";
    ASSERT_EQ(::chmod(path("doc.dat").c_str(), mode), 0);
    std::string error;
    EXPECT_FALSE(writeFileAtomically(path("doc.dat"), "new", &error)) << std::oct << mode;
    EXPECT_NE(error.find("solo lectura"), std::string::npos) << error;
    EXPECT_EQ(read(path("doc.dat")), "old");
    EXPECT_EQ(entries(), 1u);
    ::chmod(path("doc.dat").c_str(), 0644);
    ::unlink(path("doc.dat").c_str());
  }
  // One write bit is enough: the owner's file that others may not change.
  std::ofstream(path("doc.dat")) << "old";
  ::chmod(path("doc.dat").c_str(), 0644);
  EXPECT_TRUE(writeFileAtomically(path("doc.dat"), "new", nullptr));
}

TEST_F(FileTest, ASaveRemovesTheLeftoverTemporaryOfAKilledSaveOfTheSameFile) {
  std::ofstream(path("doc.dat")) << "old";
  const char* leftover = ".doc.dat.Ab12Zx";  // what mkstemp made for a save that died
  // Each name misses the pattern (dot, file name, dot, six letters or digits) in one way: a short
  // ending, an extra suffix, a '-', another file's name, no leading dot, and five characters
  // instead of six.
  const char* others[] = {".doc.dat.tmp",      ".doc.dat.Ab12Zx.bak", ".doc.dat.Ab1-Zx",
                          ".other.dat.Ab12Zx", "doc.dat.Ab12Zx",      ".doc.dat.Ab12Z"};
  std::ofstream(path(leftover)) << "half";
  for (const char* name : others) std::ofstream(path(name)) << "keep";
  ASSERT_EQ(::mkdir(path(".doc.dat.Qw34Er").c_str(), 0755), 0);  // not a file: left alone

  ASSERT_TRUE(writeFileAtomically(path("doc.dat"), "new", nullptr));
  EXPECT_EQ(read(path("doc.dat")), "new");
  EXPECT_FALSE(std::ifstream(path(leftover)).good());
  for (const char* name : others) EXPECT_EQ(read(path(name)), "keep") << name;
  // The saved file, the six other names and the folder make 8; the leftover is gone.
  EXPECT_EQ(entries(), 1u + std::size(others) + 1u);
}

TEST_F(FileTest, AFailingWriteIsCaughtBeforeTheOldFileIsReplaced) {
  // A file-size limit makes the write itself fail part-way (as a full disk
  // would); the old file must survive and the temporary file must go.
  std::ofstream(path("doc.dat")) << "old contents";
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. When it is ignored, the write returns an error that the
  // function can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again without special rights.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // 8192 bytes against a limit of 1024. The result is stored and checked only after limit and
  // handler are restored, so that test output going to a file is not limited as well.
  const bool written = writeFileAtomically(path("doc.dat"), std::string(8192, 'x'), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("No se puede escribir"), std::string::npos) << error;
  EXPECT_EQ(read(path("doc.dat")), "old contents");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
