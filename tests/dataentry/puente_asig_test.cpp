/*
 * Tests the bridge between the assignment lines in Lineas and asig.dbf. CargarTablaAsig rewrites
 * the table from the model, LeerRegistroAsig reads one row into its line and writes the normalised
 * values back, and LeerTablaAsig rebuilds the lines from all rows. A row and its line are matched
 * by ID, while the sort columns hold the entities' numbers N. The later tests cover failure: a
 * table that cannot be re-created or cannot grow must not cost the model its lines.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dataentry/DatosSinVentana.h"
#include "dataentry/PuenteAsig.h"
#include "generation/Generar.h"
#include "generation/GenerarParametros.h"
#include "model/Modelo.h"
#include "storage/EventosModelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

// Adds a small school and a helper that edits one row and parses it; each test creates its own
// builder.
class PuenteAsigTest : public MarcoPrueba {
 protected:
  // A school with teachers P1 (N 10) and P2 (N 20), group 1A (N 30), rooms
  // B1 (N 40) and B2 (N 50), subjects MAT and TUT.
  void Escuela(ConstructorEscuela& e) {
    e.asignatura("MAT");
    e.asignatura("TUT");
    e.profesor("P1");
    e.profesor("P2");
    e.grupo("1A");
    e.aula("B1");
    e.aula("B2");
    // The numbers differ from one another and from the array indices, so a column that received an
    // id, or another entity's number, fails the comparison.
    Profes[0].N = 10, Profes[1].N = 20, Grupos[0].N = 30, Aulas[0].N = 40, Aulas[1].N = 50;
  }

  // Writes the lines, then sets `campo` of line `id`'s row to `valor` and
  // reads the row back.
  void LeerFilaCon(int id, const std::vector<std::pair<std::string, std::string>>& campos) {
    // Rewrites the table first, so the edited row starts from the current line. Changes made
    // directly to Lineas must come before this call.
    ASSERT_TRUE(CargarTablaAsig());
    dbf::Cursor& tabla = M().TablaAsig;
    ASSERT_TRUE(IrAId(tabla, id));
    ASSERT_TRUE(tabla.edit());
    for (const auto& [campo, valor] : campos) tabla.setFieldString(campo, valor);
    ASSERT_TRUE(tabla.post());
    // The row has to be posted before it is parsed, and the cursor must still stand on it.
    LeerRegistroAsig(tabla, id);
  }
};

TEST_F(PuenteAsigTest, WriterNumbersRowsWithoutGapsAndSkipsFreeLines) {
  ConstructorEscuela e;
  Escuela(e);
  for (int i = 0; i < 4; ++i) e.linea("MAT", "1A", "P1", "B1", "2", "11");
  // Leaves a hole in the array. Row numbers N run on without a gap, 1 to 3, while the IDs 0, 1 and
  // 3 still name the slots.
  LiberarLinea(2);
  ASSERT_TRUE(CargarTablaAsig());
  dbf::Cursor& tabla = M().TablaAsig;
  ASSERT_TRUE(tabla.setIndex("N"));
  std::vector<std::pair<long long, long long>> filas;
  for (tabla.first(); !tabla.eof(); tabla.next())
    filas.emplace_back(tabla.fieldAsInt("N"), tabla.fieldAsInt("ID"));
  EXPECT_EQ(filas, (std::vector<std::pair<long long, long long>>{{1, 0}, {2, 1}, {3, 3}}));
  // The writer leaves the second view of the file closed and the main one open.
  EXPECT_FALSE(M().TablaAsigEstruct.isOpen());
  EXPECT_TRUE(tabla.isOpen());
}

TEST_F(PuenteAsigTest, WriterSortKeysAreTheEntitiesNumbers) {
  ConstructorEscuela e;
  Escuela(e);
  e.linea("MAT", "1A", "P2", "B2", "2", "11");
  e.linea("MAT", "1A", "*", "B1,B2", "2", "11");
  e.linea("MAT", "1A", "P9", "LAB*", "2", "11");
  e.linea("MAT", "1X", "P1", "ZZ", "2", "11");
  Lineas[0].NCON = 5;
  Lineas[1].NCON = 1000;  // out of range: an empty cell
  Lineas[2].NIVELCON = 21;
  Lineas[3].NIVELCON = 20;
  ASSERT_TRUE(CargarTablaAsig());
  dbf::Cursor& tabla = M().TablaAsig;
  // A single known room gives its number, here B2's 50. A list such as "B1,B2" or a pattern such
  // as "LAB*" gives INDETERMINADO, and an unknown name such as P9, 1X or ZZ gives SIN_VALOR. For
  // NIVELCON 20 is still written, and 21 becomes an empty cell.
  struct Caso {
    int id;
    long long profn, grupn, auln;
    const char *ncon, *nivelcon;
  } casos[] = {{0, 20, 30, 50, "005", ""},
               {1, INDETERMINADO, 30, INDETERMINADO, "", ""},
               {2, SIN_VALOR, 30, INDETERMINADO, "", ""},
               {3, 10, SIN_VALOR, SIN_VALOR, "", "20"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.id);
    ASSERT_TRUE(IrAId(tabla, caso.id));
    EXPECT_EQ(tabla.fieldAsInt("PROFN"), caso.profn);
    EXPECT_EQ(tabla.fieldAsInt("GRUPN"), caso.grupn);
    EXPECT_EQ(tabla.fieldAsInt("AULAN"), caso.auln);
    EXPECT_EQ(tabla.fieldAsString("NCON"), caso.ncon);
    EXPECT_EQ(tabla.fieldAsString("NIVELCON"), caso.nivelcon);
  }
}

TEST_F(PuenteAsigTest, RowParserCompactsRoomsAndResolvesTheRoom) {
  struct Caso {
    std::vector<std::string> aulas;  // AULA0 .. AULA4 as typed
    std::vector<std::string> compactas;
    int idAula;
    // Gaps between typed rooms are closed up, keeping their order. Two rooms or a pattern leave
    // the room undetermined, while an unknown name or no room leaves it without value. A lone B2
    // resolves to index 1 and number 50, whichever field it was typed in.
    long long aulan;
  } casos[] = {
      {{"", "B1", "", "B2", ""}, {"B1", "B2", "", "", ""}, INDETERMINADO, INDETERMINADO},
      {{"LAB*", "", "", "", ""}, {"LAB*", "", "", "", ""}, INDETERMINADO, INDETERMINADO},
      {{"", "", "ZZ", "", ""}, {"ZZ", "", "", "", ""}, SIN_VALOR, SIN_VALOR},
      {{"", "", "", "", ""}, {"", "", "", "", ""}, SIN_VALOR, SIN_VALOR},
      {{"", "", "", "B2", ""}, {"B2", "", "", "", ""}, 1, 50},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.aulas[1] + "/" + caso.aulas[2] + "/" + caso.aulas[3]);
    ConstructorEscuela e;
    Escuela(e);
    e.linea("MAT", "1A", "P1", "B1", "2", "11");
    std::vector<std::pair<std::string, std::string>> campos;
    // All five fields are set, blanks included, so that the B1 written from the builder does not
    // linger in AULA0.
    for (int k = 0; k < 5; ++k) campos.emplace_back("AULA" + std::to_string(k), caso.aulas[k]);
    LeerFilaCon(0, campos);
    const LineaAsig& linea = Lineas[0];
    const char* aulas[] = {linea.AULA0, linea.AULA1, linea.AULA2, linea.AULA3, linea.AULA4};
    dbf::Cursor& tabla = M().TablaAsig;
    // Compaction must reach both sides, or the row would disagree with its line until the next
    // rewrite.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(std::string(aulas[k]), caso.compactas[k]) << k;
      EXPECT_EQ(tabla.fieldAsString("AULA" + std::to_string(k)), caso.compactas[k]) << k;
    }
    EXPECT_EQ(linea.IdAula, caso.idAula);
    EXPECT_EQ(tabla.fieldAsInt("AULAN"), caso.aulan);
  }
}

TEST_F(PuenteAsigTest, RowParserTeacherAndNumberRules) {
  struct Caso {
    const char* campo;
    const char* valor;
    int esperado;      // the model's value
    // An asterisk counts as undetermined just when it comes first: "*X" does, "A*" is merely an
    // unknown name. Accepted connection numbers are padded to three digits in the row, and
    // rejected ones keep the typed text while the model gets SIN_VALOR.
    const char* fila;  // the row's text after the write-back
  } casos[] = {
      {"PROF", "*", INDETERMINADO, "*"}, {"PROF", "*X", INDETERMINADO, "*X"},
      {"PROF", "A*", SIN_VALOR, "A*"},   {"PROF", "P2", 1, "P2"},
      {"NCON", "5", 5, "005"},           {"NCON", "0", SIN_VALOR, "0"},
      {"NCON", "-5", SIN_VALOR, "-5"},   {"NCONFLEX", "12", 12, "012"},
      {"NIVELCON", "20", 20, "20"},      {"NIVELCON", "21", SIN_VALOR, "21"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.campo) + "=" + caso.valor);
    ConstructorEscuela e;
    Escuela(e);
    e.linea("MAT", "1A", "P1", "B1", "2", "11");
    LeerFilaCon(0, {{caso.campo, caso.valor}});
    const LineaAsig& linea = Lineas[0];
    const std::string campo = caso.campo;
    // Picks the model field that belongs to the edited column, so one table of cases can serve all
    // four rules.
    const int valor = campo == "PROF"       ? linea.IdProf
                      : campo == "NCON"     ? linea.NCON
                      : campo == "NCONFLEX" ? linea.NCONFLEX
                                            : linea.NIVELCON;
    EXPECT_EQ(valor, caso.esperado);
    dbf::Cursor& tabla = M().TablaAsig;
    if (campo != "NCON" || caso.esperado != SIN_VALOR) {
      EXPECT_EQ(tabla.fieldAsString(caso.campo), caso.fila);
    } else {
      // The typed text stays until the table is rewritten, which empties it.
      EXPECT_EQ(tabla.fieldAsString("NCON"), caso.fila);
      ASSERT_TRUE(CargarTablaAsig());
      ASSERT_TRUE(IrAId(M().TablaAsig, 0));
      EXPECT_EQ(M().TablaAsig.fieldAsString("NCON"), "");
    }
    if (campo == "PROF" && caso.esperado == INDETERMINADO) {
      EXPECT_EQ(tabla.fieldAsInt("PROFN"), INDETERMINADO);
    }
  }
}

TEST_F(PuenteAsigTest, WriteBackPutsTheTeachersNumberNotItsId) {
  ConstructorEscuela e;
  Escuela(e);
  e.linea("MAT", "1A", "P1", "B1", "2", "11");
  LeerFilaCon(0, {{"PROF", "P2"}, {"GRUP", "1A"}, {"AULA0", "B2"}});
  dbf::Cursor& tabla = M().TablaAsig;
  // P2 has index 1 and number 20, so an id written by mistake would show up here as 1.
  EXPECT_EQ(tabla.fieldAsInt("PROFN"), Profes[1].N);
  EXPECT_EQ(tabla.fieldAsInt("GRUPN"), Grupos[0].N);
  EXPECT_EQ(tabla.fieldAsInt("AULAN"), Aulas[1].N);
}

TEST_F(PuenteAsigTest, GridIsSplitOverCuad1AndCuad2AndNeverReadBack) {
  struct Caso {
    int dias, horas;
    // Expected lengths for days x hours x 2 cells. CUAD1 takes the first 200 and CUAD2 the rest: 5
    // x 6 x 2 = 60 fits in the first, and 7 x 20 x 2 = 280 splits into 200 and 80.
    std::size_t cuad1, cuad2;
  } casos[] = {{5, 6, 60, 0}, {5, 20, 200, 0}, {7, 20, 200, 80}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dias * caso.horas * 2);
    ConstructorEscuela e(caso.dias, caso.horas);
    Escuela(e);
    const int l = e.linea("MAT", "1A", "P1", "B1", "2", "11");
    // Fills the array to its full capacity, beyond the week of the smaller cases, to show that the
    // fields are sized by the days and hours in use.
    std::memset(Lineas[l].Cuadricula, '0', CELDAS_SEMANA);
    Lineas[l].Cuadricula[CELDAS_SEMANA - 1] = '1';
    ASSERT_TRUE(CargarTablaAsig());
    dbf::Cursor& tabla = M().TablaAsig;
    ASSERT_TRUE(IrAId(tabla, l));
    EXPECT_EQ(tabla.fieldAsString("CUAD1").size(), caso.cuad1);
    EXPECT_EQ(tabla.fieldAsString("CUAD2").size(), caso.cuad2);
    ASSERT_TRUE(tabla.edit());
    // Both columns are written for the table's sake but ignored when reading. The model must keep
    // its own '0' cells and its empty preference code despite the changed row.
    tabla.setFieldString("CUAD1", std::string(200, '9'));
    tabla.setFieldString("PREF", "Lx(1,3)");
    ASSERT_TRUE(tabla.post());
    LeerRegistroAsig(tabla, l);
    EXPECT_EQ(Lineas[l].Cuadricula[0], '0');
    EXPECT_EQ(Lineas[l].CodigoPref[0], 0);
  }
}

TEST_F(PuenteAsigTest, ReaderRebuildsEveryLineAndFreesLinesWithoutRow) {
  ConstructorEscuela e;
  Escuela(e);
  for (int i = 0; i < 3; ++i) e.linea("MAT", "1A", "P1", "B1", "2", "11");
  std::strcpy(Lineas[2].CodigoPref, "@x0:");
  Lineas[2].Cuadricula[0] = 'z';
  Lineas[0].Cuadricula[0] = 'z';
  ASSERT_TRUE(CargarTablaAsig());
  dbf::Cursor& tabla = M().TablaAsig;
  ASSERT_TRUE(IrAId(tabla, 2));
  ASSERT_TRUE(tabla.deleteRecord());
  // A filter is active while reading. The reader has to go through the whole table and then leave
  // the filter text and state as it found them.
  ASSERT_TRUE(tabla.setFilter("GRUP='1A'"));
  tabla.setFiltered(true);
  LeerTablaAsig();
  // The freed slot was the last one, so the count drops from 3 to 2.
  EXPECT_EQ(NumLineas, 2);
  EXPECT_EQ(Lineas[0].ID, 0);
  EXPECT_EQ(Lineas[0].Cuadricula[0], 'z');  // kept by a line that has its row
  EXPECT_EQ(Lineas[2].ID, SIN_VALOR);
  EXPECT_EQ(Lineas[2].CodigoPref[0], 0);
  EXPECT_EQ(Lineas[2].Cuadricula[0], '.');
  EXPECT_EQ(Lineas[2].IdActiv, SIN_VALOR);
  EXPECT_TRUE(tabla.filtered());
  EXPECT_EQ(tabla.filterText(), "GRUP='1A'");
  EXPECT_TRUE(M().TablaAsigEstruct.isOpen());
}

TEST_F(PuenteAsigTest, ReaderOfAnEmptyTableKeepsTheModel) {
  ConstructorEscuela e;
  Escuela(e);
  e.linea("MAT", "1A", "P1", "B1", "2", "11");
  // Opened without having been written, so it has no rows. The reader takes this as nothing to
  // read, not as all lines deleted, and leaves the model alone.
  ASSERT_TRUE(M().TablaAsig.Abrir());
  ASSERT_TRUE(M().TablaAsig.isEmpty());
  LeerTablaAsig();
  EXPECT_EQ(NumLineas, 1);
  EXPECT_EQ(Lineas[0].ID, 0);
}

TEST_F(PuenteAsigTest, WriterThatCannotRecreateTheTableLeavesTheModel) {
  ConstructorEscuela e;
  Escuela(e);
  e.linea("MAT", "1A", "P1", "B1", "2", "11");
  ASSERT_TRUE(CargarTablaAsig());
  // The components of the data module are closed by the writer; a cursor it
  // does not own still holds the file, so it cannot be re-created.
  ASSERT_TRUE(M().TablaAsigEditSes.Abrir());
  EXPECT_TRUE(CargarTablaAsig());
  dbf::Cursor ajeno;
  ASSERT_TRUE(ajeno.open(M().Database, "asig.dbf"));
  ScriptedScreen pantalla;
  // The failed rewrite must also tell the user, in a message naming the table.
  pantalla.expectMessage("asig", Answer::Ok);
  Lineas[0].NALUM = 7;
  EXPECT_FALSE(CargarTablaAsig());
  EXPECT_EQ(Lineas[0].NALUM, 7);
  // The loading guard is released on the failure path as well; left at 1 it would make later edits
  // look like part of a load.
  EXPECT_EQ(M().CargandoDatos, 0);
}

// asig.dbf cannot grow (a full disk): the writer tells why, leaves the table
// empty rather than short (a read of a short table would drop the lines it
// lacks) and says so; a generation, which rebuilds the table first, does not
// start.
TEST_F(PuenteAsigTest, ARowTheTableRefusesIsToldAndNoGenerationRuns) {
  ConstructorEscuela e;
  Escuela(e);
  for (int i = 0; i < 3; ++i) e.linea("MAT", "1A", "P1", "B1", "2", "11");
  // Size of the table with no rows. Used as the limit, it lets the empty table be created but
  // leaves no room for a first row.
  const auto vacia = std::filesystem::file_size(M().Database.tablePath("asig.dbf"));
  DatosSinVentana datos;
  Instalada<ServiciosDatos> instalados(CosturaDatos(), &datos);
  ScriptedScreen pantalla;
  {
    // The limit lasts as long as this block, so the checks after it run with a disk that can be
    // written again.
    prueba::DiscoLleno lleno(vacia);
    EXPECT_FALSE(CargarTablaAsig());
  }
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_NE(pantalla.messages()[0].text.find("No se ha podido escribir en la tabla asig"),
            std::string::npos)
      << pantalla.messages()[0].text;
  dbf::Cursor& tabla = M().TablaAsig;
  EXPECT_TRUE(tabla.isOpen());
  EXPECT_EQ(tabla.recordCount(), 0);
  // Relies on the reader ignoring an empty table. Had one or two rows been left behind, the
  // missing lines would be freed here.
  LeerTablaAsig();
  EXPECT_EQ(NumLineas, 3);

  ParametrosGenerar parametros = ParametrosActuales();
  parametros.avisosPrevios = false;
  {
    prueba::DiscoLleno lleno(vacia);
    // The run rebuilds the table before placing anything, so the same write failure stops it: it
    // does not finish and nothing is placed.
    const ResultadoGenerar refusada = GenerarSinPantalla(ModoGeneracion::PonerTodas, 1, parametros);
    EXPECT_FALSE(refusada.terminada);
    EXPECT_EQ(refusada.colocadas, 0);
  }
  // One message from the direct write and one from the refused generation.
  EXPECT_EQ(pantalla.messages().size(), 2u);
  // Control run with the same parameters and no limit, showing that the refusal came from the full
  // disk and not from the school or the settings.
  EXPECT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 1, parametros).terminada)
      << "with room on the disk the same run finishes";
}

TEST_F(PuenteAsigTest, GuardsAreRestoredNotCleared) {
  ConstructorEscuela e;
  Escuela(e);
  e.linea("MAT", "1A", "P1", "B1", "2", "11");
  // Simulates a caller that is already loading. The writer has to put back the value it found,
  // because resetting it to 0 would end the caller's guard early.
  M().CargandoDatos = 1;
  ASSERT_TRUE(CargarTablaAsig());
  EXPECT_EQ(M().CargandoDatos, 1);
  // The row parser still writes the row back while its caller holds the guard.
  dbf::Cursor& tabla = M().TablaAsig;
  ASSERT_TRUE(tabla.edit());
  tabla.setFieldString("NCON", "7");
  ASSERT_TRUE(tabla.post());
  LeerRegistroAsig(tabla, 0);
  EXPECT_EQ(tabla.fieldAsString("NCON"), "007");
  EXPECT_EQ(M().CargandoDatos, 1);
  // The guard lives in the shared data module, so the test takes back the value it set by hand.
  M().CargandoDatos = 0;
}

}  // namespace
}  // namespace zel
