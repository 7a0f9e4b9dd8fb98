/*
 * Exercises Regenerar, which numbers and stacks the lines afresh and carries the cells of the old
 * timetable over to the new sessions. A typical test builds a school, calls Apilar to get a stack,
 * places rings with Coloca, alters line texts, grids or session records, and then regenerates. The
 * outcome is read back through Celdas and the messages caught by the scripted screen, and the
 * checker goes over the resulting timetable. Sessions are addressed by stack index, so the tests
 * look indices up again with Anillos after a run.
 */
#include "model/Regenerar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bench/checker/Verificador.h"
#include "model/Anillos.h"
#include "model/Apila.h"
#include "model/Claves.h"
#include "model/Cuadricula.h"
#include "model/Numerar.h"
#include "model/Traduccion.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel;

namespace {

class RegenerarTest : public ::testing::Test {
 protected:
  void TearDown() override { LiberaTrabajoNumerar(); }

  // Numbers the lines and stacks their sessions, as a full generation does
  // before placing anything.
  static void Apilar() {
    ClavesPendientes = 1;
    PreguntarComprobaciones = 0;
    ASSERT_EQ(Numerar(), 1);
    ASSERT_EQ(Apila(), 1);
    PreguntarComprobaciones = 1;
  }

  // The first members of the rings of line l, in stack order.
  static std::vector<int> Anillos(int l) {
    std::vector<int> anillos;
    for (int s = 0; s <= UltimaSesion; ++s) {
      const Sesion& ses = SesionesHorario[s];
      if (ses.Linea != l) continue;
      // Only the last ring taken is compared, which is enough while the members of a ring stand
      // together among the sessions of their line. A two-piece ring at 0 and 1 followed by a
      // single session at 2 gives {0, 2}.
      if (!anillos.empty() && MismoAnillo(anillos.back(), s)) continue;
      anillos.push_back(s);
    }
    return anillos;
  }

  // Places the k-th ring of line l at `celda` (it must fit).
  static void Coloca(int l, int k, int celda) {
    const std::vector<int> anillos = Anillos(l);
    ASSERT_LT(k, static_cast<int>(anillos.size()));
    ASSERT_EQ(PonAnillo(anillos[static_cast<size_t>(k)], celda), 1);
  }

  // The cells of line l's real sessions, sorted (-1 for unplaced).
  static std::vector<int> Celdas(int l) {
    std::vector<int> celdas;
    for (int s = 0; s <= UltimaSesion; ++s)
      if (SesionesHorario[s].Linea == l) celdas.push_back(SesionesHorario[s].Celda);
    // Sorting hides which of several equal sessions got which cell and brings -1 to the front, so
    // element 0 tells whether anything is unplaced. A ring gives one entry per piece: two hours
    // placed at 12 yield 12 and 14.
    std::sort(celdas.begin(), celdas.end());
    return celdas;
  }

  static int SinColocar() {
    int n = 0;
    for (int s = 0; s <= UltimaSesion; ++s)
      if (SesionesHorario[s].Linea >= 0 && SesionesHorario[s].Linea < CapLineas &&
          SesionesHorario[s].Celda < 0)
        ++n;
    return n;
  }

  // The independent checker finds nothing wrong.
  static void Verifica() {
    const InformeHorario informe = VerificarHorario();
    for (const Violacion& v : informe.violaciones)
      ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
  }

  // Runs the regeneration and checks its result.
  int Regenera() {
    const int resultado = Regenerar();
    Verifica();
    return resultado;
  }

  bool AvisoQuitadas() const {
    for (const ShownMessage& m : pantalla.messages())
      if (m.text.find("Se han quitado algunas sesiones") != std::string::npos) return true;
    return false;
  }

