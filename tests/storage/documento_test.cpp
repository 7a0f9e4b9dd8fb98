// The document file: byte layout of what is written, the round trip, the
// modified flags, and the refusal of documents that cannot be read.

#include "storage/Documento.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "EscuelaDocumento.h"
#include "model/Modelo.h"
#include "storage/Configuracion.h"
#include "storage/FormatoDocumento.h"
#include "storage/Reinicio.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using namespace prueba;

int32_t Entero(const std::string& b, size_t pos) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(b[pos])) |
                              static_cast<uint32_t>(static_cast<uint8_t>(b[pos + 1])) << 8 |
                              static_cast<uint32_t>(static_cast<uint8_t>(b[pos + 2])) << 16 |
                              static_cast<uint32_t>(static_cast<uint8_t>(b[pos + 3])) << 24);
}
int16_t Corto(const std::string& b, size_t pos) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[pos]) | static_cast<uint8_t>(b[pos + 1]) << 8);
}
std::string Texto(const std::string& b, size_t pos) { return std::string(b.c_str() + pos); }

const char kCabeceraEscuela[] =
    "TALUMA-VO.00E 5 6 3 2 3 2 4 1 6 2 0 3 0 0 0 0 5 2 0 0 0 0 0 0 1 0 1 0 0 0 ";

// Where each block of the school's document begins.
struct Bloques {
  size_t nomAsig, grupos, profes, aulas, lineas, asigProf, asigDepart, conexiones, matrices,
      comentarios, sesiones, solucion, textos, notas, fin;
};

Bloques BloquesEscuela() {
  Bloques b{};
  b.nomAsig = sizeof kCabeceraEscuela - 1;
  b.grupos = b.nomAsig + 3 * 124;
  b.profes = b.grupos + 2 * 524;
  b.aulas = b.profes + 3 * 524;
  b.lineas = b.aulas + 2 * 524;
  b.asigProf = b.lineas + 4 * 520;
  b.asigDepart = b.asigProf + 204;
  b.conexiones = b.asigDepart + 564;
  b.matrices = b.conexiones + 1000 * 32;
  b.comentarios = b.matrices + (kFilasConexion + 1) * (kUltimaColumnaConexion + 2) * 24;
  b.sesiones = b.comentarios + 1200;
  b.solucion = b.sesiones + 7 * 100;
  b.textos = b.solucion + 1200;
  b.notas = b.textos + 2 * 148;
  b.fin = b.notas + 7 * 308;
  return b;
}

std::string PrimeraDiferencia(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t linea = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
  return a.substr(linea, 160) + "\n  vs\n" + b.substr(linea, 160);
}

