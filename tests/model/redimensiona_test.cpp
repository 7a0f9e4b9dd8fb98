/*
 * Checks how placed sessions, free texts and grids follow a change in the number of days or hours
 * of the week. Each test starts from one line with three placed rings, calls Redimensiona with
 * days first and hours second, then sets NumDias or NumHoras itself before the checker runs. A
 * cell is half an hour slot, numbered day * 2 * hours + offset, so fewer hours renumber the later
 * days while a change of days leaves the numbers alone.
 */
#include "model/Redimensiona.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bench/checker/Verificador.h"
#include "model/Anillos.h"
#include "model/TextosLibres.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

class RedimensionaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grupo = e.grupo("1A", "", "", "");
    profe = e.profesor("P1");
    aula = e.aulaCapacidad("A1", '2');
    e.asignatura("MAT");
    linea = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1", .nhoras = "4", .sesi = "112"});
    e.resuelveLineas();
    sexta = e.anillo(linea, 1);
    quinta = e.anillo(linea, 1);
    doble = e.anillo(linea, 2);
    ASSERT_EQ(PonAnillo(sexta, 10), 1);   // Monday, sixth hour
    ASSERT_EQ(PonAnillo(quinta, 20), 1);  // Tuesday, fifth hour
    ASSERT_EQ(PonAnillo(doble, 32), 1);   // Wednesday, hours 5-6
  }

  ConstructorEscuela e;

  static void Verifica() {
    for (const Violacion& v : VerificarHorario().violaciones)
      ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
  }

  int grupo = 0, profe = 0, aula = 0, linea = 0, sexta = 0, quinta = 0, doble = 0;
};

TEST_F(RedimensionaTest, FewerHoursTakeWholeRingsOutAndMoveTheRest) {
  Grupos[grupo].Cuadricula[21] = 'x';  // Tuesday, fifth hour, second half
  Grupos[grupo].Cuadricula[57] = 'p';  // Friday, fifth hour, second half
  Grupos[grupo].Cuadricula[59] = 'z';  // Friday, sixth hour: gone
  ClavesPendientes = 0;
  EXPECT_EQ(SesionesFueraDeForma(5, 5), 3);  // the sixth hour and both pieces of the double
  Redimensiona(5, 5);
  NumHoras = 5;
  EXPECT_EQ(SesionesHorario[sexta].Celda, -1);
  // The double was added last, so the run from its first piece to UltimaSesion covers both pieces.
  // Its fifth hour would still fit, but the ring leaves as a whole.
  for (int s = doble; s <= UltimaSesion; ++s) EXPECT_EQ(SesionesHorario[s].Celda, -1);
  // Cell 20 was 1 * 12 + 8 with six hours a day; with five, a day has 10 cells and the same hour
  // becomes 18.
  EXPECT_EQ(SesionesHorario[quinta].Celda, 1 * 10 + 8);
  EXPECT_EQ(Grupos[grupo].Ocupacion[18], quinta);
  EXPECT_EQ(Profes[profe].Ocupacion[18], quinta);
  EXPECT_EQ(Aulas[aula].Ocupacion[18], quinta);
  EXPECT_EQ(Grupos[grupo].Cuadricula[19], 'x');
  // 57 was 4 * 12 + 9 and becomes 4 * 10 + 9.
  EXPECT_EQ(Grupos[grupo].Cuadricula[49], 'p');
  for (int c = 0; c < 50; ++c) EXPECT_NE(Grupos[grupo].Cuadricula[c], 'z') << c;
  EXPECT_EQ(ClavesPendientes, 1);
  Verifica();
}

TEST_F(RedimensionaTest, MoreDaysGiveAFreeNewDay) {
  Grupos[grupo].Cuadricula[59] = 'z';
  Lineas[linea].Cuadricula[3] = 'p';
  const int t = NuevoTextoLibre();
  TextosLibres[t].Celda = 40;
  TextosLibres[t].Grupo = grupo;
  std::strcpy(TextosLibres[t].Renglones[0], "Tutoria");
  EXPECT_EQ(SesionesFueraDeForma(6, 6), 0);
  Redimensiona(6, 6);
  NumDias = 6;
  EXPECT_EQ(SesionesHorario[sexta].Celda, 10);
  EXPECT_EQ(SesionesHorario[quinta].Celda, 20);
  EXPECT_EQ(SesionesHorario[doble].Celda, 32);
  EXPECT_EQ(TextosLibres[t].Celda, 40);
  EXPECT_EQ(Grupos[grupo].Cuadricula[59], 'z');
  EXPECT_EQ(Lineas[linea].Cuadricula[3], 'p');
  // Five days of 12 cells end at 59, so the sixth day is 60 to 71 and must start blank. Room
  // occupancy has CAPAS_AULA layers, CELDAS_SEMANA apart, and the cell is tested in each.
  for (int c = 60; c < 72; ++c) {
    EXPECT_EQ(Grupos[grupo].Cuadricula[c], '.') << c;
    EXPECT_EQ(Grupos[grupo].Ocupacion[c], -1) << c;
    for (int capa = 0; capa < CAPAS_AULA; ++capa)
      EXPECT_EQ(Aulas[aula].Ocupacion[capa * CELDAS_SEMANA + c], -1) << c;
  }
  Verifica();
}

TEST_F(RedimensionaTest, FreeTextsFollowOrAreDroppedAndBadShapesDoNothing) {
  const int queda = NuevoTextoLibre();
  TextosLibres[queda].Celda = 14;  // Tuesday, second hour
  std::strcpy(TextosLibres[queda].Renglones[0], "A");
  const int fuera = NuevoTextoLibre();
  TextosLibres[fuera].Celda = 50;  // Friday, sixth hour
  std::strcpy(TextosLibres[fuera].Renglones[0], "B");
  // Eight days and zero hours are both refused, so the cells below still read as before.
  Redimensiona(8, 6);
  Redimensiona(5, 0);
  EXPECT_EQ(SesionesHorario[sexta].Celda, 10);
  EXPECT_EQ(TextosLibres[fuera].Celda, 50);
  // Four days of 12 cells end at 47: cell 14 stays and cell 50 falls outside.
  Redimensiona(4, 6);
  NumDias = 4;
  EXPECT_EQ(TextosLibres[queda].Celda, 14);
  EXPECT_EQ(TextosLibres[fuera].Celda, -1);
  EXPECT_FALSE(TextoLibreEnUso(TextosLibres[fuera]));
  Verifica();
}

}  // namespace
