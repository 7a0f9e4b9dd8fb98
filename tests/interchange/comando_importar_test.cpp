// The import command end to end: the wizard's choice, the importer, the data
// view built from the work tables, the numbering, the stack and the first
// solution view; and the ways it is abandoned.

#include <memory>

#include "dataentry/NucleoMarco.h"
#include "interchange/ComandoImportar.h"
#include "interchange/TransformadoresIni.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/IniPrograma.h"
#include "storage/ModuloDatos.h"
#include "tests/interchange/ImportacionPrueba.h"

namespace zel {
namespace {

using namespace prueba;

// The main window of the test builds the data view's tables as the real one
// does, so that the model is read back from what the importer wrote.
class ShellConMarco : public ShellGuionizado {
 public:
  void MostrarMarcoDatos(int modo) override {
    // The scripted window only notes the mode, which the tests check in modosMarcoDatos; the
    // tables are built by the call after it.
    ShellGuionizado::MostrarMarcoDatos(modo);
    CrearMarcoDatos(modo);
  }
};

class ComandoImportar : public ImportacionPrueba {
 protected:
  void SetUp() override {
    ImportacionPrueba::SetUp();
    modulo_ = std::make_unique<TDataMod>();
    ASSERT_TRUE(EscribirCarpetaDatosIni(DirPrograma));
  }
  // The data module goes here, while the scripted window and the game of seams, which are members,
  // are still alive.
  void TearDown() override { modulo_.reset(); }

  static void EscribirLineas() {
    // Each digit of SESIONES is the length of one session: "111" is three one-hour sessions and
    // "11" two, five in all.
    EscribirTemporal(
        "ASIGT.DBF",
        {FieldDef::C("CASIG", 10), FieldDef::C("CPROF", 10), FieldDef::C("CGRUP", 10),
         FieldDef::C("CAULA", 10), FieldDef::N("HORAS", 4, 1), FieldDef::C("SESIONES", 14)},
        {{"MAT", "P1", "1A", "A1", "3", "111"}, {"LEN", "P2", "1B", "A2", "2", "11"}});
  }

