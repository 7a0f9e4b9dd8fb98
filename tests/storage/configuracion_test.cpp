// The settings files: first-run defaults and the bytes written, the two
// kinds, which files are read, clamping, fonts, and the OEM conversion.

#include "storage/Configuracion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EscuelaDocumento.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "storage/Historia.h"
#include "storage/Reinicio.h"
#include "tests/support/DiscoLleno.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using namespace prueba;

// Builds the number from the highest byte down, so the file's order is low byte first whatever the
// host uses. The unsigned casts stop a byte above 7F from spreading its sign: F5 FF FF FF gives
// FFFFFFF5, which is -11.
int32_t Entero(const std::string& b, size_t pos) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<uint8_t>(b[pos + k]);
  return static_cast<int32_t>(v);
}
// Low byte first, as in Entero: 0C 02 gives 20C hex, or 524.
int16_t Corto(const std::string& b, size_t pos) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[pos]) | static_cast<uint8_t>(b[pos + 1]) << 8);
}
// Copied rather than read through a cast pointer, because offsets such as 13716 are not multiples
// of 8. Unlike Entero, it takes the bytes in the host's order.
double Doble(const std::string& b, size_t pos) {
  double d;
  std::memcpy(&d, b.data() + pos, sizeof d);
  return d;
}
// Stops at the first zero byte, so whatever fills the rest of a fixed-width field is not compared.
std::string Texto(const std::string& b, size_t pos) { return std::string(b.c_str() + pos); }

// Settings live in globals, so each test restarts the program's state first. Naming a document in
// the test folder makes the document kind resolve to centro.CFG there; the teardown clears that
// name again.
class Configuracion : public ::testing::Test {
 protected:
  void SetUp() override {
    EXPECT_EQ(ReiniciarPrograma(), 1);
    DocumentoEnCurso.Nombrado((carpeta_ / "centro.DAT").string());
  }
  void TearDown() override { DocumentoEnCurso.Nombrado(""); }
  ProgramaPrueba programa_;
  // The engine record the settings are handed (the program hands the
  // planner's, which these tests leave alone).
  ParametrosMotor parametros_;
  // Members are built in declaration order, so this must stay below programa_, which supplies the
  // folder.
  const std::filesystem::path carpeta_ = programa_.Carpeta();
};

