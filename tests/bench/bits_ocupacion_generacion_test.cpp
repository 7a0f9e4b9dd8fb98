// The occupancy bits the search reads are kept in step with the grids by
// every writer of a whole generation: with the watch on, every ring placed
// or taken away during a run of each sample school, in the normal and in the
// advanced mode, is followed by a comparison of all the bits with the grids.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "bench/zelterra-bench/Banco.h"
#include "model/OcupacionBits.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

struct Caso {
  const char* documento;
  NivelAsistente nivel;
  int potencia;
};

void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.documento << " level " << static_cast<int>(c.nivel) << " depth " << c.potencia;
}

class BitsOcupacionGeneracionTest : public ::testing::TestWithParam<Caso> {};

TEST_P(BitsOcupacionGeneracionTest, EveryWriteOfTheRunKeepsTheBitsInStep) {
  OpcionesBanco o;
  o.documento = std::string(ZEL_ESCUELAS_DIR) + "/" + GetParam().documento;
  o.nivel = GetParam().nivel;
  o.potencia = GetParam().potencia;
  std::ostringstream linea, errores;
  ASSERT_EQ(1, ReiniciarPrograma());
  const VigilanciaBitsOcupacion vigilancia;
  EXPECT_EQ(BANCO_BIEN, EjecutarBanco(o, linea, errores)) << errores.str();
  EXPECT_GT(vigilancia.comparadas(), 1000) << "the run placed and took away rings";
  EXPECT_EQ(0, vigilancia.distintas()) << "of " << vigilancia.comparadas();
}

INSTANTIATE_TEST_SUITE_P(Escuelas, BitsOcupacionGeneracionTest,
                         ::testing::Values(Caso{"EJEMPLO.DAT", NivelAsistente::Media1, 2},
                                           Caso{"DENSO.DAT", NivelAsistente::Media1, 2},
                                           Caso{"DENSO.DAT", NivelAsistente::Alta, 1}));

}  // namespace
}  // namespace zel
