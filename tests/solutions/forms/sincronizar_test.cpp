// The docked solution view following the data view ("Sincro"): it moves to
// the teacher, group or room by abbreviation only when the box is ticked,
// the data checks found no errors, no floating view is open and it shows
// the single-timetable page of that kind.

#include <gtest/gtest.h>

#include "storage/Configuracion.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

using namespace zel;
using namespace zel::prueba;

namespace {

class Sincronizar : public MarcoSolucPrueba {
 protected:
  void TearDown() override {
    HayErrores = 0;
    ventanaConfiguracion().FijarSincro(true);
    MarcoSolucPrueba::TearDown();
  }
};

TEST_F(Sincronizar, TheDockedViewGoesToTheAbbreviationItIsGiven) {
  ventanaConfiguracion().FijarSincro(true);
  TMarcoSoluc* vista = Abrir();
  ASSERT_EQ(vista->FilaEntidad, e->ana);
  soluc.SincronizarEntidad('P', "LU");
  EXPECT_EQ(vista->FilaEntidad, e->luis);
  EXPECT_EQ(vista->TablaNavegacion('P')->indexName(), "ABREV");
  soluc.SincronizarEntidad('P', "AR");
  EXPECT_EQ(vista->FilaEntidad, e->ana);
  // An unknown abbreviation leaves the view on its teacher, though the
  // table was put in the abbreviation order meanwhile.
  ASSERT_TRUE(static_cast<bool>(vista->TablaNavegacion('P')->setIndex("")));
  soluc.SincronizarEntidad('P', "LU");
  soluc.SincronizarEntidad('P', "ZZ");
  EXPECT_EQ(vista->FilaEntidad, e->luis) << "an unknown abbreviation leaves it";
  EXPECT_EQ(vista->TablaNavegacion('P')->fieldAsString("ABREV").substr(0, 2), "LU");
  soluc.SincronizarEntidad('G', "1A");
  EXPECT_EQ(vista->PaginaActual(), "TabProfe") << "another kind moves nothing";
  EXPECT_EQ(vista->FilaEntidad, e->luis);
}

TEST_F(Sincronizar, NothingMovesWithoutTheBoxWithErrorsOrWithAFloatingView) {
  TMarcoSoluc* vista = Abrir();
  ASSERT_EQ(vista->FilaEntidad, e->ana);
  ventanaConfiguracion().FijarSincro(false);
  soluc.SincronizarEntidad('P', "LU");
  EXPECT_EQ(vista->FilaEntidad, e->ana) << "box not ticked";
  ventanaConfiguracion().FijarSincro(true);
  HayErrores = 1;
  soluc.SincronizarEntidad('P', "LU");
  EXPECT_EQ(vista->FilaEntidad, e->ana) << "errors shown";
  HayErrores = 0;
  Abrir(1);
  soluc.SincronizarEntidad('P', "LU");
  EXPECT_EQ(vista->FilaEntidad, e->ana) << "a floating view is open";
}

}  // namespace
