// Numbered saved states: their numbers, listing, saving, recovery and deletion.

#include <cstring>
#include <filesystem>
#include <regex>

#include "ComandosPrueba.h"
#include "storage/ComandosDocumento.h"
#include "storage/EstadosGuardados.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

class EstadosGuardados : public ComandosPrueba {
 protected:
  // The numbers in the order of the listing. Files such as a.QOM count as 0, so a list can hold
  // several zeros.
  std::vector<int> Numeros() const {
    std::vector<int> numeros;
    for (const EstadoGuardado& e : ListarEstados()) numeros.push_back(e.numero);
    return numeros;
  }
};

TEST(NumeroEstado, TheDigitsAfterQAreTheNumber) {
  struct Caso {
    const char* extension;
    int numero;
  };
  // -1 means that the extension is not one of a state. 0 means that it starts with Q but something
  // other than digits follows, or nothing. Case does not matter, and leading zeros are optional.
  const Caso casos[] = {{".Q01", 1}, {".q07", 7}, {".Q5", 5},    {".Q99", 99}, {".QAB", 0},
                        {".QOM", 0}, {".Q", 0},   {".Q1A", 0},   {".DAT", -1}, {".CFG", -1},
                        {"", -1},    {"Q01", -1}, {".Q100", 100}};
  for (const Caso& c : casos) EXPECT_EQ(NumeroEstado(c.extension), c.numero) << c.extension;
}

TEST_F(EstadosGuardados, ListingTakesFilesNamedLikeTheDocumentSortedByNumber) {
  DocumentoActual("a.DAT");
  // Only a.Q5, A.q02 and a.QAB belong to document a: the name before the dot must match whole,
  // ignoring case, which leaves ab.Q03 out.
  for (const char* nombre : {"a.Q5", "A.q02", "a.QAB", "b.Q01", "ab.Q03", "a.CFG"})
    EscribirBytes(Datos(nombre), "x");
  const std::vector<EstadoGuardado> estados = ListarEstados();
  ASSERT_EQ(Numeros(), (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(estados[1].ruta, Datos("A.q02"));
  // The number is padded to two digits, so a.Q5 shows as 05, and the date and time follow.
  EXPECT_TRUE(std::regex_match(TextoEstado(estados[2]),
                               std::regex(R"(05   \d{4}-\d\d-\d\d  \d\d:\d\d:\d\d)")))
      << TextoEstado(estados[2]);
}

TEST_F(EstadosGuardados, SaveTakesTheFirstFreeNumberAndLeavesTheDocumentAsItWas) {
  DocumentoActual("a.DAT");
  // Numbers 1, 2 and 4 are taken and a.QOM counts as 0, so the saves below get 3 and, with 4
  // already there, 5.
  for (const char* nombre : {"a.Q01", "a.Q02", "a.Q04", "a.QOM"}) EscribirBytes(Datos(nombre), "x");
  // Marked as modified so that the test can tell that saving a state does not clear the mark.
  DocumentoEnCurso.DatosModificados();
  EXPECT_EQ(MSalvarestadoactualClick(), 3);
  EXPECT_EQ(LeerBytes(Datos("a.Q03")), ImagenDocumento());
  EXPECT_EQ(ArchivoDatos, Datos("a.DAT"));
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(MSalvarestadoactualClick(), 5);
}

TEST_F(EstadosGuardados, NinetyNineStatesAreTheLimit) {
  DocumentoActual("a.DAT");
  for (int n = 1; n <= 99; ++n) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "a.Q%02d", n);
    EscribirBytes(Datos(nombre), "x");
  }
  // With no number free the save returns 0, adds no state and explains the refusal in a message.
  EXPECT_EQ(MSalvarestadoactualClick(), 0);
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_NE(pantalla_.messages()[0].text.find("limite de estados"), std::string::npos);
  EXPECT_EQ(Numeros().size(), 99u);
}

