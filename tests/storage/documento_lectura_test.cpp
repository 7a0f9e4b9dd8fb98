// Reading documents that are damaged, clash, or come from older versions: a
// document is either refused with the model as it was, or loaded whole and
// consistent.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <random>
#include <string>

#include "EscuelaDocumento.h"
#include "model/Modelo.h"
#include "storage/ArchivoDocumento.h"
#include "storage/Documento.h"
#include "storage/FormatoDocumento.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

using namespace prueba;

void PonEntero(std::string& b, size_t pos, int32_t v) {
  for (int k = 0; k < 4; ++k) b[pos + k] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * k));
}

size_t LargoCabecera(const std::string& b) {
  size_t pos = 0;
  for (int blancos = 0; blancos < 31; ++pos)
    if (b[pos] == ' ') ++blancos;
  return pos;
}

// Start of the sessions block of the school's document.
size_t InicioSesiones(const std::string& b) {
  return LargoCabecera(b) + 3 * 124 + 7 * 524 + 4 * 520 + 204 + 564 + 1000 * 32 +
         (kFilasConexion + 1) * (kUltimaColumnaConexion + 2) * 24 + 1200;
}

// Every occupancy cell names a placed session that covers it, and every ring
// is placed whole or not at all.
::testing::AssertionResult OcupacionCoherente() {
  const int semana = 2 * NumDias * NumHoras;
  auto revisa = [&](HorarioEntidad* e, int cuenta, int capas, const char* tipo) -> std::string {
    for (int i = 0; i < cuenta; ++i)
      for (int k = 0; k < capas; ++k)
        for (int c = 0; c < CELDAS_SEMANA; ++c) {
          const int s = e[i].Ocupacion[k * CELDAS_SEMANA + c];
          if (s == -1) continue;
          if (c >= semana || s < 0 || s > UltimaSesion) return tipo;
          const Sesion& x = SesionesHorario[s];
          if (x.Celda < 0 || c < x.Celda || c >= x.Celda + x.Duracion) return tipo;
        }
    return {};
  };
  for (const std::string& fallo :
       {revisa(Grupos, NumGrupos, 1, "grupo"), revisa(Profes, NumProfes, 1, "profesor"),
        revisa(Aulas, NumAulas, CAPAS_AULA, "aula")})
    if (!fallo.empty()) return ::testing::AssertionFailure() << "occupancy of a " << fallo;
  for (int s = 0; s <= UltimaSesion; ++s) {
    const Sesion& x = SesionesHorario[s];
    if (x.Linea >= CapLineas) continue;
    const Sesion& y = SesionesHorario[x.Siguiente];
    if (y.Linea < CapLineas && (x.Celda < 0) != (y.Celda < 0))
      return ::testing::AssertionFailure() << "ring of " << s << " half placed";
  }
  return ::testing::AssertionSuccess();
}

class LecturaDocumento : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ =
        CarpetaTemporalPrueba(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ruta_ = (carpeta_ / "escuela.DAT").string();
    CrearEscuela();
    DocumentoEnCurso.Nombrado(ruta_);
    ASSERT_EQ(SalvarDatos(), 1);
    imagen_ = LeerBytes(ruta_);
    previo_ = (carpeta_ / "previo.DAT").string();
    DocumentoEnCurso.Nombrado(previo_);
    DocumentoEnCurso.Cargado(false);
    modelo_ = DescribirModelo();
  }
  void TearDown() override {
    DocumentoEnCurso.Nombrado("");
    std::filesystem::remove_all(carpeta_);
  }

  // Reads `bytes` as a document; a refusal must leave the model, the flags
  // and the document name as they were.
  int LeerComo(const std::string& bytes) {
    const std::string ruta = (carpeta_ / "prueba.DAT").string();
    EscribirBytes(ruta, bytes);
    const int leido = Leer(ruta);
    if (leido == 0) {
      EXPECT_EQ(ArchivoDatos, previo_);
      EXPECT_EQ(DocumentoCargado, 1);
      EXPECT_TRUE(DescribirModelo() == modelo_) << "model touched by a refused document";
    }
    return leido;
  }

  // A document was read: it is now the one a later refusal must leave alone.
  void Aceptado() {
    previo_ = ArchivoDatos;
    modelo_ = DescribirModelo();
  }

  std::filesystem::path carpeta_;
  std::string ruta_, previo_, imagen_, modelo_;
  ScriptedScreen pantalla_;
};

