// Sessions whose room is undetermined (several rooms, or '*'): whatever else
// their line lacks and whatever the rooms' capacities, every placed session
// gets a room chosen, and the checker notices one that has none. Free texts
// emptied before a generation name no entity afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "bench/checker/Verificador.h"
#include "generation/EstadoGenerar.h"
#include "generation/Generar.h"
#include "generation/Incidencias.h"
#include "model/AnillosRecorrido.h"
#include "model/Modelo.h"
#include "model/Numerar.h"
#include "model/TextosLibres.h"
#include "storage/Reinicio.h"
#include "tests/generation/PruebaVerificada.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/EscuelaGenerar.h"
#include "tests/support/JuegoGuionizado.h"

namespace zel::prueba {
namespace {

class AulasIndeterminadas : public PruebaVerificada {
 protected:
  void SetUp() override { parametros.avisosPrevios = false; }

  // Every real session of line l is placed, in one of `aulas`, chosen.
  static void ColocadasConAulaElegida(int l, std::initializer_list<int> aulas) {
    int sesiones = 0;
    for (int i = 0; i <= UltimaSesion; ++i) {
      const Sesion& s = SesionesHorario[i];
      if (s.Linea != l) continue;
      ++sesiones;
      EXPECT_NE(-1, s.Celda) << "session " << i;
      EXPECT_NE(std::find(aulas.begin(), aulas.end(), s.AulaElegida), aulas.end())
          << "session " << i << " chose room " << s.AulaElegida;
    }
    EXPECT_GT(sesiones, 0);
  }

  JuegoGuionizado juego;
  ParametrosGenerar parametros;
};

TEST_F(AulasIndeterminadas, ALineWithNoGroupNoTeacherAndTwoRoomsGetsARoomForEverySession) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("GUA");
  e.grupo("1A");
  e.profesor("ANA");
  const int a1 = e.aula("A1");
  const int a2 = e.aula("A2");
  e.linea("MAT", "1A", "ANA", "A1", "3", "111");
  const int guardia = e.linea("GUA", "", "", "A1,A2", "3", "111");
  ASSERT_EQ(1, e.claves());
  ASSERT_EQ(INDETERMINADO, e.l(guardia).IdAula);
  ASSERT_GE(e.l(guardia).IdGrupo, INDETERMINADO);
  ASSERT_GE(e.l(guardia).IdProf, INDETERMINADO);

  const ResultadoGenerar r = GenerarSinPantalla(ModoGeneracion::PonerTodas, 7, parametros);
  ASSERT_TRUE(r.terminada);
  EXPECT_EQ(6, r.colocadas);
  EXPECT_EQ(0, r.noColocadas);
  ColocadasConAulaElegida(guardia, {a1, a2});
  EXPECT_TRUE(VerificarHorario().violaciones.empty()) << Hallazgos(VerificarHorario());

  // The same timetable with one chosen room taken away: the checker says so.
  for (int i = 0; i <= UltimaSesion; ++i) {
    if (SesionesHorario[i].Linea != guardia) continue;
    SesionesHorario[i].AulaElegida = SIN_VALOR;
    break;
  }
  EXPECT_EQ(1, VerificarHorario().Cuenta(ClaseViolacion::SinAsignar));
  SinVerificarAlFinal();  // the broken timetable is the point of the test
}

TEST_F(AulasIndeterminadas, RoomsOfUnlimitedCapacityAreChosen) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A");
  e.grupo("1B");
  e.profesor("ANA");
  e.profesor("BEA");
  const int a1 = e.aula("A1");
  const int a2 = e.aula("A2");
  e.a(a1).MAXALUM = 30000;
  e.a(a2).MAXALUM = 32000;
  const int lineas[] = {e.linea("MAT", "1A", "ANA", "A1,A2", "4", "1111"),
                        e.linea("LEN", "1A", "BEA", "A1,A2", "3", "111"),
                        e.linea("MAT", "1B", "ANA", "A1,A2", "4", "1111"),
                        e.linea("LEN", "1B", "BEA", "A1,A2", "3", "111")};

  const ResultadoGenerar r = GenerarSinPantalla(ModoGeneracion::PonerTodas, 3, parametros);
  ASSERT_TRUE(r.terminada);
  EXPECT_EQ(14, r.colocadas);
  EXPECT_EQ(0, r.noColocadas);
  for (int l : lineas) ColocadasConAulaElegida(l, {a1, a2});
}

TEST_F(AulasIndeterminadas, FreeTextsEmptiedBeforeAGenerationNameNoEntity) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 5, parametros).terminada);
  const int t = NuevoTextoLibre();
  ASSERT_GE(t, 0);
  TextosLibres[t].Celda = 3;
  TextosLibres[t].Prof = 2;
  std::strcpy(TextosLibres[t].Renglones[0], "Reunion");
  // A record with a cell but no text is free: it alone asks nothing.
  TextosLibres[t + 1].Celda = 5;

  juego.pantalla.expectMessage("textos libres", Answer::No);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerNoColocadas, 5, parametros).terminada);
  EXPECT_EQ(0u, juego.pantalla.pendingExpectations());
  for (int i = 0; i < CapTextosLibres; ++i) {
    const TextoLibre& texto = TextosLibres[i];
    ASSERT_FALSE(TextoLibreEnUso(texto)) << i;
    ASSERT_EQ(-1, texto.Celda) << i;
    ASSERT_EQ(SIN_VALOR, texto.Prof) << i;
    ASSERT_EQ(SIN_VALOR, texto.Grupo) << i;
    ASSERT_EQ(SIN_VALOR, texto.Aula) << i;
  }

  // With only the empty record left, nothing is asked (the run's closing
  // notice is no question).
  TextosLibres[0].Celda = 5;
  auto preguntas = [&] {
    return std::count_if(juego.pantalla.messages().begin(), juego.pantalla.messages().end(),
                         [](const ShownMessage& m) { return m.buttons != Buttons::Ok; });
  };
  const auto hechas = preguntas();
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerNoColocadas, 5, parametros).terminada);
  EXPECT_EQ(hechas, preguntas());
}

}  // namespace
}  // namespace zel::prueba
