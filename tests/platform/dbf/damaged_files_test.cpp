// Damaged files: every truncation and every flipped header byte of real
// tables either opens cleanly or is refused with a message naming the table;
// nothing reads outside the file (the suite runs under the sanitizers).
#include <sys/stat.h>

#include <QFile>

#include "DbfTestSupport.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using zel::dbf::testing::readFile;
using zel::dbf::testing::writeFile;

namespace {

class DamagedTest : public DbfTest {
 protected:
  // A table with every kind of field, a memo, a deleted row and three live rows.
  void makeTable(const std::string& name, bool longNames) {
    // A dBase field descriptor has room for a name of ten characters. "NGRUPOSUSADOS" has
    // thirteen, so the two variants cover short names and names that do not fit there.
    const std::string numberName = longNames ? "NGRUPOSUSADOS" : "NGRUPOS";
    ASSERT_TRUE(
        db.createTable(name,
                       {FieldDef::C("ABREV", 6), FieldDef::S(numberName), FieldDef::F("THORAS"),
                        FieldDef::L("MARCA"), FieldDef::D("FECHA"), FieldDef::M("DIA1")},
                       {TagDef::on("ABREV"), TagDef::desc(numberName)}));
    Cursor c;
    ASSERT_TRUE(c.open(db, name));
    // The 700-character memo is longer than one 512-byte memo block, so reading it crosses a block
    // boundary. Fields left out stay blank, which gives blank values of several kinds.
    addRows(c, {{{"ABREV", "MAT"},
                 {numberName, "3"},
                 {"THORAS", "4.5"},
                 {"MARCA", "T"},
                 {"DIA1", "lunes\r\n"}},
                {{"ABREV", "LEN"},
                 {numberName, "-2"},
                 {"FECHA", "20260101"},
                 {"DIA1", std::string(700, 'x')}},
                {{"ABREV", "BORRA"}},
                {{"ABREV", "ING"}, {"MARCA", "F"}}});
    // After opening there is no order, and a key search needs one, so the second half sets the
    // index and searches again.
    ASSERT_TRUE(c.findKey("BORRA") || (c.setIndex("ABREV") && c.findKey("BORRA")));
    ASSERT_TRUE(c.deleteRecord());
  }

  std::string memoPath(const std::string& name) {
    std::string path = db.tablePath(name);
    return path.replace(path.size() - 3, 3, "dbt");
  }

  // Reads every field of every row through every order; edits one row.
  static void exercise(Cursor& c) {
    // The empty name is record order, so the rows are read in it even if the tags cannot be used.
    std::vector<std::string> orders = {""};
    for (const TagDef& t : c.tagDefs()) orders.push_back(t.name);
    for (const std::string& order : orders) {
      if (!c.setIndex(order)) continue;
      for (c.first(); !c.eof(); c.next()) {
        for (const FieldDef& f : c.fieldDefs()) {
          // The results are thrown away: the point is to run the conversions over damaged bytes,
          // where a read outside the buffers would show.
          c.fieldAsString(f.name);
          c.fieldAsDouble(f.name);
          c.fieldAsBool(f.name);
          c.isBlank(f.name);
        }
      }
      if (!order.empty()) c.findNearest("M");
    }
    c.first();
    if (c.edit()) {
      // The same "1" goes to fields of each kind, and a field may refuse it. Neither that nor a
      // refused post counts as a failure here.
      for (const FieldDef& f : c.fieldDefs()) c.setFieldString(f.name, "1");
      static_cast<void>(c.post());  // a damaged table may refuse it; it must not crash
    }
  }

  // Opens the bytes as a table: either clean, or refused naming the table.
  void expectSafe(const std::string& name, const std::string& bytes, const std::string& what,
                  const std::string& memo = std::string()) {
    writeFile(db.tablePath(name), bytes);
    // The memo is written again each time because exercise() edits a row and its memo, and one
    // case must not see the leftovers of the last. An empty string leaves the memo file on disk
    // alone.
    if (!memo.empty()) writeFile(memoPath(name), memo);
    Cursor c;
    const Status status = c.open(db, name);
    if (status) {
      exercise(c);
    } else {
      // The name is looked for inside its quotes, so a message that names some other table or just
      // the path does not pass.
      EXPECT_NE(status.message.find("Tabla '" + name + "'"), std::string::npos)
          << what << ": " << status.message;
    }
  }
};

}  // namespace

TEST_F(DamagedTest, EveryTruncationIsSafe) {
  for (bool longNames : {false, true}) {
    const std::string name = longNames ? "largo" : "corto";
    makeTable(name, longNames);
    const std::string good = readFile(db.tablePath(name));
    const std::string memo = readFile(memoPath(name));
    int refused = 0;
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
      expectSafe(name, good.substr(0, cut), "cut at " + std::to_string(cut), memo);
      Cursor probe;
      // Counts the refusals, since expectSafe accepts either outcome and would not notice a short
      // file opened as if it were whole.
      if (!probe.open(db, name)) ++refused;
    }
    // Cuts run from 0 to size - 1 bytes. The longest loses the marker alone and must open, so size
    // - 1 of the size cuts are refused.
    EXPECT_EQ(refused, static_cast<int>(good.size()) - 1) << "only the end-of-file marker may go";
    // 37 shares no factor with the 512-byte block, so the cuts fall at changing places inside the
    // blocks without trying each length.
    for (std::size_t cut = 0; cut < memo.size(); cut += 37) {
      // exercise() may have edited the table in the last round, so the good bytes are put back
      // before the memo is cut again.
      writeFile(db.tablePath(name), good);
      writeFile(memoPath(name), memo.substr(0, cut));
      Cursor c;
      if (c.open(db, name)) exercise(c);
    }
  }
}

