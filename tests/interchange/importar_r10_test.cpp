// The import of the older interchange files of the Import folder.

#include <filesystem>

#include "interchange/Importar.h"
#include "model/Modelo.h"
#include "platform/core/FileLookup.h"
#include "tests/interchange/ImportacionPrueba.h"

namespace zel {
namespace {

using namespace prueba;
using Textos = std::vector<std::string>;

// Writes older interchange files into the Import folder, over the blank ones already there, runs
// ImportarDatosGestionR10 and reads the program's tables back. The tests cover the defaults for
// zero or empty values, the grids, and an import with one file missing. Values already present
// must pass through unchanged, so most inputs pair a row that needs a default with one that does
// not. kLibre is the 200 dots that an empty half of a grid turns into.
const std::string kLibre(200, '.');

class ImportarR10 : public ImportacionPrueba {
 protected:
  // Adds the preferences and the two grid halves at the end, so every row written with these
  // fields must finish with those three values. The list is taken by value, and the caller's own
  // is not touched.
  static std::vector<FieldDef> CamposEntidad(std::vector<FieldDef> propios) {
    propios.insert(propios.end(),
                   {FieldDef::C("PREF", 80), FieldDef::C("CUAD1", 200), FieldDef::C("CUAD2", 200)});
    return propios;
  }
};

TEST_F(ImportarR10, TheBlankFilesTheProgramLeavesImportAsAnEmptySchool) {
  // The blank assignment table of the Import folder has no grids.
  ASSERT_EQ(ImportarDatosGestionR10(), 1);
  EXPECT_TRUE(juego_.pantalla.messages().empty());
  for (const char* tabla : {"asig.dbf", "Nomasg.dbf", "grup.dbf", "prof.dbf", "aula.dbf"})
    EXPECT_EQ(Filas(tabla), 0) << tabla;
}

TEST_F(ImportarR10, TeachersLimitsDefaultOnlyWhenZeroAndEmptyGridHalvesBecomeFree) {
  // The mark is in the last of the 200 places, where a grid cut short or shifted would lose it.
  const std::string grid1 = std::string(199, '.') + "x";
  // P1 has both limits at 0 and only its first half grid; P2 has real limits and no grid at all.
  Escribir(
      CarpetaImportacion(), "PROF.DBF",
      CamposEntidad({FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 80), FieldDef::C("DEPART", 40),
                     FieldDef::S("MAXHDIA"), FieldDef::S("MINHDIA")}),
      {{"P1", "Ana", "Ciencias", "0", "0", "", grid1, ""},
       {"P2", "Luis", "Letras", "6", "3", "Ax04", "", ""}});
  // SESI is 28 wide here, so the sixteen digits arrive whole and are cut by the import. The second
  // row leaves nearly everything empty.
  Escribir(
      CarpetaImportacion(), "ASIG.DBF",
      {FieldDef::C("ASIG", 10), FieldDef::C("GRUP", 10), FieldDef::C("PROF", 10),
       FieldDef::C("AULA", 10), FieldDef::C("NHORAS", 3), FieldDef::C("SESI", 28),
       FieldDef::C("TIPO", 1), FieldDef::C("NCON", 3), FieldDef::C("SESICON", 28),
       FieldDef::C("EDIFICIO", 1), FieldDef::C("PREF", 80), FieldDef::C("NCONFLEX", 3),
       FieldDef::C("CUAD1", 200), FieldDef::C("CUAD2", 200)},
      {{"MAT", "1A", "P1", "A1", "0", "1111111111111111", "G", "12", "11", "N", "", "3", grid1, ""},
       {"LEN", "1B", "P2", "", "2\xBD", "11", "", "", "", "", "", "", "", ""}});
  ASSERT_EQ(ImportarDatosGestionR10(), 1);

  EXPECT_EQ(Columna("prof.dbf", "N"), (Textos{"10", "20"}));
  // Only the zeros of P1 are replaced, by 5 and 2; P2 keeps its 6 and 3.
  EXPECT_EQ(Columna("prof.dbf", "MAXHDIA"), (Textos{"5", "6"}));
  EXPECT_EQ(Columna("prof.dbf", "MINHDIA"), (Textos{"2", "3"}));
  EXPECT_EQ(Columna("prof.dbf", "PREF"), (Textos{"", "Ax04"}));
  // Each half is judged alone: P1 keeps its first while its empty second becomes free.
  EXPECT_EQ(Columna("prof.dbf", "CUAD1"), (Textos{grid1, kLibre}));
  EXPECT_EQ(Columna("prof.dbf", "CUAD2"), (Textos{kLibre, kLibre}));
  // "0" becomes 1, while the text with the half sign is kept as it stands.
  EXPECT_EQ(Columna("asig.dbf", "NHORAS"), (Textos{"1", "2\xBD"}));
  EXPECT_EQ(Columna("asig.dbf", "SESI"), (Textos{std::string(14, '1'), "11"}));
  EXPECT_EQ(Columna("asig.dbf", "AULA0"), (Textos{"A1", ""}));
  EXPECT_EQ(Columna("asig.dbf", "NCONFLEX"), (Textos{"3", ""}));
  EXPECT_EQ(Columna("asig.dbf", "CUAD1"), (Textos{grid1, kLibre}));
  EXPECT_EQ(Columna("asig.dbf", "CUAD2"), (Textos{kLibre, kLibre}));
  EXPECT_EQ(Columna("asig.dbf", "TIPO"), (Textos{"G", ""}));
}

TEST_F(ImportarR10, RoomsImportWhileTheTeachersFileIsMissing) {
  // The name is looked up without regard to case, because the file on disk may be spelt in
  // capitals.
  std::filesystem::remove(findFileNoCase(CarpetaImportacion(), "prof.dbf"));
  // The second room has no capacity, which must come out as 0 and not as an empty text.
  Escribir(CarpetaImportacion(), "aula.dbf",
           CamposEntidad({FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 80),
                          FieldDef::S("MAXALUM"), FieldDef::C("EDIFICIO", 1)}),
           {{"A1", "Aula 1", "30", "N", "", "", ""}, {"A2", "Gimnasio", "", "S", "", "", ""}});
  // The file has no ID, colour or style, so the values checked at the end are supplied by the
  // import. E1 is the Latin-1 byte for á.
  Escribir(CarpetaImportacion(), "NOMASG.DBF",
           {FieldDef::C("NOMBRE", 80), FieldDef::C("ABREV", 10), FieldDef::C("ABREV8", 10)},
           {{"Matem\xE1ticas", "MAT", "MATEM"}});
  // Still 1: a missing teachers file leaves that table empty and does not hold back the rooms and
  // subjects.
  ASSERT_EQ(ImportarDatosGestionR10(), 1);
  EXPECT_EQ(Filas("prof.dbf"), 0);
  EXPECT_EQ(Columna("aula.dbf", "ABREV"), (Textos{"A1", "A2"}));
  EXPECT_EQ(Columna("aula.dbf", "N"), (Textos{"10", "20"}));
  EXPECT_EQ(Columna("aula.dbf", "MAXALUM"), (Textos{"30", "0"}));
  EXPECT_EQ(Columna("aula.dbf", "CUAD2"), (Textos{kLibre, kLibre}));
  EXPECT_EQ(Columna("Nomasg.dbf", "ID"), (Textos{"0"}));
  EXPECT_EQ(Columna("Nomasg.dbf", "COLORFONDO"), (Textos{std::to_string(ColorConexion(0))}));
  EXPECT_EQ(Columna("Nomasg.dbf", "ESTILOFOND"), (Textos{"5"}));
}

}  // namespace
}  // namespace zel
