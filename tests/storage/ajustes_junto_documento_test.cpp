// Where each writer of a document puts its settings: beside the file it
// wrote, never beside another document; and what a settings file whose
// layouts cannot be drawn or printed turns into when it is read.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "ComandosPrueba.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/EstadosGuardados.h"
#include "storage/RelojRespaldo.h"
#include "storage/ServiciosAlmacen.h"

namespace zel {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

// Plain text instead of a settings image, so any writer that touches a.CFG is caught by a
// comparison of the bytes.
const std::string kAjustesDeA = "los ajustes de a.DAT, que nadie debe tocar";

class AjustesJuntoAlDocumento : public ComandosPrueba {
 protected:
  // The current document a.DAT with its own settings file, and settings in
  // memory that differ from what a.CFG holds.
  void SetUp() override {
    ComandosPrueba::SetUp();
    DocumentoActual("a.DAT");
    EscribirBytes(Datos("a.CFG"), kAjustesDeA);
    ConfCeldas[VistaGrupo].AnchoCelda = 140;
  }
  // Lists only the data folder itself; files in subfolders such as "otra" are not seen.
  std::set<std::string> ArchivosCfg() const {
    std::set<std::string> nombres;
    for (const auto& e : fs::directory_iterator(datos_))
      if (e.path().extension() == ".CFG") nombres.insert(e.path().filename().string());
    return nombres;
  }
};

// Runs each writer on a fresh data folder, then compares the list of settings files and the bytes
// of each one. A file beside the wrong document and an overwritten a.CFG both fail.
TEST_F(AjustesJuntoAlDocumento, EveryWriterPutsTheSettingsBesideWhatItWroteAndNowhereElse) {
  struct Caso {
    const char* escritor;
    std::function<void()> escribe;
    const char* escrito;  // the settings file that must hold the settings, or nullptr
  };
  // The copy into "otra" must stay last: each round starts by deleting the data folder, and the
  // check after the loop reads otra/R.CFG. Its `escrito` is nullptr because that file lies outside
  // the folder being listed.
  const Caso casos[] = {
      {"Salvar datos", [this] { EXPECT_EQ(SalvarDatos(), 1); }, "a.CFG"},
      {"Salvar datos como",
       [this] {
         elector_.choose(Datos("b.DAT"));
         EXPECT_EQ(MSalvarDatosComoClick(), 1);
       },
       "b.CFG"},
      {"un estado", [this] { EXPECT_EQ(MSalvarestadoactualClick(), 1); }, nullptr},
      {"la copia de seguridad del reloj",
       [this] { EXPECT_EQ(EscribirCopiaDocumento(Datos("RESPALDO.DAT"), nullptr), 1); },
       "RESPALDO.CFG"},
      {"la copia del final de una generaci\xF3n",
       [this] {
         CopiaRespaldoDocumento copia;
         EXPECT_EQ(copia.escribir(Datos("COPIA.DAT")), 1);
       },
       "COPIA.CFG"},
      {"una copia con otro nombre", [this] { EXPECT_EQ(SalvarDatos(Datos("otra/R.DAT")), 1); },
       nullptr},
  };
  fs::create_directories(datos_ / "otra");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.escritor);
    // Renewing the fixture by hand gives every writer the same start. TearDown deletes the data
    // folder, so "otra" has to be made again after SetUp.
    TearDown();
    SetUp();
    fs::create_directories(datos_ / "otra");
    caso.escribe();

    std::set<std::string> esperados{"a.CFG"};
    if (caso.escrito != nullptr) esperados.insert(caso.escrito);
    EXPECT_EQ(ArchivosCfg(), esperados);
    // Built from the settings in memory after the writer has run. Cell width 140 is among them.
    const std::string imagen =
        ImagenConfiguracion(ConfDocumento, ParametrosDialogoGenerar().Vigentes());
    for (const std::string& nombre : esperados) {
      // a.CFG may hold the image only after "Salvar datos"; for the other writers it must still
      // hold the marker text.
      const bool escrito = caso.escrito != nullptr && nombre == caso.escrito;
      EXPECT_EQ(LeerBytes(Datos(nombre)), escrito ? imagen : kAjustesDeA) << nombre;
    }
  }
  // A copy into another folder takes its settings along.
  EXPECT_EQ(LeerBytes(Datos("otra/R.CFG")),
            ImagenConfiguracion(ConfDocumento, ParametrosDialogoGenerar().Vigentes()));
}