TEST_F(DamagedTest, EveryFlippedHeaderByteIsSafe) {
  for (bool longNames : {false, true}) {
    const std::string name = longNames ? "largo" : "corto";
    makeTable(name, longNames);
    const std::string good = readFile(db.tablePath(name));
    const std::string memo = readFile(memoPath(name));
    // The header length is stored low byte first at offset 8. The casts matter: a plain char may
    // be signed, and a byte of 0x80 or more would then spread its sign over the high byte.
    const std::size_t headerLength =
        static_cast<unsigned char>(good[8]) | static_cast<unsigned char>(good[9]) << 8;
    for (std::size_t at = 0; at < headerLength; ++at) {
      // 0xFF turns over all eight bits, a gross change; 0x01 changes the value by one, which gives
      // near misses. A byte 0x03 becomes 0xFC and then 0x02.
      for (unsigned char mask : {0xFF, 0x01}) {
        std::string bad = good;
        bad[at] = static_cast<char>(static_cast<unsigned char>(bad[at]) ^ mask);
        expectSafe(name, bad, "byte " + std::to_string(at) + " ^ " + std::to_string(mask), memo);
      }
    }
  }
}

TEST_F(DamagedTest, HeadersThatLieAboutSizes) {
  makeTable("t", false);
  const std::string good = readFile(db.tablePath("t"));
  struct Case {
    std::size_t at;
    std::string bytes;
    std::string message;
  };
  // Offsets follow the dBase header: record count at 4, header length at 8, record length at 10,
  // then descriptors of 32 bytes from 32, with the type at 11 and the width at 16 in each. A count
  // of 5 is one too many, as the file holds four records, the deleted one included. The lengths
  // passed to std::string keep the zero bytes, which a plain literal would lose.
  const Case cases[] = {
      {4, std::string("\xFF\xFF\xFF\x7F", 4), "pero el archivo solo contiene"},
      {4, std::string("\x05\x00\x00\x00", 4), "pero el archivo solo contiene"},
      {8, std::string("\xFF\xFF", 2), "la cabecera pasa del final"},
      {8, std::string("\x10\x00", 2), "la cabecera es demasiado corta"},
      {10, std::string("\x02\x00", 2), "no dan cabida a los campos"},
      {0, std::string("\x47", 1), "no es una tabla dBase (byte de versi\xF3n 71)"},
      {32 + 16, std::string("\x00", 1), "'ABREV'"},
      {32 + 32 + 11, std::string("X", 1), "'NGRUPOS'"},
      {32 + 32, std::string("ABREV\0", 6), "dos veces"},
  };
  for (const Case& k : cases) {
    std::string bad = good;
    // Replaces as many bytes as it writes, so the file keeps its size and the other fields stay at
    // their offsets.
    bad.replace(k.at, k.bytes.size(), k.bytes);
    writeFile(db.tablePath("t"), bad);
    Cursor c;
    const Status status = c.open(db, "t");
    EXPECT_FALSE(status) << k.message;
    EXPECT_NE(status.message.find("Tabla 't'"), std::string::npos) << status.message;
    EXPECT_NE(status.message.find(k.message), std::string::npos) << status.message;
  }
}

TEST_F(DamagedTest, MemoProblemsNameTableAndField) {
  makeTable("t", false);
  const std::string dbt = memoPath("t");
  const std::string memo = readFile(dbt);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(dbt)));
  {
    Cursor c;
    const Status status = c.open(db, "t");
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("Tabla 't'"), std::string::npos);
    EXPECT_NE(status.message.find("archivo de textos"), std::string::npos) << status.message;
  }
  // The first memo starts at byte 512, after the header block, and its seven characters fit before
  // 600. The second starts beyond the cut. So the table opens, unlike with no memo file at all,
  // and the trouble appears on reading the second row.
  writeFile(dbt, memo.substr(0, 600));  // header and the first memo only
  Cursor c;
  ASSERT_TRUE(c.open(db, "t"));
  c.first();
  EXPECT_EQ(c.fieldAsString("DIA1"), "lunes\r\n");
  c.next();
  EXPECT_EQ(c.fieldAsString("DIA1"), "");
  EXPECT_NE(c.lastError().find("Tabla 't'"), std::string::npos);
  EXPECT_NE(c.lastError().find("'DIA1'"), std::string::npos) << c.lastError();
}

