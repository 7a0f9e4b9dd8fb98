// The timetables the engine makes of the sample schools, kept as
// checksums. A change that only makes the search faster must leave every
// decision as it was, so these may change only with a deliberate change of
// what the engine decides: then the table is written again from the new
// program's own output, and the reason goes in the commit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

struct CasoHuella {
  const char* documento;  // in the build's folder of sample schools
  uint32_t semilla;
  int potencia;
  const char* todas;        // checksum after a whole generation (PonerTodas)
  const char* noColocadas;  // after PonerNoColocadas on that result
};

std::ostream& operator<<(std::ostream& os, const CasoHuella& c) {
  return os << c.documento << " seed " << c.semilla << " depth " << c.potencia;
}

// The sample school is placed whole at any depth; the dense one leaves rings
// unplaced at depth 2 (which PonerNoColocadas may or may not place), and
// needs depth 4 to be placed whole, after searches down to that depth (depth 6
// searches deeper still and comes to the same timetable). The large school,
// with its connections of a whole level, is placed whole at depth 2.
const CasoHuella kCasos[] = {
    {"EJEMPLO.DAT", 1, 2, "349402bfb5d71ec3", "349402bfb5d71ec3"},
    {"EJEMPLO.DAT", 2, 2, "aed7d517beafde91", "aed7d517beafde91"},
    {"EJEMPLO.DAT", 3, 4, "7bdf846b8a918e2f", "7bdf846b8a918e2f"},
    {"DENSO.DAT", 2, 2, "2a7106d393fc6337", "9d89b666bc3404bf"},
    {"DENSO.DAT", 4, 2, "ae3038f534f8b41f", "4ba643f22ba47f11"},
    {"DENSO.DAT", 5, 4, "9374681c06db14c3", "9374681c06db14c3"},
    {"DENSO.DAT", 1, 6, "78be3aacb852f9c5", "78be3aacb852f9c5"},
    {"GRANDE.DAT", 1, 2, "1f9a2f2b2daf1caf", "1f9a2f2b2daf1caf"},
};

class HuellasTest : public ::testing::TestWithParam<CasoHuella> {
 protected:
  void SetUp() override {
    carpeta_ = std::filesystem::temp_directory_path() /
               ("zel_huellas_test_" + std::to_string(getpid()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(&GetParam())));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
  }
  void TearDown() override { std::filesystem::remove_all(carpeta_); }

  // One run of the benchmark; returns the checksum of its result line.
  std::string Huella(const std::string& documento, ModoGeneracion modo, const std::string& salida) {
    OpcionesBanco o;
    o.documento = documento;
    o.semilla = GetParam().semilla;
    o.potencia = GetParam().potencia;
    o.modo = modo;
    o.salida = salida;
    std::ostringstream linea, errores;
    EXPECT_EQ(1, ReiniciarPrograma());
    EXPECT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();
    std::smatch m;
    const std::string texto = linea.str();
    EXPECT_TRUE(std::regex_search(texto, m, std::regex("checksum=([0-9a-f]{16})"))) << texto;
    return m.size() > 1 ? m[1].str() : texto;
  }

  std::filesystem::path carpeta_;
};

TEST_P(HuellasTest, EverySeedAndDepthGivesTheTimetableItAlwaysGave) {
  const CasoHuella& caso = GetParam();
  const std::string documento = std::string(ZEL_ESCUELAS_DIR) + "/" + caso.documento;
  const std::string resultado = (carpeta_ / "RESULTADO.DAT").string();
  EXPECT_EQ(caso.todas, Huella(documento, ModoGeneracion::PonerTodas, resultado));
  EXPECT_EQ(caso.noColocadas,
            Huella(resultado, ModoGeneracion::PonerNoColocadas, (carpeta_ / "OTRO.DAT").string()));
}

INSTANTIATE_TEST_SUITE_P(Escuelas, HuellasTest, ::testing::ValuesIn(kCasos));

}  // namespace
}  // namespace zel
