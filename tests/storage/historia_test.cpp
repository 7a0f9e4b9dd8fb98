// The recent-documents list: paths keep their case, one slot per document,
// the round trip through the global settings file, and reopening an entry.

#include "storage/Historia.h"

#include <cstring>
#include <filesystem>

#include "ComandosPrueba.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

class HistoriaPrueba : public ComandosPrueba {};

// ActualizarHistoria takes no path, so the document has to be named first; the update then works
// from the document in course.
void Anade(const std::string& ruta) {
  DocumentoEnCurso.Nombrado(ruta);
  ActualizarHistoria();
}

TEST_F(HistoriaPrueba, PathsKeepTheirCaseAndTakeOneSlotEach) {
  // The fourth path differs from the first in case alone, so it takes over that slot: the entry
  // moves to the front with the newer spelling, "/a/UNO.dat". The text file is named last and
  // still leaves no entry.
  for (const char* ruta : {"/a/Uno.DAT", "/a/dos.dat", "/a/TRES.Dat", "/a/UNO.dat", "/a/notas.txt"})
    Anade(ruta);
  EXPECT_EQ(EntradasHistoria(),
            (std::vector<std::string>{"/a/UNO.dat", "/a/TRES.Dat", "/a/dos.dat"}));
  // Three more paths on top of the three kept make six. The list holds five, so the oldest,
  // "/a/dos.dat", drops off the end.
  for (const char* ruta : {"/b/4.dat", "/b/5.dat", "/b/6.dat"}) Anade(ruta);
  EXPECT_EQ(EntradasHistoria(), (std::vector<std::string>{"/b/6.dat", "/b/5.dat", "/b/4.dat",
                                                          "/a/UNO.dat", "/a/TRES.Dat"}));
  // The data folder follows the last document named, which lies in "/b".
  EXPECT_EQ(DirDatos, "/b");
}

TEST_F(HistoriaPrueba, TheListComesBackFromTheGlobalSettingsAsItWasWritten) {
  for (const char* ruta : {"/a/Uno.DAT", "/a/b & c/Dos.dat", "/a/TRES.Dat"}) Anade(ruta);
  const std::vector<std::string> lista = EntradasHistoria();
  ASSERT_TRUE(SalvarConfiguracion(ConfGlobal, ParametrosDialogoGenerar().Vigentes()));
  // The list in memory is wiped after saving, so whatever is compared below can have come from the
  // settings file alone.
  std::memset(Historia, 0, sizeof Historia);
  LeerConfiguracion(ConfGlobal, ParametrosDialogoGenerar().ParaConfiguracion());
  EXPECT_EQ(EntradasHistoria(), lista);
}

int reconstrucciones = 0;
void CuentaReconstruccion() { ++reconstrucciones; }

TEST_F(HistoriaPrueba, ReopeningTheNewestInAnotherCaseLeavesTheListAsItWas) {
  for (const char* nombre : {"d1.DAT", "d2.DAT", "d3.DAT", "d4.DAT", "Escuela.DAT"}) {
    CrearEscuela();
    DocumentoActual(nombre);
  }
  // The raw bytes are kept rather than the list of strings, so the comparison below also covers
  // what lies behind each terminator.
  char antes[ENTRADAS_HISTORIA][TAM_ENTRADA_HISTORIA];
  std::memcpy(antes, Historia, sizeof Historia);
  ConstructorEscuela vacia;
  // The hook is a plain function pointer with no state of its own, so it counts in a global, which
  // has to start from zero here.
  reconstrucciones = 0;
  CosturaMenusHistoria().set(CuentaReconstruccion);

  MHistClick(Datos("ESCUELA.dat"));
  CosturaMenusHistoria().set(nullptr);

  // The entry was asked for as "ESCUELA.dat", yet the open document keeps the spelling of the
  // list.
  EXPECT_EQ(ArchivoDatos, Datos("Escuela.DAT"));
  EXPECT_GT(NumLineas, 0);
  EXPECT_EQ(std::memcmp(antes, Historia, sizeof Historia), 0);
  EXPECT_EQ(reconstrucciones, 1);
}

TEST_F(HistoriaPrueba, AnEntryWithAnAmpersandReopens) {
  fs::create_directories(datos_ / "A & B");
  DocumentoActual("A & B/escuela.DAT");
  const std::string ruta = ArchivoDatos;
  DocumentoActual("otra.DAT");
  // Opening "otra.DAT" pushed the first document down to the second place; reopening it brings it
  // back to the front.
  EXPECT_EQ(EntradasHistoria()[1], ruta);
  MHistClick(EntradasHistoria()[1]);
  EXPECT_EQ(ArchivoDatos, ruta);
  EXPECT_EQ(EntradasHistoria()[0], ruta);
  // The whole record of shell calls is compared, so both a missing call and a change of order fail
  // here: the windows close first and the title is refreshed once more at the end.
  EXPECT_EQ(shell_.llamadas,
            (std::vector<std::string>{"CerrarVentanas", "ActualizarTitulo", "MostrarMarcoDatos(0)",
                                      "MostrarMarcoSoluc", "ActualizarTitulo"}));
}

TEST_F(HistoriaPrueba, AnEntryThatIsNotADatFileIsRefusedWithNothingClosed) {
  DocumentoActual("escuela.DAT");
  MHistClick(Datos("notas.txt"));
  // This one is an ASSERT because the next line indexes the first message.
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_NE(pantalla_.messages()[0].text.find("'DAT'"), std::string::npos);
  EXPECT_EQ(ArchivoDatos, Datos("escuela.DAT"));
  EXPECT_TRUE(shell_.llamadas.empty());
}

}  // namespace
}  // namespace zel
