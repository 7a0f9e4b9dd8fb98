// Creating, reopening and reading back tables; the files on disk; database
// operations (names without regard to case, rename, delete, empty, copy).
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "DbfTestSupport.h"
#include "platform/dbf/DbfFormat.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;
using zel::dbf::testing::readFile;

namespace {

// One field of each kind the tests use. The same list creates the table and is compared with what
// a reopened cursor reports, so names, types, widths and decimals must all survive the trip
// through the file.
std::vector<FieldDef> everyKind() {
  return {FieldDef::C("NOMBRE", 12), FieldDef::S("PEQ"),        FieldDef::I("ENTERO"),
          FieldDef::F("REAL"),       FieldDef::N("FIJO", 7, 2), FieldDef::L("MARCA"),
          FieldDef::D("FECHA"),      FieldDef::M("NOTAS")};
}

}  // namespace

TEST_F(DbfTest, EveryFieldKindReadsBackAfterReopen) {
  ASSERT_TRUE(db.createTable("Tipos.dbf", everyKind(), {TagDef::on("NOMBRE")}));
  // The A after \xD1 is written as \x41, because a plain A is a hex digit and would be taken into
  // the escape. The line ends check that a memo keeps its CR LF pairs.
  const std::string memo = "Ana Ruiz (1A-A12)\r\nLuis \xD1\x41NEZ (2B-B3)\r\n";
  {
    // The first cursor closes with this block, so the values below are read by a newly opened one.
    Cursor c;
    ASSERT_TRUE(c.open(db, "tipos"));
    ASSERT_TRUE(c.append());
    EXPECT_TRUE(c.setFieldString("NOMBRE", "Espa\xF1ol \xBD"));
    // The lowest 16-bit value takes six characters with its sign.
    EXPECT_TRUE(c.setFieldInt("PEQ", -32768));
    EXPECT_TRUE(c.setFieldInt("ENTERO", 2147483647));
    EXPECT_TRUE(c.setFieldDouble("REAL", 1.5));
    EXPECT_TRUE(c.setFieldDouble("FIJO", -12.345));
    EXPECT_TRUE(c.setFieldBool("MARCA", true));
    EXPECT_TRUE(c.setFieldString("FECHA", "20261217"));
    EXPECT_TRUE(c.setFieldString("NOTAS", memo));
    ASSERT_TRUE(c.post()) << c.lastError();
    // The second row fills in only NOMBRE, which leaves the other fields blank for the checks at
    // the end.
    ASSERT_TRUE(c.append());
    ASSERT_TRUE(c.setFieldString("NOMBRE", "vacio"));
    ASSERT_TRUE(c.post());
  }
  Cursor c;
  // The table was created as "Tipos.dbf"; neither case nor extension matters when opening it.
  ASSERT_TRUE(c.open(db, "TIPOS.DBF"));
  ASSERT_EQ(c.recordCount(), 2);
  EXPECT_EQ(c.fieldDefs(), everyKind());
  ASSERT_EQ(c.tagDefs().size(), 1u);
  c.first();
  EXPECT_EQ(c.fieldAsString("NOMBRE"), "Espa\xF1ol \xBD");
  EXPECT_EQ(c.fieldAsInt("PEQ"), -32768);
  EXPECT_EQ(c.fieldAsInt("ENTERO"), 2147483647);
  EXPECT_DOUBLE_EQ(c.fieldAsDouble("REAL"), 1.5);
  // Reading a decimal field as text drops the trailing zeros.
  EXPECT_EQ(c.fieldAsString("REAL"), "1.5");
  // -12.345 was rounded to the two decimals of the field when it was stored.
  EXPECT_EQ(c.fieldAsString("FIJO"), "-12.35");
  EXPECT_TRUE(c.fieldAsBool("MARCA"));
  EXPECT_EQ(c.fieldAsString("MARCA"), "T");
  EXPECT_EQ(c.fieldAsString("FECHA"), "20261217");
  EXPECT_EQ(c.fieldAsString("NOTAS"), memo);
  EXPECT_EQ(c.lastError(), "");
  ASSERT_TRUE(c.next());
  // Blank is a state of its own: a blank logical reads as "" and not as "F", and a blank number
  // gives 0, so only isBlank tells it from a stored zero.
  for (const char* f : {"PEQ", "ENTERO", "REAL", "MARCA", "FECHA", "NOTAS"})
    EXPECT_TRUE(c.isBlank(f)) << f;
  EXPECT_EQ(c.fieldAsString("MARCA"), "");
  EXPECT_EQ(c.fieldAsInt("ENTERO"), 0);
  EXPECT_EQ(c.fieldAsString("NOTAS"), "");
}