class Documento : public ::testing::Test {
 protected:
  void SetUp() override {
    CrearEscuela();
    carpeta_ =
        CarpetaTemporalPrueba(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ruta_ = (carpeta_ / "escuela.DAT").string();
    DocumentoEnCurso.Nombrado(ruta_);
  }
  void TearDown() override {
    DocumentoEnCurso.Nombrado("");
    std::filesystem::remove_all(carpeta_);
  }

  std::filesystem::path carpeta_;
  std::string ruta_;
  ScriptedScreen pantalla_;
};

TEST_F(Documento, HeaderHoldsTheSignatureAndTheThirtyNumbersInOrder) {
  const std::string imagen = ImagenDocumento();
  EXPECT_EQ(imagen.substr(0, sizeof kCabeceraEscuela - 1), kCabeceraEscuela);
}

TEST_F(Documento, RecordsLieAtTheirOffsetsAndTheBlocksAddUp) {
  const std::string b = ImagenDocumento();
  const Bloques o = BloquesEscuela();
  ASSERT_EQ(b.size(), o.fin);

  EXPECT_EQ(Texto(b, o.nomAsig + 124 + 85), "LEN");
  EXPECT_EQ(Texto(b, o.nomAsig + 4), "Matem\xE1ticas");
  EXPECT_EQ(b[o.nomAsig + 107], 3);
  EXPECT_EQ(Entero(b, o.nomAsig + 2 * 124 + 120), 1);

  EXPECT_EQ(Texto(b, o.grupos + 524 + 10), "ESO");
  EXPECT_EQ(Texto(b, o.grupos + 524 + 20), "B");
  EXPECT_EQ(Texto(b, o.grupos + 22), "TUT");
  EXPECT_EQ(Entero(b, o.grupos + 516), 7);
  EXPECT_EQ(Texto(b, o.profes + 524 + 89), "LUIS");
  EXPECT_EQ(Texto(b, o.profes + 524 + 108), "Letras");
  EXPECT_EQ(Entero(b, o.profes + 100), 5);
  EXPECT_EQ(Entero(b, o.profes + 104), 2);
  EXPECT_EQ(Texto(b, o.profes + 189), "@x04");
  EXPECT_EQ(Entero(b, o.profes + 520), -3);
  EXPECT_EQ(b[o.aulas + 524 + 230], '2');
  EXPECT_EQ(Texto(b, o.aulas + 524 + 108), "B");

  const size_t linea3 = o.lineas + 3 * 520;
  EXPECT_EQ(Texto(b, linea3 + 37), "LAB");
  EXPECT_EQ(Entero(b, linea3 + 116), 1);
  EXPECT_EQ(Entero(b, linea3 + 120), SIN_VALOR);
  EXPECT_EQ(b[linea3 + 124], 'A');
  EXPECT_EQ(Corto(b, linea3 + 158), 24);
  EXPECT_EQ(Corto(b, linea3 + 162), kConexion);
  EXPECT_EQ(Corto(b, linea3 + 164), SIN_VALOR);
  EXPECT_EQ(b[linea3 + 166], 9);
  EXPECT_EQ(Corto(b, linea3 + 168), SIN_VALOR);
  EXPECT_EQ(b[linea3 + 240 + 3], 'x');

  EXPECT_EQ(Texto(b, o.asigProf + 72), "LUIS");
  EXPECT_EQ(b[o.asigProf + 182], 2);
  EXPECT_EQ(Texto(b, o.asigDepart + 5), "Letras");
  EXPECT_EQ(Entero(b, o.asigDepart + 112), 4);
  EXPECT_EQ(Texto(b, o.asigDepart + 352), "1A");

  EXPECT_EQ(Texto(b, o.comentarios), "Datos del curso 2026");
  EXPECT_EQ(Texto(b, o.solucion), "Horario provisional");

  EXPECT_EQ(Entero(b, o.sesiones + 2 * 100 + 52), 3);  // ring link
  EXPECT_EQ(Entero(b, o.sesiones + 3 * 100 + 60), 4);  // second piece placed after the first
  EXPECT_EQ(static_cast<int8_t>(b[o.sesiones + 3 * 100 + 64]), 2);
  EXPECT_EQ(Corto(b, o.sesiones + 3 * 100 + 76), 1);
  EXPECT_EQ(Entero(b, o.sesiones + 3 * 100 + 96), 77);
  EXPECT_EQ(Entero(b, o.sesiones + 6 * 100 + 60), -1);
  EXPECT_EQ(static_cast<uint8_t>(b[o.sesiones + 5 * 100 + 91]), 1);

  EXPECT_EQ(Corto(b, o.textos), 3);
  EXPECT_EQ(Entero(b, o.textos + 4), 1);
  EXPECT_EQ(Texto(b, o.textos + 16 + 2 * 26), "Patio");
  EXPECT_EQ(Corto(b, o.textos + 148), 20);
  EXPECT_EQ(Entero(b, o.textos + 148 + 8), 0);
  EXPECT_EQ(Texto(b, o.textos + 148 + 16),
            "Tutor\xED"
            "a");

  EXPECT_EQ(b[o.notas], 'P');
  EXPECT_EQ(Entero(b, o.notas + 4), 1);
  EXPECT_EQ(Texto(b, o.notas + 8), "Reducci\xF3n por cargo");
  EXPECT_EQ(b[o.notas + 308], 'G');
}

TEST_F(Documento, FreeTextsAreCompactedAndCounted) {
  NumTextosLibres = 99;
  const std::string b = ImagenDocumento();
  EXPECT_EQ(NumTextosLibres, 2);
  EXPECT_EQ(b.size(), BloquesEscuela().fin);
}

TEST_F(Documento, ConnectionMatrixIsStoredUpToItsLastUsedColumn) {
  const std::string b = ImagenDocumento();
  const Bloques o = BloquesEscuela();
  const size_t con = o.conexiones + kConexion * 32;
  EXPECT_EQ(Entero(b, con + 4), ColorConexion(kConexion));
  EXPECT_EQ(Entero(b, con + 8), 5);
  EXPECT_EQ(Entero(b, con + 24), kFilasConexion);
  EXPECT_EQ(Entero(b, con + 28), kUltimaColumnaConexion + 1);
  const size_t fila = (kUltimaColumnaConexion + 2) * 24;
  EXPECT_EQ(Entero(b, o.matrices), 2);
  EXPECT_EQ(Entero(b, o.matrices + kUltimaColumnaConexion * 24), 2);
  EXPECT_EQ(Entero(b, o.matrices + fila), 3);
  EXPECT_EQ(static_cast<uint8_t>(b[o.matrices + 2 * fila + 4]), 0);  // block row
  EXPECT_EQ(static_cast<uint8_t>(b[o.matrices + 2 * fila + 24 + 4]), 255);
  EXPECT_EQ(Conexiones[kConexion].Columnas, NumDias * NumHoras);  // unchanged in memory
}

TEST_F(Documento, ConnectionWithoutMatrixIsStoredWithoutRows) {
  Conexiones[7].Filas = 3;
  Conexiones[7].Columnas = 4;
  const std::string b = ImagenDocumento();
  const size_t con = BloquesEscuela().conexiones + 7 * 32;
  EXPECT_EQ(Entero(b, con + 24), 0);
  EXPECT_EQ(Entero(b, con + 28), 0);
  EXPECT_EQ(b.size(), BloquesEscuela().fin);
}

TEST_F(Documento, OnlyTheFixedAndMarkedBitsAreStoredAndKept) {
  SesionesHorario[0].Marcas = MARCA_FIJA | MARCA_MARCADA | MARCA_BUSQUEDA | 0x40;
  const std::string b = ImagenDocumento();
  EXPECT_EQ(b[BloquesEscuela().sesiones + 56], MARCA_FIJA | MARCA_MARCADA);
  EXPECT_EQ(SesionesHorario[0].Marcas, MARCA_FIJA | MARCA_MARCADA);
}

TEST_F(Documento, RoundTripGivesTheSameBytesAndTheSameModel) {
  const std::string original = DescribirModelo();
  ASSERT_EQ(SalvarDatos(), 1);
  const std::string escrito = LeerBytes(ruta_);
  ASSERT_EQ(escrito, ImagenDocumento());

  EXPECT_EQ(ReiniciarPrograma(), 1);
  DocumentoEnCurso.Nombrado("");
  ASSERT_EQ(Leer(ruta_), 1);
  EXPECT_EQ(ArchivoDatos, ruta_);
  EXPECT_EQ(VersionDatos, 'O');
  EXPECT_STREQ(VersionArchivo, "TALUMA-VO.00E");
  EXPECT_EQ(DocumentoCargado, 1);
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(SolucionModificada, 0);
  const std::string releido = DescribirModelo();
  EXPECT_TRUE(releido == original) << PrimeraDiferencia(original, releido);

  const std::string copia = (carpeta_ / "copia.DAT").string();
  ASSERT_EQ(SalvarDatos(copia), 1);
  EXPECT_TRUE(LeerBytes(copia) == escrito);
  EXPECT_TRUE(pantalla_.messages().empty());
}

TEST_F(Documento, OnlyASaveOfTheDocumentItselfClearsTheModifiedFlags) {
  DocumentoEnCurso.DatosModificados();
  DocumentoEnCurso.SolucionCambiada();
  const std::string respaldo = (carpeta_ / "RESPALDO.DAT").string();
  ASSERT_EQ(SalvarDatos(respaldo), 1);
  EXPECT_TRUE(std::filesystem::exists(respaldo));
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(SolucionModificada, 1);

  ASSERT_EQ(SalvarDatos(), 1);
  EXPECT_EQ(ArchivoModificado, 0);
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(std::filesystem::file_size(carpeta_ / "escuela.CFG"), TAM_CONF_DOCUMENTO);
}

TEST_F(Documento, AFailedWriteIsReportedAndKeepsTheFlags) {
  DocumentoEnCurso.DatosModificados();
  pantalla_.expectMessage("No se ha podido guardar el archivo.", Answer::Ok);
  EXPECT_EQ(SalvarDatos((carpeta_ / "falta" / "x.DAT").string()), 0);
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  // The file layer's reason is said in Spanish too.
  EXPECT_EQ(pantalla_.messages()[0].text.rfind("No se ha podido guardar el archivo.", 0), 0u);
  EXPECT_NE(pantalla_.messages()[0].text.find("No se puede crear un archivo temporal junto a"),
            std::string::npos)
      << pantalla_.messages()[0].text;
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(pantalla_.statusText(0), "");
  EXPECT_FALSE(pantalla_.busy());
}

// A model the reader would refuse (here a session of a line without
// length) is never saved: the file on disk stays the good one it was.
TEST_F(Documento, AModelTheReaderWouldRefuseIsNotSavedOverTheDocument) {
  ASSERT_EQ(SalvarDatos(), 1);
  const std::string bueno = LeerBytes(ruta_);
  ASSERT_GE(UltimaSesion, 0);
  ASSERT_LT(SesionesHorario[0].Linea, CapLineas);
  SesionesHorario[0].Duracion = 0;
  pantalla_.expectMessage(
      "Los datos en memoria est\xE1n da\xF1"
      "ados",
      Answer::Ok);
  EXPECT_EQ(SalvarDatos(), 0);
  EXPECT_EQ(LeerBytes(ruta_), bueno);
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_NE(pantalla_.messages()[0].text.find(ruta_), std::string::npos);
  EXPECT_FALSE(pantalla_.busy());
}

TEST_F(Documento, AReadOnlyDocumentAndItsSettingsAreNotReplaced) {
  // Write bits cleared in a writable folder: the save is refused by the mode,
  // also when the program runs as root (as the test command does in CI).
  ASSERT_EQ(SalvarDatos(), 1);
  const std::filesystem::path cfg = carpeta_ / "escuela.CFG";
  const std::string documento = LeerBytes(ruta_);
  const std::string ajustes = LeerBytes(cfg);
  const auto soloLectura = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                           std::filesystem::perms::others_read;
  std::filesystem::permissions(ruta_, soloLectura);
  std::filesystem::permissions(cfg, soloLectura);
  NumDias = 4;  // a model that would give other bytes
  std::strcpy(NomAula, "SALA");
  DocumentoEnCurso.DatosModificados();
  DocumentoEnCurso.SolucionCambiada();

  pantalla_.expectMessage("No se ha podido guardar el archivo.", Answer::Ok);
  EXPECT_EQ(SalvarDatos(), 0);
  EXPECT_NE(pantalla_.messages().back().text.find("Archivo de solo lectura"), std::string::npos);
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(SolucionModificada, 1);
  EXPECT_TRUE(LeerBytes(ruta_) == documento);
  EXPECT_FALSE(SalvarConfiguracion(ConfDocumento, ParametrosDialogoGenerar().Vigentes()))
      << "a read-only settings file is refused";
  EXPECT_TRUE(LeerBytes(cfg) == ajustes);
  EXPECT_EQ(std::filesystem::status(ruta_).permissions(), soloLectura);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_),
                          std::filesystem::directory_iterator()),
            2)
      << "no temporary file is left";
}