TEST_F(DamagedTest, AnImpossibleMemoBlockNumberReadsAsAnEmptyMemoAndIsReported) {
  makeTable("t", false);
  const std::string good = readFile(db.tablePath("t"));
  std::size_t at = 0;
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "t"));
    const int header = static_cast<unsigned char>(good[8]) | static_cast<unsigned char>(good[9])
                                                                 << 8;
    at = static_cast<std::size_t>(header) + 1;  // first record, after its deletion flag
    // Adds up the widths of the fields before DIA1, which gives the memo number's place in the
    // first record.
    for (const FieldDef& f : c.fieldDefs()) {
      if (f.name == "DIA1") break;
      at += static_cast<std::size_t>(f.width);
    }
  }
  // Makes sure the sum landed on the block number: its ten characters can be digits or blanks.
  // Otherwise the replacements below would damage some other field.
  ASSERT_EQ(good.substr(at, 10).find_first_not_of(" 0123456789"), std::string::npos);
  // Each text is ten characters wide, so the record keeps its length. The last is 2 to the 32nd,
  // one more than 32 bits hold: cut down to that size it would become 0 and pass for a row without
  // memo.
  for (const char* block : {"     1e300", "    -1e300", "        -5", "4294967296"}) {
    std::string bad = good;
    bad.replace(at, 10, block);
    writeFile(db.tablePath("t"), bad);
    Cursor c;
    ASSERT_TRUE(c.open(db, "t"));
    c.first();
    EXPECT_EQ(c.fieldAsString("DIA1"), "") << block;
    EXPECT_NE(c.lastError().find("'DIA1'"), std::string::npos) << block << ": " << c.lastError();
    EXPECT_NE(c.lastError().find("bloque de texto"), std::string::npos) << c.lastError();
    c.next();
    EXPECT_EQ(c.fieldAsString("DIA1"), std::string(700, 'x')) << "the next row reads as before";
  }
}

TEST_F(DamagedTest, GarbageFilesAndTagFiles) {
  std::string noise;
  // Fixed arithmetic instead of random bytes, so a failure repeats. The first byte is 13.
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919 + 13) % 251);
  for (std::size_t size : {0u, 1u, 31u, 32u, 33u, 100u, 4096u})
    expectSafe("ruido", noise.substr(0, size), "noise");
  for (std::size_t size : {32u, 100u, 4096u}) {
    std::string fake = noise.substr(0, size);
    // With a valid version byte in front, the noise gets past the first check and reaches the
    // checks of the sizes and descriptors.
    fake[0] = 0x03;
    expectSafe("ruido", fake, "noise with a version byte");
  }
  makeTable("t", false);
  std::string tagFile = db.tablePath("t");
  tagFile.replace(tagFile.size() - 3, 3, "tag");
  // A line holds name, expression and direction, separated by tabs. The first names a field the
  // table lacks and is dropped. The second must win: makeTable made ABREV ascending, so finding it
  // descending shows that this file was read.
  writeFile(tagFile, "VIEJO\tNOPE\tA\r\nABREV\tABREV\tD\r\n");
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "t")) << "a stale tag does not block the table";
    ASSERT_EQ(c.tagDefs().size(), 1u);
    EXPECT_TRUE(c.tagDefs()[0].descending);
  }
  for (const std::string& bad :
       {std::string("ABREV\r\n"), std::string("X\tABREV\tZ\r\n"), std::string("\t\t\t")}) {
    writeFile(tagFile, bad);
    Cursor c;
    const Status status = c.open(db, "t");
    EXPECT_FALSE(status) << bad;
    EXPECT_NE(status.message.find("Tabla 't'"), std::string::npos) << status.message;
  }
}

// Where a table's data, memo or tag file is expected, a folder or a pipe is
// refused with the table's name; nothing waits for a writer or grows without
// end.
TEST_F(DamagedTest, AFolderOrAPipeInPlaceOfATableFileIsRefused) {
  const std::string base = folder() + "/";
  ASSERT_EQ(::mkdir((base + "carpeta.dbf").c_str(), 0755), 0);
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here, so a plain open would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((base + "tuberia.dbf").c_str(), 0644), 0);
  for (const char* name : {"carpeta", "tuberia"}) {
    SCOPED_TRACE(name);
    Cursor c;
    const Status status = c.open(db, name);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find(name), std::string::npos) << status.message;
  }
  makeTable("conmemo", false);
  // mkfifo fails if the path exists, so the real memo has to go first; the same holds for the tag
  // file below.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(memoPath("conmemo"))));
  ASSERT_EQ(::mkfifo(memoPath("conmemo").c_str(), 0644), 0);
  Cursor memo;
  EXPECT_FALSE(memo.open(db, "conmemo"));
  makeTable("conetiquetas", false);
  std::string tag = db.tablePath("conetiquetas");
  tag.replace(tag.size() - 3, 3, "tag");
  ASSERT_TRUE(QFile::remove(QString::fromStdString(tag)));
  ASSERT_EQ(::mkfifo(tag.c_str(), 0644), 0);
  Cursor etiquetas;
  EXPECT_FALSE(etiquetas.open(db, "conetiquetas"));
}
