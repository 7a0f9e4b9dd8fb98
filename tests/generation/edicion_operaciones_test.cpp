// The hand-edit operations: flags of rings, taking a ring out, placing the
// current session or free text, and the uses of candidate teachers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "generation/EdicionOperaciones.h"
#include "model/Combinacion.h"
#include "model/RecuentoUsosProf.h"
#include "model/TextosLibres.h"
#include "tests/generation/EdicionPrueba.h"

namespace zel::prueba {
namespace {

// Carries out the planner's hand edits on real rings and checks the timetable, the flags and the
// answers that come back. PonerSesion takes what is current, a ring or a free text, and asks
// through the changes dialog when there is something to report; ventana plays that dialog and
// pantalla records messages and status texts. The flag operations and QuitarSesion start from a
// clicked entity, day and cell and act on the whole ring found there. Verifica then checks the
// timetable's consistency after placements and removals.
class OperacionesTest : public EdicionPrueba {
 protected:
  void SetUp() override {
    EdicionPrueba::SetUp();
    for (const char* a : {"MAT", "LEN", "ING"}) e.asignatura(a);
    for (const char* g : {"1A", "1B", "1C"}) e.grupo(g, "", "", "");
    for (const char* p : {"P1", "P2", "P3"}) Profe(p);
    e.aula("A1");
    BorrarCombinaciones(1);
  }

