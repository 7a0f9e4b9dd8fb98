/*
 * Checks how sessions without a fixed teacher get one from their subject's candidates, and also
 * ring comparison, session descriptions, the failure notice and the list of free rooms. The
 * teacher tests fill record 0 of AsigProfs by hand, mark sessions as undetermined and call
 * AsignarProfIndet, which writes ProfElegido and moves the use counters; DevolverUsosAnillo undoes
 * both. Record and sessions are shared tables, so each step in a test starts from what the one
 * before left there.
 */
#include <cstring>
#include <string>

#include "generation/ProfIndet.h"
#include "model/AulasLibres.h"
#include "model/Traduccion.h"
#include "tests/generation/MotorPrueba.h"

namespace zel::prueba {
namespace {

class ProfIndet : public MotorPrueba {
 protected:
  // Subject MAT with a teacher-subject record offering P1 and P2 for one
  // group each, and '*' lines for groups 1A, 1B, 1C.
  void MontaCandidatos() {
    e.asignatura("MAT");
    for (const char* g : {"1A", "1B", "1C"}) e.grupo(g, "", "", "");
    p1 = e.profesor("P1");
    p2 = e.profesor("P2");
    for (const char* g : {"1A", "1B", "1C"}) {
      lineas.push_back(
          e.linea({.asig = "MAT", .grup = g, .prof = "*", .nhoras = "1", .sesi = "1"}));
    }
    e.resuelveLineas();
    RegAsigProf& reg = AsigProfs[0];
    reg.ID = 0;
    // Every slot is emptied first, so that the two teachers written below are the record's only
    // candidates.
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      reg.IdsProf[k] = SIN_VALOR;
      reg.NGR[k] = 0;
      reg.UsosProf[k] = 0;
    }
    reg.IdsProf[0] = p1;
    reg.IdsProf[1] = p2;
    // One group each for two teachers against three groups: the third group is bound to find both
    // full.
    reg.NGR[0] = reg.NGR[1] = 1;
    NumAsigProf = 1;
  }

  // Builds a one-column ring and ties its session to record 0, so MontaCandidatos has to run
  // first.
  int Sesion(int linea) {
    const int s = e.anillo(linea, 1);
    SesionesHorario[s].Prof = INDETERMINADO;
    SesionesHorario[s].IndiceAsigProf = 0;
    return s;
  }

  static int Usos(int k) { return AsigProfs[0].UsosProf[k]; }

