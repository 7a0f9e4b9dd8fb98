/*
 * Checks the placement criteria one at a time: subject weights, prohibitions and preferences, gaps
 * in the day, and a teacher's daily hours. Monta must run first in a test, since it builds the
 * school and sets the ids and lines that the rest relies on. A test then marks grids or places
 * neighbours with PonAnillo, and asks a criterion about a session, usually one still unplaced, at
 * a candidate cell. Cells are half hours, so a one-hour session covers two of them. Level 0 is
 * expected to accept cells that the other levels refuse.
 */
#include "generation/Criterios.h"

#include "model/Cuadricula.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class Criterios : public MotorPrueba {
 protected:
  // One group, one teacher, one room and a subject of each weight 1..5.
  void Monta(int dias, int horas, int medias = 0) {
    Escuela(dias, horas, medias);
    // These name the subjects, P followed by the weight; the only teacher is PEP.
    const char* nombres[5] = {"P1", "P2", "P3", "P4", "P5"};
    for (int w = 1; w <= 5; ++w) NomAsignaturas[e.asignatura(nombres[w - 1])].POND = w;
    grupo = e.grupo("1A", "", "", "");
    profe = e.profesor("PEP");
    aula = e.aula("A1");
    for (int w = 1; w <= 5; ++w) {
      lineas[w] = e.linea({.asig = nombres[w - 1],
                           .grup = "1A",
                           .prof = "PEP",
                           .aula = "A1",
                           .nhoras = "1",
                           .sesi = "1"});
    }
    e.resuelveLineas();
    ReservaTrabajo();
  }

  // A one-hour session of the subject of weight w.
  int Sesion1h(int w) { return e.anillo(lineas[w], 1); }

  int grupo = 0, profe = 0, aula = 0;
  // Indexed by weight, so element 0 stays unused.
  int lineas[6] = {};
};

TEST_F(Criterios, HeavySubjectsAtTheBeginning) {
  Monta(5, 10);
  LimitePonderacion[grupo] = 1;  // t = 1 x 20 / 5 = 4 cells
  parametrosMotor.AsigPonderacionAlta = 'P';
  // Asking on the second day shows that the limits count from the start of the day, not of the
  // week: cell 6 is passed as 26.
  const int dia = 1 * CeldasDia();
  struct Caso {
    int peso, celda, esperado;
  };
  // With t = 4, a heavy subject (4 or 5) may start at cell 4 or before and a light one (1 or 2) at
  // cell 4 or after, so cell 4 itself serves both. Weight 3 fits at either end of the day.
  const Caso casos[] = {{5, 0, 1}, {5, 4, 1},  {5, 6, 0}, {4, 8, 0},  {1, 2, 0},
                        {1, 4, 1}, {1, 18, 1}, {3, 0, 1}, {3, 18, 1}, {2, 0, 0}};
  for (const Caso& c : casos) {
    const int s = Sesion1h(c.peso);
    EXPECT_EQ(ComprobarPonderacion(SesionesHorario[s], dia + c.celda, 1, parametrosMotor),
              c.esperado)
        << "weight " << c.peso << " at cell " << c.celda;
    EXPECT_EQ(ComprobarPonderacion(SesionesHorario[s], dia + c.celda, 0, parametrosMotor), 1)
        << "level 0";
  }
}

TEST_F(Criterios, HeavySubjectsAtTheEnd) {
  Monta(5, 10);
  LimitePonderacion[grupo] = 1;
  parametrosMotor.AsigPonderacionAlta = 'F';
  // The limit is now measured from the day's end, 20 - 4 = 16: weight 5 may start at 16 but not at
  // 14, while weight 1 is accepted at 14 and refused at 18.
  EXPECT_EQ(ComprobarPonderacion(SesionesHorario[Sesion1h(5)], 16, 1, parametrosMotor), 1);
  EXPECT_EQ(ComprobarPonderacion(SesionesHorario[Sesion1h(5)], 14, 1, parametrosMotor), 0);
  EXPECT_EQ(ComprobarPonderacion(SesionesHorario[Sesion1h(1)], 14, 1, parametrosMotor), 1);
  EXPECT_EQ(ComprobarPonderacion(SesionesHorario[Sesion1h(1)], 18, 1, parametrosMotor), 0);
}

