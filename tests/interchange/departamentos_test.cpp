/*
 * Checks how a department's data go out as tables and come back changed. The fixture fills the
 * global arrays, loads them into the tables and shows the department "Ciencias"; the tests then
 * press the export or import button with a scripted folder choice and look at the messages, the
 * files and the arrays. Export turns memory into dbf files and import does the reverse, so Origen
 * joins the two: it exports first and then alters a copy. Keys in the files are cut to four
 * characters, which makes MARIA and MARIO alike.
 */
#include "interchange/Departamentos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dataentry/DepartamentosPagina.h"
#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsigDepart.h"
#include "dataentry/PuenteEntidades.h"
#include "model/Modelo.h"
#include "storage/Configuracion.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDep = "Ciencias";

// Department "Ciencias": teachers ANA, MARIA, MARIO and PEPE (and LUIS of
// another department); lines 0-3 active, line 4 inactive; lines 2 and 3
// share subject, level and course, line 2 has ten other teachers.
class DepartamentosTest : public prueba::MarcoPrueba {
 protected:
  void SetUp() override {
    prueba::MarcoPrueba::SetUp();
    escuela_ = std::make_unique<ConstructorEscuela>(5, 6);
    ConstructorEscuela& e = *escuela_;
    std::strcpy(NomAsignaturas[e.asignatura("LEN")].NOMBRE, "Lengua");
    e.asignatura("MAT");
    e.asignatura("FISICA");
    // The order fixes the indexes used later: PEPE is Profes[0], ANA 1, MARIA 2, MARIO 3 and LUIS
    // 4. The exported Profe goes by name instead, so ANA comes first there.
    for (const char* p : {"PEPE", "ANA", "MARIA", "MARIO", "LUIS"}) {
      const int i = e.profesor(p);
      std::strcpy(Profes[i].DEPART, std::strcmp(p, "LUIS") == 0 ? "Otro" : kDep);
      std::strcpy(Profes[i].NOMBRE, (std::string("Nombre de ") + p).c_str());
      ConstructorEscuela::llena(Profes[i].Cuadricula, '.');
    }
    Profes[1].Cuadricula[250] = 'z';  // ANA's grid past the first 200 cells
    Linea(0, "LEN", "2\xBD", 3, true);
    std::strcpy(AsigDeparts[0].PR[0], "ANA");
    // Slot 1 stays empty between ANA and PEPE, so an import that stopped its search at the first
    // empty slot would miss PEPE and enter him twice.
    std::strcpy(AsigDeparts[0].PR[2], "PEPE");
    AsigDeparts[0].NGR[2] = 1;
    Linea(1, "MAT", "4", 1, true);
    std::strcpy(AsigDeparts[1].PR[0], "MARIA");
    Linea(2, "FISICA", "3", 2, true);
    for (int n = 0; n < 10; ++n) std::snprintf(AsigDeparts[2].PR[n], 11, "X%d", n);
    Linea(3, "FISICA", "3", 2, true);
    Linea(4, "MAT", "1", 1, false);
    // TablaHoras has one row per half hour, so hours sit on the even rows: hour 1 on row 0, hour
    // 20 on row 38. All twenty get a label because the export writes HORA20 even for a school of
    // six hours.
    for (int h = 0; h < 20; ++h) std::snprintf(TablaHoras[2 * h].Etiqueta, 21, "Hora %d", h + 1);
    // The arrays have to be filled by now. A later change needs another load, as the test with
    // three teachers does after moving MARIA.
    RegistrarDepartamento(kDep);
    CargarTablaAsigDepart();
    CargarTablaProf();
    ASSERT_TRUE(DataMod->TablaDepart.isOpen() || DataMod->TablaDepart.Abrir());
    for (DataMod->TablaDepart.first(); !DataMod->TablaDepart.eof(); DataMod->TablaDepart.next())
      if (DataMod->TablaDepart.fieldAsString("DEP") == kDep) break;
    FiltrarDepartamento(kDep);
    ASSERT_EQ(DepartamentoMostrado(), kDep);
    destino_ = carpeta_ / "destino";
    fs::create_directories(destino_);
  }
  void TearDown() override {
    escuela_.reset();
    prueba::MarcoPrueba::TearDown();
  }