TEST_F(Documento, SavingUnderTheAnonymousNameAsksFirst) {
  DocumentoEnCurso.Nombrado((carpeta_ / "ANONIMO.DAT").string());
  pantalla_.expectMessage("ANONIMO", Answer::No);
  EXPECT_EQ(SalvarDatos(), 0);
  EXPECT_FALSE(std::filesystem::exists(ArchivoDatos));
  pantalla_.expectMessage("ANONIMO", Answer::Yes);
  EXPECT_EQ(SalvarDatos(), 1);
  EXPECT_TRUE(std::filesystem::exists(ArchivoDatos));
}

// The reader is handed the path it reads: the settings file beside that
// document is the one applied, whatever document the program names at the
// time, and only a document read whole becomes the current one.
TEST_F(Documento, LeerReadsTheDocumentAtItsPathWithTheSettingsBesideIt) {
  ConfCeldas[VistaAulas].TamPapel = 3;
  ASSERT_EQ(SalvarDatos(), 1);  // escuela.DAT and escuela.CFG
  ConfCeldas[VistaAulas].TamPapel = 5;
  const std::string otro = (carpeta_ / "otro.DAT").string();
  DocumentoEnCurso.Abierto(otro, true);
  DocumentoEnCurso.SolucionCambiada();

  ASSERT_EQ(Leer(ruta_), 1);
  EXPECT_EQ(ConfCeldas[VistaAulas].TamPapel, 3) << "the settings beside the document read";
  EXPECT_EQ(ArchivoDatos, ruta_);
  EXPECT_EQ(DocumentoCargado, 1);
  EXPECT_EQ(HaySolucion, 1);
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(ArchivoModificado, 0);

  const std::string roto = (carpeta_ / "roto.DAT").string();
  {
    std::ofstream f(roto, std::ios::binary);
    f << "esto no es un documento";
  }
  DocumentoEnCurso.DatosModificados();
  EXPECT_EQ(Leer(roto), 0);
  EXPECT_EQ(ArchivoDatos, ruta_) << "a refused document is not the current one";
  EXPECT_EQ(ArchivoModificado, 1) << "and the open one still has its changes to save";
}

}  // namespace
}  // namespace zel
