// The walks over the stack: review passes, progress counts, the finish and
// its backup copy, and the modes that walk the stack, run headless.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "bench/checker/Verificador.h"
#include "generation/BucleGenerar.h"
#include "generation/ColocarCuenta.h"
#include "generation/Generar.h"
#include "generation/ProfIndet.h"
#include "model/AnillosRecorrido.h"
#include "model/Combinacion.h"
#include "storage/Reinicio.h"
#include "tests/generation/MotorPrueba.h"
#include "tests/generation/RespaldoPrueba.h"
#include "tests/support/EscuelaGenerar.h"
#include "tests/support/ScriptedScreen.h"

namespace zel::prueba {
namespace {

// Each violation is added as its own non-fatal failure, so one run names them all and the calling
// test goes on.
void SinViolaciones() {
  const InformeHorario informe = VerificarHorario();
  for (const Violacion& v : informe.violaciones)
    ADD_FAILURE() << NombreClase(v.clase) << ": " << v.detalle;
}

// Recounts from the sessions themselves instead of asking the engine's kept count, so it can be
// used to check that count. Filler members of a ring have no cell of their own to wait for and are
// left out. UltimaSesion is an index, hence the inclusive bound.
int SinColocarContadas() {
  int n = 0;
  for (int i = 0; i <= UltimaSesion; ++i)
    if (EsMiembroReal(SesionesHorario[i]) && SesionesHorario[i].Celda == -1) ++n;
  return n;
}

// 100 one-hour sessions (last index 99): each of four groups has one hour
// of 25 subjects with its own teacher, in a week of 5 x 6 hours.
class RepasoTest : public MotorPrueba {
 protected:
  void SetUp() override {
    MotorPrueba::SetUp();
    const char* grupos[] = {"1A", "1B", "2A", "2B"};
    const char* profes[] = {"ANA", "BEA", "CAR", "DAN"};
    // The names stay in this array until the end of SetUp because the lines are given pointers
    // into them through c_str.
    std::string asignaturas[25];
    for (int k = 0; k < 25; ++k) {
      asignaturas[k] = "S" + std::to_string(k);
      e.asignatura(asignaturas[k].c_str());
    }
    int lineas[4][25];
    for (int g = 0; g < 4; ++g) {
      e.grupo(grupos[g], "", "", "");
      e.profesor(profes[g]);
      for (int k = 0; k < 25; ++k)
        lineas[g][k] = e.linea({.asig = asignaturas[k].c_str(),
                                .grup = grupos[g],
                                .prof = profes[g],
                                .nhoras = "1",
                                .sesi = "1"});
    }
    e.resuelveLineas();
    ReservaTrabajo();
    // Rings are made group by group, so session i belongs to group i / 25 and subject i % 25.
    // ColocaMenos relies on this numbering.
    for (int g = 0; g < 4; ++g)
      for (int k = 0; k < 25; ++k) e.anillo(lineas[g][k], 1);
    // The tests of this fixture call Repasar and FinGenerar directly, without a run that would
    // choose the mode, so it is set here.
    Motor.ModoGenerar = ModoGeneracion::PonerTodas;
  }

