/*
 * Exercises the decision whether a ring of sessions fits at a starting cell, through
 * BuscarConflictos, CabeSesion and the shortcut OcupadaSinRastro. A typical case registers
 * subjects, groups, teachers and rooms, adds the lines that name them, calls resuelveLineas and
 * ReservaTrabajo, and only then makes rings, places some with PonAnillo and asks about a cell. The
 * answer is 0 for a free fit, the number of rings that must move, or a refusal code; the rings to
 * move are left in a list. Cells are half hours, twelve to a day here, so an hour takes two cells
 * and CeldasDia() is Tuesday's first.
 */
#include <string>

#include "generation/CabeSesion.h"
#include "generation/HojaSinRastro.h"
#include "generation/ProfIndet.h"
#include "model/Cuadricula.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class CabeSesionPrueba : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    // An entry of -1 is an empty slot. The array has no initializer, so tests that pass the list
    // on without going through Conflictos depend on this loop.
    for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) lista[k] = -1;
  }

  // A line of its own group and teacher in room `aula` (empty: none).
  int Linea(const char* asig, const char* grupo, const char* profe, const char* aula) {
    return e.linea(
        {.asig = asig, .grup = grupo, .prof = profe, .aula = aula, .nhoras = "1", .sesi = "1"});
  }

  // Clears the list before asking, so what a test reads in lista afterwards comes from this call
  // alone and not from an earlier cell or ring.
  int Conflictos(int s, int celda) {
    for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) lista[k] = -1;
    return BuscarConflictos(s, celda, lista, parametrosMotor, 0);
  }

  int lista[TAM_LISTA_DESPLAZADAS];
};

TEST_F(CabeSesionPrueba, DayEndNextDayAndCuts) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.profesor("PEP");
  const int l = Linea("MAT", "1A", "PEP", "");
  e.resuelveLineas();
  ReservaTrabajo();
  const int una = e.anillo(l, 1);
  const int dos = e.anillo(l, 1);
  // Durations are in cells: 4 is two hours, and the 8 given to the next ring is four.
  SesionesHorario[dos].Duracion = 4;
  const int cuatro = e.anillo(l, 1);
  SesionesHorario[cuatro].Duracion = 8;
  // A one-hour ring at cell 10 takes cells 10 and 11 and ends with the day; at 11 it would need
  // cell 12, which is already Tuesday.
  EXPECT_EQ(Conflictos(una, 10), 0) << "the last hour of the day";
  EXPECT_EQ(Conflictos(una, 11), CONFLICTO_DIA) << "half an hour later";
  // The displacement is added to the ring's cell: 10 + 1 puts this member on cells 11 and 12, past
  // the end of the day.
  SesionesHorario[una].Desplazamiento = 1;
  EXPECT_EQ(Conflictos(una, 10), CONFLICTO_DIA) << "a member pushed into the next day";
  SesionesHorario[una].Desplazamiento = 0;

  // The cuts count hours and the cells are half hours, so the day splits into cells 0-5, 6-9 and
  // 10-11. CalculaTramos has to run after the change and before the checks that rely on it.
  Corte1 = 3;
  Corte2 = 5;  // cells 6 and 10
  CalculaTramos();
  EXPECT_EQ(Conflictos(dos, 4), CONFLICTO_DIA) << "straddles cell 6";
  // Cells 6 to 9 fill the middle segment exactly, so touching a cut at either end is no conflict.
  EXPECT_EQ(Conflictos(dos, 6), 0);
  // Eight cells exceed the longest segment, which has six. Such a ring could never avoid a cut, so
  // the cuts do not bind it; from cell 4 it runs to cell 11, still inside the day.
  EXPECT_EQ(Conflictos(cuatro, 4), 0) << "longer than every segment";
}

