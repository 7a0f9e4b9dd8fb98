/*
 * Exercises the array of texts placed on timetable cells: how records are handed out and reused,
 * how a text is found for an entity, and what the clean-up pass drops. A cell is a flat index with
 * 12 places per day, so the pair (1, 1) is cell 13. The tests work on global arrays that TearDown
 * releases.
 */
#include <gtest/gtest.h>

#include "model/Textos.h"
#include "model/TextosLibres.h"
#include "storage/Reinicio.h"

namespace zel {
namespace {

class TextosLibresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NumHoras = 6;
    NumDias = 5;
    for (HorarioEntidad* e : {Profes, Grupos, Aulas}) e[2].ID = 2;
  }
  void TearDown() override { LiberaMemoria(); }

  static int Nuevo(int celda, int prof, int grupo, int aula, const char* linea = "texto") {
    const int i = NuevoTextoLibre();
    TextosLibres[i].Celda = static_cast<int16_t>(celda);
    TextosLibres[i].Prof = prof;
    TextosLibres[i].Grupo = grupo;
    TextosLibres[i].Aula = aula;
    CopiaTexto(TextosLibres[i].Renglones[0], linea);
    return i;
  }
};

TEST_F(TextosLibresTest, NewRecordsReuseFreeOnes) {
  const int a = Nuevo(3, 2, SIN_VALOR, SIN_VALOR);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(Nuevo(4, 2, SIN_VALOR, SIN_VALOR), 1);
  TextosLibres[0].Renglones[0][0] = 0;  // five empty lines: free although placed
  const int b = NuevoTextoLibre();
  EXPECT_EQ(b, 0);
  EXPECT_EQ(TextosLibres[0].Celda, -1);
  EXPECT_EQ(TextosLibres[0].Prof, SIN_VALOR);
  // Record 1 is taken and record 0 is still free because no text was written into it, so these
  // CapTextosLibres - 1 calls fill record 0 and then 2 onwards, leaving none for the next request.
  for (int i = 1; i < CapTextosLibres; ++i) Nuevo(i % 60, 2, SIN_VALOR, SIN_VALOR);
  EXPECT_EQ(NuevoTextoLibre(), -1);
}

TEST_F(TextosLibresTest, FindsTheTextOfAnEntityAtACell) {
  Nuevo(13, SIN_VALOR, 2, SIN_VALOR);
  const int delProfe = Nuevo(13, 2, SIN_VALOR, SIN_VALOR);
  EXPECT_EQ(BuscarTextoLibre(1, 1, Profes, 2), delProfe);
  EXPECT_EQ(BuscarTextoLibre(1, 1, Grupos, 2), 0);
  EXPECT_EQ(BuscarTextoLibre(1, 1, Aulas, 2), -1);
  EXPECT_EQ(BuscarTextoLibre(1, 2, Profes, 2), -1);
  // Profes + 1 with index 1 reaches the same record as Profes with index 2, yet it finds nothing:
  // the base pointer itself selects which field of the text is compared.
  EXPECT_EQ(BuscarTextoLibre(1, 1, Profes + 1, 1), -1) << "not one of the three arrays";
}

TEST_F(TextosLibresTest, CleanUpDropsTextsOutsideTheWeekOrUnderASession) {
  const int ultima = Nuevo(59, 2, SIN_VALOR, SIN_VALOR);
  // With five days of 12 places the last valid cell is 59, so 60 is the first one outside the
  // week.
  const int fuera = Nuevo(60, 2, SIN_VALOR, SIN_VALOR);
  const int negativa = Nuevo(-5, 2, SIN_VALOR, SIN_VALOR);
  const int bajoSesion = Nuevo(7, SIN_VALOR, SIN_VALOR, 2);
  Aulas[2].Ocupacion[7] = 4;
  Aulas[2].Ocupacion[CELDAS_SEMANA + 8] = 4;  // second layer does not count
  const int otraCapa = Nuevo(8, SIN_VALOR, SIN_VALOR, 2);
  DepurarTextosLibres();
  EXPECT_EQ(TextosLibres[ultima].Celda, 59);
  EXPECT_EQ(TextosLibres[fuera].Celda, -1);
  EXPECT_EQ(TextosLibres[negativa].Celda, -1);
  EXPECT_EQ(TextosLibres[bajoSesion].Celda, -1);
  EXPECT_EQ(TextosLibres[otraCapa].Celda, 8);
  EXPECT_EQ(SolucionModificada, 1);
}

TEST_F(TextosLibresTest, CleanUpOfNothingKeepsTheSolutionUnmodified) {
  Nuevo(10, 2, 2, 2);
  DepurarTextosLibres();
  EXPECT_EQ(SolucionModificada, 0);
}

}  // namespace
}  // namespace zel
