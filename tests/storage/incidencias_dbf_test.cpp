// The incidents of a generation over inciden.dbf, written by the fit check's
// seam and read back through the dBase layer in line order.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generation/Incidencias.h"
#include "platform/dbf/Dbf.h"
#include "storage/EsquemasTablas.h"
#include "storage/IncidenciasDbf.h"
#include "storage/TablasTrabajo.h"

namespace zel {
namespace {

// Gives each test an empty incidents table in a folder of its own and installs the table behind
// the incidents seam, so that rows can be added both directly and through the generation code.
class IncidenciasEnDisco : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = std::filesystem::temp_directory_path() /
               ("inciden_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The name holds the process number and the test name; a folder left by an earlier process
    // with the same number is cleared first.
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    baseDatos_.setPath(carpeta_.string());
    const EsquemaTabla* esquema = nullptr;
    for (const EsquemaTabla& e : EsquemasTrabajo()) {
      if (e.nombre == "inciden") esquema = &e;
    }
    // Without the schema the next line would dereference a null pointer, so the set-up stops here.
    ASSERT_NE(esquema, nullptr);
    ASSERT_EQ(RecrearTabla(carpeta_.string(), *esquema), "");
    CosturaIncidencias().set(&tabla_);
  }
  void TearDown() override {
    // The seam holds a pointer to a member of this fixture, so it is emptied before the fixture
    // goes away. The cursor is closed before its files are removed.
    CosturaIncidencias().set(nullptr);
    cursor_.close();
    std::filesystem::remove_all(carpeta_);
  }

  // The rows as the incidents list reads them: through the NASIG tag.
  std::vector<std::pair<int, std::string>> Leidas() {
    // A second database and cursor read the table, so the rows come from what was written to the
    // files and not from the state of the writing cursor.
    dbf::Database otra(carpeta_.string());
    dbf::Cursor lector;
    std::vector<std::pair<int, std::string>> filas;
    // A table that does not open reads as no rows.
    if (!lector.open(otra, "INCIDEN")) return filas;
    EXPECT_TRUE(lector.setIndex("NASIG"));
    for (lector.first(); !lector.eof(); lector.next())
      filas.emplace_back(static_cast<int>(lector.fieldAsInt("NASIG")),
                         lector.fieldAsString("TEXTO"));
    return filas;
  }

  std::filesystem::path carpeta_;
  dbf::Database baseDatos_;
  dbf::Cursor cursor_;
  // Built from the cursor and the database, so it is declared after both: members are constructed
  // in the order of their declaration.
  IncidenciasDbf tabla_{cursor_, baseDatos_};
};

TEST_F(IncidenciasEnDisco, RowsAreWrittenOncePerLineAndReadInLineOrder) {
  tabla_.anadir({12, "doce"});
  tabla_.anadir({3, std::string(300, 'x')});
  EXPECT_TRUE(tabla_.contiene(12));
  EXPECT_TRUE(tabla_.contiene(3));
  EXPECT_FALSE(tabla_.contiene(4));
  const auto filas = Leidas();
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].first, 3);
  EXPECT_EQ(filas[0].second, std::string(ANCHO_TEXTO_INCIDENCIA, 'x')) << "cut to its field";
  EXPECT_EQ(filas[1], (std::pair<int, std::string>{12, "doce"}));
}

TEST_F(IncidenciasEnDisco, AnEarlierRowOfTheLineIsKeptAndEmptyingStartsAfresh) {
  tabla_.anadir({5, "anterior"});
  // This goes through the seam installed in SetUp, so it empties the table on disk.
  VaciarIncidencias();
  EXPECT_TRUE(Leidas().empty());
  tabla_.anadir({5, "anterior"});
  EXPECT_EQ(AnadirIncidenciaProfesor(5, -1), 0) << "the table already has the line";
  EXPECT_EQ(Leidas().size(), 1u);
}

TEST_F(IncidenciasEnDisco, AMissingTableDropsTheRowAndSaysWhy) {
  // The cursor is closed before the folder goes, so the next row needs the table opened again,
  // which can no longer succeed.
  cursor_.close();
  std::filesystem::remove_all(carpeta_);
  tabla_.anadir({1, "perdida"});
  // The lost row is not remembered as present either; the reason stays in ultimoError.
  EXPECT_FALSE(tabla_.contiene(1));
  EXPECT_FALSE(tabla_.ultimoError().empty());
}

}  // namespace
}  // namespace zel
