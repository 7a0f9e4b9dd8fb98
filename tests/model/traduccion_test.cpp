/*
 * Checks the lookup of interface texts in a language file, with the Spanish text passed by the
 * caller as the fallback. SetUp writes a small file, but it takes effect only once AbreIdioma
 * points the global IniIdioma at it, so a test can compare behaviour before and after. Results
 * come back both as a returned string and in a fixed-size buffer, and the two may differ in line
 * breaks and length. Window titles, day names and the out-of-memory message are built on the same
 * lookup.
 */
#include "model/Traduccion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

class TraduccionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run in parallel from sharing one file.
    ruta_ = std::filesystem::temp_directory_path() /
            ("idioma_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".lng");
    std::ofstream archivo(ruta_, std::ios::binary);
    archivo << "[Otros]\r\n"
               "SImposibleAbrir=Cannot open the file.\r\n"
               "SVacia=\r\n"
               "SLineas=First\\nSecond\r\n"
               "SAtencion=Attention, this caption is far longer than fifty characters allow\r\n"
               "SMemoriaInsuf=OUT OF MEMORY \r\n"
               "SMartes=Tuesday\r\n"
               "SMiercoles=A Wednesday name longer than twenty\r\n"
               "[TFormGenerar]\r\n"
               "BGenerar=Generate\r\n";
  }
  void TearDown() override {
    // The pointer is cleared first so that TraducirNombresDias writes the Spanish names back, and
    // so that it does not outlive idioma_.
    IniIdioma = nullptr;
    TraducirNombresDias();
    std::strcpy(TituloAtencion, "Atenci\xF3n");
    std::filesystem::remove(ruta_);
  }
  void AbreIdioma() {
    idioma_ = std::make_unique<IniFile>(ruta_.string());
    IniIdioma = idioma_.get();
  }

  std::filesystem::path ruta_;
  std::unique_ptr<IniFile> idioma_;
};

TEST_F(TraduccionTest, WithoutLanguageFileTheSpanishTextFillsTheBuffer) {
  std::strcpy(TextoMensaje, "un mensaje anterior");
  EXPECT_EQ(Traducir("SImposibleAbrir", "No se puede abrir.", TextoMensaje), "No se puede abrir.");
  EXPECT_STREQ(TextoMensaje, "No se puede abrir.") << "never a stale buffer";
}

// Keys match whatever their case but only within their section, and a key with an empty value
// counts as absent. The buffer is dirtied before each row, so a fallback that failed to write it
// would show.
TEST_F(TraduccionTest, LooksKeysUpWithSpanishFallback) {
  AbreIdioma();
  const struct {
    const char* seccion;
    const char* clave;
    const char* espanol;
    const char* texto;
  } casos[] = {
      {"Otros", "SImposibleAbrir", "No se puede abrir.", "Cannot open the file."},
      {"Otros", "simposibleabrir", "No se puede abrir.", "Cannot open the file."},
      {"Otros", "SVacia", "Texto vac\xEDo", "Texto vac\xEDo"},
      {"Otros", "SNoEsta", "No est\xE1", "No est\xE1"},
      {"TFormGenerar", "BGenerar", "Generar", "Generate"},
      {"Otros", "BGenerar", "Generar", "Generar"},
      {"NoHay", "SImposibleAbrir", "No se puede abrir.", "No se puede abrir."},
  };
  for (const auto& c : casos) {
    std::strcpy(TextoMensaje2, "anterior");
    EXPECT_EQ(TraducirEnSeccion(c.seccion, c.clave, c.espanol, TextoMensaje2), c.texto) << c.clave;
    EXPECT_STREQ(TextoMensaje2, c.texto) << c.clave;
  }
  EXPECT_EQ(Traducir("SImposibleAbrir", "x"), "Cannot open the file.");
}

TEST_F(TraduccionTest, BackslashNBecomesALineBreakOnlyInTheBuffer) {
  const std::string espanol = "*\\n* NO PUEDO MOVER *\\n* ";
  EXPECT_EQ(Traducir("SNoPuedo", espanol, TextoMensaje), espanol);
  // The two characters backslash and n become a blank and a line feed, so the text keeps its
  // length.
  EXPECT_STREQ(TextoMensaje, "* \n* NO PUEDO MOVER * \n* ");
  AbreIdioma();
  EXPECT_EQ(Traducir("SLineas", "Primera\\nSegunda", TextoMensaje), "First\\nSecond");
  EXPECT_STREQ(TextoMensaje, "First \nSecond");
}