  // Places every session but `sinColocar` of them, each group's in its
  // first hours.
  void ColocaMenos(int sinColocar) {
    // The sessions left out are the lowest indices, all of group 1A for the counts used here. Each
    // group has 30 hours for 25 sessions, so a left-out session still has room.
    for (int i = 0; i <= UltimaSesion; ++i) {
      if (i < sinColocar) continue;
      // A day is six hours of two cells, 12 cells in all. Session 32 gives hour 7, which is day 1,
      // hour 1: 12 + 2 = cell 14. The groups share these hours without a clash, since each has its
      // own teacher.
      const int hora = i % 25;
      ASSERT_EQ(1, PonAnillo(i, (hora / 6) * 12 + (hora % 6) * 2));
    }
  }
};

TEST_F(RepasoTest, ReviewPassesRunAtATenthOfTheLastIndexAndNotAbove) {
  // The limit in the cases rests on this index: a tenth of 99 lets 9 unplaced sessions through and
  // stops 10.
  ASSERT_EQ(99, UltimaSesion);
  const struct {
    int sinColocar;
    bool repasa;
  } casos[] = {{9, true}, {10, false}};
  for (const auto& caso : casos) {
    // The framework has already run SetUp once; running it again rebuilds the school, so the
    // second case does not start from the timetable the first one filled.
    SetUp();
    ColocaMenos(caso.sinColocar);
    parametrosMotor.Contiguidad = 2;
    // The copy is taken after the contiguity is set, so a pass that left its own depth or
    // contiguity behind would show in the comparison.
    const ParametrosMotor enVigor = parametrosMotor;
    Repasar();
    // When the passes run they must place all nine sessions; when they do not, the ten stay
    // exactly as they were.
    EXPECT_EQ(caso.repasa ? 0 : caso.sinColocar, SinColocarContadas()) << caso.sinColocar;
    EXPECT_EQ(0, Motor.PasadaRepaso);
    EXPECT_EQ(ModoGeneracion::PonerTodas, Motor.ModoGenerar);
    EXPECT_EQ(enVigor, parametrosMotor)
        << "the passes change the depth and contiguity of their own "
           "record, never the parameters in force";
    SinViolaciones();
  }
}

TEST_F(RepasoTest, TheFinishForgetsChoicesOfUnplacedSessionsAndOffersOnlySalir) {
  ColocaMenos(3);
  // Sessions 0 and 1 are among the three left unplaced. One has an open teacher and the other an
  // open room, each with a choice made earlier that no longer stands for anything.
  SesionesHorario[0].Prof = INDETERMINADO;
  SesionesHorario[0].ProfElegido = 2;
  SesionesHorario[1].Aula = INDETERMINADO;
  SesionesHorario[1].AulaElegida = 0;
  FinGenerar();
  EXPECT_EQ(SIN_VALOR, SesionesHorario[0].ProfElegido);
  EXPECT_EQ(SIN_VALOR, SesionesHorario[1].AulaElegida);
  EXPECT_EQ("3", ventana.etiquetas[EtiquetaGenerar::SinColSes]);
  EXPECT_EQ(std::string("3"), Motor.TextoFallo);
  EXPECT_TRUE(ventana.botones[BotonGenerar::Salir]);
  EXPECT_FALSE(ventana.botones[BotonGenerar::Generar]);
  EXPECT_FALSE(ventana.botones[BotonGenerar::Parar]);
  EXPECT_EQ(2u, juego.pantalla.sounds().size());
  // Three sessions are still out, yet the finish records that there is a solution.
  EXPECT_EQ(1, HaySolucion);
}

// Progress labels against a full recount, at every ring of a full run.
class AnfitrionQueCuenta : public VentanaGenerarSinPantalla {
 public:
  // The two labels work as a pair. ActSes brings the number of the current session, counted from
  // 1, and is kept as an index; the next SinColSes is then checked against a recount. A SinColSes
  // without a pending ActSes is not compared.
  void ponerEtiqueta(EtiquetaGenerar e, const std::string& texto) override {
    VentanaGenerarSinPantalla::ponerEtiqueta(e, texto);
    paginasDuranteLaEjecucion.insert(serviciosDatos().PaginaActiva());
    if (e == EtiquetaGenerar::ActSes) actual = std::stoi(texto) - 1;
    if (e != EtiquetaGenerar::SinColSes || actual < 0) return;
    // When placing all, the sessions below the current one count as waiting whatever cell they
    // hold, the current one is left out, and above it only the unplaced ones count. With the
    // current index at 10 and two unplaced above it, the label must say 12. The other modes count
    // the unplaced over the whole stack.
    int esperadas = Motor.ModoGenerar == ModoGeneracion::PonerTodas ? actual : 0;
    for (int i = Motor.ModoGenerar == ModoGeneracion::PonerTodas ? actual + 1 : 0;
         i <= UltimaSesion; ++i)
      if (EsMiembroReal(SesionesHorario[i]) && SesionesHorario[i].Celda == -1) ++esperadas;
    ++comparadas;
    // Differences are counted, not reported, so the test decides what to expect once the run is
    // over.
    if (std::stoi(texto) != esperadas) ++diferentes;
    // Forgetting the index makes each pair of labels count as one comparison.
    actual = -1;
  }
  int actual = -1, comparadas = 0, diferentes = 0;
  // The data view's pages seen while the dialog was up.
  std::set<PaginaMarco> paginasDuranteLaEjecucion;
};

class BucleTest : public PruebaVerificada {
 protected:
  void SetUp() override { parametros.avisosPrevios = false; }

