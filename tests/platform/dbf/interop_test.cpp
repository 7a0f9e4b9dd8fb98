// Files written by the layer, read back by an independent dBase reader:
// dbfdump from shapelib (installed by scripts/install-deps.sh).
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <map>
#include <sstream>

#include "DbfTestSupport.h"

using namespace zel::dbf;
using zel::dbf::testing::DbfTest;

namespace {

// dbfdump's output as bytes; empty with a failure when it cannot run.
std::string runDbfdump(const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable("dbfdump");
  // ADD_FAILURE does not end the test: the caller goes on with the empty text, and its own checks
  // on that text fail as well.
  if (program.isEmpty()) {
    ADD_FAILURE() << "dbfdump not found: scripts/install-deps.sh installs the shapelib package";
    return {};
  }
  QProcess process;
  process.start(program, arguments);
  // The wait, ten seconds at most, has to come before the exit code and the output are read, as
  // both are complete only once the process has ended.
  EXPECT_TRUE(process.waitForFinished(10000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  // The output passes from QByteArray to std::string without being decoded, so Windows-1252 bytes
  // can be compared exactly.
  return process.readAllStandardOutput().toStdString();
}

// Strips spaces only. A text of nothing but spaces gives an empty string; otherwise "  7 " has b =
// 2 and its last non-space at 2, so one character is kept.
std::string trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

struct DumpedRecord {
  std::map<std::string, std::string> fields;
  bool deleted = false;
};

// Parses "dbfdump -m -r": "Record: n", then "NAME: value" lines, "(DELETED)".
std::vector<DumpedRecord> parseMultiline(const std::string& text) {
  std::vector<DumpedRecord> records;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // rfind with position 0 tests for a prefix. Lines before the first record are dropped, because
    // the branches below need a record to write to.
    if (line.rfind("Record: ", 0) == 0) {
      records.emplace_back();
    } else if (line == "(DELETED)" && !records.empty()) {
      records.back().deleted = true;
    } else if (const std::size_t colon = line.find(": ");
               colon != std::string::npos && !records.empty()) {
      // The line is cut at its first ": ", so a value that contains the same two characters stays
      // whole. Trimming removes padding, which means spaces at the ends of a value cannot be
      // checked this way.
      records.back().fields[line.substr(0, colon)] = trim(line.substr(colon + 2));
    }
  }
  return records;
}

}  // namespace

// Writes four rows, deletes one, then has dbfdump read the header and the records. The cursor
// lives in an inner block, so it is gone before the other program opens the file.
TEST_F(DbfTest, DbfdumpReadsWhatTheLayerWrites) {
  ASSERT_TRUE(db.createTable(
      "Soluc.DBF",
      {FieldDef::C("ASIG", 10), FieldDef::C("PROF", 10), FieldDef::S("DIA"), FieldDef::F("HORA"),
       FieldDef::I("NASIG"), FieldDef::L("MARCA"), FieldDef::D("FECHA")},
      {TagDef::on("ASIG"), TagDef::on("PROF")}));
  struct Row {
    std::string asig, prof;
    int dia;
    double hora;
    long long nasig;
    bool marca;
  };
  // -2147483647 takes 11 characters, the full width of NASIG. The other values cover accented
  // bytes, an empty text, a negative DIA and a row that is deleted later.
  const std::vector<Row> rows = {{"MAT", "Ana", 1, 1.0, 2147483647, true},
                                 {"LEN", "Mu\xF1oz \xBD", 5, 3.5, -2147483647, false},
                                 {"BORRADA", "x", 2, 2.0, 0, true},
                                 {"ING", "", -7, 10.5, 42, false}};
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "soluc"));
    for (const Row& r : rows) {
      ASSERT_TRUE(c.append());
      // These results are not checked here; a value that failed to get in would show up in the
      // comparison with the dump.
      c.setFieldString("ASIG", r.asig);
      c.setFieldString("PROF", r.prof);
      c.setFieldInt("DIA", r.dia);
      c.setFieldDouble("HORA", r.hora);
      c.setFieldInt("NASIG", r.nasig);
      c.setFieldBool("MARCA", r.marca);
      c.setFieldString("FECHA", "20261217");
      ASSERT_TRUE(c.post()) << c.lastError();
    }
    // findKey searches the active index, so ASIG has to be selected first.
    ASSERT_TRUE(c.setIndex("ASIG"));
    ASSERT_TRUE(c.findKey("BORRADA"));
    ASSERT_TRUE(c.deleteRecord());
  }
  const std::string path = db.tablePath("soluc");

  const std::string header = runDbfdump({"-h", QString::fromStdString(path)});
  for (const char* expected :
       {"Title=`ASIG', Width=10, Decimals=0", "Title=`DIA', Width=6, Decimals=0",
        "Title=`HORA', Width=20, Decimals=6", "Title=`NASIG', Width=11, Decimals=0", "Type=L",
        "Title=`FECHA', Width=8"})
    EXPECT_NE(header.find(expected), std::string::npos) << expected << "\n" << header;

  const std::vector<DumpedRecord> dumped =
      parseMultiline(runDbfdump({"-m", "-r", QString::fromStdString(path)}));
  // The sizes match even though a row was deleted: deletion marks the record and leaves it in the
  // file.
  ASSERT_EQ(dumped.size(), rows.size());
  // The dump follows the order in the file, which is the order of appending, so record i belongs
  // to rows[i] whatever index was active.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const DumpedRecord& d = dumped[i];
    EXPECT_EQ(d.deleted, r.asig == "BORRADA") << i;
    EXPECT_EQ(d.fields.at("ASIG"), r.asig);
    EXPECT_EQ(d.fields.at("PROF"), r.prof) << "Windows-1252 bytes unchanged";
    // Numbers are converted before comparing, so the padding or decimals of the stored text do not
    // matter.
    EXPECT_EQ(std::stoi(d.fields.at("DIA")), r.dia);
    EXPECT_DOUBLE_EQ(std::stod(d.fields.at("HORA")), r.hora);
    EXPECT_EQ(std::stoll(d.fields.at("NASIG")), r.nasig);
    EXPECT_EQ(d.fields.at("MARCA"), r.marca ? "T" : "F");
    EXPECT_EQ(d.fields.at("FECHA"), "20261217");
  }
}

