// The language files that come with the program beside the Spanish one: each
// holds every section and key of Castellano.IDI in the same order (a key
// missing from a translation would show Spanish in the middle of it, a key
// the Spanish file lacks is never read), its pristine copy is the same file,
// and every message keeps the placeholders of its Spanish text, else the
// formatter silently falls back to Spanish.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/IniFile.h"
#include "platform/core/SafeFormat.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCarpeta = fs::path(ZEL_SOURCE_DIR) / "resources/programa";

std::string Leer(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Every language file in the program folder of the sources but the Spanish one.
std::vector<fs::path> Traducciones() {
  std::vector<fs::path> rutas;
  for (const auto& entrada : fs::directory_iterator(kCarpeta))
    if (entrada.path().extension() == ".IDI" && entrada.path().stem() != "Castellano")
      rutas.push_back(entrada.path());
  std::sort(rutas.begin(), rutas.end());
  return rutas;
}

// The placeholders of a text as written ("%s", "%2.1f" ...), in order.
std::vector<std::string> Marcas(const std::string& texto) {
  static const std::regex marca("%[-+ 0#]*[0-9]*(\\.[0-9]+)?[diuxXfeEgGsc%]");
  std::vector<std::string> marcas;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), marca);
       it != std::sregex_iterator(); ++it)
    marcas.push_back(it->str());
  return marcas;
}

TEST(IdiomasIdi, TheSevenForeseenLanguagesComeWithTheProgram) {
  for (const char* idioma :
       {"Castellano", "Catala", "Euskera", "Frances", "Galego", "Ingles", "Valencia"}) {
    EXPECT_TRUE(fs::exists(kCarpeta / (std::string(idioma) + ".IDI"))) << idioma;
    EXPECT_TRUE(fs::exists(kCarpeta / (std::string(idioma) + ".INI"))) << idioma;
  }
}

TEST(IdiomasIdi, EveryTranslationHoldsExactlyTheSpanishSectionsAndKeys) {
  const zel::IniFile espanol((kCarpeta / "Castellano.IDI").string());
  const std::vector<std::string> secciones = espanol.sections();
  ASSERT_FALSE(secciones.empty());
  for (const fs::path& ruta : Traducciones()) {
    SCOPED_TRACE(ruta.filename().string());
    const zel::IniFile traduccion(ruta.string());
    EXPECT_EQ(traduccion.sections(), secciones);
    for (const std::string& seccion : secciones) {
      const std::vector<std::string> claves = espanol.sectionKeys(seccion);
      const std::vector<std::string> traducidas = traduccion.sectionKeys(seccion);
      for (const std::string& clave : claves)
        EXPECT_TRUE(traduccion.valueExists(seccion, clave))
            << "[" << seccion << "] " << clave << " is missing";
      for (const std::string& clave : traducidas)
        EXPECT_TRUE(espanol.valueExists(seccion, clave))
            << "[" << seccion << "] " << clave << " is not in Castellano.IDI";
      EXPECT_TRUE(traducidas == claves)
          << "[" << seccion << "]: the keys are not in the order of Castellano.IDI";
    }
  }
}

TEST(IdiomasIdi, ThePristineCopyOfEveryTranslationIsTheSameFile) {
  for (const fs::path& ruta : Traducciones()) {
    fs::path copia = ruta;
    copia.replace_extension(".INI");
    ASSERT_TRUE(fs::exists(copia)) << copia;
    EXPECT_TRUE(Leer(ruta) == Leer(copia))
        << copia.filename() << " differs from " << ruta.filename();
  }
}

// A placeholder lost, added or moved makes the program show the Spanish text;
// a lost "&" or "~" loses a menu's shortcut letter or a column title's break.
TEST(IdiomasIdi, EveryTranslatedTextKeepsThePlaceholdersAndMarkersOfTheSpanish) {
  const zel::IniFile espanol((kCarpeta / "Castellano.IDI").string());
  for (const fs::path& ruta : Traducciones()) {
    const zel::IniFile traduccion(ruta.string());
    for (const std::string& seccion : espanol.sections())
      for (const auto& [clave, texto] : espanol.sectionValues(seccion)) {
        const std::string traducido = traduccion.readString(seccion, clave, texto);
        const std::string donde = ruta.filename().string() + " [" + seccion + "] " + clave;
        EXPECT_FALSE(traducido.empty()) << donde;
        EXPECT_EQ(Marcas(traducido), Marcas(texto)) << donde << "=" << traducido;
        EXPECT_TRUE(zel::formatsAgree(traducido, texto)) << donde << "=" << traducido;
        for (char marca : {'&', '~', '|'})
          EXPECT_EQ(std::count(traducido.begin(), traducido.end(), marca),
                    std::count(texto.begin(), texto.end(), marca))
              << donde << "=" << traducido << " (count of '" << marca << "')";
      }
  }
}

// The checks themselves, on a translation that went wrong in every way.
TEST(IdiomasIdi, TheMarkerCheckSeesAMovedOrLostPlaceholder) {
  EXPECT_EQ(Marcas("dia: %d hora: %1.1f (100%%)"), (std::vector<std::string>{"%d", "%1.1f", "%%"}));
  EXPECT_NE(Marcas("hour: %1.1f day: %d"), Marcas("dia: %d hora: %1.1f"));
  EXPECT_FALSE(zel::formatsAgree("hour: %1.1f day: %d", "dia: %d hora: %1.1f"));
  EXPECT_NE(Marcas("line no."), Marcas("línea nº %d"));
}

}  // namespace
