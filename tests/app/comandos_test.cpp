// How the main window's commands reach their targets: the generation items,
// the Edit commands of the data view, the solution commands of the active
// solution view, and the handlers that decide something themselves (the
// general parameters, the generation wizard, the timetable merge,
// automatic reorganisation).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/DialogosShell.h"
#include "app/FabricasVistas.h"
#include "app/MainForm.h"
#include "generation/EstadoGenerar.h"
#include "generation/GenerarDialogo.h"
#include "interchange/Asistentes.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "platform/core/FileLookup.h"
#include "storage/ComandosDocumento.h"
#include "storage/Configuracion.h"
#include "storage/Documento.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace {

namespace fs = std::filesystem;

// What the fake views and dialogs saw, in order.
std::vector<std::string> sucesos;

QWidget* DatosFalsos(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoDatos");
  sucesos.push_back("datos creada");
  // The lambda captures nothing and writes to a namespace-level vector, so it can still run when
  // the form is torn down at the end of a test, after the test's later locals are gone.
  QObject::connect(vista, &QObject::destroyed, [] { sucesos.push_back("datos cerrada"); });
  // Each lambda copies the pointer, not the loop variable. The pointer refers to a string literal,
  // so the name it logs stays valid for as long as the command is registered.
  for (const char* operacion : {"Cortar", "Copiar", "MDuplicarLineaClick", "SuprimirLinea"})
    zel::RegistrarComando(
        operacion, [operacion] { sucesos.push_back(operacion); }, vista);
  return vista;
}

// A solution view with the pages the toolbar reads.
QWidget* SolucFalsa(QWidget* principal, int) {
  auto* vista = new QWidget(principal);
  vista->setObjectName("MarcoSoluc");
  auto* paginas = new QTabWidget(vista);
  paginas->setObjectName("PageControl");
  // The order fixes the indices the tests use: TabProfe is page 0 and TabSinColocar is page 1. The
  // object names matter as well as the order, so keep both when adding pages.
  for (const char* nombre : {"TabProfe", "TabSinColocar"}) {
    // Created without a parent because addTab hands the page to the tab widget, which then deletes
    // it.
    auto* pagina = new QWidget;
    pagina->setObjectName(nombre);
    paginas->addTab(pagina, nombre);
  }
  sucesos.push_back("soluc creada");
  for (const char* manejador : {"MEditarClick", "MEditar2Click", "MCopiarClick", "MCopiar1Click",
                                "MQuitarClick", "MPonerGenerarClick", "CopiarHorariosPortapapeles",
                                "CopiarHorariosTodosPortapapeles", "ConfigurarCelda"})
    zel::RegistrarComando(
        manejador, [manejador] { sucesos.push_back(manejador); }, vista);
  return vista;
}

// Gives each test a program folder of its own and replaces both view factories with the fakes
// above. The factories are global, so SetUp must run before a test builds its TMainForm, and the
// form, a local of the test body, is gone by the time TearDown clears them.
class Comandos : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = programa_.Texto();
    // The previous test's form may log "datos cerrada" while it is destroyed, after that test's
    // last check, so the log is emptied before each test.
    sucesos.clear();
    zel::CosturaFabricaMarcoDatos().set(DatosFalsos);
    zel::CosturaFabricaMarcoSoluc().set(SolucFalsa);
  }
  void TearDown() override {
    zel::CosturaFabricaMarcoDatos().set(nullptr);
    zel::CosturaFabricaMarcoSoluc().set(nullptr);
    // The last three hooks are set by some tests only. Clearing them here for every test keeps a
    // scripted dialog from leaking into the next one.
    zel::CosturaFabricaParaGen().set(nullptr);
    zel::CosturaAsistenteGenerar().set(nullptr);
    zel::CosturaAsistenteFundirHorarios().set(nullptr);
  }
  zel::prueba::ProgramaPrueba programa_;
  std::string carpeta_;
};

// Records the mode of every generation dialog shown, running nothing.
class DialogoQueAnota : public zel::VentanaGenerarSinPantalla {
 public:
  // Reads the mode from the global Motor at the moment the dialog is shown, so the command has to
  // store its mode before it opens the dialog for the right name to be recorded.
  void mostrarModal() override { modos.push_back(zel::NombreModo(zel::Motor.ModoGenerar)); }
  std::vector<std::string> modos;
};