  ShellConMarco shell_;
  // Declared after shell_, whose address it installs, so that it is destroyed before it.
  Instalada<ServiciosShell> shellInstalado_{CosturaShell(), &shell_};
  std::unique_ptr<TDataMod> modulo_;
};

TEST_F(ComandoImportar, TheImportedSchoolIsNumberedStackedAndShown) {
  EscribirMaestras();
  EscribirLineas();
  // Choice 0 imports the tables as they are, with no need of a translator's report.
  juego_.resultadoAsistenteImportar = 0;
  NoNuevosNombres = 0;

  MImportardatosClick();

  EXPECT_EQ(juego_.asistentesImportar, 1);
  EXPECT_EQ(shell_.cierres, 1);
  EXPECT_EQ(shell_.modosMarcoDatos, std::vector<int>{1});
  EXPECT_EQ(NumNomAsig, 3);
  EXPECT_EQ(NumProfes, 3);
  EXPECT_EQ(NumLineas, 2);
  // UltimaSesion is the index of the last session, counted from 0, so five sessions give 4.
  EXPECT_EQ(UltimaSesion, 4) << "the five one-hour sessions stacked";
  EXPECT_EQ(shell_.vistasSolucion, 1);
  EXPECT_EQ(PreguntarComprobaciones, 1);
  EXPECT_EQ(NoNuevosNombres, 1);
  EXPECT_EQ(ArchivoDatos, UnirRuta(DirPrograma, "anonimo.dat"));
  // The imported school has a provisional name and counts as changed, as it has not been saved
  // yet.
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(DocumentoCargado, 1);
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(shell_.menusInicio, 0);
}

// A school larger than the model is not cut short in silence: the import is
// refused whole, naming each table that is too long.
TEST_F(ComandoImportar, ASchoolLargerThanTheCapacitiesIsRefusedSayingWhatDoesNotFit) {
  EscribirMaestras();
  EscribirLineas();
  juego_.resultadoAsistenteImportar = 0;
  const int profes = CapProfes, lineas = CapLineas;
  CapProfes = 2;
  CapLineas = 1;
  MImportardatosClick();
  // The capacities are global, so they are put back before the first assertion: a failed ASSERT
  // leaves the test at once and would pass the small ones on to the tests that follow.
  CapProfes = profes;
  CapLineas = lineas;

  ASSERT_EQ(juego_.pantalla.messages().size(), 1u);
  // Only the teachers (3 rows for 2) and the lines (2 rows for 1) are over their capacity, so the
  // subjects, groups and rooms are not named.
  EXPECT_EQ(juego_.pantalla.messages()[0].text,
            "La tabla prof tiene 3 filas y solo caben 2: sobran 1.\n"
            "La tabla asig tiene 2 filas y solo caben 1: sobran 1.\n"
            "No se ha importado ning\xFAn dato.");
  EXPECT_TRUE(shell_.modosMarcoDatos.empty());
  EXPECT_EQ(DocumentoCargado, 0);
  EXPECT_EQ(NumProfes, 0);
  EXPECT_EQ(Filas("prof.dbf"), 0) << "the work tables are made again, empty";
  EXPECT_EQ(shell_.menusInicio, 1);
}

// What the main window shows while the wizard is up, noted by the wizard.
struct VistoEnAsistente {
  // Stays at -1 if the wizard is never called, which no real count can be.
  int cierres = -1;
  int titulos = -1;
  std::string documento;
};
VistoEnAsistente visto;
// The wizard function takes no arguments, so it reaches the test's window through this pointer,
// which must be set before the command runs.
const ShellGuionizado* shellVisto = nullptr;

int AsistenteQueMira() {
  visto = {shellVisto->cierres, shellVisto->titulos, ArchivoDatos};
  // Answers as a wizard closed without a choice, so the command goes no further than the moment
  // looked at.
  return -1;
}

// The views and side panels close, and the title leaves the old document,
// before the wizard shows.
TEST_F(ComandoImportar, TheWizardShowsOverAClosedDocumentWithItsTitle) {
  DocumentoEnCurso.Nombrado(UnirRuta(DirPrograma, "escuela.dat"));
  DocumentoEnCurso.Cargado(false);
  shellVisto = &shell_;
  Instalada<AsistenteImportar> instalado(CosturaAsistenteImportar(), &AsistenteQueMira);

  MImportardatosClick();

  EXPECT_EQ(visto.cierres, 1);
  EXPECT_GE(visto.titulos, 1) << "the title was refreshed before the wizard";
  EXPECT_EQ(visto.documento, UnirRuta(DirPrograma, "anonimo.dat"));
  // The window dies with the fixture, so the pointer must not outlive this test.
  shellVisto = nullptr;
}

TEST_F(ComandoImportar, WhatTheWizardChoosesDecidesTheImporter) {
  struct Caso {
    int entrada;
    Importador importador;
  } casos[] = {{-1, Importador::Ninguno},   {0, Importador::Gestion},
               {1, Importador::GestionR10}, {2, Importador::Grupos},
               {3, Importador::Gestion},    {4, Importador::SegunTransformado},
               {6, Importador::Gestion},    {19, Importador::SegunTransformado},
               {20, Importador::Gestion}};
  // Choices 4 and 19 leave the decision to what the translator reported, while 3, 6 and 20 end in
  // the same importer as 0.
  for (const Caso& caso : casos)
    EXPECT_EQ(ImportadorDeEntrada(caso.entrada), caso.importador) << caso.entrada;
}

TEST_F(ComandoImportar, AnAbandonedImportLeavesNoDocumentAndTheStartMenu) {
  struct Caso {
    const char* nombre;
    int entrada;
    int transformado;
    int noNuevosNombres;
  } casos[] = {{"wizard closed", -1, 0, 0},
               {"translator reported a failure", 4, -1, 1},
               {"translator never reported", 9, 0, 1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The tables are there and complete in each case, so empty work tables at the end show that
    // the import was refused and not that there was nothing to import.
    EscribirMaestras();
    EscribirLineas();
    ASSERT_TRUE(EscribirTransformado(caso.transformado));
    juego_.resultadoAsistenteImportar = caso.entrada;
    shell_.menusInicio = 0;
    NoNuevosNombres = 0;
    DocumentoEnCurso.Cargado(false);
    // A stale count, so that the 0 expected below proves that the model was cleared.
    NumLineas = 5;

    MImportardatosClick();

    EXPECT_EQ(shell_.menusInicio, 1);
    EXPECT_EQ(NumLineas, 0);
    EXPECT_EQ(DocumentoCargado, 0);
    EXPECT_TRUE(ArchivoDatos.empty()) << "the title names no document: " << ArchivoDatos;
    // Closing the wizard leaves the flag as it was; once a translator has been chosen it is set,
    // even if the import then fails.
    EXPECT_EQ(NoNuevosNombres, caso.noNuevosNombres);
    EXPECT_EQ(Filas("Nomasg.dbf"), 0) << "nothing imported";
    EXPECT_EQ(juego_.dialogosParametros, 0);
  }
  EXPECT_TRUE(shell_.modosMarcoDatos.empty());
}

TEST_F(ComandoImportar, ATranslatorThatReportedItsTablesReadyIsImported) {
  EscribirMaestras();
  // The same choice 9 is abandoned with a report of 0 in the test above; the report of 1 is what
  // lets it through.
  ASSERT_TRUE(EscribirTransformado(1));
  juego_.resultadoAsistenteImportar = 9;
  MImportardatosClick();
  EXPECT_EQ(NumNomAsig, 3);
  EXPECT_EQ(shell_.modosMarcoDatos, std::vector<int>{1});
}

TEST_F(ComandoImportar, ATableThatCannotBeImportedLeavesEverythingEmpty) {
  EscribirMaestras();
  // This room table lacks the EDIFICIO field, and the message expected below has to name it.
  EscribirTemporal("AULAT.DBF", {FieldDef::C("ABREV", 10), FieldDef::C("NOMBRE", 40)},
                   {{"A1", ""}});
  juego_.pantalla.expectMessage("EDIFICIO", Answer::Ok);
  juego_.resultadoAsistenteImportar = 0;

  MImportardatosClick();

  EXPECT_EQ(shell_.menusInicio, 1);
  EXPECT_TRUE(shell_.modosMarcoDatos.empty());
  // The subjects were good, yet none may remain: one bad table undoes the whole import.
  EXPECT_EQ(NumNomAsig, 0);
  for (const char* tabla : {"Nomasg.dbf", "grup.dbf", "prof.dbf", "aula.dbf", "asig.dbf"})
    EXPECT_EQ(Filas(tabla), 0) << tabla;
}

TEST_F(ComandoImportar, AFailedSaveOfTheOpenDocumentStopsTheCommand) {
  DocumentoEnCurso.DatosModificados();
  // The folder does not exist, so the save accepted with Yes cannot succeed.
  DocumentoEnCurso.Nombrado("/sin/carpeta/escuela.dat");
  juego_.pantalla.expectMessage("escuela", Answer::Yes);
  juego_.resultadoAsistenteImportar = 0;

  MImportardatosClick();

  // The command stops before it closes the views or shows the wizard, and the open document keeps
  // its name.
  EXPECT_EQ(shell_.cierres, 0);
  EXPECT_EQ(juego_.asistentesImportar, 0);
  EXPECT_EQ(ArchivoDatos, "/sin/carpeta/escuela.dat");
}

}  // namespace
}  // namespace zel