  JuegoGuionizado juego;
  ScriptedScreen& pantalla = juego.pantalla;
  AnfitrionQueCuenta anfitrion;
  // Declared after the dialog it points to, so it is destroyed before it.
  Instalada<VentanaGenerar> anfitrionInstalado{CosturaVentanaGenerar(), &anfitrion};
  ParametrosGenerar parametros;
};

TEST_F(BucleTest, ProgressCountsFollowEveryPlacementAndMove) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  parametros.potencia = 3;
  parametros.contiguidad = 1;
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 5, parametros).terminada);
  // Without this, a run that never showed the labels would also pass with zero differences.
  EXPECT_GT(anfitrion.comparadas, 50);
  EXPECT_EQ(0, anfitrion.diferentes);
}

TEST_F(BucleTest, TheBackupCopyIsAPlainFileInTheWorkingFolderAndLeavesTheFlags) {
  // The process number in the name keeps test processes running at the same time out of each
  // other's folder.
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("zel_respaldo_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path antes = std::filesystem::current_path();
  // The backup goes to the current folder, so the test moves into its own one and the file cannot
  // land elsewhere.
  std::filesystem::current_path(carpeta);
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  CopiaDocumento copia;
  Instalada<CopiaRespaldo> copiaInstalada(CosturaCopiaRespaldo(), &copia);
  // One usable name, one that would climb out of the folder and one empty; the last two must both
  // end up as RESPALDO.DAT.
  for (const char* nombre : {"COPIA", "../fuera", ""}) {
    NombreRespaldoConfigurado(nombre);
    // Raised again in each round, so the checks on the two flags below do not lean on what the
    // previous run left.
    DocumentoEnCurso.DatosModificados();
    DocumentoEnCurso.SolucionRestaurada(false);  // no question about saving first
    ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 3, parametros).terminada) << nombre;
    const std::string esperado = std::string(nombre) == "COPIA" ? "COPIA.DAT" : "RESPALDO.DAT";
    EXPECT_EQ((std::filesystem::current_path() / esperado).string(), copia.rutaEscrita);
    EXPECT_TRUE(std::filesystem::exists(carpeta / esperado)) << esperado;
    EXPECT_EQ(1, SolucionModificada) << "a backup copy is not a save";
    EXPECT_EQ(1, ArchivoModificado);
  }
  EXPECT_FALSE(std::filesystem::exists(carpeta.parent_path() / "fuera.DAT"));
  // The old working folder comes back before the removal, because some systems refuse to delete
  // the folder a process is standing in.
  std::filesystem::current_path(antes);
  std::filesystem::remove_all(carpeta);
}

TEST(NombreCopiaRespaldoTest, OnlyPlainNamesAreUsed) {
  const struct {
    const char* nombre;
    // A space is accepted, while a slash, a backslash, a drive colon, a bare \"..\" and an empty
    // name all fall back to the default.
    const char* usado;
  } casos[] = {{"RESPALDO", "RESPALDO"}, {"copia 2", "copia 2"}, {"", "RESPALDO"},
               {"a/b", "RESPALDO"},      {"..\\x", "RESPALDO"},  {"C:x", "RESPALDO"},
               {"..", "RESPALDO"}};
  for (const auto& c : casos) EXPECT_EQ(c.usado, NombreCopiaRespaldo(c.nombre)) << c.nombre;
}

