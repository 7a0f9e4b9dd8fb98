#include <gtest/gtest.h>

#include <string>

#include "solutions/InformesProfes.h"
#include "tests/solutions/EscuelaVistas.h"

namespace zel::prueba {
namespace {

FilaInfoProf Fila(int t) {
  FilaInfoProf fila;
  EXPECT_TRUE(FilaInfoProfesor(t, fila));
  return fila;
}

TEST(InformesProfes, InfoRowHalvesTheCountsAndGivesTheFreeHoursOfTheWeek) {
  EscuelaVistas e;  // 5 x 6, MAT three hours for 1A with AR
  for (int dia : {0, 1}) {
    e.sesion(e.lin, dia * 12);      // hour 1
    e.sesion(e.lin, dia * 12 + 6);  // hour 4
  }
  const FilaInfoProf fila = Fila(e.ana);
  EXPECT_EQ(fila.num, e.ana + 1);
  EXPECT_EQ(fila.prof, "AR");
  EXPECT_EQ(fila.nomprof, "Ana Ruiz");
  EXPECT_DOUBLE_EQ(fila.puestas, 4.0);
  EXPECT_DOUBLE_EQ(fila.sinponer, 0.0);  // four placed for three required
  EXPECT_DOUBLE_EQ(fila.huecos, 4.0);
  EXPECT_DOUBLE_EQ(fila.permanen, 8.0);
  EXPECT_EQ(fila.hdispext, 22);  // 30 hours less 16 half hours of presence
  FilaInfoProf libre;
  EXPECT_FALSE(FilaInfoProfesor(7, libre));  // no such teacher
}

TEST(InformesProfes, DailyLimitsAreHoursInBothWeekModes) {
  struct Caso {
    int maximo, minimo;
    bool todosLosDias;  // one hour of class on every other day
    const char* respuesta;
  };
  const Caso casos[] = {
      {5, 0, false, "Si / Si"},  // three hours on a day, 5 allowed
      {2, 0, false, "No / Si"},  // three hours on a day, 2 allowed
      {0, 0, false, "Si / Si"},  // no maximum
      {0, 2, true, "Si / No"},   // every day taught, one day of a single hour
      {0, 1, true, "Si / Si"},  {0, 1, false, "Si / No"},  // days without classes count
  };
  for (bool medias : {false, true}) {
    for (const Caso& caso : casos) {
      EscuelaVistas e(5, 6, medias);
      const int u = 2 - MediasHoras;
      const int l = e.linea("MAT", "1B", "AR", "A2", "6", "111111");
      e.claves();
      Profes[e.ana].MAXHDIA = caso.maximo;
      Profes[e.ana].MINHDIA = caso.minimo;
      for (int h = 0; h < 3; ++h) e.sesion(l, 2 * h, 2 / u);  // Monday, hours 1 to 3
      if (caso.todosLosDias)
        for (int d = 1; d < 5; ++d) e.sesion(l, d * 12 + (d == 4 ? 0 : 2), 2 / u);
      EXPECT_EQ(CargaDiaProfesor(e.ana, 0), 6) << medias;
      EXPECT_EQ(Fila(e.ana).maxmin, caso.respuesta)
          << caso.maximo << "/" << caso.minimo << " medias " << medias;
    }
  }
}

TEST(InformesProfes, AnHourIsAvailableOnlyWhenBothHalvesAreFree) {
  EscuelaVistas e(5, 6, true);
  e.sesion(e.lin, 12 + 2 * 2 + 1);  // Tuesday, second half of hour 3
  EXPECT_FALSE(HoraDisponible(e.ana, 1, 2));
  EXPECT_TRUE(HoraDisponible(e.ana, 1, 1));
  EXPECT_TRUE(HoraDisponible(e.ana, 0, 2));
  EXPECT_FALSE(HoraDisponible(e.ana, 1, 6));  // beyond the week
}

}  // namespace
}  // namespace zel::prueba
