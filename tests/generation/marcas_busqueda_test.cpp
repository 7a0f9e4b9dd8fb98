// Before every placement try the search's marks are cleared: the mark on
// every session, and any mark below -1 left in a room's first layer over the
// week in use. Sessions in the rooms and the other layers stay as they are.

#include <gtest/gtest.h>

#include "generation/ColocarArbol.h"
#include "model/Cuadricula.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class MarcasBusquedaTest : public MotorPrueba {};

TEST_F(MarcasBusquedaTest, ClearsSessionMarksAndRoomMarksOverTheWeekInUse) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.profesor("ANA");
  const int lab = e.aulaCapacidad("LAB", '2');
  const int aula = e.aula("A1");
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  const int otra = e.anillo(l, 1);
  ASSERT_EQ(PonAnillo(s, 4), 1);
  MarcarAnilloBusqueda(s);
  MarcarAnilloBusqueda(otra);
  SesionesHorario[s].Marcas |= 1;  // another mark stays

  const int semana = CeldasSemanaUsadas();
  ASSERT_EQ(semana, 60);
  int32_t* oc = Aulas[lab].Ocupacion;
  oc[0] = -7;
  oc[semana - 1] = -2;
  oc[CELDAS_SEMANA + 10] = -3;  // a mark in the second layer is not the search's
  Aulas[aula].Ocupacion[30] = -5;

  LimpiarMarcasBusqueda();

  EXPECT_EQ(SesionesHorario[s].Marcas & MARCA_BUSQUEDA, 0);
  EXPECT_EQ(SesionesHorario[otra].Marcas & MARCA_BUSQUEDA, 0);
  EXPECT_EQ(SesionesHorario[s].Marcas & 1, 1);
  EXPECT_EQ(oc[0], -1);
  EXPECT_EQ(oc[semana - 1], -1);
  EXPECT_EQ(oc[4], s);
  EXPECT_EQ(oc[5], s);
  EXPECT_EQ(oc[CELDAS_SEMANA + 10], -3);
  EXPECT_EQ(Aulas[aula].Ocupacion[30], -1);
  for (int c = 0; c < semana; ++c) EXPECT_GE(oc[c], -1) << c;
  SinVerificarAlFinal();  // the mark left in the second layer is the test's own
}

}  // namespace
}  // namespace zel::prueba