  // Fills entry i as a line of the department for ESO, course 1. NumAsigDepart only grows, to the
  // highest index plus one, so lines may be given in any order. PR and NGR are left alone; the
  // caller fills them.
  static void Linea(int i, const char* asig, const char* nhoras, int grupos, bool activa) {
    RegAsigDepart& r = AsigDeparts[i];
    r.ID = i;
    r.MARCA = activa;
    std::strcpy(r.DEPART, kDep);
    std::strcpy(r.ASIG, asig);
    std::strcpy(r.NIVEL, "ESO");
    std::strcpy(r.CURSO, "1");
    std::strcpy(r.NHORAS, nhoras);
    r.NGRUPOS = grupos;
    NumAsigDepart = std::max(NumAsigDepart, i + 1);
  }

  // Gives one field of every row as text, in the cursor's order, so a single vector shows count,
  // order and content. It uses EXPECT because gtest's ASSERT macros return without a value, which
  // does not compile in a function that returns one.
  static std::vector<std::string> Columna(const fs::path& carpeta, const char* tabla,
                                          const char* campo) {
    dbf::Cursor cursor;
    EXPECT_TRUE(cursor.open(dbf::Database(carpeta.string()), tabla).ok) << tabla;
    std::vector<std::string> valores;
    for (cursor.first(); !cursor.eof(); cursor.next())
      valores.push_back(cursor.fieldAsString(campo));
    return valores;
  }

  // A copy of the exported tables in `carpeta` whose asigdeprof rows are
  // replaced by `filas` (teacher key, subject key, groups) and whose Profe
  // row of `abrevProfe` gets `cuad1`.
  fs::path Origen(std::vector<std::tuple<const char*, const char*, int>> filas,
                  const char* abrevProfe = "", const std::string& cuad1 = {}) {
    // Exporting first gives the copy the real structure, with the Depart and asigdepart rows of
    // this school.
    EXPECT_TRUE(EscribirTablasDepartamento(kDep).ok);
    const fs::path origen = carpeta_ / "origen";
    // fs::copy without options fails on a file that already exists, so the folder of an earlier
    // call has to go.
    fs::remove_all(origen);
    fs::copy(CarpetaDepartamentos(), origen);
    const dbf::Database base(origen.string());
    EXPECT_TRUE(base.emptyTable("asigdeprof").ok);
    dbf::Cursor t;
    EXPECT_TRUE(t.open(base, "asigdeprof").ok);
    // Subject keys are given as the tables store them, FISI and not FISICA. Level and course
    // repeat what Linea writes, so that the rows can match its lines.
    for (const auto& [prof, asig, grupos] : filas) {
      EXPECT_TRUE(t.append());
      EXPECT_TRUE(t.setFieldString("PROF", prof));
      EXPECT_TRUE(t.setFieldString("ASIG", asig));
      EXPECT_TRUE(t.setFieldString("NIVEL", "ESO"));
      EXPECT_TRUE(t.setFieldString("CURSO", "1"));
      EXPECT_TRUE(t.setFieldInt("NGRUPOSPROF", grupos));
      EXPECT_TRUE(t.post());
    }
    dbf::Cursor p;
    EXPECT_TRUE(p.open(base, "Profe").ok);
    // There is no break after a match, since short keys can repeat: "MARI" would change the rows
    // of both MARIA and MARIO.
    for (p.first(); !p.eof(); p.next())
      if (p.fieldAsString("ABREV") == abrevProfe) {
        EXPECT_TRUE(p.edit());
        EXPECT_TRUE(p.setFieldString("CUAD1", cuad1));
        EXPECT_TRUE(p.post());
      }
    return origen;
  }

  std::unique_ptr<ConstructorEscuela> escuela_;
  fs::path destino_;
};

