// The program's one reset reaches every global registered with it: each is
// dirtied here and must read its start value after ReiniciarPrograma, which
// the test mains also run before every test.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "dataentry/CambioEntidad.h"
#include "dataentry/EstadoMarco.h"
#include "dataentry/OrdenEntidades.h"
#include "dataentry/PuenteAsigDepart.h"
#include "generation/Cuadritos.h"
#include "model/Modelo.h"
#include "solutions/CeldasMarcadas.h"
#include "solutions/EdicionCelda.h"
#include "solutions/PanelSesion.h"
#include "solutions/forms/MarcoSoluc.h"
#include "storage/Reinicio.h"
#include "tests/support/mains/ReinicioPorPrueba.h"

namespace zel {
namespace {

// Gives the globals values other than their start values, runs the reset and reads them back; the
// second test does the same through the listener's OnTestStart. A global added here needs a line
// on both sides of the reset: without the first, its check would pass even if the reset missed it.
// The first ReiniciarPrograma shows that the reset succeeds, with 1, from whatever state the test
// began in.
TEST(ReinicioGlobales, EveryRegisteredGlobalReadsItsStartValueAfterTheReset) {
  ASSERT_EQ(ReiniciarPrograma(), 1);
  HorarioEntidad entidades[1]{};
  auto* vista = reinterpret_cast<TMarcoSoluc*>(&entidades[0]);  // only compared, never used

  UltimoRegProf = 3, UltimoRegGrup = 4, UltimoRegAula = 5;
  LineasConFoco = 1;
  DiaOrigen = 2, MediaHoraOrigen = 7, EntidadOrigen = 1, SesionOrigen = 9, TextoOrigen = 4;
  // 0 is already a dirty value for EntidadPanel, which starts at -1, while the day and the half
  // hour start at 0 and need other values.
  EntidadesPanel = entidades, EntidadPanel = 0, DiaPanel = 3, MediaHoraPanel = 5;
  ListaMarcoSoluc[2] = vista, MarcoSoluc = vista;
  OrdenInformes = "ABREV";
  RellenandoInforme = 1;
  GruposCuadritos = {1, 2};
  NumGruposCuadritos = 2;
  CeldasMarcadas[1] = {4, 9};
  NumeroLineaDepart[7] = 12;
  // Not a real cursor: the reset may overwrite this pointer but not read through it.
  Marco().TablaActual = reinterpret_cast<dbf::Cursor*>(&entidades[0]);
  CampoOrden(PaginaMarco::Profes) = "NOMBRE";

  ASSERT_EQ(ReiniciarPrograma(), 1);

  EXPECT_EQ(UltimoRegProf, -1);
  EXPECT_EQ(UltimoRegGrup, -1);
  EXPECT_EQ(UltimoRegAula, -1);
  EXPECT_EQ(LineasConFoco, 0);
  EXPECT_EQ(DiaOrigen, 0);
  EXPECT_EQ(MediaHoraOrigen, 0);
  EXPECT_EQ(EntidadOrigen, -1);
  EXPECT_EQ(SesionOrigen, -1);
  EXPECT_EQ(TextoOrigen, -1);
  EXPECT_EQ(EntidadesPanel, nullptr) << "it pointed into arrays the reset frees";
  EXPECT_EQ(EntidadPanel, -1);
  EXPECT_EQ(DiaPanel, 0);
  EXPECT_EQ(MediaHoraPanel, 0);
  EXPECT_TRUE(std::all_of(std::begin(ListaMarcoSoluc), std::end(ListaMarcoSoluc),
                          [](const TMarcoSoluc* v) { return v == nullptr; }));
  EXPECT_EQ(MarcoSoluc, nullptr);
  EXPECT_TRUE(OrdenInformes.empty());
  EXPECT_EQ(RellenandoInforme, 0);
  EXPECT_TRUE(GruposCuadritos.empty());
  EXPECT_EQ(NumGruposCuadritos, 0);
  EXPECT_EQ(CeldasMarcadas[1].Sesion, -1);
  EXPECT_EQ(CeldasMarcadas[1].Celda, -1);
  EXPECT_EQ(NumeroLineaDepart[7], 0);
  EXPECT_EQ(Marco().TablaActual, nullptr);
  // This start value is a field name, so emptying the string would not be enough.
  EXPECT_EQ(CampoOrden(PaginaMarco::Profes), "ASIG");
}

// The listener the test mains install runs that reset at the start of a test.
TEST(ReinicioGlobales, TheTestMainsListenerResetsAtTheStartOfATest) {
  UltimoRegProf = 8;
  CeldasMarcadas[2] = {1, 1};
  // Called by hand, since the runner's own call came before this body set the two values.
  ReinicioPorPrueba listener;
  listener.OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
  EXPECT_EQ(UltimoRegProf, -1);
  EXPECT_EQ(CeldasMarcadas[2].Sesion, -1);
}

}  // namespace
}  // namespace zel
