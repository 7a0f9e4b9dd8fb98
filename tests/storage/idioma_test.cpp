// The language file's name comes from the global settings file: only a plain
// stem in the program folder is ever used.

#include "storage/Idioma.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/core/Cp1252.h"
#include "storage/Configuracion.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel {
namespace {

TEST(Idioma, OnlyPlainStemsNameALanguageFile) {
  // Each row pairs a name with whether it may be used. Separators, a drive colon, two dots in a
  // row and the empty name are refused, while a space is accepted. The last two rows mark the
  // limit: 40 characters pass and 41 do not.
  const struct {
    std::string idioma;
    bool aceptable;
  } casos[] = {
      {"Castellano", true},
      {"Catala", true},
      {"ingles 2", true},
      {"", false},
      {"../x", false},
      {"..", false},
      {"a..b", false},
      {"sub/Castellano", false},
      {"C:Castellano", false},
      {"x\\y", false},
      {std::string(40, 'a'), true},
      {std::string(41, 'a'), false},
  };
  for (const auto& c : casos) EXPECT_EQ(IdiomaAceptable(c.idioma), c.aceptable) << c.idioma;
}

TEST(Idioma, AStemFromTheSettingsThatLeavesTheFolderBecomesCastellano) {
  ASSERT_EQ(ReiniciarModelo(), 1);
  ConfiguracionPorDefecto();
  for (const char* malo : {"../x", "/etc/passwd", "..\\..\\x", "C:x"}) {
    // The settings image is built while the field holds the bad name, so the bytes applied below
    // carry it.
    cp1252::copyToField(IdiomaActual, sizeof IdiomaActual, malo);
    const std::string bytes =
        ImagenConfiguracion(ConfGlobal, ParametrosDialogoGenerar().Vigentes());
    // Another valid name replaces the bad one before the image is applied. "Castellano" afterwards
    // therefore comes from reading the bytes, not from a value left in the field.
    cp1252::copyToField(IdiomaActual, sizeof IdiomaActual, "Ingles");
    ASSERT_TRUE(
        AplicarConfiguracion(ConfGlobal, bytes, ParametrosDialogoGenerar().ParaConfiguracion()));
    EXPECT_STREQ(IdiomaActual, "Castellano") << malo;
  }
  // A field filled to its 41 bytes without a terminator is longer than 40.
  std::memset(IdiomaActual, 'a', sizeof IdiomaActual);
  // Called directly, with no settings image in between; the field's size has to bound the reading,
  // since no terminator will.
  NormalizarIdiomaActual();
  EXPECT_STREQ(IdiomaActual, "Castellano");
}

TEST(Idioma, TheLanguageFileIsFoundWithoutRegardToCase) {
  zel::prueba::ProgramaPrueba programa;
  const std::string carpeta = programa.Texto();

  cp1252::copyToField(IdiomaActual, sizeof IdiomaActual, "Ingles");
  EXPECT_EQ(RutaIdioma(), carpeta + "/Ingles.IDI") << "the path to create when none exists";
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before the next lookup.
  std::ofstream(carpeta + "/INGLES.idi") << "[Otros]\n";
  EXPECT_EQ(RutaIdioma(), carpeta + "/INGLES.idi");
  // The original's path keeps the spelling of the setting and its own extension; the file just
  // created does not change it.
  EXPECT_EQ(RutaIdiomaOriginal(), carpeta + "/Ingles.INI");

  cp1252::copyToField(IdiomaActual, sizeof IdiomaActual, "../Ingles");
  // Asking for the path also rewrites the setting itself, as the next line checks.
  EXPECT_EQ(RutaIdioma(), carpeta + "/Castellano.IDI");
  EXPECT_STREQ(IdiomaActual, "Castellano");
}

}  // namespace
}  // namespace zel
