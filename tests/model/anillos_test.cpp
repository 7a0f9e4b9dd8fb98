/*
 * Checks how rings of linked sessions are placed in and taken out of the weekly occupancy grids of
 * groups, teachers and rooms, and how rings are walked, compared and tested for alternate days.
 * Tests first build a small school, add lines, resolve them and only then make rings, since a
 * ring's sessions get their entities from the resolved lines. PonAnillo and QuitaAnillo then
 * change two things that must agree: the start cell in each session and the session indices
 * written in the grids. All of this is global state, so the tests read results straight from
 * Grupos, Profes, Aulas and SesionesHorario. In a grid or a session's Celda, -1 means free or
 * unplaced.
 */
#include "model/Anillos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "model/AnillosRecorrido.h"
#include "model/Claves.h"
#include "model/Combinacion.h"
#include "tests/support/ConstructorEscuela.h"

using namespace zel;

namespace {

int CeldaGrupo(int g, int c) { return Grupos[g].Ocupacion[c]; }
int CeldaProfe(int p, int c) { return Profes[p].Ocupacion[c]; }
// A room's grid is one flat array with a whole week per layer, so the same cell in the next layer
// lies CELDAS_SEMANA further on. Groups and teachers have a single layer and need no such offset.
int CeldaAula(int a, int capa, int c) { return Aulas[a].Ocupacion[capa * CELDAS_SEMANA + c]; }

// A school with two groups, two teachers and one room of the given capacity.
struct Escuela : ConstructorEscuela {
  // Indices into the global tables, valid while this school is the one loaded.
  int g1, g2, p1, p2, sala;
  // Each hour takes two cells, so the default school has 5 * 6 * 2 = 60 cells a week, and day d
  // starts at cell 12 * d. The default capacity '.' lets one ring at a time into the room.
  explicit Escuela(char capacidadAula = '.', int dias = 5, int horas = 6)
      : ConstructorEscuela(dias, horas) {
    // MAT is created first and so has index 0, which the AsignaProfEnlace test writes by hand as
    // IdAsig.
    asignatura("MAT");
    asignatura("LEN");
    g1 = grupo("1A", "", "", "");
    g2 = grupo("1B", "", "", "");
    p1 = profesor("ANA");
    p2 = profesor("LUIS");
    sala = aulaCapacidad("LAB", capacidadAula);
  }
};

// Each one-hour piece covers two cells: starting at 10, the first takes 10 and 11 and the second
// 12 and 13. Cells 9 and 14 are checked to catch a span that is one cell too wide.
TEST(PonAnillo, PiecesOfARingTakeTheirUnitsFromTheStart) {
  Escuela e('.', 5, 8);  // a day is cells 0..15
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  e.resuelveLineas();
  const int s = e.anillo(l, 2);

  EXPECT_EQ(PonAnillo(s, 10), 1);
  EXPECT_EQ(SesionesHorario[s].Celda, 10);
  EXPECT_EQ(SesionesHorario[s + 1].Celda, 12);
  for (int c = 10; c < 14; ++c) {
    // The pieces are separate sessions with their own indices, so the cell is tested for
    // membership of the ring and not for the value s.
    EXPECT_TRUE(MismoAnillo(CeldaGrupo(e.g1, c), s)) << c;
    EXPECT_TRUE(MismoAnillo(CeldaProfe(e.p1, c), s)) << c;
    EXPECT_TRUE(MismoAnillo(CeldaAula(e.sala, 0, c), s)) << c;
  }
  EXPECT_EQ(CeldaGrupo(e.g1, 9), -1);
  EXPECT_EQ(CeldaGrupo(e.g1, 14), -1);
  EXPECT_EQ(SolucionModificada, 1);
}

// Three pieces from cell 10 would need cells 10 to 15, but the day ends at 11. The ring is still
// accepted and all its pieces get a start cell, 12 and 14 included, yet the group's row is filled
// only at 10 and 11. A piece's Celda therefore does not prove that the grids hold it.
TEST(PonAnillo, NeverSpillsOverMidnight) {
  Escuela e;  // 6 hours: a day is cells 0..11
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
  e.resuelveLineas();
  const int s = e.anillo(l, 3);

  ASSERT_EQ(PonAnillo(s, 10), 1);
  EXPECT_EQ(SesionesHorario[s].Celda, 10);
  EXPECT_EQ(SesionesHorario[s + 1].Celda, 12);
  EXPECT_EQ(SesionesHorario[s + 2].Celda, 14);
  EXPECT_EQ(CeldaGrupo(e.g1, 10), s);
  EXPECT_EQ(CeldaGrupo(e.g1, 11), s);
  for (int c = 12; c < 16; ++c) EXPECT_EQ(CeldaGrupo(e.g1, c), -1) << c;
}

TEST(PonAnillo, StartOutsideTheWeekLeavesTheRingUnplaced) {
  Escuela e;
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  // The week has cells 0 to 59, so 60 is the first start past its end; -2 and 500 try a negative
  // start and one far outside.
  for (int inicio : {-2, 60, 500}) {
    EXPECT_EQ(PonAnillo(s, inicio), 0) << inicio;
    EXPECT_EQ(SesionesHorario[s].Celda, -1) << inicio;
  }
}

// A ring is placed whole or not at all: whichever member finds a cell held
// by another ring, the whole ring stays out and the other ring keeps its cells.
TEST(PonAnillo, AHeldCellOfAnyMemberKeepsTheWholeRingOut) {
  struct Caso {
    const char* nombre;
    // Names only the entity under test, so a refusal can have no other cause than that one shared
    // group, teacher or room.
    DatosLinea ocupante;  // placed first, at the ring's cell
  };
  const std::vector<Caso> casos = {
      {"group of the first member", {.asig = "LEN", .grup = "1A"}},
      {"teacher of the first member", {.asig = "LEN", .prof = "ANA"}},
      {"group of a later member", {.asig = "LEN", .grup = "1B"}},
      {"teacher of a later member", {.asig = "LEN", .prof = "LUIS"}},
      {"room of a later member", {.asig = "LEN", .aula = "LAB"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Escuela e;
    // One column of a connection: 1A/ANA first, then 1B/LUIS in room LAB.
    const int primera = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
    const int segunda = e.linea({.asig = "MAT", .grup = "1B", .prof = "LUIS", .aula = "LAB"});
    const int otra = e.linea(caso.ocupante);
    e.resuelveLineas();
    const int anillo = e.anilloDeLineas({primera, segunda});
    const int ocupante = e.anillo(otra, 1);
    // The checks below take anillo and anillo + 1 as the two members, which holds only if the
    // ring's representative is its first session.
    ASSERT_EQ(SesionDeAnillo(anillo), anillo);
    ASSERT_EQ(PonAnillo(ocupante, 4), 1);
    // The snapshot is taken after the occupant is placed and covers all five rows at the cell, so
    // a partial placement of the first member shows even when it is the second that is refused.
    std::vector<int> antes;
    for (int ent : {e.g1, e.g2}) antes.push_back(CeldaGrupo(ent, 4));
    for (int ent : {e.p1, e.p2}) antes.push_back(CeldaProfe(ent, 4));
    antes.push_back(CeldaAula(e.sala, 0, 4));

    EXPECT_EQ(PonAnillo(anillo, 4), 0);
    EXPECT_EQ(SesionesHorario[anillo].Celda, -1);
    EXPECT_EQ(SesionesHorario[anillo + 1].Celda, -1);
    std::vector<int> despues;
    for (int ent : {e.g1, e.g2}) despues.push_back(CeldaGrupo(ent, 4));
    for (int ent : {e.p1, e.p2}) despues.push_back(CeldaProfe(ent, 4));
    despues.push_back(CeldaAula(e.sala, 0, 4));
    EXPECT_EQ(despues, antes);  // the other ring keeps its cells, nothing else is held
    EXPECT_EQ(SesionesHorario[ocupante].Celda, 4);
  }
}

// Rings are placed one after another in the same cell until the room is full. With '3', rings 0, 1
// and 2 go to layers 0, 1 and 2 and ring 3 is refused; with 'z' even the first one is.
TEST(PonAnillo, RoomLayersFollowTheRoomCapacity) {
  struct Caso {
    char capacidad;
    int caben;
  };
  for (const Caso& caso : std::vector<Caso>{{'.', 1}, {'2', 2}, {'3', 3}, {'z', 0}}) {
    SCOPED_TRACE(caso.capacidad);
    Escuela e(caso.capacidad);
    std::vector<int> anillos;
    for (int k = 0; k < 4; ++k) {
      // Each ring gets its own group and teacher, so the room is the only thing the four can
      // compete for.
      const std::string grupo = "G" + std::to_string(k);
      const std::string profe = "P" + std::to_string(k);
      e.grupo(grupo.c_str(), "", "", "");
      e.profesor(profe.c_str());
      const int l =
          e.linea({.asig = "MAT", .grup = grupo.c_str(), .prof = profe.c_str(), .aula = "LAB"});
      // Run again for each new line, because the ring made just below needs that line's names
      // already turned into indices.
      e.resuelveLineas();
      anillos.push_back(e.anillo(l, 1));
    }
    for (int k = 0; k < 4; ++k) {
      const bool cabe = k < caso.caben;
      EXPECT_EQ(PonAnillo(anillos[k], 4), cabe ? 1 : 0) << k;
      EXPECT_EQ(SesionesHorario[anillos[k]].Celda, cabe ? 4 : -1) << k;
      if (cabe) {
        EXPECT_EQ(CeldaAula(e.sala, k, 4), anillos[k]);
      }
    }
    // Layer caben is the first one past the capacity, so for 'z' this checks that layer 0 itself
    // stayed empty.
    EXPECT_EQ(CeldaAula(e.sala, caso.caben, 4), -1);
  }
}

// Rings in the same cell fill the layers from 0 up without gaps. Taking out a1 from layer 0 moves
// a2 from layer 1 to 0 and a3 from 2 to 1, and leaves layer 2 free. QuitaAnillo returns the cell
// the ring was in, here 6.
TEST(QuitaAnillo, RoomLayersMoveDownAndStayPacked) {
  Escuela e('3');
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  const int l2 = e.linea({.asig = "LEN", .grup = "1B", .prof = "LUIS", .aula = "LAB"});
  const int l3 = e.linea({.asig = "LEN", .aula = "LAB"});
  e.resuelveLineas();
  const int a1 = e.anillo(l1, 1);
  const int a2 = e.anillo(l2, 1);
  const int a3 = e.anillo(l3, 1);
  for (int a : {a1, a2, a3}) ASSERT_EQ(PonAnillo(a, 6), 1);

  EXPECT_EQ(QuitaAnillo(a1), 6);
  EXPECT_EQ(CeldaAula(e.sala, 0, 6), a2);
  EXPECT_EQ(CeldaAula(e.sala, 1, 6), a3);
  EXPECT_EQ(CeldaAula(e.sala, 2, 6), -1);
  EXPECT_EQ(CeldaGrupo(e.g1, 6), -1);
  EXPECT_EQ(CeldaProfe(e.p1, 6), -1);
  EXPECT_EQ(SesionesHorario[a1].Celda, -1);

  // A freed layer can be taken again, on top of the packed ones.
  EXPECT_EQ(PonAnillo(a1, 6), 1);
  EXPECT_EQ(CeldaAula(e.sala, 2, 6), a1);
}

// A reassignment to a room deleted since is skipped when placing; removing
// the ring must still free the room it really took.
TEST(QuitaAnillo, FreesTheGridsThePlacementTook) {
  Escuela e;
  const int borrada = e.aula("OLD");
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  SesionesHorario[s].AulaReasig = borrada;
  // With its ID gone the reassigned room no longer counts, so the placement falls back to the
  // line's own room LAB, as the check on layer 0 confirms.
  Aulas[borrada].ID = SIN_VALOR;
  ASSERT_EQ(PonAnillo(s, 8), 1);
  ASSERT_EQ(CeldaAula(e.sala, 0, 8), s);
  EXPECT_EQ(QuitaAnillo(s), 8);
  EXPECT_EQ(CeldaAula(e.sala, 0, 8), -1);
  EXPECT_EQ(CeldaGrupo(e.g1, 8), -1);
}

// Everything a removal may write: every grid (a room's with all its layers)
// and every session's cell.
struct Foto {
  std::vector<std::vector<int32_t>> filas;
  std::vector<int32_t> celdas;

  static Foto Toma() {
    Foto f;
    // The row length is passed in because all three tables share one type, while only a room uses
    // more than the first week of its Ocupacion.
    auto toma = [&f](const HorarioEntidad* entidades, int cuenta, int tam) {
      for (int k = 0; k < cuenta; ++k)
        f.filas.emplace_back(entidades[k].Ocupacion, entidades[k].Ocupacion + tam);
    };
    toma(Grupos, NumGrupos, CELDAS_SEMANA);
    toma(Profes, NumProfes, CELDAS_SEMANA);
    toma(Aulas, NumAulas, CAPAS_AULA * CELDAS_SEMANA);
    for (int i = 0; i <= UltimaSesion; ++i) f.celdas.push_back(SesionesHorario[i].Celda);
    return f;
  }
  void Pon() const {
    std::size_t fila = 0;
    // The row counter runs on across the three calls, so they must keep the order in which Toma
    // stored the rows.
    auto pon = [&](HorarioEntidad* entidades, int cuenta) {
      for (int k = 0; k < cuenta; ++k, ++fila)
        std::copy(filas[fila].begin(), filas[fila].end(), entidades[k].Ocupacion);
    };
    pon(Grupos, NumGrupos);
    pon(Profes, NumProfes);
    pon(Aulas, NumAulas);
    for (int i = 0; i <= UltimaSesion; ++i) SesionesHorario[i].Celda = celdas[i];
  }
  // Searches the grids alone, not the session cells, for a session index.
  bool Contiene(int32_t v) const {
    for (const auto& fila : filas)
      if (std::find(fila.begin(), fila.end(), v) != fila.end()) return true;
    return false;
  }
  bool operator==(const Foto&) const = default;
};

// The removal every member at a time, each over the whole week of its rows.
int QuitaMiembroAMiembro(int a) {
  int resultado = -1;
  RecorreAnillo(a, [&](int i) {
    // Returning true from the callback keeps the walk going to the next member.
    Sesion& m = SesionesHorario[i];
    if (EsMiembroReal(m)) resultado = QuitaSesionOcupacion(m, i, resultado);
    return true;
  });
  return resultado;
}

// Taking a ring away frees only the cells its members' spans cover, and a ring
// of one session compares occupants with it alone: the grids must come out
// as the removal over the whole week of every row leaves them, whatever the
// ring's shape and wherever in a room's layers it sits.
TEST(QuitaAnillo, LeavesTheGridsAsTheWholeWeekRemoval) {
  Escuela e('3', 5, 8);
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  const int l2 = e.linea({.asig = "LEN", .grup = "1B", .prof = "LUIS", .aula = "LAB"});
  const int l3 = e.linea({.asig = "LEN", .aula = "LAB"});
  e.resuelveLineas();
  const int abajo = e.anillo(l1, 1);
  const int medio = e.anillo(l2, 1);
  const int arriba = e.anillo(l3, 1);
  const int piezas = e.anillo(l1, 2);
  // SIN_VALOR puts a filler in the middle, so the real members are conexion and conexion + 2.
  const int conexion = e.anilloDeLineas({l2, SIN_VALOR, l3});
  const int sinPoner = e.anillo(l2, 1);
  const int largo = e.anillo(l3, 3);
  // One unit is two cells: with the ring placed at 40, the member of l2 starts at 40 and this one
  // at 42.
  SesionesHorario[conexion + 2].Desplazamiento = 1;  // a member a unit later
  // Done once all rings exist and the offset is set, so the numbering describes the final rings.
  NumerarAnillos();
  for (int a : {abajo, medio, arriba}) ASSERT_EQ(PonAnillo(a, 6), 1);
  ASSERT_EQ(PonAnillo(piezas, 20), 1);
  ASSERT_EQ(PonAnillo(conexion, 40), 1);
  // With 8 hours, day 3 covers cells 48 to 63. The pieces start at 60, 62 and 64, so the last one
  // falls past the end of the day.
  ASSERT_EQ(PonAnillo(largo, 60), 1);
  const Foto base = Foto::Toma();

  struct Caso {
    const char* nombre;
    int anillo;
    bool hueco;  // a free layer below the ring's in the room's column at cell 6
  };
  const std::vector<Caso> casos = {{"lowest layer", abajo, false},
                                   {"middle layer", medio, false},
                                   {"top layer", arriba, false},
                                   {"pieces of one session", piezas, false},
                                   {"members at two offsets", conexion, false},
                                   {"a piece other than the first", piezas + 1, false},
                                   {"a member other than the first", conexion + 2, false},
                                   {"unplaced", sinPoner, false},
                                   {"across a free layer", arriba, true},
                                   {"below a free layer", abajo, true},
                                   {"three pieces", largo, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    base.Pon();
    // Breaks the packing on purpose by emptying layer 1, where medio sat, while layers 0 and 2
    // stay taken. Only cell 6 is emptied; cell 7 keeps all three layers.
    if (caso.hueco) Aulas[e.sala].Ocupacion[1 * CELDAS_SEMANA + 6] = -1;
    const Foto antes = Foto::Toma();
    // The reference removal runs first and its outcome is saved, then the grids are put back so
    // that QuitaAnillo starts from the same state. Both the returned cell and the full picture
    // must match.
    const int esperado = QuitaMiembroAMiembro(caso.anillo);
    const Foto despues = Foto::Toma();
    antes.Pon();
    EXPECT_EQ(QuitaAnillo(caso.anillo), esperado);
    EXPECT_TRUE(Foto::Toma() == despues);
    // The unplaced ring has nothing to free, so before and after are equal for it. For the others
    // the state must change and no member's index may remain in a grid, which rules out both
    // removals doing nothing alike.
    if (caso.anillo != sinPoner) {
      EXPECT_FALSE(despues == antes);
      RecorreAnillo(caso.anillo, [&](int i) {
        EXPECT_FALSE(despues.Contiene(i)) << i;
        return true;
      });
    }
  }
  // Ends the numbering started above, now that its rings are finished with.
  OlvidarNumeracionAnillos();
}

// Rings of several members taken away and put back many times over, at
// cells that change: each removal lists the ring's cells afresh.
TEST(QuitaAnillo, RingsOfSeveralMembersLeaveNoCellBehindTimeAfterTime) {
  Escuela e('2', 5, 8);
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  const int l2 = e.linea({.asig = "LEN", .grup = "1B", .prof = "LUIS", .aula = "LAB"});
  e.resuelveLineas();
  const int piezas = e.anillo(l1, 2);
  const int conexion = e.anilloDeLineas({l2, l1});
  SesionesHorario[conexion + 1].Desplazamiento = 2;
  NumerarAnillos();
  const Foto vacia = Foto::Toma();
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    const int a = vuelta % 2 == 0 ? piezas : conexion;
    // Steps of 7 modulo 60 give both even and odd starts and spread them over several days.
    const int inicio = (vuelta * 7) % 60;
    // A refused start needs no removal, so the round is skipped.
    if (PonAnillo(a, inicio) != 1) continue;
    // The cell returned need not be that of the earliest member, so it is only required not to lie
    // before the start.
    EXPECT_GE(QuitaAnillo(a), inicio) << vuelta;
    ASSERT_TRUE(Foto::Toma() == vacia) << vuelta;
  }
  OlvidarNumeracionAnillos();
}

// Both rings come from the same line and share its group and teacher. Clearing rows by entity
// instead of by ring would wipe the cells of the placed one.
TEST(QuitaAnillo, UnplacedRingReturnsMinusOneAndClearsNothing) {
  Escuela e;
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
  e.resuelveLineas();
  const int puesto = e.anillo(l1, 1);
  const int libre = e.anillo(l1, 2);
  ASSERT_EQ(PonAnillo(puesto, 0), 1);
  EXPECT_EQ(QuitaAnillo(libre), -1);
  EXPECT_EQ(CeldaGrupo(e.g1, 0), puesto);
  EXPECT_EQ(CeldaProfe(e.p1, 1), puesto);
}

TEST(Anillos, RingWalksAndRepresentative) {
  Escuela e;
  const int l1 = e.linea({.asig = "MAT", .grup = "1A"});
  const int l2 = e.linea({.asig = "LEN", .grup = "1B"});
  e.resuelveLineas();
  const int a = e.anilloDeLineas({SIN_VALOR, l1, l2});  // a filler first
  const int solo = e.anillo(l1, 1);
  SesionesHorario[a + 1].Desplazamiento = 1;

  // Membership is found by following Siguiente, here a to a + 1 to a + 2 and back to a. An index
  // of -1 belongs to no ring.
  EXPECT_EQ(MismoAnillo(a, a + 2), 1);
  EXPECT_EQ(MismoAnillo(a, solo), 0);
  EXPECT_EQ(MismoAnillo(-1, a), 0);
  EXPECT_EQ(SesionDeAnillo(a), a + 2);  // smallest offset among real members
  // The last session is relative to the argument: it is the member whose link leads back to it.
  // From a that is a + 2, and from a + 2 it is a + 1.
  EXPECT_EQ(UltimaSesionAnillo(a), a + 2);
  EXPECT_EQ(UltimaSesionAnillo(a + 2), a + 1);

  // A broken link (as from a damaged document) ends the walk.
  SesionesHorario[a + 2].Siguiente = 99999;
  // From a + 1 the walk reaches a + 2 and stops at the bad link before it gets to a, so the answer
  // is no instead of an endless loop or a read outside the table.
  EXPECT_EQ(MismoAnillo(a + 1, a), 0);
}

TEST(Anillos, RingsEqualAtCell) {
  Escuela e;
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
  const int l2 = e.linea({.asig = "LEN", .grup = "1B", .prof = "LUIS"});
  e.resuelveLineas();
  const int a = e.anilloDeLineas({l1, l2});
  const int b = e.anilloDeLineas({l2, l1});
  const int c = e.anilloDeLineas({l1, l1, l2});
  // Cells are set by hand without filling the grids, because the comparison is about the sessions.
  // It also lets b and c, which share groups and teachers, sit in the same cell.
  SesionesHorario[a].Celda = SesionesHorario[a + 1].Celda = 0;
  SesionesHorario[b].Celda = SesionesHorario[b + 1].Celda = 8;
  for (int k = 0; k < 3; ++k) SesionesHorario[c + k].Celda = 8;

  // Member order does not count: l1, l2 equals l2, l1.
  EXPECT_EQ(AnillosIgualesEnCelda(a, b, 0, 8), 1);
  EXPECT_EQ(AnillosIgualesEnCelda(a, c, 0, 8), 0);  // same lines, more members
  EXPECT_EQ(AnillosIgualesEnCelda(a, b, 0, -1), 0);
  EXPECT_EQ(AnillosIgualesEnCeldaEntidad(a, b, 0, 8, Profes, e.p1), 1);
  SesionesHorario[b + 1].ProfReasig = e.p2;  // l1 in b now taught by LUIS
  // Seen from 1A the rings now differ, as l1 has ANA in one and LUIS in the other. Seen from 1B
  // they still match, since its line l2 is the same in both.
  EXPECT_EQ(AnillosIgualesEnCeldaEntidad(a, b, 0, 8, Grupos, e.g1), 0);
  EXPECT_EQ(AnillosIgualesEnCeldaSinAula(a, b, 0, 8, Grupos, e.g2), 1);
}

// Five days; the line's subject has three sessions a week.
TEST(CompruebaDiasAlternos, DaysNextToTheSameSubject) {
  struct Caso {
    const char* nombre;
    bool alternancia;
    char tipo;
    int nivel;
    std::vector<int> diasPuestos;  // days holding another session of the subject
    // A value of 0 or -1 marks a day that is turned down. At level 2 one taken neighbour is
    // enough, so with day 2 taken, days 1 and 3 give 0. At level 1 it takes two: day 2 gives 0
    // when days 0 and 1 are taken, or days 1 and 3, while a single neighbour still gives 1. With
    // alternation, three sessions in five days fit only on days 0, 2 and 4, so days 1 and 3 are
    // refused with nothing placed yet.
    std::vector<int> esperado;     // result for days 0..4
  };
  const std::vector<Caso> casos = {
      {"alternation, 5 - 3 = 2 on an odd week", true, ' ', 0, {}, {0, -1, 0, -1, 0}},
      {"type G never applies", true, 'G', 2, {2}, {3, 3, 3, 3, 3}},
      {"level 0 without alternation", false, ' ', 0, {2}, {3, 3, 3, 3, 3}},
      {"level 2: a neighbour day taken", false, ' ', 2, {2}, {3, 0, 3, 0, 3}},
      {"level 1: two days on one side", false, ' ', 1, {0, 1}, {1, 1, 0, 1, 1}},
      {"level 1: both sides", false, ' ', 1, {1, 3}, {1, 1, 0, 1, 1}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Escuela e;
    const int l = e.linea({.asig = "MAT",
                           .grup = "1A",
                           .prof = "ANA",
                           .nhoras = "3",
                           .sesi = "111",
                           .tipo = caso.tipo});
    // Copies four characters and no terminator, so the rest of the field keeps what the line left
    // there.
    if (caso.alternancia) std::memcpy(Lineas[l].CodigoPref, "T@@@", 4);
    ASSERT_EQ(AsignaClav(), 1);
    ASSERT_EQ(InfoLineas[l].SesionesSemana, 3);
    const int probada = e.anillo(l, 1);
    // Sessions already placed take the first hour of their day, cells 0 and 1.
    for (int dia : caso.diasPuestos) ASSERT_EQ(PonAnillo(e.anillo(l, 1), dia * 12), 1);
    for (int dia = 0; dia < 5; ++dia) {
      // Asks about the second hour, cell 2 of the day, which is free even on a taken day. The
      // answer thus depends on the days and not on an occupied cell.
      EXPECT_EQ(CompruebaDiasAlternos(SesionesHorario[probada], dia * 12 + 2,
                                      static_cast<uint8_t>(caso.nivel)),
                caso.esperado[dia])
          << "day " << dia;
    }
  }
}

// An alternating line of two sessions a week on five days: the days next to
// a placed session are refused (-1) at every level, level 0 included.
TEST(CompruebaDiasAlternos, AnAlternatingLineIsCheckedAtLevelZero) {
  Escuela e;
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .nhoras = "2", .sesi = "11"});
  std::memcpy(Lineas[l].CodigoPref, "T@@@", 4);
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(InfoLineas[l].SesionesSemana, 2);
  const int probada = e.anillo(l, 1);
  // Day 2 starts at cell 24, so days 1 and 3 are the neighbours that must be refused.
  ASSERT_EQ(PonAnillo(e.anillo(l, 1), 2 * 12), 1);
  const int esperado[5] = {2, -1, 2, -1, 2};
  for (int nivel : {0, 2}) {
    for (int dia = 0; dia < 5; ++dia) {
      EXPECT_EQ(CompruebaDiasAlternos(SesionesHorario[probada], dia * 12 + 2,
                                      static_cast<uint8_t>(nivel)),
                esperado[dia])
          << "level " << nivel << ", day " << dia;
    }
  }
}

// The row the alternate-days test reads: that of the first field naming an
// entity, reassigned group, own group, then the teachers, then the rooms;
// none past the capacity or with no field naming one.
TEST(OcupacionParaAlternancia, TheFirstFieldNamingAnEntityPicksTheRow) {
  Escuela e;
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  e.resuelveLineas();
  const Sesion base = SesionesHorario[e.anillo(l, 1)];
  const struct {
    const char* nombre;
    // Pairs of a session field and its new value, applied in turn to a fresh copy of the base
    // session. An empty list leaves the session as the line made it.
    std::vector<std::pair<int32_t Sesion::*, int32_t>> campos;
    const int32_t* fila;
  } casos[] = {
      {"own group", {}, Grupos[e.g1].Ocupacion},
      {"reassigned group first", {{&Sesion::GrupoReasig, e.g2}}, Grupos[e.g2].Ocupacion},
      {"no group: own teacher", {{&Sesion::Grupo, SIN_VALOR}}, Profes[e.p1].Ocupacion},
      {"undetermined group: reassigned teacher",
       {{&Sesion::Grupo, INDETERMINADO}, {&Sesion::ProfReasig, e.p2}},
       Profes[e.p2].Ocupacion},
      {"chosen teacher",
       {{&Sesion::Grupo, SIN_VALOR}, {&Sesion::Prof, INDETERMINADO}, {&Sesion::ProfElegido, e.p2}},
       Profes[e.p2].Ocupacion},
      {"no group nor teacher: own room",
       {{&Sesion::Grupo, SIN_VALOR}, {&Sesion::Prof, SIN_VALOR}},
       Aulas[e.sala].Ocupacion},
      {"chosen room",
       {{&Sesion::Grupo, SIN_VALOR},
        {&Sesion::Prof, SIN_VALOR},
        {&Sesion::Aula, INDETERMINADO},
        {&Sesion::AulaElegida, e.sala}},
       Aulas[e.sala].Ocupacion},
      {"a group past the capacity: none", {{&Sesion::GrupoReasig, CapGrupos}}, nullptr},
      {"no field names one",
       {{&Sesion::Grupo, SIN_VALOR}, {&Sesion::Prof, SIN_VALOR}, {&Sesion::Aula, SIN_VALOR}},
       nullptr},
  };
  // Compares row addresses, not contents. In the case past the capacity the session still has a
  // teacher and a room, yet the result is null: the first field naming an entity decides and later
  // ones are not tried.
  for (const auto& caso : casos) {
    Sesion s = base;
    for (const auto& [campo, valor] : caso.campos) s.*campo = valor;
    EXPECT_EQ(OcupacionParaAlternancia(s), caso.fila) << caso.nombre;
  }
  // If two entities shared one row, the address checks above could not tell them apart.
  EXPECT_NE(Grupos[e.g1].Ocupacion, Grupos[e.g2].Ocupacion);
  EXPECT_NE(Profes[e.p1].Ocupacion, Profes[e.p2].Ocupacion);
}

TEST(AsignaProfEnlace, CountsEachLineOncePerChosenTeacher) {
  Escuela e;
  // Gives 1A the same level and course as the hand-made AsigProfs row, so that the row applies to
  // this line's group.
  Grupos[e.g1].NIVEL[0] = 'E';
  std::strcpy(Grupos[e.g1].CURSO, "1");
  AsigProfs[0].ID = 0;
  AsigProfs[0].IdAsig = 0;  // MAT
  std::strcpy(AsigProfs[0].NIVEL, "E");
  std::strcpy(AsigProfs[0].CURSO, "1");
  // ANA is deliberately in column 1, so a count that always went to the first column would be
  // noticed.
  AsigProfs[0].IdsProf[0] = e.p2;
  AsigProfs[0].IdsProf[1] = e.p1;
  NumAsigProf = 1;
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "*"});
  e.resuelveLineas();
  // The teacher "*" resolves to INDETERMINADO, which leaves the choice to each session's
  // ProfElegido.
  ASSERT_EQ(Lineas[l].IdProf, INDETERMINADO);
  const int s1 = e.anillo(l, 1);
  const int s2 = e.anillo(l, 1);
  for (int s : {s1, s2}) {
    SesionesHorario[s].ProfElegido = e.p1;
    SesionesHorario[s].Celda = 0;
  }
  AsignaProfEnlace(s1);
  AsignaProfEnlace(s2);
  EXPECT_EQ(SesionesHorario[s1].IndiceAsigProf, 0);
  EXPECT_EQ(SesionesHorario[s2].IndiceAsigProf, 0);
  // Two sessions of one line with the same chosen teacher add a single use.
  EXPECT_EQ(AsigProfs[0].UsosProf[1], 1);
  EXPECT_EQ(AsigProfs[0].UsosProf[0], 0);
}

