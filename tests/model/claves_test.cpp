/*
 * Exercises AsignaClav, which resolves the texts of each line to indices, fills InfoLineas and
 * arranges the lines of each connection in a matrix. A test builds an Escuela, adds lines, calls
 * AsignaClav and then reads the global tables Lineas, InfoLineas and Conexiones. The call does its
 * work only while ClavesPendientes is set, and it leaves that flag to its callers. Several tests
 * call it twice, since a rebuild keeps some earlier results, such as the column order of an
 * unchanged connection, and must discard others.
 */
#include "model/Claves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Seams.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;

namespace {

// A missing cell is recorded as a failure, yet the caller still gets a valid reference, so the
// test runs on instead of crashing. The spare cell is static and shared: anything written to it
// stays there for later calls. Passing Filas as the row reaches the block row below the members.
CeldaConexion& Celda(int c, int fila, int columna) {
  CeldaConexion* celda = PunteroCeldaConexion(c, fila, columna);
  EXPECT_NE(celda, nullptr) << c << " " << fila << " " << columna;
  static CeldaConexion vacia;
  return celda ? *celda : vacia;
}

// The member list ends at the first negative entry. A connection without a list gives an empty
// vector, because the pointer is tested before each read.
std::vector<int> Miembros(int c) {
  std::vector<int> lista;
  for (int k = 0; Conexiones[c].Miembros && Conexiones[c].Miembros[k] >= 0; ++k) {
    lista.push_back(Conexiones[c].Miembros[k]);
  }
  return lista;
}

// The member rows of a matrix as plain values, to compare two arrangements
// (block numbers are recomputed by every build).
std::vector<std::vector<int>> Volcado(int c) {
  std::vector<std::vector<int>> filas;
  const Conexion& cx = Conexiones[c];
  for (int f = 0; f < cx.Filas; ++f) {
    std::vector<int> fila;
    for (int l = 0; l < cx.Columnas; ++l) {
      // Matriz is one array stored row by row: with 30 columns, row 1 column 2 is entry 32.
      // Volcado leaves out Celda, so an arrangement compares equal whether or not its pieces have
      // been placed.
      const CeldaConexion& celda = cx.Matriz[f * cx.Columnas + l];
      fila.insert(fila.end(),
                  {celda.Linea, celda.Duracion, celda.Pieza, celda.NumPiezas, celda.IdPieza});
    }
    filas.push_back(fila);
  }
  return filas;
}

// Swaps two columns of a matrix, block row included, as the planner's
// distribution panel does.
void CambiaColumnas(int c, int a, int b) {
  Conexion& cx = Conexiones[c];
  // The loop runs to Filas inclusive because the block numbers sit in the row just after the last
  // member row. Leaving them behind would pair a column with the block number of another.
  for (int f = 0; f <= cx.Filas; ++f) {
    std::swap(cx.Matriz[f * cx.Columnas + a], cx.Matriz[f * cx.Columnas + b]);
  }
}

// The tests compare resolved keys with plain numbers that follow the order of these calls: MAT 0,
// LEN 1; 1A 0, 1B 1; ANA 0, LUIS 1, EVA 2; LAB 0, AULA1 1. Reordering them, or inserting one
// before the end, breaks those expectations.
struct Escuela : ConstructorEscuela {
  Escuela() {
    asignatura("MAT");
    asignatura("LEN");
    grupo("1A", "ESO", "1", "");
    grupo("1B", "ESO", "1", "");
    profesor("ANA");
    profesor("LUIS");
    profesor("EVA");
    aula("LAB");
    aula("AULA1");
  }
};

// With the flag at 0 the call returns 1, the same value as a completed run, so the result alone
// does not tell a caller that InfoLineas exists. Here it is still null afterwards.
TEST(AsignaClav, DoesNothingWhileKeysAreNotPending) {
  Escuela e;
  const int l = e.linea({.asig = "MAT", .grup = "1A"});
  ClavesPendientes = 0;
  EXPECT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Lineas[l].IdAsig, SIN_VALOR);
  EXPECT_EQ(InfoLineas, nullptr);
}

