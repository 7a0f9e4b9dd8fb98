/*
 * Exercises IniFile against real files whose exact bytes the tests write and read back around it.
 * Reads must ignore case, skip malformed lines and fall back to the caller's default; writes must
 * change just the lines concerned and leave the rest byte for byte, line ends included. Other
 * tests change the file behind the object's back or make it unreadable or read-only, to show that
 * a write starts from the current contents and that a failure leaves the file alone.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/BinaryIO.h"
#include "platform/core/IniFile.h"

using namespace zel;

namespace {

// Each test gets its own fixture and so its own empty temporary folder, which QTemporaryDir
// removes at the end. path() only builds a name; the file exists once put() or the object under
// test writes it.
class IniFileTest : public ::testing::Test {
 protected:
  std::string path(const char* name = "Castellano.IDI") const {
    return dir_.path().toStdString() + "/" + name;
  }
  void put(const std::string& bytes, const char* name = "Castellano.IDI") const {
    // Binary mode keeps \r\n and \n as given. The temporary stream closes at the end of this
    // statement, so the bytes are in the file before the next read.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string contents(const char* name = "Castellano.IDI") const {
    std::string bytes;
    if (!readWholeFile(path(name), bytes, nullptr)) bytes.clear();  // missing: empty
    return bytes;
  }

  QTemporaryDir dir_;
};

TEST_F(IniFileTest, ReadsWithoutRegardToCaseAndBlanks) {
  put("[Otros]\r\n"
      "  SNoHayAsig =  No hay asignaturas para colocar.  \r\n"
      "SVacio=\r\n"
      "SLunes=Lunes = primer d\xED"
      "a\r\n"
      "[  Menu ]\r\n"
      "MArchivo=&Archivo\r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.readString("otros", "snohayasig", "x"), "No hay asignaturas para colocar.");
  EXPECT_EQ(ini.readString("OTROS", "SVacio", "x"), "");  // present but empty
  EXPECT_EQ(ini.readString("Otros", "SNada", "x"), "x");
  // Only the first equals sign separates key from value, so the second one stays in the text.
  EXPECT_EQ(ini.readString("Otros", "SLunes", ""),
            "Lunes = primer d\xED"
            "a");
  EXPECT_EQ(ini.readString("MENU", "marchivo", ""), "&Archivo");
  EXPECT_EQ(ini.readString("Menu", "SLunes", "x"), "x");  // keys belong to their section
  EXPECT_TRUE(ini.sectionExists("menu"));
  EXPECT_FALSE(ini.sectionExists("Datos"));
  EXPECT_TRUE(ini.valueExists("otros", "svacio"));
  EXPECT_FALSE(ini.valueExists("otros", "marchivo"));
}

TEST_F(IniFileTest, CaseOfAccentedNamesIsIgnoredToo) {
  // \xF3 and \xD3, like \xF1 and \xD1, are lower and upper case of one letter in code page 1252;
  // folding ASCII alone would miss them.
  put("[Informaci\xF3n]\nA\xF1o=1\n");
  IniFile ini(path());
  EXPECT_EQ(ini.readInteger("INFORMACI\xD3N", "A\xD1O", 0), 1);
}

TEST_F(IniFileTest, SkipsJunkLines) {
  put("key before any section=1\n"
      "[Otros\n"
      "; a comment=3\n"
      "[Otros]\n"
      "no equals sign here\n"
      "=value without key\n"
      "\x01\x02\xFF\n"
      "SUno=1\n"
      "[]\n"
      "[Datos] trailing words\n"
      "LTitulo=T\n");
  IniFile ini(path());
  // A header without its closing bracket opens no section, [] opens one with an empty name, and
  // words after the bracket are ignored.
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Otros", "", "Datos"}));
  // Lines without an equals sign, without a key or starting with a semicolon give no key, and
  // neither does the line ahead of the first header.
  EXPECT_EQ(ini.sectionKeys("Otros"), (std::vector<std::string>{"SUno"}));
  EXPECT_EQ(ini.readString("Datos", "LTitulo", ""), "T");
  EXPECT_EQ(ini.readString("Otros", "; a comment", "none"), "none");
}

TEST_F(IniFileTest, NumbersAndTheirDefaults) {
  put("[N]\na=12\nb= -7 \nc=12abc\nd=\ne=abc\nf=0x1F\ng=$10\nh=99999999999\ni=+3\nj=-\n"
      "k=2147483647\nl=-2147483648\n");
  IniFile ini(path());
  struct Case {
    const char* key;
    int expected;
  };
  // A value counts only if all of it is a number that fits an int: 12abc, a lone minus and
  // 99999999999 give the default 42. Hexadecimal is read after 0x or $, so 0x1F is 31 and $10 is
  // 16. The lowest int is written as a subtraction because 2147483648 itself does not fit an int.
  const Case cases[] = {{"a", 12},
                        {"b", -7},
                        {"c", 42},
                        {"d", 42},
                        {"e", 42},
                        {"f", 31},
                        {"g", 16},
                        {"h", 42},
                        {"i", 3},
                        {"j", 42},
                        {"missing", 42},
                        {"k", 2147483647},
                        {"l", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(ini.readInteger("N", c.key, 42), c.expected) << c.key;
  // Any doubt about 12 is settled here: a number other than 1 also reads as true, while the text
  // abc below leaves the default in force.
  EXPECT_TRUE(ini.readBool("N", "a", false));
  EXPECT_FALSE(ini.readBool("N", "missing", false));
  EXPECT_TRUE(ini.readBool("N", "e", true));
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrder) {
  put("[Zeta]\nb=2\na=1\nB=3\n[alfa]\nx=1\n[ZETA]\nc=4\n");
  IniFile ini(path());
  // [Zeta] and [ZETA] are one section, listed at its first position with its first spelling.
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Zeta", "alfa"}));
  EXPECT_EQ(ini.sectionKeys("zeta"), (std::vector<std::string>{"b", "a", "c"}));
  using Values = std::vector<std::pair<std::string, std::string>>;
  // B=3 repeats b in another case, so it appears neither as a key nor as a value.
  EXPECT_EQ(ini.sectionValues("Zeta"), (Values{{"b", "2"}, {"a", "1"}, {"c", "4"}}));
  EXPECT_EQ(ini.readString("zeta", "b", ""), "2");  // the first of repeated keys wins
}

TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherLine) {
  const std::string original =
      "; Castellano\r\n"
      "[Menu]\r\n"
      "MArchivo=&Archivo\r\n"
      "\r\n"
      "[Otros]\r\n"
      "SAtencion=Atenci\xF3n\r\n"
      "junk line\r\n"
      "SLunes=Lunes\r\n"
      "\r\n"
      "[Datos]\r\n"
      "LTitulo=Datos\r\n";
  put(original);
  IniFile ini(path());
  ASSERT_TRUE(ini.writeString("OTROS", "slunes", "Monday"));
  std::string expected = original;
  // 12 is the length of SLunes=Lunes. The key keeps the spelling of the file although the call
  // wrote slunes.
  expected.replace(expected.find("SLunes=Lunes"), 12, "SLunes=Monday");
  EXPECT_EQ(contents(), expected);

  ASSERT_TRUE(ini.writeString("Otros", "SMartes", "Tuesday"));
  // A new key goes after the section's last line with text and before the blank line that
  // separates it from [Datos]. The + 2 steps over the line break that ends SLunes=Monday.
  expected.insert(expected.find("\r\n\r\n[Datos]") + 2, "SMartes=Tuesday\r\n");
  EXPECT_EQ(contents(), expected);

  ASSERT_TRUE(ini.writeInteger("Path", "Nivel", 3));
  // A section that does not exist yet is added at the end, header first.
  expected += "[Path]\r\nNivel=3\r\n";
  EXPECT_EQ(contents(), expected);
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Menu", "Otros", "Datos", "Path"}));
}

TEST_F(IniFileTest, KeepsUnixLineBreaksOfAFile) {
  put("[A]\nx=1\n");
  IniFile ini(path());
  // The added line takes its \n from the file; the \r\n seen in the next test is for a file that
  // had no lines yet.
  ASSERT_TRUE(ini.writeString("A", "y", "2"));
  EXPECT_EQ(contents(), "[A]\nx=1\ny=2\n");
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsCreatedOnFirstWrite) {
  IniFile ini(path("Zelterra.ini"));
  EXPECT_EQ(ini.readString("Path", "Datos", "def"), "def");
  EXPECT_TRUE(ini.sections().empty());
  ASSERT_TRUE(ini.writeString("Path", "Datos", "/home/planner/datos"));
  EXPECT_EQ(contents("Zelterra.ini"), "[Path]\r\nDatos=/home/planner/datos\r\n");
}

TEST_F(IniFileTest, SeesChangesOtherProgramsMade) {
  put("[Transformadores]\r\nTransformado=0\r\n", "Zelterra.ini");
  IniFile ini(path("Zelterra.ini"));
  EXPECT_EQ(ini.readInteger("Transformadores", "Transformado", -1), 0);
  // Another program rewrites the file with the same size, then a different size.
  put("[Transformadores]\r\nTransformado=1\r\n", "Zelterra.ini");
  // Both versions have the same length, so comparing file sizes alone would return the old 0.
  EXPECT_EQ(ini.readInteger("Transformadores", "Transformado", -1), 1);
  put("[Transformadores]\r\nTransformado=25\r\n[Otra]\r\n", "Zelterra.ini");
  EXPECT_EQ(ini.readInteger("Transformadores", "Transformado", -1), 25);
  // A write made through another object is seen, and this one's write keeps it.
  IniFile other(path("Zelterra.ini"));
  ASSERT_TRUE(other.writeString("Otra", "k", "v"));
  // ini last read the file before other added k=v. Writing from that older copy would drop the
  // key, so the write has to take in the current contents first.
  ASSERT_TRUE(ini.writeInteger("Transformadores", "Transformado", 0));
  EXPECT_EQ(other.readString("Otra", "k", ""), "v");
  EXPECT_EQ(other.readInteger("Transformadores", "Transformado", -1), 0);
}

TEST_F(IniFileTest, ValuesCannotAddLinesAndBadNamesAreRefused) {
  put("[Otros]\r\nSUno=1\r\n");
  IniFile ini(path());
  // CR and LF each become a blank, which gives the two spaces on either side of [Hack] and keeps
  // the value on one line.
  ASSERT_TRUE(ini.writeString("Otros", "SUno", "a\r\n[Hack]\r\nSDos=2"));
  EXPECT_FALSE(ini.sectionExists("Hack"));
  EXPECT_EQ(ini.readString("Otros", "SUno", ""), "a  [Hack]  SDos=2");
  const std::string before = contents();
  // Such names could not be read back as written: a=b would become key a, [X] a header, and a line
  // break would split the entry. They are refused instead of altered, and the file stays as it
  // was.
  EXPECT_FALSE(ini.writeString("Otros", "", "v"));
  EXPECT_FALSE(ini.writeString("Otros", "a=b", "v"));
  EXPECT_FALSE(ini.writeString("Otros", "[X]", "v"));
  EXPECT_FALSE(ini.writeString("Ot]ros", "k", "v"));
  EXPECT_FALSE(ini.writeString("Otros", "k\nx", "v"));
  EXPECT_FALSE(ini.writeString("", "k", "v"));
  EXPECT_FALSE(ini.lastError().empty());
  EXPECT_EQ(contents(), before);
}

TEST_F(IniFileTest, ErasesSectionsAndDeletesKeys) {
  put("[A]\r\nx=1\r\n; note\r\n[B]\r\ny=2\r\nY=3\r\nz=4\r\n[a]\r\nw=5\r\n[C]\r\nv=6\r\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.eraseSection("a"));
  // Both [A] and [a] go, together with the note inside the first.
  EXPECT_EQ(contents(), "[B]\r\ny=2\r\nY=3\r\nz=4\r\n[C]\r\nv=6\r\n");
  ASSERT_TRUE(ini.deleteKey("b", "y"));
  // y and Y are the same key, so both lines go; leaving the second would bring its value 3 into
  // view.
  EXPECT_EQ(contents(), "[B]\r\nz=4\r\n[C]\r\nv=6\r\n");
  // Removing something that is not there counts as success and leaves the bytes alone.
  ASSERT_TRUE(ini.deleteKey("B", "absent"));
  ASSERT_TRUE(ini.eraseSection("absent"));
  EXPECT_EQ(contents(), "[B]\r\nz=4\r\n[C]\r\nv=6\r\n");
}

TEST_F(IniFileTest, AFailedWriteIsReportedAndChangesNothing) {
  IniFile ini(dir_.path().toStdString() + "/no such folder/Zelterra.ini");
  EXPECT_FALSE(ini.writeString("Path", "Datos", "x"));
  EXPECT_FALSE(ini.lastError().empty());
  // The refused value must not linger in memory either, or reads would show something that was not
  // stored.
  EXPECT_EQ(ini.readString("Path", "Datos", "def"), "def");
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotOverwritten) {
  // The link leads to a file that exists but fails every read (EIO): a write
  // must not take it for empty and replace it with the one new key.
  const std::string link = path("Unreadable.ini");
  std::filesystem::create_symlink("/proc/self/mem", link);
  IniFile ini(link);
  EXPECT_FALSE(ini.writeString("Path", "Datos", "x"));
  EXPECT_FALSE(ini.lastError().empty());
  // Renaming a new file over this path would leave an ordinary file, so the surviving link shows
  // that nothing took its place.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(IniFileTest, EveryLineKeepsItsLineEndThroughWrites) {
  struct Case {
    const char* before;  // the file as another program left it
    const char* after;   // after writing [A] x=2, then writing it again
  };
  // In the fourth row the lone CR is completed to \r\n before x=2 is added, not followed by a
  // further \r\n. In the fifth, the last line first gets the \n used by the rest of the file,
  // since the new header would otherwise run on after y=1.
  const Case cases[] = {
      {"[A]\r\nx=1\r\ny=1\r", "[A]\r\nx=2\r\ny=1\r"},  // last line ends in CR alone
      {"[A]\nx=1\ny=1\r\r", "[A]\nx=2\ny=1\r\r"},      // a CR of the value kept too
      {"[A]\nx=1\r\ny=1", "[A]\nx=2\r\ny=1"},          // mixed ends, no end at the last
      {"[A]\r\ny=1\r", "[A]\r\ny=1\r\nx=2\r\n"},       // a line added after a CR end
      {"[B]\ny=1", "[B]\ny=1\n[A]\nx=2\n"},            // added after a line without end
  };
  for (const Case& c : cases) {
    put(c.before);
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("A", "x", "2")) << c.before;
    EXPECT_EQ(contents(), c.after) << c.before;
    // The second write reads what the first one produced, so a line end that grew or shrank with
    // each pass would show here.
    ASSERT_TRUE(ini.writeString("A", "x", "2"));
    EXPECT_EQ(contents(), c.after) << "second write of " << c.before;
  }
}

TEST_F(IniFileTest, LookupsInALargeLanguageFileSeeRepeatedSectionsAsOne) {
  // 20,000 keys in one section, split over two headers spelled differently,
  // with a repeated key whose first value wins.
  std::string text = "[Mensajes]\r\n";
  for (int i = 0; i < 20000; ++i) {
    // The second header comes just before S10000, with a repeat of S0 that must neither replace
    // Texto 0 nor count as an extra key.
    if (i == 10000) text += "[MENSAJES]\r\nS0=repetida\r\n";
    text += "S" + std::to_string(i) + "=Texto " + std::to_string(i) + "\r\n";
  }
  put(text);
  IniFile ini(path());
  EXPECT_EQ(ini.sections(), std::vector<std::string>{"Mensajes"});
  EXPECT_TRUE(ini.valueExists("mensajes", "s19999"));
  EXPECT_FALSE(ini.valueExists("Mensajes", "S20000"));
  EXPECT_EQ(ini.readString("Mensajes", "S0", ""), "Texto 0");
  // S12345 stands under the second header, so the lookup has to reach past the first block.
  EXPECT_EQ(ini.readString("Mensajes", "S12345", ""), "Texto 12345");
  const auto values = ini.sectionValues("Mensajes");
  ASSERT_EQ(values.size(), 20000u);
  EXPECT_EQ(values.back(), (std::pair<std::string, std::string>("S19999", "Texto 19999")));
  EXPECT_EQ(ini.sectionKeys("MENSAJES").size(), 20000u);
}

TEST_F(IniFileTest, AReadOnlyFileIsNeverReplaced) {
  put("[Path]\r\nDatos=viejo\r\n");
  // Only the file loses its write permission, not the folder. Renaming a new file over it would
  // still work, so the object has to check the file itself.
  std::filesystem::permissions(path(), std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  IniFile ini(path());
  EXPECT_FALSE(ini.writeString("Path", "Datos", "nuevo"));
  // The wording is part of the test: the error must name the read-only state as the cause.
  EXPECT_NE(ini.lastError().find("solo lectura"), std::string::npos) << ini.lastError();
  EXPECT_FALSE(ini.eraseSection("Path"));
  EXPECT_EQ(contents(), "[Path]\r\nDatos=viejo\r\n");
  EXPECT_EQ(ini.readString("Path", "Datos", ""), "viejo");
}

}  // namespace
