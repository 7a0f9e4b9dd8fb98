#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "dataentry/PuenteEntidades.h"
#include "generation/Generar.h"
#include "generation/GenerarDialogo.h"
#include "model/ListaEntidades.h"
#include "platform/widgets/Navigator.h"
#include "solutions/forms/RejillaHorario.h"
#include "solutions/forms/ServiciosSolucQt.h"
#include "tests/solutions/forms/MarcoSolucPrueba.h"

using namespace zel;
using namespace zel::prueba;

namespace {

using MarcoSolucTest = MarcoSolucPrueba;

TEST_F(MarcoSolucTest, CreationShowsTheFirstTeacherOnTheTeacherPage) {
  TMarcoSoluc* vista = Abrir();
  EXPECT_EQ(vista->PaginaActual(), "TabProfe");
  EXPECT_EQ(vista->VistaSoluc, 1);
  EXPECT_EQ(vista->ConfVista, &ConfCeldas[VistaProf]);
  EXPECT_EQ(vista->RejillaVista, vista->findChild<RejillaHorario*>("DrawGridProf"));
  EXPECT_EQ(vista->EntidadesVista, Profes);
  EXPECT_EQ(vista->FilaEntidad, e->ana);
  EXPECT_EQ(ListaMarcoSoluc[0], vista);
  EXPECT_EQ(MarcoSoluc, vista);
  EXPECT_TRUE(vista->InformeActual.empty());
}

TEST_F(MarcoSolucTest, EachTimetablePageSetsItsViewRecordGridAndEntities) {
  struct Caso {
    const char* pagina;
    int vista;
    VistaConf registro;
    const char* rejilla;
    HorarioEntidad* entidades;
  };
  const Caso casos[] = {{"TabProfe", 1, VistaProf, "DrawGridProf", Profes},
                        {"TabGrupo", 2, VistaGrupo, "DrawGridGrup", Grupos},
                        {"TabAula", 3, VistaAula, "DrawGridAula", Aulas},
                        {"TabProfes", 4, VistaProfes, "DrawGridProfes", Profes},
                        {"TabGrupos", 5, VistaGrupos, "DrawGridGrupos", Grupos},
                        {"TabAulas", 6, VistaAulas, "DrawGridAulas", Aulas}};
  TMarcoSoluc* vista = Abrir();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagina);
    vista->MostrarPagina(c.pagina);
    EXPECT_EQ(vista->PaginaActual(), c.pagina);
    EXPECT_EQ(vista->VistaSoluc, c.vista);
    EXPECT_EQ(vista->ConfVista, &ConfCeldas[c.registro]);
    EXPECT_EQ(vista->RejillaVista, vista->findChild<RejillaHorario*>(c.rejilla));
    EXPECT_EQ(vista->EntidadesVista, c.entidades);
  }
  // A report page leaves the view fields of the last timetable page.
  vista->MostrarPagina("TabComent");
  EXPECT_EQ(vista->VistaSoluc, 6);
}

}  // namespace