// A settings file the file system refuses (a full disk) is reported, with
// its path, and leaves nothing half-written; the plain write says so too.
TEST_F(Configuracion, ASettingsWriteTheDiskRefusesIsReported) {
  LeerConfiguracion(ConfGlobal, parametros_);
  ScriptedScreen pantalla;
  std::string error;
  {
    // The block bounds the refusal: once this object is gone, the same save is expected to
    // succeed.
    DiscoLleno lleno(100);
    EXPECT_FALSE(SalvarConfiguracion(ConfDocumento, parametros_, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SalvarConfiguracionAvisando(ConfDocumento, parametros_));
  }
  // Two saves failed but one message came up: SalvarConfiguracion only fills the error text, and
  // the Avisando form is the one that tells the user.
  ASSERT_EQ(pantalla.messages().size(), 1u);
  const std::string& texto = pantalla.messages()[0].text;
  EXPECT_NE(texto.find("No se ha podido escribir el archivo de configuraci\xF3n"),
            std::string::npos);
  EXPECT_NE(texto.find("centro.CFG"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(carpeta_ / "centro.CFG"));
  EXPECT_TRUE(SalvarConfiguracionAvisando(ConfDocumento, parametros_));
  EXPECT_TRUE(std::filesystem::exists(carpeta_ / "centro.CFG"));
  // Still the single message from the failure, so a successful save stays silent.
  EXPECT_EQ(pantalla.messages().size(), 1u);
}

TEST_F(Configuracion, FirstRunWritesTheDefaultsAtTheirOffsets) {
  LeerConfiguracion(ConfGlobal, parametros_);
  ASSERT_TRUE(SalvarConfiguracion(ConfGlobal, parametros_));
  const std::string b = LeerBytes(carpeta_ / "ZELTERRA.CFG");
  ASSERT_EQ(b.size(), static_cast<size_t>(TAM_CONF_GLOBAL));
  // The length is given because the signature holds zero bytes; without it the string would end
  // after "00E".
  EXPECT_EQ(b.substr(0, 20), std::string("TALUMA-VO.00E\0\x0D\x0A\0,\0A", 20));

  // Layouts: Grupo, Grupos, Prof, Profes, Aula, Aulas, 2240 bytes each.
  const size_t grupo = 20, prof = 20 + 2 * 2240, aula = 20 + 4 * 2240, aulas = 20 + 5 * 2240;
  // The offsets come to 4500 for Prof, 8980 for Aula and 11220 for Aulas. Six layouts of 2240
  // after the 20 signature bytes end at 13460, just where the backup name is read below.
  EXPECT_EQ(Entero(b, grupo + 0), 2);
  EXPECT_EQ(Entero(b, grupo + 4), 24);
  EXPECT_EQ(Entero(b, grupo + 8), 92);
  EXPECT_EQ(Entero(b, grupo + 12), 80);
  EXPECT_EQ(Entero(b, aula + 12), 60);
  EXPECT_EQ(Entero(b, aulas + 12), 40);
  EXPECT_EQ(Entero(b, aula + 8), 136);
  // Element codes take five bytes each, and "." stands in the place of an element the view does
  // not have.
  EXPECT_EQ(Texto(b, grupo + 20), "As4");
  EXPECT_EQ(Texto(b, grupo + 25), "Pr4");
  EXPECT_EQ(Texto(b, grupo + 30), ".");
  EXPECT_EQ(Texto(b, prof + 25), ".");
  EXPECT_EQ(Texto(b, prof + 30), "Gr");
  EXPECT_EQ(Entero(b, 20 + 2240 + 120 + 8), 42);  // Grupos: As4 right edge
  EXPECT_EQ(Entero(b, prof + 120 + 32), 48);      // Prof: Gr at 48
  // Header codes start 70 bytes into the layout, again five bytes each: 35 / 5 is code 7 and 40 /
  // 5 is code 8, the same "Dep" that CodigosCabecera[8] holds in the test of the halves.
  EXPECT_EQ(Texto(b, grupo + 70 + 35), "TNCG");
  EXPECT_EQ(Texto(b, prof + 70 + 40), "Dep");
  EXPECT_EQ(Texto(b, 20 + 2240 + 70 + 20), ".");  // Grupos has no number element
  EXPECT_EQ(Entero(b, grupo + 444), 6);
  EXPECT_EQ(Entero(b, grupo + 464), 7);
  EXPECT_EQ(Entero(b, grupo + 596), -11);
  float ancho;
  std::memcpy(&ancho, b.data() + grupo + 472, sizeof ancho);
  EXPECT_EQ(ancho, 210.0f);
  EXPECT_EQ(Texto(b, grupo + 704 + 4), "Arial");  // first font on disk: other texts
  EXPECT_EQ(Entero(b, grupo + 704 + 56), 10);

  EXPECT_EQ(Texto(b, 13460), "RESPALDO");
  EXPECT_EQ(Doble(b, 13716), 10.0);
  // Ten 16-bit values from 13724 to 13743, beginning with the days of the week and the hours; the
  // clamping test below damages the first of them.
  const int16_t forma[] = {5, 6, 0, 0, 0, 0, 0, 0, 5, 2};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Corto(b, 13724 + 2 * k), forma[k]) << k;
  EXPECT_EQ(Texto(b, 13825), "HORARIO");
  // Names are 21 bytes apart, so this is the fourth one, at 13888.
  EXPECT_EQ(Texto(b, 13825 + 3 * 21), "AULA");
  EXPECT_EQ(Texto(b, 13909), "Castellano");
  EXPECT_EQ(Texto(b, 13991 + 2 * 21), "MIERCOLES");
  // Hour rows are 47 bytes long, and this is the second. Its text ends at a zero, but the time 25
  // bytes in carries its length in front: 05, then "01:30". The literal is cut after \x05 because
  // the escape would otherwise swallow the digits.
  EXPECT_EQ(Texto(b, 14138 + 47), "1\xBD");
  EXPECT_EQ(b.substr(14138 + 47 + 25, 6),
            "\x05"
            "01:30");
  EXPECT_EQ(b.substr(14138 + 36, 3),
            "\x02"
            "60");
  // Labels run by day, 40 rows to a day and 21 bytes each. Index 40 + 3 is the second day's fourth
  // row, hence "2-2" and a half, at 16921.
  EXPECT_EQ(Texto(b, 16018 + 21 * (40 + 3)), "2-2\xBD");
  EXPECT_EQ(Texto(b, 21898 + 4), "Arial");
  EXPECT_EQ(Corto(b, 21962), 1);
  // The first two are panel sizes taken from a 1024 x 768 window: 524 wide and half of 768 high.
  // The last five are the engine weights, which the weights test finds from 21974 on.
  const int16_t paneles[] = {1024 - 500, 384, 0, 450, 540, 50, 20, 10, 5, 50};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Corto(b, 21964 + 2 * k), paneles[k]) << k;
  EXPECT_EQ(Corto(b, 21984), 1);
}