TEST_F(CabeSesionPrueba, ARoomMarkedZRefusesTheCell) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.profesor("PEP");
  const int aula = e.aula("LAB");
  Aulas[aula].Cuadricula[2] = 'z';
  const int l = Linea("MAT", "1A", "PEP", "LAB");
  e.resuelveLineas();
  ReservaTrabajo();
  const int s = e.anillo(l, 1);
  // The ring covers cells 2 and 3 and meets the mark on its first cell. No ring is placed here, so
  // the refusal comes from the room's grid alone.
  EXPECT_EQ(Conflictos(s, 2), CONFLICTO_FIJA);
  EXPECT_EQ(Conflictos(s, 4), 0);
}

// Groups and teachers all differ, so the room is the only thing the three rings can compete for.
TEST_F(CabeSesionPrueba, ARoomOfCapacityTwoTakesTwoRingsAndDisplacesTheThirdsLighterLayer) {
  e.asignatura("MAT");
  for (const char* g : {"1A", "1B", "1C"}) e.grupo(g, "", "", "");
  for (const char* p : {"P1", "P2", "P3"}) e.profesor(p);
  e.aulaCapacidad("LAB", '2');
  const int l1 = Linea("MAT", "1A", "P1", "LAB");
  const int l2 = Linea("MAT", "1B", "P2", "LAB");
  const int l3 = Linea("MAT", "1C", "P3", "LAB");
  e.resuelveLineas();
  ReservaTrabajo();
  const int s1 = e.anillo(l1, 1);
  const int s2 = e.anillo(l2, 1);
  const int s3 = e.anillo(l3, 1);
  ASSERT_EQ(PonAnillo(s1, 0), 1);
  EXPECT_EQ(Conflictos(s2, 0), 0) << "the second layer is free";
  ASSERT_EQ(PonAnillo(s2, 0), 1);

  EXPECT_EQ(Conflictos(s3, 0), 1);
  EXPECT_EQ(lista[0], s1) << "equal weights: the lowest layer";
  SesionesHorario[s1].Marcas |= MARCA_FIJA;
  EXPECT_EQ(Conflictos(s3, 0), 1);
  EXPECT_EQ(lista[0], s2) << "the fixed layer is passed over";
  // A ring marked by the search is as immovable as a fixed one. With s1 fixed as well, no layer is
  // left to displace and the answer turns from a count into a refusal.
  SesionesHorario[s2].Marcas |= MARCA_BUSQUEDA;
  EXPECT_EQ(Conflictos(s3, 0), CONFLICTO_FIJA) << "every layer held by a ring that cannot move";
}

TEST_F(CabeSesionPrueba, TheTeachersDailyMaximumCountsWhatTheCellDisplaces) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "", "", "");
  e.grupo("1B", "", "", "");
  const int p = e.profesor("PEP");
  // The limit is in hours, while Duracion is in cells.
  Profes[p].MAXHDIA = 4;
  // The second line has another subject and another group, so only the teacher links it to the
  // rings already placed.
  const int l1 = Linea("MAT", "1A", "PEP", "");
  const int l2 = Linea("LEN", "1B", "PEP", "");
  e.resuelveLineas();
  ReservaTrabajo();
  for (int h : {0, 2, 4}) ASSERT_EQ(PonAnillo(e.anillo(l1, 1), h), 1);  // 3 hours on Monday
  const int s = e.anillo(l2, 1);
  SesionesHorario[s].Duracion = 4;  // two hours
  // Three hours placed plus two asked for make 5, over the limit of 4.
  EXPECT_EQ(Conflictos(s, 6), CONFLICTO_MAXIMO_DIA);
  // Cells 4 to 7 push out the ring at cell 4, so the day counts 3 - 1 + 2 = 4 hours, which the
  // limit still allows.
  EXPECT_EQ(Conflictos(s, 4), 1) << "displacing one of the teacher's own hours frees it";
  EXPECT_EQ(Conflictos(s, CeldasDia()), 0) << "Tuesday";
}