TEST_F(DbfTest, DbfdumpReadsTheAssignmentTableLayout) {
  ASSERT_TRUE(
      db.createTable("asig", zel::dbf::testing::asigFields(), zel::dbf::testing::asigTags()));
  {
    Cursor c;
    ASSERT_TRUE(c.open(db, "asig"));
    // The SESI literal is split because a hex escape takes in each hex digit that follows: "\xBD1"
    // would be read as one escape and not as \xBD followed by 1.
    addRows(c, {{{"N", "1"},
                 {"ASIG", "MAT"},
                 {"GRUP", "1A"},
                 {"SESI",
                  "2\xBD"
                  "1"},
                 {"CUAD1", std::string(200, '.')}},
                {{"N", "2"}, {"ASIG", "."}, {"AULAN", "29998"}}});
  }
  const std::string header = runDbfdump({"-h", QString::fromStdString(db.tablePath("asig"))});
  int fields = 0;
  // Counts the fields by counting "Field " in the header listing; starting one position further on
  // each time keeps the loop from finding the same place again.
  for (std::size_t at = header.find("Field "); at != std::string::npos;
       at = header.find("Field ", at + 1))
    ++fields;
  EXPECT_EQ(fields, 27);
  const std::vector<DumpedRecord> dumped =
      parseMultiline(runDbfdump({"-m", "-r", QString::fromStdString(db.tablePath("asig"))}));
  ASSERT_EQ(dumped.size(), 2u);
  EXPECT_EQ(dumped[0].fields.at("SESI"),
            "2\xBD"
            "1");
  // The long run of dots must come back at its full length, neither cut nor taken for an empty
  // value.
  EXPECT_EQ(dumped[0].fields.at("CUAD1"), std::string(200, '.'));
  EXPECT_EQ(dumped[1].fields.at("ASIG"), ".");
  EXPECT_EQ(dumped[1].fields.at("AULAN"), "29998");
  EXPECT_EQ(dumped[1].fields.at("N"), "2");
}
