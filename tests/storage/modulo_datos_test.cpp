/*
 * Exercises the module that holds the working tables, using table files in a program folder made
 * for each test. Rows are added, posted and deleted through the tables, whose events number and
 * fill them and keep the global model arrays in step; the checks then look at both sides. Rows
 * that must exist beforehand are written with CargandoDatos raised, so those events stay out. The
 * page, the filters and the reload of the assignment table come from a data service without a
 * window, and questions are answered by a scripted screen. The tables and the data service must be
 * in place before the module is built, and the module goes first at the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "dataentry/DatosSinVentana.h"
#include "model/Anillos.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "storage/ModuloDatos.h"
#include "storage/Reinicio.h"
#include "storage/TablaErroresDbf.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// Part of the text of the question about names in use, enough for the scripted screen to recognise
// it.
const char kPreguntaEnUso[] = "Hay asignaturas que usan este nombre";

// Brings up the module over freshly created tables and offers helpers that write directly into the
// model, so a test can prepare lines and sessions without going through the tables' events.
class ModuloDatosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReiniciarPrograma(), 1);
    BorraSesiones(1);
    ASSERT_EQ(CrearTablas(), 1);
    ASSERT_EQ(CrearTablasPlantilla(UnirRuta(UnirRuta(DirPrograma, "plantillas"), "general")), "");
    // The data service is installed before the module exists and, in TearDown, is removed after
    // the module is gone, so the module finds it in place during its whole life.
    datosAnteriores_ = CosturaDatos().set(&datos);
    modulo = std::make_unique<TDataMod>();
  }
  void TearDown() override {
    modulo.reset();
    CosturaDatos().set(datosAnteriores_);
    EXPECT_EQ(ReiniciarPrograma(), 1);
  }

  // A row written as the program fills a table: the new-record events stay out.
  void FilaCargada(TablaDatos& tabla,
                   std::initializer_list<std::pair<const char*, std::string>> campos) {
    // The fatal checks return from the function they stand in, which is why this helper returns
    // nothing.
    ASSERT_TRUE(tabla.Abrir().ok);
    // The guard holds the flag up until the helper returns, so it covers the append as well as the
    // post.
    BanderaTemporal cargando(modulo->CargandoDatos, 1);
    ASSERT_TRUE(tabla.append());
    for (const auto& [campo, valor] : campos) tabla.setFieldString(campo, valor);
    ASSERT_TRUE(tabla.post()) << tabla.lastError();
  }

  // Fills a model record by hand. The count is the highest slot in use plus one and not the number
  // of records: slot 1 alone makes it 2.
  static void UsarEntidad(HorarioEntidad* entidades, int& cuenta, int id, const char* abrev,
                          int n) {
    entidades[id].ID = id;
    entidades[id].N = n;
    std::strcpy(entidades[id].ABREV, abrev);
    if (cuenta < id + 1) cuenta = id + 1;
  }

  // Writes both the abbreviation and the index of teacher and group, since the model keeps the two
  // and they have to agree. SIN_VALOR lies above the valid indices, so the comparison with it also
  // protects the array access.
  static void UsarLinea(int id, int prof, int grupo) {
    LineaAsig& linea = Lineas[id];
    linea.ID = id;
    std::strcpy(linea.ASIG, "MAT");
    std::strcpy(linea.PROF, prof < SIN_VALOR ? Profes[prof].ABREV : "");
    std::strcpy(linea.GRUP, grupo < SIN_VALOR ? Grupos[grupo].ABREV : "");
    linea.IdProf = prof;
    linea.IdGrupo = grupo;
    if (NumLineas < id + 1) NumLineas = id + 1;
  }

  // A one-member ring of line `linea`, placed at `celda` when it is >= 0.
  static int SesionColocada(int indice, int linea, int prof, int grupo, int celda) {
    // A ring of one is a session whose next one is itself. It starts unplaced, at cell -1, and
    // PonAnillo then places it. With a duration of 2 it takes the given cell and the one after it:
    // placed at 6, it occupies 6 and 7. Without a cell the answer is 1.
    Sesion& s = SesionesHorario[indice];
    s.Linea = linea;
    s.Prof = prof;
    s.Grupo = grupo;
    s.Siguiente = indice;
    s.Duracion = 2;
    s.Celda = -1;
    if (UltimaSesion < indice) UltimaSesion = indice;
    return celda >= 0 ? PonAnillo(indice, celda) : 1;
  }

  prueba::ProgramaPrueba programa;
  ScriptedScreen pantalla;
  DatosSinVentana datos;
  // Held by pointer because it can be built only once the tables exist, and because a test may
  // need to build it again.
  std::unique_ptr<TDataMod> modulo;

 private:
  ServiciosDatos* datosAnteriores_ = nullptr;
};

TEST_F(ModuloDatosTest, StartsWithItsDatabasesPointedAndEveryTableClosed) {
  // The global pointer leads to the module that is alive.
  EXPECT_EQ(DataMod, modulo.get());
  EXPECT_EQ(modulo->Database.path(), DirPrograma);
  EXPECT_EQ(modulo->DatabasePlanti.path(),
            UnirRuta(UnirRuta(DirPrograma, "plantillas"), "general"));
  EXPECT_EQ(modulo->DatabaseDepart.path(), UnirRuta(DirPrograma, "Departamentos"));
  EXPECT_EQ(modulo->BaseDatosPorNombre("TALUMA"), &modulo->Database);
  // The names of the databases are matched without regard to case, and an unknown name gives
  // nullptr.
  EXPECT_EQ(modulo->BaseDatosPorNombre("talumapl"), &modulo->DatabasePlanti);
  EXPECT_EQ(modulo->BaseDatosPorNombre("TalumaDepart"), &modulo->DatabaseDepart);
  EXPECT_EQ(modulo->BaseDatosPorNombre("Otra"), nullptr);
  EXPECT_EQ(modulo->Tablas().size(), 39u);
  for (TablaDatos* tabla : modulo->Tablas()) EXPECT_FALSE(tabla->isOpen()) << tabla->Archivo();
  EXPECT_EQ(modulo->CargandoDatos, 0);
  // At rest this holds -1 and not 0, because 0 is a valid slot.
  EXPECT_EQ(modulo->AltaEnCurso, -1);
  EXPECT_EQ(modulo->SinRefresco, 0);
  EXPECT_EQ(modulo->Sincronizando, 0);
  // Every table of the program folder opens on its file with its starting index.
  for (TablaDatos* tabla : modulo->Tablas()) {
    // Tables of the template and department databases are passed over here, and so is
    // TablaConfGen.
    if (&tabla->BaseDatos() != &modulo->Database || tabla == &modulo->TablaConfGen) continue;
    ASSERT_TRUE(tabla->Abrir().ok) << tabla->Archivo();
    EXPECT_EQ(tabla->indexName(), tabla->IndiceInicial());
  }
}

TEST_F(ModuloDatosTest, TemplateAndDepartmentFoldersAreFoundInAnyLetterCase) {
  // The module is taken down before its folders are replaced, and a new one is built afterwards
  // because the paths are settled on construction.
  modulo.reset();
  std::filesystem::remove_all(programa.Ruta("plantillas"));
  std::filesystem::create_directories(programa.Ruta("PLANTILLAS/General"));
  std::filesystem::create_directories(programa.Ruta("departamentos"));
  modulo = std::make_unique<TDataMod>();
  EXPECT_EQ(modulo->DatabasePlanti.path(), programa.Ruta("PLANTILLAS/General"));
  EXPECT_EQ(modulo->DatabaseDepart.path(), programa.Ruta("departamentos"));
}

TEST_F(ModuloDatosTest, NestedGuardsPutBackTheOuterValue) {
  {
    // A guard restores the value it found and not zero, so the end of the inner one leaves the
    // flag at 1 for the outer one.
    BanderaTemporal exterior(modulo->SinRefresco, 1);
    {
      BanderaTemporal interior(modulo->SinRefresco, 1);
      EXPECT_EQ(modulo->SinRefresco, 1);
    }
    EXPECT_EQ(modulo->SinRefresco, 1);
  }
  EXPECT_EQ(modulo->SinRefresco, 0);
}

// ---- new rows ----

TEST_F(ModuloDatosTest, NewTeachersAreNumberedTenApartWithDefaultsAndEnterTheModelAtOnce) {
  TablaDatos& prof = modulo->TablaProf;
  ASSERT_TRUE(prof.Abrir().ok);
  // The append fires the new-record event, which fills the row, takes a model record and posts.
  // That is why the cursor is already browsing when the call returns.
  ASSERT_TRUE(prof.append());
  EXPECT_EQ(prof.state(), dbf::CursorState::Browse);  // posted by the event
  EXPECT_EQ(prof.fieldAsInt("N"), 10);
  EXPECT_EQ(prof.fieldAsString("ABREV"), "10");
  EXPECT_EQ(prof.fieldAsInt("ID"), 0);
  EXPECT_EQ(prof.fieldAsInt("MAXHDIA"), 5);
  EXPECT_EQ(prof.fieldAsInt("MINHDIA"), 2);
  // The weekly grid is spread over two fields of 200 characters each, and a new row has both
  // filled with dots.
  EXPECT_EQ(prof.fieldAsString("CUAD1"), std::string(200, '.'));
  EXPECT_EQ(prof.fieldAsString("CUAD2"), std::string(200, '.'));
  EXPECT_EQ(Profes[0].ID, 0);
  EXPECT_EQ(Profes[0].N, 10);
  EXPECT_STREQ(Profes[0].ABREV, "10");
  EXPECT_EQ(NumProfes, 1);
  EXPECT_EQ(modulo->AltaEnCurso, -1);
  EXPECT_EQ(DatosModificados, 1);
  EXPECT_EQ(RegistrosModificados, 1);

  ASSERT_TRUE(prof.append());
  EXPECT_EQ(prof.fieldAsInt("N"), 20);
  EXPECT_EQ(prof.fieldAsInt("ID"), 1);
  EXPECT_EQ(prof.recordCount(), 2);

  // The number follows the largest N in use, not the row count; the slot is
  // the first free one.
  ASSERT_TRUE(prof.setIndex("N"));
  // The search works on the current index, so the order by N is chosen first. With row 10 gone the
  // largest number is still 20, so the new row gets 30, while its slot is the freed 0.
  ASSERT_TRUE(prof.findKey("10"));
  ASSERT_TRUE(prof.deleteRecord());
  ASSERT_TRUE(prof.append());
  EXPECT_EQ(prof.fieldAsInt("N"), 30);
  EXPECT_EQ(prof.fieldAsInt("ID"), 0);
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(ModuloDatosTest, NewGroupsAndRoomsGetNoStudentsAndTheirOwnNumbering) {
  ASSERT_TRUE(modulo->TablaGrup.Abrir().ok);
  ASSERT_TRUE(modulo->TablaGrup.append());
  EXPECT_EQ(modulo->TablaGrup.fieldAsInt("N"), 10);
  EXPECT_EQ(modulo->TablaGrup.fieldAsInt("MAXALUM"), 0);
  EXPECT_EQ(Grupos[0].ID, 0);
  EXPECT_EQ(NumGrupos, 1);
  // This room is put in the model alone and the table stays empty. The new row still gets 50 and
  // slot 1, so both come from the model and not from the rows.
  UsarEntidad(Aulas, NumAulas, 0, "A1", 40);
  ASSERT_TRUE(modulo->TablaAula.Abrir().ok);
  ASSERT_TRUE(modulo->TablaAula.append());
  EXPECT_EQ(modulo->TablaAula.fieldAsInt("N"), 50);
  EXPECT_EQ(modulo->TablaAula.fieldAsInt("ID"), 1);
  EXPECT_EQ(NumAulas, 2);
}

TEST_F(ModuloDatosTest, WhileTheProgramFillsATableNewRowsAreLeftAlone) {
  ASSERT_TRUE(modulo->TablaProf.Abrir().ok);
  BanderaTemporal cargando(modulo->CargandoDatos, 1);
  ASSERT_TRUE(modulo->TablaProf.append());
  // With the flag raised the event does nothing: the row is still being inserted, its number is
  // blank and no model record has been taken.
  EXPECT_EQ(modulo->TablaProf.state(), dbf::CursorState::Insert);
  EXPECT_TRUE(modulo->TablaProf.isBlank("N"));
  EXPECT_EQ(Profes[0].ID, SIN_VALOR);
}

TEST_F(ModuloDatosTest, NewNamesAreRefusedSilentlyWhileForbidden) {
  // Forbidding new names covers the subject names as well as the teachers; in both tables append
  // answers false and shows no message.
  NoNuevosNombres = 1;
  ASSERT_TRUE(modulo->TablaProf.Abrir().ok);
  EXPECT_FALSE(modulo->TablaProf.append());
  ASSERT_TRUE(modulo->TablaNomAsg.Abrir().ok);
  EXPECT_FALSE(modulo->TablaNomAsg.append());
  EXPECT_EQ(modulo->TablaProf.recordCount(), 0);
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(ModuloDatosTest, AFullModelTellsThePlannerInsteadOfDroppingTheRowSilently) {
  // Each slot is marked as used, so the search for a free one must fail.
  for (int i = 0; i < CapProfes; ++i) Profes[i].ID = i;
  NumProfes = CapProfes;
  ASSERT_TRUE(modulo->TablaProf.Abrir().ok);
  EXPECT_FALSE(modulo->TablaProf.append());
  EXPECT_EQ(modulo->TablaProf.recordCount(), 0);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("MEMORIA INSUFICIENTE"), std::string::npos);
  // A failed append also has to put the slot in progress back to rest, or the next new row would
  // find it set.
  EXPECT_EQ(modulo->AltaEnCurso, -1);
}

// A table that cannot grow (a full disk): a new row the event posts at once
// is given up with the reason told, and the model takes no record for it.
TEST_F(ModuloDatosTest, ANewRowTheTableCannotTakeIsToldAndTakesNoRecord) {
  struct Caso {
    TablaDatos* tabla;
    // Points at the model's counter for that table, so the loop can check the same rules for both.
    const int* cuenta;
  };
  for (const Caso caso :
       {Caso{&modulo->TablaProf, &NumProfes}, Caso{&modulo->TablaAsigDepart, &NumAsigDepart}}) {
    TablaDatos& tabla = *caso.tabla;
    SCOPED_TRACE(tabla.Archivo());
    ASSERT_TRUE(tabla.Abrir().ok);
    const auto tamano = std::filesystem::file_size(modulo->Database.tablePath(tabla.Archivo()));
    const std::size_t avisos = pantalla.messages().size();
    {
      // The limit is one byte below the present size of the file, so the table cannot grow. It is
      // lifted at the end of the block, before the state is examined.
      prueba::DiscoLleno lleno(tamano - 1);
      EXPECT_FALSE(tabla.append());
    }
    // The row has been given up completely: the cursor is not left in the middle of an insertion
    // and no row was counted.
    EXPECT_EQ(tabla.state(), dbf::CursorState::Browse);
    EXPECT_EQ(tabla.recordCount(), 0);
    EXPECT_EQ(*caso.cuenta, 0);
    EXPECT_EQ(modulo->AltaEnCurso, -1);
    ASSERT_EQ(pantalla.messages().size(), avisos + 1);
    const ShownMessage& aviso = pantalla.messages().back();
    EXPECT_NE(aviso.text.find("No se ha podido escribir en la tabla " + tabla.tableName()),
              std::string::npos)
        << aviso.text;
    EXPECT_EQ(aviso.icon, Icon::Error);

    // With room on the disk again the same row is taken.
    ASSERT_TRUE(tabla.append());
    // The count goes from 0 to 1, so the failed attempt left no slot taken behind it.
    EXPECT_EQ(*caso.cuenta, 1);
    // The department table goes back to editing after the post, so the edit is dropped before the
    // next case.
    tabla.cancel();
  }
}

TEST_F(ModuloDatosTest, NewSubjectNamesTakeThePaletteByTheirRowNumber) {
  TablaDatos& nomAsg = modulo->TablaNomAsg;
  // Twenty-two rows are loaded, so the next one is number 23 and the palette starts again: 23 gets
  // colour 0 and, further down, 24 gets colour 1. The loaded rows take no model record, which is
  // why the new row still gets slot 0.
  for (int i = 1; i <= 22; ++i)
    FilaCargada(nomAsg, {{"N", std::to_string(i)}, {"ABREV", "S" + std::to_string(i)}});
  ASSERT_TRUE(nomAsg.append());
  EXPECT_EQ(nomAsg.fieldAsInt("N"), 23);
  EXPECT_EQ(modulo->NumeroNuevo, 23);
  EXPECT_EQ(nomAsg.fieldAsString("COLORFONDO"), std::to_string(PaletaColores[0]));
  EXPECT_EQ(nomAsg.fieldAsInt("ESTILOFOND"), 4);
  EXPECT_EQ(nomAsg.fieldAsString("COLORFUENT"), "0");
  EXPECT_EQ(nomAsg.fieldAsInt("POND"), 1);
  EXPECT_EQ(nomAsg.fieldAsInt("ID"), 0);
  EXPECT_EQ(modulo->AltaEnCurso, -1);  // back at rest once the row is filled
  EXPECT_EQ(RegistrosModificados, 1);
  nomAsg.setFieldString("ABREV", "NUEVA");
  ASSERT_TRUE(nomAsg.post());
  ASSERT_TRUE(nomAsg.append());
  EXPECT_EQ(nomAsg.fieldAsString("COLORFONDO"), std::to_string(PaletaColores[1]));
}

TEST_F(ModuloDatosTest, ANewLineTakesTheAssignmentPagesFilters) {
  TablaDatos& asig = modulo->TablaAsig;
  ASSERT_TRUE(asig.Abrir().ok);
  // The filters are set before the append because the new-record event reads them while it fills
  // the row. A filter left empty leaves its field empty.
  datos.filtros.asignatura = "MAT";
  datos.filtros.aula = "A1";
  ASSERT_TRUE(asig.append());
  EXPECT_EQ(asig.fieldAsString("ASIG"), "MAT");
  EXPECT_EQ(asig.fieldAsString("AULA0"), "A1");
  EXPECT_EQ(asig.fieldAsString("PROF"), "");
  EXPECT_EQ(asig.fieldAsInt("N"), 1);
  EXPECT_EQ(asig.fieldAsInt("ID"), 0);
  EXPECT_EQ(modulo->AltaEnCurso, -1);
  // The row was not posted, so cancelling removes it and the second half starts from an empty
  // table.
  asig.cancel();

  datos.filtros = {};
  // A filter of spaces alone counts as no filter, and the subject then gets its placeholder, a
  // dot.
  datos.filtros.asignatura = "   ";
  ASSERT_TRUE(asig.append());
  EXPECT_EQ(asig.fieldAsString("ASIG"), ".");
}

// The index switch of the new-record event stores the new row at once; its
// line record is claimed with it, so two new rows never share one record.
TEST_F(ModuloDatosTest, NewLineRowsStoredAtOnceClaimTheirRecords) {
  FilaCargada(modulo->TablaAsig, {{"N", "1"}, {"ID", "0"}, {"ASIG", "MAT"}});
  UsarLinea(0, SIN_VALOR, SIN_VALOR);
  TablaDatos& asig = modulo->TablaAsig;
  for (int esperado : {1, 2}) {
    ASSERT_TRUE(asig.append());
    EXPECT_EQ(asig.state(), dbf::CursorState::Browse);
    EXPECT_EQ(asig.fieldAsInt("ID"), esperado);
    EXPECT_EQ(Lineas[esperado].ID, esperado);
  }
  EXPECT_EQ(NumLineas, 3);
  EXPECT_EQ(asig.recordCount(), 3);

  // The sub-grid's table draws on the same line records: with 0, 1 and 2 taken, its new row gets
  // 3.
  datos.pagina = PaginaMarco::Profes;
  TablaDatos& estruct = modulo->TablaAsigEstruct;
  ASSERT_TRUE(estruct.Abrir().ok);
  ASSERT_TRUE(estruct.append());
  EXPECT_EQ(estruct.fieldAsInt("ID"), 3);
  EXPECT_EQ(Lineas[3].ID, 3);
}

TEST_F(ModuloDatosTest, AConnectionFilterFillsTheFlexibleOrTheNormalConnection) {
  // Connection 5 is made flexible, so the filter "5" has to fill NCONFLEX; 7 keeps its normal kind
  // and goes to NCON.
  Conexiones[5].TipoConexion = 1;
  TablaDatos& asig = modulo->TablaAsig;
  ASSERT_TRUE(asig.Abrir().ok);
  struct Caso {
    const char* filtro;
    const char* ncon;
    const char* nconflex;
  };
  // The last four filters fill neither field: a number beyond the connections, zero, a text that
  // does not start with a digit and a negative number.
  const Caso casos[] = {{"5", "", "5"}, {"7", "7", ""}, {"1000", "", ""},
                        {"0", "", ""},  {"x5", "", ""}, {"-3", "", ""}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.filtro);
    datos.filtros.conexion = caso.filtro;
    ASSERT_TRUE(asig.append());  // a text that is no number adds the row all the same
    EXPECT_EQ(asig.fieldAsString("NCON"), caso.ncon);
    EXPECT_EQ(asig.fieldAsString("NCONFLEX"), caso.nconflex);
    asig.cancel();
  }
}

TEST_F(ModuloDatosTest, ASubGridLineOnTheRoomsPageTakesTheCurrentRoom) {
  // The helper leaves the cursor on the row it posted, which makes this the current room that the
  // sub-grid line takes.
  FilaCargada(modulo->TablaAula, {{"N", "10"}, {"ID", "0"}, {"ABREV", "*"}});
  datos.pagina = PaginaMarco::Aulas;
  // A number left over from something else; the new line must not use it.
  modulo->NumeroNuevo = 7;
  TablaDatos& estruct = modulo->TablaAsigEstruct;
  ASSERT_TRUE(estruct.Abrir().ok);
  ASSERT_TRUE(estruct.append());
  EXPECT_EQ(estruct.fieldAsString("AULA0"), "*");
  // The asterisk is the undetermined room, so the numeric field gets the matching constant and not
  // a room index.
  EXPECT_EQ(estruct.fieldAsInt("AULAN"), INDETERMINADO);
  EXPECT_EQ(estruct.fieldAsInt("N"), 1) << "the number it gets in the sub-grid, not the one left";
  EXPECT_EQ(estruct.fieldAsString("ASIG"), ".");
  EXPECT_EQ(estruct.indexName(), "N");
  EXPECT_EQ(modulo->AltaEnCurso, -1);
}

TEST_F(ModuloDatosTest, ASubGridLineOnTheConnectionsPageFollowsTheConnectionsKind) {
  // The abbreviation "005" stands for connection 5 of the model, while the line stores the text
  // with its zeros.
  FilaCargada(modulo->TablaConex, {{"ABREV", "005"}});
  datos.pagina = PaginaMarco::Conex;
  TablaDatos& estruct = modulo->TablaAsigEstruct;
  ASSERT_TRUE(estruct.Abrir().ok);
  ASSERT_NE(Conexiones, nullptr);
  // The page's label is in the language of the file; the model's kind decides.
  Conexiones[5].TipoConexion = 1;
  datos.etiquetaFlexible = "Flexibel";
  ASSERT_TRUE(estruct.append());
  EXPECT_EQ(estruct.fieldAsString("NCONFLEX"), "005");
  EXPECT_EQ(estruct.fieldAsString("NCON"), "");
  // The second half turns both round: the kind is now normal while the label says flexible, and
  // the number goes to NCON.
  Conexiones[5].TipoConexion = 0;
  datos.etiquetaFlexible = "Flexible";
  ASSERT_TRUE(estruct.append());
  EXPECT_EQ(estruct.fieldAsString("NCON"), "005");
  EXPECT_EQ(estruct.fieldAsString("NCONFLEX"), "");
}

TEST_F(ModuloDatosTest, NewTeacherSubjectAndDepartmentLines) {
  ASSERT_TRUE(modulo->TablaAsigProf.Abrir().ok);
  ASSERT_TRUE(modulo->TablaAsigProf.append());
  EXPECT_EQ(modulo->TablaAsigProf.fieldAsInt("N"), 1);
  EXPECT_EQ(modulo->TablaAsigProf.fieldAsString("ASIG"), ".");
  EXPECT_EQ(modulo->AltaEnCurso, -1);

  // This becomes the current department, whose name the new line copies.
  FilaCargada(modulo->TablaDepart, {{"DEP", "CIENCIAS"}});
  TablaDatos& depart = modulo->TablaAsigDepart;
  ASSERT_TRUE(depart.Abrir().ok);
  modulo->NumeroNuevo = 0;
  ASSERT_TRUE(depart.append());
  EXPECT_EQ(depart.state(), dbf::CursorState::Edit);  // posted, then back in edit
  EXPECT_EQ(depart.recordCount(), 1);
  EXPECT_EQ(depart.fieldAsInt("N"), 1);
  EXPECT_TRUE(depart.fieldAsBool("MARCA"));
  EXPECT_EQ(depart.fieldAsString("DEPART"), "CIENCIAS");
  EXPECT_EQ(depart.fieldAsInt("ID"), 0);
  // The posted row holds its record, so the next new row gets another one.
  EXPECT_EQ(AsigDeparts[0].ID, 0);
  EXPECT_EQ(NumAsigDepart, 1);
  // The row had been posted before it went back to editing, so cancelling gives up the edit and
  // not the row; the count reaches 2 after the next append.
  depart.cancel();
  ASSERT_TRUE(depart.append());
  EXPECT_EQ(depart.fieldAsInt("ID"), 1);
  EXPECT_EQ(depart.recordCount(), 2);
}

// ---- deletions ----

TEST_F(ModuloDatosTest, DeletingATeacherNothingUsesAsksNothingAndFreesTheRecord) {
  ASSERT_TRUE(modulo->TablaProf.Abrir().ok);
  ASSERT_TRUE(modulo->TablaProf.append());
  ASSERT_TRUE(modulo->TablaProf.append());
  // The two appends have already set these marks, so they are cleared to show that the deletion
  // sets them by itself.
  DatosModificados = RegistrosModificados = 0;
  ASSERT_TRUE(modulo->TablaProf.deleteRecord());  // the second, slot 1
  EXPECT_EQ(Profes[1].ID, SIN_VALOR);
  // The freed record gets an empty grid again, so a teacher who takes the slot later does not
  // inherit the old hours.
  EXPECT_EQ(std::string(Profes[1].Cuadricula, CELDAS_SEMANA), std::string(CELDAS_SEMANA, '.'));
  EXPECT_EQ(NumProfes, 1);
  EXPECT_EQ(DatosModificados, 1);
  EXPECT_EQ(RegistrosModificados, 1);
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(ModuloDatosTest, DeletingATeacherKeptOnlyAsASavedChoiceAsksAndNoChangesNothing) {
  UsarEntidad(Profes, NumProfes, 1, "LUIS", 20);
  FilaCargada(modulo->TablaProf, {{"N", "20"}, {"ID", "1"}, {"ABREV", "LUIS"}});
  // The saved choice of a session is the sole use of this teacher: no line names him and nothing
  // is placed. That is enough for the question to be asked.
  SesionesHorario[0].ProfElegidoGuardado = 1;

  // The answer is queued before the deletion, because the question is asked while deleteRecord
  // runs.
  pantalla.expectMessage(kPreguntaEnUso, Answer::No);
  EXPECT_FALSE(modulo->TablaProf.deleteRecord());
  EXPECT_EQ(modulo->TablaProf.recordCount(), 1);
  EXPECT_EQ(Profes[1].ID, 1);
  EXPECT_EQ(SesionesHorario[0].ProfElegidoGuardado, 1);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_EQ(pantalla.messages()[0].caption, "Atenci\xF3n");
  EXPECT_EQ(pantalla.messages()[0].buttons, Buttons::YesNo);

  pantalla.expectMessage(kPreguntaEnUso, Answer::Yes);
  EXPECT_TRUE(modulo->TablaProf.deleteRecord());
  EXPECT_EQ(modulo->TablaProf.recordCount(), 0);
  EXPECT_EQ(Profes[1].ID, SIN_VALOR);
  // The count was 2 because the teacher sat in slot 1. It drops straight to 0, since slot 0 was
  // not in use either.
  EXPECT_EQ(NumProfes, 0);
  EXPECT_EQ(SesionesHorario[0].ProfElegidoGuardado, SIN_VALOR);
}

TEST_F(ModuloDatosTest, YesCutsTheTeacherOutOfLinesTeacherSubjectLinesAndTheTimetable) {
  UsarEntidad(Profes, NumProfes, 0, "ANA", 10);
  UsarEntidad(Grupos, NumGrupos, 0, "1A", 10);
  UsarLinea(0, 0, 0);
  AsigProfs[0].ID = 0;
  // The teacher is put in the fourth place of the line, so the removal has to search beyond the
  // first one.
  std::strcpy(AsigProfs[0].PR[3], "ANA");
  AsigProfs[0].IdsProf[3] = 0;
  NumAsigProf = 1;
  ASSERT_EQ(SesionColocada(0, 0, 0, 0, 4), 1);
  // An occupied cell holds the index of its session, here 0; a free one holds -1.
  ASSERT_EQ(Profes[0].Ocupacion[4], 0);
  FilaCargada(modulo->TablaProf, {{"N", "10"}, {"ID", "0"}, {"ABREV", "ANA"}});

  pantalla.expectMessage(kPreguntaEnUso, Answer::Yes);
  ASSERT_TRUE(modulo->TablaProf.deleteRecord());
  EXPECT_STREQ(Lineas[0].PROF, "");
  EXPECT_EQ(Lineas[0].IdProf, SIN_VALOR);
  EXPECT_STREQ(AsigProfs[0].PR[3], "");
  EXPECT_EQ(AsigProfs[0].IdsProf[3], SIN_VALOR);
  EXPECT_EQ(SesionesHorario[0].Prof, SIN_VALOR);
  // The session is taken off the timetable and not just stripped of its teacher, so the cell of
  // the group is freed too.
  EXPECT_EQ(SesionesHorario[0].Celda, -1);
  EXPECT_EQ(Grupos[0].Ocupacion[4], -1);
  // The assignment table was rebuilt from the model and the sub-grid reopened.
  ASSERT_TRUE(modulo->TablaAsig.isOpen());
  EXPECT_TRUE(modulo->TablaAsigEstruct.isOpen());
  // The single row comes from the line in the model, already without the teacher but still with
  // its group.
  ASSERT_EQ(modulo->TablaAsig.recordCount(), 1);
  modulo->TablaAsig.first();
  EXPECT_EQ(modulo->TablaAsig.fieldAsString("PROF"), "");
  EXPECT_EQ(modulo->TablaAsig.fieldAsString("GRUP"), "1A");
  ASSERT_TRUE(modulo->TablaAsigProf.isOpen());
  EXPECT_EQ(modulo->TablaAsigProf.recordCount(), 1);
  EXPECT_EQ(modulo->CargandoDatos, 0);
}

TEST_F(ModuloDatosTest, TheUndeterminedTeacherAndRoomRowsCannotBeDeleted) {
  // Both helpers leave the cursor on the row they wrote, so the deletions below are aimed at the
  // asterisk rows. They are refused without a question.
  FilaCargada(modulo->TablaProf, {{"N", "10"}, {"ID", "0"}, {"ABREV", "*"}});
  FilaCargada(modulo->TablaAula, {{"N", "10"}, {"ID", "0"}, {"ABREV", "*"}});
  EXPECT_FALSE(modulo->TablaProf.deleteRecord());
  EXPECT_FALSE(modulo->TablaAula.deleteRecord());
  EXPECT_EQ(modulo->TablaProf.recordCount(), 1);
  EXPECT_TRUE(pantalla.messages().empty());
}

TEST_F(ModuloDatosTest, DeletingALineUnplacesItsSessionsAndRecountsTheLines) {
  UsarEntidad(Profes, NumProfes, 0, "ANA", 10);
  UsarEntidad(Grupos, NumGrupos, 0, "1A", 10);
  UsarLinea(0, 0, 0);
  UsarLinea(3, 0, 0);
  ASSERT_EQ(SesionColocada(0, 3, 0, 0, 6), 1);
  // Fills the assignment table from the model, so both lines have a row before one of them is
  // deleted.
  datos.CargarTablaAsig();
  TablaDatos& asig = modulo->TablaAsig;
  // The search key is the line's ID, so that index has to be the current one.
  ASSERT_TRUE(asig.setIndex("ID"));
  ASSERT_TRUE(asig.findKey("3"));
  ASSERT_TRUE(asig.deleteRecord());
  EXPECT_EQ(Lineas[3].ID, SIN_VALOR);
  EXPECT_EQ(Lineas[3].NCON, SIN_VALOR);
  EXPECT_EQ(NumLineas, 1);
  // A new line reusing the record finds no placed session of the old one.
  EXPECT_EQ(SesionesHorario[0].Celda, -1);
  // The session started at cell 6 and lasts two, so the teacher is checked at the first cell and
  // the group at the second: both records are cleared over the whole length.
  EXPECT_EQ(Profes[0].Ocupacion[6], -1);
  EXPECT_EQ(Grupos[0].Ocupacion[7], -1);
  EXPECT_EQ(DatosModificados, 1);
}

// The placement depends on teachers and groups, not on the subject's name, so the sessions can
// stay where they are; nothing is asked either.
TEST_F(ModuloDatosTest, DeletingASubjectNameReplacesItByADashAndKeepsThePlacement) {
  NomAsignaturas[2].ID = 2;
  std::strcpy(NomAsignaturas[2].ABREV, "MAT");
  NumNomAsig = 3;
  UsarEntidad(Profes, NumProfes, 0, "ANA", 10);
  UsarEntidad(Grupos, NumGrupos, 0, "1A", 10);
  UsarLinea(0, 0, 0);
  Lineas[0].IdAsig = 2;
  std::strcpy(Lineas[0].ACTIV, "MAT");
  Lineas[0].IdActiv = 2;
  AsigProfs[0].ID = 0;
  std::strcpy(AsigProfs[0].ASIG, "MAT");
  AsigProfs[0].IdAsig = 2;
  NumAsigProf = 1;
  ASSERT_EQ(SesionColocada(0, 0, 0, 0, 2), 1);
  SesionesHorario[0].Asig = 2;
  FilaCargada(modulo->TablaNomAsg, {{"N", "1"}, {"ID", "2"}, {"ABREV", "MAT"}});

  ASSERT_TRUE(modulo->TablaNomAsg.deleteRecord());
  EXPECT_EQ(NomAsignaturas[2].ID, SIN_VALOR);
  // Slot 2 was the one name in use, so the count falls from 3 to 0 and not to 2.
  EXPECT_EQ(NumNomAsig, 0);
  // The text becomes a dash while the index loses its value, in the lines and in the
  // teacher-subject lines alike.
  EXPECT_STREQ(Lineas[0].ASIG, "-");
  EXPECT_STREQ(Lineas[0].ACTIV, "-");
  EXPECT_EQ(Lineas[0].IdAsig, SIN_VALOR);
  EXPECT_STREQ(AsigProfs[0].ASIG, "-");
  EXPECT_EQ(SesionesHorario[0].Asig, SIN_VALOR);
  EXPECT_EQ(SesionesHorario[0].Celda, 2);
  modulo->TablaAsig.first();
  EXPECT_EQ(modulo->TablaAsig.fieldAsString("ASIG"), "-");
}

TEST_F(ModuloDatosTest, DeletingTeacherSubjectAndDepartmentLinesFreesTheirRecords) {
  // The record sits alone in slot 4, so freeing it takes the count from 5 to 0. For the department
  // lines below slot 0 stays in use, and the count goes from 2 to 1.
  AsigProfs[4].ID = 4;
  NumAsigProf = 5;
  FilaCargada(modulo->TablaAsigProf, {{"N", "1"}, {"ID", "4"}});
  ASSERT_TRUE(modulo->TablaAsigProf.deleteRecord());
  EXPECT_EQ(AsigProfs[4].ID, SIN_VALOR);
  // The last place of the teacher list is checked, so the clearing has to cover the whole array
  // and not just its start.
  EXPECT_EQ(AsigProfs[4].IdsProf[9], SIN_VALOR);
  EXPECT_EQ(NumAsigProf, 0);

  AsigDeparts[0].ID = 0;
  AsigDeparts[1].ID = 1;
  NumAsigDepart = 2;
  FilaCargada(modulo->TablaAsigDepart, {{"N", "2"}, {"ID", "1"}});
  ASSERT_TRUE(modulo->TablaAsigDepart.deleteRecord());
  EXPECT_EQ(AsigDeparts[1].ID, SIN_VALOR);
  EXPECT_EQ(NumAsigDepart, 1);
}

// ---- templates ----

TEST_F(ModuloDatosTest, ARepeatedCourseIsRefusedOnInsertButAnEditIsAccepted) {
  TablaDatos& cursos = modulo->TablaNivCurPl;
  ASSERT_TRUE(cursos.Abrir().ok);
  // Returns the result of the post. After a refusal the row is still being inserted, so the caller
  // has to cancel it before adding another.
  auto nuevo = [&](const char* nivel, const char* curso) {
    EXPECT_TRUE(cursos.append());
    cursos.setFieldString("NIVEL", nivel);
    cursos.setFieldString("CURSO", curso);
    return cursos.post();
  };
  ASSERT_TRUE(nuevo("ESO", "1"));
  // The key was not set by the caller: posting joins level and course, "ESO" and "1", into "ESO1".
  EXPECT_EQ(cursos.fieldAsString("NIVCUR"), "ESO1");
  EXPECT_FALSE(nuevo("ESO", "1"));
  EXPECT_EQ(cursos.state(), dbf::CursorState::Insert);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_EQ(pantalla.messages()[0].text, "Este curso ya existe.");
  cursos.cancel();
  // A second course is added and then edited into "ESO1", which already exists. The post succeeds
  // without a new message, because the check for repeats applies to insertions.
  ASSERT_TRUE(nuevo("ESO", "2"));
  ASSERT_TRUE(cursos.edit());
  cursos.setFieldString("CURSO", "1");
  EXPECT_TRUE(cursos.post());
  EXPECT_EQ(pantalla.messages().size(), 1u);
}

TEST_F(ModuloDatosTest, ASubjectMayRepeatInAnotherCourseButNotInItsOwnEvenWithQuotes) {
  TablaDatos& cursos = modulo->TablaNivCurPl;
  FilaCargada(cursos, {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
  // The quote is part of the key, so looking for repeats must treat it as plain text.
  FilaCargada(cursos, {{"NIVCUR", "O'B1"}, {"NIVEL", "O'B"}, {"CURSO", "1"}});
  TablaDatos& asignaturas = modulo->TablaAsigCurPl;
  ASSERT_TRUE(asignaturas.Abrir().ok);
  auto nueva = [&](const char* abrev) {
    EXPECT_TRUE(asignaturas.append());
    asignaturas.setFieldString("ABREV", abrev);
    const bool aceptada = asignaturas.post();
    // A refused row would stay in insertion, so it is dropped here to leave the table ready for
    // the next append.
    if (!aceptada) asignaturas.cancel();
    return aceptada;
  };
  // The course is not written by the caller: the new subject takes the key of the current course
  // row, so moving that cursor changes the course being filled.
  ASSERT_TRUE(cursos.findKey("ESO1"));
  // The template tables use this value as it stands for the number of the new row.
  modulo->NumeroNuevo = 3;
  EXPECT_TRUE(nueva("MAT"));
  EXPECT_EQ(asignaturas.fieldAsString("NIVCUR"), "ESO1");
  EXPECT_EQ(asignaturas.fieldAsInt("N"), 3);
  EXPECT_FALSE(nueva("MAT"));
  ASSERT_TRUE(cursos.findKey("O'B1"));
  EXPECT_TRUE(nueva("MAT"));
  EXPECT_FALSE(nueva("MAT"));
  EXPECT_EQ(pantalla.messages().size(), 2u);
}

TEST_F(ModuloDatosTest, TemplateSubjectNamesAreUniqueAndColouredByTheirNumber) {
  TablaDatos& nombres = modulo->TablaNomAsgPl;
  ASSERT_TRUE(nombres.Abrir().ok);
  // Number 24 gives palette entry 1, the same as for the school's own subject names: (24 - 1)
  // modulo 22.
  modulo->NumeroNuevo = 24;
  ASSERT_TRUE(nombres.append());
  EXPECT_EQ(nombres.fieldAsInt("N"), 24);
  EXPECT_EQ(nombres.fieldAsString("COLORFONDO"), std::to_string(PaletaColores[1]));
  nombres.setFieldString("ABREV", "LEN");
  ASSERT_TRUE(nombres.post());
  ASSERT_TRUE(nombres.append());
  nombres.setFieldString("ABREV", "LEN");
  EXPECT_FALSE(nombres.post());
  EXPECT_EQ(pantalla.messages().size(), 1u);
}

// ---- errors table and emptying ----

TEST_F(ModuloDatosTest, ErrorRowsAreAppendedInOrderAndCutToTheirColumns) {
  // The writer works on the module's own table, so the rows can be read back below through the
  // same cursor.
  TablaErroresDbf escritor(modulo->TablaErrores, modulo->Database);
  // The trailing space is gone when the text is read back, while the -1 of a message without a
  // line is kept as a number.
  escritor.anadir("EN GRUPOS: ", "GRUPOS", -1, -1);
  // Both texts are longer than their columns: 150 characters are cut to 100, and the 23 of the
  // table name to 20, which ends it in "CO".
  escritor.anadir(std::string(150, 'x').c_str(), "ASIGNATURAS-Y-MAS-COSAS", 4, 2);
  ASSERT_EQ(escritor.ultimoError(), "");
  TablaDatos& errores = modulo->TablaErrores;
  ASSERT_EQ(errores.recordCount(), 2);
  errores.first();
  EXPECT_EQ(errores.fieldAsString("TEXTO"), "EN GRUPOS:");
  EXPECT_EQ(errores.fieldAsInt("LINEA"), -1);
  errores.next();
  EXPECT_EQ(errores.fieldAsString("TEXTO"), std::string(100, 'x'));
  EXPECT_EQ(errores.fieldAsString("TABLA"), "ASIGNATURAS-Y-MAS-CO");
  EXPECT_EQ(errores.fieldAsInt("LINEA"), 4);
  EXPECT_EQ(errores.fieldAsInt("ITEM"), 2);

  // The table is closed before it is emptied and opened again to count its rows; an empty text
  // from VaciarTabla means success.
  errores.Cerrar();
  EXPECT_EQ(modulo->VaciarTabla(errores), "");
  ASSERT_TRUE(errores.Abrir().ok);
  EXPECT_EQ(errores.recordCount(), 0);
}

}  // namespace
}  // namespace zel
