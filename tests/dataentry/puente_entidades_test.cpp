/*
 * Checks that teachers, rooms and groups survive the trip from the model arrays to their dbf
 * tables and back, and that the sub-grid filter picks the right lines. The round-trip tests fill
 * the global arrays through ConstructorEscuela, load or open a table of M(), disturb the model or
 * the row, then read and compare. The model arrays are indexed by ID, while FilaProf and FilaGrup
 * hold row numbers that start at 1, so the two must not be mixed. Reading takes whatever the table
 * holds at that moment, so a load or an edit has to be posted first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dataentry/PuenteAsig.h"
#include "dataentry/PuenteEntidades.h"
#include "model/Modelo.h"
#include "model/Validacion.h"
#include "storage/EventosModelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;
using PuenteEntidadesTest = MarcoPrueba;

TEST_F(PuenteEntidadesTest, TeachersTableCarriesTheUndeterminedRowAndReadsBack) {
  ConstructorEscuela e;
  for (const char* abrev : {"P0", "P1", "P2", "P3"}) e.profesor(abrev);
  Profes[3].N = 40;
  std::strcpy(Profes[3].NOMBRE, "Ana");
  std::strcpy(Profes[3].DEPART, "Lengua");
  Profes[3].MAXHDIA = 6;
  // Freeing a slot in the middle leaves a gap: IDs 0, 1 and 3 stay in use, and neither the load
  // nor the read may move teacher 3 into slot 2.
  LiberarEntidad(ClaseEntidad::Profesor, 2);
  UsarProfIndet = 1;
  CargarTablaProf();
  // Loading numbers teacher 3 as row 4, counting the free slot 2. Reading the table back further
  // down closes that gap and gives row 3.
  EXPECT_EQ(FilaProf[0], 1);
  EXPECT_EQ(FilaProf[1], 2);
  EXPECT_EQ(FilaProf[3], 4);
  dbf::Cursor& tabla = M().TablaProf;
  std::vector<long long> ids;
  for (tabla.first(); !tabla.eof(); tabla.next()) ids.push_back(tabla.fieldAsInt("ID"));
  EXPECT_EQ(ids, (std::vector<long long>{INDETERMINADO, 0, 1, 3}));  // ordered by N
  ASSERT_TRUE(IrAId(tabla, INDETERMINADO));
  EXPECT_EQ(tabla.fieldAsInt("N"), 0);
  EXPECT_EQ(tabla.fieldAsString("ABREV"), "*");
  EXPECT_EQ(tabla.fieldAsString("NOMBRE"), "***Asig. con Prof. indeterminado***");

  // The name and the count are wiped so that the values checked below can come from nowhere but
  // the table.
  std::memset(&Profes[3].NOMBRE, 0, sizeof Profes[3].NOMBRE);
  NumProfes = 0;
  LeerTablaProf();
  // The count has to reach past the highest ID, 3, although slot 2 is free. Code that walks up to
  // NumProfes must therefore still test for SIN_VALOR.
  EXPECT_EQ(NumProfes, 4);
  EXPECT_EQ(FilaProf[0], 1);
  EXPECT_EQ(FilaProf[1], 2);
  EXPECT_EQ(FilaProf[3], 3);
  EXPECT_STREQ(Profes[3].NOMBRE, "Ana");
  EXPECT_STREQ(Profes[3].DEPART, "Lengua");
  EXPECT_EQ(Profes[3].MAXHDIA, 6);
  EXPECT_EQ(Profes[3].N, 40);
  EXPECT_EQ(Profes[2].ID, SIN_VALOR);
}

TEST_F(PuenteEntidadesTest, PreferenceCodeAndGridAreWrittenNeverRead) {
  ConstructorEscuela e(7, 20);
  e.aula("A1");
  std::strcpy(Aulas[0].CodigoPref, "@x0:");
  // The grid is split over two fields, 200 cells in CUAD1 and the rest in CUAD2. Cell 279 lands at
  // 279 - 200 = 79, hence the 79 dots before the '3'.
  Aulas[0].Cuadricula[279] = '3';
  UsarAulaIndet = 1;
  CargarTablaAula();
  dbf::Cursor& tabla = M().TablaAula;
  ASSERT_TRUE(IrAId(tabla, 0));
  EXPECT_FALSE(tabla.fieldAsString("PREF").empty());
  EXPECT_EQ(tabla.fieldAsString("CUAD1").size(), 200u);
  EXPECT_EQ(tabla.fieldAsString("CUAD2"), std::string(79, '.') + "3");
  ASSERT_TRUE(tabla.edit());
  tabla.setFieldString("PREF", "");
  tabla.setFieldString("CUAD2", "");
  tabla.setFieldString("EDIFICIO", "B");
  ASSERT_TRUE(tabla.post());
  // PREF and CUAD2 were blanked in the row, yet the model keeps its own code and grid. EDIFICIO,
  // changed in the same post, is taken over, which proves that the row was really read.
  LeerRegistroAula(tabla, 0);
  EXPECT_STREQ(Aulas[0].CodigoPref, "@x0:");
  EXPECT_EQ(Aulas[0].Cuadricula[279], '3');
  EXPECT_STREQ(Aulas[0].EDIFICIO, "B");
  ASSERT_TRUE(IrAId(tabla, INDETERMINADO));
  EXPECT_EQ(tabla.fieldAsString("NOMBRE"), "***Asig. con Aula indeterminada***");
}

TEST_F(PuenteEntidadesTest, AnEmptyGroupsTableChangesNothing) {
  ConstructorEscuela e;
  e.grupo("1A");
  e.grupo("1B");
  // 77 is a marker no load would give here; finding it afterwards shows that the read left the row
  // numbers alone.
  FilaGrup[1] = 77;
  ASSERT_TRUE(M().TablaGrup.Abrir());
  LeerTablaGrup();
  EXPECT_EQ(NumGrupos, 2);
  EXPECT_EQ(FilaGrup[1], 77);
  EXPECT_STREQ(Grupos[1].ABREV, "1B");
  // An empty teachers table is read: no teacher is left counted.
  ASSERT_TRUE(M().TablaProf.Abrir());
  // Added to the model after the table was opened and never loaded into it, so the read meets no
  // rows. Unlike the groups, the teachers are then counted as zero.
  e.profesor("P1");
  LeerTablaProf();
  EXPECT_EQ(NumProfes, 0);
}

TEST_F(PuenteEntidadesTest, GroupFieldsRoundTrip) {
  ConstructorEscuela e;
  e.grupo("1A", "2", "BAC", "C");
  std::strcpy(Grupos[0].TUTOR, "P1");
  std::strcpy(Grupos[0].DESCRIP, "Ciencias");
  Grupos[0].MAXALUM = 28;
  // The whole record is compared byte by byte, so reading must also leave untouched the fields
  // that were not wiped and the bytes behind the end of each string.
  const HorarioEntidad antes = Grupos[0];
  CargarTablaGrup();
  std::memset(Grupos[0].NOMBRE, 0, sizeof Grupos[0].NOMBRE);
  std::memset(Grupos[0].DESCRIP, 0, sizeof Grupos[0].DESCRIP);
  LeerTablaGrup();
  EXPECT_EQ(std::memcmp(&antes, &Grupos[0], sizeof antes), 0);
}

// The sub-grid filter of each page, applied to asig.dbf: the lines it shows.
TEST_F(PuenteEntidadesTest, SubGridFilterSelectsThePagesLines) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.grupo("O'B");
  e.profesor("P1");
  e.aula("A1");
  e.aula("A2");
  e.linea("MAT", "1A", "P1", "A1", "2", "11");     // 0: A1 alone
  e.linea("MAT", "1A", "*", "A1,A2", "2", "11");   // 1: two rooms
  e.linea("MAT", "O'B", "P1", ",,A1", "2", "11");  // 2: A1 written in AULA2
  e.linea("MAT", "1A", "P1", "LAB*", "2", "11");   // 3: a room pattern
  ASSERT_TRUE(CargarTablaAsig());
  dbf::Cursor& asig = M().TablaAsig;
  struct Caso {
    PaginaMarco pagina;
    bool conFilas;
    std::string abrev;
    std::set<long long> ids;
  } casos[] = {
      {PaginaMarco::Profes, true, "P1", {0, 2, 3}},
      {PaginaMarco::Profes, true, "*", {1}},
      {PaginaMarco::Grupos, true, "O'B", {2}},
      {PaginaMarco::Grupos, true, "X' OR GRUP<>'", {}},
      {PaginaMarco::Aulas, true, "A1", {0, 2}},
      {PaginaMarco::Aulas, true, "A2", {}},
      {PaginaMarco::Aulas, true, "*", {1, 3}},
      {PaginaMarco::Profes, false, "P1", {}},
      {PaginaMarco::Grupos, false, "", {}},
      {PaginaMarco::Aulas, false, "", {}},
  };
  for (const Caso& caso : casos) {
    const std::string filtro = FiltroSubRejilla(caso.pagina, caso.conFilas, caso.abrev);
    SCOPED_TRACE(filtro);
    // The cursor is shared by the cases, so each one replaces the previous filter before the rows
    // are walked again.
    ASSERT_TRUE(asig.setFilter(filtro));
    asig.setFiltered(true);
    std::set<long long> ids;
    for (asig.first(); !asig.eof(); asig.next()) ids.insert(asig.fieldAsInt("ID"));
    EXPECT_EQ(ids, caso.ids);
  }
  EXPECT_EQ(FiltroSubRejilla(PaginaMarco::Profes, false, "P1"), "PROF='####'");
  EXPECT_EQ(FiltroSubRejilla(PaginaMarco::Aulas, true, "*"), "AULAN='29998'");
  EXPECT_EQ(FiltroSubRejilla(PaginaMarco::Asig, true, "P1"), "");
}

}  // namespace
}  // namespace zel
