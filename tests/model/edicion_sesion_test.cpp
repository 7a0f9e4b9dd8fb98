// The current session: its description, the typed names, the search and the
// walks over sessions of one subject or one connection.

#include <gtest/gtest.h>

#include <string>

#include "model/EdicionSesion.h"
#include "model/Seams.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {
namespace {

// Keeps the last text sent to the session panel. It starts as "sin tocar", not empty, so a test
// can tell a panel that was emptied from one that was never written.
class PanelGuion : public ServiciosSoluc {
 public:
  void PonerTextoPanelSesion(const std::string& texto) override { panel = texto; }
  std::string panel = "sin tocar";
};

// Puts the recording panel in the seam for the length of one test. What was there before is kept
// in anterior and put back at the end, because soluc dies with the fixture and the seam would be
// left pointing at it.
class EdicionSesionTest : public ::testing::Test {
 protected:
  void SetUp() override { anterior = CosturaSoluc().set(&soluc); }
  void TearDown() override { CosturaSoluc().set(anterior); }

  // Starts the school over, so one test can call it again with the other time unit. With
  // mediasHoras at 0 a session unit is a whole hour, with 1 a half hour.
  void Escuela(int mediasHoras) {
    e.reinicia(5, 6, mediasHoras);
    e.asignatura("MAT");
    e.grupo("1A", "", "", "");
    e.profesor("P1");
    e.profesor("P2");
    e.aula("A1");
    linea = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1"});
    e.resuelveLineas();
  }
  // Fills an edit field as if typed. The parameter is a reference to the array, so sizeof gives
  // the whole field: longer text is cut and the end mark always fits.
  static void Escribe(char (&campo)[TAM_TEXTO_EDICION], const char* texto) {
    std::snprintf(campo, sizeof campo, "%s", texto);
  }