  // GoogleTest builds a new fixture for each test, so no messages carry over from one test to
  // another.
  ScriptedScreen pantalla;
};

// Two groups, two teachers, one room each; line 0 is MAT 1A P1 three
// one-hour sessions, line 1 LEN 1B P2 two one-hour sessions.
struct Escuela {
  ConstructorEscuela e;
  int l0, l1;
  Escuela() {
    e.asignatura("MAT");
    e.asignatura("LEN");
    e.grupo("1A", "1", "ESO", "A");
    e.grupo("1B", "1", "ESO", "B");
    e.profesor("P1");
    e.profesor("P2");
    e.profesor("P3");
    e.aula("A1");
    e.aula("A2");
    l0 = e.linea("MAT", "1A", "P1", "A1", "3", "111");
    l1 = e.linea("LEN", "1B", "P2", "A2", "2", "11");
  }
};

TEST_F(RegenerarTest, WithoutChangesEveryCellComesBackAndNothingIsSaid) {
  Escuela esc;
  Apilar();
  Coloca(esc.l0, 0, 0);
  Coloca(esc.l0, 1, 14);
  Coloca(esc.l1, 0, 2);
  const uint64_t antes = HuellaHorario();
  const std::vector<int> celdas0 = Celdas(esc.l0);
  // SesionActual and ModeloRegenerado get values that the run has to change, so the checks on them
  // below can fail.
  SesionActual = 2;
  ModeloRegenerado = 0;
  PreguntarComprobaciones = 1;

  ASSERT_EQ(Regenera(), 1);
  EXPECT_EQ(HuellaHorario(), antes);
  EXPECT_EQ(Celdas(esc.l0), celdas0);
  EXPECT_TRUE(pantalla.messages().empty());
  EXPECT_EQ(ModeloRegenerado, 1);
  // A successful run drops the current session, whose index referred to the old stack; a failed
  // one keeps it, as AFailedNumberingKeepsThePreviousTimetable checks.
  EXPECT_EQ(SesionActual, -1);
  EXPECT_EQ(PreguntarComprobaciones, 1);
  EXPECT_GE(VersionDatos, 'K');
  EXPECT_EQ(SesionesGuardadas, nullptr);
  // The phases were shown and the status bar emptied at the end.
  const std::vector<std::string> textos = pantalla.statusTexts(0);
  for (const char* fase : {" 1/4", " 2/4", " 3/4", " 4/4"}) {
    EXPECT_NE(std::find(textos.begin(), textos.end(), std::string(" - Trabajando . . .") + fase),
              textos.end())
        << fase;
  }
  EXPECT_EQ(pantalla.statusText(0), "");
  EXPECT_FALSE(pantalla.busy());
}

TEST_F(RegenerarTest, AChangedTeacherIsMatchedInTheSecondPass) {
  Escuela esc;
  Apilar();
  Coloca(esc.l0, 0, 0);
  Coloca(esc.l0, 1, 14);
  // Only the text code changes here; the placed sessions still carry the old teacher. They fail
  // the exact comparison and are paired by the partial one, where a different teacher still gives
  // mask 11.
  std::strcpy(Lineas[esc.l0].PROF, "P3");
  ASSERT_EQ(Regenera(), 1);
  EXPECT_EQ(Celdas(esc.l0), (std::vector<int>{-1, 0, 14}));
  for (int s = 0; s <= UltimaSesion; ++s)
    if (SesionesHorario[s].Linea == esc.l0 && SesionesHorario[s].Celda >= 0) {
      // P3 was the third teacher added, hence index 2. Its occupancy must name the session, and
      // the old teacher's cell 0 must be free again.
      EXPECT_EQ(Profes[2].Ocupacion[SesionesHorario[s].Celda], s);
    }
  EXPECT_EQ(Profes[0].Ocupacion[0], -1);
  EXPECT_FALSE(AvisoQuitadas());
}

TEST_F(RegenerarTest, AClashTakesOutTheLaterRingWithTheMessage) {
  Escuela esc;
  Apilar();
  Coloca(esc.l0, 0, 0);
  Coloca(esc.l1, 0, 0);
  // LEN now taught by P1, who already teaches MAT at that hour.
  std::strcpy(Lineas[esc.l1].PROF, "P1");
  // With this off, the message must lack the passage starting "Tenga en cuenta"; the next test
  // turns it on and expects that passage.
  ReorganizacionAutomatica = 0;
  ASSERT_EQ(Regenera(), 1);
  const std::vector<int> mat = Celdas(esc.l0);
  const std::vector<int> len = Celdas(esc.l1);
  const int colocadas = static_cast<int>(std::count(mat.begin(), mat.end(), 0)) +
                        static_cast<int>(std::count(len.begin(), len.end(), 0));
  EXPECT_EQ(colocadas, 1);
  // The ring later in the stack lost its cell.
  const int primera = std::min(Anillos(esc.l0)[0], Anillos(esc.l1)[0]);
  EXPECT_EQ(SesionesHorario[primera].Celda, 0);
  // This has to be an ASSERT, because back() on an empty message list below would be undefined
  // behaviour.
  ASSERT_TRUE(AvisoQuitadas());
  EXPECT_EQ(pantalla.messages().back().text.find("Tenga en cuenta"), std::string::npos);
  EXPECT_EQ(pantalla.messages().back().caption, std::string(TituloAtencion));
}

TEST_F(RegenerarTest, WhenOnlyTheLaterRingIsConnectedTheEarlierGoes) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.asignatura("ING");
  e.grupo("1A", "1", "ESO", "A");
  e.grupo("1B", "1", "ESO", "B");
  e.grupo("1C", "1", "ESO", "C");
  e.profesor("P1");
  e.profesor("P2");
  e.profesor("P3");
  e.profesor("P4");
  const int suelta = e.linea("MAT", "1A", "P1", "", "1", "1");
  const int c1 = e.linea("LEN", "1B", "P2", "", "1", "1");
  const int c2 = e.linea("ING", "1C", "P3", "", "1", "1");
  e.conecta(c1, 7, "1");
  e.conecta(c2, 7, "1");
  Apilar();
  Coloca(suelta, 0, 4);
  Coloca(c1, 0, 4);
  std::strcpy(Lineas[c2].PROF, "P1");  // the connection now clashes with MAT
  ReorganizacionAutomatica = 1;
  ASSERT_EQ(Regenera(), 1);
  EXPECT_EQ(Celdas(c1), (std::vector<int>{4}));
  EXPECT_EQ(Celdas(c2), (std::vector<int>{4}));
  // MAT is the earlier ring, yet it loses its cell, because the ring it clashes with is connected
  // and it is not.
  EXPECT_EQ(Celdas(suelta), (std::vector<int>{-1}));
  ASSERT_TRUE(AvisoQuitadas());
  // \xE1 is the single Latin-1 byte for the accented a, so the search works on that encoding, not
  // on UTF-8. The space after it ends the hex escape.
  EXPECT_NE(pantalla.messages().back().text.find("Tenga en cuenta que est\xE1 activada"),
            std::string::npos);
}

