/*
 * Exercises what happens as the user moves between data pages: renumbering rows, filling the
 * tables from the model, committing a page and validating everything. The builder fills the global
 * model, CrearMarcoDatos sets up the tables, GrabarPaginaActual commits one page and
 * ComprobarDatos checks the whole. Global flags link these steps by telling whether edits are
 * pending, whether the document needs saving and whether the timetable data are still current. The
 * tests set those flags by hand just before the step they look at.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dataentry/NucleoMarco.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteNomAsg.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/Validacion.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;
using NucleoMarcoTest = MarcoPrueba;

// Reads one field from each visible row, in the order of the active index and under the active
// filter. The cursor is left at the end, so callers must not count on their former row.
std::vector<std::string> Columna(dbf::Cursor& tabla, const char* campo) {
  std::vector<std::string> valores;
  for (tabla.first(); !tabla.eof(); tabla.next()) valores.push_back(tabla.fieldAsString(campo));
  return valores;
}

// Two lines with different subjects, groups and teachers, tied by connection 7 with equal
// sessions. The ASSERT at the end leaves just this helper, so a failure there does not stop the
// calling test.
void EscuelaConConexion(ConstructorEscuela& e) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A");
  e.grupo("1B");
  e.profesor("P1");
  e.profesor("P2");
  e.aula("A1");
  const int a = e.linea("MAT", "1A", "P1", "A1", "2", "11");
  const int b = e.linea("LEN", "1B", "P2", "", "2", "11");
  e.conecta(a, 7, "11");
  e.conecta(b, 7, "11");
  ASSERT_EQ(e.claves(), 1);
}

TEST_F(NucleoMarcoTest, RenumberGivesTheRowPositionsOfTheShownOrder) {
  ConstructorEscuela e;
  for (const char* abrev : {"MAT", "ART", "LEN", "BIO"}) e.asignatura(abrev);
  CargarTablaNomAsg();
  dbf::Cursor& tabla = M().TablaNomAsg;
  // The subjects were added in another order. Renumerar takes the order of the index active at the
  // call, writes 1 to 4 along it, and then switches the table to index N.
  ASSERT_TRUE(tabla.setIndex("ABREV"));
  Renumerar(tabla);
  EXPECT_EQ(tabla.indexName(), "N");
  EXPECT_EQ(Columna(tabla, "ABREV"), (std::vector<std::string>{"ART", "BIO", "LEN", "MAT"}));
  EXPECT_EQ(Columna(tabla, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
  // The refresh guard must be back at zero once the renumbering ends.
  EXPECT_EQ(M().SinRefresco, 0);
}

// Under a filter the assignment lines shown are renumbered among the
// numbers they hold: the hidden lines keep theirs, no number repeats, and
// the whole table comes back in the order the planner had once the filter
// goes.
TEST_F(NucleoMarcoTest, RenumberUnderAFilterKeepsTheNumbersDistinctAndTheOrderOfTheRest) {
  ConstructorEscuela e;
  for (const char* abrev : {"MAT", "ART", "LEN", "BIO", "GEO"}) e.asignatura(abrev);
  e.grupo("1A");
  e.profesor("P1");
  for (const char* abrev : {"MAT", "ART", "LEN", "BIO", "GEO"})
    e.linea(abrev, "1A", "P1", "", "2", "11");
  ASSERT_EQ(e.claves(), 1);
  ASSERT_TRUE(CargarTablaAsig());
  dbf::Cursor& tabla = M().TablaAsig;
  // Numbering along N first fixes the starting order: MAT 1, ART 2, LEN 3, BIO 4, GEO 5.
  ASSERT_TRUE(tabla.setIndex("N"));
  Renumerar(tabla);
  ASSERT_EQ(Columna(tabla, "ASIG"), (std::vector<std::string>{"MAT", "ART", "LEN", "BIO", "GEO"}));

  // Leaves LEN and GEO visible, which hold numbers 3 and 5. Renumbering may deal out just those
  // two, because 1 and 2 belong to hidden rows.
  ASSERT_TRUE(tabla.setFilter("ASIG = 'LEN' OR ASIG = 'GEO'"));
  tabla.setFiltered(true);
  Renumerar(tabla);  // shown in the order of N: nothing moves
  EXPECT_EQ(Columna(tabla, "N"), (std::vector<std::string>{"3", "5"}));
  // Shown by subject, the two swap their numbers.
  ASSERT_TRUE(tabla.setIndex("ASIG"));
  // By subject GEO comes before LEN, so GEO takes 3 and LEN takes 5. The table is then back on
  // index N, which is why GEO is listed first.
  Renumerar(tabla);
  EXPECT_EQ(Columna(tabla, "ASIG"), (std::vector<std::string>{"GEO", "LEN"}));
  EXPECT_EQ(Columna(tabla, "N"), (std::vector<std::string>{"3", "5"}));

  // With all rows visible again GEO stands third and LEN fifth, while MAT, ART and BIO are where
  // they were. The numbers are already 1 to 5, so this call moves nothing.
  tabla.setFiltered(false);
  Renumerar(tabla);
  EXPECT_EQ(Columna(tabla, "ASIG"), (std::vector<std::string>{"MAT", "ART", "GEO", "BIO", "LEN"}));
  EXPECT_EQ(Columna(tabla, "N"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(NucleoMarcoTest, ImportRegistersTheTeachersDepartments) {
  ConstructorEscuela e;
  e.profesor("P1");
  e.profesor("P2");
  // The spaces tell the two copies apart: the teacher's record loses just the trailing one, while
  // the departments table gets the name trimmed on both sides. P1 has no department and ends up
  // with "-".
  std::strcpy(Profes[1].DEPART, "  Lengua ");
  CrearMarcoDatos(0);
  CrearMarcoDatos(1);
  EXPECT_STREQ(Profes[0].DEPART, "-");
  EXPECT_STREQ(Profes[1].DEPART, "  Lengua");  // the record keeps a text that is not empty
  ASSERT_TRUE(M().TablaDepart.Abrir());
  EXPECT_EQ(Columna(M().TablaDepart, "DEP"), (std::vector<std::string>{"-", "Lengua"}));
  EXPECT_EQ(ValidacionActiva, 1);
  EXPECT_EQ(Marco().TablaActual, &M().TablaNomAsg);
  EXPECT_EQ(Marco().TablaMaestra, nullptr);
  // Both flags are left set, so the next commit or validation treats the imported data as changes
  // to be saved.
  EXPECT_EQ(DatosModificados, 1);
  EXPECT_EQ(RegistrosModificados, 1);
}

TEST_F(NucleoMarcoTest, ImportWithoutTeachersLeavesTheDepartmentDash) {
  ConstructorEscuela e;
  CrearMarcoDatos(1);
  ASSERT_TRUE(M().TablaDepart.Abrir());
  EXPECT_EQ(Columna(M().TablaDepart, "DEP"), (std::vector<std::string>{"-"}));
  // Blank text maps to the existing "-" and adds no row. The call returns the name as registered,
  // so " Ciencias" comes back without its space.
  EXPECT_EQ(RegistrarDepartamento("   "), "-");
  EXPECT_EQ(RegistrarDepartamento(" Ciencias"), "Ciencias");
  EXPECT_EQ(Columna(M().TablaDepart, "DEP"), (std::vector<std::string>{"-", "Ciencias"}));
}

TEST_F(NucleoMarcoTest, ConnectionsTableIsRewrittenOnlyByThePagesThatSaySo) {
  struct Caso {
    PaginaMarco pagina;
    bool reescrita;
  } casos[] = {{PaginaMarco::Aulas, false}, {PaginaMarco::Conex, false},
               {PaginaMarco::Profes, true}, {PaginaMarco::Grupos, true},
               {PaginaMarco::Asig, true},   {PaginaMarco::PGA, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.pagina));
    ConstructorEscuela e;
    EscuelaConConexion(e);
    CrearMarcoDatos(0);
    TablaDatos& conex = M().TablaConex;
    ASSERT_TRUE(conex.Abrir());
    // Row 999 exists in the table but not in the model. If the commit rewrites the connections
    // table from the model the row disappears, otherwise it survives next to 007, the padded form
    // of connection 7.
    ASSERT_TRUE(conex.append());
    conex.setFieldString("ABREV", "999");
    ASSERT_TRUE(conex.post());
    GrabarPaginaActual(caso.pagina);
    ASSERT_TRUE(conex.Abrir());
    const std::vector<std::string> esperadas =
        caso.reescrita ? std::vector<std::string>{"007"} : std::vector<std::string>{"007", "999"};
    EXPECT_EQ(Columna(conex, "ABREV"), esperadas);
  }
}

// Pages filled from the model and committed as they are change nothing: no
// question to save, no regeneration. An edit marks both.
TEST_F(NucleoMarcoTest, OnlyACommitAfterAnEditMarksTheDocumentAndTheTimetable) {
  ConstructorEscuela e;
  EscuelaConConexion(e);
  // The baseline is set before the tables are filled, so the checks below also prove that filling
  // them marks nothing.
  DocumentoEnCurso.SinCambios();
  ModeloRegenerado = 1;
  CrearMarcoDatos(0);
  serviciosShell().ReiniciarErrores();
  for (const PaginaMarco pagina : {PaginaMarco::NomAsg, PaginaMarco::Asig, PaginaMarco::Profes})
    GrabarPaginaActual(pagina);
  EXPECT_EQ(ComprobarDatos(), 0);
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(ModeloRegenerado, 1);

  // Stands in for a user's edit. The commit must turn it into a document to save and a timetable
  // to regenerate, and clear both pending flags so that the same edit is not counted twice.
  RegistrosModificados = 1;  // a row added
  GrabarPaginaActual(PaginaMarco::NomAsg);
  EXPECT_EQ(HayErrores, 0);
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(DatosModificados, 0);
  EXPECT_EQ(RegistrosModificados, 0);
  EXPECT_EQ(ModeloRegenerado, 0);
  // Put back to 1 so that a second commit would show if it invalidated the timetable without a new
  // edit.
  ModeloRegenerado = 1;
  GrabarPaginaActual(PaginaMarco::ResPref);
  EXPECT_EQ(ModeloRegenerado, 1);  // nothing changed since
}

TEST_F(NucleoMarcoTest, CommentsAreCutToTheirRoom) {
  ConstructorEscuela e;
  CrearMarcoDatos(0);
  // The text must stay longer than MAX_CAR_COMENTARIOS for this test to prove anything. A measured
  // length equal to the limit also shows that the terminator fits after the last kept character.
  Marco().TextoComentarios = [] { return std::string(1500, 'x'); };
  GrabarPaginaActual(PaginaMarco::Coment);
  EXPECT_EQ(std::strlen(ComentariosDatos), static_cast<std::size_t>(MAX_CAR_COMENTARIOS));
}

TEST_F(NucleoMarcoTest, ValidationOfEverythingCountsErrors) {
  ConstructorEscuela e;
  EscuelaConConexion(e);
  CrearMarcoDatos(0);
  // A pending edit that passes validation moves on: DatosModificados drops to 0 and
  // ArchivoModificado rises to 1.
  DatosModificados = 1;
  DocumentoEnCurso.SinCambios();
  EXPECT_EQ(ComprobarDatos(), 0);
  EXPECT_EQ(DatosModificados, 0);
  EXPECT_EQ(ArchivoModificado, 1);

  std::strcpy(NomAsignaturas[1].ABREV, "MAT");  // two names with one abbreviation
  DatosModificados = 1;
  DocumentoEnCurso.SinCambios();
  // One error is returned and the edit stays pending, so the document is not marked as changed by
  // data that did not pass.
  EXPECT_EQ(ComprobarDatos(), 1);
  EXPECT_EQ(DatosModificados, 1);
  EXPECT_EQ(ArchivoModificado, 0);
}

TEST_F(NucleoMarcoTest, AFreedAndReusedLineSlotInheritsNothing) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("DEP");
  e.grupo("1A");
  e.profesor("P1");
  e.linea("MAT", "1A", "P1", "", "2", "11");
  e.linea("MAT", "1A", "P1", "", "2", "11");
  // Marks left in slot 0 on purpose. After the row is deleted and the slot is handed out again,
  // neither the preference code nor the grid cell may reappear.
  std::strcpy(Lineas[0].CodigoPref, "@x0:");
  Lineas[0].Cuadricula[3] = 'z';
  CrearMarcoDatos(0);
  TablaDatos& asig = M().TablaAsig;
  ASSERT_TRUE(IrAId(asig, 0));
  ASSERT_TRUE(asig.deleteRecord());
  ASSERT_TRUE(asig.append());  // the new-record event hands out slot 0
  ASSERT_EQ(asig.fieldAsInt("ID"), 0);
  // The append may leave the row already posted, and fields can be set only while editing.
  if (asig.state() == dbf::CursorState::Browse) {
    ASSERT_TRUE(asig.edit());
  }
  asig.setFieldString("ASIG", "MAT");
  asig.setFieldString("GRUP", "1A");
  asig.setFieldString("PROF", "P1");
  ASSERT_TRUE(asig.post());
  LeerRegistroAsig(asig, 0);
  EXPECT_EQ(Lineas[0].Cuadricula[3], '.');
  EXPECT_EQ(Lineas[0].CodigoPref[0], 0);
  EXPECT_EQ(Lineas[0].IdActiv, SIN_VALOR);
  EXPECT_EQ(asig.fieldAsInt("ID"), 0);
  // IdProf is the teacher's index in the model, whereas PROFN in the row is that teacher's number
  // N.
  EXPECT_EQ(Lineas[0].IdProf, 0);
  EXPECT_EQ(asig.fieldAsInt("PROFN"), Profes[0].N);
  LeerTablaNomAsg();
  EXPECT_EQ(NomAsignaturas[0].ACTIV, 0);
}

}  // namespace
}  // namespace zel
