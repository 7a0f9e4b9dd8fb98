#include <gtest/gtest.h>

#include <vector>

#include "model/Anillos.h"
#include "model/Combinacion.h"
#include "model/OcupacionBits.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

bool Bit(const uint64_t* bits, int c) { return ((bits[c >> 6] >> (c & 63)) & 1) != 0; }

// The span questions answered cell by cell, as the readers did before.
bool AlgunaCeldaAUna(const uint64_t* bits, int x, int len) {
  for (int c = x; c < x + len; ++c)
    if (c >= 0 && c < CELDAS_SEMANA && Bit(bits, c)) return true;
  return false;
}
int SiguienteCeldaAUna(const uint64_t* bits, int desde, int hasta) {
  for (int c = desde < 0 ? 0 : desde; c < hasta; ++c)
    if (c < CELDAS_SEMANA && Bit(bits, c)) return c;
  return hasta;
}
int CuentaCeldaAUna(const uint64_t* bits, int desde, int hasta) {
  int n = 0;
  for (int c = desde < 0 ? 0 : desde; c < hasta && c < CELDAS_SEMANA; ++c) n += Bit(bits, c);
  return n;
}

// Every span of every start (and past both ends of the week) over rows set
// around the word boundaries, answered as a walk over the cells answers it.
TEST(BitsOcupacion, SpanQuestionsAgreeWithACellByCellWalk) {
  struct Fila {
    const char* nombre;
    std::vector<int> celdas;
  };
  const std::vector<Fila> filas = {
      {"empty", {}},
      {"word edges", {0, 63, 64, 127, 128, 191, 192, 255, 256, 279}},
      {"a run across a word", {60, 61, 62, 63, 64, 65, 66}},
      {"the last cell only", {CELDAS_SEMANA - 1}},
      {"every third cell",
       [] {
         std::vector<int> v;
         for (int c = 0; c < CELDAS_SEMANA; c += 3) v.push_back(c);
         return v;
       }()},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    uint64_t bits[PALABRAS_SEMANA] = {};
    for (int c : f.celdas) bits[c >> 6] |= uint64_t{1} << (c & 63);
    for (int x = -3; x < CELDAS_SEMANA + 3; ++x) {
      for (int len = 0; len <= 70; ++len) {
        ASSERT_EQ(AlgunaCeldaAUna(bits, x, len), AlgunaOcupada(bits, x, len)) << x << "+" << len;
        ASSERT_EQ(SiguienteCeldaAUna(bits, x, x + len), SiguienteOcupada(bits, x, x + len))
            << x << "+" << len;
        ASSERT_EQ(CuentaCeldaAUna(bits, x, x + len), CuentaOcupadas(bits, x, x + len))
            << x << "+" << len;
      }
    }
  }
}

// A school with two groups, two teachers, a room of two uses at once (LAB)
// and a room of one (A1).
struct Escuela : ConstructorEscuela {
  int g1, g2, p1, p2, sala, a1;
  int conexion, suelta, otra;  // rings: 1A/ANA + 1B/LUIS in LAB; 1A/ANA in LAB; LAB alone
  Escuela() {
    asignatura("MAT");
    asignatura("LEN");
    g1 = grupo("1A", "", "", "");
    g2 = grupo("1B", "", "", "");
    p1 = profesor("ANA");
    p2 = profesor("LUIS");
    sala = aulaCapacidad("LAB", '2');
    a1 = aula("A1");
    const int primera = linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
    const int segunda = linea({.asig = "MAT", .grup = "1B", .prof = "LUIS", .aula = "LAB"});
    const int tercera = linea({.asig = "LEN", .grup = "1A", .prof = "ANA", .aula = "LAB"});
    const int cuarta = linea({.asig = "LEN", .aula = "LAB"});
    resuelveLineas();
    conexion = anilloDeLineas({primera, segunda});
    suelta = anillo(tercera, 2);
    otra = anillo(cuarta, 1);
  }
};

const uint64_t* FilaGrupo(int g) { return BitsOcupacion(FilaOcupacion::Grupo, g); }
const uint64_t* FilaProfe(int p) { return BitsOcupacion(FilaOcupacion::Profesor, p); }
const uint64_t* FilaAula(int a) { return BitsOcupacion(FilaOcupacion::Aula, a); }

TEST(BitsOcupacion, InForceOnlyWithTheRingNumbering) {
  Escuela e;
  EXPECT_EQ(nullptr, FilaGrupo(e.g1));
  NumerarAnillos();
  ASSERT_NE(nullptr, FilaGrupo(e.g1));
  EXPECT_EQ(nullptr, FilaGrupo(-1));
  EXPECT_EQ(nullptr, FilaGrupo(CapGrupos));
  OlvidarNumeracionAnillos();
  EXPECT_EQ(nullptr, FilaGrupo(e.g1));
  EXPECT_EQ(nullptr, FilaAula(e.sala));
}

// Built from the grids as they stand: a ring placed before the numbering is
// seen, in the rows of every member, and a room layer above the first counts.
TEST(BitsOcupacion, BuiltFromTheGridsAsTheyStand) {
  Escuela e;
  ASSERT_EQ(1, PonAnillo(e.conexion, 4));
  Aulas[e.a1].Ocupacion[3 * CELDAS_SEMANA + 20] = e.otra;  // a third layer, by hand
  NumerarAnillos();
  for (const uint64_t* fila :
       {FilaGrupo(e.g1), FilaGrupo(e.g2), FilaProfe(e.p1), FilaProfe(e.p2), FilaAula(e.sala)}) {
    ASSERT_NE(nullptr, fila);
    EXPECT_TRUE(Bit(fila, 4));
    EXPECT_TRUE(Bit(fila, 5));  // an hour is two cells
    EXPECT_FALSE(Bit(fila, 6));
    EXPECT_EQ(2, CuentaOcupadas(fila, 0, CELDAS_SEMANA));
  }
  EXPECT_TRUE(Bit(FilaAula(e.a1), 20));
  EXPECT_TRUE(BitsOcupacionAlDia());
}

