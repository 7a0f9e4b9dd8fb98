// The condition tree: its file format, the search by data string, the link
// between checked options and the dialog's parameters, and the wizard levels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "generation/ArbolCondiciones.h"
#include "generation/GenerarParametros.h"
#include "generation/NivelesAsistente.h"
#include "model/Traduccion.h"
#include "platform/core/IniFile.h"
#include "platform/dbf/Dbf.h"
#include "storage/Reinicio.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel {
namespace {

// Every condition's captions and its options' captions come from the language
// file, so the tree never mixes Spanish options among translated ones
// ("Absoluta" included); only the sign "?" has no key.
TEST(ArbolCondicionesTest, CaptionsOfEveryConditionAndOptionAreTranslated) {
  const std::filesystem::path ruta =
      std::filesystem::temp_directory_path() / "arbol_condiciones_idioma.IDI";
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // IniFile opens the path.
  std::ofstream(ruta, std::ios::binary)
      << "[Otros]\r\nSNo=Nope\r\nSSi=Yes\r\nSObl=Mandatory\r\nSGenParAltern=Alternation\r\n"
      << "SAbsoluta=Absolute\r\n";
  IniFile idioma(ruta.string());
  // The global points at a local object, so it must be null again before the test returns; the
  // checks in between are all EXPECT, which lets a failure still reach that reset and the removal
  // of the file.
  IniIdioma = &idioma;
  // Keyed by the built-in Spanish caption. Options with other texts are passed over in the loop,
  // and "Absoluta" gets its own check below.
  const std::map<std::string, std::string> traducidas = {
      {"No", "Nope"}, {"Si", "Yes"}, {"Obligatoria", "Mandatory"}};
  for (const NodoCondicion& nodo : ArbolIncorporado())
    for (int i = 0; i < static_cast<int>(nodo.opciones.size()); ++i) {
      const auto traducida = traducidas.find(nodo.opciones[static_cast<std::size_t>(i)].texto);
      if (traducida != traducidas.end()) {
        EXPECT_EQ(traducida->second, TextoOpcion(nodo, i)) << nodo.datos;
      }
    }
  const ArbolCondiciones arbol = ArbolIncorporado();
  const NodoCondicion& alternancia =
      arbol[static_cast<std::size_t>(BuscarCondicion(arbol, Condicion::Alternancia))];
  EXPECT_EQ("Alternation", TextoCondicion(alternancia));
  // Option numbers start at 0, so 3 is the fourth option of the condition.
  EXPECT_EQ("Absolute", TextoOpcion(alternancia, 3));
  IniIdioma = nullptr;
  std::filesystem::remove(ruta);
}

// Writes the built-in tree to text and reads it back, comparing data strings, captions and images
// in order. The sizes are asserted first because the loops index both trees with the same
// subscripts.
TEST(ArbolCondicionesTest, TheBuiltInTreeSurvivesItsFileFormatAndTheShippedFilesHoldIt) {
  const ArbolCondiciones incorporado = ArbolIncorporado();
  ASSERT_EQ(static_cast<std::size_t>(NUM_CONDICIONES), incorporado.size());
  std::string error;
  const std::optional<ArbolCondiciones> leido =
      LeerArbolCondiciones(EscribirArbolCondiciones(incorporado), error);
  ASSERT_TRUE(leido) << error;
  ASSERT_EQ(incorporado.size(), leido->size());
  for (std::size_t i = 0; i < incorporado.size(); ++i) {
    EXPECT_EQ(incorporado[i].datos, (*leido)[i].datos);
    ASSERT_EQ(incorporado[i].opciones.size(), (*leido)[i].opciones.size());
    for (std::size_t j = 0; j < incorporado[i].opciones.size(); ++j) {
      EXPECT_EQ(incorporado[i].opciones[j].texto, (*leido)[i].opciones[j].texto);
      EXPECT_EQ(incorporado[i].opciones[j].imagen, (*leido)[i].opciones[j].imagen);
    }
  }
  for (const bool avanzado : {false, true}) {
    const ArbolCondiciones enviado =
        CargarArchivoArbol(ZEL_SOURCE_DIR "/resources/programa", avanzado, error);
    // A failed load gives back the built-in tree, in which the searches below would succeed as
    // well; only the empty error shows that the files themselves were read.
    EXPECT_EQ("", error) << "the tree files that come with the program are read";
    // The search is by condition, not by position, so the files may order their nodes differently,
    // but none of the table's conditions may be missing.
    for (const DefinicionCondicion& fila : TablaCondiciones())
      EXPECT_GE(BuscarCondicion(enviado, fila.condicion), 0) << fila.datos;
  }
}

TEST(ArbolCondicionesTest, AMalformedFileIsRefusedWithItsReason) {
  // Every case but the first starts with the valid header, so the refusal has to come from the
  // flaw the case is named after.
  const std::string cabecera = std::string(CABECERA_ARBOL) + "\n";
  const struct {
    const char* caso;
    std::string bytes;
  } casos[] = {
      {"no header", "Ponderaci\xF3n\n\tNo\t0\n"},
      {"option before a node", cabecera + "\tNo\t0\n"},
      {"image out of range", cabecera + "Prohibiciones\n\tNo\t9\n"},
      {"image not a number", cabecera + "Prohibiciones\n\tNo\tx\n"},
      {"node without options", cabecera + "Prohibiciones\n"},
      {"more options than the condition", cabecera + "Prohibiciones\n\tNo\t0\n\tSi\t1\n\tNo\t0\n"},
      {"empty", cabecera},
  };
  for (const auto& caso : casos) {
    // A fresh string for each case: a reason left by the previous one would otherwise satisfy the
    // second check.
    std::string error;
    EXPECT_FALSE(LeerArbolCondiciones(caso.bytes, error)) << caso.caso;
    EXPECT_NE("", error) << caso.caso;
  }
}

TEST(ArbolCondicionesTest, FilesAreFoundWithoutRegardToCaseAndABadOneGivesTheBuiltInTree) {
  prueba::ProgramaPrueba programa;
  std::string error;
  // Nothing has been written to the folder yet, so this load reports an error and still returns a
  // full, usable tree.
  ArbolCondiciones arbol = CargarArchivoArbol(programa.Carpeta().string(), false, error);
  EXPECT_NE("", error) << "a missing file is reported";
  EXPECT_EQ(static_cast<std::size_t>(NUM_CONDICIONES), arbol.size());

  // A file of its own, named in capitals, without "Alternancia", with a node
  // of its own and the data strings in other letter cases.
  prueba::EscribirBytes(programa.Ruta("NODOS1.TVW"), std::string(CABECERA_ARBOL) +
                                                         "\nPONDERACI\xD3N\n\tNo\t0\n\tSi\t1\n"
                                                         "; a comment\n\nOtro nodo\n\tA\t3\n");
  arbol = CargarArchivoArbol(programa.Carpeta().string(), false, error);
  EXPECT_EQ("", error);
  // The comment and the blank line make no node, while "Otro nodo", which matches no condition, is
  // kept as the second one.
  ASSERT_EQ(2u, arbol.size());
  // The file has the accented capital as byte D3 where the built-in spelling uses F3, so the match
  // must fold that letter too, not just the ASCII ones.
  EXPECT_EQ(0, BuscarCondicion(arbol, Condicion::Ponderacion));
  // A file that is read replaces the built-in tree whole: a condition it leaves out is not filled
  // in, and the search gives -1.
  EXPECT_EQ(-1, BuscarCondicion(arbol, Condicion::Alternancia));

  // The advanced flag selects this second file, here in small letters. Its only line is not the
  // header, so the load falls back although NODOS1.TVW beside it is good.
  prueba::EscribirBytes(programa.Ruta("nodos2.tvw"), "basura\n");
  arbol = CargarArchivoArbol(programa.Carpeta().string(), true, error);
  EXPECT_NE("", error);
  EXPECT_EQ(static_cast<std::size_t>(NUM_CONDICIONES), arbol.size()) << "the built-in tree";
}

// Each option is set and read back through the same record, so the values from the table are still
// there for the out-of-range calls at the end.
TEST(ArbolCondicionesTest, OptionsMapToTheDialogsParametersBothWays) {
  ParametrosGenerar p;
  const struct {
    Condicion condicion;
    int opcion;
  } casos[] = {{Condicion::Ponderacion, 2},          {Condicion::Alternancia, 3},
               {Condicion::Contiguidad, 1},          {Condicion::Preferencias, 2},
               {Condicion::Prohibiciones, 0},        {Condicion::MostrarCambios, 1},
               {Condicion::AsigPonderacionAlta, 2},  {Condicion::SesionesEnMitadHora, 1},
               {Condicion::CambioEdificioCortes, 0}, {Condicion::MinSesionesProf, 1}};
  for (const auto& caso : casos) {
    PonerOpcion(p, caso.condicion, caso.opcion);
    EXPECT_EQ(caso.opcion, OpcionDeParametros(p, caso.condicion));
  }
  // This condition is kept as a letter, not as the option number: option 2 is stored as 'F', and
  // OpcionDeParametros turned it back into 2 above.
  EXPECT_EQ('F', p.asigPonderacionAlta);
  PonerOpcion(p, Condicion::Prohibiciones, 2);  // beyond "Si": ignored
  PonerOpcion(p, Condicion::Ponderacion, -1);   // nothing checked: kept
  // Both values are the ones the table set, 0 for Prohibiciones and 2 for Ponderacion; neither
  // ignored call changed them.
  EXPECT_EQ(0, p.prohibiciones);
  EXPECT_EQ(2, p.ponderacion);
}

TEST(ArbolCondicionesTest, EachWizardLevelSetsItsRow) {
  // The weights stand in the order gaps, prohibitions, preferences, weighting, alternation, the
  // one in which the last test reads the columns. `enNo` marks the level that also turns the
  // conditions off.
  const struct {
    NivelAsistente nivel;
    int maxSesion, parada, potencia, avanzada;
    PesosPerfil pesos;
    bool enNo;
  } casos[] = {
      {NivelAsistente::Prueba, 1, 0, 2, 0, {100, 0, 0, 0, 0}, true},
      {NivelAsistente::Media1, 1, 0, 3, 1, {100, 100, 0, 0, 0}, false},
      {NivelAsistente::Media2, 0, 0, 4, 1, {100, 80, 50, 50, 100}, false},
      {NivelAsistente::Alta, 0, 0, 6, 1, {100, 100, 25, 25, 100}, false},
  };
  for (const auto& caso : casos) {
    ParametrosGenerar p;
    // Start values other than the ones a level writes, so that a reset can be told from a value
    // left alone.
    p.alternancia = 2;
    p.prohibiciones = 1;
    p.asigPonderacionAlta = 'A';
    ASSERT_TRUE(AplicarNivelAParametros(p, {caso.nivel, false}));
    EXPECT_EQ(caso.maxSesion, p.tiempoMaxSesion);
    EXPECT_EQ(caso.parada, p.tiempoParada);
    EXPECT_EQ(caso.potencia, p.potencia);
    EXPECT_EQ(caso.avanzada, p.genAvanzada);
    EXPECT_EQ(caso.pesos, PesosDe(p));
    // Prueba takes alternation from 2 to 0 and prohibitions from 1 to 0; the other three levels
    // leave them at 2 and 1.
    EXPECT_EQ(caso.enNo ? 0 : 2, p.alternancia);
    EXPECT_EQ(caso.enNo ? 0 : 1, p.prohibiciones);
    // Unlike those two, this one goes from 'A' back to '?' at every level.
    EXPECT_EQ('?', p.asigPonderacionAlta);
    EXPECT_EQ(0, p.mostrarCambios);
    EXPECT_EQ(0, p.cambioEdificioCortes);
    EXPECT_EQ(1, p.minSesionesProf);
  }
  ParametrosGenerar p;
  EXPECT_TRUE(AplicarNivelAParametros(p, {NivelAsistente::Prueba, true}));
  EXPECT_EQ(1, p.mostrarCambios) << "the wizard's box shows the proposals";
  const ParametrosGenerar antes = p;
  // A choice with no level set is refused with false, and the parameters stay as the previous call
  // left them; the power stands for the rest here.
  EXPECT_FALSE(AplicarNivelAParametros(p, {}));
  EXPECT_EQ(antes.potencia, p.potencia);
}

// Looks for each level's row by its five weights and then compares the description, so the order
// of the rows does not matter. The first row with equal weights decides, which means a second one
// with the same weights would not be looked at.
TEST(ArbolCondicionesTest, TheLevelsProfilesAreTheRowsThatComeWithTheProgram) {
  dbf::Cursor tabla;
  ASSERT_TRUE(tabla.open(dbf::Database(ZEL_PROGRAM_DIR), "confgen.DBF").ok);
  for (const NivelAsistente nivel : {NivelAsistente::Prueba, NivelAsistente::Media1,
                                     NivelAsistente::Media2, NivelAsistente::Alta}) {
    const DatosNivelAsistente* datos = DatosDeNivel(nivel);
    bool hallado = false;
    // Every level starts again from the first row, since the cursor is shared and stays where the
    // previous search stopped.
    for (bool hay = tabla.first(); hay && !tabla.eof() && !hallado; hay = tabla.next()) {
      const PesosPerfil pesos{static_cast<int>(tabla.fieldAsInt("HUECOS")),
                              static_cast<int>(tabla.fieldAsInt("PROHIB")),
                              static_cast<int>(tabla.fieldAsInt("PREFER")),
                              static_cast<int>(tabla.fieldAsInt("PONDER")),
                              static_cast<int>(tabla.fieldAsInt("ALTER"))};
      if (!(pesos == datos->pesos)) continue;
      hallado = true;
      std::string descripcion = tabla.fieldAsString("DESCRIP");
      // DBF text fields are padded with spaces to their width. For a blank field the search gives
      // npos, and npos + 1 wraps to 0, so the whole string is erased.
      descripcion.erase(descripcion.find_last_not_of(' ') + 1);
      EXPECT_EQ(datos->descripcion, descripcion);
    }
    // Without this a level whose weights match no row would pass unnoticed, as the description is
    // compared only after a match.
    EXPECT_TRUE(hallado) << datos->descripcion;
  }
}

}  // namespace
}  // namespace zel