// Writes one row and checks the file byte by byte, so that a change in the layout shows even if
// the layer could still read its own files.
TEST_F(DbfTest, FileHasPlainDbaseLayout) {
  ASSERT_TRUE(db.createTable("errores",
                             {FieldDef::C("TEXTO", 100), FieldDef::C("TABLA", 20),
                              FieldDef::S("LINEA"), FieldDef::S("ITEM")},
                             {}));
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "errores"));
    ASSERT_TRUE(c.append());
    c.setFieldString("TEXTO", "hola");
    c.setFieldInt("LINEA", 7);
    ASSERT_TRUE(c.post());
  }
  const std::string bytes = readFile(db.tablePath("errores"));
  const auto* u = reinterpret_cast<const unsigned char*>(bytes.data());
  // 32 bytes of header, 32 for each of the four fields and one terminator: 161 bytes.
  const int headerLength = 32 + 4 * 32 + 1;
  // One byte for the deletion flag, then the widths 100, 20, 6 and 6: 133 bytes. With the header
  // and the end mark the file has 161 + 133 + 1 = 295.
  const int recordLength = 1 + 100 + 20 + 6 + 6;
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(headerLength + recordLength + 1));
  EXPECT_EQ(u[0], 0x03);
  EXPECT_EQ(format::readLE32(u + 4), 1u);
  EXPECT_EQ(format::readLE16(u + 8), headerLength);
  EXPECT_EQ(format::readLE16(u + 10), recordLength);
  EXPECT_EQ(u[28], 0) << "no production index flag without an index file";
  EXPECT_EQ(bytes.substr(32, 5), std::string("TEXTO\0", 5));
  EXPECT_EQ(u[32 + 11], 'C');
  EXPECT_EQ(u[32 + 16], 100);
  // Third descriptor, LINEA: it begins at 32 + 2 * 32 = 96, with its type at offset 11 and its
  // width at offset 16. A small integer is stored as an N field.
  EXPECT_EQ(u[32 + 2 * 32 + 11], 'N');
  EXPECT_EQ(u[32 + 2 * 32 + 16], 6);
  EXPECT_EQ(u[headerLength - 1], 0x0D);
  EXPECT_EQ(bytes[headerLength], ' ') << "deletion flag";
  EXPECT_EQ(bytes.substr(headerLength + 1, 4), "hola");
  // LINEA follows the flag, TEXTO and TABLA, 1 + 100 + 20 = 121 bytes into the record. Numbers are
  // aligned to the right.
  EXPECT_EQ(bytes.substr(headerLength + 121, 6), "     7");
  EXPECT_EQ(u[bytes.size() - 1], 0x1A);
  // The table has no tags, so no index file may appear beside it.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder() + "/errores.tag")));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder() + "/errores.mdx")));
}