  int p1 = 0, p2 = 0;
  std::vector<int> lineas;
};

TEST_F(ProfIndet, CandidateTeachersFillTheirGroupsAndTheRestGetNone) {
  MontaCandidatos();
  const int a = Sesion(lineas[0]);
  // A second session of the same line: it must receive P1 as well, yet the pair counts as one use,
  // since the allowance is in groups and not in sessions.
  const int a2 = Sesion(lineas[0]);
  const int b = Sesion(lineas[1]);
  const int c = Sesion(lineas[2]);
  EXPECT_EQ(AsignarProfIndet(a, 0), 1);
  EXPECT_EQ(SesionesHorario[a].ProfElegido, p1);
  EXPECT_EQ(SesionesHorario[a2].ProfElegido, p1) << "every session of the line";
  EXPECT_EQ(AsignarProfIndet(b, 0), 1);
  EXPECT_EQ(SesionesHorario[b].ProfElegido, p2);
  // Attempt 0 returns 1 even when nobody is left: going without a teacher is a valid outcome, told
  // apart by ProfElegido being SIN_VALOR.
  EXPECT_EQ(AsignarProfIndet(c, 0), 1);
  EXPECT_EQ(SesionesHorario[c].ProfElegido, SIN_VALOR) << "both teachers are full";
  EXPECT_EQ(Usos(0), 1);
  EXPECT_EQ(Usos(1), 1);
  EXPECT_EQ(AsignarProfIndet(c, 1), 0) << "no further assignment";
  EXPECT_EQ(SesionesHorario[a].ProfElegido, p1);
}

TEST_F(ProfIndet, UseCountersNeverDriftPastTheAllowance) {
  MontaCandidatos();
  const int a = Sesion(lineas[0]);
  // With an allowance of 1, a use not given back would make P1 look full in the second round, and
  // P2 would come out instead.
  for (int vez = 0; vez < 5; ++vez) {
    ASSERT_EQ(AsignarProfIndet(a, 0), 1);
    EXPECT_EQ(SesionesHorario[a].ProfElegido, p1) << vez;
    EXPECT_EQ(Usos(0), 1) << "attempt 0 again: the use is given back before it is taken";
  }
  DevolverUsosAnillo(a);
  EXPECT_EQ(Usos(0), 0);
  EXPECT_EQ(SesionesHorario[a].ProfElegido, SIN_VALOR);
  // By now the session has no chosen teacher, so a second return has nothing to give back and the
  // counter stays at 0.
  DevolverUsosAnillo(a);
  EXPECT_EQ(Usos(0), 0) << "never below zero, never twice";

  // A line with a placed session keeps that session's teacher.
  ASSERT_EQ(AsignarProfIndet(a, 0), 1);
  const int otra = Sesion(lineas[0]);
  // This session was built after the line's assignment, so it is given the line's teacher by hand
  // to match its sibling.
  SesionesHorario[otra].ProfElegido = p1;
  ASSERT_EQ(PonAnillo(a, 0), 1);
  ASSERT_EQ(AsignarProfIndet(otra, 0), 1);
  EXPECT_EQ(SesionesHorario[otra].ProfElegido, p1);
  EXPECT_EQ(SesionesHorario[a].ProfElegido, p1);
  // The assignment asked through the unplaced sibling neither counts P1 a second time nor moves on
  // to P2.
  EXPECT_EQ(Usos(0), 1);
  EXPECT_EQ(Usos(1), 0);
}

TEST_F(ProfIndet, ATeacherAlreadyInTheRingIsSkippedUnlessTheRoomIsShared) {
  MontaCandidatos();
  e.aula("LAB");
  const int fija = e.linea(
      {.asig = "MAT", .grup = "1C", .prof = "P1", .aula = "LAB", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  // Two groups each, so that passing over P1 comes from the ring and not from a full allowance.
  AsigProfs[0].NGR[0] = AsigProfs[0].NGR[1] = 2;
  // Members follow the order of the list: the open session is at anillo and the fixed one, with P1
  // in LAB, at anillo + 1.
  const int anillo = e.anilloDeLineas({lineas[0], fija});
  SesionesHorario[anillo].Prof = INDETERMINADO;
  SesionesHorario[anillo].IndiceAsigProf = 0;
  ASSERT_EQ(AsignarProfIndet(anillo, 0), 1);
  EXPECT_EQ(SesionesHorario[anillo].ProfElegido, p2);

  // P2's use is given back first, so the second try starts with no teacher chosen and only the
  // room differs.
  DevolverUsosAnillo(anillo);
  SesionesHorario[anillo].Aula = SesionesHorario[anillo + 1].Aula;  // the same determined room
  ASSERT_EQ(AsignarProfIndet(anillo, 0), 1);
  EXPECT_EQ(SesionesHorario[anillo].ProfElegido, p1);
}

TEST_F(ProfIndet, RingEqualityGoesOneWay) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.grupo("1B", "", "", "");
  const int l1 = e.linea({.asig = "MAT", .grup = "1A", .nhoras = "1", .sesi = "1"});
  const int l2 = e.linea({.asig = "MAT", .grup = "1B", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  const int a = e.anilloDeLineas({l1});
  const int b = e.anilloDeLineas({l1, l2});
  // Each member of the first ring needs its match in the second: l1 is found in b, but b's l2 has
  // no match in a.
  EXPECT_TRUE(AnillosIguales(a, b));
  EXPECT_FALSE(AnillosIguales(b, a));
  EXPECT_TRUE(AnillosIguales(b, b));
  EXPECT_FALSE(AnillosIguales(-1, a));
  // Only the l1 session of b gets longer, so the same line no longer matches between the two
  // rings.
  SesionesHorario[b].Duracion = 4;
  EXPECT_FALSE(AnillosIguales(a, b)) << "the duration must match too";
}

TEST_F(ProfIndet, DescriptionColumns) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.profesor("PEP");
  e.profesor("PROFESORAX");
  e.aula("LAB");
  const int l = e.linea({.asig = "MAT",
                         .grup = "1A",
                         .prof = "PEP",
                         .aula = "LAB",
                         .nhoras = "1",
                         .sesi = "1",
                         .ncon = 7,
                         .tipo = 'B'});
  const int larga = e.linea({.asig = "MAT",
                             .grup = "1A",
                             .prof = "PROFESORAX",
                             .aula = "LAB",
                             .nhoras = "2",
                             .sesi = "2"});
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  const int t = e.anillo(larga, 1);
  SesionesHorario[t].Duracion = 4;
  const int relleno = e.anilloDeLineas({SIN_VALOR});
  char buffer[TAM_DESCRIPCION];
  // Filled with a visible character so that a column left unwritten would show up in the
  // comparison.
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_STREQ(DescribirSesion(s, buffer), "MAT  1A   PEP  LAB  1.0  B  7  ");
  EXPECT_EQ(std::strlen(buffer), static_cast<std::size_t>(ANCHO_DESCRIPCION));
  // Four cells read as 2.0 hours. The ten letters of PROFESORAX run from column 10 to 19 and the
  // room starts at column 15, so LAB stands where SOR was and AX remains after it.
  EXPECT_STREQ(DescribirSesion(t, buffer), "MAT  1A   PROFELABAX2.0        ");
  EXPECT_STREQ(DescribirSesion(relleno, buffer), "");
  EXPECT_STREQ(DescribirSesion(-1, buffer), "");
}

TEST_F(ProfIndet, FailureNoticeShowsTheSessionOutsideReviewPasses) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  const int l = e.linea({.asig = "MAT", .grup = "1A", .nhoras = "1", .sesi = "1"});
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  AvisoNoPuedo(-1);
  EXPECT_TRUE(juego.pantalla.sounds().empty());

  // In a review pass the notice is the sound alone: the window's text stays unset.
  Motor.PasadaRepaso = 1;
  AvisoNoPuedo(s);
  ASSERT_EQ(juego.pantalla.sounds().size(), 1u);
  EXPECT_EQ(juego.pantalla.sounds()[0], ".\\nopuedo.wav");
  // Asked with count because indexing would create the very entry whose absence is checked.
  EXPECT_EQ(ventana.etiquetas.count(EtiquetaGenerar::TextoGen), 0u);

  Motor.PasadaRepaso = 0;
  // The pause starts at the window's own clock; 0.25 is exact in binary, so the equality below
  // holds without a margin.
  ventana.tiempo = 0.25;
  AvisoNoPuedo(s);
  const std::string texto = ventana.etiquetas[EtiquetaGenerar::TextoGen];
  EXPECT_NE(texto.find("NO PUEDO COLOCAR"), std::string::npos) << texto;
  EXPECT_NE(texto.find("MAT  1A"), std::string::npos) << texto;
  EXPECT_EQ(texto.substr(texto.size() - 4), " *\n*");
  EXPECT_EQ(std::string(Motor.TextoFallo), texto);
  EXPECT_EQ(Motor.InicioPausa, 0.25);
  EXPECT_FALSE(ventana.botones[BotonGenerar::Parar]);
  EXPECT_FALSE(ventana.botones[BotonGenerar::SigSes]);
  EXPECT_TRUE(ventana.botones[BotonGenerar::Generar]);
  EXPECT_TRUE(ventana.botones[BotonGenerar::Salir]);
  // The same failure is worded as a move instead of a placement when Colocando is 0.
  Motor.Colocando = 0;
  AvisoNoPuedo(s);
  EXPECT_NE(ventana.etiquetas[EtiquetaGenerar::TextoGen].find("NO PUEDO MOVER"), std::string::npos);
}

TEST_F(ProfIndet, FreeRoomsPutThePlacedSiblingsRoomFirstAndOnlyOnce) {
  e.asignatura("MAT");
  e.grupo("1A", "", "", "");
  e.profesor("P1");
  const int a1 = e.aula("A1");
  const int a2 = e.aula("A2");
  const int b1 = e.aula("B1");
  const int l = e.linea({.asig = "MAT",
                         .grup = "1A",
                         .prof = "P1",
                         .aula = "A*",
                         .nhoras = "1",
                         .sesi = "1",
                         .aula1 = "B*"});
  e.resuelveLineas();
  const int colocada = e.anillo(l, 1);
  const int s = e.anillo(l, 1);
  int out[TAM_AULAS_LIBRES];
  EXPECT_EQ(AulasLibres(SesionesHorario[s], 0, 2, out), 3);
  EXPECT_EQ(out[0], a1);
  EXPECT_EQ(out[1], a2) << "rooms in index order, each checked against every pattern";
  EXPECT_EQ(out[2], b1);

  // The room is chosen before the placing, so that the session takes A2 at cell 4 and leaves it
  // free at cell 0.
  SesionesHorario[colocada].AulaElegida = a2;
  ASSERT_EQ(PonAnillo(colocada, 4), 1);
  // The result counts slots, not rooms: it is 4 here with A2 listed once, and still 4 at cell 4,
  // where the first slot is -1. Whoever walks the list must skip the empty slots.
  EXPECT_EQ(AulasLibres(SesionesHorario[s], 0, 2, out), 4);
  EXPECT_EQ(out[0], a2);
  int copias = 0;
  for (int r : out) copias += r == a2;
  EXPECT_EQ(copias, 1);
  EXPECT_EQ(AulasLibres(SesionesHorario[s], 4, 2, out), 4);
  EXPECT_EQ(out[0], -1) << "the sibling's room is taken at that cell";

  // A session with a determined room has nothing to choose: the count is 0 and the whole list is
  // reset to -1, including the slots filled by the earlier calls.
  SesionesHorario[s].Aula = a1;
  EXPECT_EQ(AulasLibres(SesionesHorario[s], 0, 2, out), 0);
  for (int r : out) ASSERT_EQ(r, -1);
}

}  // namespace
}  // namespace zel::prueba