  ConstructorEscuela e;
  ScriptedScreen pantalla;
  PanelGuion soluc;
  ServiciosSoluc* anterior = nullptr;
  int linea = 0;
};

// The same field follows the unit in force: 2 units of an hour give "2", 3 units of half an hour
// give 1 and the half sign (\xBD in Latin-1). Neither ring has a cell, hence "Sin colocar".
TEST_F(EdicionSesionTest, HoursAreWrittenInWholeHoursAndHalves) {
  Escuela(0);
  EscribirInfoSesion(e.anillo(linea, 2));
  EXPECT_STREQ("2", TextoHorasActual);
  EXPECT_STREQ("Sin colocar", TextoDiaHoraActual);
  Escuela(1);
  EscribirInfoSesion(e.anillo(linea, 3));
  EXPECT_STREQ("1\xBD", TextoHorasActual);
}

// A day has 12 cells, counted from 0 while the texts count from 1. Cell 13 is day 13 / 12 + 1 = 2
// and half hour 1 of that day, shown as 1.5; cell 12 is shown as 1.0.
TEST_F(EdicionSesionTest, TheDescriptionNamesDayAndHourAndFillsBothPanels) {
  Escuela(1);
  const int a = e.anillo(linea, 1), b = e.anillo(linea, 1);
  SesionesHorario[a].Celda = 12;  // Tuesday, first half hour
  SesionesHorario[b].Celda = 13;
  EscribirInfoSesion(b);
  // The literal is split after \xED because a hex escape takes in each hex digit that follows, and
  // the "a" of the word is one.
  EXPECT_STREQ(
      "D\xED"
      "a: 2, Hora: 1.5",
      TextoDiaHoraActual);
  EscribirInfoSesion(a);
  EXPECT_STREQ(
      "D\xED"
      "a: 2, Hora: 1.0",
      TextoDiaHoraActual);
  EXPECT_EQ(a, SesionActual);
  EXPECT_EQ(12, CeldaSesionActual);
  EXPECT_STREQ("P1", TextoProfActual);
  EXPECT_EQ(
      "Asig: MAT  Grup: 1A  Prof: P1  Aula: A1  Ses: 0\xBD  Tipo:   (D\xED"
      "a: 2, Hora: 1.0)",
      pantalla.statusText(2));
  // The panel gets the same values without labels, with day and hour on a second line.
  EXPECT_EQ(
      "MAT 1A P1 A1  0\xBD     \nD\xED"
      "a: 2, Hora: 1.0",
      soluc.panel);
}

// A filler is a session whose line is SIN_VALOR. Describing one clears what is shown, but
// SesionActual still names the session described before it, so the two no longer go together.
TEST_F(EdicionSesionTest, AFillerEmptiesTheTextsAndPanelsAndKeepsTheCurrentSession) {
  Escuela(0);
  const int a = e.anillo(linea, 1);
  const int relleno = e.anilloDeLineas({SIN_VALOR});
  EscribirInfoSesion(a);
  // Set by hand so that the -1 expected below can only come from the filler call.
  TextoLibreActual.Celda = 4;
  EscribirInfoSesion(relleno);
  EXPECT_EQ(a, SesionActual);
  EXPECT_STREQ("", TextoAsigActual);
  EXPECT_STREQ("", TextoDiaHoraActual);
  EXPECT_EQ(-1, CeldaSesionActual);
  EXPECT_EQ(-1, TextoLibreActual.Celda);
  EXPECT_EQ("", pantalla.statusText(2));
  EXPECT_EQ("", soluc.panel);
}

TEST_F(EdicionSesionTest, UnknownNamesAreSaidOnceAndSearchNothing) {
  Escuela(0);
  e.anillo(linea, 1);
  struct Caso {
    const char *asig, *prof, *mensaje;
  };
  for (const Caso& c : {Caso{"MAT", "XX", "Profesor desconocido."},
                        Caso{"", "P1", "Se debe escribir un nombre de asignatura."}}) {
    Escribe(TextoAsigActual, c.asig);
    Escribe(TextoProfActual, c.prof);
    // A valid index before each search shows that a refused search also drops the current session
    // to -1.
    SesionActual = 0;
    EXPECT_EQ(-1, BuscarSesion(0));
    EXPECT_EQ(-1, SesionActual);
    EXPECT_EQ(c.mensaje, pantalla.messages().back().text);
  }
  EXPECT_EQ(2u, pantalla.messages().size());
}

// Of sessions 0 to 7 the unplaced ones are 3, 4 and 7. From 0 the search passes over the placed 0,
// 1 and 2 and gives 3; from 5 it gives 5 itself, placed, although 7 is still free.
TEST_F(EdicionSesionTest, TheSearchPrefersUnplacedSessionsOnlyFromTheStart) {
  Escuela(0);
  for (int k = 0; k < 8; ++k) e.anillo(linea, 1);
  for (int k : {0, 1, 2, 5, 6}) SesionesHorario[k].Celda = 2 * k;
  Escribe(TextoAsigActual, "MAT");
  EXPECT_EQ(3, BuscarSesion(0));
  EXPECT_EQ(5, BuscarSesion(5));
  EXPECT_EQ(5, SesionActual);
  Escribe(TextoHorasActual, "2");
  EXPECT_EQ(-1, BuscarSesion(0));  // no session of two hours
  EXPECT_STREQ("Sesi\xF3n desconocida", TextoDiaHoraActual);
}

// A star session has no teacher of its own: Prof is INDETERMINADO. While ProfElegido is SIN_VALOR,
// the names in its AsigProfs record count; once a teacher is chosen, only that one does, even with
// P2 still in the record.
TEST_F(EdicionSesionTest, ATypedTeacherFindsAStarSessionByItsChosenTeacherOrItsCandidates) {
  Escuela(0);
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "*"});
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  SesionesHorario[s].Prof = INDETERMINADO;
  SesionesHorario[s].ProfElegido = SIN_VALOR;
  SesionesHorario[s].IndiceAsigProf = 0;
  AsigProfs[0].ID = 0;
  AsigProfs[0].IdsProf[0] = 1;  // P2 is a candidate
  NumAsigProf = 1;
  Escribe(TextoAsigActual, "MAT");
  Escribe(TextoProfActual, "P2");
  EXPECT_EQ(s, BuscarSesion(0));
  SesionesHorario[s].ProfElegido = 0;  // P1 chosen: P2 no longer matches
  EXPECT_EQ(-1, BuscarSesion(0));
  Escribe(TextoProfActual, "P1");
  EXPECT_EQ(0, BuscarSesion(0));  // P1's own line comes first
}

TEST_F(EdicionSesionTest, WalksOverSessionsOfOneSubjectAndOneConnection) {
  Escuela(0);
  const int sola = e.anillo(linea, 1);
  EXPECT_EQ(sola, OtraSesion(sola));
  EXPECT_STREQ("Sin colocar", TextoDiaHoraActual);
  const int otra = e.anillo(linea, 1);
  // Cell 14 is 14 / 12 + 1 = day 2, and half hour 2 of that day, which starts hour 2.
  SesionesHorario[otra].Celda = 14;
  EXPECT_EQ(otra, OtraSesion(sola));
  EXPECT_STREQ("Dia: 2, Hora: 2.0", TextoDiaHoraActual);
  EXPECT_EQ(-5, OtraSesion(-5));
  EXPECT_EQ(0, ConexionAnterior(1));  // no connection: just below

  const int conexa = e.linea({.asig = "MAT", .grup = "1A", .prof = "P2", .ncon = 7});
  e.resuelveLineas();
  const int c1 = e.anillo(conexa, 1), c2 = e.anillo(conexa, 1);
  SesionesHorario[c1].Celda = SesionesHorario[c2].Celda = 14;
  // c1 belongs to connection 7 like c2, so the walk back passes it and stops at otra, which shares
  // their cell but has no connection.
  EXPECT_EQ(otra, ConexionAnterior(c2));
}

}  // namespace
}  // namespace zel::prueba