TEST_F(EstadosGuardados, DeletingAllKeepsTheNotesAndOtherFiles) {
  DocumentoActual("a.DAT");
  for (const char* nombre : {"a.Q01", "a.Q5", "A.q12", "a.QOM", "a.QAB", "b.Q02"})
    EscribirBytes(Datos(nombre), "x");
  // Both a.QOM and a.QAB count as 0, and deleting that number must leave them alone.
  BorrarEstado(0);
  EXPECT_EQ(Numeros(), (std::vector<int>{0, 0, 1, 5, 12}));
  BorrarEstado(5);
  EXPECT_EQ(Numeros(), (std::vector<int>{0, 0, 1, 12}));
  // State 00 is only a line of the list.
  BorrarEstado(ListarEstados().front());
  EXPECT_EQ(Numeros().size(), 4u);
  // -1 stands for all the numbered states; the files that count as 0 stay.
  BorrarEstado(-1);
  EXPECT_EQ(Numeros(), (std::vector<int>{0, 0}));
  for (const char* queda : {"a.QOM", "a.QAB", "b.Q02", "a.DAT"})
    EXPECT_TRUE(fs::exists(Datos(queda)));
}

TEST_F(EstadosGuardados, ARecoveredStateBecomesTheCurrentDocument) {
  DocumentoActual("a.DAT");
  const std::string modelo = DescribirModelo();
  ASSERT_EQ(MSalvarestadoactualClick(), 1);
  // The model emptied (every global reset) while "a" stays the current document.
  const std::string documento = ArchivoDatos;
  ConstructorEscuela vacia;
  // The reset also drops the document name, which has to be set again for ListarEstados to find
  // the states of "a".
  DocumentoEnCurso.Nombrado(documento);
  // An unsaved change is what makes the recovery ask first.
  DocumentoEnCurso.SolucionCambiada();
  {
    ScriptedScreen pantalla;
    pantalla.expectMessage("Archivo actual (a) ha sido modificado", Answer::Cancel);
    EXPECT_EQ(RecuperarEstado(ListarEstados().front()), 0);
  }
  // The question comes before anything is closed, so a cancelled recovery leaves the windows as
  // they were.
  EXPECT_TRUE(shell_.llamadas.empty());
  DocumentoEnCurso.SolucionRestaurada(false);

  EXPECT_EQ(RecuperarEstado(ListarEstados().front()), 1);
  EXPECT_EQ(ArchivoDatos, Datos("a.Q01"));
  EXPECT_EQ(DescribirModelo(), modelo);
  EXPECT_EQ(shell_.llamadas,
            (std::vector<std::string>{"CerrarVentanas", "ActualizarTitulo", "MostrarMarcoDatos(0)",
                                      "MostrarMarcoSoluc", "ActualizarTitulo"}));
  // The next state is numbered among the states of "a".
  EXPECT_EQ(MSalvarestadoactualClick(), 2);
}