TEST_F(Comandos, EachGenerationItemRunsTheGenerationWithItsModeName) {
  TMainForm form;
  DialogoQueAnota dialogo;
  zel::Instalada<zel::VentanaGenerar> instalado(zel::CosturaVentanaGenerar(), &dialogo);
  zel::DocumentoEnCurso.Cargado(false);
  const std::pair<const char*, const char*> items[] = {
      {"MPonerTodas", "PonerTodas"},       {"MPonerNoColocadas", "PonerNoColocadas"},
      {"MPonerEditada", "PonerEditada"},   {"MMoverNoCondic", "MoverNoCondic"},
      {"MMoverMarcadas", "MoverMarcadas"}, {"MMoverEditada", "MoverEditada"}};
  std::vector<std::string> esperados;
  for (const auto& [item, modo] : items) {
    QAction* accion = form.findChild<QAction*>(item);
    // Enabled by hand, so the outcome does not depend on which items the form leaves enabled for
    // the document in hand.
    accion->setEnabled(true);
    accion->trigger();
    esperados.push_back(modo);
  }
  EXPECT_EQ(dialogo.modos, esperados);
}

TEST_F(Comandos, EditCommandsReachTheDataViewOnlyWhileItIsTheActiveView) {
  TMainForm form;
  form.show();
  form.MostrarMarcoSoluc();
  QApplication::setActiveWindow(&form);
  // Qt matches shortcuts only in the active window. Without this wait Ctrl+X could be lost and the
  // test would fail for a reason unrelated to the routing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Drops the "creada" entries logged while the views were built, so the exact comparisons below
  // see commands only.
  sucesos.clear();

  QTest::keyClick(&form, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(sucesos, std::vector<std::string>{"Cortar"}) << "Ctrl+X once, on the data view";

  // "Duplicar línea" of the main menu runs the data view's own item.
  sucesos.clear();
  form.findChild<QAction*>("MDuplicarLinea")->trigger();
  form.findChild<QToolButton*>("SpeedButtonCopia")->click();
  EXPECT_EQ(sucesos, (std::vector<std::string>{"MDuplicarLineaClick", "Copiar"}));

  // A disabled item leaves its keys to the focused editor; its button goes
  // with it.
  sucesos.clear();
  form.findChild<QAction*>("MCortar")->setEnabled(false);
  QTest::keyClick(&form, Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(sucesos.empty());
  EXPECT_FALSE(form.findChild<QToolButton*>("SpeedButtonCorta")->isEnabled());
  form.findChild<QAction*>("MCortar")->setEnabled(true);
  EXPECT_TRUE(form.findChild<QToolButton*>("SpeedButtonCorta")->isEnabled());

  // With the solution view active nothing reaches the data view.
  form.ActivarMarcoSoluc(form.ListaMarcoSoluc(0));
  // The command is tried by two routes: the key, which depends on shortcut matching, and the
  // actions triggered directly, which skip it. Neither may leave an entry in sucesos.
  QTest::keyClick(&form, Qt::Key_X, Qt::ControlModifier);
  form.findChild<QAction*>("MCortar")->trigger();
  form.findChild<QAction*>("MSuprimirLinea")->trigger();
  EXPECT_TRUE(sucesos.empty());
}

TEST_F(Comandos, SolutionCommandsGoToTheActiveViewByItsPage) {
  TMainForm form;
  zel::ScriptedScreen pantalla;
  form.findChild<QToolButton*>("SpeedButtonEditar")->click();
  EXPECT_TRUE(sucesos.empty()) << "no solution view: nothing";
  EXPECT_TRUE(pantalla.statusTexts(0).empty()) << "and nothing is said";

  form.MostrarMarcoSoluc();
  QWidget* vista = form.MarcoSoluc();
  ASSERT_NE(vista, nullptr);
  auto* paginas = vista->findChild<QTabWidget*>("PageControl");
  sucesos.clear();
  // The same two buttons run different handlers on each page: page 0 gives MEditarClick and
  // MCopiarClick, page 1 gives MEditar2Click and MCopiar1Click. The loop leaves page 1 selected
  // for the clicks that follow.
  for (int pagina : {0, 1}) {
    paginas->setCurrentIndex(pagina);
    form.findChild<QToolButton*>("SpeedButtonEditar")->click();
    form.findChild<QToolButton*>("SpeedButtonCopiar")->click();
  }
  form.findChild<QToolButton*>("SpeedButtonQuitar")->click();
  form.findChild<QAction*>("MPonerActual")->setEnabled(true);
  form.findChild<QAction*>("MPonerActual")->trigger();
  // These three clicks and the one after the property is removed make four, but the expected list
  // holds only three clipboard commands, so one of the four clicks must run nothing. An extra
  // entry would break the exact comparison.
  for (int numero : {2, 5, 0}) {
    vista->setProperty("VistaSoluc", numero);
    form.findChild<QToolButton*>("SpeedButtonCopiaClip")->click();
  }
  // Without a published number the page tells it.
  vista->setProperty("VistaSoluc", QVariant());
  // Setting an invalid QVariant removed the dynamic property, so the view now has only its current
  // page, TabProfe, to go by.
  paginas->setCurrentIndex(0);
  form.findChild<QToolButton*>("SpeedButtonCopiaClip")->click();
  // Counted apart from sucesos: the test checks that the font command runs exactly once, while the
  // list checks ConfigurarCelda.
  int fuentes = 0;
  zel::RegistrarComando(
      "AplicarFuente", [&fuentes] { ++fuentes; }, &form);
  form.findChild<QToolButton*>("SpeedButtonConfCelda")->click();
  EXPECT_EQ(sucesos, (std::vector<std::string>{"MEditarClick", "MCopiarClick", "MEditar2Click",
                                               "MCopiar1Click", "MQuitarClick",
                                               "MPonerGenerarClick", "CopiarHorariosPortapapeles",
                                               "CopiarHorariosTodosPortapapeles",
                                               "CopiarHorariosPortapapeles", "ConfigurarCelda"}));
  EXPECT_EQ(fuentes, 1) << "the cell layout is followed by the grid font";
}

// The general-parameters dialog answering from a script.
std::deque<int> respuestasParaGen;
int mostradosParaGen = 0;
// Takes one answer from respuestasParaGen per showing. The script lives outside the object, so it
// carries on whether the caller shows one dialog again or creates a new one. A test must queue at
// least as many answers as there will be showings, because front() on an empty deque is undefined.
class ParaGenGuionizado : public zel::DialogoModal {
 public:
  int MostrarModal() override {
    ++mostradosParaGen;
    sucesos.push_back("paragen");
    const int respuesta = respuestasParaGen.front();
    respuestasParaGen.pop_front();
    return respuesta;
  }
};
std::unique_ptr<zel::DialogoModal> CrearParaGenGuionizado(QWidget*) {
  return std::make_unique<ParaGenGuionizado>();
}

// Looks the table up without regard to case, since the name on disk may be written differently.
// file_size throws if the file does not exist, so a missing table fails the test instead of
// counting as size 0.
uintmax_t TamanoAsig(const std::string& carpeta) {
  return fs::file_size(zel::findFileNoCase(carpeta, "asig.dbf"));
}

TEST_F(Comandos, GeneralParametersShowAgainWhileRefusedAndOnOkRebuildTheViews) {
  zel::CosturaFabricaParaGen().set(CrearParaGenGuionizado);
  TMainForm form;
  form.MostrarMarcoSoluc();
  QWidget* datos = form.MarcoDatos();

  // In these scripts 2 cancels, 3 makes the command show the dialog again and 1 accepts.
  respuestasParaGen = {2};
  sucesos.clear();
  form.findChild<QAction*>("MParametrosGenerales")->trigger();
  EXPECT_EQ(sucesos, std::vector<std::string>{"paragen"});
  EXPECT_EQ(form.MarcoDatos(), datos) << "Cancel leaves every view";

  // A mark at the end of asig.dbf tells whether the tables were made again.
  const std::string asig = zel::findFileNoCase(carpeta_, "asig.dbf");
  // The temporary stream closes at the end of this statement, so the extra byte is on disk before
  // the size is read. A table of N bytes becomes N+1 and drops below that only if it is written
  // again.
  std::ofstream(asig, std::ios::binary | std::ios::app) << "x";
  const uintmax_t marcado = TamanoAsig(carpeta_);
  std::vector<uintmax_t> tamanos;
  // Probe that samples the table size when the old data view dies. It refers to locals of this
  // test, so it is taken out by name right after the trigger, while the destroyed handler itself
  // holds no reference to them.
  zel::RegistrarComando("VerTablas", [&] { tamanos.push_back(TamanoAsig(carpeta_)); });
  QObject::connect(datos, &QObject::destroyed, [] { zel::EjecutarComando("VerTablas"); });
  respuestasParaGen = {3, 3, 1};
  sucesos.clear();
  form.findChild<QAction*>("MParametrosGenerales")->trigger();
  zel::QuitarComando("VerTablas");
  EXPECT_EQ(sucesos, (std::vector<std::string>{"paragen", "paragen", "paragen", "datos cerrada",
                                               "datos creada", "soluc creada"}));
  // Only the old data view is connected to the probe, so one sample means it was destroyed once
  // and the view that replaced it adds nothing.
  ASSERT_EQ(tamanos.size(), 1u);
  EXPECT_EQ(tamanos[0], marcado) << "the views close before the tables are made again";
  EXPECT_LT(TamanoAsig(carpeta_), marcado);
  EXPECT_EQ(zel::ValidacionActiva, 1);
  EXPECT_EQ(form.ListaMarcoSoluc(0), form.MarcoSoluc());
}

std::vector<std::pair<int, bool>> asistentesVistos;
TMainForm* formAsistente = nullptr;
// A plain function cannot capture the form, so it reaches it through formAsistente. The test must
// set that pointer before launching the wizard. AsistenteActivo is read here, inside the call,
// because the flag is expected to be set only while the wizard runs.
void AsistenteQueAnota(int tag) {
  asistentesVistos.emplace_back(tag, formAsistente->AsistenteActivo());
}

TEST_F(Comandos, TheGenerationWizardStartsOnTheModeItsSenderNames) {
  TMainForm form;
  // Over the wizard the main window installs, for this test's life.
  zel::Instalada<zel::AsistenteGenerar> guion(zel::CosturaAsistenteGenerar(), AsistenteQueAnota);
  formAsistente = &form;
  asistentesVistos.clear();
  // The menu item gives tag 1. The commands below give 2 for placing and 3 for both moving
  // entries, hence the repeated last pair.
  form.findChild<QAction*>("MAsistenteGenerar")->trigger();
  for (const char* emisor :
       {"MAsistentePonerGenerar", "MAsistenteMoverGenerar", "MAsistenteMoverGenerar2"})
    zel::EjecutarComando(emisor);
  EXPECT_EQ(asistentesVistos,
            (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}, {3, true}}));
  EXPECT_FALSE(form.AsistenteActivo()) << "0 again once the wizard is gone";
}

