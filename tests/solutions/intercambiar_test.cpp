// Swapping hours and teachers, headless, with a scripted change preview; the
// independent checker looks at every timetable a test leaves.

#include "solutions/Intercambiar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "generation/Avanzada.h"
#include "model/Combinacion.h"
#include "model/Seams.h"
#include "tests/generation/EdicionPrueba.h"

namespace zel::prueba {
namespace {

// Day d and hour h, both from 0, of the 5 x 6 week.
int Celda(int dia, int hora) { return dia * 12 + 2 * hora; }

class IntercambiarTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    for (const char* a : {"MAT", "LEN", "ING", "FIS", "QUI"}) e.asignatura(a);
    for (const char* g : {"1A", "1B"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2", "P3"}) Profe(p);
    e.aula("A1");
    e.aula("A2");
    BorrarCombinaciones(1);
    SesionActual = SesionCelda = TextoLibreCelda = -1;
  }
  void TearDown() override {
    Verifica();
    EdicionPrueba::TearDown();
  }
  int Linea(const char* asig, const char* grup, const char* prof, const char* aula) {
    const int l = e.linea({.asig = asig, .grup = grup, .prof = prof, .aula = aula});
    e.resuelveLineas();
    return l;
  }
  int Anillo(int linea, int celda, int unidades = 1) {
    const int s = e.anillo(linea, unidades);
    if (celda >= 0) {
      EXPECT_EQ(1, PonAnillo(s, celda));
    }
    return s;
  }
  int Anillo(const char* asig, const char* grup, const char* prof, const char* aula, int celda,
             int unidades = 1) {
    return Anillo(Linea(asig, grup, prof, aula), celda, unidades);
  }
  static DatosIntercambioHoras Horas(int dia1, int hora1, int dia2, int hora2,
                                     const char* prof = "*") {
    DatosIntercambioHoras d;
    d.dia1 = dia1;
    d.hora1 = hora1;
    d.dia2 = dia2;
    d.hora2 = hora2;
    d.prof = prof;
    return d;
  }

  // The two swaps the preview tests run over the rings AnillosQueChocan
  // places: Monday's and Tuesday's first hours for P1, and P1 with P2 in 1A.
  struct Intercambio {
    const char* nombre;
    std::function<int()> intercambio;
  };
  static std::vector<Intercambio> Intercambios() {
    return {{"hours", [] { return IntercambiarHoras(Horas(0, 0, 1, 0, "P1")); }},
            {"teachers", [] {
               return IntercambiarProfesores({"MAT", "1A", "P1", "LEN", "1A", "P2"});
             }}};
  }
  // MAT 1A P1 on Monday, LEN 1A P2 and ING 1B P1 on Tuesday, first hour:
  // either swap brings a ring where another of its group or teacher is.
  std::array<int, 3> AnillosQueChocan() {
    return {Anillo("MAT", "1A", "P1", "A1", Celda(0, 0)),
            Anillo("LEN", "1A", "P2", "A2", Celda(1, 0)),
            Anillo("ING", "1B", "P1", "A1", Celda(1, 0))};
  }
};

TEST_F(IntercambiarTest, TwoSingleHoursMoveOnlyTheSessionsMatchingThePatterns) {
  const int a = Anillo("MAT", "1A", "P1", "A1", Celda(1, 2));
  const int b = Anillo("LEN", "1B", "P2", "A2", Celda(1, 2));
  const int c = Anillo("ING", "1A", "P1", "A1", Celda(3, 0));
  // Day 2 hour 3 with day 4 hour 1, as a view of teacher P1 presets them.
  EXPECT_EQ(CAMBIOS_PONER, IntercambiarHoras(Horas(1, 2, 3, 0, "P1")));
  EXPECT_EQ(0, ventana.veces);
  EXPECT_EQ(Celda(3, 0), SesionesHorario[a].Celda);
  EXPECT_EQ(Celda(1, 2), SesionesHorario[c].Celda);
  EXPECT_EQ(Celda(1, 2), SesionesHorario[b].Celda);  // P2's stays
}

TEST_F(IntercambiarTest, WholeBandsSwapEveryDayOrTwoDays) {
  struct Caso {
    const char* nombre;
    DatosIntercambioHoras datos;
    int desde[2], hasta[2];
  };
  const Caso casos[] = {
      {"hours 1 and 5 of every day",
       Horas(-1, 0, -1, 4),
       {Celda(0, 0), Celda(2, 4)},
       {Celda(0, 4), Celda(2, 0)}},
      {"Monday and Wednesday",
       Horas(0, -1, 2, -1),
       {Celda(0, 3), Celda(2, 1)},
       {Celda(2, 3), Celda(0, 1)}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const int x = Anillo("MAT", "1A", "P1", "A1", caso.desde[0]);
    const int y = Anillo("LEN", "1B", "P2", "A2", caso.desde[1]);
    EXPECT_NE(0, IntercambiarHoras(caso.datos));
    EXPECT_EQ(caso.hasta[0], SesionesHorario[x].Celda);
    EXPECT_EQ(caso.hasta[1], SesionesHorario[y].Celda);
    QuitaAnillo(x);
    QuitaAnillo(y);
  }
}

TEST_F(IntercambiarTest, FormsThatNameNoExchangeDoNothing) {
  const int a = Anillo("MAT", "1A", "P1", "A1", Celda(0, 0));
  for (const DatosIntercambioHoras& d :
       {Horas(-1, 0, 2, 3), Horas(0, -1, 2, 3), Horas(0, 0, 0, 0), Horas(5, 0, 1, 1),
        Horas(0, 0, 1, 6), Horas(-1, -1, -1, -1)}) {
    EXPECT_FALSE(IntercambioValido(d));
    EXPECT_EQ(0, IntercambiarHoras(d));
  }
  EXPECT_EQ(Celda(0, 0), SesionesHorario[a].Celda);
}

TEST_F(IntercambiarTest, ASecondHalfStartLandsOnTheFirstHalfOfTheOtherHour) {
  const DatosIntercambioHoras d = Horas(0, 1, 2, 4);
  EXPECT_EQ(Celda(2, 4), DestinoIntercambio(d, 1, Celda(0, 1) + 1));
  EXPECT_EQ(Celda(0, 1), DestinoIntercambio(d, 2, Celda(2, 4) + 1));
  EXPECT_EQ(Celda(3, 4), DestinoIntercambio(Horas(-1, 1, -1, 4), 1, Celda(3, 1) + 1));
  EXPECT_EQ(Celda(2, 1) + 1, DestinoIntercambio(Horas(0, -1, 2, -1), 1, Celda(0, 1) + 1));
}

TEST_F(IntercambiarTest, ABlockMovesWholeAndRefusedIsBackWithBothPieces) {
  const int bloque = Anillo("MAT", "1A", "P1", "A1", Celda(0, 1), 2);
  const int otra = Anillo("LEN", "1A", "P2", "A2", Celda(0, 5));
  // Only the hour the block starts in selects it.
  EXPECT_EQ(0, IntercambiarHoras(Horas(0, 2, 0, 3)));
  // Moved to hours 5 and 6 the block displaces the session at hour 6.
  ventana.respuesta = CAMBIOS_NO_PONER;
  DocumentoEnCurso.SolucionRestaurada(false);
  EXPECT_EQ(CAMBIOS_NO_PONER, IntercambiarHoras(Horas(0, 1, 0, 4)));
  EXPECT_EQ(1, ventana.veces);
  EXPECT_EQ(Celda(0, 1), SesionesHorario[bloque].Celda);
  EXPECT_EQ(Celda(0, 2), SesionesHorario[bloque + 1].Celda);
  EXPECT_EQ(Celda(0, 5), SesionesHorario[otra].Celda);
  EXPECT_EQ(0, SolucionModificada);
  ventana.respuesta = CAMBIOS_PONER;
  EXPECT_NE(CAMBIOS_NO_PONER, IntercambiarHoras(Horas(0, 1, 0, 4)));
  EXPECT_EQ(Celda(0, 4), SesionesHorario[bloque].Celda);
  EXPECT_EQ(Celda(0, 5), SesionesHorario[bloque + 1].Celda);
  EXPECT_EQ(-1, SesionesHorario[otra].Celda);
}

// Counts the rewrites of asig.dbf the exchange asks for.
class DatosCuenta : public ServiciosDatos {
 public:
  bool CargarTablaAsig() override {
    ++cargas;
    return true;
  }
  int cargas = 0;
};

TEST_F(IntercambiarTest, UnplacedLinesSwapTheirTeachersOnly) {
  DatosCuenta datos;
  ServiciosDatos* anteriores = CosturaDatos().set(&datos);
  const int l1 = Linea("MAT", "1A", "P1", "A1");
  const int l2 = Linea("LEN", "1B", "P2", "A2");
  const int l3 = Linea("MAT", "1B", "P1", "A1");  // another line of P1: untouched
  const int a = Anillo(l1, -1), b = Anillo(l2, -1), c = Anillo(l3, -1);
  const int p1 = Lineas[l1].IdProf, p2 = Lineas[l2].IdProf;
  DocumentoEnCurso.SinCambios();
  EXPECT_EQ(CAMBIOS_PONER, IntercambiarProfesores({"MAT", "1A", "P1", "LEN", "1B", "P2"}));
  EXPECT_EQ(p2, SesionesHorario[a].Prof);
  EXPECT_EQ(p1, SesionesHorario[b].Prof);
  EXPECT_EQ(p1, SesionesHorario[c].Prof);
  EXPECT_EQ(-1, SesionesHorario[a].Celda);
  EXPECT_STREQ("P2", Lineas[l1].PROF);
  EXPECT_EQ(p2, Lineas[l1].IdProf);
  EXPECT_STREQ("P1", Lineas[l2].PROF);
  EXPECT_STREQ("P1", Lineas[l3].PROF);
  EXPECT_EQ(1, ArchivoModificado);
  EXPECT_EQ(1, datos.cargas);  // the data view's lines show the new teachers
  CosturaDatos().set(anteriores);
}

TEST_F(IntercambiarTest, ARefusedTeacherExchangeGivesEveryTeacherBack) {
  const int a = Anillo("MAT", "1A", "P1", "A1", Celda(0, 0));
  const int b = Anillo("LEN", "1B", "P2", "A2", Celda(1, 0));
  Anillo("ING", "1A", "P1", "A1", Celda(1, 0));  // P1 is busy where b is
  const int p1 = SesionesHorario[a].Prof, p2 = SesionesHorario[b].Prof;
  ventana.respuesta = CAMBIOS_NO_PONER;
  EXPECT_EQ(CAMBIOS_NO_PONER, IntercambiarProfesores({"MAT", "1A", "P1", "LEN", "1B", "P2"}));
  EXPECT_EQ(1, ventana.veces);
  EXPECT_EQ(p1, SesionesHorario[a].Prof);
  EXPECT_EQ(p2, SesionesHorario[b].Prof);
  EXPECT_EQ(Celda(0, 0), SesionesHorario[a].Celda);
  EXPECT_EQ(Celda(1, 0), SesionesHorario[b].Celda);
}

// The movements of an earlier, unrelated drag are still in the record when
// a swap starts: the preview of either swap shows only the swap's sessions.
TEST_F(IntercambiarTest, ThePreviewOfASwapShowsOnlyItsOwnMovements) {
  for (const Intercambio& caso : Intercambios()) {
    SCOPED_TRACE(caso.nombre);
    const auto [a, b, c] = AnillosQueChocan();
    const int ajena = Anillo("QUI", "1B", "P3", "A2", Celda(4, 5));
    Combinacion& registro = TablaCombinaciones[COMBINACION_EN_CURSO];
    registro.NumMovimientos = 1;
    registro.Movimientos[0] = {ajena, Celda(4, 5), Celda(4, 0)};
    CombinacionActual = COMBINACION_EN_CURSO;
    std::vector<int> movidas;
    ventana.veces = 0;
    ventana.respuesta = CAMBIOS_NO_PONER;
    ventana.alMostrar = [&movidas] {
      const Combinacion& r = TablaCombinaciones[COMBINACION_EN_CURSO];
      for (int k = 0; k < r.NumMovimientos; ++k) movidas.push_back(r.Movimientos[k].Sesion);
    };
    EXPECT_EQ(CAMBIOS_NO_PONER, caso.intercambio());
    ASSERT_EQ(1, ventana.veces);
    EXPECT_FALSE(movidas.empty());
    EXPECT_EQ(std::count(movidas.begin(), movidas.end(), ajena), 0);
    ventana.alMostrar = nullptr;
    for (int s : {a, b, c, ajena}) QuitaAnillo(s);
  }
}

// Nothing has scored the timetable of a document just opened: the preview of
// either swap shows the timetable's score before the swap as "Estado actual".
TEST_F(IntercambiarTest, ThePreviewShowsTheScoreOfTheTimetableBeforeTheSwap) {
  for (const Intercambio& caso : Intercambios()) {
    SCOPED_TRACE(caso.nombre);
    const auto [a, b, c] = AnillosQueChocan();
    const int d = Anillo("FIS", "1B", "P1", "A2", Celda(0, 2));  // P1's gap on Monday
    PuntuarSolucion();
    const Combinacion antes = TablaCombinaciones[COMBINACION_ACTUAL];
    ASSERT_GT(antes.Partes[PARTE_HUECOS], 0.0f);
    TablaCombinaciones[COMBINACION_ACTUAL] = Combinacion{};  // as a document just read
    Combinacion mostrada{};
    ventana.veces = 0;
    ventana.respuesta = CAMBIOS_NO_PONER;
    ventana.alMostrar = [&mostrada] { mostrada = TablaCombinaciones[COMBINACION_ACTUAL]; };
    EXPECT_EQ(CAMBIOS_NO_PONER, caso.intercambio());
    ASSERT_EQ(1, ventana.veces);
    for (int k = 0; k < NUM_PARTES_COMBINACION; ++k)
      EXPECT_EQ(mostrada.Partes[k], antes.Partes[k]) << "part " << k;
    EXPECT_EQ(mostrada.Total, antes.Total);
    ventana.alMostrar = nullptr;
    for (int s : {a, b, c, d}) QuitaAnillo(s);
  }
}

TEST_F(IntercambiarTest, IncompleteOrEqualTeachersAreRefusedWithAMessage) {
  EXPECT_FALSE(ComprobarIntercambioProfes({"MAT", "1A", "P1", "LEN", "", "P2"}));
  EXPECT_FALSE(ComprobarIntercambioProfes({"MAT", "1A", "P1", "LEN", "1B", "P1"}));
  ASSERT_EQ(2u, pantalla.messages().size());
  EXPECT_EQ("Datos incompletos", pantalla.messages()[0].text);
  EXPECT_EQ("El profesor es el mismo.", pantalla.messages()[1].text);
  EXPECT_TRUE(ComprobarIntercambioProfes({"MAT", "1A", "P1", "LEN", "1B", "P2"}));
}

}  // namespace
}  // namespace zel::prueba