namespace {

std::vector<int> Lista() { return {ListaEntidades, ListaEntidades + NumListaEntidades}; }

// Appends a row to a page table of the data module, without the record
// that a new row of the planner's gets in the model.
void AnadirFila(TablaDatos& tabla, int n, int id, const char* abrev) {
  BanderaTemporal cargando(DataMod->CargandoDatos, 1);
  ASSERT_TRUE(tabla.Abrir());
  ASSERT_TRUE(tabla.append());
  tabla.setFieldInt("N", n);
  tabla.setFieldInt("ID", id);
  tabla.setFieldString("ABREV", abrev);
  ASSERT_TRUE(tabla.post());
}

TEST_F(MarcoSolucTest, AllTimetablePagesListTheirRowsWithoutTheUndeterminedOnesAndBadIds) {
  UsarProfIndet = 1;
  const int todos = e->grupo("*", "2", "ESO", "C");  // a group may be called so
  CargarTablas();
  AnadirFila(datos->TablaProf, 50, 1000, "ZZ");  // an id past the capacity
  TMarcoSoluc* vista = Abrir();

  vista->MostrarPagina("TabProfes");
  EXPECT_EQ(Lista(), (std::vector<int>{e->ana, e->luis}));
  EXPECT_EQ(vista->RejillaVista->RowCount(), 3);
  vista->MostrarPagina("TabGrupos");
  EXPECT_EQ(Lista(), (std::vector<int>{e->g1a, e->g1b, todos}));
  EXPECT_EQ(vista->RejillaVista->RowCount(), 4);

  // No room at all: only the title row.
  NumAulas = 0;
  CargarTablaAula();
  vista->MostrarPagina("TabAulas");
  EXPECT_EQ(NumListaEntidades, 0);
  EXPECT_EQ(vista->RejillaVista->RowCount(), 1);
  EXPECT_EQ(ListaEntidades[0], -1);
}

// A sort button of the teachers' page reaches the active view: its page of
// all teachers' timetables lists them in the new order.
TEST_F(MarcoSolucTest, ASortOfTheDataViewReordersTheActiveViewsList) {
  CargarTablas();
  TablaDatos& prof = datos->TablaProf;
  ASSERT_TRUE(prof.Abrir());
  for (prof.first(); !prof.eof(); prof.next()) {
    if (prof.fieldAsString("ABREV").substr(0, 2) != "AR") continue;
    ASSERT_TRUE(prof.edit());
    prof.setFieldInt("N", 99);  // last by number, first by abbreviation
    ASSERT_TRUE(prof.post());
    break;
  }
  TMarcoSoluc* vista = Abrir();
  MarcoSoluc = vista;
  vista->MostrarPagina("TabProfes");
  ASSERT_EQ(Lista(), (std::vector<int>{e->luis, e->ana}));

  ServiciosSolucQt servicios;
  servicios.OrdenarEntidades('P', "ABREV");
  EXPECT_EQ(Lista(), (std::vector<int>{e->ana, e->luis}));
  EXPECT_EQ(vista->TablaNavegacion('P')->indexName(), "ABREV");
}

TEST_F(MarcoSolucTest, TheTeacherNavigatorSkipsTheUndeterminedRow) {
  UsarProfIndet = 1;
  CargarTablas();  // "*" has N 0: the first row
  TMarcoSoluc* vista = Abrir();
  dbf::Cursor& tabla = *vista->TablaNavegacion('P');
  EXPECT_EQ(tabla.fieldAsString("ABREV").substr(0, 2), "AR") << "moved on to the next row";
  EXPECT_EQ(vista->FilaEntidad, e->ana);

  // With "*" last, the navigator's Last goes back to the row before it.
  TablaDatos& prof = datos->TablaProf;
  ASSERT_TRUE(prof.Abrir());
  for (prof.first(); !prof.eof(); prof.next()) {
    if (prof.fieldAsString("ABREV").substr(0, 1) != "*") continue;
    ASSERT_TRUE(prof.edit());
    prof.setFieldInt("N", 99);
    ASSERT_TRUE(prof.post());
    break;
  }
  vista->MostrarPagina("TabProfe");  // the navigation table is read again
  vista->Navegador('P')->Press(Navigator::Boton::Last);
  EXPECT_EQ(tabla.fieldAsString("ABREV").substr(0, 2), "LU");
  EXPECT_EQ(vista->FilaEntidad, e->luis);
  vista->Navegador('P')->Press(Navigator::Boton::First);
  EXPECT_EQ(vista->FilaEntidad, e->ana);
}

int regeneraciones = 0;
int RegenerarContando() {
  ++regeneraciones;
  ModeloRegenerado = 1;
  return 1;
}

TEST_F(MarcoSolucTest, ActivationRegeneratesOnceWhenTheModelIsBehind) {
  Instalada<int()> regenerar(CosturaRegenerar(), &RegenerarContando);
  TMarcoSoluc* vista = Abrir();
  ReorganizacionAutomatica = 1;
  ModeloRegenerado = 0;
  regeneraciones = 0;
  vista->FormActivate();
  vista->FormActivate();
  EXPECT_EQ(regeneraciones, 1);
  EXPECT_EQ(MarcoSoluc, vista);
  // Without automatic reorganisation nothing is regenerated.
  ReorganizacionAutomatica = 0;
  ModeloRegenerado = 0;
  vista->FormActivate();
  EXPECT_EQ(regeneraciones, 1);
}

TEST_F(MarcoSolucTest, ClosingAFloatingViewFreesItsSlot) {
  TMarcoSoluc* acoplada = Abrir(0);
  TMarcoSoluc* flotante = Abrir(3);
  EXPECT_EQ(ListaMarcoSoluc[3], flotante);
  EXPECT_EQ(MarcoSoluc, flotante);
  EXPECT_TRUE(flotante->isWindow());
  flotante->close();
  EXPECT_EQ(ListaMarcoSoluc[3], nullptr);
  EXPECT_EQ(MarcoSoluc, acoplada);
  EXPECT_TRUE(soluc.HayVistaSolucion());
  delete flotante;
  TMarcoSoluc* otra = Abrir(3);
  EXPECT_EQ(ListaMarcoSoluc[3], otra);
  delete otra;
  delete acoplada;
  EXPECT_FALSE(soluc.HayVistaSolucion());
}

// Counts the paint events a widget receives.
class ContadorPintadas : public QObject {
 public:
  explicit ContadorPintadas(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::Paint) ++pintadas;
    return false;
  }
  int pintadas = 0;
};

