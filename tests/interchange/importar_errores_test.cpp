// Tables that cannot be imported: the import stops before it writes
// anything, and the planner is told which table and which field.

#include <filesystem>
#include <functional>

#include "interchange/Importar.h"
#include "model/Modelo.h"
#include "tests/interchange/ImportacionPrueba.h"

namespace zel {
namespace {

using namespace prueba;

// Runs three importers over tables broken in one way each and checks that they refuse them
// cleanly. Every case rebuilds the work tables, writes good master tables, lets `preparar` spoil
// one of them or add a bad one, and calls its importer. The importer must return 0, show a single
// error that names the culprit, and leave the program's tables and the model as they were.
class ImportarErrores : public ImportacionPrueba {};

TEST_F(ImportarErrores, ATableThatCannotBeReadStopsTheImportBeforeAnyWrite) {
  // `tabla` and `campo` are both searched for in the message text; in the two folder cases `campo`
  // holds the expected reason instead of a field name.
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    int (*importador)();
    const char* tabla;
    const char* campo;
  } casos[] = {
      {"subjects without their abbreviation",
       [] {
         EscribirTemporal("AsigNomt.dbf", {FieldDef::C("NOMBRE", 40), FieldDef::C("CODLARGO", 10)},
                          {{"Lengua", "LENGUA"}});
       },
       &ImportardatosGestion, "AsigNomt", "COD"},
      {"hours that are no number",
       [] {
         // The first row is valid and only the second has "dos" for its hours, so an import that
         // wrote lines as it read them would leave one row in asig.dbf.
         EscribirTemporal(
             "ASIGT.DBF",
             {FieldDef::C("CASIG", 10), FieldDef::C("CPROF", 10), FieldDef::C("CGRUP", 10),
              FieldDef::C("CAULA", 10), FieldDef::C("HORAS", 5), FieldDef::C("SESIONES", 14)},
             {{"MAT", "P1", "1A", "", "2", "11"}, {"LEN", "P2", "1A", "", "dos", ""}});
       },
       &ImportardatosGestion, "ASIGT", "HORAS"},
      {"group types without their connection prefix",
       [] { EscribirTemporal("TIPGRUP.DBF", {FieldDef::C("TNCG", 10)}, {}); }, &ImportarDatosGrupos,
       "TIPGRUP", "TNC"},
      {"teachers whose daily maximum is no number",
       [] {
         Escribir(CarpetaImportacion(), "PROF.DBF",
                  {FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 80), FieldDef::C("DEPART", 40),
                   FieldDef::C("MAXHDIA", 4), FieldDef::C("MINHDIA", 4), FieldDef::C("PREF", 80),
                   FieldDef::C("CUAD1", 200), FieldDef::C("CUAD2", 200)},
                  {{"P1", "Ana", "", "muchas", "2", "", "", ""}});
       },
       &ImportarDatosGestionR10, "prof", "MAXHDIA"},
      // A folder where a table is expected is named, and ends nothing.
      {"a folder in place of the translator's lines",
       [] { std::filesystem::create_directories(CarpetaTemporal() + "/ASIGT.DBF"); },
       &ImportardatosGestion, "ASIGT.DBF", "No es un archivo"},
      {"a folder in place of the older groups table",
       [] {
         // The existing table goes first, in its lower-case name, so that the folder is the only
         // GRUP.DBF left in whatever case it is looked up.
         for (const char* archivo : {"/grup.dbf", "/grup.tag"})
           std::filesystem::remove(CarpetaImportacion() + archivo);
         std::filesystem::create_directories(CarpetaImportacion() + "/GRUP.DBF");
       },
       &ImportarDatosGestionR10, "GRUP.DBF", "No es un archivo"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Clears what the case before left, including a folder named like a table. `preparar` has to
    // come after EscribirMaestras, or the good tables would replace the spoilt ones.
    std::filesystem::remove_all(CarpetaTemporal());
    ASSERT_EQ(CrearTablas(), 1);
    EscribirMaestras();
    caso.preparar();
    // A new one for each case, so the count of messages starts from none.
    JuegoGuionizado juego;
    // Any value but 0 would do: it shows below that the failed import did not empty the model.
    NumLineas = 3;

    EXPECT_EQ(caso.importador(), 0);

    // An ASSERT, since the next line takes the first message.
    ASSERT_EQ(juego.pantalla.messages().size(), 1u);
    const ShownMessage& aviso = juego.pantalla.messages()[0];
    EXPECT_NE(aviso.text.find(caso.tabla), std::string::npos) << aviso.text;
    EXPECT_NE(aviso.text.find(caso.campo), std::string::npos) << aviso.text;
    EXPECT_EQ(aviso.icon, Icon::Error);
    EXPECT_EQ(juego.dialogosParametros, 0) << "the week is not asked for";
    for (const char* tabla : {"Nomasg.dbf", "grup.dbf", "prof.dbf", "aula.dbf", "asig.dbf"})
      EXPECT_EQ(Filas(tabla), 0) << tabla;
    EXPECT_EQ(NumLineas, 3) << "the model is left to the command";
  }
}

}  // namespace
}  // namespace zel