  // Lines given the same ncon belong to one connection, which makes their sessions interchangeable
  // when placing.
  int Linea(const char* asig, const char* grup, const char* prof, int ncon = SIN_VALOR) {
    const int l = e.linea({.asig = asig, .grup = grup, .prof = prof, .ncon = ncon});
    e.resuelveLineas();
    return l;
  }
  static uint8_t Marcas(int s) { return SesionesHorario[s].Marcas; }
};

TEST_F(OperacionesTest, TogglesWriteTheClickedSessionsNewStateToTheWholeRing) {
  const int anillo = e.anilloDeLineas(
      {Linea("MAT", "1A", "P1"), Linea("LEN", "1B", "P2"), Linea("ING", "1C", "P3")});
  ASSERT_EQ(1, PonAnillo(anillo, 0));
  // Starting from marked sessions shows that fixing a ring also takes its mark away; unfixing it
  // below does not bring the mark back.
  for (int k = 0; k < 3; ++k) SesionesHorario[anillo + k].Marcas = MARCA_MARCADA;
  CambiarFija(Grupos, 1, 0, 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(MARCA_FIJA, Marcas(anillo + k)) << k;
  // Cell 1 is the second half of the same hour, and a click there must find the same ring.
  CambiarFija(Grupos, 1, 0, 1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(0, Marcas(anillo + k)) << k;
  // Mixed flags become uniform: the clicked session was not fixed.
  SesionesHorario[anillo + 2].Marcas = MARCA_FIJA | MARCA_BUSQUEDA;
  CambiarFija(Grupos, 0, 0, 0);
  EXPECT_EQ(MARCA_FIJA, Marcas(anillo));
  EXPECT_EQ(MARCA_FIJA | MARCA_BUSQUEDA, Marcas(anillo + 2));
  CambiarMarcada(Profes, 1, 0, 0);
  // The mask 3 leaves out the search mark, which the third session still carries.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(MARCA_MARCADA, Marcas(anillo + k) & 3) << k;
  CambiarFija(Grupos, 0, 0, 4);  // a free cell: nothing
  EXPECT_EQ(MARCA_MARCADA, Marcas(anillo));
}

TEST_F(OperacionesTest, BulkFlagsTouchPlacedSessionsOnlyAndKeepTheSearchMark) {
  const int l = Linea("MAT", "1A", "P1");
  const int a = e.anillo(l, 1), b = e.anillo(l, 1), sinColocar = e.anillo(l, 1);
  ASSERT_EQ(1, PonAnillo(a, 0));
  ASSERT_EQ(1, PonAnillo(b, 2));
  SesionesHorario[a].Marcas = MARCA_FIJA;
  SesionesHorario[b].Marcas = MARCA_MARCADA | MARCA_BUSQUEDA;
  SesionesHorario[sinColocar].Marcas = MARCA_MARCADA;
  // The clicked ring is already fixed, and the call still fixes the placed ones instead of
  // toggling. Ring b loses its mark but keeps the search flag.
  FijarHorario(Grupos, 0, 0, 0);
  EXPECT_EQ(MARCA_FIJA, Marcas(a));
  EXPECT_EQ(MARCA_FIJA | MARCA_BUSQUEDA, Marcas(b));
  EXPECT_EQ(MARCA_MARCADA, Marcas(sinColocar));
  MarcarTodo(Profes, 0, 0, 0);  // the clicked ring is not marked: marks and fixes go
  EXPECT_EQ(0, Marcas(a));
  EXPECT_EQ(MARCA_BUSQUEDA, Marcas(b));
}

TEST_F(OperacionesTest, RemovingARingFreesItsChosenRoomAndKeepsItsChosenTeacher) {
  // Giving A1 twice makes the room undetermined with a single possible value, so the room used is
  // the chosen one, set by hand below.
  const int l = e.linea({.asig = "MAT", .grup = "1A", .prof = "P1", .aula = "A1", .aula1 = "A1"});
  e.resuelveLineas();
  const int s = e.anillo(l, 1);
  ASSERT_EQ(INDETERMINADO, SesionesHorario[s].Aula);
  SesionesHorario[s].AulaElegida = 0;
  // The line has its own teacher, P1; the 2 is there to show that removal leaves this field alone.
  SesionesHorario[s].ProfElegido = 2;
  ASSERT_EQ(1, PonAnillo(s, 0));
  ASSERT_EQ(s, Aulas[0].Ocupacion[0]);
  QuitarSesion(Aulas, 0, 0, 0);
  EXPECT_EQ(-1, SesionesHorario[s].Celda);
  EXPECT_EQ(-1, Aulas[0].Ocupacion[0]);
  EXPECT_EQ(SIN_VALOR, SesionesHorario[s].AulaElegida);
  EXPECT_EQ(2, SesionesHorario[s].ProfElegido);
  Verifica();
}

TEST_F(OperacionesTest, NothingCurrentPlacesNothingAndLeavesTheStatusBarAlone) {
  // The call has to give up before it writes to the status bar or opens the dialog.
  EXPECT_EQ(PONER_NADA_ACTUAL, PonerSesion(0, 0));
  EXPECT_TRUE(pantalla.statusTexts(0).empty());
  EXPECT_EQ(0, ventana.veces);
}

TEST_F(OperacionesTest, APlacedCurrentSessionPlacesTheFirstIdenticalUnplacedOne) {
  // The two lines differ in subject, group and teacher, so their shared connection 5 is what makes
  // the sessions identical.
  const int l1 = Linea("MAT", "1A", "P1", 5);
  const int l2 = Linea("LEN", "1B", "P2", 5);
  const int puesta = e.anillo(l1, 1);
  const int otraLinea = e.anillo(l2, 1);  // same connection
  ASSERT_EQ(1, PonAnillo(puesta, 0));
  SesionActual = puesta;
  EXPECT_EQ(PONER_HECHO, PonerSesion(0, 4));
  // The current session moves on to the one really placed. When none is left, below, it stays
  // where it was and a message is shown, though the answer is still PONER_HECHO.
  EXPECT_EQ(otraLinea, SesionActual);
  EXPECT_EQ(4, SesionesHorario[otraLinea].Celda);
  EXPECT_EQ(0, ventana.veces);
  Verifica();

  SesionActual = puesta;  // every identical one is placed now
  EXPECT_EQ(PONER_HECHO, PonerSesion(0, 8));
  ASSERT_EQ(1u, pantalla.messages().size());
  EXPECT_NE(std::string::npos, pantalla.messages()[0].text.find("Todas las sesiones"));
  EXPECT_EQ(puesta, SesionActual);
}

// A ring to place at Monday's first hour, where a ring of its group sits.
class PonerTest : public OperacionesTest {
 protected:
  void SetUp() override {
    OperacionesTest::SetUp();
    enCamino = e.anillo(Linea("LEN", "1A", "P2"), 1);
    ASSERT_EQ(1, PonAnillo(enCamino, 0));
    // The two rings share the group and nothing else, so at cell 0 the current ring needs enCamino
    // moved and at cell 2 it needs nothing.
    SesionActual = e.anillo(Linea("MAT", "1A", "P1"), 1);
  }
  int enCamino = 0;
};

TEST_F(PonerTest, APlacementWithNothingToReportNeedsNoDialog) {
  EXPECT_EQ(PONER_HECHO, PonerSesion(0, 2));
  EXPECT_EQ(0, ventana.veces);
  EXPECT_EQ(2, SesionesHorario[SesionActual].Celda);
  EXPECT_EQ("", pantalla.statusText(0));
  EXPECT_FALSE(pantalla.busy());
  Verifica();
}

TEST_F(PonerTest, TheDialogsAnswerDecidesWhatIsDone) {
  struct Caso {
    int respuesta, resultado;
    bool colocada;
  };
  for (const Caso& c :
       {Caso{CAMBIOS_NO_PONER, PONER_RECHAZADO, false}, Caso{CAMBIOS_PONER, PONER_ACEPTADO, true},
        Caso{CAMBIOS_PONER_DESPLAZADAS, PONER_DESPLAZADAS, true}}) {
    SCOPED_TRACE(c.respuesta);
    // Puts the board back between answers. The current ring has to leave first, because it holds
    // the group's cell that enCamino returns to.
    if (SesionesHorario[SesionActual].Celda != -1) QuitaAnillo(SesionActual);
    if (SesionesHorario[enCamino].Celda == -1) {
      ASSERT_EQ(1, PonAnillo(enCamino, 0));
    }
    BorrarCombinaciones(1);
    ventana.respuesta = c.respuesta;
    EXPECT_EQ(c.resultado, PonerSesion(0, 0));
    EXPECT_EQ(c.colocada ? 0 : -1, SesionesHorario[SesionActual].Celda);
    // Accepting takes the ring in the way out of the timetable and leaves it unplaced, also when
    // the answer asks for the displaced rings to be placed; that result is handed to the caller.
    EXPECT_EQ(c.colocada ? -1 : 0, SesionesHorario[enCamino].Celda);
    EXPECT_EQ(enCamino, Desplazadas[0]);  // listed whenever the dialog is shown
    EXPECT_EQ(1, ventana.ultimoModo);
    Verifica();
  }
}

TEST_F(PonerTest, ARingThatCannotBePutPutsTheDisplacedRingsBack) {
  ventana.respuesta = CAMBIOS_PONER;
  // While the dialog is open the teacher's cell gets taken.
  ventana.alMostrar = [this] { ASSERT_EQ(1, PonAnillo(e.anillo(Linea("ING", "1C", "P1"), 1), 0)); };
  EXPECT_EQ(PONER_RECHAZADO, PonerSesion(0, 0));
  EXPECT_EQ(-1, SesionesHorario[SesionActual].Celda);
  EXPECT_EQ(0, SesionesHorario[enCamino].Celda);
  ASSERT_FALSE(pantalla.messages().empty());
  EXPECT_NE(std::string::npos, pantalla.messages().back().text.find("Imposible colocar"));
  Verifica();
}

TEST_F(OperacionesTest, AFreeTextGoesToTheEntityOfTheActiveViewOrNowhere) {
  SesionActual = -1;
  LimpiaTextoLibre(TextoLibreActual);
  TextoLibreActual.Celda = 3;
  std::strcpy(TextoLibreActual.Renglones[0], "Tutoria");
  EXPECT_EQ(PONER_RECHAZADO, PonerSesion(0, 2));  // the view shows no timetable
  EXPECT_EQ(-1, BuscarTextoLibre(0, 2, Grupos, 1));
  ASSERT_EQ(1u, pantalla.messages().size());
  // The view now shows group 1, so the text is stored for that group and its teacher stays unset.
  soluc.vista = {'G', 1};
  EXPECT_EQ(PONER_HECHO, PonerSesion(0, 2));
  const int r = BuscarTextoLibre(0, 2, Grupos, 1);
  ASSERT_GE(r, 0);
  EXPECT_STREQ("Tutoria", TextosLibres[r].Renglones[0]);
  EXPECT_EQ(SIN_VALOR, TextosLibres[r].Prof);
}

// The uses of candidate teachers as they stand equal the model's recount
// (a line holds one use of its chosen teacher while any of its sessions
// carries it); the recount leaves them as they were.
void UsosIgualesAlRecuento() {
  // The current uses are copied first because the recount writes over the same arrays. The whole
  // array of each record is compared, unused slots included.
  std::vector<int> actuales;
  for (int r = 0; r < NumAsigProf; ++r)
    actuales.insert(actuales.end(), AsigProfs[r].UsosProf, AsigProfs[r].UsosProf + PROFES_POR_ASIG);
  RecuentaUsosProf();
  std::vector<int> recontados;
  for (int r = 0; r < NumAsigProf; ++r)
    recontados.insert(recontados.end(), AsigProfs[r].UsosProf,
                      AsigProfs[r].UsosProf + PROFES_POR_ASIG);
  EXPECT_EQ(recontados, actuales);
}

TEST_F(OperacionesTest, CandidateTeacherUsesFollowTheRecountThroughHandEdits) {
  RegAsigProf& reg = AsigProfs[0];
  reg.ID = 0;
  reg.IdsProf[0] = 0;  // P1, two groups
  reg.NGR[0] = 2;
  NumAsigProf = 1;
  const int l = Linea("MAT", "1A", "*");
  const int a = e.anillo(l, 2);
  const int b = e.anillo(l, 1);
  // The rings were built one after the other, so a to b covers the sessions of both.
  for (int i = a; i <= b; ++i) {
    SesionesHorario[i].Prof = INDETERMINADO;
    SesionesHorario[i].ProfElegido = SIN_VALOR;
    SesionesHorario[i].IndiceAsigProf = 0;
  }
  const auto comprueba = [&](const char* paso) {
    SCOPED_TRACE(paso);
    UsosIgualesAlRecuento();
    Verifica();
  };
  SesionActual = a;
  ASSERT_EQ(PONER_HECHO, PonerSesion(0, 0));
  EXPECT_EQ(0, SesionesHorario[a].ProfElegido);
  EXPECT_EQ(1, reg.UsosProf[0]);
  comprueba("hand placement");
  SesionActual = b;
  // The second ring goes to Tuesday, away from the first, which fills cells 0 to 3 on Monday. Both
  // belong to one line, so P1 must still count one use, not two.
  ASSERT_EQ(PONER_HECHO, PonerSesion(1, 0));
  comprueba("second session of the line");
  QuitarSesion(Grupos, 0, 0, 0);
  // The other ring still carries P1, so the line keeps its use.
  EXPECT_EQ(1, reg.UsosProf[0]);
  comprueba("removal");
  QuitarSesion(Grupos, 0, 1, 0);
  comprueba("second removal");
  // By hand: the teacher forgotten and given again.
  for (int i = b; i >= a; --i) {
    // The use is released while the session still names its teacher, and the field is cleared
    // afterwards. Giving the teacher back goes the other way round: the field first, then
    // OcuparProfIndet. After the last session forgets him the count is 0.
    LiberarProfIndet(i);
    SesionesHorario[i].ProfElegido = SIN_VALOR;
  }
  EXPECT_EQ(0, reg.UsosProf[0]);
  comprueba("forgotten");
  SesionesHorario[b].ProfElegido = 0;
  OcuparProfIndet(b);
  comprueba("given by hand");
}

}  // namespace
}  // namespace zel::prueba