TEST_F(RegenerarTest, OverlappingRingsWithDifferentStartsLeaveOne) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "1", "ESO", "A");
  e.grupo("1B", "1", "ESO", "B");
  e.profesor("P1");
  e.profesor("P2");
  const int l0 = e.linea("MAT", "1A", "P1", "", "2", "2");
  const int l1 = e.linea("LEN", "1B", "P2", "", "2", "2");
  Apilar();
  Coloca(l0, 0, 0);  // hours 1-2 of Monday
  Coloca(l1, 0, 2);  // hours 2-3
  // The rings cover cells 0-3 and 2-5 and share only 2 and 3, so comparing start cells alone would
  // miss this clash.
  std::strcpy(Lineas[l1].PROF, "P1");
  ASSERT_EQ(Regenera(), 1);
  // Either ring may survive. The lowest cell of a line is -1 as soon as one of its pieces is
  // unplaced.
  const int colocadas = (Celdas(l0)[0] >= 0 ? 1 : 0) + (Celdas(l1)[0] >= 0 ? 1 : 0);
  EXPECT_EQ(colocadas, 1);
  EXPECT_TRUE(AvisoQuitadas());
}

TEST_F(RegenerarTest, FewerHoursKeepThePartnersCellsWithoutAMessage) {
  Escuela esc;
  Apilar();
  Coloca(esc.l0, 0, 0);
  Coloca(esc.l0, 1, 14);
  Coloca(esc.l0, 2, 28);
  // NHORAS and SESI change together so that they still agree. Two new sessions then face three
  // saved ones, and the one at 28 finds no partner; its hour no longer exists, so its loss is not
  // announced.
  std::strcpy(Lineas[esc.l0].NHORAS, "2");
  std::strcpy(Lineas[esc.l0].SESI, "11");
  ASSERT_EQ(Regenera(), 1);
  EXPECT_EQ(Celdas(esc.l0), (std::vector<int>{0, 14}));
  EXPECT_FALSE(AvisoQuitadas());
  EXPECT_EQ(Grupos[0].Ocupacion[28], -1);
}