TEST_F(LecturaDocumento, WrongSignatureOrUnknownVersionIsRefusedAsIncompatible) {
  for (const char* firma : {"XALUMA-VO", "TALUMA-XO", "TALUMA-VP", "TALUMA-V1", "TALUMA-Vo"}) {
    std::string b = imagen_;
    std::memcpy(b.data(), firma, 9);
    pantalla_.expectMessage("Archivo incompatible.", Answer::Ok);
    EXPECT_EQ(LeerComo(b), 0) << firma;
  }
  std::string antigua = imagen_;
  antigua[8] = 'G';  // an older version needs the reader of the early formats
  pantalla_.expectMessage("Archivo incompatible.", Answer::Ok);
  EXPECT_EQ(LeerComo(antigua), 0);
}

// What cannot be a document is refused before it is read, naming the file:
// a folder, a pipe (never waited on), a device and a file larger than the
// largest document the capacities allow (sparse: it takes no disk).
TEST_F(LecturaDocumento, WhatCannotBeADocumentIsRefusedBeforeItIsRead) {
  const std::filesystem::path carpeta = carpeta_ / "carpeta.DAT";
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path tuberia = carpeta_ / "tuberia.DAT";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0644), 0);
  const std::filesystem::path enorme = carpeta_ / "enorme.DAT";
  EscribirBytes(enorme, imagen_);
  std::filesystem::resize_file(enorme, TamanoMaximoDocumento() + 1);
  for (const std::filesystem::path& ruta :
       {carpeta, tuberia, std::filesystem::path("/dev/zero"), enorme}) {
    SCOPED_TRACE(ruta);
    const size_t vistos = pantalla_.messages().size();
    EXPECT_EQ(Leer(ruta.string()), 0);
    EXPECT_EQ(ArchivoDatos, previo_);
    EXPECT_TRUE(DescribirModelo() == modelo_);
    ASSERT_EQ(pantalla_.messages().size(), vistos + 1);
    EXPECT_NE(pantalla_.messages().back().text.find(ruta.string()), std::string::npos)
        << pantalla_.messages().back().text;
  }
  // A document of the largest size is still read.
  EXPECT_GT(TamanoMaximoDocumento(), imagen_.size());
}

TEST_F(LecturaDocumento, SignatureIsComparedWithoutRegardToCase) {
  std::string b = imagen_;
  std::memcpy(b.data(), "taluma-v", 8);
  EXPECT_EQ(LeerComo(b), 1);
}

TEST_F(LecturaDocumento, CountsBeyondTheCapacitiesAreRefusedBeforeReading) {
  const std::string cabecera = imagen_.substr(0, LargoCabecera(imagen_));
  std::string b = imagen_;
  b.replace(0, cabecera.size(),
            "TALUMA-VO.00E 5 6 2001 2 3 2 4 1 6 2 0 3 0 0 0 0 5 2 0 0 0 0 0 0 1 0 1 0 0 0 ");
  pantalla_.expectMessage("no cabe en la memoria", Answer::Ok);
  EXPECT_EQ(LeerComo(b), 0);
  b = imagen_;
  b.replace(0, cabecera.size(),
            "TALUMA-VO.00E 5 6 3 2 3 2 4 1 20000 2 0 3 0 0 0 0 5 2 0 0 0 0 0 0 1 0 1 0 0 0 ");
  pantalla_.expectMessage("no cabe en la memoria", Answer::Ok);
  EXPECT_EQ(LeerComo(b), 0);
}

TEST_F(LecturaDocumento, SizesThatDoNotAddUpAreRefusedAsDamaged) {
  pantalla_.expectMessage(
      "da\xF1"
      "ado",
      Answer::Ok);
  EXPECT_EQ(LeerComo(imagen_ + "x"), 0);
  std::string roto = imagen_;
  PonEntero(roto, InicioSesiones(roto) + 52, 40);  // a ring link past the sessions
  pantalla_.expectMessage(
      "da\xF1"
      "ado",
      Answer::Ok);
  EXPECT_EQ(LeerComo(roto), 0);
}

TEST_F(LecturaDocumento, TruncatedAnywhereFailsCleanlyOrLoadsConsistently) {
  const size_t notas = imagen_.size() - 7 * 308;
  for (size_t largo = 0; largo < imagen_.size(); largo += largo < 120 ? 1 : 211) {
    const int leido = LeerComo(imagen_.substr(0, largo));
    // Only a cut between two note records leaves a readable document.
    const bool esperado = largo >= notas && (largo - notas) % 308 == 0;
    ASSERT_EQ(leido, esperado ? 1 : 0) << "cut at " << largo;
    if (leido == 1) {
      EXPECT_TRUE(OcupacionCoherente());
      Aceptado();
    }
  }
}