TEST_F(DbfTest, LongFieldNamesUseTheLongHeaderOnlyWhenNeeded) {
  // NGRUPOSUSADOS has 13 characters, more than the ten that fit in a classic field descriptor, and
  // this alone calls for the long header.
  const std::vector<FieldDef> fields = {FieldDef::C("ASIGTEXT", 30), FieldDef::S("NGRUPOSUSADOS"),
                                        FieldDef::F("THORAS")};
  ASSERT_TRUE(db.createTable("asigdepart", fields, {TagDef::on("ASIGTEXT")}));
  ASSERT_TRUE(db.createTable("corto", {FieldDef::C("ASIGTEXT", 30)}, {}));
  // The first byte tells the two headers apart: 0x04 for the long one, 0x03 for the classic one.
  EXPECT_EQ(static_cast<unsigned char>(readFile(db.tablePath("asigdepart"))[0]), 0x04);
  EXPECT_EQ(static_cast<unsigned char>(readFile(db.tablePath("corto"))[0]), 0x03);
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "asigdepart"));
    ASSERT_TRUE(c.append());
    ASSERT_TRUE(c.setFieldString("ASIGTEXT", "MAT 1 ESO"));
    ASSERT_TRUE(c.setFieldInt("NGRUPOSUSADOS", 3));
    ASSERT_TRUE(c.post());
  }
  Cursor c;
  ASSERT_TRUE(c.open(db, "AsigDepart"));
  // The names must come back whole; a name cut to ten characters would make this comparison fail.
  EXPECT_EQ(c.fieldDefs(), fields);
  EXPECT_EQ(c.fieldAsInt("ngruposusados"), 3);
  EXPECT_EQ(c.fieldAsString("ASIGTEXT"), "MAT 1 ESO");
  // At 34 characters the name is too long even for the long header.
  EXPECT_FALSE(db.createTable("x", {FieldDef::C("NOMBRE_DEMASIADO_LARGO_PARA_DBASE7", 5)}, {}));

  // With a memo, the long header pairs with dBase IV memo blocks.
  ASSERT_TRUE(db.createTable(
      "profe", {FieldDef::C("ABREV", 4), FieldDef::S("NGRUPOSPROF"), FieldDef::M("NOTAS")}, {}));
  {
    Cursor m;
    ASSERT_TRUE(m.open(db, "profe"));
    // The first memo is longer than a usual 512-byte block, and the short one after it checks that
    // the next memo does not overwrite its tail.
    addRows(m, {{{"ABREV", "ANA"}, {"NOTAS", std::string(600, 'n')}},
                {{"ABREV", "LUIS"}, {"NOTAS", "corta"}}});
  }
  EXPECT_EQ(static_cast<unsigned char>(readFile(db.tablePath("profe"))[0]), 0x8C);
  Cursor m;
  ASSERT_TRUE(m.open(db, "profe"));
  EXPECT_EQ(column(m, "NOTAS"), (std::vector<std::string>{std::string(600, 'n'), "corta"}));
}

TEST_F(DbfTest, ForeignProductionIndexFlagIsClearedOnTheFirstChange) {
  ASSERT_TRUE(db.createTable("conex", {FieldDef::C("TNCCON", 10), FieldDef::S("NCON")}, {}));
  // Byte 28 of the header is the production index flag, set by hand here because the layer writes
  // 0.
  std::string bytes = readFile(db.tablePath("conex"));
  bytes[28] = 1;  // as a program that keeps an .mdx writes it
  zel::dbf::testing::writeFile(db.tablePath("conex"), bytes);
  Cursor c;
  ASSERT_TRUE(c.open(db, "conex"));
  EXPECT_EQ(readFile(db.tablePath("conex"))[28], 1) << "reading changes nothing";
  // Adding a row is the first change, and it must clear the flag: an index kept by another program
  // would not contain the new row.
  addRows(c, {{{"TNCCON", "M1ESO"}, {"NCON", "1"}}});
  EXPECT_EQ(readFile(db.tablePath("conex"))[28], 0);
  ASSERT_TRUE(c.setIndex("TNCCON")) << "a field name serves as a tag of a table without a tag file";
  EXPECT_TRUE(c.findKey("M1ESO"));
}

// Each case breaks one rule, and the message must name both the table and the culprit. The shared
// name "mala" lets a single check at the end show that no refusal left a table behind.
TEST_F(DbfTest, InvalidDefinitionsAreRefusedWithTheirNames) {
  struct Case {
    std::vector<FieldDef> fields;
    std::vector<TagDef> tags;
    std::string named;
  };
  // Character widths 0 and 255 and numeric width 21 are out of range. N(5,4) fails because four
  // decimals and the point fill all five places, leaving none for a digit before the point. Names
  // that differ only in case count as repeated, and a memo field cannot carry a tag.
  const Case cases[] = {
      {{}, {}, "no tiene campos"},
      {{FieldDef::C("A", 0)}, {}, "'A'"},
      {{FieldDef::C("A", 255)}, {}, "'A'"},
      {{FieldDef::C("A", 5), FieldDef::C("a", 5)}, {}, "dos veces"},
      {{FieldDef::C("1A", 5)}, {}, "'1A'"},
      {{FieldDef::N("X", 21, 0)}, {}, "'X'"},
      {{FieldDef::N("X", 5, 4)}, {}, "'X'"},
      {{FieldDef{"Q", 'Q', 3, 0}}, {}, "'Q'"},
      {{FieldDef::C("A", 5)}, {TagDef::on("B")}, "'B'"},
      {{FieldDef::C("A", 5)}, {TagDef::expr("T", "A+ZZ")}, "'ZZ'"},
      {{FieldDef::M("A")}, {TagDef::on("A")}, "'A'"},
  };
  for (const Case& c : cases) {
    const Status status = db.createTable("mala", c.fields, c.tags);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("mala"), std::string::npos) << status.message;
    EXPECT_NE(status.message.find(c.named), std::string::npos) << status.message;
  }
  EXPECT_FALSE(db.tableExists("mala"));
}