TEST_F(Configuracion, DocumentFileLiesBesideTheDocumentWithoutTheRecentList) {
  ConfiguracionPorDefecto();
  ASSERT_TRUE(SalvarConfiguracion(ConfDocumento, parametros_));
  EXPECT_EQ(std::filesystem::file_size(carpeta_ / "centro.CFG"), TAM_CONF_DOCUMENTO);
}

TEST_F(Configuracion, AnyVersionLetterIsReadAndOtherSignaturesAreLeftAlone) {
  ConfiguracionPorDefecto();
  IntervaloRespaldo = 25.0;
  std::string bytes = ImagenConfiguracion(ConfDocumento, parametros_);
  // Byte 8 is the 'O' that ends "TALUMA-VO". Memory is set back to 10 before the read, so the 25
  // can only have come from the file.
  bytes[8] = 'K';
  EscribirBytes(carpeta_ / "centro.CFG", bytes);
  IntervaloRespaldo = 10.0;
  LeerConfiguracion(ConfDocumento, parametros_);
  EXPECT_EQ(IntervaloRespaldo, 25.0);

  // The lower-case signature shows that the comparison minds case. A refused file changes neither
  // the settings in memory nor itself.
  for (const char* firma : {"taluma-vo", "XXXXXXXXX"}) {
    std::string otro = bytes;
    std::memcpy(otro.data(), firma, 9);
    EscribirBytes(carpeta_ / "centro.CFG", otro);
    IntervaloRespaldo = 10.0;
    LeerConfiguracion(ConfDocumento, parametros_);
    EXPECT_EQ(IntervaloRespaldo, 10.0) << firma;
    EXPECT_TRUE(std::filesystem::exists(carpeta_ / "centro.CFG")) << "deleted: " << firma;
  }
  // The signature is still good here, so it is the length that gets the file refused; the interval
  // at 13716 lies beyond the cut.
  EscribirBytes(carpeta_ / "centro.CFG", bytes.substr(0, 1000));  // too short
  LeerConfiguracion(ConfDocumento, parametros_);
  EXPECT_EQ(IntervaloRespaldo, 10.0);
}

TEST_F(Configuracion, OutOfRangeValuesAreClamped) {
  ConfiguracionPorDefecto();
  // The interval is held between 1 and 100000: 0.5 and -3 rise to 1, 250000 drops to 100000, and
  // 37 passes through.
  const struct {
    double guardado, leido;
  } casos[] = {{0.5, 1.0}, {250000.0, 100000.0}, {37.0, 37.0}, {-3.0, 1.0}};
  for (const auto& caso : casos) {
    IntervaloRespaldo = caso.guardado;
    // A blank backup name is not kept either; it returns as the default one.
    ArchivoRespaldo[0] = '\0';
    const std::string bytes = ImagenConfiguracion(ConfDocumento, parametros_);
    ASSERT_TRUE(AplicarConfiguracion(ConfDocumento, bytes, parametros_));
    EXPECT_EQ(IntervaloRespaldo, caso.leido);
    EXPECT_STREQ(ArchivoRespaldo, "RESPALDO");
  }
  std::string bytes = ImagenConfiguracion(ConfDocumento, parametros_);
  // The count is stored low byte first and its high byte is already 0, so clearing this byte makes
  // it 0. NumDias becomes 6 only after the image is taken, which shows that the value in memory
  // survives.
  bytes[13724] = 0;  // a week of no days is not taken
  NumDias = 6;
  ASSERT_TRUE(AplicarConfiguracion(ConfDocumento, bytes, parametros_));
  EXPECT_EQ(NumDias, 6);
  AnchoPanelInfo = 5000;  // wider than the window
  AltoPanelSol = -4;
  ASSERT_TRUE(SalvarConfiguracion(ConfDocumento, parametros_));
  LeerConfiguracion(ConfDocumento, parametros_);
  // A panel size out of range falls back to the default share of the window, not to the nearest
  // limit: 5000 becomes the width less 500, and -4 becomes half the height.
  EXPECT_EQ(AnchoPanelInfo, ventanaConfiguracion().AnchoVentana() - 500);
  EXPECT_EQ(AltoPanelSol, ventanaConfiguracion().AltoVentana() / 2);
}