TEST_F(CabeSesionPrueba, TheSameSubjectOnTheSameDayMovesUnlessTypeAllowsIt) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.profesor("P1");
  e.profesor("P2");
  const int l = Linea("MAT", "1A", "P1", "");
  e.resuelveLineas();
  ReservaTrabajo();
  const int primera = e.anillo(l, 1);
  const int segunda = e.anillo(l, 1);
  ASSERT_EQ(PonAnillo(primera, 0), 1);
  // The rings do not overlap, one on cells 0-1 and the other on 6-7; sharing the day is enough to
  // displace the first.
  EXPECT_EQ(Conflictos(segunda, 6), 1);
  EXPECT_EQ(lista[0], primera);
  // Type B on the arriving ring alone lifts the rule. The G case below is checked with both rings
  // of that type.
  SesionesHorario[segunda].TIPO = 'B';
  EXPECT_EQ(Conflictos(segunda, 6), 0);
  SesionesHorario[segunda].TIPO = 'G';
  SesionesHorario[primera].TIPO = 'G';
  EXPECT_EQ(Conflictos(segunda, 6), 0);
  // Back to a blank type the rule applies again, and since the first ring is now fixed the
  // conflict cannot be solved by moving it.
  SesionesHorario[segunda].TIPO = ' ';
  SesionesHorario[primera].Marcas |= MARCA_FIJA;
  EXPECT_EQ(Conflictos(segunda, 6), CONFLICTO_FIJA);
}

