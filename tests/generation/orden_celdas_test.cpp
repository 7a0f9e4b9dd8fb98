#include <set>
#include <vector>

#include "generation/CacheRejillas.h"
#include "generation/OrdenCeldas.h"
#include "model/Cuadricula.h"
#include "tests/generation/MotorPrueba.h"
#include "tests/generation/OrdenCeldasReferencia.h"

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

  // Writes a mix of every class the order knows (and 'z' and a digit,
  // which it never offers) over the line's whole week, shifted by `giro`
  // so that each case sees the classes at other hours.
  void MezclaClases(int giro) {
    static const char kMezcla[] = "o..a.d.p.xz..5o.d..ap.";
    const int n = static_cast<int>(sizeof kMezcla) - 1;
    for (int c = 0; c < CELDAS_SEMANA; ++c)
      Lineas[linea].Cuadricula[c] = kMezcla[(c * 7 + c / 5 + giro) % n];
  }

  // The laid-out order against the plain one for a run of seeds: the same
  // list, count and draws.
  void ComparaConReferencia(int a, const std::string& caso) {
    for (uint32_t semilla = 1; semilla <= 12; ++semilla) {
      const DosOrdenes d = OrdenesDesde(a, semilla);
      ASSERT_EQ(d.propia, d.referencia) << caso << ", seed " << semilla;
      ASSERT_EQ(d.cuenta, d.cuentaReferencia) << caso << ", seed " << semilla;
      ASSERT_EQ(d.siguientePropia, d.siguienteReferencia) << caso << ", seed " << semilla;
    }
  }

  int grupo = 0, profe = 0, linea = 0, sesion = 0;
};

// Every class of cell, odd and even weeks, whole and half hours, lengths
// that cut the day's last hours, rings of pieces and rings of two lines.
TEST_F(OrdenCeldas, TheOrderIsThePlainOneForEveryShapeOfWeekAndRing) {
  struct Caso {
    int dias, horas, medias;
    int duracion;   // cells of the session (0: as built)
    int mitadHora;  // sessions may start at the half hour
    int semana;     // sessions a week of the line
  };
  const Caso casos[] = {
      {5, 6, 0, 0, 0, 0},  {5, 8, 0, 4, 0, 3},  {6, 6, 0, 0, 0, 0},  {6, 7, 0, 6, 0, 2},
      {3, 5, 0, 2, 0, 2},  {7, 9, 0, 2, 0, 4},  {4, 6, 1, 3, 0, 0},  {4, 6, 1, 2, 0, 0},
      {5, 7, 1, 2, 1, 0},  {6, 8, 1, 5, 0, 0},  {2, 4, 0, 8, 0, 0},  {1, 3, 1, 1, 0, 0},
      {7, 20, 0, 3, 0, 0}, {6, 12, 1, 7, 1, 1}, {5, 6, 0, 14, 0, 0},
  };
  int giro = 0;
  for (const Caso& caso : casos) {
    Monta(caso.dias, caso.horas, caso.medias);
    SesionesEnMitadHora = caso.mitadHora;
    InfoLineas[linea].SesionesSemana = caso.semana;
    if (caso.duracion > 0) SesionesHorario[sesion].Duracion = caso.duracion;
    // The teacher's loads: every other day free, or every day loaded (one
    // of them full), so that the least-loaded day is found either way.
    const bool todos = (&caso - casos) % 2 == 1;
    for (int d = 0; d < caso.dias; d += todos ? 1 : 2) {
      const int carga = d == 1 ? CeldasDia() : std::min(1 + (d * 5) % 4, CeldasDia());
      OcupaProfesor(profe, d * CeldasDia(), carga, 0);
    }
    const std::string nombre = std::to_string(caso.dias) + "x" + std::to_string(caso.horas) +
                               (caso.medias ? " half hours" : "") + ", length " +
                               std::to_string(caso.duracion);
    for (int k = 0; k < 3; ++k, giro += 5) {
      MezclaClases(giro);
      ComparaConReferencia(sesion, nombre + ", shift " + std::to_string(giro));
    }
    // A ring of pieces: each needs the pieces before it within the day.
    const int piezas = e.anillo(linea, 3);
    ComparaConReferencia(piezas, nombre + ", ring of pieces");
    // A ring of two lines and a filler: the longer member cuts the day.
    const int otra = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "PEP", .aula = "A1", .nhoras = "1", .sesi = "1"});
    e.resuelveLineas();
    const int doble = e.anilloDeLineas({linea, SIN_VALOR, otra});
    SesionesHorario[doble + 2].Duracion = 2 * UnidadDuracion();
    ComparaConReferencia(doble, nombre + ", ring of two lines");
    SesionesEnMitadHora = 0;
  }
}

// The cells are laid out once per line and kept; a change of the allowed
// cells, of the grids they are merged from or of the week is seen at the next
// list outside a stretch without changes, and at the next stretch.
TEST_F(OrdenCeldas, TheKeptLayoutFollowsTheDataBetweenStretches) {
  Monta(5, 6);
  MezclaClases(0);
  ComparaConReferencia(sesion, "first");
  Lineas[linea].Cuadricula[2 * CeldasDia() + 4] = 'o';
  Lineas[linea].Cuadricula[0] = 'x';
  ComparaConReferencia(sesion, "line's cells changed");
  e.cuadricula(Profes[profe], 3, "zzzzoo");
  ComparaConReferencia(sesion, "teacher's grid changed");
  {
    const TramoRejillasFijas tramo;
    ComparaConReferencia(sesion, "inside a stretch");
    SesionesHorario[sesion].Duracion = 6;  // the ring's length is no part of the layout
    ComparaConReferencia(sesion, "a longer session inside a stretch");
  }
  MezclaClases(9);
  {
    const TramoRejillasFijas tramo;
    ComparaConReferencia(sesion, "a new stretch after a change");
  }
  MediasHoras = 1;  // the same line in a week of half hours: other steps
  ComparaConReferencia(sesion, "half hours");
  SesionesHorario[sesion].Duracion = 3;
  ComparaConReferencia(sesion, "half hours, odd length");
  Monta(6, 6);  // a new week: the same line number, other cells
  MezclaClases(3);
  ComparaConReferencia(sesion, "another week");
  OlvidarRejillas();
  ComparaConReferencia(sesion, "kept grids forgotten");
}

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