// After a recovery the state is being edited: its first save asks whether it
// goes into the document or into the state; later saves go where that
// answer left the current document. Cancel writes nothing and asks again.
TEST_F(EstadosGuardados, TheFirstSaveOfARecoveredStateAsksWhereItGoes) {
  const struct {
    Answer respuesta;
    const char* escrito;  // the file the save writes; null for none
    const char* actual;   // the current document afterwards
  } casos[] = {{Answer::Yes, "a.DAT", "a.DAT"},
               {Answer::No, "a.Q01", "a.Q01"},
               {Answer::Cancel, nullptr, "a.Q01"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.respuesta));
    DocumentoActual("a.DAT");
    // Each case starts from a document without states, so the next save is number 1 whatever the
    // case before left behind.
    BorrarEstado(-1);
    ASSERT_EQ(MSalvarestadoactualClick(), 1);
    ASSERT_EQ(RecuperarEstado(ListarEstados().front()), 1);
    ASSERT_EQ(ArchivoDatos, Datos("a.Q01"));
    // Something new in the state, so that a save shows where it went.
    std::strcpy(Profes[0].NOMBRE, "Nombre nuevo");
    const std::string imagen = ImagenDocumento();
    const std::string documentoAntes = LeerBytes(Datos("a.DAT"));
    const std::string estadoAntes = LeerBytes(Datos("a.Q01"));
    // Drops the calls made by the recovery, so that the check below sees only those of the save.
    shell_.llamadas.clear();
    {
      ScriptedScreen pantalla;
      pantalla.expectMessage("Salvar en el documento a.DAT?", c.respuesta);
      EXPECT_EQ(MSalvarDatosClick(), c.escrito != nullptr ? 1 : 0);
      ASSERT_EQ(pantalla.messages().size(), 1u);
      EXPECT_NE(pantalla.messages()[0].text.find("editando el estado a.Q01."), std::string::npos)
          << pantalla.messages()[0].text;
    }
    EXPECT_EQ(ArchivoDatos, Datos(c.actual));
    // One file at most gets the new image; the other must keep its bytes, and after Cancel both
    // do.
    EXPECT_EQ(LeerBytes(Datos("a.DAT")),
              c.escrito != nullptr && std::string(c.escrito) == "a.DAT" ? imagen : documentoAntes);
    EXPECT_EQ(LeerBytes(Datos("a.Q01")),
              c.escrito != nullptr && std::string(c.escrito) == "a.Q01" ? imagen : estadoAntes);
    // Yes changes the current document from a.Q01 back to a.DAT, which the title has to show.
    if (c.respuesta == Answer::Yes) {
      EXPECT_EQ(shell_.llamadas, std::vector<std::string>{"ActualizarTitulo"});
    }
    // A second save asks again only when the first was cancelled.
    ScriptedScreen pantalla;
    // The second question is answered No, which writes the state and keeps a.Q01 current, so
    // c.actual holds for this case too.
    if (c.respuesta == Answer::Cancel) pantalla.expectMessage("Salvar en el documento", Answer::No);
    EXPECT_EQ(MSalvarDatosClick(), 1);
    EXPECT_EQ(pantalla.messages().size(), c.respuesta == Answer::Cancel ? 1u : 0u);
    EXPECT_EQ(ArchivoDatos, Datos(c.actual));
  }
}

// Salvar como offers the state's document, never the state's name.
TEST_F(EstadosGuardados, SaveAsOffersTheDocumentOfARecoveredState) {
  DocumentoActual("a.DAT");
  ASSERT_EQ(MSalvarestadoactualClick(), 1);
  ASSERT_EQ(RecuperarEstado(ListarEstados().front()), 1);
  elector_.cancel();
  EXPECT_EQ(MSalvarDatosComoClick(), 0);
  ASSERT_EQ(elector_.shown().size(), 1u);
  EXPECT_EQ(elector_.shown()[0].request.proposedName, Datos("a.DAT"));
  // A Q followed by something other than a number, as in a.QOM, does not make a state.
  EXPECT_TRUE(EsRutaEstado(Datos("a.Q01")));
  EXPECT_FALSE(EsRutaEstado(Datos("a.QOM")));
  EXPECT_FALSE(EsRutaEstado(Datos("a.DAT")));
  EXPECT_EQ(ArchivoDatos, Datos("a.Q01"));
}

TEST_F(EstadosGuardados, AStateGoneSinceTheListingIsNotRead) {
  DocumentoActual("a.DAT");
  ASSERT_EQ(MSalvarestadoactualClick(), 1);
  // Copied while the file exists, so the entry outlives it as a line in an open list would.
  const EstadoGuardado estado = ListarEstados().front();
  fs::remove(estado.ruta);
  EXPECT_EQ(RecuperarEstado(estado), 0);
  EXPECT_EQ(ArchivoDatos, Datos("a.DAT"));
  // The windows are closed before the file is read, so a failed read leaves them closed, and no
  // later step such as the title update runs.
  EXPECT_EQ(shell_.llamadas, std::vector<std::string>{"CerrarVentanas"});
}

}  // namespace
}  // namespace zel