TEST_F(BucleTest, PonerDesplazadasPlacesTheListedRingsAndFinishesWhenThereAreNone) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 8, parametros).terminada);

  // The full run has left nothing displaced, so this one has no ring to try and must still close
  // with only Salir on offer among the buttons checked.
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerDesplazadas, 8, parametros).terminada)
      << "nothing to do still finishes";
  EXPECT_TRUE(anfitrion.botones[BotonGenerar::Salir]);
  EXPECT_FALSE(anfitrion.botones[BotonGenerar::Parar]);
  EXPECT_FALSE(anfitrion.botones[BotonGenerar::SigSes]);

  // Two rings taken out by hand, the top of the stack among them.
  const int arriba = SesionDeAnillo(UltimaSesion);
  const int otra = SesionDeAnillo(UltimaSesion / 2);
  QuitaAnillo(arriba);
  QuitaAnillo(otra);
  // Taking a ring out does not make this mode look for it: the test writes both rings into the
  // list that the mode works from.
  Desplazadas[0] = arriba;
  Desplazadas[1] = otra;
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerDesplazadas, 8, parametros).terminada);
  EXPECT_NE(-1, SesionesHorario[arriba].Celda);
  EXPECT_NE(-1, SesionesHorario[otra].Celda);
  EXPECT_EQ(0, SinColocarContadas());
}

// The regeneration that starts the mode hands every placed ring's cell to the
// first equal ring of the rebuilt stack: the lowest of a line's equal rings,
// taken out by hand, comes back holding its neighbour's cell, and the equal
// ring left without one is the ring that waits. The mode places it.
TEST_F(BucleTest, PonerDesplazadasPlacesTheEqualRingTheRegenerationLeftUnplaced) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 8, parametros).terminada);
  ASSERT_EQ(0, SinColocarContadas());
  int baja = -1;
  // Looks for the lowest real member that has an equal in another ring. Members of the same ring
  // are ruled out, and equality must hold in both directions, so a ring that merely contains a
  // match for the other is not taken.
  for (int i = 0; i <= UltimaSesion && baja == -1; ++i) {
    if (!EsMiembroReal(SesionesHorario[i])) continue;
    for (int j = i + 1; j <= UltimaSesion && baja == -1; ++j)
      if (EsMiembroReal(SesionesHorario[j]) && MismoAnilloRecorrido(i, j) == 0 &&
          AnillosIguales(i, j) && AnillosIguales(j, i))
        baja = i;
  }
  ASSERT_GE(baja, 0) << "the school has a line of several equal rings";
  QuitaAnillo(baja);
  // The list is emptied first so that the ring just taken out is its single entry.
  VaciarDesplazadas();
  Desplazadas[0] = baja;
  // The host counts over all runs of the test, so the earlier figure is kept to tell whether the
  // next run showed any progress.
  const int progresos = anfitrion.comparadas;

  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerDesplazadas, 8, parametros).terminada);
  EXPECT_EQ(0, SinColocarContadas());
  EXPECT_GT(anfitrion.comparadas, progresos) << "a ring was tried, with its progress shown";
  SinViolaciones();
}

// The planner finds the data view on its page while the dialog is open (it
// once showed the subject names then) and after the run.
TEST_F(BucleTest, TheDataViewKeepsItsPageThroughARun) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  for (ModoGeneracion modo : {ModoGeneracion::PonerTodas, ModoGeneracion::PonerNoColocadas}) {
    // The page is set and the collected pages are cleared before each mode, since both outlive a
    // run. Comparing with a set of exactly one page also fails if no label was shown at all.
    juego.datos.pagina = PaginaMarco::Grupos;
    anfitrion.paginasDuranteLaEjecucion.clear();
    ASSERT_TRUE(GenerarSinPantalla(modo, 8, parametros).terminada) << NombreModo(modo);
    EXPECT_EQ(anfitrion.paginasDuranteLaEjecucion, std::set<PaginaMarco>{PaginaMarco::Grupos})
        << NombreModo(modo);
    EXPECT_EQ(juego.datos.pagina, PaginaMarco::Grupos) << NombreModo(modo);
  }
}