TEST_F(TraduccionTest, TextsAreCutToTheBufferTheyFill) {
  const std::string largo(600, 'a');
  EXPECT_EQ(Traducir("SLargo", largo, TextoMensaje), largo) << "returned whole";
  // The buffer holds 500 bytes, one of which goes to the terminator.
  EXPECT_EQ(std::strlen(TextoMensaje), 499u);

  AbreIdioma();
  TraducirTitulos();
  EXPECT_EQ(std::strlen(TituloAtencion), 49u);
  EXPECT_EQ(
      std::string(TituloAtencion),
      std::string("Attention, this caption is far longer than fifty characters").substr(0, 49));
  EXPECT_STREQ(TituloAdvertencia, "Advertencia");

  // 20 characters and a terminator; the cut text therefore ends in the blank after "que".
  char dia[21];
  Traducir("SLunes", "Lunes muy largo que no cabe en veinte", dia);
  EXPECT_STREQ(dia, "Lunes muy largo que ");
}

TEST_F(TraduccionTest, BackslashCutInHalfAtTheEndIsLeftAlone) {
  char corto[4];
  // The text is cut to three characters before line breaks are converted, so the backslash arrives
  // without its n and must stay as it is.
  Traducir("SCorte", "ab\\n", corto);
  EXPECT_STREQ(corto, "ab\\");
}

TEST_F(TraduccionTest, DayNamesComeFromTheLanguageFileWithSpanishDefaults) {
  std::strcpy(NombresDias[0], "LUNES");
  TraducirNombresDias();
  EXPECT_STREQ(NombresDias[0], "Lunes") << "the settings' names are replaced";
  EXPECT_STREQ(NombresDias[2], "Miercoles");
  EXPECT_STREQ(NombresDias[6], "Domingo");

  AbreIdioma();
  TraducirNombresDias();
  // The file has no SLunes entry, so Monday keeps its Spanish default while its neighbours are
  // translated.
  EXPECT_STREQ(NombresDias[0], "Lunes");
  EXPECT_STREQ(NombresDias[1], "Tuesday");
  EXPECT_STREQ(NombresDias[2], "A Wednesday name lon") << "cut to the 20 characters of the field";
}

TEST_F(TraduccionTest, DayNameFallsBackToTheTranslationWhenTheFieldIsEmpty) {
  AbreIdioma();
  std::strcpy(NombresDias[1], "MARTES");
  NombresDias[0][0] = '\0';
  // A name already in the field wins over the file's "Tuesday"; the translation is consulted when
  // the field is empty.
  EXPECT_EQ(NombreDia(1), "MARTES");
  EXPECT_EQ(NombreDia(0), "Lunes");
  NombresDias[1][0] = '\0';
  EXPECT_EQ(NombreDia(1), "Tuesday");
  EXPECT_EQ(NombreDia(-1), "");
  EXPECT_EQ(NombreDia(DIAS_SEMANA), "");
  // A field filled to its last byte still gives at most its width.
  std::memset(NombresDias[3], 'j', TAM_NOMBRE_DIA);
  EXPECT_EQ(NombreDia(3), std::string(TAM_NOMBRE_DIA, 'j'));
}

TEST_F(TraduccionTest, OutOfMemoryMessageCarriesTheLocationTag) {
  ScriptedScreen pantalla;
  // Issued before the language file is opened, so the first message uses the Spanish text and the
  // second the translated one.
  MensajeMemoriaInsuficiente("EN NUMERAR 6");
  AbreIdioma();
  MensajeMemoriaInsuficiente("EN COLOCA 2");
  ASSERT_EQ(pantalla.messages().size(), 2u);
  EXPECT_EQ(pantalla.messages()[0].text, "MEMORIA INSUFICIENTE EN NUMERAR 6");
  EXPECT_EQ(pantalla.messages()[0].caption, "Atenci\xF3n");
  EXPECT_EQ(pantalla.messages()[0].icon, Icon::Warning);
  EXPECT_EQ(pantalla.messages()[0].buttons, Buttons::Ok);
  EXPECT_EQ(pantalla.messages()[1].text, "OUT OF MEMORY EN COLOCA 2")
      << "the language file trims the value's trailing blank; the tag stays apart";
}

}  // namespace
}  // namespace zel