TEST_F(LecturaDocumento, FlippedBytesNeverCrashAndLeaveAConsistentModel) {
  std::mt19937 azar(20261217);
  std::uniform_int_distribution<size_t> posicion(0, imagen_.size() - 1);
  std::uniform_int_distribution<int> valor(0, 255);
  int leidos = 0;
  for (int intento = 0; intento < 160; ++intento) {
    std::string b = imagen_;
    const size_t inicio = intento % 2 == 0 ? InicioSesiones(b) : 0;  // sessions often
    for (int k = 0; k < 1 + intento % 3; ++k) {
      const size_t p = intento % 2 == 0 ? inicio + posicion(azar) % (7 * 100) : posicion(azar);
      b[p] = static_cast<char>(valor(azar));
    }
    const int leido = LeerComo(b);
    if (leido == 1) {
      ++leidos;
      ASSERT_TRUE(OcupacionCoherente()) << "attempt " << intento;
      Aceptado();
    }
  }
  EXPECT_GT(leidos, 0);
}

TEST_F(LecturaDocumento, AStartAtTheEndOfTheWeekReadsAsUnplaced) {
  std::string b = imagen_;
  PonEntero(b, InicioSesiones(b) + 1 * 100 + 60, 2 * 5 * 6);
  pantalla_.expectMessage("sin colocar", Answer::Ok);
  ASSERT_EQ(LeerComo(b), 1);
  EXPECT_EQ(SesionesHorario[1].Celda, -1);
  EXPECT_EQ(Grupos[0].Ocupacion[12], -1);
  EXPECT_TRUE(OcupacionCoherente());
}

TEST_F(LecturaDocumento, ClashingRingsLoadUnplacedAndAreReported) {
  std::string b = imagen_;
  const size_t s = InicioSesiones(b);
  PonEntero(b, s + 1 * 100 + 60, 0);   // session 1 onto session 0
  PonEntero(b, s + 4 * 100 + 60, 12);  // the connection ring onto session 0's group, cell 12 ...
  PonEntero(b, s + 5 * 100 + 60, 12);
  pantalla_.expectMessage("1 sesiones", Answer::Ok);
  ASSERT_EQ(LeerComo(b), 1);
  EXPECT_EQ(SesionesHorario[0].Celda, 0);
  EXPECT_EQ(SesionesHorario[1].Celda, -1);  // clashed with session 0
  // ... which is free now, so the connection ring stands there whole.
  EXPECT_EQ(SesionesHorario[4].Celda, 12);
  EXPECT_EQ(SesionesHorario[5].Celda, 12);
  EXPECT_EQ(Grupos[0].Ocupacion[12], 4);
  EXPECT_TRUE(OcupacionCoherente());
}

TEST_F(LecturaDocumento, AConnectionRingThatClashesIsUnplacedWhole) {
  std::string b = imagen_;
  const size_t s = InicioSesiones(b);
  PonEntero(b, s + 4 * 100 + 60, 0);
  PonEntero(b, s + 5 * 100 + 60, 0);
  pantalla_.expectMessage("2 sesiones", Answer::Ok);
  ASSERT_EQ(LeerComo(b), 1);
  EXPECT_EQ(SesionesHorario[4].Celda, -1);
  EXPECT_EQ(SesionesHorario[5].Celda, -1);
  EXPECT_EQ(Grupos[1].Ocupacion[0], -1);
  EXPECT_TRUE(OcupacionCoherente());
}

TEST_F(LecturaDocumento, ARingWhoseMembersDisagreeIsUnplaced) {
  std::string b = imagen_;
  PonEntero(b, InicioSesiones(b) + 3 * 100 + 60, 8);  // second piece away from the first
  pantalla_.expectMessage("sin colocar", Answer::Ok);
  ASSERT_EQ(LeerComo(b), 1);
  EXPECT_EQ(SesionesHorario[2].Celda, -1);
  EXPECT_EQ(SesionesHorario[3].Celda, -1);
  EXPECT_EQ(Grupos[1].Ocupacion[2], -1);
}

// The week was changed after the last save, so the settings file beside the
// open document still holds the old shape: a document that is not read must
// not put that shape under the model the planner is working on.
TEST_F(LecturaDocumento, ARefusedDocumentKeepsTheWeekOfTheModelInMemory) {
  DocumentoEnCurso.Nombrado(previo_ = ruta_);
  NumHoras += 1;
  Corte1 = 2;
  MaxHDiaDefecto += 1;
  modelo_ = DescribirModelo();
  pantalla_.expectMessage("Imposible abrir archivo.", Answer::Ok);
  EXPECT_EQ(Leer((carpeta_ / "no-existe.DAT").string()), 0);
  EXPECT_TRUE(DescribirModelo() == modelo_);
  std::string b = imagen_;
  std::memcpy(b.data(), "XALUMA-VO", 9);
  pantalla_.expectMessage("Archivo incompatible.", Answer::Ok);
  EXPECT_EQ(LeerComo(b), 0);
  std::string corto = imagen_.substr(0, imagen_.size() / 2);
  pantalla_.expectMessage(
      "da\xF1"
      "ado",
      Answer::Ok);
  EXPECT_EQ(LeerComo(corto), 0);
  EXPECT_EQ(NumHoras, 7);
}