TEST_F(DepartamentosTest, ExportWritesTheFourTablesAndCopiesThemInLowerCase) {
  JuegoGuionizado juego;
  {
    // An old file under an upper-case name. Where the file system tells cases apart it could stay
    // beside the new profe.dbf; the checks on the names at the end show that one file is left, in
    // lower case.
    std::FILE* viejo = std::fopen((destino_ / "PROFE.DBF").c_str(), "w");
    ASSERT_NE(viejo, nullptr);
    std::fclose(viejo);
  }
  juego.elector.choose(destino_.string());
  BExportarDepartClick();
  ASSERT_EQ(juego.elector.shown().size(), 1u);
  EXPECT_TRUE(juego.elector.shown()[0].folder);
  EXPECT_EQ(juego.elector.shown()[0].title, "Seleccione un destino");
  ASSERT_EQ(juego.pantalla.messages().size(), 1u);
  EXPECT_EQ(juego.pantalla.messages()[0].text, "Proceso terminado");

  EXPECT_EQ(Columna(destino_, "Depart", "DEPART"), std::vector<std::string>{kDep});
  EXPECT_EQ(Columna(destino_, "Depart", "NDIAS"), std::vector<std::string>{"5"});
  EXPECT_EQ(Columna(destino_, "Depart", "NHORAS"), std::vector<std::string>{"6"});
  EXPECT_EQ(Columna(destino_, "Depart", "USARMH"), std::vector<std::string>{"0"});
  EXPECT_EQ(Columna(destino_, "Depart", "HORA20"), std::vector<std::string>{"Hora 20"});
  // The lines come in the page's order, by subject.
  EXPECT_EQ(Columna(destino_, "asigdepart", "ASIG"),
            (std::vector<std::string>{"FISI", "FISI", "LEN", "MAT"}));
  EXPECT_EQ(Columna(destino_, "asigdepart", "ASIGTEXT")[2], "Lengua (ESO - 1 )");
  // Row 2 is LEN, after the two FISI rows. Its half sign becomes a decimal, and THORAS multiplies
  // by the groups: 2.5 by 3 is 7.5.
  EXPECT_EQ(Columna(destino_, "asigdepart", "NHORAS")[2], "2.5");
  EXPECT_EQ(Columna(destino_, "asigdepart", "THORAS")[2], "7.5");
  EXPECT_EQ(Columna(destino_, "Profe", "ABREV"),
            (std::vector<std::string>{"ANA", "MARI", "MARI", "PEPE"}));
  EXPECT_EQ(Columna(destino_, "Profe", "CUAD1")[0], std::string(200, '.'));
  EXPECT_EQ(Columna(destino_, "asigdeprof", "PROF").size(), 16u);
  std::vector<std::string> nombres;
  for (const fs::directory_entry& e : fs::directory_iterator(destino_))
    nombres.push_back(e.path().filename().string());
  for (const std::string& n : nombres) {
    std::string minusculas = n;
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(), ::tolower);
    EXPECT_EQ(n, minusculas);
  }
  EXPECT_EQ(std::count(nombres.begin(), nombres.end(), "profe.dbf"), 1);
}

// With MARIA gone, three teachers by four active lines give 12 rows instead of 16. The first pair,
// ANA with a FISI line, has no groups and is still written, with a zero.
TEST_F(DepartamentosTest, ThreeTeachersAndFourActiveLinesGiveOneFourAndTwelveRows) {
  std::strcpy(Profes[2].DEPART, "Otro");  // MARIA leaves the department
  CargarTablaProf();
  FiltrarDepartamento(kDep);
  ASSERT_TRUE(EscribirTablasDepartamento(kDep).ok);
  const fs::path carpeta = CarpetaDepartamentos();
  EXPECT_EQ(Columna(carpeta, "Depart", "DEPART").size(), 1u);
  EXPECT_EQ(Columna(carpeta, "asigdepart", "ASIG").size(), 4u);
  EXPECT_EQ(Columna(carpeta, "asigdeprof", "PROF").size(), 12u);
  EXPECT_EQ(Columna(carpeta, "asigdeprof", "NGRUPOSPROF")[0], "0");
}

