// Creating a curriculum template folder from the blank tables of Plantillas.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dataentry/AnadirGrupo.h"
#include "dataentry/CrearPlantilla.h"
#include "model/Carpetas.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/dataentry/PlantillaPrueba.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

TEST(NombrePlantillaTest, OnlyAPlainFolderNameIsAccepted) {
  const std::pair<std::string, bool> casos[] = {{"ESO-Bachillerato", true},
                                                {"general", true},
                                                {std::string(40, 'a'), true},
                                                {"", false},
                                                {"../x", false},
                                                {"a/b", false},
                                                {"a\\b", false},
                                                {"c:", false},
                                                {".", false},
                                                {"..", false},
                                                {std::string(41, 'a'), false},
                                                {std::string("a\0b", 3), false},
                                                {std::string(1, '\0'), false},
                                                {"con\ttab", false}};
  for (const auto& [nombre, valido] : casos)
    EXPECT_EQ(NombrePlantillaValido(nombre), valido) << nombre;
}

class CrearPlantillaTest : public MarcoPrueba {};

TEST_F(CrearPlantillaTest, CopiesTheBlankTablesWithTheirTagsAndKeepsWhatIsThere) {
  const std::filesystem::path plantillas = carpeta_ / "Plantillas";
  ASSERT_EQ(CrearTablasPlantilla(plantillas.string()), "");
  ASSERT_TRUE(CrearPlantilla("nueva"));
  for (const char* archivo : {"NomAsgpl.dbf", "NomAsgpl.tag", "NivCurPl.dbf", "NivCurPl.tag",
                              "AsigCurPl.dbf", "AsigCurPl.tag"})
    EXPECT_TRUE(std::filesystem::exists(plantillas / "nueva" / archivo)) << archivo;

  // An existing template keeps its tables: only what it lacks is copied.
  prueba::EscribirPlantillaPrueba((plantillas / "llena").string());
  std::filesystem::remove(plantillas / "llena" / "NivCurPl.tag");
  const auto tamano = std::filesystem::file_size(plantillas / "llena" / "AsigCurPl.dbf");
  ASSERT_TRUE(CrearPlantilla("llena"));
  EXPECT_EQ(std::filesystem::file_size(plantillas / "llena" / "AsigCurPl.dbf"), tamano);
  EXPECT_TRUE(std::filesystem::exists(plantillas / "llena" / "NivCurPl.tag"));

  EXPECT_FALSE(CrearPlantilla("../fuera"));
  EXPECT_FALSE(std::filesystem::exists(carpeta_ / "fuera"));
}

// A link inside Plantillas is no template: it is not listed, and creating a
// template of its name writes nothing where it points.
TEST_F(CrearPlantillaTest, ALinkInsideTheTemplatesFolderIsNoTemplate) {
  namespace fs = std::filesystem;
  const fs::path plantillas = carpeta_ / "Plantillas";
  ASSERT_EQ(CrearTablasPlantilla(plantillas.string()), "");
  prueba::EscribirPlantillaPrueba((plantillas / "real").string());
  const fs::path fuera = carpeta_ / "fuera";
  fs::create_directories(fuera);
  fs::create_directory_symlink(fuera, plantillas / "enlace");
  fs::create_symlink(plantillas / "real" / "NomAsgpl.dbf", plantillas / "enlace_archivo");

  EXPECT_EQ(AnadirGrupo::ListarPlantillas(), std::vector<std::string>{"real"});
  EXPECT_FALSE(CrearPlantilla("enlace"));
  EXPECT_FALSE(CrearPlantilla("enlace_archivo"));
  EXPECT_TRUE(fs::is_empty(fuera));
  EXPECT_TRUE(CrearPlantilla("real"));
}

// A table that cannot be copied (here its name in the template is a link to
// a folder that is gone) makes the creation fail, so the planner is told;
// the other tables are copied all the same.
TEST_F(CrearPlantillaTest, ATableThatCannotBeCopiedIsAFailure) {
  namespace fs = std::filesystem;
  const fs::path plantillas = carpeta_ / "Plantillas";
  ASSERT_EQ(CrearTablasPlantilla(plantillas.string()), "");
  fs::create_directories(plantillas / "rota");
  fs::create_symlink(carpeta_ / "no-existe" / "NivCurPl.dbf", plantillas / "rota" / "NivCurPl.dbf");

  EXPECT_FALSE(CrearPlantilla("rota"));
  EXPECT_TRUE(fs::is_symlink(plantillas / "rota" / "NivCurPl.dbf"));
  for (const char* archivo : {"NomAsgpl.dbf", "NomAsgpl.tag", "AsigCurPl.dbf", "AsigCurPl.tag"})
    EXPECT_TRUE(fs::is_regular_file(plantillas / "rota" / archivo)) << archivo;
}

}  // namespace
}  // namespace zel