TEST_F(BucleTest, AFailedKeyBuildStopsTheRunWithAMessage) {
  ConstructorEscuela e;
  e.asignatura("OPT");
  e.grupo("1A");
  e.profesor("ANA");
  // A hundred lines of one group joined with the same arguments are what makes the key build fail.
  for (int i = 0; i < 100; ++i) e.conecta(e.linea("OPT", "1A", "ANA", "", "1", "1"), 7, "1");
  EXPECT_FALSE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 1, parametros).terminada);
  EXPECT_FALSE(pantalla.messages().empty());
  // The run ends as stopped, not finished: Generar and Salir are offered so that the user can try
  // again or leave.
  EXPECT_EQ(GENERAR_PARADO, Motor.EstadoGenerar);
  EXPECT_EQ(1, Motor.ParadaUsuario);
  EXPECT_TRUE(anfitrion.botones[BotonGenerar::Generar]);
  EXPECT_TRUE(anfitrion.botones[BotonGenerar::Salir]);
  EXPECT_FALSE(anfitrion.botones[BotonGenerar::Parar]);
  // The keys were not built, so they stay marked as pending.
  EXPECT_EQ(1, ClavesPendientes);
}

// Three hours of a subject whose teacher is free for one hour only.
void TresHorasConUnaLibre(ConstructorEscuela& e) {
  e.asignatura("REL");
  const int noe = e.profesor("NOE");
  ConstructorEscuela::llena(e.p(noe).Cuadricula, 'z');
  e.p(noe).Cuadricula[0] = e.p(noe).Cuadricula[1] = '.';
  e.linea("REL", "1A", "NOE", "A1", "3", "111");
}

TEST_F(BucleTest, AResumedRunPassesTheFailedRingAndItsEqualsAndFinishes) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  TresHorasConUnaLibre(e);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 4, parametros).terminada);
  const InformeHorario informe = VerificarHorario();
  EXPECT_TRUE(informe.violaciones.empty());
  EXPECT_EQ(2, informe.noColocadas) << "one REL hour placed, the two others cannot be";
  int avisos = 0;
  // Two rings fail but a single warning sound is expected: the second is equal to the first and is
  // passed over. The comparison adds 1 for each sound whose name contains the text.
  for (const std::string& s : pantalla.sounds()) avisos += s.find("nopuedo") != std::string::npos;
  EXPECT_EQ(1, avisos) << "the equal rings are not tried again after the resume";
}

TEST_F(BucleTest, PlacingTheUnplacedSaysHowManyItPlacedAndWhereTheRestCanGo) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  TresHorasConUnaLibre(e);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 4, parametros).terminada);
  const int otra = SesionDeAnillo(UltimaSesion / 2);
  // The ring in the middle of the stack could have been one of the REL hours that stayed out, and
  // taking that out would leave nothing new to place.
  ASSERT_NE(-1, SesionesHorario[otra].Celda);
  QuitaAnillo(otra);
  // Three rings now wait, the two REL hours and this one. The run must add exactly one message,
  // saying 1 placed and 2 left.
  const std::size_t antes = pantalla.messages().size();
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerNoColocadas, 4, parametros).terminada);
  ASSERT_EQ(pantalla.messages().size(), antes + 1);
  const std::string& dicho = pantalla.messages().back().text;
  EXPECT_NE(dicho.find("Sesiones colocadas: 1. Quedan sin colocar: 2."), std::string::npos)
      << dicho;
  EXPECT_NE(dicho.find("Mostrar cambios"), std::string::npos) << dicho;

  // Nothing more can be placed: still said, never a silent end.
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerNoColocadas, 4, parametros).terminada);
  EXPECT_NE(pantalla.messages().back().text.find("Sesiones colocadas: 0. Quedan sin colocar: 2."),
            std::string::npos);
  // Counted again after the second run, so that the mode that moves sessions is shown to add no
  // message of its own.
  const std::size_t trasTodas = pantalla.messages().size();
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::MoverNoCondic, 4, parametros).terminada);
  EXPECT_EQ(pantalla.messages().size(), trasTodas) << "other modes end as before";
}

