/*
 * Checks file lookup without regard to case against real files in a temporary folder that is
 * filled anew for each test. findFileNoCase answers with an existing path or an empty string,
 * while resolvePathNoCase also gives a path for a file still to be created.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "platform/core/FileLookup.h"

using namespace zel;

namespace {

class FileLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders must come first: ofstream does not create them, and Import/Alumnos.DBF would
    // silently be missing.
    QDir(dir_.path()).mkpath("Import/Sub");
    // The first two names differ only in case, so the tests need a file system that keeps both.
    for (const char* name : {"NomAsg.dbf", "nomasg.DBF", "Asig.dbf", "Import/Alumnos.DBF"}) {
      std::ofstream(root() + "/" + name) << name;
    }
  }
  std::string root() const { return dir_.path().toStdString(); }
  QTemporaryDir dir_;
};

TEST_F(FileLookupTest, FindsExactThenCaselessNames) {
  struct Case {
    const char* name;
    const char* found;
  };
  // Nomasg.dbf matches neither spelling exactly; NomAsg.dbf is chosen because 'N' sorts before
  // 'n'.
  const Case cases[] = {
      {"NomAsg.dbf", "/NomAsg.dbf"},  // exact, though another spelling exists
      {"nomasg.DBF", "/nomasg.DBF"},
      {"Nomasg.dbf", "/NomAsg.dbf"},  // caseless: the first in sorted order
      {"ASIG.DBF", "/Asig.dbf"},
      {"import/alumnos.dbf", "/Import/Alumnos.DBF"},
      {"IMPORT\\ALUMNOS.dbf", "/Import/Alumnos.DBF"},
      {"import/sub", "/Import/Sub"},
      {"Profes.dbf", ""},
      {"import/none.dbf", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string expected = *c.found ? root() + c.found : "";
    EXPECT_EQ(findFileNoCase(root(), c.name), expected) << c.name;
  }
  EXPECT_EQ(findFileNoCase(root() + "/", "asig.dbf"), root() + "/Asig.dbf");
  EXPECT_EQ(findFileNoCase(root() + "/nowhere", "asig.dbf"), "");
}

TEST_F(FileLookupTest, ResolvesToTheFoundFileOrANewPath) {
  EXPECT_EQ(resolvePathNoCase(root(), "asig.DBF"), root() + "/Asig.dbf");
  EXPECT_EQ(resolvePathNoCase(root(), "Profes.dbf"), root() + "/Profes.dbf");
  // The folders that exist keep their own spelling; the rest is added as written.
  EXPECT_EQ(resolvePathNoCase(root(), "IMPORT\\Nuevo.dbf"), root() + "/Import/Nuevo.dbf");
  EXPECT_EQ(resolvePathNoCase(root(), "Export/Nuevo.dbf"), root() + "/Export/Nuevo.dbf");
}

}  // namespace