TEST_F(DbfTest, NamesMatchWithoutRegardToCase) {
  ASSERT_TRUE(db.createTable("NomAsg.dbf", {FieldDef::C("ABREV", 10)}, {TagDef::on("ABREV")}));
  EXPECT_TRUE(db.tableExists("nomasg"));
  EXPECT_TRUE(db.tableExists("NOMASG.DBF"));
  // tablePath gives the name as it is spelled on disk, not as it was asked for.
  EXPECT_EQ(QFileInfo(QString::fromStdString(db.tablePath("nomasg.dbf"))).fileName(), "NomAsg.dbf");
  Cursor a, b;
  ASSERT_TRUE(a.open(db, "Nomasg.dbf"));
  ASSERT_TRUE(b.open(db, "nomasg"));
  ASSERT_TRUE(a.append());
  a.setFieldString("ABREV", "MAT");
  ASSERT_TRUE(a.post());
  // Cursor b sees the row as soon as a posts it, without being reopened.
  EXPECT_EQ(b.recordCount(), 1) << "both names reach one shared table";
  // Re-creating under another case replaces the table, leaving one file.
  a.close();
  b.close();
  // Both cursors had to be closed first, since creating over an open table is refused.
  ASSERT_TRUE(db.createTable("nomasg.dbf", {FieldDef::C("ABREV", 10)}, {}));
  // The old table had a tag and the new one has none, so a single name in the list means that the
  // old index file went away as well.
  EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList(QDir::Files),
            QStringList{"nomasg.dbf"});
}

TEST_F(DbfTest, RenameDeleteEmptyAndCopyCarryEveryFile) {
  // The memo field and the tag give the table three files, .dbf, .dbt and .tag, so each operation
  // below has to deal with all of them.
  ASSERT_TRUE(db.createTable("Asig", {FieldDef::C("ASIG", 10), FieldDef::M("TXT")},
                             {TagDef::desc("ASIG")}));
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "asig"));
    zel::dbf::testing::DbfTest::addRows(
        c, {{{"ASIG", "MAT"}, {"TXT", "uno"}}, {{"ASIG", "LEN"}, {"TXT", "dos"}}});
    // While a cursor holds the table these three calls must fail and change nothing; the rename
    // after the block relies on finding it intact.
    EXPECT_FALSE(db.renameTable("asig", "AsigTemp")) << "refused while open";
    EXPECT_FALSE(db.deleteTable("asig")) << "refused while open";
    EXPECT_FALSE(db.createTable("asig", {FieldDef::C("A", 1)}, {})) << "refused while open";
  }
  ASSERT_TRUE(db.renameTable("Asig", "AsigTemp"));
  EXPECT_FALSE(db.tableExists("asig"));
  EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList(QDir::Files),
            (QStringList{"AsigTemp.dbf", "AsigTemp.dbt", "AsigTemp.tag"}));
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "asigtemp"));
    ASSERT_TRUE(c.setIndex("ASIG"));
    // MAT before LEN shows that the descending order of the tag survived the rename.
    EXPECT_EQ(column(c, "ASIG"), (std::vector<std::string>{"MAT", "LEN"}));
    c.first();
    EXPECT_EQ(c.fieldAsString("TXT"), "uno");
  }
  // The folder is made before a Database is opened on it. The file listings ask for QDir::Files,
  // so the folder does not appear in them.
  QDir(QString::fromStdString(folder())).mkdir("Export");
  Database exportDb(folder() + "/Export");
  ASSERT_TRUE(db.copyTable("asigtemp", exportDb, "asig"));
  // The source is emptied after the copy, so the two rows found in the copy show that it shares
  // nothing with the original.
  ASSERT_TRUE(db.emptyTable("ASIGTEMP"));
  {
    Cursor c;
    ASSERT_TRUE(c.open(exportDb, "asig"));
    EXPECT_EQ(c.recordCount(), 2);
    ASSERT_TRUE(c.setIndex("ASIG"));
    // In descending order the last row is LEN, whose memo is "dos"; reading it shows that index
    // and memo were both copied.
    c.last();
    EXPECT_EQ(c.fieldAsString("TXT"), "dos");
    Cursor e;
    ASSERT_TRUE(e.open(db, "asigtemp"));
    EXPECT_EQ(e.recordCount(), 0);
    EXPECT_TRUE(e.isEmpty());
  }
  ASSERT_TRUE(db.deleteTable("asigtemp"));
  // Nothing may remain in the folder, neither the memo nor the tag file.
  EXPECT_TRUE(QDir(QString::fromStdString(folder())).entryList(QDir::Files).isEmpty());
  // Deleting a table that is no longer there is reported as a failure.
  EXPECT_FALSE(db.deleteTable("asigtemp"));
}