int tagFundir = 0;
int fundidos = 0;
// Returns whatever the test put in tagFundir: 0 for a wizard that merged nothing, 1 for one that
// merged. The counter tells a wizard that was never opened from one that opened and merged
// nothing, which the return value alone could not show.
int FundirGuionizado() {
  ++fundidos;
  return tagFundir;
}

TEST_F(Comandos, TheMergeAsksForUnsavedWorkAndNeverReplacesItUnsaved) {
  TMainForm form;
  // After the form: the program's own wizard is installed with its windows.
  zel::Instalada<zel::AsistenteFundirHorarios> guion(zel::CosturaAsistenteFundirHorarios(),
                                                     FundirGuionizado);
  zel::ScriptedScreen pantalla;
  form.MostrarMarcoSoluc();
  QWidget* datos = form.MarcoDatos();
  // Both globals outlive a test, so the counter is reset here and tagFundir is set just before the
  // wizard is expected to open.
  fundidos = 0;
  zel::DocumentoEnCurso.Nombrado(carpeta_ + "/no/existe/IES.DAT");
  zel::DocumentoEnCurso.SolucionCambiada();  // only the timetable changed
  QAction* combinar = form.findChild<QAction*>("MAsistenteCombinarHorarios2");

  // The answer must be queued before the trigger, since the question is asked while the command
  // runs. The text names the document by its file name alone, IES for .../IES.DAT.
  pantalla.expectMessage("Archivo actual (IES) ha sido modificado.", zel::Answer::Cancel);
  combinar->trigger();
  ASSERT_EQ(pantalla.messages().size(), 1u);
  EXPECT_EQ(pantalla.messages()[0].caption, zel::TituloAdvertencia);
  EXPECT_EQ(pantalla.messages()[0].buttons, zel::Buttons::YesNoCancel);
  EXPECT_EQ(form.MarcoDatos(), datos);
  EXPECT_EQ(fundidos, 0);

  // Yes with a save that fails (the folder does not exist) stops.
  pantalla.expectMessage("IES", zel::Answer::Yes);
  combinar->trigger();
  EXPECT_EQ(form.MarcoDatos(), datos);
  EXPECT_EQ(fundidos, 0);
  EXPECT_EQ(zel::ArchivoDatos, carpeta_ + "/no/existe/IES.DAT");

  // No: the views close; a wizard that merged nothing leaves them closed.
  pantalla.expectMessage("IES", zel::Answer::No);
  tagFundir = 0;
  combinar->trigger();
  EXPECT_EQ(fundidos, 1);
  EXPECT_EQ(form.MarcoDatos(), nullptr);
  EXPECT_EQ(form.MarcoSoluc(), nullptr);
}