TEST_F(Criterios, AlternateWeightsNeverPutTwoHeavyOrTwoLightTogether) {
  Monta(5, 6);
  LimitePonderacion[grupo] = 5;
  parametrosMotor.AsigPonderacionAlta = 'A';
  struct Caso {
    int vecino, antes, peso, esperado;  // antes: the neighbour is before the session
  };
  // The session is asked at cells 4-5 and the neighbour touches it from 2-3 or from 6-7. Weight 3
  // is neither heavy nor light, so it passes beside another 3 and beside a 5.
  const Caso casos[] = {{4, 1, 4, 0}, {4, 0, 4, 0}, {2, 1, 2, 0}, {2, 0, 2, 0},
                        {4, 1, 2, 1}, {2, 0, 4, 1}, {3, 1, 3, 1}, {5, 1, 3, 1}};
  for (const Caso& c : casos) {
    Escuela(5, 6, 0);
    Monta(5, 6);
    // Monta assigns grupo, so the limit has to be set after it.
    LimitePonderacion[grupo] = 5;
    parametrosMotor.AsigPonderacionAlta = 'A';
    const int vecino = Sesion1h(c.vecino);
    ASSERT_EQ(PonAnillo(vecino, c.antes ? 2 : 6), 1);
    const int s = Sesion1h(c.peso);
    EXPECT_EQ(ComprobarPonderacion(SesionesHorario[s], 4, 1, parametrosMotor), c.esperado)
        << c.peso << (c.antes ? " after " : " before ") << c.vecino;
  }
}

TEST_F(Criterios, TheWeightedLoadLimitOfTheDay) {
  Monta(5, 10);
  LimitePonderacion[grupo] = 1;  // 20 available cells carry 20 weight units
  for (int h = 0; h < 9; ++h) ASSERT_EQ(PonAnillo(Sesion1h(1), 2 * h), 1);  // 18 units
  const int s = Sesion1h(1);
  // The free hour is cells 18-19; 18 + 2 = 20 fits exactly.
  EXPECT_EQ(ComprobarPonderacion(SesionesHorario[s], 18, 1, parametrosMotor), 1);
  // The weight belongs to the subject, which the nine placed sessions share, so theirs changes
  // too. Even with those still taken as 18 units, the new session adds 2 cells x 2 = 4, and 22
  // exceeds 20.
  NomAsignaturas[SesionesHorario[s].Asig].POND = 2;
  EXPECT_EQ(ComprobarPonderacion(SesionesHorario[s], 18, 1, parametrosMotor), 0);
  LimitePonderacion[grupo] = 2;  // 2 = no limit
  EXPECT_EQ(ComprobarPonderacion(SesionesHorario[s], 18, 1, parametrosMotor), 1);
}