// A change made in one view (a drag, a run, the session panel) redraws every
// other view on a timetable page: a floating view kept drawing the old
// cells until it was clicked.
TEST_F(MarcoSolucTest, AChangeRedrawsEveryViewOnATimetablePage) {
  TMarcoSoluc* acoplada = Abrir(0);
  TMarcoSoluc* flotante = Abrir(3);
  acoplada->MostrarPagina("TabGrupo");
  flotante->MostrarPagina("TabProfe");
  principal->show();
  flotante->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(flotante));
  QApplication::processEvents();
  ContadorPintadas enAcoplada(acoplada->RejillaVista->viewport());
  ContadorPintadas enFlotante(flotante->RejillaVista->viewport());
  soluc.ActualizarEstadoHorario();
  QApplication::processEvents();
  EXPECT_GT(enAcoplada.pintadas, 0);
  EXPECT_GT(enFlotante.pintadas, 0);
  delete flotante;
  delete acoplada;
}

// A generation dialog closed with Salir runs nothing; its closing refreshes
// the views as any run's does.
class DialogoCerradoConSalir : public VentanaGenerarSinPantalla {
 public:
  void mostrarModal() override {
    ++mostrados;
    serviciosSoluc().ActualizarEstadoHorario();
  }
  int mostrados = 0;
};

// A generation dialog opened from the view, even closed at once, leaves the
// view on the page and the group it showed when the view is active again;
// it went back to the first group.
TEST_F(MarcoSolucTest, AGenerationDialogLeavesTheViewOnItsPageAndEntity) {
  TMarcoSoluc* vista = Abrir();
  vista->MostrarPagina("TabGrupo");
  vista->Navegador('G')->Press(Navigator::Boton::Last);
  ASSERT_EQ(vista->FilaEntidad, e->g1b);
  DialogoCerradoConSalir dialogo;
  Instalada<VentanaGenerar> instalado(CosturaVentanaGenerar(), &dialogo);
  for (ModoGeneracion modo : {ModoGeneracion::PonerNoColocadas, ModoGeneracion::PonerTodas}) {
    EjecutarGenerar(modo);
    vista->FormActivate();
    EXPECT_EQ(vista->PaginaActual(), "TabGrupo");
    EXPECT_EQ(vista->FilaEntidad, e->g1b);
    EXPECT_EQ(vista->TablaNavegacion('G')->fieldAsString("ABREV").substr(0, 2), "1B");
  }
  EXPECT_EQ(dialogo.mostrados, 2);
}

}  // namespace