TEST(AsignaClav, ResolvesTheTextsOfEveryLine) {
  struct Caso {
    DatosLinea linea;
    int asig, grupo, prof, aula;
  };
  // Texts that are absent or match nothing both give SIN_VALOR. A pattern gives INDETERMINADO even
  // when a single room fits it, as "AU*" fits only AULA1, and so do two room names on one line,
  // although LAB and AULA1 both exist.
  const std::vector<Caso> casos = {
      {{.asig = "MAT", .grup = "1B", .prof = "LUIS", .aula = "AULA1"}, 0, 1, 1, 1},
      {{.asig = "LEN", .prof = "*"}, 1, SIN_VALOR, INDETERMINADO, SIN_VALOR},
      {{.asig = "XX", .grup = "9Z", .aula = "LAB", .aula1 = "AULA1"},
       SIN_VALOR,
       SIN_VALOR,
       SIN_VALOR,
       INDETERMINADO},
      {{.aula = "AU*"}, SIN_VALOR, SIN_VALOR, SIN_VALOR, INDETERMINADO},
  };
  Escuela e;
  for (const Caso& caso : casos) e.linea(caso.linea);
  ASSERT_EQ(AsignaClav(), 1);
  for (int i = 0; i < static_cast<int>(casos.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Lineas[i].IdAsig, casos[i].asig);
    EXPECT_EQ(Lineas[i].IdGrupo, casos[i].grupo);
    EXPECT_EQ(Lineas[i].IdProf, casos[i].prof);
    EXPECT_EQ(Lineas[i].IdAula, casos[i].aula);
  }
  // These flags sum up all the lines: the "*" teacher of the second line raises the first, the
  // rooms of the last two lines raise the second, and the third stays 0 because no line has a
  // flexible connection.
  EXPECT_EQ(UsarProfIndet, 1);
  EXPECT_EQ(UsarAulaIndet, 1);
  EXPECT_EQ(UsarConexFlex, 0);
  EXPECT_EQ(ClavesPendientes, 1);  // the callers own the flag
}

TEST(AsignaClav, SessionInformationOfEachLine) {
  // The literal is split because a hex escape takes in every hex digit that follows it: written as
  // one piece, the final 1 would become part of the escape.
  const std::string mitad =
      "2\xBD"
      "1";
  const std::string veintiocho(28, '1');
  struct Caso {
    std::string sesi, sesicon;
    std::vector<int> sesiones, sesConex;
    int numSesConex, bloques;
  };
  // Durations are in half hours, so "221" gives 4, 4, 2 and two and a half hours give 5. SesConex
  // keeps the brackets and dots as entries, but NumSesConex counts only sessions: "2(11)" has 3 of
  // them in 2 blocks, the bracketed pair being one block, while "1.1" has 2 sessions in 2 blocks.
  const std::vector<Caso> casos = {
      {"221", "", {4, 4, 2}, {}, 0, 0},
      {mitad, "", {5, 2}, {}, 0, 0},
      {"211", "2(11)", {4, 2, 2}, {4, '(', 2, 2, ')'}, 3, 2},
      {"11", "1.1", {2, 2}, {2, '.', 2}, 2, 2},
      // Texts may hold 28 elements; the buffers keep the first 14.
      {veintiocho, veintiocho, std::vector<int>(14, 2), std::vector<int>(14, 2), 14, 14},
  };
  Escuela e;
  MediasHoras = 1;
  for (const Caso& caso : casos) {
    const int l = e.linea({.asig = "MAT", .grup = "1A"});
    // The copy takes exactly the characters of the text and no terminating zero, so the longest
    // case writes 28 bytes and nothing after them.
    std::memcpy(Lineas[l].SESI, caso.sesi.data(), caso.sesi.size());
    std::memcpy(Lineas[l].SESICON, caso.sesicon.data(), caso.sesicon.size());
  }
  AsignaClav();  // creates InfoLineas
  // The marks 100, 101 and so on are set between two runs. The second run recomputes the session
  // fields of each entry but must leave N alone, so it cannot simply recreate or clear the whole
  // entry.
  for (int i = 0; i < NumLineas; ++i) InfoLineas[i].N = 100 + i;
  ClavesPendientes = 1;
  ASSERT_EQ(AsignaClav(), 1);
  for (int i = 0; i < static_cast<int>(casos.size()); ++i) {
    SCOPED_TRACE(i);
    const InfoSesAsig& info = InfoLineas[i];
    const Caso& caso = casos[i];
    EXPECT_EQ(info.N, 100 + i);  // the row number is the data view's
    EXPECT_EQ(info.NumSesiones, static_cast<int>(caso.sesiones.size()));
    for (size_t k = 0; k < caso.sesiones.size(); ++k) EXPECT_EQ(info.Sesiones[k], caso.sesiones[k]);
    // A 0 closes the list. In the longest case it is entry 14, so the buffer needs room for 15
    // values and the cut to 14 sessions must still write the terminator.
    EXPECT_EQ(info.Sesiones[caso.sesiones.size()], 0);
    for (size_t k = 0; k < caso.sesConex.size(); ++k) EXPECT_EQ(info.SesConex[k], caso.sesConex[k]);
    EXPECT_EQ(info.SesConex[caso.sesConex.size()], 0);
    EXPECT_EQ(info.NumSesConex, caso.numSesConex);
    EXPECT_EQ(info.NumBloquesConex, caso.bloques);
  }
}