TEST_F(Criterios, ProhibitionsAndPreferences) {
  Monta(5, 6);
  // Weight 3 matters here only because lineas[3] is the line whose grid is marked below; the two
  // must stay in step.
  const int s = Sesion1h(3);
  Profes[profe].Cuadricula[0] = 'x';
  Profes[profe].Cuadricula[2] = 'z';
  Grupos[grupo].Cuadricula[4] = 'p';
  Lineas[lineas[3]].Cuadricula[6] = 'p';
  Aulas[aula].Cuadricula[8] = 'o';
  struct Caso {
    int prohibiciones, preferencias, celda, esperado;
  };
  // The result is 0 for a refused cell, 1 for an accepted one and 2 for a mandatory one. Cell 10
  // has no mark in any of the grids.
  const Caso casos[] = {
      {0, 0, 0, 1}, {0, 0, 2, 0},  {0, 1, 4, 1},  // relaxed: only 'z' refuses
      {1, 0, 0, 0}, {1, 0, 2, 0},  {1, 0, 4, 1},  // strict, preferences off
      {1, 1, 4, 0}, {1, 1, 6, 1},                 // the group's 'p' refuses, the line's does not
      {1, 1, 8, 2}, {1, 0, 10, 1},                // a mandatory cell
  };
  for (const Caso& c : casos) {
    parametrosMotor.Prohibiciones = static_cast<uint8_t>(c.prohibiciones);
    EXPECT_EQ(ComprobarProhibiciones(SesionesHorario[s], c.celda, c.preferencias, parametrosMotor),
              c.esperado)
        << "prohibitions " << c.prohibiciones << " preferences " << c.preferencias << " cell "
        << c.celda;
  }
  parametrosMotor.Prohibiciones = 1;
  parametrosMotor.GenAvanzada = 1;  // the advanced mode relaxes like prohibitions 0
  EXPECT_EQ(ComprobarProhibiciones(SesionesHorario[s], 0, 0, parametrosMotor), 1);
}

TEST_F(Criterios, GapsOfTheTeachersDay) {
  Monta(5, 6);
  // Counted in cells: 4 placed and 2 new leave 34, far more than the gaps below need.
  HorasClaseProfesor[profe] = 40;
  ASSERT_EQ(PonAnillo(Sesion1h(1), 0), 1);
  ASSERT_EQ(PonAnillo(Sesion1h(1), 4), 1);  // gap at cells 2-3
  const int s = Sesion1h(2);
  parametrosMotor.Contiguidad = 2;
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 2, 2, parametrosMotor), 1) << "fills the gap";
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 8, 2, parametrosMotor), 1)
      << "adds a gap, hours remain";
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 8, 1, parametrosMotor), 1);
  // Cells 8-9 leave 6-7 empty as well as 2-3. The strict level refuses this even though 34 cells
  // remain to fill them.
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 8, CONTIGUIDAD_ESTRICTA, parametrosMotor), 0);
  HorasClaseProfesor[profe] = 7;  // 4 placed + 2 new leave 1 cell: a gap of 4 cannot close
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 8, 2, parametrosMotor), 0);
  // At cell 2 the day becomes 0-5 without a gap, so having a single cell left does no harm.
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 2, 2, parametrosMotor), 1);
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 8, 0, parametrosMotor), 1) << "level 0";
}

TEST_F(Criterios, NoIsolatedSessionInAnotherSegmentOfAWorkingDay) {
  Monta(5, 6);
  // Corte1 is in hours, so 3 means cell 6; CalculaTramos has to run after the change for the
  // segments to follow it.
  Corte1 = 3;  // morning cells 0-5, afternoon 6-11
  CalculaTramos();
  HorasClaseProfesor[profe] = 40;
  ASSERT_EQ(PonAnillo(Sesion1h(1), 0), 1);
  ASSERT_EQ(PonAnillo(Sesion1h(1), 2), 1);
  const int s = Sesion1h(2);
  parametrosMotor.Contiguidad = 2;
  // Cells 8-9 would be the teacher's only class of that afternoon, on a day with morning classes.
  // The same hour on the empty Tuesday passes, so the refusal does not come from a lack of
  // remaining hours.
  for (int nivel : {1, 2}) {
    EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 8, nivel, parametrosMotor), 0) << nivel;
    EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], CeldasDia() + 8, nivel, parametrosMotor), 1)
        << nivel;
  }
}

