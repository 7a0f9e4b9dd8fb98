/*
 * Runs CrearTablas in a throwaway program folder and checks what it leaves on disk: the work
 * tables, their staging copies in QTEMP and the tables in the Import folder. The results are read
 * back through the dbf layer or as raw bytes, so the return value alone is not enough to pass.
 * Tests about existing data follow one pattern: a first run makes the files, the test alters them,
 * and a second run shows what is emptied, replaced or kept. The last tests cover file copying, the
 * template tables and the weights table of the built program folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/Carpetas.h"
#include "platform/core/Cp1252.h"
#include "platform/dbf/Dbf.h"
#include "storage/EsquemasTablas.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirBytes;
using prueba::LeerBytes;
using prueba::ProgramaPrueba;

// A table's layout as read from disk. Both lists keep the file's own order, and the tests compare
// them by position, so a reordered field or tag counts as a failure.
struct Estructura {
  std::vector<dbf::FieldDef> campos;
  std::vector<dbf::TagDef> tags;
};

// A failed read is recorded as a non-fatal failure and the structure is returned as it stands,
// possibly empty. A caller that indexes into the lists needs its own size assertion first.
Estructura LeerEstructura(const std::string& carpeta, const std::string& tabla) {
  Estructura estructura;
  const dbf::Status estado =
      dbf::Database(carpeta).structure(tabla, estructura.campos, estructura.tags);
  EXPECT_TRUE(estado.ok) << estado.message;
  return estructura;
}

// Reduces the fields to their names, so that a whole layout can be compared with one literal list
// and a failure prints both lists.
std::vector<std::string> Nombres(const std::vector<dbf::FieldDef>& campos) {
  std::vector<std::string> nombres;
  for (const auto& campo : campos) nombres.push_back(campo.name);
  return nombres;
}

// Gives -1 when the table cannot be opened, so an expectation of 0 rows fails for a missing table
// as well as for one that still has rows.
int Filas(const std::string& carpeta, const std::string& tabla) {
  dbf::Cursor cursor;
  if (!cursor.open(dbf::Database(carpeta), tabla)) return -1;
  return cursor.recordCount();
}

// Sets one field of a new row and leaves the others as append made them. The ASSERT macros need a
// void function and return only from this helper: after a failure here the calling test goes on.
void AnadirFila(const std::string& carpeta, const std::string& tabla, const std::string& campo,
                const std::string& valor) {
  dbf::Cursor cursor;
  ASSERT_TRUE(cursor.open(dbf::Database(carpeta), tabla).ok);
  ASSERT_TRUE(cursor.append());
  cursor.setFieldString(campo, valor);
  ASSERT_TRUE(cursor.post()) << cursor.lastError();
}

// Every file below a folder, by relative path, with its bytes.
std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
  std::map<std::string, std::string> archivos;
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta))
    if (entrada.is_regular_file())
      archivos[fs::relative(entrada.path(), carpeta).string()] = LeerBytes(entrada.path().string());
  return archivos;
}

// GoogleTest builds a new fixture for each test, so messages shown in one test are not counted in
// another.
class TablasTrabajoTest : public ::testing::Test {
 protected:
  ProgramaPrueba programa;
  // Collects the messages shown during the run, which the tests read with messages(). Declared
  // after programa, so it is built after it and destroyed before it.
  ScriptedScreen pantalla;
};

// The files agree with the layouts field by field: name, dBase kind and
// width, and tag by tag: name, key and direction.
TEST_F(TablasTrabajoTest, CreatesEveryWorkTableEmptyWithItsFieldsAndTagsInOrder) {
  ASSERT_EQ(CrearTablas(), 1);
  // The loop below walks this same list, so a table dropped from it would only make the loop
  // shorter. The fixed count is what catches that.
  ASSERT_EQ(EsquemasTrabajo().size(), 28u);
  for (const EsquemaTabla& esquema : EsquemasTrabajo()) {
    SCOPED_TRACE(esquema.nombre);
    const Estructura estructura = LeerEstructura(DirPrograma, esquema.nombre);
    // Has to be an ASSERT: the loop indexes the fields read from disk with positions taken from
    // the schema.
    ASSERT_EQ(estructura.campos.size(), esquema.campos.size());
    for (std::size_t i = 0; i < esquema.campos.size(); ++i) {
      const CampoEsquema& esperado = esquema.campos[i];
      const dbf::FieldDef& campo = estructura.campos[i];
      EXPECT_EQ(campo.name, esperado.nombre);
      switch (esperado.tipo) {
        case TipoCampo::Caracter:
          EXPECT_EQ(campo.type, 'C');
          EXPECT_EQ(campo.width, esperado.ancho);
          break;
        case TipoCampo::Logico:
          EXPECT_EQ(campo.type, 'L');
          break;
        // The remaining kinds only have to report themselves as numeric. The exact type letter and
        // the width are not compared here.
        default:
          EXPECT_TRUE(campo.isNumeric()) << campo.name;
          break;
      }
    }
    ASSERT_EQ(estructura.tags.size(), esquema.tags.size());
    for (std::size_t i = 0; i < esquema.tags.size(); ++i) {
      EXPECT_EQ(estructura.tags[i].name, esquema.tags[i].nombre);
      EXPECT_EQ(estructura.tags[i].descending, esquema.tags[i].descendente);
    }
    EXPECT_EQ(Filas(DirPrograma, esquema.nombre), 0);
  }
  EXPECT_TRUE(pantalla.messages().empty());
}

// The test above compares the files with the schema list. This one uses literal names and widths,
// so it also fails when the schema itself is changed by mistake.
TEST_F(TablasTrabajoTest, AssignmentTableHasTheTwentySevenFieldsAndNineteenTags) {
  ASSERT_EQ(CrearTablas(), 1);
  const Estructura asig = LeerEstructura(DirPrograma, "asig");
  const std::vector<std::string> campos = {
      "N",        "N2",       "ID",       "ASIG",  "GRUP",   "PROF",  "AULA0", "AULA1", "AULA2",
      "AULA3",    "AULA4",    "ACTIV",    "NALUM", "NHORAS", "SESI",  "TIPO",  "NCON",  "SESICON",
      "NCONFLEX", "NIVELCON", "EDIFICIO", "PREF",  "PROFN",  "GRUPN", "AULAN", "CUAD1", "CUAD2"};
  EXPECT_EQ(Nombres(asig.campos), campos);
  // Only the fields named in this map have their width checked; the loop passes over the others.
  const std::map<std::string, int> anchos = {
      {"ASIG", 10},    {"NALUM", 4},    {"NHORAS", 3}, {"SESI", 28},   {"TIPO", 1},   {"NCON", 3},
      {"SESICON", 28}, {"NIVELCON", 2}, {"PREF", 80},  {"CUAD1", 200}, {"CUAD2", 200}};
  for (const auto& campo : asig.campos)
    if (anchos.count(campo.name)) {
      EXPECT_EQ(campo.width, anchos.at(campo.name)) << campo.name;
    }
  EXPECT_EQ(asig.tags.size(), 19u);
  EXPECT_EQ(asig.tags.back().name, "AULAN");
  // The staging copy has exactly the same layout.
  const Estructura copia = LeerEstructura(DirPrograma, "asigtemp");
  // Vector equality compares element by element, so the order of fields and tags has to match too.
  EXPECT_EQ(copia.campos, asig.campos);
  EXPECT_EQ(copia.tags, asig.tags);
}

TEST_F(TablasTrabajoTest,
       AvailabilityReportHasOneSlotFieldPerDayAndHourAndTagsOnTheFirstEightHours) {
  ASSERT_EQ(CrearTablas(), 1);
  const Estructura disp = LeerEstructura(DirPrograma, "profdisp");
  // Three leading fields and 7 days of 20 slots make 143. A slot sits at 3 + day * 20 + (hour -
  // 1): L20 is 3 + 19 = 22, M1 is 3 + 20 = 23 and D20 is 3 + 120 + 19 = 142.
  ASSERT_EQ(disp.campos.size(), 143u);
  EXPECT_EQ(disp.campos[3].name, "L1");
  EXPECT_EQ(disp.campos[22].name, "L20");
  EXPECT_EQ(disp.campos[23].name, "M1");
  EXPECT_EQ(disp.campos[142].name, "D20");
  // Position 100 is 3 + 4 * 20 + 17, hour 18 of the fifth day: a sample from the middle of the
  // slots.
  EXPECT_EQ(disp.campos[100].width, 1);
  // 43 fits three tags plus eight hours for each of five days. The lookups below probe the edges:
  // L8 and V8 exist, while L9 (ninth hour) and S1 (sixth day) do not.
  ASSERT_EQ(disp.tags.size(), 43u);
  // Returns null for an unknown name, so the same lookup can prove that a tag is there or that it
  // is absent. The pointer refers into disp.tags and is good only while disp lives.
  auto tag = [&](const std::string& nombre) -> const dbf::TagDef* {
    for (const auto& t : disp.tags)
      if (t.name == nombre) return &t;
    return nullptr;
  };
  ASSERT_NE(tag("L8"), nullptr);
  EXPECT_TRUE(tag("L8")->descending);
  ASSERT_NE(tag("V8"), nullptr);
  EXPECT_TRUE(tag("V8")->descending);
  EXPECT_EQ(tag("L9"), nullptr);
  EXPECT_EQ(tag("S1"), nullptr);
  EXPECT_FALSE(tag("NOMPROF")->descending);
}

// Positions 12 and 13 are swapped between the two lists, so code that pairs tag i with field i
// would pick the wrong one for these two names.
TEST_F(TablasTrabajoTest, SessionListsOrderTagsNivelconBeforeConflexAndFieldsTheOtherWay) {
  ASSERT_EQ(CrearTablas(), 1);
  for (const char* lista :
       {"SinColoc", "Coloc", "Fijas", "Marcadas", "Reasig", "noprohib", "noprefer", "noalter"}) {
    SCOPED_TRACE(lista);
    const Estructura estructura = LeerEstructura(DirPrograma, lista);
    ASSERT_EQ(estructura.campos.size(), 15u);
    ASSERT_EQ(estructura.tags.size(), 15u);
    EXPECT_EQ(estructura.campos[12].name, "CONFLEX");
    EXPECT_EQ(estructura.campos[13].name, "NIVELCON");
    EXPECT_EQ(estructura.tags[12].name, "NIVELCON");
    EXPECT_EQ(estructura.tags[13].name, "CONFLEX");
  }
}

TEST_F(TablasTrabajoTest, OtherLayoutsHaveTheirWidthsAndKinds) {
  ASSERT_EQ(CrearTablas(), 1);
  const Estructura errores = LeerEstructura(DirPrograma, "errores");
  EXPECT_EQ(Nombres(errores.campos), (std::vector<std::string>{"TEXTO", "TABLA", "LINEA", "ITEM"}));
  EXPECT_TRUE(errores.tags.empty());
  // A table without tags must not produce an index file, under either of the two extensions
  // checked.
  EXPECT_FALSE(fs::exists(programa.Ruta("errores.mdx")));
  EXPECT_FALSE(fs::exists(programa.Ruta("errores.tag")));

  const Estructura asigProf = LeerEstructura(DirPrograma, "AsigProf");
  // Six leading fields and ten pairs make 26. PRk is at 4 + 2k and NGRk follows it, so PR1 is at 6
  // and NGR10 at 25.
  ASSERT_EQ(asigProf.campos.size(), 26u);
  EXPECT_EQ(asigProf.campos[6].name, "PR1");
  EXPECT_EQ(asigProf.campos[6].width, 10);
  EXPECT_EQ(asigProf.campos[7].name, "NGR1");
  EXPECT_EQ(asigProf.campos[25].name, "NGR10");

  const Estructura depart = LeerEstructura(DirPrograma, "AsigDepart");
  // Fifteen leading fields and ten groups of three make 45. PRk opens its group at 12 + 3k and GRk
  // closes it at 14 + 3k, so GR1 is at 17 and GR10 at 44.
  ASSERT_EQ(depart.campos.size(), 45u);
  EXPECT_EQ(depart.campos[4].type, 'L');
  EXPECT_EQ(depart.campos[15].name, "PR1");
  EXPECT_EQ(depart.campos[17].name, "GR1");
  EXPECT_EQ(depart.campos[17].width, 20);
  EXPECT_EQ(depart.campos[44].name, "GR10");

  const Estructura grup = LeerEstructura(DirPrograma, "grup");
  ASSERT_EQ(grup.tags.size(), 3u);
  EXPECT_EQ(grup.tags[2].name, "TNCG");
  // The key joins four fields, so rows sort by TURNO first and by GRUPO last. Changing the order
  // of the parts would change the order of the groups.
  EXPECT_EQ(grup.tags[2].expression, "TURNO+NIVEL+CURSO+GRUPO");

  const Estructura info = LeerEstructura(DirPrograma, "infoprof");
  ASSERT_EQ(info.tags.size(), 9u);
  // The direction changes between the third and the fourth tag, so both sides of the change are
  // checked, and the last tag too.
  EXPECT_FALSE(info.tags[2].descending);
  EXPECT_TRUE(info.tags[3].descending);
  EXPECT_TRUE(info.tags[8].descending);
}

TEST_F(TablasTrabajoTest, RunningTwiceLeavesTheSameFiles) {
  ASSERT_EQ(CrearTablas(), 1);
  // The snapshot goes into subfolders, so files below the program folder are compared too. The map
  // sorts by path, which makes the two name lists comparable whatever order the directory is read
  // in.
  const auto primera = Contenido(programa.Carpeta());
  ASSERT_EQ(CrearTablas(), 1);
  const auto segunda = Contenido(programa.Carpeta());
  std::vector<std::string> nombresPrimera, nombresSegunda;
  for (const auto& [nombre, bytes] : primera) nombresPrimera.push_back(nombre);
  for (const auto& [nombre, bytes] : segunda) nombresSegunda.push_back(nombre);
  EXPECT_EQ(nombresPrimera, nombresSegunda);
  for (const auto& [nombre, bytes] : primera) EXPECT_EQ(bytes, segunda.at(nombre)) << nombre;
}

TEST_F(TablasTrabajoTest, ThePreviousDocumentsRowsAreGoneAndOpenTablesAreClosedFirst) {
  ASSERT_EQ(CrearTablas(), 1);
  AnadirFila(DirPrograma, "prof", "ABREV", "ANA");
  AnadirFila(DirPrograma, "inciden", "TEXTO", "antes");
  // Has to stay alive through the second CrearTablas: its open tables are the ones that the run
  // must close before it can replace their files.
  TDataMod modulo;
  ASSERT_TRUE(modulo.TablaProf.Abrir().ok);
  ASSERT_TRUE(modulo.TablaErrores.Abrir().ok);
  ASSERT_EQ(CrearTablas(), 1);
  EXPECT_FALSE(modulo.TablaProf.isOpen());
  EXPECT_FALSE(modulo.TablaErrores.isOpen());
  EXPECT_EQ(Filas(DirPrograma, "prof"), 0);
  EXPECT_EQ(Filas(DirPrograma, "inciden"), 0);
}

// A table that cannot be made is reported and does not stop the others, so no
// later table keeps the previous document's rows.
TEST_F(TablasTrabajoTest, ATableThatCannotBeMadeIsReportedAndTheRestAreStillEmptied) {
  ASSERT_EQ(CrearTablas(), 1);
  AnadirFila(DirPrograma, "inciden", "TEXTO", "antes");
  fs::remove(programa.Ruta("soluc.dbf"));
  // Creates soluc.dbf as a folder with another one inside. A file cannot be written under that
  // name, and a plain remove fails because the folder is not empty.
  fs::create_directories(programa.Ruta("soluc.dbf/bloqueo"));
  EXPECT_EQ(CrearTablas(), 0);
  // Exactly one message is expected for the whole run, and it has to name the table that failed.
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("soluc"), std::string::npos)
      << pantalla.messages()[0].text;
  EXPECT_EQ(Filas(DirPrograma, "inciden"), 0);
  // The first run already made this table; here it must still have the import layout after a run
  // that failed elsewhere.
  EXPECT_EQ(LeerEstructura(CarpetaImportacion(), "asig").campos.size(), 15u);
}

// A work table's file the Import folder lacks and that cannot be copied
// there (a folder stands under its name in the program folder) is reported
// with the others, and no half-written copy is left in Import to be taken
// for the table next time.
TEST_F(TablasTrabajoTest, AFileThatCannotBeCopiedToImportIsReportedAndLeavesNoCopy) {
  ASSERT_EQ(CrearTablas(), 1);
  // Files already present in Import are kept, so the folder has to go for the second run to need
  // to copy anything.
  fs::remove_all(CarpetaImportacion());
  fs::create_directories(programa.Ruta("prof.dbt/dentro"));
  EXPECT_EQ(CrearTablas(), 0);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  // The message has to name the file with its extension, not just the table, since the .dbf of the
  // same table is not the one blocked.
  EXPECT_NE(pantalla.messages()[0].text.find("prof.dbt"), std::string::npos)
      << pantalla.messages()[0].text;
  EXPECT_FALSE(fs::exists(fs::path(CarpetaImportacion()) / "prof.dbt"));
}

TEST_F(TablasTrabajoTest, AMissingScratchFolderIsCreatedAndKeepsTheStagingFilesOnly) {
  // Precondition of the test: if the folder were already there, the run would not show that it
  // creates it.
  ASSERT_FALSE(fs::exists(programa.Ruta("QTEMP")));
  ASSERT_EQ(CrearTablas(), 1);
  const std::string temporal = programa.Ruta("QTEMP");
  // The staging copies must exist in both folders, while the originals below must be missing from
  // the scratch folder.
  for (const char* copia : {"asigtemp", "proftemp", "gruptemp", "aulatemp"}) {
    EXPECT_TRUE(dbf::Database(temporal).tableExists(copia)) << copia;
    EXPECT_TRUE(dbf::Database(DirPrograma).tableExists(copia)) << copia;
  }
  for (const char* original : {"asig", "prof", "grup", "aula"})
    EXPECT_FALSE(dbf::Database(temporal).tableExists(original)) << original;
  EXPECT_EQ(LeerEstructura(DirPrograma, "gruptemp").tags, LeerEstructura(DirPrograma, "grup").tags);
}

// The errors table has no tags, so a file with its index name does not belong to it. The run must
// neither delete nor rewrite that file, and the table must still open with no tags.
TEST_F(TablasTrabajoTest, AnErrorsTableIndexFileLeftByAnotherProgramIsLeftAlone) {
  EscribirBytes(programa.Ruta("errores.mdx"), "ajeno");
  ASSERT_EQ(CrearTablas(), 1);
  EXPECT_EQ(LeerBytes(programa.Ruta("errores.mdx")), "ajeno");
  EXPECT_TRUE(LeerEstructura(DirPrograma, "errores").tags.empty());
}

// ---- the Import folder ----

TEST_F(TablasTrabajoTest,
       ANewImportFolderGetsTheFourTablesAndABlankAssignmentTableInTheImportLayout) {
  ASSERT_EQ(CrearTablas(), 1);
  const std::string importacion = CarpetaImportacion();
  for (const char* tabla : {"NomAsg", "prof", "grup", "aula"}) {
    SCOPED_TRACE(tabla);
    EXPECT_EQ(LeerEstructura(importacion, tabla).campos, LeerEstructura(DirPrograma, tabla).campos);
    EXPECT_EQ(LeerEstructura(importacion, tabla).tags, LeerEstructura(DirPrograma, tabla).tags);
  }
  // The import layout differs from the 27-field work table: a single AULA replaces AULA0 to AULA4,
  // and TIPOCON is added.
  const Estructura asig = LeerEstructura(importacion, "asig");
  EXPECT_EQ(Nombres(asig.campos),
            (std::vector<std::string>{"N", "ASIG", "GRUP", "PROF", "AULA", "NALUM", "NHORAS",
                                      "SESI", "TIPO", "NCON", "SESICON", "TIPOCON", "NIVELCON",
                                      "EDIFICIO", "PREF"}));
  EXPECT_EQ(asig.tags.size(), 7u);
  // Two work tables outside the import set, to show that the run does not copy the whole program
  // folder.
  EXPECT_FALSE(dbf::Database(importacion).tableExists("stocup"));
  EXPECT_FALSE(dbf::Database(importacion).tableExists("errores"));
}

TEST_F(TablasTrabajoTest, TablesAManagementSystemLeftInImportAreNeverOverwritten) {
  ASSERT_EQ(CrearTablas(), 1);
  const std::string importacion = CarpetaImportacion();
  AnadirFila(importacion, "prof", "ABREV", "LUIS");
  // TIPOCON exists only in the import layout, so this write also shows that the table has it.
  AnadirFila(importacion, "asig", "TIPOCON", "F");
  // The bytes are taken after the rows were added. Comparing bytes rather than rows also catches a
  // table rewritten with equal content.
  const std::string prof = LeerBytes(dbf::Database(importacion).tablePath("prof"));
  const std::string asig = LeerBytes(dbf::Database(importacion).tablePath("asig"));
  ASSERT_EQ(CrearTablas(), 1);
  EXPECT_EQ(LeerBytes(dbf::Database(importacion).tablePath("prof")), prof);
  EXPECT_EQ(LeerBytes(dbf::Database(importacion).tablePath("asig")), asig);
}

TEST_F(TablasTrabajoTest,
       AnImportAssignmentTableWithoutTipoconIsReplacedOnlyWhenItIsTheProgramsBlankOne) {
  ASSERT_EQ(CrearTablas(), 1);
  const std::string importacion = CarpetaImportacion();
  const dbf::Database programaDb(DirPrograma), importacionDb(importacion);

  // The program's own blank work table: replaced by the import layout.
  ASSERT_TRUE(programaDb.copyTable("asig", importacionDb, "asig").ok);
  ASSERT_EQ(CrearTablas(), 1);
  // 15 fields is the import layout, so the blank 27-field copy was replaced.
  EXPECT_TRUE(LeerEstructura(importacion, "asig").campos.size() == 15u);

  // The same layout holding rows: kept with its rows.
  ASSERT_TRUE(programaDb.copyTable("asig", importacionDb, "asig").ok);
  // This row is the only difference from the case above, so it alone decides between replacing the
  // table and keeping it.
  AnadirFila(importacion, "asig", "ASIG", "MAT");
  ASSERT_EQ(CrearTablas(), 1);
  EXPECT_EQ(LeerEstructura(importacion, "asig").campos.size(), 27u);
  EXPECT_EQ(Filas(importacion, "asig"), 1);
}

TEST_F(TablasTrabajoTest, AnUpperCaseAssignmentFileIsTheWorkTableForTheWholeRun) {
  ASSERT_EQ(CrearTablas(), 1);
  fs::remove_all(CarpetaImportacion());
  // On a case-sensitive file system only ASIG.DBF is left now, so the run has to find the table
  // whatever the case of its name.
  fs::rename(programa.Ruta("asig.dbf"), programa.Ruta("ASIG.DBF"));
  AnadirFila(DirPrograma, "ASIG.DBF", "ASIG", "MAT");
  ASSERT_EQ(CrearTablas(), 1);
  int archivosAsig = 0;
  // Counts every spelling of the name: a run that wrote a new asig.dbf beside ASIG.DBF would give
  // 2 on a case-sensitive file system.
  for (const auto& entrada : fs::directory_iterator(programa.Carpeta()))
    if (cp1252::equalNoCase(entrada.path().filename().string(), "asig.dbf")) ++archivosAsig;
  EXPECT_EQ(archivosAsig, 1);
  EXPECT_EQ(Filas(DirPrograma, "asig"), 0);
  EXPECT_EQ(LeerEstructura(CarpetaImportacion(), "asig").campos.size(), 15u);
}

// ---- CopiarArchivo ----

TEST(CopiarArchivoTest, TheDestinationEndsWithExactlyTheSourceBytes) {
  ProgramaPrueba programa;
  const std::string origen = programa.Ruta("origen.bin");
  const std::string destino = programa.Ruta("destino.bin");
  struct Caso {
    std::string fuente;
    std::string destinoPrevio;
  };
  // The first source holds a zero byte, 0x1A, a line end and 0xFF, which a text-mode copy could
  // cut or alter; its length is given because the literal starts with a zero. The others are an
  // empty source, a short one over a longer destination, which must leave no tail, and a large one
  // over a single byte.
  const Caso casos[] = {
      {std::string("\x00\x1A\r\n\xFF", 5), ""},
      {"", "antes"},
      {"corto", std::string(100000, 'x')},
      {std::string(200000, '\x7F'), "y"},
  };
  for (const Caso& caso : casos) {
    EscribirBytes(origen, caso.fuente);
    EscribirBytes(destino, caso.destinoPrevio);
    EXPECT_EQ(CopiarArchivo(destino.c_str(), origen.c_str()), 1);
    EXPECT_EQ(LeerBytes(destino), caso.fuente);
  }
}

TEST(CopiarArchivoTest, AMissingSourceLeavesTheDestinationAsItWas) {
  ProgramaPrueba programa;
  const std::string destino = programa.Ruta("destino.bin");
  EscribirBytes(destino, "datos");
  // The destination is the first argument. A missing source has to be noticed before the
  // destination is opened for writing, or its old content would be lost.
  EXPECT_EQ(CopiarArchivo(destino.c_str(), programa.Ruta("no-existe").c_str()), 0);
  EXPECT_EQ(LeerBytes(destino), "datos");
  // Here the source exists but the folder of the destination does not, and that must also give 0.
  EXPECT_EQ(CopiarArchivo(programa.Ruta("sin/carpeta").c_str(), destino.c_str()), 0);
}

TEST(PlantillaTest, TemplateTablesHaveTheirLayouts) {
  ProgramaPrueba programa;
  const std::string carpeta = programa.Ruta("plantillas/general");
  // The result is the error text, so an empty string means success. The test does not create the
  // nested folder itself.
  ASSERT_EQ(CrearTablasPlantilla(carpeta), "");
  EXPECT_EQ(Nombres(LeerEstructura(carpeta, "NomAsgpl").campos),
            (std::vector<std::string>{"N", "ABREV", "ABREV8", "NOMBRE", "POND", "COLORFUENT",
                                      "COLORFONDO", "ESTILOFOND"}));
  EXPECT_EQ(LeerEstructura(carpeta, "NivCurPl").campos[0].width, 8);
  const Estructura asigCur = LeerEstructura(carpeta, "AsigCurPl");
  EXPECT_EQ(asigCur.campos.size(), 6u);
  EXPECT_EQ(asigCur.tags.size(), 6u);
}

// The build writes the weights table into the program folder; the settings'
// default weights and every level of the generation wizard have a row.
TEST(ConfGenTest, TheProgramFolderHoldsTheWeightProfiles) {
  // A path fixed at build time, so this test reads the real program folder and not a temporary
  // one.
  const std::string carpeta = ZEL_PROGRAM_DIR;
  dbf::Cursor tabla;
  ASSERT_TRUE(tabla.open(dbf::Database(carpeta), "confgen.DBF").ok);
  for (const char* campo : {"DESCRIP", "HUECOS", "PROHIB", "PREFER", "PONDER", "ALTER"})
    EXPECT_TRUE(tabla.hasField(campo)) << campo;
  std::vector<std::vector<long long>> pesos;
  // Rows are collected in the order the table gives them. An empty table leaves pesos empty and
  // fails the comparison at the end.
  for (tabla.first(); !tabla.eof(); tabla.next()) {
    EXPECT_FALSE(tabla.fieldAsString("DESCRIP").empty());
    pesos.push_back({tabla.fieldAsInt("HUECOS"), tabla.fieldAsInt("PROHIB"),
                     tabla.fieldAsInt("PREFER"), tabla.fieldAsInt("PONDER"),
                     tabla.fieldAsInt("ALTER")});
  }
  // Each row holds HUECOS, PROHIB, PREFER, PONDER and ALTER, in that order. The comparison fixes
  // the number of rows and their order as well as the values.
  const std::vector<std::vector<long long>> esperados = {{50, 20, 10, 5, 50},
                                                         {100, 0, 0, 0, 0},
                                                         {100, 100, 0, 0, 0},
                                                         {100, 80, 50, 50, 100},
                                                         {100, 100, 25, 25, 100}};
  EXPECT_EQ(pesos, esperados);
}

}  // namespace
}  // namespace zel