TEST_F(Configuracion, ABlackFontComesBackAsTheDefaultFont) {
  ConfiguracionPorDefecto();
  Fuente negra = FuenteTrabajo();
  negra.Color = 0;
  std::strcpy(negra.Nombre, "Courier New");
  // Both stored fonts are Courier New, and the black one loses even its name: a colour of 0
  // discards the whole font, not just the colour.
  ConfCeldas[VistaProf].Fuentes[3] = negra;
  Fuente roja = negra;
  roja.Color = 0x0000FF;
  roja.Estilo = 3;
  ConfCeldas[VistaProf].Fuentes[14] = roja;
  ASSERT_TRUE(AplicarConfiguracion(ConfDocumento, ImagenConfiguracion(ConfDocumento, parametros_),
                                   parametros_));
  EXPECT_STREQ(ConfCeldas[VistaProf].Fuentes[3].Nombre, FuentePredeterminada().Nombre);
  EXPECT_STREQ(ConfCeldas[VistaProf].Fuentes[14].Nombre, "Courier New");
  EXPECT_EQ(ConfCeldas[VistaProf].Fuentes[14].Color, 0x0000FF);
  EXPECT_EQ(ConfCeldas[VistaProf].Fuentes[14].Estilo, 3);
}

// A grid font stored without a name or a size is not taken: the grids and
// the toolbar's boxes keep the font in use.
TEST_F(Configuracion, AGridFontWithoutNameOrSizeIsNotTaken) {
  const struct {
    const char* nombre;
    int tamano;
    bool tomada;
  } casos[] = {{"", 12, false}, {"Courier New", 0, false}, {"Courier New", 14, true}};
  // Either missing part rejects the font as a whole, so the valid size 12 is dropped along with
  // its empty name.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ConfiguracionPorDefecto();
    std::memset(FuenteRejilla.Nombre, 0, sizeof FuenteRejilla.Nombre);
    std::strcpy(FuenteRejilla.Nombre, caso.nombre);
    FuenteRejilla.Tamano = caso.tamano;
    const std::string bytes = ImagenConfiguracion(ConfDocumento, parametros_);
    // Put in force after the image is taken, so that a refused font leaves a known one to compare
    // with.
    FuenteRejilla = FuenteTrabajo();
    ASSERT_TRUE(AplicarConfiguracion(ConfDocumento, bytes, parametros_));
    EXPECT_STREQ(FuenteRejilla.Nombre, caso.tomada ? caso.nombre : FuenteTrabajo().Nombre);
    EXPECT_EQ(FuenteRejilla.Tamano, caso.tomada ? caso.tamano : FuenteTrabajo().Tamano);
  }
}

TEST_F(Configuracion, DocumentKindLeavesTheDataFolderAndLanguageAlone) {
  ConfiguracionPorDefecto();
  DirDatos = "/otra/carpeta";
  std::strcpy(IdiomaActual, "Ingles");
  std::strcpy(NomProfesor, "DOCENTE");
  // The image holds one set of values and memory then gets another, so each check tells which side
  // won: folder and language stay with memory, while the teacher's title comes from the file.
  const std::string bytes = ImagenConfiguracion(ConfDocumento, parametros_);
  DirDatos = "/mi/carpeta";
  std::strcpy(IdiomaActual, "Catala");
  std::strcpy(NomProfesor, "PROFE");
  ASSERT_TRUE(AplicarConfiguracion(ConfDocumento, bytes, parametros_));
  EXPECT_EQ(DirDatos, "/mi/carpeta");
  EXPECT_STREQ(IdiomaActual, "Catala");
  EXPECT_STREQ(NomProfesor, "DOCENTE");
  ASSERT_TRUE(
      AplicarConfiguracion(ConfGlobal, ImagenConfiguracion(ConfGlobal, parametros_), parametros_));
  EXPECT_STREQ(IdiomaActual, "Catala");
}

TEST_F(Configuracion, WrittenSettingsReadBackUnchanged) {
  ConfiguracionPorDefecto();
  ConfCeldas[VistaAulas].TamPapel = 3;
  ConfCeldas[VistaGrupo].MargenIzq = 12.5f;
  std::strcpy(TablaHoras[5].Inicio, "10:45");
  parametros_.PesoAlter = 7;
  // The recent list fills from the end: the newest document sits at index 4 and the one before it
  // moves down to 3.
  for (const char* doc : {"/a/uno.dat", "/a/dos.dat"}) {
    DocumentoEnCurso.Nombrado(doc);
    ActualizarHistoria();
  }
  const std::string primera = ImagenConfiguracion(ConfGlobal, parametros_);
  ConfiguracionPorDefecto();
  ASSERT_TRUE(AplicarConfiguracion(ConfGlobal, primera, parametros_));
  // Comparing whole images covers every stored byte, including fields this test never names.
  EXPECT_EQ(ImagenConfiguracion(ConfGlobal, parametros_), primera);
  EXPECT_STREQ(Historia[4], "/a/dos.dat");
  EXPECT_STREQ(Historia[3], "/a/uno.dat");
}