TEST_F(DepartamentosTest, TheDepartmentsFolderItselfIsRefusedInAnySpelling) {
  // A final slash, a dot component and another letter case all have to be seen as the same folder.
  // A plain comparison of strings would miss them.
  for (const std::string& destino : {CarpetaDepartamentos() + "/", CarpetaDepartamentos() + "/.",
                                     (carpeta_ / "DEPARTAMENTOS").string()}) {
    SCOPED_TRACE(destino);
    JuegoGuionizado juego;
    juego.elector.choose(destino);
    BExportarDepartClick();
    ASSERT_EQ(juego.pantalla.messages().size(), 1u);
    EXPECT_EQ(juego.pantalla.messages()[0].text, "No se puede exportar a esta carpeta.");
    EXPECT_EQ(juego.pantalla.messages()[0].caption, "Atenci\xF3n");
    EXPECT_EQ(Columna(CarpetaDepartamentos(), "asigdepart", "ASIG").size(), 4u);
  }
}

// An empty answer of the folder dialog, or a folder that is not there, is
// refused: nothing is written into, or read from, the current folder.
TEST_F(DepartamentosTest, AnEmptyOrMissingFolderIsRefused) {
  // The empty current folder works as a detector: an empty destination taken as a relative path
  // would leave files in it, and is_empty below would fail.
  const fs::path actual = fs::current_path();
  const fs::path trabajo = carpeta_ / "actual";
  fs::create_directories(trabajo);
  fs::current_path(trabajo);
  for (const std::string& destino : {std::string(), (carpeta_ / "no_existe").string()}) {
    SCOPED_TRACE(destino);
    JuegoGuionizado juego;
    juego.elector.choose(destino);
    BExportarDepartClick();
    ASSERT_EQ(juego.pantalla.messages().size(), 1u);
    EXPECT_EQ(juego.pantalla.messages()[0].text, "No se puede exportar a esta carpeta.");
  }
  EXPECT_TRUE(fs::is_empty(trabajo));
  EXPECT_FALSE(fs::exists(carpeta_ / "no_existe"));

  // Tables the tool left in the current folder are not taken for a choice.
  const fs::path origen = Origen({{"ANA", "MAT", 2}});
  for (const fs::directory_entry& e : fs::directory_iterator(origen))
    fs::copy_file(e.path(), trabajo / e.path().filename());
  JuegoGuionizado juego;
  juego.elector.choose("");
  BImportarDepartClick();
  // The current folder belongs to the whole process, so it is put back before the ASSERT below can
  // leave the test.
  fs::current_path(actual);
  ASSERT_EQ(juego.pantalla.messages().size(), 1u);
  EXPECT_EQ(juego.pantalla.messages()[0].text, "No hay datos para importar");
}

