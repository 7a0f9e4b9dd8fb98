// Every input that once crashed, hung or broke a rule of a reader stays found:
// the kept inputs of fuzz/regression/<target>/ go through the same checks the
// fuzz targets run, and the inputs too large to keep are made here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "fuzz/checks/ReaderChecks.h"

namespace zel::fuzz {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(RegresionFuzz, EveryKeptInputReplaysClean) {
  const std::map<std::string, std::function<std::string(std::string_view)>> checks = {
      {"document", checkDocument},
      {"settings", checkSettings},
      {"table", checkTable},
      {"ini", checkIni},
      {"filter", checkFilter},
      {"early", checkEarlyDocument},
      {"solution", checkEarlySolution},
      {"merge", checkMerge},
      {"import", checkImport}};
  const fs::path kept = fs::path(ZEL_SOURCE_DIR) / "fuzz" / "regression";
  int replayed = 0;
  for (const auto& [target, check] : checks) {
    ASSERT_TRUE(fs::is_directory(kept / target)) << target;
    for (const auto& entry : fs::directory_iterator(kept / target)) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
      EXPECT_EQ(check(readBytes(entry.path())), "") << entry.path();
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "no kept input found in " << kept;
}

TEST(RegresionFuzz, AFilterOf200000TermsFiltersWithoutOverflowingTheStack) {
  std::string chain;
  for (int i = 0; i < 200000; ++i) chain += "N>0 AND ";
  EXPECT_EQ(checkFilter(chain + "N<9"), "");
}

TEST(RegresionFuzz, ALanguageFileOf20000KeysReadsAndWrites) {
  std::string text = "; idioma\r\n[Mensajes]\r\n";
  for (int i = 0; i < 20000; ++i)
    text += "S" + std::to_string(i) + "=Mensaje n\xFAmero " + std::to_string(i) + "\r\n";
  EXPECT_EQ(checkIni(text), "");
}

TEST(RegresionFuzz, TheSampleSchoolAndEveryCutOfItKeepTheDocumentRules) {
  const std::string school =
      readBytes(fs::path(ZEL_PROGRAM_DIR) / ".." / "escuela-ejemplo" / "EJEMPLO.DAT");
  ASSERT_GT(school.size(), 1000u);
  EXPECT_EQ(checkDocument(school), "");
  for (std::size_t cut : {std::size_t{0}, std::size_t{20}, std::size_t{300}, school.size() / 3,
                          school.size() - 400, school.size() - 1})
    EXPECT_EQ(checkDocument(school.substr(0, cut)), "") << "cut at " << cut;
}

}  // namespace
}  // namespace zel::fuzz