TEST(AsignaClav, WeeklySessionsOfASubjectAndGroup) {
  Escuela e;
  const int a = e.linea({.asig = "MAT", .grup = "1A", .sesi = "2"});
  const int b = e.linea({.asig = "MAT", .grup = "1A", .sesi = "11"});
  const int otra = e.linea({.asig = "LEN", .grup = "1A", .sesi = "1"});
  // Two lines of one subject and group taught together count their
  // connected sessions once: 1 together + 1 + 1 apart.
  const int c1 = e.linea({.asig = "LEN", .grup = "1B", .sesi = "11", .sesicon = "1", .ncon = 4});
  const int c2 = e.linea({.asig = "LEN", .grup = "1B", .sesi = "11", .sesicon = "1", .ncon = 4});
  ASSERT_EQ(AsignaClav(), 1);
  // Sessions are counted, not hours: "2" is one session and "11" is two, so both MAT lines of 1A
  // show the total of 3. The LEN line of the same group is not added, because the subject differs.
  EXPECT_EQ(InfoLineas[a].SesionesSemana, 3);
  EXPECT_EQ(InfoLineas[b].SesionesSemana, 3);
  EXPECT_EQ(InfoLineas[otra].SesionesSemana, 1);
  EXPECT_EQ(InfoLineas[c1].SesionesSemana, 3);
  EXPECT_EQ(InfoLineas[c2].SesionesSemana, 3);
}

// The row must match the subject and also the level and course of the line's group, here ESO 1 for
// 1A. Row 0 fails on the subject and row 1 on the course alone, which leaves row 2.
TEST(AsignaClav, TeacherSubjectLineOfAnUndeterminedTeacher) {
  Escuela e;
  for (int r = 0; r < 3; ++r) AsigProfs[r].ID = r;
  AsigProfs[0].IdAsig = 1;  // LEN
  std::strcpy(AsigProfs[0].NIVEL, "ESO");
  std::strcpy(AsigProfs[0].CURSO, "1");
  AsigProfs[1].IdAsig = 0;  // MAT, another course
  std::strcpy(AsigProfs[1].NIVEL, "ESO");
  std::strcpy(AsigProfs[1].CURSO, "2");
  AsigProfs[2].IdAsig = 0;
  std::strcpy(AsigProfs[2].NIVEL, "ESO");
  std::strcpy(AsigProfs[2].CURSO, "1");
  NumAsigProf = 3;
  const int indet = e.linea({.asig = "MAT", .grup = "1A", .prof = "*"});
  const int fijo = e.linea({.asig = "MAT", .grup = "1A", .prof = "ANA"});
  const int sinGrupo = e.linea({.asig = "MAT", .prof = "*"});
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(InfoLineas[indet].IndiceAsigProf, 2);
  // No row is looked up for a line with a named teacher, nor for one without a group, since the
  // group is what supplies the level and course.
  EXPECT_EQ(InfoLineas[fijo].IndiceAsigProf, SIN_VALOR);
  EXPECT_EQ(InfoLineas[sinGrupo].IndiceAsigProf, SIN_VALOR);
}