// The five weights go into and come out of the record handed, and only
// them: the rest of that record, and the planner's parameters, stay as
// they were.
TEST_F(Configuracion, TheWeightsAreReadIntoTheHandedRecordAndWrittenFromIt) {
  ConfiguracionPorDefecto();
  // Kept from before the save and the read, to prove at the end that neither touched the planner's
  // own parameters.
  const ParametrosMotor planificador = ParametrosDialogoGenerar().Vigentes();
  ParametrosMotor escrito;
  escrito.PesoHuecos = 11;
  escrito.PesoProhib = 22;
  escrito.PesoPrefer = 33;
  escrito.PesoPonder = 44;
  escrito.PesoAlter = 55;
  escrito.Potencia = 6;  // not stored: must not travel
  ASSERT_TRUE(SalvarConfiguracion(ConfDocumento, escrito));
  const std::string b = LeerBytes(carpeta_ / "centro.CFG");
  const int16_t pesos[] = {11, 22, 33, 44, 55};
  // The weights follow five panel values, so they start at 21964 + 10: 11 is at 21974 and 55 at
  // 21982.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Corto(b, 21964 + 2 * (5 + k)), pesos[k]) << k;

  ParametrosMotor leido;
  // Differs from the 6 in the record that was saved, so a Potencia that travelled through the file
  // would show up in the comparison.
  leido.Potencia = 3;
  leido.GenAvanzada = 1;
  ASSERT_TRUE(LeerConfiguracion(ConfDocumento, leido));
  ParametrosMotor esperado;
  esperado.Potencia = 3;
  esperado.GenAvanzada = 1;
  esperado.PesoHuecos = 11;
  esperado.PesoProhib = 22;
  esperado.PesoPrefer = 33;
  esperado.PesoPonder = 44;
  esperado.PesoAlter = 55;
  EXPECT_EQ(esperado, leido);
  EXPECT_EQ(planificador, ParametrosDialogoGenerar().Vigentes());

  // The global kind starts from the first-run defaults: without a file the
  // handed record gets the start weights back.
  ASSERT_FALSE(LeerConfiguracion(ConfGlobal, leido));
  // A false result means that no file was read, not that the record was left alone: its weights
  // have already been replaced.
  EXPECT_EQ(PARAMETROS_INICIALES.PesoHuecos, leido.PesoHuecos);
  EXPECT_EQ(PARAMETROS_INICIALES.PesoAlter, leido.PesoAlter);
  EXPECT_EQ(3, leido.Potencia);
}

TEST_F(Configuracion, DefaultsOfOneHalfLeaveTheOtherHalf) {
  ConfCelda c{};
  ConfCeldaPorDefecto(c, 0, VistaProf);
  c.AnchoCelda = 500;
  c.TamPapel = 2;
  // The second argument picks the half to reset: 2 restores the paper size and leaves the cell
  // width at 500, and the later 1 brings the width back to 92.
  ConfCeldaPorDefecto(c, 2, VistaProf);
  EXPECT_EQ(c.AnchoCelda, 500);
  EXPECT_EQ(c.TamPapel, 7);
  EXPECT_STREQ(c.CodigosCabecera[6], "Nom");
  EXPECT_STREQ(c.CodigosCabecera[7], ".");
  EXPECT_STREQ(c.CodigosCabecera[8], "Dep");
  ConfCeldaPorDefecto(c, 1, VistaProf);
  EXPECT_EQ(c.AnchoCelda, 92);
}

TEST_F(Configuracion, OemTextsOfTheModelBecomeWindowsTexts) {
  // The conversion takes no arguments and works on the model in memory, so the counts are set to
  // cover the entries filled in here.
  NumNomAsig = 1;
  NomAsignaturas[0].ID = 0;
  std::strcpy(NomAsignaturas[0].NOMBRE, "Espa\xA4ol");  // 'ñ' in code page 850
  NumLineas = 1;
  std::strcpy(Lineas[0].AULA3, "S\x82");      // 'é'
  std::strcpy(ComentariosDatos, "\x90xito");  // 'É'
  ConvertirOemAnsi();
  // The same letters under their Windows codes: A4 becomes F1, 82 becomes E9 and 90 becomes C9,
  // while plain ASCII stays as it was.
  EXPECT_STREQ(NomAsignaturas[0].NOMBRE, "Espa\xF1ol");
  EXPECT_STREQ(Lineas[0].AULA3, "S\xE9");
  EXPECT_STREQ(ComentariosDatos, "\xC9xito");
}

}  // namespace
}  // namespace zel