TEST_F(RegenerarTest, PlacementsThatNoLongerFitAreDropped) {
  struct Caso {
    const char* nombre;
    char codigoAula;  // the room grid's code at the saved cell afterwards
    bool fueraDeSemana;
  };
  for (const Caso& caso : {Caso{"room prohibited", 'z', false}, Caso{"past the week", '.', true}}) {
    SCOPED_TRACE(caso.nombre);
    Escuela esc;
    Apilar();
    Coloca(esc.l1, 0, 6);
    Coloca(esc.l1, 1, 18);
    if (caso.fueraDeSemana) {
      // A stale record: a two-cell session at the week's last cell.
      const int s = Anillos(esc.l1)[1];
      // Taken out first so that the occupancy forgets the old cell. Celda is then written directly
      // into the record, without entering it in the occupancy; from the last cell, the second half
      // would lie outside the week.
      QuitaAnillo(s);
      SesionesHorario[s].Celda = CeldasSemanaUsadas() - 1;
    } else {
      // One hour is two cells, 18 and 19, and both get the code.
      Aulas[1].Cuadricula[18] = caso.codigoAula;
      Aulas[1].Cuadricula[19] = caso.codigoAula;
    }
    ASSERT_EQ(Regenera(), 1);
    EXPECT_EQ(Celdas(esc.l1), (std::vector<int>{-1, 6}));
    EXPECT_TRUE(AvisoQuitadas());
    // Both cases run inside one test and TearDown comes only after the last, so the numbering work
    // is released here on each pass.
    LiberaTrabajoNumerar();
  }
}

TEST_F(RegenerarTest, ARoomOfTwoUsesKeepsTwoOfThreeRings) {
  ConstructorEscuela e;
  e.asignatura("EF");
  const int sala = e.aula("GIM");
  // The grid holds '3' while the three rings are placed at cell 8 and drops to '2' only
  // afterwards. Groups and teachers differ, so the room is the only thing the rings compete for.
  ConstructorEscuela::llena(Aulas[sala].Cuadricula, '3');
  std::vector<int> lineas;
  for (const char* g : {"1A", "1B", "1C"}) {
    e.grupo(g, "1", "ESO", g + 1);
    const std::string prof = std::string("P") + g;
    e.profesor(prof.c_str());
    lineas.push_back(e.linea("EF", g, prof.c_str(), "GIM", "1", "1"));
  }
  Apilar();
  for (int l : lineas) Coloca(l, 0, 8);
  ConstructorEscuela::llena(Aulas[sala].Cuadricula, '2');
  ASSERT_EQ(Regenera(), 1);
  int colocadas = 0;
  for (int l : lineas) colocadas += Celdas(l)[0] == 8 ? 1 : 0;
  EXPECT_EQ(colocadas, 2);
  // The ring written last (latest in the saved stack) is the one left out.
  int ultima = -1;
  for (int l : lineas) ultima = std::max(ultima, Anillos(l)[0]);
  EXPECT_EQ(SesionesHorario[ultima].Celda, -1);
  EXPECT_TRUE(AvisoQuitadas());
}

