// The failures of the file and table layers reach the planner in the
// program's language: their texts are keys of the language file, which the
// Spanish file that comes with the program holds with the same texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Traduccion.h"
#include "platform/core/BinaryIO.h"
#include "platform/core/IniFile.h"
#include "platform/core/TextosFallo.h"
#include "platform/dbf/Dbf.h"
#include "tests/support/ProgramaPrueba.h"

namespace zel {
namespace {

const std::string kIdioma = std::string(ZEL_SOURCE_DIR) + "/resources/programa/Castellano.IDI";

// The storage messages that carry a reason of those layers.
const TextoDeFallo kMensajesAlmacen[] = {
    {"SErrCrearTablas", "No se han podido crear algunas tablas de trabajo:"},
    {"SFalloTabla", "No se ha podido escribir en la tabla %s"},
    {"SImposibleAbrir", "Imposible abrir archivo."},
    {"SImposibleGuardar", "No se ha podido guardar el archivo."},
};

TEST(TextosFallo, EveryKeyIsInTheSpanishLanguageFileWithItsText) {
  const IniFile idioma(kIdioma);
  std::vector<TextoDeFallo> textos = TextosDeFallo();
  textos.insert(textos.end(), std::begin(kMensajesAlmacen), std::end(kMensajesAlmacen));
  for (const TextoDeFallo& t : textos) {
    SCOPED_TRACE(t.clave);
    EXPECT_TRUE(idioma.valueExists("Otros", t.clave));
    EXPECT_EQ(idioma.readString("Otros", t.clave, ""), t.espanol);
  }
}

std::string Traductor(const char* clave, const char* espanol) { return Traducir(clave, espanol); }

// A table held open and a read-only file, as the planner meets them: Spanish
// texts, then the names; with a language file installed, its texts.
TEST(TextosFallo, TheLayersSayTheirFailuresInTheProgramsLanguage) {
  prueba::ProgramaPrueba programa;
  const dbf::Database base(programa.Carpeta().string());
  ASSERT_TRUE(base.createTable("inciden.dbf", {dbf::FieldDef::I("NASIG")}, {}).ok);
  dbf::Cursor abierta;
  ASSERT_TRUE(abierta.open(base, "inciden.dbf").ok);
  EXPECT_EQ(base.deleteTable("inciden.dbf").message, "Tabla 'inciden.dbf': est\xE1 abierta");

  const std::string ruta = programa.Ruta("x.DAT");
  prueba::EscribirBytes(ruta, "x");
  std::filesystem::permissions(ruta, std::filesystem::perms::owner_read);
  std::string error;
  EXPECT_FALSE(writeFileAtomically(ruta, "y", &error));
  EXPECT_EQ(error, "Archivo de solo lectura \"" + ruta + "\"");

  IniFile otro(programa.Ruta("Otro.IDI"));
  ASSERT_TRUE(otro.writeString("Otros", "SPalabraTabla", "Table"));
  ASSERT_TRUE(otro.writeString("Otros", "SFalloTablaAbierta", "is in use"));
  IniFile* anterior = IniIdioma;
  IniIdioma = &otro;
  const TraductorFallos previo = CosturaTraductorFallos().set(&Traductor);
  EXPECT_EQ(base.deleteTable("inciden.dbf").message, "Table 'inciden.dbf': is in use");
  CosturaTraductorFallos().set(previo);
  IniIdioma = anterior;
}

// The details of a damaged table and of a typed filter, with their figures
// and names, in the language of the file installed; a translation that lost
// its placeholder gives way to the Spanish text.
TEST(TextosFallo, TableAndFilterDetailsFillTheirPlaceholdersInTheProgramsLanguage) {
  prueba::ProgramaPrueba programa;
  const dbf::Database base(programa.Carpeta().string());
  prueba::EscribirBytes(programa.Ruta("ruido.dbf"), std::string(40, 'V'));
  dbf::Cursor cursor;
  const std::string espanol = cursor.open(base, "ruido.dbf").message;
  EXPECT_EQ(espanol, "Tabla 'ruido.dbf': no es una tabla dBase (byte de versi\xF3n 86)");

  IniFile ingles(std::string(ZEL_SOURCE_DIR) + "/resources/programa/Ingles.IDI");
  IniFile* anterior = IniIdioma;
  IniIdioma = &ingles;
  const TraductorFallos previo = CosturaTraductorFallos().set(&Traductor);
  EXPECT_EQ(cursor.open(base, "ruido.dbf").message,
            "Table 'ruido.dbf': not a dBase table (version byte 86)");
  ASSERT_TRUE(base.createTable("inciden.dbf", {dbf::FieldDef::I("NASIG")}, {}).ok);
  dbf::Cursor tabla;
  ASSERT_TRUE(tabla.open(base, "inciden.dbf").ok);
  const std::string filtro = tabla.setFilter("NADA = 1").message;
  EXPECT_NE(filtro.find("there is no field 'NADA'"), std::string::npos) << filtro;

  IniFile roto(programa.Ruta("Roto.IDI"));
  ASSERT_TRUE(roto.writeString("Otros", "SFalloDbfVersion", "no es dBase"));
  IniIdioma = &roto;
  EXPECT_EQ(Texto(fallo::kDbfVersion, 86), "no es una tabla dBase (byte de versi\xF3n 86)");
  CosturaTraductorFallos().set(previo);
  IniIdioma = anterior;
}

}  // namespace
}  // namespace zel
