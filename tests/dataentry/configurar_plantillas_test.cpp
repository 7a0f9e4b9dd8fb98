// Editing curriculum templates without the window: which template opens,
// creating one, the courses page showing one course, numbering, sorting,
// inserting and deleting.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dataentry/ConfigurarPlantillas.h"
#include "storage/Configuracion.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/dataentry/PlantillaPrueba.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirFila;

// Template "prueba" (ESO 1: MAT, LEN, FRA, ALE) with a second course ESO 2
// (BIO, MAT) and a course whose code holds a quote, O'1 (MUS); the blank
// tables lie in Plantillas itself.
class ConfigurarPlantillasTest : public prueba::MarcoPrueba {
 protected:
  void SetUp() override {
    prueba::MarcoPrueba::SetUp();
    plantillas_ = carpeta_ / "Plantillas";
    ASSERT_EQ(CrearTablasPlantilla(plantillas_.string()), "");
    prueba::EscribirPlantillaPrueba((plantillas_ / "prueba").string());
    const dbf::Database base((plantillas_ / "prueba").string());
    dbf::Cursor cursos, asignaturas;
    ASSERT_TRUE(cursos.open(base, "NivCurPl").ok);
    EscribirFila(cursos, {{"NIVCUR", "ESO2"}, {"NIVEL", "ESO"}, {"CURSO", "2"}});
    EscribirFila(cursos, {{"NIVCUR", "O'1"}, {"NIVEL", "O'"}, {"CURSO", "1"}});
    ASSERT_TRUE(asignaturas.open(base, "AsigCurPl").ok);
    int n = 0;
    for (const char* abrev : {"BIO", "MAT"})
      EscribirFila(asignaturas, {{"N", std::to_string(++n)}, {"NIVCUR", "ESO2"}, {"ABREV", abrev}});
    EscribirFila(asignaturas, {{"N", "1"}, {"NIVCUR", "O'1"}, {"ABREV", "MUS"}});
    std::strcpy(PlantillaActual, "prueba");
  }

  // Field `campo` of every row of `tabla` in its present order.
  static std::vector<std::string> Columna(dbf::Cursor& tabla, const char* campo) {
    std::vector<std::string> valores;
    const dbf::Bookmark actual = tabla.bookmark();
    for (tabla.first(); !tabla.eof(); tabla.next()) valores.push_back(tabla.fieldAsString(campo));
    if (actual != dbf::kNoBookmark) tabla.gotoBookmark(actual);
    return valores;
  }

  // Moves the courses table to `nivCur`, as the navigator does.
  void IrACurso(const std::string& nivCur) {
    ASSERT_TRUE(M().TablaNivCurPl.findKey(nivCur)) << nivCur;
  }

  fs::path plantillas_;
};

TEST_F(ConfigurarPlantillasTest, OpensTheCurrentTemplateOrTheFirstListedWithoutChangingIt) {
  fs::create_directories(plantillas_ / std::string(41, 'x'));  // no template may have this name
  ConfigurarPlantillas c;
  ASSERT_TRUE(c.Abrir());
  EXPECT_EQ(c.Plantilla(), "prueba");
  for (const std::string& nombre : c.Plantillas()) EXPECT_LE(nombre.size(), 40u) << nombre;
  EXPECT_EQ(Columna(M().TablaNomAsgPl, "ABREV"),
            (std::vector<std::string>{"MAT", "LEN", "FRA", "ALE"}));
  c.Cerrar();

  std::strcpy(PlantillaActual, "borrada");
  ConfigurarPlantillas otra;
  ASSERT_TRUE(otra.Abrir());
  EXPECT_EQ(otra.Plantilla(), otra.Plantillas().front());
  EXPECT_STREQ(PlantillaActual, "borrada") << "kept until another template is chosen";
  ASSERT_TRUE(otra.ElegirPlantilla("PRUEBA")) << "names are compared without regard to case";
  EXPECT_STREQ(PlantillaActual, "prueba");
  EXPECT_FALSE(otra.ElegirPlantilla("ninguna"));
  EXPECT_STREQ(PlantillaActual, "prueba");
}