// The first-run settings image with some bytes of the layout blocks changed.
class AjustesDanados : public ComandosPrueba {
 protected:
  // The layout blocks start at byte 20 and take 2240 bytes each. Offset 8 of view 2 is therefore
  // byte 20 + 2 * 2240 + 8 = 4508.
  static constexpr size_t kBloques = 20, kTamBloque = 2240;
  void SetUp() override {
    ComandosPrueba::SetUp();
    // The defaults must be in place before the image is built, so every byte a test leaves alone
    // stands for a default.
    ConfiguracionPorDefecto();
    DocumentoEnCurso.Nombrado(Datos("centro.DAT"));
    imagen_ = ImagenConfiguracion(ConfDocumento, ParametrosDialogoGenerar().Vigentes());
  }
  // Bytes of the layout of `vista` (the file's order) at `desplazamiento`.
  void Escribe(int vista, size_t desplazamiento, const void* bytes, size_t cuantos) {
    std::memcpy(imagen_.data() + kBloques + kTamBloque * vista + desplazamiento, bytes, cuantos);
  }
  void EscribeEntero(int vista, size_t desplazamiento, int32_t valor) {
    Escribe(vista, desplazamiento, &valor, sizeof valor);
  }
  void EscribeReal(int vista, size_t desplazamiento, float valor) {
    Escribe(vista, desplazamiento, &valor, sizeof valor);
  }
  // Reads the file back over settings that are not the defaults, so that
  // what is kept and what is put back both show.
  void Lee() {
    EscribirBytes(Datos("centro.CFG"), imagen_);
    for (ConfCelda& c : ConfCeldas) std::memset(c.CodigosElemento, 0, sizeof c.CodigosElemento);
    // Reading must report success even when layouts are damaged; the repair shows in ConfCeldas
    // and in the messages.
    EXPECT_TRUE(LeerConfiguracion(ConfDocumento, ParametrosDialogoGenerar().ParaConfiguracion()));
  }
  std::string imagen_;
};

TEST_F(AjustesDanados, AZeroedLayoutFileGivesEveryViewItsDefaultsAndOneMessage) {
  // Only the layout blocks are zeroed. The 20 bytes before them and whatever follows them stay as
  // they were.
  std::memset(imagen_.data() + kBloques, 0, kTamBloque * NUM_CONF_CELDA);
  Lee();

  ConfCelda esperada[NUM_CONF_CELDA];
  // `esperada` takes what Lee produced, and ConfCeldas is then refilled with the defaults to serve
  // as the reference.
  std::memcpy(esperada, ConfCeldas, sizeof esperada);
  ConfiguracionPorDefecto();
  for (int v = 0; v < NUM_CONF_CELDA; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(esperada[v].AltoLinea, ConfCeldas[v].AltoLinea);
    EXPECT_EQ(esperada[v].AnchoCelda, ConfCeldas[v].AnchoCelda);
    EXPECT_EQ(esperada[v].NumLineasCelda, ConfCeldas[v].NumLineasCelda);
    EXPECT_EQ(esperada[v].HoraHasta, ConfCeldas[v].HoraHasta);
    EXPECT_EQ(std::memcmp(esperada[v].CodigosElemento, ConfCeldas[v].CodigosElemento,
                          sizeof esperada[v].CodigosElemento),
              0);
    EXPECT_EQ(std::memcmp(esperada[v].RectElemento, ConfCeldas[v].RectElemento,
                          sizeof esperada[v].RectElemento),
              0);
    // Fixed numbers check the page half independently of ConfiguracionPorDefecto: upright A4, 10
    // mm on the left and one column.
    EXPECT_EQ(esperada[v].AnchoPapel, 210.0f);
    EXPECT_EQ(esperada[v].AltoPapel, 297.0f);
    EXPECT_EQ(esperada[v].MargenIzq, 10.0f);
    EXPECT_EQ(esperada[v].ColumnasPapel, 1);
  }
  // All views are damaged, yet a single message must name the file and each of the views.
  ASSERT_EQ(pantalla_.messages().size(), 1u);
  const std::string& texto = pantalla_.messages()[0].text;
  EXPECT_NE(texto.find("centro.CFG"), std::string::npos) << texto;
  for (const char* vista :
       {"horario de un grupo", "horarios de todos los grupos", "horario de un profesor",
        "horarios de todos los profesores", "horario de un aula", "horarios de todas las aulas"})
    EXPECT_NE(texto.find(vista), std::string::npos) << vista;
}