TEST_F(Criterios, AnOddHalfHourMustCompleteAnHourOfTheGroup) {
  Monta(5, 6, 1);
  const int antes = Sesion1h(1);
  SesionesHorario[antes].Duracion = 1;
  ASSERT_EQ(PonAnillo(antes, 4), 1);  // the group holds half-hours 4 and 9
  const int despues = Sesion1h(1);
  SesionesHorario[despues].Duracion = 1;
  ASSERT_EQ(PonAnillo(despues, 9), 1);
  Profes[profe].Ocupacion[4] = Profes[profe].Ocupacion[9] = -1;  // only the pairing speaks
  SinVerificarAlFinal();  // the teacher's grid no longer shows the two half-hours
  const int s = Sesion1h(2);
  SesionesHorario[s].Duracion = 1;
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 5, 1, parametrosMotor), 1)
      << "completes the hour 4-5";
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 8, 1, parametrosMotor), 1)
      << "completes the hour 8-9";
  // Cell 3 touches the occupied cell 4, but an hour pairs an even cell with the next one: the
  // partner of 3 is 2, which is empty.
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 3, 1, parametrosMotor), 0)
      << "hour 2-3 stays half empty";
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 6, 1, parametrosMotor), 0);
  EXPECT_EQ(ComprobarHuecos(SesionesHorario[s], 6, 0, parametrosMotor), 1) << "level 0";
}

TEST_F(Criterios, DailyMinimumAndMaximumOfATeacher) {
  Monta(5, 6);
  Profes[profe].MINHDIA = 2;
  Profes[profe].MAXHDIA = 6;
  // Ten hours over five days with a minimum of two leave nothing to spare: a third hour on Monday
  // leaves 7 for four days that need 8.
  Motor.HorasClaseProfCache[profe] = 20;  // ten class hours in the week
  ASSERT_EQ(PonAnillo(Sesion1h(1), 0), 1);
  ASSERT_EQ(PonAnillo(Sesion1h(1), 2), 1);
  const int s = Sesion1h(2);
  EXPECT_EQ(ComprobarMinSesProf(-1, &SesionesHorario[s], 4, 1), 0) << "a third hour on Monday";
  EXPECT_EQ(ComprobarMinSesProf(-1, &SesionesHorario[s], CeldasDia(), 1), 1) << "Tuesday";
  EXPECT_EQ(ComprobarMinSesProf(-1, &SesionesHorario[s], 4, 0), 1) << "level 0";

  Profes[profe].MAXHDIA = 2;
  Motor.HorasClaseProfCache[profe] = 6;  // the minimum cannot be reached every day anyway
  EXPECT_EQ(ComprobarMinSesProf(-1, &SesionesHorario[s], 4, 1), 0) << "over the maximum";
  // With a teacher and no session, the call judges what is already placed: two hours on Monday
  // against a maximum of 2.
  EXPECT_EQ(ComprobarMinSesProf(profe, nullptr, -1, 1), 1) << "the timetable keeps to it";
  // PonAnillo takes the cell that the criterion has just refused, which is how the timetable comes
  // to break the maximum.
  ASSERT_EQ(PonAnillo(s, 4), 1);
  EXPECT_EQ(ComprobarMinSesProf(profe, nullptr, -1, 1), 0) << "the timetable breaks it";
}

TEST_F(Criterios, ALongSessionCountsOnceInTheTeachersDay) {
  Monta(5, 6);
  Profes[profe].MINHDIA = 0;
  Profes[profe].MAXHDIA = 3;
  const int largo = Sesion1h(1);
  // Set before placing, so that the ring takes cells 0-3. Adding the whole length at each of its
  // two hours would give 2 + 2 + 1 = 5 and refuse the new session.
  SesionesHorario[largo].Duracion = 4;
  ASSERT_EQ(PonAnillo(largo, 0), 1);  // two hours
  const int s = Sesion1h(2);
  EXPECT_EQ(ComprobarMinSesProf(-1, &SesionesHorario[s], 4, 1), 1) << "2 + 1 hours <= 3";
}

}  // namespace
}  // namespace zel::prueba