// A ring that cannot be placed pauses the run and the run resumes: the
// count said at the end still starts from the run's beginning, so the rings
// placed before the pause are counted.
TEST_F(BucleTest, PlacingTheUnplacedCountsWhatItPlacedBeforeAndAfterAPause) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  TresHorasConUnaLibre(e);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 4, parametros).terminada);
  ASSERT_EQ(2, SinColocar());
  // Placed rings from both ends of the stack, so that some come before the
  // failing ones in the run's order and some after.
  for (int s : {0, 1, UltimaSesion / 2, UltimaSesion - 1, UltimaSesion}) {
    const int anillo = SesionDeAnillo(s);
    // An index may belong to a ring that never got a cell or that an earlier turn of the loop
    // already took out, so the cell is checked first.
    if (SesionesHorario[anillo].Celda != -1) QuitaAnillo(anillo);
  }
  // The number of unplaced rings is kept between calls; dropping it makes the next call count the
  // rings just taken out.
  InvalidarCuentaSinColocar();
  const int antes = SinColocar();
  // Two rings cannot be placed at all, so four or more means that at least two others are there to
  // be placed around the pause.
  ASSERT_GE(antes, 4);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerNoColocadas, 4, parametros).terminada);
  const int quedan = SinColocar();
  // The expected text comes from the counts before and after. With 7 waiting at the start and 2 at
  // the end it would say 5 placed and 2 left; a count restarted at the pause would say fewer.
  const std::string esperado = "Sesiones colocadas: " + std::to_string(antes - quedan) +
                               ". Quedan sin colocar: " + std::to_string(quedan) + ".";
  ASSERT_LT(quedan, antes);
  EXPECT_NE(pantalla.messages().back().text.find(esperado), std::string::npos)
      << pantalla.messages().back().text << " / " << esperado;
}

TEST_F(BucleTest, EveryOtherModeRunsOnTheGeneratedSchool) {
  ConstructorEscuela e;
  EscuelaGenerar escuela(e);
  ASSERT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerTodas, 21, parametros).terminada);
  // Marks every seventh session that has a cell, so that the mode that moves marked sessions has
  // work to do.
  for (int i = 0; i <= UltimaSesion; i += 7)
    if (SesionesHorario[i].Celda != -1) SesionesHorario[i].Marcas |= MARCA_MARCADA;
  // Two rings are taken out for PonerNoColocadas, which goes first in the loop; the modes that
  // move sessions then follow.
  QuitaAnillo(SesionDeAnillo(3));
  QuitaAnillo(SesionDeAnillo(40));
  parametros.contiguidad = 1;
  for (ModoGeneracion modo : {ModoGeneracion::PonerNoColocadas, ModoGeneracion::MoverNoCondic,
                              ModoGeneracion::MoverMarcadas}) {
    EXPECT_TRUE(GenerarSinPantalla(modo, 21, parametros).terminada) << NombreModo(modo);
    SinViolaciones();
  }
  EXPECT_EQ(0, SinColocarContadas());

  // With no session in the cell or in the panel there is nothing to edit, so the run must answer
  // with a message and not finish.
  SesionCelda = -1;
  SesionPanel = -1;
  pantalla.expectMessage("editada", Answer::Ok);
  EXPECT_FALSE(GenerarSinPantalla(ModoGeneracion::PonerEditada, 21, parametros).terminada);
  // The scripted message was really shown; otherwise it would still be pending.
  EXPECT_EQ(0u, pantalla.pendingExpectations());

  const int s = SesionDeAnillo(10);
  const int celda = SesionesHorario[s].Celda;
  // The session is named through the panel while SesionCelda is still -1, and the move must leave
  // it in a different cell.
  SesionPanel = s;
  EXPECT_TRUE(GenerarSinPantalla(ModoGeneracion::MoverEditada, 21, parametros).terminada);
  EXPECT_NE(celda, SesionesHorario[s].Celda);
  QuitaAnillo(s);
  // This time the same ring, now without a cell, is named through SesionCelda.
  SesionCelda = s;
  EXPECT_TRUE(GenerarSinPantalla(ModoGeneracion::PonerEditada, 21, parametros).terminada);
  EXPECT_NE(-1, SesionesHorario[s].Celda);
  // Checked after all the modes, including the refused one, so search nodes left behind by one of
  // them would show here.
  EXPECT_EQ(0, Motor.MemoriaNodos);
}

}  // namespace
}  // namespace zel::prueba