// Every writer of a run keeps the bits in step: placing, a refused
// placement, moving, taking rings away (room layers moving down) and putting
// them back through a combination, one member taken out, the grids emptied.
// The watch compares all the bits with the grids after each of them.
TEST(BitsOcupacion, TheWritersKeepTheBitsInStep) {
  Escuela e;
  NumerarAnillos();
  const VigilanciaBitsOcupacion vigilancia;

  ASSERT_EQ(1, PonAnillo(e.conexion, 4));  // LAB layer 0 at cell 4
  ASSERT_EQ(1, PonAnillo(e.otra, 4));      // LAB layer 1 at cell 4
  EXPECT_TRUE(Bit(FilaGrupo(e.g2), 4));
  EXPECT_TRUE(Bit(FilaAula(e.sala), 4));
  EXPECT_EQ(0, PonAnillo(e.suelta, 4));                // 1A and ANA are held: refused whole
  EXPECT_FALSE(AlgunaOcupada(FilaGrupo(e.g1), 6, 4));  // nothing of the refused ring
  ASSERT_EQ(1, PonAnillo(e.suelta, 6));  // two pieces of two cells, from cells 6 and 8
  EXPECT_TRUE(Bit(FilaProfe(e.p1), 8));

  // The connection leaves cell 4: LAB keeps the other ring, now on layer 0.
  ASSERT_EQ(4, QuitaAnillo(e.conexion));
  EXPECT_FALSE(Bit(FilaGrupo(e.g1), 4));
  EXPECT_FALSE(Bit(FilaProfe(e.p2), 4));
  EXPECT_TRUE(Bit(FilaAula(e.sala), 4));
  EXPECT_EQ(e.otra, Aulas[e.sala].Ocupacion[4]);
  ASSERT_EQ(1, PonAnillo(e.conexion, 10));
  EXPECT_TRUE(Bit(FilaGrupo(e.g1), 10));

  // A combination takes both away and puts them at new cells.
  Combinacion& comb = TablaCombinaciones[COMBINACION_EN_CURSO];
  comb.Movimientos[0] = {e.otra, 14, 4};
  comb.Movimientos[1] = {e.conexion, 16, 10};
  comb.NumMovimientos = 2;
  AplicaCombinacion(COMBINACION_EN_CURSO);
  EXPECT_FALSE(Bit(FilaAula(e.sala), 4));
  EXPECT_FALSE(Bit(FilaGrupo(e.g1), 10));
  EXPECT_TRUE(Bit(FilaAula(e.sala), 14));
  EXPECT_TRUE(Bit(FilaProfe(e.p2), 16));

  // One member of the two-piece ring taken out alone frees the cells of its
  // whole ring, over the whole week.
  QuitaSesionOcupacion(SesionesHorario[e.suelta + 1], e.suelta + 1, -1);
  EXPECT_FALSE(AlgunaOcupada(FilaGrupo(e.g1), 6, 4));
  EXPECT_FALSE(AlgunaOcupada(FilaProfe(e.p1), 6, 4));
  EXPECT_TRUE(Bit(FilaGrupo(e.g1), 16));

  LimpiaOcupacion();
  EXPECT_FALSE(AlgunaOcupada(FilaGrupo(e.g1), 0, CELDAS_SEMANA));
  EXPECT_FALSE(AlgunaOcupada(FilaAula(e.sala), 0, CELDAS_SEMANA));

  EXPECT_GE(vigilancia.comparadas(), 10);
  EXPECT_EQ(0, vigilancia.distintas());
  EXPECT_TRUE(BitsOcupacionAlDia());
}

// The check is not blind: a cell written behind the writers' back, in a
// group row or in a room layer, shows as a difference until the row is
// taken again from its grid.
TEST(BitsOcupacion, TheCheckSeesACellWrittenBehindTheWritersBack) {
  struct Caso {
    const char* nombre;
    FilaOcupacion clase;
    int celdaRejilla;
  };
  for (const Caso& caso : {Caso{"group", FilaOcupacion::Grupo, 30},
                           Caso{"room, second layer", FilaOcupacion::Aula, CELDAS_SEMANA + 30}}) {
    SCOPED_TRACE(caso.nombre);
    Escuela e;
    NumerarAnillos();
    const int id = caso.clase == FilaOcupacion::Grupo ? e.g2 : e.sala;
    int32_t* rejilla =
        caso.clase == FilaOcupacion::Grupo ? Grupos[id].Ocupacion : Aulas[id].Ocupacion;
    rejilla[caso.celdaRejilla] = e.otra;
    EXPECT_FALSE(BitsOcupacionAlDia());
    RehacerCeldaOcupacion(caso.clase, id, 30);
    EXPECT_TRUE(BitsOcupacionAlDia());
    rejilla[caso.celdaRejilla] = -1;
    EXPECT_FALSE(BitsOcupacionAlDia());
    RehacerFilaOcupacion(caso.clase, id);
    EXPECT_TRUE(BitsOcupacionAlDia());
  }
}

}  // namespace