TEST_F(Comandos, AMergedSchoolIsAnUnnamedModifiedDocumentInTheDataFolder) {
  TMainForm form;
  // After the form: the program's own wizard is installed with its windows.
  zel::Instalada<zel::AsistenteFundirHorarios> guion(zel::CosturaAsistenteFundirHorarios(),
                                                     FundirGuionizado);
  zel::ScriptedScreen pantalla;
  zel::DirDatos = carpeta_ + "/datos";
  // This is the value expected in HoraHasta below. Entry 2 is first given 3 lines and an end hour
  // of 2, so finding 1 line and hours 1 to 7 in every entry shows that the merge reset them.
  zel::NumHoras = 7;
  zel::ConfCeldas[2].NumLineasCelda = 3;
  zel::ConfCeldas[2].HoraHasta = 2;
  // Set directly on the global after the form was built, not through the menu item, and compared
  // with the item's check mark at the end.
  zel::ReorganizacionAutomatica = 1;
  tagFundir = 1;
  form.findChild<QAction*>("MAsistenteCombinarHorarios1")->trigger();
  EXPECT_TRUE(pantalla.messages().empty()) << "from the start menu: no question";
  EXPECT_EQ(zel::ArchivoDatos, carpeta_ + "/datos/anonimo.dat");
  for (uint8_t bandera : {zel::DocumentoCargado, zel::HaySolucion, zel::SolucionModificada,
                          zel::ArchivoModificado, zel::ClavesPendientes})
    EXPECT_EQ(bandera, 1);
  EXPECT_EQ(zel::ModeloRegenerado, 0);
  for (const zel::ConfCelda& conf : zel::ConfCeldas) {
    EXPECT_EQ(conf.NumLineasCelda, 1);
    EXPECT_EQ(conf.HoraDesde, 1);
    EXPECT_EQ(conf.HoraHasta, 7);
  }
  EXPECT_NE(form.MarcoDatos(), nullptr);
  EXPECT_EQ(form.MarcoSoluc(), form.ListaMarcoSoluc(0));
  EXPECT_TRUE(form.windowTitle().endsWith("datos/anonimo"));
  EXPECT_TRUE(form.findChild<QAction*>("MReorganizarAutomat")->isChecked());
}