TEST_F(LecturaDocumento, MissingFileIsReportedAndNothingChanges) {
  pantalla_.expectMessage("Imposible abrir archivo.", Answer::Ok);
  EXPECT_EQ(Leer((carpeta_ / "no-existe.DAT").string()), 0);
  EXPECT_EQ(ArchivoDatos, previo_);
  EXPECT_TRUE(DescribirModelo() == modelo_);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

std::string RegistroQom(char clase, const char* abrev, const char* texto) {
  std::string r(316, '\0');
  r[0] = clase;
  std::memcpy(&r[1], abrev, std::strlen(abrev));
  std::memcpy(&r[6], texto, std::strlen(texto));
  return r;
}

TEST_F(LecturaDocumento, LegacyNotesAreReadWhenTheDocumentCarriesNone) {
  const std::string qom = std::string(14, 'h') + RegistroQom('P', "LUIS", "Nota antigua") +
                          RegistroQom('A', "LAB", "Proyector") + RegistroQom('Z', "", "");
  EscribirBytes(carpeta_ / "prueba.QOM", qom);
  const std::string sinNotas = imagen_.substr(0, imagen_.size() - 7 * 308);
  ASSERT_EQ(LeerComo(sinNotas), 1);
  EXPECT_EQ(NotasEntidad[0].Clase, 'P');
  EXPECT_EQ(NotasEntidad[0].Entidad, 1);
  EXPECT_STREQ(NotasEntidad[0].Texto, "Nota antigua");
  EXPECT_EQ(NotasEntidad[1].Clase, 'A');
  EXPECT_EQ(NotasEntidad[1].Entidad, 1);
  EXPECT_EQ(NotasEntidad[2].Entidad, SIN_VALOR);

  ASSERT_EQ(LeerComo(imagen_), 1);  // the document's own notes win
  EXPECT_STREQ(NotasEntidad[0].Texto, "Reducci\xF3n por cargo");
  EXPECT_EQ(NotasEntidad[1].Clase, 'G');
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// Early-version readers that pass or refuse at each step; the fill step
// half fills the model before it gives up.
int LectorQueFalla(const std::string&, PasoLecturaAntigua paso) {
  if (paso == PasoLecturaAntigua::Comprobar) return 1;
  NumNomAsig = 1;  // half read
  return 0;
}
int LectorQueLee(const std::string&, PasoLecturaAntigua paso) {
  if (paso == PasoLecturaAntigua::Llenar) {
    NumNomAsig = 1;
    DocumentoEnCurso.Cargado(false);
  }
  return 1;
}
int pasosRechazados = 0;
int LectorQueRechaza(const std::string&, PasoLecturaAntigua paso) {
  EXPECT_EQ(paso, PasoLecturaAntigua::Comprobar) << "a refused file is never filled in";
  ++pasosRechazados;
  return 0;
}

TEST_F(LecturaDocumento, EarlyVersionsGoToTheirReaderAndAFailureLeavesNoLoadedDocument) {
  std::string antigua = imagen_;
  antigua[8] = 'C';
  CosturaLectorVersionAntigua().set(&LectorQueLee);
  EXPECT_EQ(LeerComo(antigua), 1);
  EXPECT_EQ(ArchivoDatos, (carpeta_ / "prueba.DAT").string());
  EXPECT_EQ(NumNomAsig, 1);

  CosturaLectorVersionAntigua().set(&LectorQueFalla);
  EXPECT_EQ(Leer((carpeta_ / "prueba.DAT").string()), 0);
  CosturaLectorVersionAntigua().set(nullptr);
  EXPECT_EQ(DocumentoCargado, 0);
  EXPECT_EQ(HaySolucion, 0);
  EXPECT_EQ(NumNomAsig, 0);
  EXPECT_EQ(std::filesystem::path(ArchivoDatos).filename(), "anonimo.dat");
}

// The reader judges the whole file before the model is emptied: a refusal
// leaves the open document, its flags and its name as they were, and the
// check made before closing the open document refuses it too.
TEST_F(LecturaDocumento, AnEarlyDocumentRefusedByItsCheckLeavesTheOpenDocumentAsItWas) {
  std::string antigua = imagen_;
  antigua[8] = 'D';
  pasosRechazados = 0;
  CosturaLectorVersionAntigua().set(&LectorQueRechaza);
  EXPECT_EQ(LeerComo(antigua), 0);  // LeerComo checks that nothing changed
  EXPECT_EQ(DocumentoLegible((carpeta_ / "prueba.DAT").string()), 0);
  CosturaLectorVersionAntigua().set(nullptr);
  EXPECT_EQ(pasosRechazados, 2);
}

}  // namespace
}  // namespace zel
