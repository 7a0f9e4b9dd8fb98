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
#include <vector>

#include "fuzz/checks/ReaderChecks.h"
#include "model/Modelo.h"
#include "tests/storage/DocumentoAntiguoPrueba.h"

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
  const std::string school = readBytes(fs::path(ZEL_ESCUELAS_DIR) / "EJEMPLO.DAT");
  ASSERT_GT(school.size(), 1000u);
  EXPECT_EQ(checkDocument(school), "");
  for (std::size_t cut : {std::size_t{0}, std::size_t{20}, std::size_t{300}, school.size() / 3,
                          school.size() - 400, school.size() - 1})
    EXPECT_EQ(checkDocument(school.substr(0, cut)), "") << "cut at " << cut;
}

// The seeds of the newer targets keep their rules: every early version, a
// solution file over an early document, the small school merged after
// itself, and each interchange table of the small school imported.
TEST(RegresionFuzz, TheSeedsOfTheNewerReadersKeepTheirRules) {
  for (char v : std::string("23456789ABCDEFG")) {
    EXPECT_EQ(checkEarlyDocument(prueba::DocumentoAntiguo(v)), "") << v;
    prueba::OpcionesAntiguo blanca;
    blanca.lineaEnBlanco = true;
    EXPECT_EQ(checkEarlyDocument(prueba::DocumentoAntiguo(v, blanca)), "") << v << " blank line";
  }
  const std::string escuela = smallSchoolDocument();
  ASSERT_GT(escuela.size(), 1000u);
  EXPECT_EQ(checkMerge(escuela), "");
  EXPECT_EQ(DocumentoCargado, 1) << "the small school merges with itself";
  EXPECT_EQ(checkMerge(escuela.substr(0, escuela.size() / 2)), "");
  const std::vector<std::string> tablas = importSeeds();
  ASSERT_EQ(tablas.size(), std::size(kImportTables));
  for (const std::string& tabla : tablas) {
    EXPECT_EQ(checkImport(tabla), "") << int(tabla[0]);
    EXPECT_EQ(DocumentoCargado, 1) << "the small school is imported";
    EXPECT_EQ(checkImport(tabla.substr(0, tabla.size() / 3)), "") << int(tabla[0]) << " cut";
  }
}

TEST(RegresionFuzz, AnEarlySolutionFileKeepsItsRules) {
  // Version 'D': two sessions of the early document's line in one ring, then
  // the comments; and a session of no length, which is refused whole.
  auto sesion = [](int siguiente, int inicio, int duracion) {
    prueba::RegistroBytes r(68);
    r.Texto(0, "LEN").Texto(5, "1ESA").Texto(10, "PAZ").Texto(20, "A1");
    r.Corto(46, siguiente).Corto(50, inicio).Byte(52, duracion).Corto(53, 20);
    r.Corto(58, 0).Corto(62, 29999).Corto(66, 29999);
    return r.Bytes();
  };
  const std::string comentarios(1200, '\0');
  EXPECT_EQ(
      checkEarlySolution("TALUMA-VD.00E 1 " + sesion(1, 2, 2) + sesion(0, 4, 2) + comentarios), "");
  EXPECT_EQ(checkEarlySolution("TALUMA-VD.00E 0 " + sesion(0, 2, 0) + comentarios), "");
}

}  // namespace
}  // namespace zel::fuzz
