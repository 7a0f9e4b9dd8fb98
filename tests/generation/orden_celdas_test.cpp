#include <set>
#include <vector>

#include "generation/OrdenCeldas.h"
#include "model/Cuadricula.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class OrdenCeldas : public MotorPrueba {
 protected:
  void Monta(int dias, int horas, int medias = 0) {
    Escuela(dias, horas, medias);
    e.asignatura("MAT");
    grupo = e.grupo("1A", "", "", "");
    profe = e.profesor("PEP");
    e.aula("A1");
    linea = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "PEP", .aula = "A1", .nhoras = "1", .sesi = "1"});
    e.resuelveLineas();
    sesion = e.anillo(linea, 1);
    if (!InfoLineas) InfoLineas = new InfoSesAsig[CapLineas + EXTRA_REGISTROS]();
  }

  std::vector<int> Lista(int s) {
    std::vector<int> lista(TAM_LISTA_CANDIDATAS, -7);
    OrdenHuecosCandidatos(s, lista.data());
    return lista;
  }

  // Days in the order they first appear in the list.
  static std::vector<int> Dias(const std::vector<int>& lista) {
    std::vector<int> dias;
    for (int c : lista) {
      if (c < 0) break;
      const int d = c / CeldasDia();
      if (dias.empty() || dias.back() != d) dias.push_back(d);
    }
    return dias;
  }

  int grupo = 0, profe = 0, linea = 0, sesion = 0;
};

TEST_F(OrdenCeldas, DaysGoEveryOtherDayFromTheLeastLoadedDay) {
  struct Caso {
    int dias;
    int libre;  // the teacher's least-loaded day
    std::vector<int> orden;
  };
  const Caso casos[] = {
      {5, 2, {2, 4, 1, 3, 0}},
      {6, 1, {1, 3, 5, 2, 4, 0}},
      {3, 0, {0, 2, 1}},
  };
  for (const Caso& caso : casos) {
    Monta(caso.dias, 6);
    for (int d = 0; d < caso.dias; ++d) {
      if (d != caso.libre) OcupaProfesor(profe, d * CeldasDia(), 2, 0);
    }
    EXPECT_EQ(DiaMenosCargado(sesion), caso.libre) << caso.dias << " days";
    EXPECT_EQ(Dias(Lista(sesion)), caso.orden) << caso.dias << " days";
  }
}

TEST_F(OrdenCeldas, ThreeSessionsInFiveDaysAlwaysStartOnMonday) {
  Monta(5, 6);
  for (int d = 0; d < 5; ++d) {
    if (d != 3) OcupaProfesor(profe, d * CeldasDia(), 2, 0);
  }
  InfoLineas[linea].SesionesSemana = 3;
  EXPECT_EQ(Dias(Lista(sesion)), (std::vector<int>{0, 2, 4, 1, 3}));
  InfoLineas[linea].SesionesSemana = 2;
  EXPECT_EQ(Dias(Lista(sesion)).front(), 3);
}

TEST_F(OrdenCeldas, EveryWholeHourOnceAndTheRestEmpty) {
  Monta(5, 6);
  const auto lista = Lista(sesion);
  std::set<int> vistas;
  int n = 0;
  while (n < TAM_LISTA_CANDIDATAS && lista[n] >= 0) {
    EXPECT_EQ(lista[n] % 2, 0) << "only whole hours without half hours";
    vistas.insert(lista[n]);
    ++n;
  }
  EXPECT_EQ(n, 30);
  EXPECT_EQ(vistas.size(), 30u);
  for (int k = n; k < TAM_LISTA_CANDIDATAS; ++k) ASSERT_EQ(lista[k], -1);
}

TEST_F(OrdenCeldas, MandatoryFirstProhibitedLastAndZNever) {
  Monta(5, 6);
  char* rejilla = Lineas[linea].Cuadricula;
  const int base = 2 * CeldasDia();  // Wednesday
  rejilla[base + 8] = 'o';
  rejilla[base + 0] = 'x';
  rejilla[base + 6] = 'z';
  rejilla[base + 2] = 'p';
  for (int d = 0; d < 5; ++d) {
    if (d != 2) OcupaProfesor(profe, d * CeldasDia(), 2, 0);
  }
  const auto lista = Lista(sesion);
  std::vector<int> miercoles;
  for (int c : lista) {
    if (c >= base && c < base + CeldasDia()) miercoles.push_back(c - base);
  }
  ASSERT_EQ(miercoles.size(), 5u);  // 6 hours minus the 'z' one
  EXPECT_EQ(miercoles.front(), 8);
  EXPECT_EQ(miercoles[3], 2);
  EXPECT_EQ(miercoles.back(), 0);
  for (int c : lista) EXPECT_NE(c, base + 6);
}

TEST_F(OrdenCeldas, ALongSessionIsNeverOfferedTheLastHour) {
  Monta(5, 6);
  SesionesHorario[sesion].Duracion = 4;
  for (int c : Lista(sesion)) {
    if (c < 0) break;
    EXPECT_LE(c % CeldasDia(), CeldasDia() - 4);
  }
}

TEST_F(OrdenCeldas, HalfHourStepsFollowTheLengthUnlessMidHourStartsAreAllowed) {
  Monta(5, 4, 1);
  SesionesHorario[sesion].Duracion = 3;  // 1 1/2 hours
  EXPECT_EQ(PasoCandidatas(SesionesHorario[sesion]), 1);
  SesionesHorario[sesion].Duracion = 2;
  EXPECT_EQ(PasoCandidatas(SesionesHorario[sesion]), 2);
  SesionesEnMitadHora = 1;
  EXPECT_EQ(PasoCandidatas(SesionesHorario[sesion]), 1);
  SesionesEnMitadHora = 0;
  MediasHoras = 0;
  EXPECT_EQ(PasoCandidatas(SesionesHorario[sesion]), 2);
}

TEST_F(OrdenCeldas, TheSameSeedGivesTheSameCandidateOrderTwice) {
  Monta(5, 8);
  IniciarAzar();
  const auto primera = Lista(sesion);
  IniciarAzar();
  EXPECT_EQ(Lista(sesion), primera);
  // Another seed keeps the same cells, possibly in another order.
  FijarSemillaAzar(999);
  auto otra = Lista(sesion);
  EXPECT_EQ(std::multiset<int>(otra.begin(), otra.end()),
            std::multiset<int>(primera.begin(), primera.end()));
}

TEST_F(OrdenCeldas, AFillerLeavesTheListUntouched) {
  Monta(5, 6);
  const int relleno = e.anilloDeLineas({SIN_VALOR});
  const auto lista = Lista(relleno);
  for (int c : lista) ASSERT_EQ(c, -7);
}

}  // namespace
}  // namespace zel::prueba
