/*
 * Checks the hour counts of a teacher or room and the status text built for a timetable page.
 * CalcularHorasEntidad counts in half hours, while TextoEstadoHorario prints hours with one
 * decimal, so a count of 4 reads as 2.0. Each test builds its own small school, places sessions by
 * cell number, with 12 half hours to a day, and then compares counts or whole strings. Pages 1 to
 * 3 describe one teacher, group or room, and pages 4 to 6 are their all-timetables counterparts.
 */
#include <gtest/gtest.h>

#include "solutions/EstadoHorario.h"
#include "solutions/HorasEntidad.h"
#include "solutions/VistaHorario.h"
#include "tests/solutions/EscuelaVistas.h"

using namespace zel;
using namespace zel::prueba;

namespace {

// Presence runs from the first to the last occupied half hour of a band: hours 1 to 4 are 8 half
// hours, and taking away the 4 that are placed leaves 4 of gap. A cut between the two sessions
// puts each in its own band, so presence drops to 2 + 2 and no gap remains.
TEST(CalcularHorasEntidad, GapsAndPresenceArePerBandBetweenCuts) {
  EscuelaVistas e;
  e.sesion(e.lin, 0);  // Monday, hour 1
  e.sesion(e.lin, 6);  // Monday, hour 4
  HorasEntidad h;
  ASSERT_TRUE(CalcularHorasEntidad(Profes, e.ana, h));
  EXPECT_EQ(h.Puestas, 4);
  EXPECT_EQ(h.Permanencia, 8);
  EXPECT_EQ(h.Huecos, 4);
  EXPECT_EQ(h.SinPoner, 2);  // three hours of class, two placed

  e.cortes({2});
  ASSERT_TRUE(CalcularHorasEntidad(Profes, e.ana, h));
  EXPECT_EQ(h.Permanencia, 4);
  EXPECT_EQ(h.Huecos, 0);
  EXPECT_EQ(h.Puestas, 4);
}

// Three required hours are 6 half hours and 8 are placed, so the difference of -2 is reported as
// 0.
TEST(CalcularHorasEntidad, UnplacedNeverGoesBelowZero) {
  EscuelaVistas e;
  for (int c : {0, 2, 4, 12}) e.sesion(e.lin, c);  // four hours placed for three required
  HorasEntidad h;
  ASSERT_TRUE(CalcularHorasEntidad(Profes, e.ana, h));
  EXPECT_EQ(h.Puestas, 8);
  EXPECT_EQ(h.SinPoner, 0);
}

// Both sessions sit in cell 0, yet presence is 4 and not 2: each simultaneous use adds its own
// half hours, which keeps the gaps at zero instead of negative.
TEST(CalcularHorasEntidad, ARoomCountsEveryLayer) {
  EscuelaVistas e;
  std::memset(Aulas[e.a1].Cuadricula, '2', CELDAS_SEMANA);  // two uses at once
  const int otra = e.linea("MAT", "1B", "LU", "A1", "1", "1");
  e.claves();
  e.sesion(e.lin, 0);
  e.sesion(otra, 0);
  HorasEntidad h;
  ASSERT_TRUE(CalcularHorasEntidad(Aulas, e.a1, h));
  EXPECT_EQ(h.Puestas, 4);  // two sessions x two half hours
  EXPECT_EQ(h.Permanencia, 4);
  EXPECT_EQ(h.Huecos, 0);
}

TEST(CalcularHorasEntidad, AFreeRecordLeavesTheCountsAsTheyWere) {
  EscuelaVistas e;
  // Four different values make any write visible when the calls fail.
  HorasEntidad h{1, 2, 3, 4};
  EXPECT_FALSE(CalcularHorasEntidad(Profes, 5, h));  // record 5 is free
  EXPECT_FALSE(CalcularHorasEntidad(Profes, -1, h));
  EXPECT_FALSE(CalcularHorasEntidad(nullptr, 0, h));
  EXPECT_EQ(h.Permanencia, 1);
  EXPECT_EQ(h.Puestas, 4);
}

TEST(TextoEstadoHorario, TeacherPageShowsEveryCountInHours) {
  EscuelaVistas e;
  e.sesion(e.lin, 0);
  e.sesion(e.lin, 6);
  e.sesion(e.lin);
  EXPECT_EQ(TextoEstadoHorario(1, e.ana),
            "Profesor: Ana Ruiz\nPuestas: 2.0    Sin poner: 1.0 \nHuecos: 2.0    Reasig : 0.0 "
            "\nPermanencia: 4.0 ");
  // The page of all teachers spaces its labels differently and ends in a line break, so the two
  // strings are not interchangeable.
  EXPECT_EQ(TextoEstadoHorario(4, e.ana),
            "Profesor: Ana Ruiz\nPuestas: 2.0    Sin poner :1.0 \nHuecos: 2.0    Reasig : 0.0 "
            "Permanencia :4.0 \n");
}

TEST(TextoEstadoHorario, AFreeRecordHasNoText) {
  EscuelaVistas e;
  e.sesion(e.lin, 0);
  for (int vista : {1, 2, 3, 4, 5, 6}) {
    EXPECT_EQ(TextoEstadoHorario(vista, 5), "") << vista;  // record 5 of each kind is free
    EXPECT_EQ(TextoEstadoHorario(vista, -1), "") << vista;
  }
  // Without this check the loop above would also pass if the function returned an empty text for
  // each record.
  EXPECT_NE(TextoEstadoHorario(1, e.ana), "") << "a record in use still has its text";
}

// The count belongs to the original teacher, not to the one who takes the sessions over, and it
// includes sessions that are not placed.
TEST(TextoEstadoHorario, ReassignedSessionsCountForTheTeacherTheyWereTakenFrom) {
  EscuelaVistas e;
  const int s1 = e.sesion(e.lin);
  const int s2 = e.sesion(e.lin);
  e.sesion(e.lin);
  SesionesHorario[s1].ProfReasig = e.luis;
  SesionesHorario[s2].ProfReasig = e.luis;
  EXPECT_EQ(ContarReasignadas(Profes, e.ana), 2);
  EXPECT_EQ(ContarReasignadas(Profes, e.luis), 0);
  for (int vista : {1, 4}) {
    EXPECT_NE(TextoEstadoHorario(vista, e.ana).find("Reasig : 2.0 "), std::string::npos) << vista;
  }
}

TEST(TextoEstadoHorario, GroupAndRoomPagesShowPlacedUnplacedAndReassigned) {
  EscuelaVistas e;
  e.sesion(e.lin, 0);
  const int s = e.sesion(e.lin);
  SesionesHorario[s].GrupoReasig = e.g1b;
  const std::string grupo = "Grupo: 1A\nPuestas: 1.0 \nSin poner: 2.0 \nReasig: 1.0 ";
  EXPECT_EQ(TextoEstadoHorario(2, e.g1a), grupo);
  EXPECT_EQ(TextoEstadoHorario(5, e.g1a), grupo);
  EXPECT_EQ(TextoEstadoHorario(3, e.a1), "Aula: A1\nPuestas: 1.0 \nSin poner: 2.0 \nReasig: 0.0 ");
}

TEST(TextoEstadoHorario, NothingOffTheTimetablePagesOrWithoutEntities) {
  EscuelaVistas e;
  EXPECT_EQ(TextoEstadoHorario(0, 0), "");
  EXPECT_EQ(TextoEstadoHorario(7, 0), "");
  NumAulas = 0;
  // With no rooms, index 0 names nothing on the single room page, but page 6 still has a text.
  EXPECT_EQ(TextoEstadoHorario(3, 0), "");
  EXPECT_NE(TextoEstadoHorario(6, 0), "") << "an all-timetables page needs no entity";
}

TEST(TextoEstadoHorario, ALongNameIsWrittenWhole) {
  EscuelaVistas e;
  // The last byte is left alone for the terminator. The 17 characters compared at the end show
  // that a name filling its field doesn't cut off the counts after it.
  std::memset(Profes[e.ana].NOMBRE, 'n', sizeof Profes[e.ana].NOMBRE - 1);
  const std::string texto = TextoEstadoHorario(1, e.ana);
  EXPECT_NE(texto.find(std::string(80, 'n') + "\n"), std::string::npos);
  EXPECT_EQ(texto.substr(texto.size() - 17), "Permanencia: 0.0 ");
}

TEST(TextoEstadoHorario, SaysWhenTheViewHidesHoursOfTheDay) {
  EscuelaVistas e;
  ConfCelda& conf = *ConfDeVista(2);
  conf.HoraDesde = 1;
  conf.HoraHasta = NumHoras;
  EXPECT_EQ(TextoEstadoHorario(2, e.g1a).find("ocultas"), std::string::npos);
  conf.HoraDesde = 2;
  conf.HoraHasta = NumHoras - 1;
  // With a day of 6 hours this reads as 2 to 5 of 6. The notice must close the text, which is why
  // the tail is compared.
  const std::string aviso = "\nHoras ocultas: se ven de la 2 a la " + std::to_string(NumHoras - 1) +
                            " de " + std::to_string(NumHoras);
  const std::string texto = TextoEstadoHorario(2, e.g1a);
  // The subtraction below is unsigned, so a text shorter than the notice would wrap around and
  // make substr throw.
  ASSERT_GE(texto.size(), aviso.size());
  EXPECT_EQ(texto.substr(texto.size() - aviso.size()), aviso) << texto;
  EXPECT_EQ(TextoEstadoHorario(1, e.ana).find("ocultas"), std::string::npos)
      << "each view has its own shown hours";
}

}  // namespace
