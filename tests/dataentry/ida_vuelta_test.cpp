#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "dataentry/NucleoMarco.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "storage/Documento.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tools/escuela-ejemplo/DescripcionEscuela.h"

namespace zel {
namespace {

using prueba::MarcoPrueba;
using IdaVueltaTest = MarcoPrueba;

std::string Descripcion() {
  std::ifstream archivo(std::string(ZEL_SOURCE_DIR) + "/tools/escuela-ejemplo/ejemplo.txt",
                        std::ios::binary);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Filling every page table from the model and reading them all back, as a
// generation does, gives the model back byte for byte.
TEST_F(IdaVueltaTest, SampleSchoolSurvivesFillAndCommitOfEveryPage) {
  ASSERT_EQ(ReiniciarModelo(), 1);
  ReiniciaEstadoClaves();
  std::string error;
  ASSERT_TRUE(CargarDescripcionEscuela(Descripcion(), error)) << error;
  ASSERT_TRUE(PrepararEscuela(error)) << error;
  const std::string antes = ImagenDocumento();
  CrearMarcoDatos(0);
  GrabarTodo();
  const std::string despues = ImagenDocumento();
  ASSERT_EQ(antes.size(), despues.size());
  std::size_t primera = 0;
  while (primera < antes.size() && antes[primera] == despues[primera]) ++primera;
  EXPECT_EQ(primera, antes.size()) << "first difference at byte " << primera;
}

}  // namespace
}  // namespace zel