// SESICON 2(11) in hour mode: a two-unit piece, then a group of two units
// that forms a second piece; 1.1 leaves the column of its '.' empty.
TEST(AsignaClav, NormalConnectionMatrixLayout) {
  Escuela e;
  const int a = e.linea(
      {.asig = "MAT", .grup = "1A", .prof = "ANA", .sesi = "211", .sesicon = "2(11)", .ncon = 3});
  const int b = e.linea(
      {.asig = "LEN", .grup = "1B", .prof = "LUIS", .sesi = "11", .sesicon = "1.1", .ncon = 3});
  ASSERT_EQ(AsignaClav(), 1);
  const Conexion& cx = Conexiones[3];
  EXPECT_EQ(cx.TipoConexion, 0);
  EXPECT_EQ(cx.Filas, 2);
  // The matrix is wider than the four columns in use. The spare columns stay empty, which leaves
  // room to move sessions sideways.
  EXPECT_EQ(cx.Columnas, 30);
  EXPECT_EQ(Miembros(3), (std::vector<int>{a, b}));
  EXPECT_EQ(NumMiembrosConexion[3], 2);

  struct Esperada {
    int fila, columna, linea, pieza, numPiezas;
    bool mismaPiezaQue;  // shares IdPieza with the previous expected cell
  };
  // Line a fills columns 0 to 3: its "2" becomes pieces 0 and 1 of one pair, and "(11)" becomes
  // pieces 0 and 1 of another. Line b has single sessions in columns 0 and 2. Every cell lasts 2
  // half hours, so a two-hour session takes two columns instead of one longer cell.
  const std::vector<Esperada> celdas = {
      {0, 0, a, 0, 2, false}, {0, 1, a, 1, 2, true},  {0, 2, a, 0, 2, false},
      {0, 3, a, 1, 2, true},  {1, 0, b, 0, 1, false}, {1, 2, b, 0, 1, false},
  };
  // Starting from -1 makes the first cell prove that its IdPieza is not -1. From then on each cell
  // is compared with the one listed before it, so the order of the table matters.
  int idAnterior = -1;
  for (const Esperada& e : celdas) {
    SCOPED_TRACE(testing::Message() << e.fila << "," << e.columna);
    const CeldaConexion& celda = Celda(3, e.fila, e.columna);
    EXPECT_EQ(celda.Linea, e.linea);
    EXPECT_EQ(celda.Duracion, 2);
    EXPECT_EQ(celda.Pieza, e.pieza);
    EXPECT_EQ(celda.NumPiezas, e.numPiezas);
    EXPECT_EQ(celda.NumConexion, 3);
    if (e.numPiezas == 1) {
      EXPECT_EQ(celda.IdPieza, SIN_VALOR);
    } else if (e.mismaPiezaQue) {
      EXPECT_EQ(celda.IdPieza, idAnterior);
    } else {
      EXPECT_NE(celda.IdPieza, idAnterior);
    }
    idAnterior = celda.IdPieza;
  }
  EXPECT_NE(Celda(3, 0, 0).IdPieza, Celda(3, 0, 2).IdPieza);
  EXPECT_EQ(Celda(3, 1, 1).Linea, SIN_VALOR);
  // An empty cell has 255 as its Duracion. That tells it apart from a gap inside a group, which
  // also has no line but has a Duracion of 1.
  EXPECT_EQ(Celda(3, 1, 1).Duracion, 255);
  EXPECT_EQ(Celda(3, 0, 4).Linea, SIN_VALOR);
  // Blocks: columns 0-1, then 2-3; empty columns get no number.
  const std::vector<int> bloques = {1, 1, 2, 2, 255, 255};
  // In the block row, Duracion holds the block number instead of a length. Column 1 is empty for
  // line b but still belongs to block 1, because line a has a piece there.
  for (int l = 0; l < 6; ++l) EXPECT_EQ(Celda(3, 2, l).Duracion, bloques[l]) << l;
  for (int l = 0; l < 4; ++l) EXPECT_EQ(Celda(3, 0, l).Desplazamiento, 0) << l;
}