TEST_F(DbfTest, DatabaseFromDriverParameters) {
  const Database d = Database::fromParameters({"Path=" + folder()});
  EXPECT_EQ(d.path(), folder());
  // Backslashes in a path are turned into forward slashes.
  EXPECT_EQ(Database("C:\\x\\plantillas\\general").path(), "C:/x/plantillas/general");
}

// Text that is too long is cut, but a number that does not fit is refused, since cutting its
// digits would leave a different number.
TEST_F(DbfTest, ValuesAreCutOrRefusedAtTheFieldWidth) {
  ASSERT_TRUE(
      db.createTable("t", {FieldDef::C("ABREV", 4), FieldDef::S("N"), FieldDef::L("M")}, {}));
  Cursor c;
  ASSERT_TRUE(c.open(db, "t"));
  ASSERT_TRUE(c.append());
  EXPECT_TRUE(c.setFieldString("ABREV", "ABCDEFG"));
  EXPECT_EQ(c.fieldAsString("ABREV"), "ABCD");
  // Seven digits do not fit in the six places of a small integer field.
  EXPECT_FALSE(c.setFieldInt("N", 1234567));
  EXPECT_NE(c.lastError().find("'N'"), std::string::npos);
  EXPECT_FALSE(c.setFieldString("N", "doce"));
  EXPECT_FALSE(c.setFieldString("M", "quizá"));
  // The rule for numbers holds in a character field too: 123456 is refused in four places, where
  // the text ABCDEFG was cut to ABCD.
  EXPECT_FALSE(c.setFieldInt("ABREV", 123456));
  EXPECT_TRUE(c.setFieldInt("ABREV", 10));
  EXPECT_EQ(c.fieldAsString("ABREV"), "10");
  // Reading an unknown field gives an empty string; it is writing to one that counts as misuse.
  EXPECT_EQ(c.fieldAsString("NOPE"), "");
  // Refused writes do not spoil the row: the accepted values can still be posted.
  EXPECT_TRUE(c.post());
  EXPECT_EQ(c.fieldAsInt("ABREV"), 10);
}

