#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "generation/CacheRejillas.h"
#include "model/Cuadricula.h"
#include "model/HorasClase.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

// The grids the merges give when done afresh.
std::string Escrita(const char* cuadricula, const char* codigo) {
  std::string r(cuadricula, CELDAS_SEMANA);
  PrefACuadricula(r.data(), codigo, 1);
  return r;
}

std::string Combinada(const char* cuadricula, const char* codigo) {
  std::string r(cuadricula, CELDAS_SEMANA);
  CombinaPreferencia(r.data(), codigo, COMBINA_RESTRICCIONES);
  return r;
}

std::string Permitidas(const LineaAsig& linea) {
  std::string r(CELDAS_SEMANA, '.');
  CeldasPermitidasAsig(linea, r.data(), COMBINA_RESTRICCIONES);
  CeldasPermitidasAsig(linea, r.data(), COMBINA_POSICIONES);
  return r;
}

std::string Kept(const char* rejilla) { return std::string(rejilla, CELDAS_SEMANA); }
std::string Kept(const RejillaGuardada& rejilla) { return Kept(rejilla.celdas); }

class CacheRejillasTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    OlvidarRejillas();
    grupo = e.grupo("1A", "", "", "");
    otroGrupo = e.grupo("1B", "", "", "");
    profe = e.profesor("ANA");
    aula = e.aula("A1");
    e.asignatura("MAT");
    e.asignatura("FRA");
    linea = e.linea(
        {.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "A1", .nhoras = "2", .sesi = "11"});
    otra = e.linea(
        {.asig = "FRA", .grup = "1B", .prof = "ANA", .aula = "A1", .nhoras = "2", .sesi = "11"});
    e.resuelveLineas();
    std::strcpy(Profes[profe].CodigoPref, "Ax28");
    std::strcpy(Lineas[linea].CodigoPref, "@p01");
    Grupos[grupo].Cuadricula[5] = 'x';
  }
  void TearDown() override {
    OlvidarRejillas();
    MotorPrueba::TearDown();
  }
  int grupo = 0, otroGrupo = 0, profe = 0, aula = 0, linea = 0, otra = 0;
};

// A kept grid equals the fresh merge, is not built again while nothing
// changes, and is built again by every change of what it was made from.
TEST_F(CacheRejillasTest, AGridWithItsCodeIsRebuiltByEveryChangeOfItsSources) {
  HorarioEntidad& p = Profes[profe];
  struct Caso {
    const char* cambio;
    std::function<void()> aplica;
  };
  const Caso casos[] = {
      {"a cell of the grid", [&] { p.Cuadricula[40] = 'z'; }},
      {"the code", [&] { std::strcpy(p.CodigoPref, "Bz02"); }},
      {"the last cell of the week", [&] { p.Cuadricula[CELDAS_SEMANA - 1] = 'p'; }},
      {"the number of days", [&] { NumDias = 4; }},
      {"the number of hours", [&] { NumHoras = 5; }},
  };
  for (const Caso& caso : casos) {
    for (FormaRejilla forma : {FormaRejilla::CodigoEscrito, FormaRejilla::CodigoCombinado}) {
      auto fresca = [&] {
        return forma == FormaRejilla::CodigoEscrito ? Escrita(p.Cuadricula, p.CodigoPref)
                                                    : Combinada(p.Cuadricula, p.CodigoPref);
      };
      EXPECT_EQ(fresca(), Kept(RejillaConCodigo(p.Cuadricula, p.CodigoPref, forma)));
      const long antes = RejillasConstruidas();
      EXPECT_EQ(fresca(), Kept(RejillaConCodigo(p.Cuadricula, p.CodigoPref, forma)));
      EXPECT_EQ(antes, RejillasConstruidas()) << "kept while nothing changes";
    }
    caso.aplica();
    for (FormaRejilla forma : {FormaRejilla::CodigoEscrito, FormaRejilla::CodigoCombinado}) {
      const long antes = RejillasConstruidas();
      const std::string esperada = forma == FormaRejilla::CodigoEscrito
                                       ? Escrita(p.Cuadricula, p.CodigoPref)
                                       : Combinada(p.Cuadricula, p.CodigoPref);
      EXPECT_EQ(esperada, Kept(RejillaConCodigo(p.Cuadricula, p.CodigoPref, forma))) << caso.cambio;
      EXPECT_EQ(antes + 1, RejillasConstruidas()) << caso.cambio;
    }
  }
}