TEST(AsignaClav, GapInsideAGroupIsMarked) {
  Escuela e;
  // The dot stands inside the brackets here, so its column gets the marker 1. In the plain "1.1"
  // of the layout test the same column stays at 255.
  e.linea({.asig = "MAT", .sesi = "11", .sesicon = "(1.1)", .ncon = 6});
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Celda(6, 0, 0).Linea, 0);
  EXPECT_EQ(Celda(6, 0, 1).Linea, SIN_VALOR);
  EXPECT_EQ(Celda(6, 0, 1).Duracion, 1);  // gap marker
  EXPECT_EQ(Celda(6, 0, 2).Linea, 0);
  // The gap marker belongs to the block before it.
  const std::vector<int> bloques = {1, 1, 2};
  for (int l = 0; l < 3; ++l) EXPECT_EQ(Celda(6, 1, l).Duracion, bloques[l]) << l;
}

TEST(AsignaClav, NinetyNineMembersBuildAndTheHundredthIsRefused) {
  Escuela e;
  for (int i = 0; i < 99; ++i) e.linea({.asig = "MAT", .sesi = "1", .sesicon = "1", .ncon = 7});
  ScriptedScreen pantalla;
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_TRUE(pantalla.messages().empty());
  // The size equals the number of member lines, 99 being the most that is accepted. The empty
  // message list shows that the limit itself gives no warning.
  EXPECT_EQ(TamanoConexion(7), 99.0f);
  EXPECT_EQ(Conexiones[7].Filas, 99);
  EXPECT_EQ(InfoLineas[0].NumSesiones, 1);

  e.linea({.asig = "MAT", .sesi = "1", .sesicon = "1", .ncon = 7});
  ClavesPendientes = 1;
  // The hundredth member makes the whole call fail with 0 after a single message that names the
  // connection.
  EXPECT_EQ(AsignaClav(), 0);
  ASSERT_EQ(pantalla.messages().size(), 1u);
  const ShownMessage& m = pantalla.messages()[0];
  EXPECT_NE(m.text.find("Demasiadas asignaturas conectadas"), std::string::npos) << m.text;
  EXPECT_NE(m.text.find(" 7"), std::string::npos) << m.text;
  EXPECT_EQ(m.icon, Icon::Error);
  EXPECT_EQ(m.buttons, Buttons::Ok);
  // The table keeps the former lists and matrices; the line information is zeroed.
  EXPECT_EQ(TamanoConexion(7), 99.0f);
  EXPECT_EQ(Conexiones[7].Filas, 99);
  EXPECT_EQ(NumMiembrosConexion[7], 99);
  // This value was 1 after the first run, so the 0 shows that the line information is cleared
  // before the refusal. A caller that gets 0 therefore has old matrices beside empty line
  // information and must not combine them.
  EXPECT_EQ(InfoLineas[0].NumSesiones, 0);
  // The refusal also has to leave the status text empty and the busy state off, as after a normal
  // end.
  EXPECT_EQ(pantalla.statusText(0), "");
  EXPECT_FALSE(pantalla.busy());
}

TEST(AsignaClav, LineInANormalAndAFlexibleConnection) {
  Escuela e;
  const int l = e.linea({.asig = "MAT",
                         .grup = "1A",
                         .prof = "ANA",
                         .sesi = "1",
                         .sesicon = "1",
                         .ncon = 5,
                         .nconflex = 7,
                         .nivel = 1});
  ASSERT_EQ(AsignaClav(), 1);
  // The two kinds of connection do not exclude each other: the one line is a member of both lists
  // and has a cell in each matrix.
  EXPECT_EQ(Miembros(5), std::vector<int>{l});
  EXPECT_EQ(Miembros(7), std::vector<int>{l});
  EXPECT_EQ(Conexiones[5].TipoConexion, 0);
  EXPECT_EQ(Conexiones[7].TipoConexion, 1);
  EXPECT_EQ(UsarConexFlex, 1);
  EXPECT_EQ(Celda(7, 0, 0).Linea, l);
  EXPECT_EQ(Celda(7, 0, 0).NumConexion, 5);  // the line's normal connection
}