TEST_F(RegenerarTest, ADetachedPieceTakesOnePieceAndTheOthersBecomeRingsOfTheirOwn) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  const int l = e.linea("MAT", "1A", "P1", "", "3", "3");
  Apilar();
  const std::vector<int> anillo = Anillos(l);
  ASSERT_EQ(anillo.size(), 1u);
  // The planner detached the three-hour session and kept one piece placed.
  for (int s = 0; s <= UltimaSesion; ++s) {
    Sesion& ses = SesionesHorario[s];
    // A record linked to itself is a ring of one. Numbered as piece 0 of 1, it shows no trace of
    // the three-piece ring except Disgregada.
    ses.Siguiente = s;
    ses.Pieza = 0;
    ses.NumPiezas = 1;
    ses.IdPieza = static_cast<int16_t>(SIN_VALOR);
    ses.Disgregada = 1;
  }
  // Session 2 is now a ring by itself, so it alone takes cell 20 while 0 and 1 stay unplaced.
  ASSERT_EQ(PonAnillo(2, 20), 1);
  ASSERT_EQ(Regenera(), 1);
  int colocadas = 0;
  for (int s = 0; s <= UltimaSesion; ++s) {
    const Sesion& ses = SesionesHorario[s];
    // Numbering alone would yield one ring of three pieces again. The matched detached piece makes
    // the run split it, so all three records must be self-linked although just one takes the cell;
    // which one is left open.
    EXPECT_EQ(ses.Siguiente, s) << s;
    EXPECT_EQ(ses.Disgregada, 1) << s;
    EXPECT_EQ(ses.NumPiezas, 1) << s;
    if (ses.Celda >= 0) {
      ++colocadas;
      EXPECT_EQ(ses.Celda, 20);
    }
  }
  EXPECT_EQ(colocadas, 1);
  EXPECT_FALSE(AvisoQuitadas());
}

TEST_F(RegenerarTest, AFailedNumberingKeepsThePreviousTimetable) {
  Escuela esc;
  Apilar();
  Coloca(esc.l0, 0, 0);
  Coloca(esc.l1, 0, 6);
  const uint64_t antes = HuellaHorario();
  const int ultima = UltimaSesion;
  // Success would turn this into -1. After a failure it must still be 1, just as the stack, the
  // occupancy and the flag keep their former state.
  SesionActual = 1;
  std::strcpy(Lineas[esc.l1].GRUP, "ZZ");  // no such group: the validation refuses
  PreguntarComprobaciones = 1;
  EXPECT_EQ(Regenerar(), 0);
  Verifica();
  EXPECT_EQ(UltimaSesion, ultima);
  EXPECT_EQ(HuellaHorario(), antes);
  EXPECT_EQ(Grupos[0].Ocupacion[0], Anillos(esc.l0)[0]);
  EXPECT_EQ(SesionActual, 1);
  EXPECT_EQ(PreguntarComprobaciones, 1);
  EXPECT_EQ(SesionesGuardadas, nullptr);
  EXPECT_FALSE(pantalla.busy());
}

TEST_F(RegenerarTest, ASavedRingLargerThanTheMatchArraysIsNotMatched) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  std::vector<int> lineas;
  for (int i = 0; i < 30; ++i) {
    const std::string g = "G" + std::to_string(i);
    const std::string p = "P" + std::to_string(i);
    e.grupo(g.c_str(), "1", "ESO", "A");
    e.profesor(p.c_str());
    lineas.push_back(e.linea("MAT", g.c_str(), p.c_str(), "", "5", "11111"));
  }
  Apilar();
  // Thirty lines of five one-hour sessions give 150 records, indices 0 to 149; the false link to s
  // + 140 below needs an existing record to point at.
  ASSERT_GE(UltimaSesion, 140);
  Coloca(lineas[0], 0, 0);
  Coloca(lineas[1], 0, 0);
  // A corrupt link: the first record claims a ring of 141 members.
  const int s = Anillos(lineas[0])[0];
  SesionesHorario[s].Siguiente = s + 140;
  QuitaAnillo(s + 140);
  SesionesHorario[s].Celda = 0;
  ASSERT_EQ(Regenera(), 1);
  // The parentheses matter: they build five copies of -1, while braces would build the two
  // elements 5 and -1.
  EXPECT_EQ(Celdas(lineas[0]), (std::vector<int>(5, -1)));
}