// A write the calling code got wrong (no such field, no row in edit, a
// closed cursor) is no fault of the data: a debug build stops on the spot
// with the reason, a release build returns false with it. The field keeps
// its value either way.
TEST_F(DbfTest, FieldWritesThatMisuseTheCursorAreLoud) {
  ASSERT_TRUE(db.createTable("t", {FieldDef::C("ABREV", 4), FieldDef::S("N")}, {}));
  // One misuse per entry: the state the cursor is put in, the write to try and a fragment that the
  // reason must contain.
  struct Caso {
    const char* nombre;
    bool abierta;
    bool editando;
    std::function<bool(Cursor&)> escribe;
    const char* motivo;
  };
  const Caso casos[] = {
      {"unknown field", true, true, [](Cursor& c) { return c.setFieldString("NOPE", "x"); },
       "Tabla 't': no existe el campo 'NOPE'"},
      {"unknown numeric field", true, true, [](Cursor& c) { return c.setFieldInt("NOPE", 1); },
       "no existe el campo 'NOPE'"},
      {"not in edit", true, false, [](Cursor& c) { return c.setFieldString("ABREV", "x"); },
       "campo 'ABREV': la fila no se est"},
      {"number not in edit", true, false, [](Cursor& c) { return c.setFieldInt("N", 3); },
       "campo 'N': la fila no se est"},
      {"bool not in edit", true, false, [](Cursor& c) { return c.setFieldBool("N", true); },
       "campo 'N': la fila no se est"},
      {"cleared not in edit", true, false, [](Cursor& c) { return c.clearField("ABREV"); },
       "la fila no se est"},
      {"closed", false, false, [](Cursor& c) { return c.setFieldDouble("N", 1.5); }, "not open"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Each case gets a new cursor, so an error or a row in edit from one case cannot affect the
    // next.
    Cursor c;
    if (caso.abierta) {
      ASSERT_TRUE(c.open(db, "t"));
    }
    // append() puts the cursor on a new row in edit, so in those cases the unknown field is the
    // only thing wrong.
    if (caso.editando) {
      ASSERT_TRUE(c.append());
    }
#ifdef NDEBUG
    EXPECT_FALSE(caso.escribe(c));
    EXPECT_NE(c.lastError().find(caso.motivo), std::string::npos) << c.lastError();
#else
    // EXPECT_DEATH runs the write in a child process and matches the pattern against its error
    // output, so the test itself goes on. The fragments contain no regex operators, which lets
    // them serve here and in the plain search above.
    EXPECT_DEATH(caso.escribe(c), std::string("dbf cursor misuse: .*") + caso.motivo);
#endif
  }
}

TEST_F(DbfTest, WideTablesAndRepeatedCreation) {
  // The availability report: 143 fields, 43 tags, most of them descending.
  std::vector<FieldDef> fields = {FieldDef::S("NUM"), FieldDef::C("PROF", 10),
                                  FieldDef::C("NOMPROF", 40)};
  // The counts checked below come from 3 + 7 * 20 = 143 fields and 3 + 5 * 8 = 43 tags.
  std::vector<TagDef> tags = {TagDef::on("NUM"), TagDef::on("PROF"), TagDef::on("NOMPROF")};
  for (const char* day : {"L", "M", "X", "J", "V", "S", "D"})
    for (int hour = 1; hour <= 20; ++hour) {
      const std::string name = day + std::to_string(hour);
      fields.push_back(FieldDef::C(name, 1));
      // Only the first eight hours of the days L to V get a tag; the remaining day columns are
      // plain fields.
      if (hour <= 8 && std::string("LMXJV").find(day) != std::string::npos)
        tags.push_back(TagDef::desc(name));
    }
  ASSERT_EQ(fields.size(), 143u);
  ASSERT_EQ(tags.size(), 43u);
  ASSERT_TRUE(db.createTable("profdisp", fields, tags));
  const std::string once = readFile(db.tablePath("profdisp"));
  ASSERT_TRUE(db.createTable("profdisp", fields, tags));
  const std::string twice = readFile(db.tablePath("profdisp"));
  // Bytes 1 to 3 of the header hold the date of the last update, which may change between the two
  // calls. The comparison therefore starts at byte 4, and byte 0 is compared separately.
  EXPECT_EQ(twice.substr(4), once.substr(4))
      << "creating twice leaves the same file (but for its date)";
  EXPECT_EQ(twice[0], once[0]);
  Cursor c;
  ASSERT_TRUE(c.open(db, "profdisp"));
  EXPECT_EQ(c.fieldDefs(), fields);
  EXPECT_EQ(c.tagDefs(), tags);
  addRows(c,
          {{{"NUM", "1"}, {"L8", "x"}, {"D20", "o"}}, {{"NUM", "2"}, {"L8", "z"}}, {{"NUM", "3"}}});
  ASSERT_TRUE(c.setIndex("L8"));
  // L8 is descending: "z" (row 2), "x" (row 1), then the blank (row 3).
  EXPECT_EQ(column(c, "NUM"), (std::vector<std::string>{"2", "1", "3"}));
  c.first();
  c.next();
  // D20 is the last of the 143 fields, so reading it back also checks the offsets of those before
  // it.
  EXPECT_EQ(c.fieldAsString("D20"), "o");
}

TEST_F(DbfTest, EditingARowDeletedThroughAnotherCursorFails) {
  ASSERT_TRUE(db.createTable("t", {FieldDef::C("A", 3)}, {}));
  Cursor a, b;
  ASSERT_TRUE(a.open(db, "t"));
  addRows(a, {{{"A", "uno"}}});
  ASSERT_TRUE(b.open(db, "t"));
  // Cursor a holds its row in edit while b, opened on the same table, deletes it.
  ASSERT_TRUE(a.edit());
  a.setFieldString("A", "dos");
  ASSERT_TRUE(b.deleteRecord());
  // The post must fail, because writing the edited row back would bring a deleted record to life
  // again.
  EXPECT_FALSE(a.post()) << "the deletion is not undone";
  EXPECT_NE(a.lastError().find("deleted"), std::string::npos);
  // The failed post leaves the edit pending, so it is dropped before the count is read.
  a.cancel();
  EXPECT_EQ(a.recordCount(), 0);
}
