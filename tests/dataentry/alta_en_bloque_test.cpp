/*
 * Tests the entry of teachers and rooms in blocks. A test fills the model arrays, writes them to
 * the main table, and then prepares a staging copy of that table. Blocks of numbered rows or
 * single edits go to the staging table, and the confirmation carries them to the main one. The
 * order matters, because the preparation copies what the main table holds at that moment.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dataentry/AltaEnBloque.h"
#include "dataentry/PuenteEntidades.h"
#include "model/Modelo.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;

class AltaEnBloqueTest : public MarcoPrueba {
 protected:
  // The teachers of the model written to prof.dbf, as the teachers page has them.
  void Profesores(const std::vector<const char*>& abrevs) {
    for (const char* abrev : abrevs) {
      // The builder returns the teacher's index in Profes, so the name can be set there before the
      // table is loaded.
      const int i = e_.profesor(abrev);
      std::strcpy(Profes[i].NOMBRE, (std::string("Nombre ") + abrev).c_str());
    }
    CargarTablaProf();
  }

  // The abbreviations of a table in ABREV order, with the field `campo`.
  static std::vector<std::string> Columna(dbf::Cursor& tabla, const char* campo) {
    std::vector<std::string> valores;
    // The ABREV index stays selected on the table afterwards, and later findKey calls in the tests
    // count on it.
    EXPECT_TRUE(tabla.setIndex("ABREV").ok);
    for (tabla.first(); !tabla.eof(); tabla.next()) valores.push_back(tabla.fieldAsString(campo));
    return valores;
  }

  // Building and size stay at the defaults of BloqueAlta; the room test sets them itself.
  static BloqueAlta Bloque(int numero, const char* abrev, const char* nombre) {
    BloqueAlta b;
    b.numero = numero;
    b.prefijoAbrev = abrev;
    b.prefijoNombre = nombre;
    return b;
  }

  // Moves the staging table to the row of `abrev`.
  bool IrAStaging(dbf::Cursor& tabla, const char* abrev) {
    EXPECT_TRUE(tabla.setIndex("ABREV").ok);
    return tabla.findKey(abrev);
  }

  ConstructorEscuela e_;
};

TEST_F(AltaEnBloqueTest, EachNewAbbreviationTakesTheLowestFreeNumber) {
  struct Caso {
    std::vector<const char*> presentes;
    int numero;
    const char* prefijo;
    std::vector<std::string> nuevas;
    std::vector<std::string> nombres;
  };
  // In the first case 1 and 3 are taken, so three new rows get 2, 4 and 5, and each name carries
  // the same number as its abbreviation. With prefix X, Pr01 does not occupy number 1. A block of
  // zero rows adds nothing.
  const std::vector<Caso> casos = {
      {{"Pr01", "Pr03"},
       3,
       "Pr",
       {"Pr02", "Pr04", "Pr05"},
       {"Profesor 2", "Profesor 4", "Profesor 5"}},
      {{"Pr01", "Pr02"}, 2, "Pr", {"Pr03", "Pr04"}, {"Profesor 3", "Profesor 4"}},
      {{"Pr01"},
       5,
       "X",
       {"X01", "X02", "X03", "X04", "X05"},
       {"Profesor 1", "Profesor 2", "Profesor 3", "Profesor 4", "Profesor 5"}},
      {{"Pr01"}, 0, "Pr", {}, {}},
  };
  for (const Caso& caso : casos) {
    // Constructing a builder resets the model, so the teachers of the previous case do not leak
    // into this one; e_ still adds the new ones.
    ConstructorEscuela limpio;
    Profesores(caso.presentes);
    PrepararAltaEnBloque(ClaseEntidad::Profesor);
    EXPECT_EQ(
        AnadirBloqueAlta(ClaseEntidad::Profesor, Bloque(caso.numero, caso.prefijo, "Profesor")),
        caso.numero);
    dbf::Cursor& staging = M().TablaProfTemp;
    std::vector<std::string> nuevas, nombres;
    for (const std::string& abrev : caso.nuevas) {
      ASSERT_TRUE(IrAStaging(staging, abrev.c_str())) << abrev;
      nuevas.push_back(abrev);
      nombres.push_back(staging.fieldAsString("NOMBRE"));
      // A block says nothing about these two fields, so a new row must come with its defaults.
      EXPECT_EQ(staging.fieldAsString("CUAD1"), std::string(200, '.'));
      EXPECT_EQ(staging.fieldAsInt("MAXHDIA"), MaxHDiaDefecto);
    }
    EXPECT_EQ(nombres, caso.nombres);
    // Staging holds the copied rows and the new ones, 2 + 3 = 5 in the first case.
    EXPECT_EQ(staging.recordCount(), static_cast<int>(caso.presentes.size() + caso.nuevas.size()));
  }
  // Numbers are padded to two digits and grow beyond that when needed. In the second check the ten
  // letters of the prefix are cut to eight to leave room for 07.
  EXPECT_EQ(AbrevBloque("X", 100), "X100");
  EXPECT_EQ(AbrevBloque("Profesores", 7), "Profesor07") << "the whole fits the 10 characters";
}

TEST_F(AltaEnBloqueTest, ADepartmentProposesItsPrefixes) {
  // The escape stands for an accented a in a single-byte code page; it ends before the t, which is
  // not a hexadecimal digit.
  const auto [abrev, nombre] = PrefijosDepartamento("Matem\xE1ticas");
  EXPECT_EQ(abrev, "Ma");
  EXPECT_EQ(nombre, "Profesor Matem\xE1ticas");
}

TEST_F(AltaEnBloqueTest, TheOpeningDeletesOnlyALoneNamelessRow) {
  Profes[e_.profesor("P1")].NOMBRE[0] = '\0';
  CargarTablaProf();
  AperturaAlta apertura = PrepararAltaEnBloque(ClaseEntidad::Profesor);
  // The nameless row goes from the main table too, so both tables end up empty.
  EXPECT_TRUE(apertura.borradaFilaVacia);
  EXPECT_TRUE(M().TablaProf.isEmpty());
  EXPECT_TRUE(M().TablaProfTemp.isEmpty());

  // With two nameless rows neither is alone, so both stay and both are copied to staging.
  ConstructorEscuela dos;
  Profes[dos.profesor("P1")].NOMBRE[0] = '\0';
  Profes[dos.profesor("P2")].NOMBRE[0] = '\0';
  CargarTablaProf();
  apertura = PrepararAltaEnBloque(ClaseEntidad::Profesor);
  EXPECT_FALSE(apertura.borradaFilaVacia);
  EXPECT_EQ(M().TablaProf.recordCount(), 2);
  EXPECT_EQ(M().TablaProfTemp.recordCount(), 2);
}

TEST_F(AltaEnBloqueTest, TheConfirmationUpdatesByAbbreviationAndHandsOutDistinctSlots) {
  Profesores({"P1", "P2", "P3"});
  // Teachers take slots in the order they are added, so P2 has slot 1.
  const long long idP2 = 1;
  PrepararAltaEnBloque(ClaseEntidad::Profesor);
  dbf::Cursor& staging = M().TablaProfTemp;
  // The name of P1 edited; P2 renamed Q2; P3's row deleted; two new rows,
  // and a third one of the same abbreviation as the second.
  ASSERT_TRUE(IrAStaging(staging, "P1"));
  ASSERT_TRUE(staging.edit());
  staging.setFieldString("NOMBRE", "Ana");
  ASSERT_TRUE(staging.post());
  ASSERT_TRUE(IrAStaging(staging, "P2"));
  ASSERT_TRUE(staging.edit());
  staging.setFieldString("ABREV", "Q2");
  ASSERT_TRUE(staging.post());
  ASSERT_TRUE(IrAStaging(staging, "P3"));
  ASSERT_TRUE(staging.deleteRecord());
  const std::vector<std::pair<const char*, const char*>> nuevas = {
      {"N1", "Nuevo N1"}, {"N2", "Nuevo N2"}, {"N2", "Nuevo N2 bis"}};
  for (const auto& [abrev, nombre] : nuevas) {
    ASSERT_TRUE(staging.append());
    staging.setFieldString("ABREV", abrev);
    staging.setFieldString("NOMBRE", nombre);
    staging.setFieldString("DEPART", "Lengua");
    ASSERT_TRUE(staging.post());
  }
  const ResultadoAlta r = ConfirmarAltaEnBloque(ClaseEntidad::Profesor);
  EXPECT_EQ(r.noEscritas, 0);

  dbf::Cursor& prof = M().TablaProf;
  // The confirmation matches rows by abbreviation and removes none. P3 survives its deletion in
  // staging, P2 stays beside Q2, which counts as new, and the two N2 rows end as one: six in all.
  EXPECT_EQ(Columna(prof, "ABREV"), (std::vector<std::string>{"N1", "N2", "P1", "P2", "P3", "Q2"}));
  // This lookup needs the ABREV index that Columna has just selected.
  ASSERT_TRUE(prof.findKey("P1"));
  EXPECT_EQ(prof.fieldAsString("NOMBRE"), "Ana");
  EXPECT_EQ(prof.fieldAsInt("ID"), 0) << "an updated teacher keeps its record";
  EXPECT_EQ(prof.fieldAsInt("N"), Profes[0].N);
  ASSERT_TRUE(prof.findKey("P2"));
  EXPECT_EQ(prof.fieldAsInt("ID"), idP2) << "the old abbreviation is left as it was";
  ASSERT_TRUE(prof.findKey("N2"));
  EXPECT_EQ(prof.fieldAsString("NOMBRE"), "Nuevo N2 bis") << "the row processed last wins";
  std::set<long long> ids;
  for (const char* nueva : {"N1", "N2", "Q2"}) {
    ASSERT_TRUE(prof.findKey(nueva));
    // The confirmation writes to the table and leaves these model slots unused, so the slot is
    // still marked SIN_VALOR here.
    EXPECT_EQ(Profes[prof.fieldAsInt("ID")].ID, SIN_VALOR) << "a slot free in the model";
    ids.insert(prof.fieldAsInt("ID"));
  }
  // Slots 0 to 2 belong to P1, P2 and P3. The repeated N2 takes no slot of its own, so three are
  // enough for the four rows that are new or renamed.
  EXPECT_EQ(ids, (std::set<long long>{3, 4, 5}));
  // The department typed for a new teacher is registered; none is empty.
  TablaDatos& depart = M().TablaDepart;
  ASSERT_TRUE(depart.Abrir().ok);
  ASSERT_TRUE(depart.setIndex("DEP").ok);
  EXPECT_TRUE(depart.findKey("Lengua"));
  for (depart.first(); !depart.eof(); depart.next())
    EXPECT_FALSE(depart.fieldAsString("DEP").empty());
}

TEST_F(AltaEnBloqueTest, RowsThatFindNoPlaceAreCountedAndTheOthersStand) {
  // Two slots are left free, so of the five staged rows two are written and three are counted in
  // noEscritas. Staging itself accepts all five.
  for (int i = 0; i < CapProfes - 2; ++i) e_.profesor(("T" + std::to_string(i)).c_str());
  CargarTablaProf();
  PrepararAltaEnBloque(ClaseEntidad::Profesor);
  ASSERT_EQ(AnadirBloqueAlta(ClaseEntidad::Profesor, Bloque(5, "Pr", "Profesor")), 5);
  const ResultadoAlta r = ConfirmarAltaEnBloque(ClaseEntidad::Profesor);
  EXPECT_EQ(r.noEscritas, 3);
  EXPECT_EQ(M().TablaProf.recordCount(), CapProfes);
  EXPECT_TRUE(M().TablaProf.setIndex("ABREV").ok);
  EXPECT_TRUE(M().TablaProf.findKey("Pr01"));
  EXPECT_TRUE(M().TablaProf.findKey("Pr02"));
  EXPECT_FALSE(M().TablaProf.findKey("Pr03"));
}

TEST_F(AltaEnBloqueTest, RoomBlocksCarryTheBuildingLetterAndSize) {
  e_.aula("Au01", 'A');
  CargarTablaAula();
  const AperturaAlta apertura = PrepararAltaEnBloque(ClaseEntidad::Aula);
  EXPECT_TRUE(apertura.copiaCompleta);
  BloqueAlta b = Bloque(3, "Au", "Aula");
  // Two letters are given on purpose: the EDIFICIO column checked below keeps just the first.
  b.edificio = "AB";
  b.maxAlumnos = 30;
  ASSERT_EQ(AnadirBloqueAlta(ClaseEntidad::Aula, b), 3);
  const ResultadoAlta r = ConfirmarAltaEnBloque(ClaseEntidad::Aula);
  // The count includes the existing Au01 as well as the three new rooms.
  EXPECT_EQ(r.escritas, 4);
  dbf::Cursor& aula = M().TablaAula;
  EXPECT_EQ(Columna(aula, "ABREV"), (std::vector<std::string>{"Au01", "Au02", "Au03", "Au04"}));
  EXPECT_EQ(Columna(aula, "NOMBRE")[3], "Aula 4");
  EXPECT_EQ(Columna(aula, "EDIFICIO"), (std::vector<std::string>{"A", "A", "A", "A"}));
  const std::vector<std::string> alumnos = Columna(aula, "MAXALUM");
  // Entry 1 is Au02, the first new room. It is compared as a number so that the text format of the
  // field does not matter.
  EXPECT_EQ(std::stoi(alumnos[1]), 30);
  // Reading the table back brings the new rooms into the model, where Au04 lands at index 3.
  LeerTablaAula();
  EXPECT_EQ(NumAulas, 4);
  EXPECT_STREQ(Aulas[3].ABREV, "Au04");
}

}  // namespace
}  // namespace zel