TEST_F(Comandos, AutomaticReorganisationTogglesWithItsCheckMark) {
  TMainForm form;
  zel::ReorganizacionAutomatica = 0;
  // Brings the mark in line with the 0 just stored, so both start from off. Each trigger must then
  // flip both together, 0 to 1 and back to 0; checking the pair catches one changing without the
  // other.
  form.MarcarReorganizarAutomatico(false);
  QAction* accion = form.findChild<QAction*>("MReorganizarAutomat");
  accion->trigger();
  EXPECT_EQ(zel::ReorganizacionAutomatica, 1);
  EXPECT_TRUE(accion->isChecked());
  accion->trigger();
  EXPECT_EQ(zel::ReorganizacionAutomatica, 0);
  EXPECT_FALSE(accion->isChecked());
}

// Answers the general parameters with 1, which lets the new document go ahead without showing the
// dialog.
int ParametrosAceptados() { return 1; }

// The data-entry guide: from the start menu always on a new document, from
// the data menu on the document open when there is one.
TEST_F(Comandos, TheDataEntryGuideStartsANewDocumentOnlyWhenItMust) {
  TMainForm form;
  // Over the real dialog the main window installed.
  const auto anterior = zel::CosturaDialogoParametrosGenerales().set(ParametrosAceptados);
  zel::ScriptedScreen pantalla;
  int guias = 0;
  zel::RegistrarComando(
      "AbrirAsistenteEntrarDatos", [&guias] { ++guias; }, &form);
  zel::DirDatos = carpeta_;
  form.findChild<QAction*>("MAsistenteEntrarDatos1")->trigger();
  EXPECT_EQ(guias, 1);
  EXPECT_EQ(zel::ArchivoDatos, carpeta_ + "/anonimo.dat") << "a new document";
  QWidget* datos = form.MarcoDatos();
  ASSERT_NE(datos, nullptr);

  // Gives the open document a name of its own, so a guide that wrongly started a new one would
  // show up as anonimo.dat in ArchivoDatos.
  zel::DocumentoEnCurso.Nombrado(carpeta_ + "/IES.DAT");
  form.findChild<QAction*>("MAsistenteEntrarDatos2")->trigger();
  EXPECT_EQ(guias, 2);
  EXPECT_EQ(zel::ArchivoDatos, carpeta_ + "/IES.DAT") << "the open document stays";
  EXPECT_EQ(form.MarcoDatos(), datos);
  // TearDown does not touch this hook, so the function that set() returned above is put back here.
  zel::CosturaDialogoParametrosGenerales().set(anterior);
}