// Flexible levels run from 0 to 20: every one of them gets its row and no
// line is lost; lines of level 0 are listed for the data checks.
TEST(AsignaClav, FlexibleLevelsFromZeroToTwenty) {
  struct Caso {
    std::vector<int> niveles;
    int filas;  // 0: no matrix
  };
  // The rows are as many as the distinct levels present, not the highest level: {0, 20} needs 2,
  // and {0, 0, 5} also 2 because the two lines of level 0 share a row. A single level out of
  // range, such as the 21 beside a 3, leaves the whole connection without a matrix.
  const std::vector<Caso> casos = {
      {{1, 2}, 2},    {{20}, 1},    {{0, 20}, 2},     {{0}, 1},
      {{0, 0, 5}, 2}, {{3, 21}, 0}, {{SIN_VALOR}, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.niveles.size() << " levels, first " << caso.niveles[0]);
    Escuela e;
    std::vector<int> lineas;
    // No case has more than three lines, so each line gets its own teacher and no clash can push
    // one aside.
    const char* profes[] = {"ANA", "LUIS", "EVA"};
    for (size_t k = 0; k < caso.niveles.size(); ++k) {
      lineas.push_back(e.linea({.asig = "MAT",
                                .prof = profes[k % 3],
                                .sesi = "1",
                                .sesicon = "1",
                                .nconflex = 8,
                                .nivel = caso.niveles[k]}));
    }
    ASSERT_EQ(AsignaClav(), 1);
    EXPECT_EQ(Conexiones[8].Filas, caso.filas);
    if (caso.filas == 0) {
      EXPECT_EQ(Conexiones[8].Matriz, nullptr);
      continue;
    }
    // Counts the level 0 lines met so far and doubles as the index into LineasNivelCero, which
    // must list them in line order. For {0, 0, 5} entries 0 and 1 are checked and the final count
    // is 2.
    int ceros = 0;
    for (size_t k = 0; k < lineas.size(); ++k) {
      bool hallada = false;
      for (int f = 0; f < Conexiones[8].Filas; ++f) {
        for (int c = 0; c < Conexiones[8].Columnas; ++c)
          hallada |= Celda(8, f, c).Linea == lineas[k];
      }
      EXPECT_TRUE(hallada) << "line " << lineas[k];
      if (caso.niveles[k] == 0) {
        EXPECT_EQ(LineasNivelCero[ceros++], lineas[k]);
      }
    }
    EXPECT_EQ(NumLineasNivelCero, ceros);
  }
}

TEST(AsignaClav, FlexibleLevelsAvoidSharedTeachersAndFollowTheirPartners) {
  Escuela e;
  // Level 1: ANA; level 2: ANA again (must not share a column) and a line of
  // normal connection 4 that goes under its partner of level 1.
  const int a = e.linea(
      {.asig = "MAT", .prof = "ANA", .sesi = "11", .sesicon = "11", .nconflex = 9, .nivel = 1});
  const int p1 = e.linea({.asig = "LEN",
                          .prof = "EVA",
                          .sesi = "1",
                          .sesicon = "1",
                          .ncon = 4,
                          .nconflex = 9,
                          .nivel = 1});
  const int b = e.linea(
      {.asig = "MAT", .prof = "ANA", .sesi = "1", .sesicon = "1", .nconflex = 9, .nivel = 2});
  const int p2 = e.linea({.asig = "LEN",
                          .prof = "LUIS",
                          .sesi = "1",
                          .sesicon = "1",
                          .ncon = 4,
                          .nconflex = 9,
                          .nivel = 2});
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(Conexiones[9].Filas, 2);
  auto columnaDe = [](int fila, int linea) {
    for (int l = 0; l < Conexiones[9].Columnas; ++l) {
      if (Celda(9, fila, l).Linea == linea) return l;
    }
    return -1;
  };
  const int colB = columnaDe(1, b);
  // Stops the test if b was not placed, since -1 would then be used as a column below.
  ASSERT_GE(colB, 0);
  EXPECT_NE(Celda(9, 0, colB).Linea, a);
  EXPECT_EQ(columnaDe(1, p2), columnaDe(0, p1));
  // The function answers for a line in a column whether or not it is placed there: b under a
  // clashes because both have ANA, while p2 under p1 does not, their teachers being LUIS and EVA.
  EXPECT_EQ(ConflictoColumnaConexion(9, b, columnaDe(0, a)), 1);
  EXPECT_EQ(ConflictoColumnaConexion(9, p2, columnaDe(0, p1)), 0);
}

