/*
 * Checks which of the session lists a session belongs to and what its row in a list says. A test
 * builds a school, creates placed or unplaced sessions, alters their marks, reassignments or
 * grids, and collects the lists that accept each one. Membership is worked out from the current
 * state at each query, so changes made straight in the global tables count at once. A session can
 * be in several lists, and a refused condition is told apart by the code that ComprobarCondiciones
 * returns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generation/EdicionComprobar.h"
#include "model/Traduccion.h"
#include "solutions/ListasSesiones.h"
#include "tests/solutions/EscuelaVistas.h"

namespace zel::prueba {
namespace {

// Listas returns names in this order, so the expected vectors below must follow it too.
constexpr const char* kListas[] = {"sincolocar", "colocadas", "fijas",  "marcadas",
                                   "libres",     "noprohib",  "nopref", "noalter"};

// The lists that hold session s.
std::vector<std::string> Listas(int s) {
  std::vector<std::string> listas;
  for (const char* clave : kListas)
    if (SesionEnLista(clave, s)) listas.push_back(clave);
  return listas;
}

using V = std::vector<std::string>;

// Days count from 0 and hours from 1: with six hours, Celda(1, 3) is 12 + 4 = 16. NumHoras is read
// at the call, so the school has to exist first.
int Celda(int dia, int hora) { return dia * 2 * NumHoras + 2 * (hora - 1); }

// A fixed session that isn't placed is absent from the fixed list, whereas a reassigned one is in
// "libres" whether placed or not. Days 0, 2 and 4 keep the alternate days rule from adding a list.
TEST(ListasSesiones, EachSessionIsInTheListsItsStateAsksFor) {
  EscuelaVistas e;  // MAT three times a week for 1A, placed on alternate days
  const int sinColocar = e.sesion(e.lin);
  const int puesta = e.sesion(e.lin, Celda(0, 1));
  const int fijaSinColocar = e.sesion(e.lin);
  SesionesHorario[fijaSinColocar].Marcas |= MARCA_FIJA;
  const int fija = e.sesion(e.lin, Celda(2, 1));
  SesionesHorario[fija].Marcas |= MARCA_FIJA | MARCA_MARCADA;
  const int reasigSinColocar = e.sesion(e.lin);
  SesionesHorario[reasigSinColocar].ProfReasig = e.luis;
  const int reasig = e.sesion(e.lin, Celda(4, 1));
  SesionesHorario[reasig].AulaReasig = e.a2;
  EXPECT_EQ(Listas(sinColocar), V{"sincolocar"});
  EXPECT_EQ(Listas(puesta), V{"colocadas"});
  EXPECT_EQ(Listas(fijaSinColocar), V{"sincolocar"});
  EXPECT_EQ(Listas(fija), (V{"colocadas", "fijas", "marcadas"}));
  EXPECT_EQ(Listas(reasigSinColocar), (V{"sincolocar", "libres"}));
  EXPECT_EQ(Listas(reasig), (V{"colocadas", "libres"}));
  EXPECT_EQ(Listas(UltimaSesion + 1), V{});
}

// The first piece stands for the whole session, so its row gives the full two hours and the second
// piece is in no list.
TEST(ListasSesiones, ASplitSessionGivesOneRowAndFillersNone) {
  EscuelaVistas e;
  const int s = e.sesion(e.lin, Celda(0, 1), 2);  // two one-hour pieces
  ASSERT_GT(UltimaSesion, s);
  EXPECT_EQ(Listas(s), V{"colocadas"});
  EXPECT_EQ(Listas(s + 1), V{});  // the second piece
  const int relleno = e.anilloDeLineas({SIN_VALOR});
  EXPECT_EQ(Listas(relleno), V{});
  EXPECT_EQ(FilaDeSesion(s, 1).sesion, "2.0");
}

TEST(ListasSesiones, ARowDescribesItsSession) {
  EscuelaVistas e(5, 6, true);
  std::strcpy(NombresDias[1], "MARTES");
  // Cell 17 is half hour 5 of day 1, shown as 3.5. In half-hour mode one unit lasts 0.5.
  const int s = e.sesion(e.lin, Celda(1, 3) + 1);  // Tuesday, second half of hour 3
  SesionesHorario[s].GrupoReasig = e.g1b;
  const FilaListaSesion fila = FilaDeSesion(s, 4);
  EXPECT_EQ(fila.posicion, s);
  EXPECT_EQ(fila.num, 4);
  EXPECT_EQ(fila.asig, "MAT");
  EXPECT_EQ(fila.prof, "AR");
  EXPECT_EQ(fila.profr, "");
  EXPECT_EQ(fila.grup, "1A");
  EXPECT_EQ(fila.grupr, "1B");
  EXPECT_EQ(fila.aula, "A1");
  EXPECT_EQ(fila.sesion, "0.5");
  EXPECT_EQ(fila.con, "");
  EXPECT_EQ(fila.diahora, "MARTES (3.5)");
  const int sinColocar = e.sesion(e.lin);
  EXPECT_EQ(FilaDeSesion(sinColocar, 1).diahora, ".......");
  // A long day name gives way to the hour, which stays whole.
  std::strcpy(NombresDias[1], "MARTES LARGUISIMO");
  // The result is held to 15 characters: the hour part with its space takes 6, which leaves 9 for
  // the day name.
  EXPECT_EQ(FilaDeSesion(s, 1).diahora, "MARTES LA (3.5)");
}

TEST(ListasSesiones, BrokenConditionsGoToTheirListsAndPreferenceCodesToNone) {
  EscuelaVistas e;
  const int prohibida = e.sesion(e.lin, Celda(0, 1));
  Grupos[e.g1a].Cuadricula[Celda(0, 1)] = 'x';
  const int noDeseada = e.sesion(e.lin, Celda(2, 1));
  Profes[e.ana].Cuadricula[Celda(2, 1)] = 'p';
  const int pLinea = e.sesion(e.lin, Celda(4, 2));
  Lineas[e.lin].Cuadricula[Celda(4, 2)] = 'p';
  EXPECT_EQ(Listas(prohibida), (V{"colocadas", "noprohib"}));
  EXPECT_EQ(Listas(noDeseada), (V{"colocadas", "nopref"}));
  // Pins the code to -8, so the next check really shows that a preference set on the line itself
  // goes to "nopref".
  ASSERT_EQ(ComprobarCondiciones(SesionesHorario[pLinea], SesionesHorario[pLinea].Celda), -8);
  EXPECT_EQ(Listas(pLinea), (V{"colocadas", "nopref"}));
}

TEST(ListasSesiones, APreferenceCodeAloneIsInNoConditionList) {
  EscuelaVistas e;
  e.cortes({2, 4});
  const int l = e.linea("MAT", "1B", "LU", "A2", "2", "11");
  e.claves();
  e.sesion(l, Celda(0, 1));
  const int segunda = e.sesion(l, Celda(0, 3));
  std::memcpy(Grupos[e.g1b].CodigoPref, "@B2@", 4);  // a free part of every day
  // Codes of -10 and below come from preference codes; the session breaks such a preference and
  // still appears only as placed.
  const int codigo = ComprobarCondiciones(SesionesHorario[segunda], Celda(0, 3));
  ASSERT_LE(codigo, -10);
  EXPECT_EQ(Listas(segunda), V{"colocadas"});
}

TEST(ListasSesiones, AlternateDaysAreListedOnlyForTwoOrThreeSessionsInFiveDays) {
  struct Caso {
    const char* nhoras;
    const char* sesi;
    bool listada;
  };
  const Caso casos[] = {
      {"1", "1", false}, {"2", "11", true}, {"3", "111", true}, {"4", "1111", false}};
  for (const Caso& caso : casos) {
    // A new school for each case keeps the sessions of one line from counting in the next.
    EscuelaVistas e;
    const int l = e.linea("MAT", "1B", "LU", "A2", caso.nhoras, caso.sesi);
    e.claves();
    // One session a day from Monday on: days side by side.
    const int n = std::atoi(caso.nhoras);
    // The list is asked about the first session only, which stands for the run of adjacent days.
    int primera = -1;
    for (int i = 0; i < n; ++i) {
      const int s = e.sesion(l, Celda(i, 1));
      if (i == 0) primera = s;
    }
    EXPECT_EQ(SesionEnLista("noalter", primera), caso.listada) << caso.nhoras;
  }
}

}  // namespace
}  // namespace zel::prueba