TEST_F(DepartamentosTest, ImportPutsEachTeacherOnItsLineAndReportsDoubtfulKeys) {
  const std::string cuad1 = "x" + std::string(199, '.');
  const fs::path origen = Origen({{"PEPE", "LEN", 2},  // already in PR3
                                  {"MARI", "MAT", 1},  // MARIA or MARIO
                                  {"PEPE", "MAT", 1},  // new: first empty slot
                                  {"ANA", "FISI", 2},  // full line: the next one
                                  {"ANA", "MAT", 0}},  // no groups: ignored
                                 "PEPE", cuad1);
  JuegoGuionizado juego;
  juego.elector.choose(origen.string());
  BImportarDepartClick();
  ASSERT_EQ(juego.pantalla.messages().size(), 1u);
  EXPECT_EQ(juego.pantalla.messages()[0].text, "Proceso terminado");
  const RegAsigDepart* l = AsigDeparts;
  EXPECT_STREQ(l[0].PR[2], "PEPE");
  EXPECT_EQ(l[0].NGR[2], 2);
  EXPECT_STREQ(l[0].PR[0], "ANA");
  EXPECT_EQ(l[0].NGR[0], 0);
  EXPECT_STREQ(l[1].PR[0], "MARIA");
  EXPECT_STREQ(l[1].PR[1], "PEPE");
  EXPECT_EQ(l[1].NGR[1], 1);
  EXPECT_STREQ(l[1].PR[2], "");
  EXPECT_STREQ(l[2].PR[9], "X9");
  EXPECT_STREQ(l[3].PR[0], "ANA");
  EXPECT_EQ(l[3].NGR[0], 2);
  EXPECT_STREQ(l[4].PR[0], "");
  ASSERT_EQ(juego.errores.filas().size(), 1u);
  EXPECT_NE(juego.errores.filas()[0].TEXTO.find("MARI"), std::string::npos);
  EXPECT_EQ(juego.elector.shown()[0].title, "Seleccione un origen");
  // PEPE's grid takes the tool's cells; the others keep theirs.
  EXPECT_EQ(Profes[0].Cuadricula[0], 'x');
  EXPECT_EQ(Profes[0].Cuadricula[1], '.');
  EXPECT_EQ(Profes[1].Cuadricula[250], 'z');
  dbf::Cursor prof;
  ASSERT_TRUE(prof.open(DataMod->Database, "prof").ok);
  ASSERT_TRUE(prof.first());
  EXPECT_EQ(prof.fieldAsString("CUAD1").substr(0, 2), "x.");
  EXPECT_EQ(DataMod->CargandoDatos, 0);
}

// Zero groups means that nothing was assigned, not that an assignment was taken away: PEPE keeps
// his 1 group on LEN. The second folder is the one the export itself writes to, which must work as
// a source too.
TEST_F(DepartamentosTest, AnUntouchedExportImportedBackChangesNothing) {
  const fs::path origen = Origen({{"PEPE", "LEN", 0}});
  const std::string grid(Profes[1].Cuadricula, CELDAS_SEMANA);
  for (const std::string& carpeta : {origen.string(), CarpetaDepartamentos()}) {
    SCOPED_TRACE(carpeta);
    JuegoGuionizado juego;
    juego.elector.choose(carpeta);
    BImportarDepartClick();
    ASSERT_EQ(juego.pantalla.messages().size(), 1u);
    EXPECT_EQ(juego.pantalla.messages()[0].text, "No hay datos de este departamento.");
    EXPECT_EQ(std::string(Profes[1].Cuadricula, CELDAS_SEMANA), grid);
    EXPECT_EQ(AsigDeparts[0].NGR[2], 1);
    // Importing from the departments folder itself leaves its tables whole.
    EXPECT_EQ(Columna(CarpetaDepartamentos(), "Profe", "ABREV").size(), 4u);
  }
}

// One scripted session serves three imports, so the message counts add up: 1 after the empty
// folder, 2 after the missing Profe, and still 2 after the cancel, which is silent.
TEST_F(DepartamentosTest, AMissingOrUnreadableTableStopsTheImportBeforeAnyChange) {
  const fs::path origen = Origen({{"PEPE", "LEN", 3}});
  JuegoGuionizado juego;
  juego.elector.choose(destino_.string());  // an empty folder
  BImportarDepartClick();
  ASSERT_EQ(juego.pantalla.messages().size(), 1u);
  EXPECT_EQ(juego.pantalla.messages()[0].text, "No hay datos para importar");
  ASSERT_TRUE(dbf::Database(origen.string()).deleteTable("Profe").ok);
  juego.elector.choose(origen.string());
  BImportarDepartClick();
  ASSERT_EQ(juego.pantalla.messages().size(), 2u);
  EXPECT_NE(juego.pantalla.messages()[1].text.find("Profe"), std::string::npos);
  // The source offers 3 groups for PEPE. The 1 shows that asigdeprof was not applied before Profe
  // was found missing.
  EXPECT_EQ(AsigDeparts[0].NGR[2], 1);
  juego.elector.cancel();
  BImportarDepartClick();
  EXPECT_EQ(juego.pantalla.messages().size(), 2u);
}

}  // namespace
}  // namespace zel