TEST(AsignaClav, RebuildingUnchangedDataKeepsThePlannersColumnOrder) {
  struct Caso {
    const char* nombre;
    int conexion;
    bool flexible;
  };
  for (const Caso& caso : std::vector<Caso>{{"normal", 3, false}, {"flexible", 9, true}}) {
    SCOPED_TRACE(caso.nombre);
    Escuela e;
    const int a = e.linea({.asig = "MAT",
                           .prof = "ANA",
                           .sesi = "11",
                           .sesicon = "11",
                           .ncon = caso.flexible ? SIN_VALOR : caso.conexion,
                           .nconflex = caso.flexible ? caso.conexion : SIN_VALOR,
                           .nivel = caso.flexible ? 1 : SIN_VALOR});
    e.linea({.asig = "LEN",
             .prof = "LUIS",
             .sesi = "1",
             .sesicon = "1",
             .ncon = caso.flexible ? SIN_VALOR : caso.conexion,
             .nconflex = caso.flexible ? caso.conexion : SIN_VALOR,
             .nivel = caso.flexible ? 2 : SIN_VALOR});
    ASSERT_EQ(AsignaClav(), 1);
    const auto inicial = Volcado(caso.conexion);
    // Columns 7 and 12 lie beyond those that a fresh build fills here, so an arrangement that
    // survives cannot be mistaken for a newly built one.
    CambiaColumnas(caso.conexion, 0, 7);
    CambiaColumnas(caso.conexion, 1, 12);
    const auto delPlanificador = Volcado(caso.conexion);

    Celda(caso.conexion, 0, 7).Celda = 20;  // as left by a placement
    ClavesPendientes = 1;
    ASSERT_EQ(AsignaClav(), 1);
    EXPECT_EQ(Volcado(caso.conexion), delPlanificador);
    EXPECT_EQ(Celda(caso.conexion, 0, 7).Celda, -1);  // a rebuilt matrix has nothing placed

    // The planner asked for a new arrangement of this connection.
    ConexionRedistribuida = caso.conexion;
    // This brings back only column 0; the other moved column is still at 12. The matrix thus
    // differs from the first arrangement, and finding that one again proves a new build.
    CambiaColumnas(caso.conexion, 0, 7);
    ClavesPendientes = 1;
    ASSERT_EQ(AsignaClav(), 1);
    EXPECT_EQ(Volcado(caso.conexion), inicial);
    // Cleared so that the next rebuild depends on the changed sessions alone and not on this
    // request.
    ConexionRedistribuida = SIN_VALOR;

    // Changed sessions rebuild the connection from scratch.
    CambiaColumnas(caso.conexion, 0, 7);
    std::strcpy(Lineas[a].SESICON, "1");
    ClavesPendientes = 1;
    ASSERT_EQ(AsignaClav(), 1);
    EXPECT_EQ(Celda(caso.conexion, 0, 0).Linea, a);
    EXPECT_EQ(Celda(caso.conexion, 0, 7).Linea, SIN_VALOR);
  }
}

TEST(AsignaClav, ASavedArrangementWithAClashIsNotKept) {
  Escuela e;
  e.linea({.asig = "MAT", .prof = "ANA", .sesi = "1", .sesicon = "1", .nconflex = 9, .nivel = 1});
  const int b = e.linea(
      {.asig = "LEN", .prof = "ANA", .sesi = "1", .sesicon = "1", .nconflex = 9, .nivel = 2});
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(Celda(9, 1, 1).Linea, b);  // the shared teacher pushed it on
  const auto construida = Volcado(9);
  // Put b under the other ANA line: the saved arrangement has a clash.
  Conexion& cx = Conexiones[9];
  // Only row 1 is swapped, unlike in CambiaColumnas, which moves whole columns and so keeps the
  // lines above each other. Here b goes from column 1 to column 0, under the other line of ANA.
  std::swap(cx.Matriz[cx.Columnas + 0], cx.Matriz[cx.Columnas + 1]);
  ClavesPendientes = 1;
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Volcado(9), construida);
}

TEST(TamanoConexion, CountsMembers) {
  Escuela e;
  for (int i = 0; i < 3; ++i) e.linea({.asig = "MAT", .sesi = "1", .sesicon = "1", .ncon = 2});
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(TamanoConexion(2), 3.0f);
  EXPECT_EQ(TamanoConexion(3), 0.0f);
  // Numbers outside the table, on either side, count as empty connections.
  EXPECT_EQ(TamanoConexion(-1), 0.0f);
  EXPECT_EQ(TamanoConexion(NUM_CONEXIONES), 0.0f);
}

}  // namespace
