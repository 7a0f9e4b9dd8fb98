#include "model/Seams.h"

#include <gtest/gtest.h>

#include "model/Modelo.h"

namespace zel {
namespace {

class ShellDePrueba : public ServiciosShell {
 public:
  void MostrarMarcoDatos(int modo) override { modos.push_back(modo); }
  std::vector<int> modos;
};

TEST(SeamsTest, StandInsAnswerQuietlyUntilReplaced) {
  EXPECT_FALSE(serviciosDatos().MarcoDatosAbierto());
  EXPECT_FALSE(serviciosSoluc().HayVistaSolucion());
  EXPECT_TRUE(serviciosDatos().Filtros().asignatura.empty());
  serviciosShell().MostrarMarcoDatos(0);

  ShellDePrueba prueba;
  ServiciosShell* anterior = CosturaShell().set(&prueba);
  serviciosShell().MostrarMarcoDatos(1);
  EXPECT_EQ(prueba.modos, std::vector<int>{1});
  // set returns the pointer it displaces, so one call both puts the earlier service back and
  // proves prueba was installed. prueba is a local and has to leave the seam before it goes out of
  // scope.
  EXPECT_EQ(CosturaShell().set(anterior), &prueba);
  EXPECT_NE(&serviciosShell(), &prueba);
  CosturaShell().set(nullptr);
  serviciosShell().MostrarMarcoDatos(2);
  EXPECT_EQ(prueba.modos.size(), 1u) << "nullptr restores the stand-in";
}

TEST(SeamsTest, StandInErrorResetClearsTheFlag) {
  HayErrores = 1;
  serviciosShell().ReiniciarErrores();
  EXPECT_EQ(HayErrores, 0);
}

TEST(SeamsTest, ModelResetPutsTheViewStateBack) {
  DatosModificados = RegistrosModificados = 1;
  ConexionRedistribuida = 12;
  ASSERT_EQ(ReiniciarModelo(), 1);
  EXPECT_EQ(DatosModificados + RegistrosModificados, 0);
  EXPECT_EQ(ConexionRedistribuida, SIN_VALOR);
  LiberaMemoria();
}

}  // namespace
}  // namespace zel