// Damages one value at a time in the layout of view 0. The cell half and the page half are judged
// separately, so a planner loses only the half that cannot be used.
TEST_F(AjustesDanados, EachDamagedHalfFallsBackAloneAndTheOtherHalfIsKept) {
  struct Caso {
    const char* dano;
    std::function<void()> dana;
    bool celda;   // the cell half is put back
    bool pagina;  // the page half is put back
  };
  // Offsets within one layout block. Each font takes 64 bytes with its size at 56, so the cell
  // font's size is at 704 + 56 = 760 and that of the first header font at 768 + 56 = 824.
  constexpr size_t kAltoLinea = 4, kLineas = 0, kDesde = 440, kAncho = 472, kAlto = 476;
  constexpr size_t kColumnas = 480, kMargenIzq = 488, kMargenDer = 496;
  constexpr size_t kFuenteOtros = 704, kFuenteFila0 = 704 + 64;  // the first two fonts on disk
  const Caso casos[] = {
      {"papel de 0 x 0",
       [this] {
         EscribeReal(0, kAncho, 0.0f);
         EscribeReal(0, kAlto, 0.0f);
       },
       false, true},
      {"m\xE1rgenes mayores que el papel",
       [this] {
         // The sheet is 297 wide by the time this runs, and 200 + 120 = 320 leaves no room between
         // the margins.
         EscribeReal(0, kMargenIzq, 200.0f);
         EscribeReal(0, kMargenDer, 120.0f);
       },
       false, true},
      {"papel sin n\xFAmero", [this] { EscribeReal(0, kAncho, std::nanf("")); }, false, true},
      {"ninguna columna", [this] { EscribeEntero(0, kColumnas, 0); }, false, true},
      {"fuente de cabecera de tama\xF1o 0", [this] { EscribeEntero(0, kFuenteFila0 + 56, 0); },
       false, true},
      {"filas de alto 0", [this] { EscribeEntero(0, kAltoLinea, 0); }, true, false},
      {"alto negativo", [this] { EscribeEntero(0, kAltoLinea, -24); }, true, false},
      {"ninguna l\xEDnea", [this] { EscribeEntero(0, kLineas, 0); }, true, false},
      {"horas desde 0", [this] { EscribeEntero(0, kDesde, 0); }, true, false},
      {"fuente de celda de tama\xF1o 0", [this] { EscribeEntero(0, kFuenteOtros + 56, 0); }, true,
       false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dano);
    TearDown();
    SetUp();
    // The planner's own choices in both halves of the group layout.
    EscribeEntero(0, 8, 150);        // cell width
    EscribeReal(0, kAncho, 297.0f);  // A4 landscape
    EscribeReal(0, kAlto, 210.0f);
    // Must come after the planner's choices, since some cases write to the same offsets: the 0 x 0
    // paper would otherwise be overwritten with 297 x 210.
    caso.dana();
    // SetUp does not renew the scripted screen, so messages pile up from case to case and only the
    // increase counts.
    const size_t antes = pantalla_.messages().size();
    Lee();

    const ConfCelda& c = ConfCeldas[VistaGrupo];
    // 92 is the default width and 150 the planner's. The line height is 24 either way, because the
    // image already holds that default wherever it is not damaged.
    EXPECT_EQ(c.AnchoCelda, caso.celda ? 92 : 150);
    EXPECT_EQ(c.AltoLinea, 24);
    EXPECT_EQ(c.AnchoPapel, caso.pagina ? 210.0f : 297.0f);
    EXPECT_EQ(c.AltoPapel, caso.pagina ? 297.0f : 210.0f);
    EXPECT_TRUE(MitadCeldaValida(c) && MitadPaginaValida(c));
    EXPECT_STREQ(c.CodigosElemento[0], "As4");
    ASSERT_EQ(pantalla_.messages().size(), antes + 1);
    // The message must name the view of one group and none of the views of all groups or all
    // teachers.
    EXPECT_NE(pantalla_.messages().back().text.find("horario de un grupo"), std::string::npos);
    EXPECT_EQ(pantalla_.messages().back().text.find("horarios de todos"), std::string::npos);
  }
}

TEST_F(AjustesDanados, ASoundFileIsTakenAsItIsWithoutAWord) {
  // Sets a cell width of 200 in view 2, a valid value that is not the default, so a needless fall
  // back to the defaults would show.
  EscribeEntero(2, 8, 200);
  Lee();
  EXPECT_EQ(ConfCeldas[2].AnchoCelda, 200);
  EXPECT_TRUE(pantalla_.messages().empty());
}

}  // namespace
}  // namespace zel