TEST_F(Comandos, ReorganisingRegeneratesAndBringsTheDataViewUp) {
  TMainForm form;
  zel::ScriptedScreen pantalla;
  // Starts at 1, so the 0 checked below has to come from the command.
  zel::ModeloRegenerado = 1;
  form.findChild<QAction*>("MReorganizarSistema")->trigger();
  EXPECT_EQ(zel::ModeloRegenerado, 0);
  ASSERT_EQ(pantalla.messages().size(), 1u) << "no solution: the regeneration says so";
  EXPECT_NE(form.MarcoDatos(), nullptr);
}

}  // namespace

namespace {

// The data menu's "Nueva Solución" and the toolbar's "Sol." button both run
// the new-solution command: No to its question keeps the open solution view,
// Yes replaces it by a view of the fresh stack.
TEST_F(Comandos, NewSolutionItemAndButtonAskAndRebuildTheStack) {
  TMainForm form;
  zel::ScriptedScreen pantalla;
  zel::ConstructorEscuela escuela;
  escuela.asignatura("MAT");
  escuela.grupo("G");
  escuela.profesor("P1");
  escuela.linea("MAT", "G", "P1", "", "2", "11");
  zel::DocumentoEnCurso.Cargado(false);
  zel::PreguntarComprobaciones = 0;
  form.MostrarMarcoSoluc();
  QPointer<QWidget> vista = form.ListaMarcoSoluc(0);
  ASSERT_FALSE(vista.isNull());
  // A solution with a placed session: there is something to lose.
  zel::DocumentoEnCurso.SolucionCreada();
  // UltimaSesion is the index of the last session, so 0 means there is exactly one, entry 0. Its
  // Celda of 4 marks it as placed; -1 would mean it is not.
  zel::UltimaSesion = 0;
  zel::SesionesHorario[0] = zel::Sesion{};
  zel::SesionesHorario[0].Linea = 0;
  zel::SesionesHorario[0].Siguiente = 0;
  zel::SesionesHorario[0].Duracion = 2;
  zel::SesionesHorario[0].Celda = 4;

  pantalla.expectMessage("eliminada", zel::Answer::No);
  QAction* item = form.findChild<QAction*>("MNuevaSol");
  item->setEnabled(true);
  item->trigger();
  // An empty queue proves the question was really asked. Without this check, a command that did
  // nothing at all would also leave the view and the cell unchanged.
  EXPECT_EQ(pantalla.pendingExpectations(), 0u);
  EXPECT_EQ(form.ListaMarcoSoluc(0), vista.data());
  EXPECT_EQ(zel::SesionesHorario[0].Celda, 4) << "No keeps the solution";

  pantalla.expectMessage("eliminada", zel::Answer::Yes);
  auto* boton = form.findChild<QToolButton*>("SpeedButton5");
  boton->setEnabled(true);
  boton->click();
  // A widget released with deleteLater lives until its DeferredDelete event is handled. No event
  // loop runs here, so those events are delivered by hand before the QPointer is checked for null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(pantalla.pendingExpectations(), 0u);
  EXPECT_TRUE(vista.isNull());
  EXPECT_NE(form.ListaMarcoSoluc(0), nullptr);
  EXPECT_EQ(zel::HaySolucion, 1);
  // The session set up by hand left this at 0. A last index of 1 and an unplaced first session, -1
  // where there was 4, show that the stack was built again from the school's teaching line.
  EXPECT_EQ(zel::UltimaSesion, 1);
  EXPECT_EQ(zel::SesionesHorario[0].Celda, -1);
}

}  // namespace