TEST_F(ConfigurarPlantillasTest, WithoutAnyTemplateNothingOpens) {
  fs::remove_all(plantillas_ / "prueba");
  ConfigurarPlantillas c;
  EXPECT_FALSE(c.Abrir());
  EXPECT_FALSE(M().TablaNomAsgPl.isOpen());
}

TEST_F(ConfigurarPlantillasTest, CreatingRefusesNamesOutsidePlantillasAndKeepsAnExistingTemplate) {
  ConfigurarPlantillas c;
  ASSERT_TRUE(c.Abrir());
  using Creacion = ConfigurarPlantillas::Creacion;
  for (const char* nombre : {"../x", "a/b", "", "..", "c:"})
    EXPECT_EQ(c.Crear(nombre), Creacion::NombreNoValido) << nombre;
  EXPECT_FALSE(fs::exists(carpeta_ / "x"));

  // An existing template gets only the blank files it lacks.
  fs::remove(plantillas_ / "prueba" / "NivCurPl.tag");
  ASSERT_EQ(c.Crear("Prueba"), Creacion::Hecha);
  EXPECT_TRUE(fs::exists(plantillas_ / "prueba" / "NivCurPl.tag"));
  EXPECT_EQ(c.Plantillas().size(), 1u);
  EXPECT_EQ(M().TablaNomAsgPl.recordCount(), 4);

  ASSERT_EQ(c.Crear("nueva"), Creacion::Hecha);
  EXPECT_EQ(c.Plantilla(), "nueva");
  EXPECT_STREQ(PlantillaActual, "nueva");
  EXPECT_EQ(c.Plantillas().back(), "nueva");
  EXPECT_TRUE(M().TablaNomAsgPl.isOpen());
  EXPECT_EQ(M().TablaNomAsgPl.recordCount(), 0);
}