TEST_F(CacheRejillasTest, TheAllowedCellsOfALineAreRebuiltByEveryChangeOfWhatTheyMerge) {
  LineaAsig& l = Lineas[linea];
  struct Caso {
    const char* cambio;
    std::function<void()> aplica;
  };
  const Caso casos[] = {
      {"the line's grid", [&] { l.Cuadricula[3] = 'x'; }},
      {"the line's code", [&] { std::strcpy(l.CodigoPref, "Ca24"); }},
      {"the teacher's grid", [&] { Profes[profe].Cuadricula[7] = 'z'; }},
      {"the teacher's code", [&] { std::strcpy(Profes[profe].CodigoPref, "Do02"); }},
      {"the group's grid", [&] { Grupos[grupo].Cuadricula[9] = 'p'; }},
      {"the group's code", [&] { std::strcpy(Grupos[grupo].CodigoPref, "Ed46"); }},
      {"the room's grid", [&] { Aulas[aula].Cuadricula[11] = 'z'; }},
      {"the line's group", [&] { l.IdGrupo = otroGrupo; }},
      {"the line's teacher", [&] { l.IdProf = INDETERMINADO; }},
      {"the line joins a connection", [&] { l.NCON = 7; }},
      {"another line joins it", [&] { Lineas[otra].NCON = 7; }},
      {"the other line's group's grid", [&] { Grupos[otroGrupo].Cuadricula[1] = 'z'; }},
      {"the number of hours", [&] { NumHoras = 4; }},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l)));
    const long antes = RejillasConstruidas();
    EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l)));
    EXPECT_EQ(antes, RejillasConstruidas()) << "kept while nothing changes";
    caso.aplica();
    EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l))) << caso.cambio;
    EXPECT_EQ(antes + 1, RejillasConstruidas()) << caso.cambio;
  }
}

// The build number handed out with a line's allowed cells stays while the
// grid does and is new whenever the grid is built again, even at the same
// address (after the kept grids are forgotten), so that address and number
// together stand for the grid's contents.
TEST_F(CacheRejillasTest, TheAllowedCellsBuildNumberChangesExactlyWhenTheGridIsBuilt) {
  LineaAsig& l = Lineas[linea];
  std::set<long> vistas;
  long numero = 0;
  const char* rejilla = CeldasPermitidasLinea(l, numero);
  vistas.insert(numero);
  const std::function<void()> cambios[] = {
      [&] { l.Cuadricula[3] = 'x'; },
      [&] { Profes[profe].Cuadricula[7] = 'z'; },
      [&] { std::strcpy(Grupos[grupo].CodigoPref, "Ed46"); },
      [&] { OlvidarRejillas(); },
      [&] { NumHoras = 4; },
  };
  for (const auto& cambio : cambios) {
    long otra = 0;
    EXPECT_EQ(rejilla, CeldasPermitidasLinea(l, otra));
    EXPECT_EQ(numero, otra) << "the same grid, the same number";
    {
      const TramoRejillasFijas tramo;
      EXPECT_EQ(rejilla, CeldasPermitidasLinea(l, otra));
      EXPECT_EQ(numero, otra) << "inside a stretch";
    }
    cambio();
    rejilla = CeldasPermitidasLinea(l, numero);
    EXPECT_EQ(Permitidas(l), Kept(rejilla));
    EXPECT_TRUE(vistas.insert(numero).second) << "a number given twice: " << numero;
  }
}

// Within a stretch without changes a grid checked once is handed out again
// unchecked; after the stretch, a change made meanwhile is seen at once.
TEST_F(CacheRejillasTest, AStretchWithoutChangesChecksEachGridOnceAndEndsWithIt) {
  LineaAsig& l = Lineas[linea];
  HorarioEntidad& p = Profes[profe];
  const FormaRejilla forma = FormaRejilla::CodigoEscrito;
  std::string permitidas, escrita;
  {
    const TramoRejillasFijas tramo;
    permitidas = Kept(CeldasPermitidasLinea(l));
    escrita = Kept(RejillaConCodigo(p.Cuadricula, p.CodigoPref, forma));
    EXPECT_EQ(Permitidas(l), permitidas);
    EXPECT_EQ(Escrita(p.Cuadricula, p.CodigoPref), escrita);
    const TramoRejillasFijas dentro;  // inside the first: the same stretch
    l.Cuadricula[3] = 'x';
    p.Cuadricula[40] = 'z';
    const long antes = RejillasConstruidas();
    EXPECT_EQ(permitidas, Kept(CeldasPermitidasLinea(l))) << "checked once in the stretch";
    EXPECT_EQ(escrita, Kept(RejillaConCodigo(p.Cuadricula, p.CodigoPref, forma)));
    EXPECT_EQ(antes, RejillasConstruidas());
  }
  EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l))) << "the stretch is over";
  EXPECT_EQ(Escrita(p.Cuadricula, p.CodigoPref),
            Kept(RejillaConCodigo(p.Cuadricula, p.CodigoPref, forma)));
  EXPECT_NE(permitidas, Kept(CeldasPermitidasLinea(l)));

  // A new stretch checks again what an earlier one had checked.
  const TramoRejillasFijas otro;
  std::strcpy(l.CodigoPref, "Ca24");
  EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l)));
}

