// The backup clock on a fake clock: the interval, the skipped copies while a
// generation dialog is open, and a failing copy reported once.

#include <filesystem>

#include "ComandosPrueba.h"
#include "generation/GenerarDialogo.h"
#include "platform/core/Cp1252.h"
#include "storage/Configuracion.h"
#include "storage/RelojRespaldo.h"

namespace zel {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

class RelojRespaldoPrueba : public ComandosPrueba {
 protected:
  void SetUp() override {
    ComandosPrueba::SetUp();
    DocumentoActual("escuela.DAT");
    cp1252::copyToField(ArchivoRespaldo, sizeof ArchivoRespaldo, "COPIA");
    IntervaloRespaldo = 1;
  }
  void TearDown() override {
    DialogoGenerarAbierto = false;
    IntervaloRespaldo = 10;
    ComandosPrueba::TearDown();
  }

  // Runs the idle check twice a second from `desde` to `hasta` and gives the
  // seconds at which a copy was written.
  std::vector<int64_t> Copias(RelojRespaldo& reloj, int64_t desde, int64_t hasta) {
    std::vector<int64_t> copias;
    for (ahora_ = desde; ahora_ <= hasta; ++ahora_) {
      DialogoGenerarAbierto = ahora_ >= abiertoDesde_ && ahora_ < abiertoHasta_;
      for (int vez = 0; vez < 2; ++vez)
        if (reloj.ComprobarRespaldo()) copias.push_back(ahora_);
    }
    return copias;
  }

  int64_t ahora_ = 0;
  int64_t abiertoDesde_ = -1, abiertoHasta_ = -1;
};

TEST_F(RelojRespaldoPrueba, ACopyEveryIntervalButNotWhileAGenerationDialogIsOpen) {
  struct Caso {
    int64_t abiertoDesde, abiertoHasta;
    std::vector<int64_t> copias;
  };
  // Open for three minutes: the skipped copies restart the interval, so the
  // next one comes a minute after the last skipped one (183 + 61).
  const Caso casos[] = {{-1, -1, {61, 122, 183, 244}}, {30, 210, {244}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.abiertoDesde);
    abiertoDesde_ = c.abiertoDesde;
    abiertoHasta_ = c.abiertoHasta;
    ahora_ = 0;
    DocumentoEnCurso.DatosModificados();
    RelojRespaldo reloj([this] { return ahora_; }, datos_.string());
    EXPECT_EQ(Copias(reloj, 0, 250), c.copias);
    EXPECT_EQ(LeerBytes(Datos("COPIA.DAT")), LeerBytes(Datos("escuela.DAT")));
    EXPECT_EQ(ArchivoModificado, 1);
  }
  EXPECT_TRUE(pantalla_.messages().empty());
}

TEST_F(RelojRespaldoPrueba, NoCopyWithoutADocument) {
  DocumentoEnCurso.Descargado();
  RelojRespaldo reloj([this] { return ahora_; }, datos_.string());
  EXPECT_TRUE(Copias(reloj, 0, 200).empty());
}

TEST_F(RelojRespaldoPrueba, AFailingCopyIsReportedOnceUntilOneSucceeds) {
  const std::string carpeta = Datos("copias");
  RelojRespaldo reloj([this] { return ahora_; }, carpeta);
  EXPECT_TRUE(Copias(reloj, 0, 150).empty());
  EXPECT_EQ(pantalla_.messages().size(), 1u);
  fs::create_directories(carpeta);
  EXPECT_EQ(Copias(reloj, 151, 190), std::vector<int64_t>{183});
  fs::remove_all(carpeta);
  EXPECT_TRUE(Copias(reloj, 191, 400).empty());
  ASSERT_EQ(pantalla_.messages().size(), 2u);
  EXPECT_NE(pantalla_.messages()[1].text.find("copia de seguridad"), std::string::npos);
}

// The copy is written, but the settings file beside it cannot be (a folder
// holds its name): the planner is told once, not at every copy.
TEST_F(RelojRespaldoPrueba, ASettingsFileTheClockCannotWriteIsReportedOnce) {
  fs::create_directories(Datos("COPIA.CFG"));
  RelojRespaldo reloj([this] { return ahora_; }, datos_.string());
  EXPECT_EQ(Copias(reloj, 0, 130), (std::vector<int64_t>{61, 122}));
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  EXPECT_NE(pantalla_.messages()[0].text.find("archivo de configuraci\xF3n"), std::string::npos);
  EXPECT_NE(pantalla_.messages()[0].text.find("COPIA.CFG"), std::string::npos);
}

TEST_F(RelojRespaldoPrueba, ANameThatIsNotAPlainFileNameGivesRespaldo) {
  RelojRespaldo reloj([] { return int64_t{0}; }, datos_.string());
  for (const char* nombre : {"", "../fuera", "c:copia", "sub/copia"}) {
    cp1252::copyToField(ArchivoRespaldo, sizeof ArchivoRespaldo, nombre);
    EXPECT_EQ(reloj.RutaCopia(), Datos("RESPALDO.DAT")) << nombre;
  }
}

}  // namespace
}  // namespace zel