TEST_F(ConfigurarPlantillasTest, TheCoursesPageShowsAndNumbersOnlyTheCurrentCourse) {
  ConfigurarPlantillas c;
  ASSERT_TRUE(c.Abrir());
  TablaDatos& asigCur = M().TablaAsigCurPl;
  IrACurso("ESO1");
  c.EntrarCursos();
  EXPECT_EQ(c.TablaPlantiActual(), &asigCur);
  EXPECT_EQ(Columna(asigCur, "NIVCUR"), (std::vector<std::string>(4, "ESO1")));

  // A new row takes the course and the number of the row it was inserted
  // at, so it stands right beside it (after it, as the later record).
  ASSERT_TRUE(asigCur.findKey("2"));
  c.CeldaCambiada();
  ASSERT_TRUE(c.Insertar());
  ASSERT_TRUE(asigCur.setFieldString("ABREV", "REL"));
  ASSERT_TRUE(asigCur.post());
  EXPECT_EQ(asigCur.fieldAsString("NIVCUR"), "ESO1");
  EXPECT_EQ(asigCur.fieldAsInt("N"), 2);
  c.Renumerar();
  EXPECT_EQ(Columna(asigCur, "ABREV"),
            (std::vector<std::string>{"MAT", "LEN", "REL", "FRA", "ALE"}));
  EXPECT_EQ(Columna(asigCur, "N"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  // Another course: its rows only, and the first course's numbers stay.
  IrACurso("O'1");
  c.CambioCurso();
  EXPECT_EQ(c.CursoMostrado(), "O'1");
  EXPECT_EQ(Columna(asigCur, "ABREV"), (std::vector<std::string>{"MUS"}));
  IrACurso("ESO2");
  c.CambioCurso();
  EXPECT_EQ(Columna(asigCur, "ABREV"), (std::vector<std::string>{"BIO", "MAT"}));
  EXPECT_EQ(c.NombreAsignatura("MAT"), "Nombre MAT");
  EXPECT_EQ(c.NombreAsignatura("BIO"), "") << "a subject the template's names lack";
}

TEST_F(ConfigurarPlantillasTest, SortingByATitleNumbersTheRowsInThatOrder) {
  ConfigurarPlantillas c;
  ASSERT_TRUE(c.Abrir());
  c.EntrarNombres();
  TablaDatos& nombres = M().TablaNomAsgPl;
  EXPECT_FALSE(c.OrdenarPor("N"));
  EXPECT_TRUE(c.OrdenPlanti().empty());
  ASSERT_TRUE(c.OrdenarPor("NOMBRE"));
  EXPECT_EQ(c.OrdenPlanti(), "TablaNomAsgPlNOMBRE");
  EXPECT_EQ(nombres.indexName(), "N");
  EXPECT_EQ(Columna(nombres, "ABREV"), (std::vector<std::string>{"ALE", "FRA", "LEN", "MAT"}));
  EXPECT_EQ(Columna(nombres, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_TRUE(c.TituloRojo(nombres, "nombre"));
  EXPECT_FALSE(c.TituloRojo(nombres, "ABREV"));
  EXPECT_FALSE(c.TituloRojo(M().TablaAsigCurPl, "NOMBRE"));
  // The courses grid's looked-up name is no field of its table: nothing.
  c.EntrarCursos();
  EXPECT_FALSE(c.OrdenarPor("NOMBRE"));
}

TEST_F(ConfigurarPlantillasTest, InsertingAtRowFiveGivesRowFiveAndDeletingAnEmptyTableDoesNothing) {
  const dbf::Database base((plantillas_ / "prueba").string());
  {
    dbf::Cursor nombres;
    ASSERT_TRUE(nombres.open(base, "NomAsgpl").ok);
    for (const char* abrev : {"BIO", "GEO", "HIS"})
      EscribirFila(nombres, {{"ABREV", abrev}, {"NOMBRE", abrev}});
  }
  ConfigurarPlantillas c;
  ASSERT_TRUE(c.Abrir());
  c.EntrarNombres();
  TablaDatos& nombres = M().TablaNomAsgPl;
  ASSERT_TRUE(nombres.findKey("5"));
  c.CeldaCambiada();
  ASSERT_TRUE(c.Insertar());
  ASSERT_TRUE(nombres.setFieldString("ABREV", "NUE"));
  ASSERT_TRUE(nombres.post());
  EXPECT_EQ(nombres.fieldAsInt("N"), 5);
  EXPECT_EQ(nombres.fieldAsInt("POND"), 1);
  c.EntrarNombres();
  EXPECT_EQ(Columna(nombres, "N"),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(Columna(nombres, "ABREV"),
            (std::vector<std::string>{"MAT", "LEN", "FRA", "ALE", "BIO", "NUE", "GEO", "HIS"}));

  // A repeated abbreviation is refused by the template (told) and stays in edit.
  ASSERT_TRUE(c.Insertar());
  ASSERT_TRUE(nombres.setFieldString("ABREV", "MAT"));
  EXPECT_FALSE(nombres.post());
  EXPECT_TRUE(c.Suprimir()) << "a row being inserted is dropped";
  EXPECT_EQ(nombres.recordCount(), 8);

  ASSERT_TRUE(c.Crear("vacia") == ConfigurarPlantillas::Creacion::Hecha);
  c.EntrarNombres();
  EXPECT_FALSE(c.Suprimir());
  EXPECT_EQ(M().TablaNomAsgPl.recordCount(), 0);
}

TEST_F(ConfigurarPlantillasTest, ColoursAreWrittenIntoTheCurrentSubject) {
  ConfigurarPlantillas c;
  ASSERT_TRUE(c.Abrir());
  c.EntrarNombres();
  TablaDatos& nombres = M().TablaNomAsgPl;
  ASSERT_TRUE(nombres.findKey("2"));
  ASSERT_TRUE(c.GuardarColores(0x00FF00, 3, 255));
  EXPECT_EQ(nombres.fieldAsString("COLORFONDO"), "65280");
  EXPECT_EQ(nombres.fieldAsInt("ESTILOFOND"), 3);
  EXPECT_EQ(nombres.fieldAsString("COLORFUENT"), "255");
  EXPECT_EQ(nombres.fieldAsString("ABREV"), "LEN");
}

}  // namespace
}  // namespace zel
