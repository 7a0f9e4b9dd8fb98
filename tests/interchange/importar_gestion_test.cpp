// The import of a translator's tables: the master tables, the assignment
// lines of ASIGT and the names of days and hours of DIASHORAST.

#include <cstring>

#include "interchange/Importar.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "storage/Configuracion.h"
#include "tests/interchange/ImportacionPrueba.h"

namespace zel {
namespace {

using namespace prueba;
using Textos = std::vector<std::string>;

// Imports small translator tables and compares the program's tables and globals, column by column,
// with the expected texts. Most tests write their input with EscribirMaestras or EscribirTemporal,
// run ImportardatosGestion and read the result through Columna; one calls the master table step
// alone. The import empties the model before the week's dialog runs, so a test that needs half
// hours must set them from inside that dialog. kLibre is one free half of a grid, 200 dots.
const std::string kLibre(200, '.');

class ImportarGestion : public ImportacionPrueba {};

TEST_F(ImportarGestion, MasterTablesAreNumberedColouredAndGivenFreeGrids) {
  EscribirMaestras();
  ASSERT_EQ(ImportardatosGestion(), 1);

  // Subjects are numbered 1, 2, 3, while groups, teachers and rooms below go in tens; ID counts
  // from 0 in all four tables.
  EXPECT_EQ(Columna("Nomasg.dbf", "N"), (Textos{"1", "2", "3"}));
  EXPECT_EQ(Columna("Nomasg.dbf", "ID"), (Textos{"0", "1", "2"}));
  EXPECT_EQ(Columna("Nomasg.dbf", "ABREV"), (Textos{"MAT", "LEN", "EF"}));
  EXPECT_EQ(Columna("Nomasg.dbf", "ABREV8"), (Textos{"MATEM", "LENGUA", "EDFIS"}));
  // The colour follows the ID, not N: the first subject takes ColorConexion(0).
  EXPECT_EQ(Columna("Nomasg.dbf", "COLORFONDO"),
            (Textos{std::to_string(ColorConexion(0)), std::to_string(ColorConexion(1)),
                    std::to_string(ColorConexion(2))}));
  EXPECT_EQ(Columna("Nomasg.dbf", "ESTILOFOND"), (Textos{"5", "5", "5"}));
  EXPECT_EQ(Columna("Nomasg.dbf", "POND"), (Textos{"1", "1", "1"}));
  EXPECT_EQ(Columna("Nomasg.dbf", "ACTIV"), (Textos{"0", "1", "0"}));

  for (const char* tabla : {"grup.dbf", "prof.dbf", "aula.dbf"}) {
    SCOPED_TRACE(tabla);
    EXPECT_EQ(Columna(tabla, "N"), (Textos{"10", "20", "30"}));
    EXPECT_EQ(Columna(tabla, "ID"), (Textos{"0", "1", "2"}));
    EXPECT_EQ(Columna(tabla, "CUAD1"), (Textos{kLibre, kLibre, kLibre}));
    EXPECT_EQ(Columna(tabla, "CUAD2"), (Textos{kLibre, kLibre, kLibre}));
  }
  EXPECT_EQ(Columna("grup.dbf", "TUTOR"), (Textos{"P1", "P2", ""}));
  EXPECT_EQ(Columna("grup.dbf", "GRUPO"), (Textos{"A", "B", "A"}));
  EXPECT_EQ(Columna("prof.dbf", "MAXHDIA"), (Textos{"5", "5", "5"}));
  EXPECT_EQ(Columna("prof.dbf", "MINHDIA"), (Textos{"2", "2", "2"}));
  EXPECT_EQ(Columna("prof.dbf", "DEPART"), (Textos{"Ciencias", "Letras", "Ciencias"}));
  EXPECT_EQ(Columna("aula.dbf", "EDIFICIO"), (Textos{"N", "N", "S"}));
  // Nothing else was there to import.
  EXPECT_EQ(Filas("asig.dbf"), 0);
}

TEST_F(ImportarGestion, SubjectsWithoutTheActivityFieldAreNoActivities) {
  EscribirMaestras(false);
  ASSERT_EQ(ImportarMaestrosTemp(), 1);
  // With no field to read, the value falls back to 0, also for LEN, which is 1 in the test above.
  EXPECT_EQ(Columna("Nomasg.dbf", "ACTIV"), (Textos{"0", "0", "0"}));
}

TEST_F(ImportarGestion, TheOpeningEmptiesTheModelAndShowsTheWeeksDialog) {
  // These start away from 0, so the zeros checked below can only come from the import.
  NumLineas = 4;
  MediasHoras = 1;
  HayErrores = 1;
  DocumentoEnCurso.DatosModificados();
  ASSERT_EQ(ImportardatosGestion(), 1);
  EXPECT_EQ(NumLineas, 0);
  EXPECT_EQ(MediasHoras, 0);
  EXPECT_EQ(HayErrores, 0);
  EXPECT_EQ(juego_.dialogosParametros, 1);
  EXPECT_EQ(DocumentoCargado, 1);
  EXPECT_EQ(HaySolucion, 0);
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(juego_.shell.titulos, 1);
  // The first status text is set once and then blanked, so no notice outlives the import.
  EXPECT_EQ(juego_.pantalla.statusTexts(0), (Textos{"Importando", ""}));
  EXPECT_FALSE(juego_.pantalla.busy());
}

TEST_F(ImportarGestion, LinesKeepTheirHalfHoursAndCutTheirSessions) {
  // SESIONES is 20 wide, so the sixteen digits of the last row reach the import whole and it is
  // the import that cuts them. The first row has 0 hours to show the default.
  EscribirTemporal("ASIGT.DBF",
                   {FieldDef::C("CASIG", 10), FieldDef::C("CPROF", 10), FieldDef::C("CGRUP", 10),
                    FieldDef::C("CAULA", 10), FieldDef::N("HORAS", 5, 1),
                    FieldDef::C("SESIONES", 20), FieldDef::C("CTAREA", 10)},
                   {{"MAT", "P1", "1A", "A1", "0", "1", "GUARDIA"},
                    {"LEN", "P2", "1B", "", "0.5", "", ""},
                    {"EF", "P3", "2A", "A3", "2", "11", ""},
                    {"MAT", "P1", "2A", "A1", "2.5", "1111111111111111", ""}});
  ASSERT_EQ(ImportardatosGestion(), 1);
  // 0 hours become 1, and a half is written as the single byte BD, the ½ sign of Latin-1: 0.5
  // gives that sign alone and 2.5 gives 2 followed by it.
  EXPECT_EQ(Columna("asig.dbf", "NHORAS"), (Textos{"1", "\xBD", "2", "2\xBD"}));
  // Sixteen digits are cut to 14; an empty text stays empty, even on a line that has hours.
  EXPECT_EQ(Columna("asig.dbf", "SESI"), (Textos{"1", "", "11", std::string(14, '1')}));
  EXPECT_EQ(Columna("asig.dbf", "N"), (Textos{"1", "2", "3", "4"}));
  EXPECT_EQ(Columna("asig.dbf", "ID"), (Textos{"0", "1", "2", "3"}));
  EXPECT_EQ(Columna("asig.dbf", "AULA0"), (Textos{"A1", "", "A3", "A1"}));
  EXPECT_EQ(Columna("asig.dbf", "ACTIV"), (Textos{"GUARDIA", "", "", ""}));
  EXPECT_EQ(Columna("asig.dbf", "NALUM"), (Textos{"0", "0", "0", "0"}));
}

// The week's dialog of the test: half hours on, as a planner may choose.
int ConMediasHoras() {
  // Set here because the opening of the import puts MediasHoras back to 0 before this dialog is
  // called.
  MediasHoras = 1;
  return 1;
}

TEST_F(ImportarGestion, DaysAndHoursNameTheModelsDaysAndHourRows) {
  const std::vector<FieldDef> campos{FieldDef::C("DIA", 2),       FieldDef::C("TEXTODIA", 30),
                                     FieldDef::C("HORA", 3),      FieldDef::C("TEXTOHOR", 30),
                                     FieldDef::C("HORADESDE", 9), FieldDef::C("MINUTOS", 9)};
  // Day 1 is NombresDias[0]. The second row has a day but no name for it, and the last has day 9
  // and an hour that is no number; neither may make the import fail.
  const std::vector<Fila> filas{{"1", "LUNES", "2", "Segunda", "09:00", "55"},
                                {"2", "", "", "", "", ""},
                                {"9", "NOVENO", "x", "", "", ""}};
  struct Caso {
    bool mediasHoras;
    // The row of TablaHoras where hour 2 lands: row 2 with whole hours, row 1 with half hours.
    int fila;
  } casos[] = {{false, 2}, {true, 1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mediasHoras);
    // Both cases write the same texts, so the model is reset to keep the first from satisfying the
    // checks of the second.
    ASSERT_EQ(ReiniciarModelo(), 1);
    std::strcpy(NombresDias[1], "MARTES");
    EscribirTemporal("DIASHORAST.DBF", campos, filas);
    // Lives for one turn of the loop, so the half hours dialog is tied to its own case.
    Instalada<int()> semana(CosturaDialogoParametrosGenerales(),
                            caso.mediasHoras ? &ConMediasHoras : nullptr);
    // A copy taken before the import, of whichever of rows 1 and 2 this case must leave alone.
    const FilaHora antes = TablaHoras[caso.fila == 2 ? 1 : 2];
    ASSERT_EQ(ImportardatosGestion(), 1);
    EXPECT_STREQ(NombresDias[0], "LUNES");
    EXPECT_STREQ(NombresDias[1], "MARTES") << "an empty name leaves the day's";
    EXPECT_STREQ(TablaHoras[caso.fila].Etiqueta, "Segunda");
    EXPECT_STREQ(TablaHoras[caso.fila].Inicio, "09:00");
    EXPECT_STREQ(TablaHoras[caso.fila].Duracion, "55");
    const FilaHora& otra = TablaHoras[caso.fila == 2 ? 1 : 2];
    EXPECT_STREQ(otra.Etiqueta, antes.Etiqueta) << "no other row changes";
  }
}

}  // namespace
}  // namespace zel