// Only count, pair and block entries make a code unfulfilled: the kept grid
// says whether its code holds one, and follows a change of the code.
TEST_F(CacheRejillasTest, TheGridKnowsWhetherItsCodeCanBeUnfulfilled) {
  struct Caso {
    const char* codigo;
    bool cuentas;
  };
  const Caso casos[] = {{"", false},         {"Ax28", false},       {"@z0C", false},
                        {"Ax282p04", true},  {"AI02Bi24", true},    {"@B2 ", true},
                        {"Ao02Ba13", false}, {"Ax28Bz029x06", true}};
  int32_t fila[CELDAS_SEMANA];
  std::fill(fila, fila + CELDAS_SEMANA, 0);  // every cell taken
  HorarioEntidad& g = Grupos[grupo];
  for (const Caso& caso : casos) {
    std::memset(g.CodigoPref, 0, sizeof g.CodigoPref);
    std::strcpy(g.CodigoPref, caso.codigo);
    EXPECT_EQ(caso.cuentas, CodigoConCuentas(g.CodigoPref)) << caso.codigo;
    for (FormaRejilla forma : {FormaRejilla::CodigoEscrito, FormaRejilla::CodigoCombinado}) {
      EXPECT_EQ(caso.cuentas, RejillaConCodigo(g.Cuadricula, g.CodigoPref, forma).codigoConCuentas)
          << caso.codigo;
    }
    if (!caso.cuentas) {
      for (int celda : {0, 13, 40})
        EXPECT_EQ(0, PrefNoCumplidas(fila, g.CodigoPref, celda, 'p')) << caso.codigo;
    }
  }
}

TEST_F(CacheRejillasTest, LinesOutsideTheConnectionDoNotRebuildIt) {
  LineaAsig& l = Lineas[linea];
  l.NCON = 7;
  EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l)));
  const long antes = RejillasConstruidas();
  Lineas[otra].Cuadricula[2] = 'z';  // not in connection 7
  EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l)));
  EXPECT_EQ(antes, RejillasConstruidas());
}

// The lines of one connection have the same allowed cells and share them:
// asked through either line, a change of the other line's sources (or of
// the connection's membership, which makes the kept copy longer or shorter)
// is seen, and a line that leaves the connection has its own cells again.
TEST_F(CacheRejillasTest, TheLinesOfAConnectionShareTheirAllowedCells) {
  LineaAsig& l = Lineas[linea];
  LineaAsig& o = Lineas[otra];
  struct Caso {
    const char* cambio;
    std::function<void()> aplica;
  };
  const Caso casos[] = {
      {"the other line's grid", [&] { o.Cuadricula[4] = 'z'; }},
      {"the other line's group's code", [&] { std::strcpy(Grupos[otroGrupo].CodigoPref, "Ax13"); }},
      {"a third line joins", [&] { Lineas[e.linea("FRA", "1A", "ANA", "A1", "1", "1")].NCON = 7; }},
      {"the other line leaves", [&] { o.NCON = SIN_VALOR; }},
  };
  for (const Caso& caso : casos) {
    l.NCON = o.NCON = 7;
    {
      const TramoRejillasFijas sinCambios;
      EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l)));
      const long antes = RejillasConstruidas();
      EXPECT_EQ(Permitidas(o), Kept(CeldasPermitidasLinea(o)));
      EXPECT_EQ(antes, RejillasConstruidas()) << "one connection, one grid";
    }
    caso.aplica();
    EXPECT_EQ(Permitidas(l), Kept(CeldasPermitidasLinea(l))) << caso.cambio;
    EXPECT_EQ(Permitidas(o), Kept(CeldasPermitidasLinea(o))) << caso.cambio;
  }
  EXPECT_NE(Permitidas(l), Permitidas(o)) << "the lines are apart again and differ";
}

}  // namespace
}  // namespace zel::prueba