TEST_F(CabeSesionPrueba, CabeSesionCountsDisplacedRingsAndResetsRoomsOnRefusal) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A", "", "", "");
  e.profesor("P1");
  e.profesor("P2");
  e.aula("A1");
  e.aula("A2");
  const int l1 = Linea("MAT", "1A", "P1", "A1");
  const int l2 = e.linea(
      {.asig = "LEN", .grup = "1A", .prof = "P2", .aula = "A*", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  // Set by hand before the ring is made, because the session takes its room from the line, as the
  // assertion below confirms.
  Lineas[l2].IdAula = INDETERMINADO;
  ReservaTrabajo();
  const int s1 = e.anillo(l1, 1);
  const int s2 = e.anillo(l2, 1);
  ASSERT_EQ(SesionesHorario[s2].Aula, INDETERMINADO);
  ASSERT_EQ(PonAnillo(s1, 0), 1);
  // Both lines teach group 1A, so s2 can only have cell 0 if s1 leaves it.
  EXPECT_EQ(CabeSesion(s2, 0, parametrosMotor, IntentoBusqueda{}, lista), 1);
  EXPECT_EQ(lista[0], s1);
  EXPECT_LT(SesionesHorario[s2].AulaElegida, INDETERMINADO) << "a room was chosen";
  // A negative cell is answered with the impossible code.
  EXPECT_EQ(CabeSesion(s2, -1, parametrosMotor, IntentoBusqueda{}, lista), CABE_IMPOSIBLE);
  SesionesHorario[s1].Marcas |= MARCA_FIJA;
  EXPECT_EQ(CabeSesion(s2, 0, parametrosMotor, IntentoBusqueda{}, lista), CABE_IMPOSIBLE);
  EXPECT_EQ(SesionesHorario[s2].AulaElegida, SIN_VALOR) << "reset by the refusal";
  EXPECT_EQ(CabeSesion(s2, 2, parametrosMotor, IntentoBusqueda{}, lista), 0);
  EXPECT_GT(juego.pantalla.processEventsCount(), 0) << "the fit check lets events run";
}

TEST_F(CabeSesionPrueba, AnUndeterminedRoomTakesTheTightestLeastUsedRoom) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.grupo("1B", "", "", "");
  const int p = e.profesor("P1");
  e.profesor("P2");
  const int grande = e.aula("A1");
  const int justa = e.aula("A2");
  const int pequena = e.aula("A3");
  Aulas[grande].MAXALUM = 40;
  Aulas[justa].MAXALUM = 25;
  Aulas[pequena].MAXALUM = 10;
  const int l = e.linea(
      {.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A*", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  Lineas[l].IdAula = INDETERMINADO;
  ReservaTrabajo();
  const int s = e.anillo(l, 1);
  SesionesHorario[s].NALUM = 20;
  EXPECT_EQ(CabeSesion(s, 0, parametrosMotor, IntentoBusqueda{}, lista), 0);
  // Twenty students rule out the room for 10; of the other two, the one for 25 leaves 5 places
  // empty and the one for 40 leaves 20.
  EXPECT_EQ(SesionesHorario[s].AulaElegida, justa);
  EXPECT_EQ(Motor.AlumnosProfAnillo[p], 20);

  // A placed session of the line keeps its room as the preferred one.
  const int otra = e.anillo(l, 1);
  // Overrides the choice just made with the larger room, so that the next check can tell the
  // preference for the line's room from the tightest fit.
  SesionesHorario[s].AulaElegida = grande;
  ASSERT_EQ(PonAnillo(s, 4), 1);
  EXPECT_EQ(CabeSesion(otra, CeldasDia(), parametrosMotor, IntentoBusqueda{}, lista), 0);
  EXPECT_EQ(SesionesHorario[otra].AulaElegida, grande);

  // No room with a free layer and a usable grid: refused.
  for (int a : {grande, justa, pequena}) Aulas[a].Cuadricula[8] = 'x';
  const int tercera = e.anillo(l, 1);
  // An undetermined room that finds no candidate has its own code, unlike a named room whose grid
  // refuses the cell.
  EXPECT_EQ(Conflictos(tercera, 8), CONFLICTO_SIN_AULA);
}

TEST_F(CabeSesionPrueba, ARoomHoldsALinesStudentsOnceHoweverManyPiecesItsRingHas) {
  e.asignatura("TEC");
  e.asignatura("OPT");
  e.grupo("2A", "", "", "");
  e.grupo("2B", "", "", "");
  const int p = e.profesor("P1");
  const int taller = e.aula("TALL");
  Aulas[taller].MAXALUM = 30;
  const int larga = e.linea(
      {.asig = "TEC", .grup = "2A", .prof = "P1", .aula = "TALL", .nhoras = "2", .sesi = "2"});
  const int a = e.linea(
      {.asig = "OPT", .grup = "2A", .prof = "P1", .aula = "TALL", .nhoras = "1", .sesi = "1"});
  const int b = e.linea(
      {.asig = "OPT", .grup = "2B", .prof = "P1", .aula = "TALL", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  ReservaTrabajo();

  // Two pieces of one line, taught one after the other: 28 students, not 56.
  const int s = e.anillo(larga, 2);
  // The ring was made last, so its members run from s up to UltimaSesion. Adding both pieces would
  // give 56, over the room's 30 places.
  for (int i = s; i <= UltimaSesion; ++i) SesionesHorario[i].NALUM = 28;
  EXPECT_EQ(CabeSesion(s, 0, parametrosMotor, IntentoBusqueda{}, lista), 0);
  EXPECT_EQ(Motor.AlumnosProfAnillo[p], 28);

  // Two lines of a connection are taught together: their students add up.
  const int c = e.anilloDeLineas({a, b});
  SesionesHorario[c].NALUM = 12;
  SesionesHorario[c + 1].NALUM = 10;
  EXPECT_EQ(CabeSesion(c, CeldasDia(), parametrosMotor, IntentoBusqueda{}, lista), 0);
  // 12 + 10 = 22, still within the 30 places. The members of the ring lie next to each other,
  // which is why c + 1 reaches the second line.
  EXPECT_EQ(Motor.AlumnosProfAnillo[p], 22);
}

TEST_F(CabeSesionPrueba, AnUndeterminedTeacherWithoutCandidateGivesOneIncidentPerLine) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.grupo("1B", "", "", "");
  e.profesor("P1");
  const int l1 = Linea("MAT", "1A", "*", "");
  const int l2 = e.linea({.asig = "MAT",
                          .grup = "1B",
                          .prof = "*",
                          .aula = "",
                          .nhoras = "1",
                          .sesi = "1",
                          .ncon = 5});
  e.resuelveLineas();
  ReservaTrabajo();
  const int a = e.anillo(l1, 1);
  const int b = e.anillo(l1, 1);
  const int c = e.anillo(l2, 1);
  for (int s : {a, b, c}) ASSERT_EQ(SesionesHorario[s].Prof, INDETERMINADO);
  for (int celda : {0, 2, 4, 6}) {
    EXPECT_EQ(Conflictos(a, celda), CONFLICTO_SIN_PROFESOR);
    EXPECT_EQ(Conflictos(b, celda), CONFLICTO_SIN_PROFESOR);
    EXPECT_EQ(Conflictos(c, celda), CONFLICTO_SIN_PROFESOR);
  }
  // Twelve refusals, three rings at four cells, leave two rows: rings a and b share a line and so
  // share its row.
  ASSERT_EQ(incidencias.filas.size(), 2u);
  char descripcion[TAM_DESCRIPCION];
  DescribirSesion(a, descripcion);
  EXPECT_EQ(incidencias.filas[0].NASIG, l1);
  EXPECT_EQ(incidencias.filas[0].TEXTO, std::string("Compruebe si el profesor de la asignatura ") +
                                            descripcion + " es correcto.");
  EXPECT_EQ(incidencias.filas[1].NASIG, l2);
  // A line in a connection is reported by the connection's number instead of a session
  // description. The escape is a single byte and ends at the n, which is not a hexadecimal digit.
  EXPECT_EQ(incidencias.filas[1].TEXTO, "No hay suficientes profesores para la conexi\xF3n 5.");
}

// Counts how often the table is searched.
class TablaContada : public IncidenciasEnMemoria {
 public:
  bool contiene(int linea) override {
    ++busquedas;
    return IncidenciasEnMemoria::contiene(linea);
  }
  int busquedas = 0;
};

TEST_F(CabeSesionPrueba, RefusedCandidatesDoNotSearchTheIncidentsTableAgain) {
  TablaContada tabla;
  tabla.filas.push_back({7, "an earlier row"});
  // Declared after tabla, so it is destroyed first and the table outlives its installation.
  Instalada<DestinoIncidencias> instalada(CosturaIncidencias(), &tabla);
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  const int l = Linea("MAT", "1A", "*", "");
  e.resuelveLineas();
  ReservaTrabajo();
  const int s = e.anillo(l, 1);
  SesionesHorario[s].Prof = INDETERMINADO;
  for (int celda = 0; celda < 20; celda += 2) {
    ASSERT_EQ(Conflictos(s, celda), CONFLICTO_SIN_PROFESOR);
  }
  // Ten cells are refused but only the first refusal looks in the table; the later ones already
  // know that the line is recorded.
  EXPECT_EQ(tabla.busquedas, 1);
  EXPECT_EQ(tabla.filas.size(), 2u);
  VaciarIncidencias();
  EXPECT_TRUE(tabla.filas.empty());
  // Emptying must also forget which lines were recorded, or this refusal would add no row.
  Conflictos(s, 0);
  EXPECT_EQ(tabla.filas.size(), 1u) << "a new run records the line again";
}

TEST_F(CabeSesionPrueba, AddingDisplacedRingsListsEachRingOnce) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  const int l = Linea("MAT", "1A", "", "");
  e.resuelveLineas();
  const int anillo = e.anillo(l, 3);  // three members
  // Any member may be passed, and it stands for its whole ring: the third member adds the ring,
  // and the second then finds it listed.
  EXPECT_EQ(AnadirDesplazada(lista, anillo + 2), 1);
  EXPECT_EQ(AnadirDesplazada(lista, anillo + 1), 0);
  EXPECT_EQ(CuentaDesplazadas(lista), 1);
  int otros[TAM_LISTA_DESPLAZADAS];
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS; ++k) otros[k] = e.anillo(l, 1);
  // One slot is already taken, so TAM_LISTA_DESPLAZADAS - 1 further rings fill the list exactly
  // and one of those made above is left over.
  for (int k = 0; k < TAM_LISTA_DESPLAZADAS - 1; ++k)
    EXPECT_EQ(AnadirDesplazada(lista, otros[k]), 1);
  EXPECT_EQ(AnadirDesplazada(lista, otros[TAM_LISTA_DESPLAZADAS - 1]), 0) << "the list is full";
  EXPECT_EQ(CuentaDesplazadas(lista), TAM_LISTA_DESPLAZADAS);
}

// The search's shortcut answers only where the whole check surely does not
// fit the ring and leaves every session as it found it.
TEST_F(CabeSesionPrueba, TheShortcutAnswersOnlyForBusyGroupsOrTeachersOfRingsWithNothingToChoose) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  for (const char* g : {"1A", "1B"}) e.grupo(g, "", "", "");
  for (const char* p : {"P1", "P2"}) e.profesor(p);
  e.aula("A1");
  e.aula("A2");
  // Each of the other three lines shares just one thing with this one: its group, its teacher or
  // its room. Placed at cells 0, 4 and 8, they make each cell busy for a single reason.
  const int propia = Linea("MAT", "1A", "P1", "A1");
  const int mismoGrupo = Linea("LEN", "1A", "P2", "A2");
  const int mismoProfe = Linea("LEN", "1B", "P1", "A2");
  const int mismaAula = Linea("LEN", "1B", "P2", "A1");
  e.resuelveLineas();
  ReservaTrabajo();
  const int s = e.anillo(propia, 1);
  ASSERT_EQ(PonAnillo(e.anillo(mismoGrupo, 1), 0), 1);
  ASSERT_EQ(PonAnillo(e.anillo(mismoProfe, 1), 4), 1);
  ASSERT_EQ(PonAnillo(e.anillo(mismaAula, 1), 8), 1);

  struct Caso {
    int celda;
    const char* cambio;  // what the case changes on the ring
    bool atajo;
  };
  const Caso casos[] = {
      {0, "", true},
      {4, "", true},
      {8, "", false},  // the room only: the check may find it a layer
      {2, "", false},  // free
      {0, "aula elegida", false},
      {0, "aula indeterminada", false},
      {0, "sin profesor", false},
      {4, "profesor elegido", true},
  };
  for (const Caso& c : casos) {
    // The reference edits the live session, so the copy below is needed to undo each case before
    // the next one starts.
    Sesion& m = SesionesHorario[s];
    const Sesion guardada = m;
    const std::string cambio = c.cambio;
    if (cambio == "aula elegida") m.AulaElegida = 1;
    if (cambio == "aula indeterminada") m.Aula = INDETERMINADO;
    if (cambio == "sin profesor") m.Prof = INDETERMINADO;  // and none chosen yet
    // A teacher already chosen counts like a named one: P1 is busy at cell 4, so the shortcut may
    // still answer.
    if (cambio == "profesor elegido") {
      m.Prof = INDETERMINADO;
      m.ProfElegido = guardada.Prof;
    }
    EXPECT_EQ(c.atajo, OcupadaSinRastro(s, c.celda)) << "cell " << c.celda << " " << cambio;
    if (c.atajo) {
      // Not zero covers both outcomes, a refusal and a count of rings to displace; the shortcut
      // only promises that the ring does not fit freely.
      EXPECT_NE(0, CabeSesion(s, c.celda, parametrosMotor, IntentoBusqueda{}, lista))
          << "cell " << c.celda;
      EXPECT_EQ(m.AulaElegida, guardada.AulaElegida);
    }
    m = guardada;
  }
}

}  // namespace
}  // namespace zel::prueba