TEST_F(RegenerarTest, TheMatchingPairsRingsByTheirMask) {
  Escuela esc;
  Apilar();
  const int s = Anillos(esc.l0)[0];
  Sesion guardada = SesionesHorario[s];
  guardada.Auxiliar = 0;
  // 15 means that all compared fields agree; another teacher takes off 4 and leaves 11.
  EXPECT_EQ(ComparaSesiones(SesionesHorario[s], guardada), 15);
  guardada.Prof = 2;
  EXPECT_EQ(ComparaSesiones(SesionesHorario[s], guardada), 11);
  guardada.Auxiliar = 1;
  // With Auxiliar at 1 the same pair drops from 11 to 0. Once it is cleared, a different piece
  // number also gives 0, except in the comparison for detached sessions, which ignores the piece.
  EXPECT_EQ(ComparaSesiones(SesionesHorario[s], guardada), 0);
  guardada.Auxiliar = 0;
  guardada.Pieza = 1;
  EXPECT_EQ(ComparaSesiones(SesionesHorario[s], guardada), 0);
  EXPECT_EQ(ComparaSesionesDisgregadas(SesionesHorario[s], guardada), 11);

  int emparejadas[TAM_EMPAREJAMIENTO];
  int pos[TAM_EMPAREJAMIENTO];
  guardada = SesionesHorario[s];
  guardada.Prof = 2;
  int tamano = 1;
  // The exact mode takes nothing less than a full match, so a pair worth 11 is refused. The
  // partial mode returns that mask and writes the partner's stack index, with -1 ending the list.
  EXPECT_EQ(EmparejaSesiones(&guardada, emparejadas, pos, tamano, EMPAREJA_EXACTA), 0);
  EXPECT_EQ(EmparejaSesiones(&guardada, emparejadas, pos, tamano, EMPAREJA_PARCIAL), 11);
  EXPECT_EQ(emparejadas[0], s);
  EXPECT_EQ(pos[0], 0);
  EXPECT_EQ(emparejadas[1], -1);
  // One more member than the arrays hold: the call must return 0, since filling them would write
  // out of bounds.
  tamano = TAM_EMPAREJAMIENTO + 1;
  EXPECT_EQ(EmparejaSesiones(&guardada, emparejadas, pos, tamano, EMPAREJA_PARCIAL), 0);
}

TEST_F(RegenerarTest, OldDataMatchAWholeSessionWithItsPieces) {
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  const int l = e.linea("MAT", "1A", "P1", "", "3", "21");
  Apilar();
  // The stack as a document before 'E' held it: whole sessions.
  VersionDatos = 'D';
  std::vector<Sesion> viejas;
  for (int s = 0; s <= UltimaSesion; ++s) {
    Sesion ses = SesionesHorario[s];
    // Keeps the first member of each ring and gives it the whole length: two pieces of two cells
    // become Duracion 4, placed at 12, while the one-hour session stays at 2 and goes to 26.
    if (ses.Pieza != 0) continue;
    ses.Duracion = static_cast<int8_t>(ses.Duracion * ses.NumPiezas);
    ses.Pieza = 0;
    ses.NumPiezas = 1;
    ses.IdPieza = static_cast<int16_t>(SIN_VALOR);
    ses.Celda = ses.Duracion == 4 ? 12 : 26;
    viejas.push_back(ses);
  }
  ASSERT_EQ(viejas.size(), 2u);
  LimpiaOcupacion();
  UltimaSesion = static_cast<int>(viejas.size()) - 1;
  for (int s = 0; s <= UltimaSesion; ++s) {
    SesionesHorario[s] = viejas[static_cast<size_t>(s)];
    // Links copied from the longer stack name old positions. Each old record is a ring of one, so
    // it has to point to itself.
    SesionesHorario[s].Siguiente = s;
  }
  ASSERT_EQ(Regenera(), 1);
  // The whole session saved at 12 is spread over the two pieces of its new ring, at 12 and 14.
  EXPECT_EQ(Celdas(l), (std::vector<int>{12, 14, 26}));
  EXPECT_EQ(VersionDatos, 'K');
  EXPECT_FALSE(AvisoQuitadas());
}

}  // namespace
