// The mini grid of the generation dialog: its rows and what each cell paints.

#include "generation/Cuadritos.h"

#include <gtest/gtest.h>

#include "model/Modelo.h"
#include "storage/Reinicio.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

TEST(CuadritosTest, RowsNeverExceedTheGroupCapacity) {
  ConstructorEscuela e;
  std::vector<int> ids;
  for (int i = 0; i < CapGrupos + 50; ++i) ids.push_back(i % CapGrupos);
  // The list now holds three ids out of range, one full round from 0 and 50 repeats. With the bad
  // ones in front, the first row shows that they were skipped and not merely cut off at the end.
  ids.insert(ids.begin(), {-1, CapGrupos, 70000});
  CargarGruposCuadritos(ids);
  EXPECT_EQ(CapGrupos, NumGruposCuadritos);
  ASSERT_EQ(static_cast<std::size_t>(CapGrupos), GruposCuadritos.size());
  EXPECT_EQ(0, GruposCuadritos.front()) << "ids outside the capacity are left out";
}

TEST(CuadritosTest, CellsPaintTheSubjectColourOrFree) {
  ConstructorEscuela e(5, 6, false);
  const int mat = e.asignatura("MAT");
  NomAsignaturas[mat].COLORFONDO = 0x0000FF;
  const int g = e.grupo("1A");
  e.profesor("ANA");
  e.linea("MAT", "1A", "ANA", "", "1", "1");
  // Session 0 of subject MAT at the group's slot 4 (hour mode: column 2),
  // session 1 without subject at slot 6 (column 3).
  SesionesHorario[0].Asig = mat;
  SesionesHorario[1].Asig = SIN_VALOR;
  // Here 0 is the index of a session, not a mark for an empty slot.
  Grupos[g].Ocupacion[4] = 0;
  Grupos[g].Ocupacion[6] = 1;
  // Row 0 is the group built above; row 1 is the last possible id, which no group uses.
  CargarGruposCuadritos({g, CapGrupos - 1});
  EXPECT_EQ(std::optional<int32_t>(0x0000FF), ColorCuadrito(0, 2));
  EXPECT_EQ(std::optional<int32_t>(), ColorCuadrito(0, 3)) << "the brush keeps its colour";
  EXPECT_EQ(std::optional<int32_t>(COLOR_CUADRITO_LIBRE), ColorCuadrito(0, 0));
  EXPECT_EQ(std::optional<int32_t>(COLOR_CUADRITO_LIBRE), ColorCuadrito(1, 2))
      << "an unused group paints free";
  EXPECT_EQ(std::optional<int32_t>(COLOR_CUADRITO_LIBRE), ColorCuadrito(5, 2))
      << "a row past the rows paints free";

  // The rows are the two just loaded and the columns 5 days x 6 hours. Each cell measures 3 by 3,
  // giving 90 by 6. The margins are half of what is left: 60, and 135 / 2 cut to 67.
  const MedidasCuadritos m = MedirCuadritos();
  EXPECT_EQ(2, m.filas);
  EXPECT_EQ(30, m.columnas);
  EXPECT_EQ(90, m.ancho);
  EXPECT_EQ(6, m.alto);
  EXPECT_EQ((210 - 90) / 2, m.margenX);
  EXPECT_EQ((141 - 6) / 2, m.margenY);
}

}  // namespace
}  // namespace zel