// Both rings belong to group 1A, so b cannot enter cell 0 until a has left it. Placing and
// removing move by move, in table order, would fail on the first.
TEST(AplicaCombinacion, RemovesThenPlacesTheMovedRings) {
  Escuela e;
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
  const int l2 = e.linea({.asig = "LEN", .grup = "1A", .prof = "LUIS"});
  e.resuelveLineas();
  const int a = e.anillo(l1, 1);
  const int b = e.anillo(l2, 1);
  ASSERT_EQ(PonAnillo(a, 0), 1);
  // b goes where a was, a moves on to cell 4: removals come first.
  Combinacion& comb = TablaCombinaciones[COMBINACION_EN_CURSO];
  // A move holds the ring, its target cell and the cell it is in now: b is unplaced, hence -1, and
  // a stands at 0.
  comb.Movimientos[0] = {b, 0, -1};
  comb.Movimientos[1] = {a, 4, 0};
  comb.NumMovimientos = 2;
  AplicaCombinacion(COMBINACION_EN_CURSO);
  EXPECT_EQ(SesionesHorario[a].Celda, 4);
  EXPECT_EQ(SesionesHorario[b].Celda, 0);
  EXPECT_EQ(CeldaGrupo(e.g1, 0), b);
  EXPECT_EQ(CeldaGrupo(e.g1, 4), a);
  // The table's size is the first index outside it.
  AplicaCombinacion(NUM_REGISTROS_COMBINACION);  // outside the table: nothing
  EXPECT_EQ(SesionesHorario[a].Celda, 4);
}

// Both rings take cell 0, the second in the room's layer 1, so clearing only the first layer would
// leave it behind.
TEST(LimpiaOcupacion, EmptiesEveryGridAndLayer) {
  Escuela e('2');
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA", .aula = "LAB"});
  const int l2 = e.linea({.asig = "LEN", .grup = "1B", .prof = "LUIS", .aula = "LAB"});
  e.resuelveLineas();
  ASSERT_EQ(PonAnillo(e.anillo(l1, 1), 0), 1);
  ASSERT_EQ(PonAnillo(e.anillo(l2, 1), 0), 1);
  LimpiaOcupacion();
  EXPECT_EQ(CeldaGrupo(e.g1, 0), -1);
  EXPECT_EQ(CeldaProfe(e.p2, 0), -1);
  EXPECT_EQ(CeldaAula(e.sala, 0, 0), -1);
  EXPECT_EQ(CeldaAula(e.sala, 1, 0), -1);
}

}  // namespace
