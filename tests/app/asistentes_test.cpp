/*
 * Exercises the assistants against the global timetable data: the modes and levels of the
 * generation wizard, the text composed by the preference wizard, the step-by-step data entry guide
 * and the about box. The tests set up their state in globals such as SesionesHorario or in a small
 * school made by ConstructorEscuela, then drive the windows and read the widgets back by object
 * name. Where a window is modal, its clicks are queued on a zero timer before the call that opens
 * it, because that call does not return until the window closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ComponerPreferencia.h"
#include "app/FormAcercade.h"
#include "app/FormAsistenteEntrarDatos.h"
#include "app/FormAsistenteGenerar.h"
#include "app/FormPrefAsist.h"
#include "app/MainForm.h"
#include "app/MenusPrincipales.h"
#include "app/PasosAsistenteGenerar.h"
#include "dataentry/forms/FormPref.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "generation/GenerarDialogo.h"
#include "generation/ProfIndet.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/TablaComandos.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/TraducirForm.h"
#include "storage/ModuloDatos.h"
#include "storage/NombreCentro.h"
#include "storage/TablasTrabajo.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

// A school of `n` one-hour sessions of one line, none placed; each session
// gets the given start slot afterwards.
void PonerSesiones(const std::vector<int>& celdas) {
  // UltimaSesion is the last index, so 13 cells give 12. The sessions need not match the hours of
  // the school's one line: only the fields set here change, and the others keep their values.
  UltimaSesion = static_cast<int>(celdas.size()) - 1;
  for (std::size_t s = 0; s < celdas.size(); ++s) {
    SesionesHorario[s].Linea = 0;
    SesionesHorario[s].Celda = celdas[s];
    // Clears the marks of an earlier arrangement, since a test may call this several times.
    SesionesHorario[s].Marcas = 0;
    SesionesHorario[s].Duracion = 2;
  }
}

// Builds a school of one line whose sessions the tests then overwrite with PonerSesiones. The two
// selected-session globals go back to -1, no session, so that a choice left by an earlier test
// does not enable a mode.
class AsistenteGenerarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->grupo("1A");
    e_->profesor("P1");
    e_->linea("MAT", "1A", "P1", "", "2", "11");
    SesionCelda = SesionPanel = -1;
  }
  std::unique_ptr<ConstructorEscuela> e_;
};

TEST_F(AsistenteGenerarTest, TheModesOfferedFollowThePlacement) {
  PonerSesiones({-1, -1, -1});
  EXPECT_TRUE(OfrecerModos().soloPonerTodas) << "nothing placed: only placing everything";

  std::vector<int> celdas(13, -1);
  celdas[0] = 4;  // one placed, twelve not
  PonerSesiones(celdas);
  SesionesHorario[12].Linea = SIN_VALOR;  // a filler cell of a connection is no session
  SesionesHorario[1].Linea = 0;
  OfertaModos oferta = OfrecerModos();
  EXPECT_FALSE(oferta.soloPonerTodas);
  // Of the 13 sessions, number 0 is placed and number 12 is a filler, which leaves 11 to place.
  EXPECT_EQ(oferta.de(ModoAsistente::PonerNoColocadas).anadido, " (11)");
  EXPECT_FALSE(oferta.de(ModoAsistente::MoverMarcadas).habilitado);
  EXPECT_FALSE(oferta.de(ModoAsistente::PonerActual).habilitado) << "no session in the panel";

  // SesionPanel feeds the two Actual modes and SesionCelda the two Editada ones. With the first
  // session placed and the second not, moving is offered for one and placing for the other.
  SesionPanel = 0;  // placed
  SesionCelda = 3;  // unplaced
  // Session 2 is marked but not placed, and it still counts in the " (1)" of MoverMarcadas.
  SesionesHorario[2].Marcas = MARCA_MARCADA;
  oferta = OfrecerModos();
  EXPECT_TRUE(oferta.de(ModoAsistente::MoverActual).habilitado);
  char descripcion[TAM_DESCRIPCION] = {};
  EXPECT_EQ(oferta.de(ModoAsistente::MoverActual).anadido,
            " (" + std::string(DescribirSesion(0, descripcion)) + ")");
  EXPECT_FALSE(oferta.de(ModoAsistente::PonerActual).habilitado);
  EXPECT_TRUE(oferta.de(ModoAsistente::PonerEditada).habilitado);
  EXPECT_FALSE(oferta.de(ModoAsistente::MoverEditada).habilitado);
  EXPECT_EQ(oferta.de(ModoAsistente::MoverMarcadas).anadido, " (1)");

  // SesionCelda is still 3, now beyond UltimaSesion = 2. The old record of session 3 is unplaced,
  // yet PonerEditada must not be offered for it.
  PonerSesiones({0, 2, 4});  // everything placed
  oferta = OfrecerModos();
  for (ModoAsistente m :
       {ModoAsistente::PonerNoColocadas, ModoAsistente::PonerEditada, ModoAsistente::PonerActual})
    EXPECT_FALSE(oferta.de(m).habilitado);
  EXPECT_TRUE(oferta.de(ModoAsistente::PonerTodas).habilitado);
  EXPECT_TRUE(oferta.de(ModoAsistente::MoverNoCondic).habilitado);
  // Placing everything again would lose every hand edit: the checked mode
  // stays, disabled, and finds nothing to place.
  EXPECT_EQ(ModoHabilitado(ModoAsistente::PonerNoColocadas, oferta),
            ModoAsistente::PonerNoColocadas);
  EXPECT_TRUE(ModoEjecutable(ModoAsistente::PonerNoColocadas, oferta));
  EXPECT_EQ(ModoHabilitado(ModoAsistente::MoverNoCondic, oferta), ModoAsistente::MoverNoCondic);
  // A disabled mode may still be run: PonerNoColocadas is disabled above but executable, as it
  // finds nothing to do. These two need a session of their own, so they are refused.
  for (ModoAsistente m : {ModoAsistente::PonerEditada, ModoAsistente::PonerActual})
    EXPECT_FALSE(ModoEjecutable(m, oferta)) << "no session fit for it: nothing runs";
}

TEST_F(AsistenteGenerarTest, TheQuickTestOnlyStartsFromScratch) {
  // The Prueba level goes only with PonerTodas. With another mode it falls back to Media1, while a
  // level such as Alta passes unchanged.
  EXPECT_TRUE(PruebaHabilitada(ModoAsistente::PonerTodas));
  EXPECT_EQ(NivelHabilitado(NivelBoton::Prueba, ModoAsistente::PonerTodas), NivelBoton::Prueba);
  EXPECT_EQ(NivelHabilitado(NivelBoton::Prueba, ModoAsistente::PonerNoColocadas),
            NivelBoton::Media1);
  EXPECT_EQ(NivelHabilitado(NivelBoton::Alta, ModoAsistente::MoverMarcadas), NivelBoton::Alta);
  // Both Actual modes give the name of their Editada counterpart, so the name alone does not tell
  // which session is meant.
  EXPECT_STREQ(NombreModo(ModoAsistente::PonerActual), "PonerEditada");
  EXPECT_STREQ(NombreModo(ModoAsistente::MoverActual), "MoverEditada");
}

// The preference wizard's terms, checked against the parser's own rendering.
TEST(ComponerPreferencia, TermsAreAddedInTheCanonicalForm) {
  // A week of five days with six hours each.
  ConstructorEscuela e(5, 6);
  TerminoPreferencia x;
  x.tipo = 'x';
  x.desde = "0";
  x.hasta = "2";
  EXPECT_EQ(AnadirTerminos("", x), TextoCanonico("x(0,2)"));
  TerminoPreferencia alReves = x;
  alReves.desde = "2";
  alReves.hasta = "0";
  EXPECT_EQ(AnadirTerminos("", alReves), AnadirTerminos("", x)) << "a reversed interval is swapped";

  TerminoPreferencia p;
  p.tipo = 'p';
  p.desde = "3";
  p.hasta = "4";
  p.todosLosDias = false;
  // Index 0 is Monday and 2 is Wednesday. Each checked day gets a term of its own with its letter,
  // L and X.
  p.dias[0] = p.dias[2] = true;
  EXPECT_EQ(AnadirTerminos("", p), TextoCanonico("Lp(3,4),Xp(3,4)"));

  TerminoPreferencia o;
  o.tipo = 'o';
  o.desde = "0";
  o.hasta = "6";
  o.todosLosDias = false;
  // With a number of days the term opens with that count instead of day letters, hence the leading
  // 3 checked below.
  o.numeroDeDias = true;
  o.numDias = "3";
  const std::string tres = AnadirTerminos("", o);
  EXPECT_EQ(tres.substr(0, 1), "3") << tres;
  EXPECT_EQ(AnadirTerminos(tres, x), TextoCanonico(tres + "," + "x(0,2)"))
      << "a comma goes only after a closing bracket";

  TerminoPreferencia ninguno = x;
  ninguno.todosLosDias = false;
  EXPECT_EQ(AnadirTerminos("", ninguno), "") << "no day checked: no term";
}

// A language file for the forms: `contenido` written to a temporary .IDI.
class IdiomaDePrueba {
 public:
  explicit IdiomaDePrueba(const std::string& contenido) {
    ruta() = dir_.filePath("Prueba.IDI").toStdString();
    // The unnamed stream closes at the end of the statement, so the text is on disk before a form
    // asks for it.
    std::ofstream(ruta()) << contenido;
    // Setting the hook returns the previous one, which the destructor puts back.
    anterior_ = CosturaRutaArchivoIdioma().set([] { return ruta(); });
  }
  // This body runs before dir_ is destroyed, so the hook stops naming the file before its folder
  // goes.
  ~IdiomaDePrueba() { CosturaRutaArchivoIdioma().set(anterior_); }

 private:
  // The hook's lambda captures nothing, so the path lives in a static. Two objects alive at once
  // would share it, and both would name the later file.
  static std::string& ruta() {
    static std::string r;
    return r;
  }
  QTemporaryDir dir_;
  RutaArchivoIdioma anterior_;
};

TEST_F(AsistenteGenerarTest, CountedCaptionsFollowTheTranslationOnce) {
  std::vector<int> celdas(13, -1);
  celdas[0] = 0;
  PonerSesiones(celdas);
  IdiomaDePrueba idioma("[AsistenteGenerar]\nRBPonerNoColocadas=Place the unplaced sessions.\n");
  TFormAsistenteGenerar asistente(nullptr);
  // Translation comes first and the count is added to the translated caption: 12 of the 13
  // sessions are unplaced.
  asistente.Traducir();
  asistente.FormActivate();
  auto* noColocadas = asistente.findChild<QRadioButton*>("RBPonerNoColocadas");
  EXPECT_EQ(noColocadas->text(), QString("Place the unplaced sessions. (12)"));
  asistente.BSiguienteClick();
  EXPECT_EQ(asistente.Paso(), 2);
  // The checked mode is not PonerTodas, so the quick test is off.
  EXPECT_FALSE(asistente.findChild<QRadioButton*>("RBPrueba")->isEnabled());
  // Returning to step 1 may count again but must not append a second " (12)".
  asistente.BAnteriorClick();
  EXPECT_EQ(noColocadas->text(), QString("Place the unplaced sessions. (12)"));
}

// With every session placed the wizard keeps "Poner las sesiones no
// colocadas." checked: two clicks of "Siguiente" never regenerate it all.
TEST_F(AsistenteGenerarTest, WithEverySessionPlacedTheUnplacedModeStaysChecked) {
  PonerSesiones({0, 2, 4});
  TFormAsistenteGenerar asistente(nullptr);
  asistente.Traducir();
  asistente.FormActivate();
  // The wizard opens on the choice of mode; only with nothing placed does it go straight to the
  // level.
  EXPECT_EQ(asistente.Paso(), 1);
  EXPECT_FALSE(asistente.findChild<QRadioButton*>("RBPonerTodas")->isChecked());
  EXPECT_TRUE(asistente.findChild<QRadioButton*>("RBPonerNoColocadas")->isChecked());
  asistente.BSiguienteClick();
  EXPECT_EQ(asistente.ModoMarcado(), ModoAsistente::PonerNoColocadas);
  EXPECT_FALSE(asistente.findChild<QRadioButton*>("RBPrueba")->isEnabled());
}

TEST_F(AsistenteGenerarTest, TheMoveTagPreselectsTheCurrentSessionOnlyWhenItIsPlaced) {
  PonerSesiones({0, -1});
  SesionPanel = 1;  // unplaced: nothing to move
  TFormAsistenteGenerar asistente(nullptr);
  // Tag 3 asks for MoverActual to be checked when the wizard is activated.
  asistente.FijarTag(3);
  asistente.Traducir();
  asistente.FormActivate();
  EXPECT_FALSE(asistente.findChild<QRadioButton*>("RBMoverActual")->isEnabled());
  EXPECT_EQ(asistente.ModoMarcado(), ModoAsistente::MoverActual) << "disabled but still checked";
  // A checked button does not prove that the mode can run, so ModoEjecutable has to be asked as
  // well.
  EXPECT_FALSE(ModoEjecutable(ModoAsistente::MoverActual, OfrecerModos()));
  // Activates the same wizard again, now with a placed session in the panel: the button keeps its
  // check and its caption ends with the session's description in brackets.
  SesionPanel = 0;
  asistente.FormActivate();
  EXPECT_EQ(asistente.ModoMarcado(), ModoAsistente::MoverActual);
  EXPECT_TRUE(asistente.findChild<QRadioButton*>("RBMoverActual")->text().endsWith(")"));
}

// The generation dialog of a run started by the wizard: records the level
// the main window hands over, then runs headless.
class DialogoQueRegistra : public VentanaGenerarSinPantalla {
 public:
  void aplicarNivelAsistente() override {
    nivel = serviciosShell().NivelAsistenteGenerar();
    activo = serviciosShell().AsistenteActivo();
    serviciosShell().OcultarAsistente();
    // If the wizard no longer exists, oculto stays false. A true value therefore shows that it was
    // hidden but still alive during the run.
    if (TFormAsistenteGenerar* a = TFormAsistenteGenerar::Actual()) oculto = !a->isVisible();
  }
  EleccionAsistente nivel;
  bool activo = false;
  bool oculto = false;
};

TEST(AsistenteGenerarVentana, TheThirdStepGeneratesWithTheChosenModeAndLevel) {
  zel::prueba::ProgramaPrueba programa;
  TMainForm form(nullptr);
  ASSERT_TRUE(form.preparada());
  ConstructorEscuela e;
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.linea("MAT", "1A", "P1", "", "3", "111");
  DocumentoEnCurso.Cargado(false);
  ScriptedScreen pantalla;  // over the main window's own
  // Answers No to the message about COMPROBACIONES; the run then goes on to place the sessions.
  pantalla.expectMessage("COMPROBACIONES", Answer::No);
  DialogoQueRegistra dialogo;
  // Declared after dialogo, so it is destroyed first, while the dialog it refers to still exists.
  Instalada<VentanaGenerar> instalado(CosturaVentanaGenerar(), &dialogo);
  // The command below blocks in the modal wizard, so the clicks are queued beforehand and run from
  // the wizard's own event loop. A failed ASSERT in here leaves only the lambda, not the test.
  QTimer::singleShot(0, [] {
    auto* asistente = qobject_cast<TFormAsistenteGenerar*>(QApplication::activeModalWidget());
    ASSERT_NE(asistente, nullptr);
    EXPECT_EQ(asistente->Paso(), 2) << "nothing placed: straight to the level";
    asistente->findChild<QRadioButton*>("RBAlta")->setChecked(true);
    asistente->findChild<QCheckBox*>("CBMostrarCambios")->setChecked(true);
    // The wizard is already at the level step, so one click starts the generation.
    asistente->BSiguienteClick();
  });
  EjecutarComando("MAsistenteGenerar");
  EXPECT_TRUE(dialogo.activo);
  EXPECT_EQ(dialogo.nivel.nivel, NivelAsistente::Alta);
  EXPECT_TRUE(dialogo.nivel.mostrarCambios);
  EXPECT_TRUE(dialogo.oculto);
  EXPECT_FALSE(form.AsistenteActivo());
  // The pattern "111" gives three one-hour sessions, and each must end up in a cell.
  int colocadas = 0;
  for (int s = 0; s <= UltimaSesion; ++s) colocadas += SesionesHorario[s].Celda >= 0 ? 1 : 0;
  EXPECT_EQ(colocadas, 3) << "PonerTodas ran";
}

TEST(AcercaDe, TheSchoolNameShowsUnlessTheLanguageFileSaysOtherwise) {
  zel::prueba::ProgramaPrueba programa;
  {
    TFormAcercade sinNombre(nullptr);
    EXPECT_EQ(sinNombre.findChild<QLabel*>("OvcLabelNombre")->text(), QString())
        << "no placeholder where no name is stored";
  }
  ASSERT_TRUE(FijarNombreCentro("IES Zelterra"));
  {
    // The name is read while the form is being built, so each stage of the test needs a new form.
    TFormAcercade acercaDe(nullptr);
    EXPECT_EQ(acercaDe.findChild<QLabel*>("OvcLabelNombre")->text(), QString("IES Zelterra"));
  }
  IdiomaDePrueba idioma("[Acercade]\nOvcLabelNombre=Otro nombre\n");
  TFormAcercade acercaDe(nullptr);
  // Translation runs after the constructor, so a text in the language file replaces the stored
  // school name.
  TraducirForm(&acercaDe);
  EXPECT_EQ(acercaDe.findChild<QLabel*>("OvcLabelNombre")->text(), QString("Otro nombre"));
}

TEST(PrefAsist, TheDayBoxesExcludeEachOtherAndFollowTheWeek) {
  ConstructorEscuela e(5, 6);
  TFormPrefAsist asistente(nullptr);
  auto* todos = asistente.findChild<QCheckBox*>("CBTodosDias");
  auto* lunes = asistente.findChild<QCheckBox*>("CBLunes");
  auto* numero = asistente.findChild<QCheckBox*>("CBNumDias");
  EXPECT_TRUE(todos->isChecked());
  // Asks isHidden and not isVisible: the dialog is not shown, so even a box meant to be seen would
  // report that it is not visible. With a week of five days only Saturday is hidden.
  EXPECT_TRUE(asistente.findChild<QCheckBox*>("CBSabado")->isHidden());
  EXPECT_FALSE(asistente.findChild<QCheckBox*>("CBViernes")->isHidden());
  EXPECT_EQ(asistente.findChild<QLineEdit*>("EdHasta")->text(), QString("6"));
  // Sends real clicks because setChecked emits toggled but not clicked.
  QTest::mouseClick(lunes, Qt::LeftButton);
  EXPECT_FALSE(todos->isChecked());
  QTest::mouseClick(numero, Qt::LeftButton);
  EXPECT_FALSE(lunes->isChecked());
  EXPECT_TRUE(asistente.findChild<QLineEdit*>("EdNumDias")->isEnabled());
  QTest::mouseClick(todos, Qt::LeftButton);
  EXPECT_FALSE(numero->isChecked());
  QTest::mouseClick(asistente.findChild<QPushButton*>("BAnadir"), Qt::LeftButton);
  // The term covers hours 0 to 6, the upper end being the one EdHasta took from the school.
  EXPECT_EQ(asistente.Muestra(), TextoCanonico("x(0,6)"));
  QTest::mouseClick(asistente.findChild<QPushButton*>("BBorrar"), Qt::LeftButton);
  EXPECT_EQ(asistente.Muestra(), "");
}

// The main window on a new, empty document in a program folder of its own,
// its data view open on the first page.
struct VentanaDocumentoNuevo {
  VentanaDocumentoNuevo() {
    // An ASSERT cannot be used in a constructor, so a failed setup returns early and each test
    // asserts preparada() itself.
    if (!tablas || !form.preparada()) return;
    form.show();
    form.MostrarMarcoDatos(0);
    QApplication::processEvents();
  }
  bool preparada() const { return tablas && form.preparada(); }

  zel::prueba::ProgramaPrueba programa;
  // Members are built in the order they are declared: the program folder, its tables, the data
  // module, then the window that takes its address. Reordering them would break the setup.
  const bool tablas = CrearTablas() == 1;
  TDataMod datos;
  TMainForm form{&datos};
};

// Walking a new document's pages with the guide types nothing: the rows the
// empty pages open on are dropped, none is written.
TEST(AsistenteEntrarDatos, WalkingANewDocumentLeavesNoBlankRows) {
  VentanaDocumentoNuevo ventana;
  ASSERT_TRUE(ventana.preparada());
  TDataMod& datos = ventana.datos;
  TMainForm& form = ventana.form;
  DocumentoEnCurso.SinCambios();
  EjecutarComando("AbrirAsistenteEntrarDatos");
  TFormAsistenteEntrarDatos* guia = TFormAsistenteEntrarDatos::Actual();
  ASSERT_NE(guia, nullptr);
  // Nine steps lead from the first page to the tenth and last.
  for (int i = 0; i < 9; ++i) {
    guia->BSiguienteClick();
    QApplication::processEvents();
    // The planner looks at the page's grid, and types nothing.
    if (auto* datosVista = qobject_cast<TMarcoDatos*>(form.MarcoDatos()))
      if (datosVista->RejillaActual != nullptr) datosVista->RejillaActual->setFocus();
    QApplication::processEvents();
  }
  QTest::mouseClick(guia->findChild<QPushButton*>("BCerrar"), Qt::LeftButton);
  QApplication::processEvents();
  // Commits the page the walk ended on, the moment at which a pending blank row would reach its
  // table.
  if (auto* datosVista = qobject_cast<TMarcoDatos*>(form.MarcoDatos()))
    datosVista->GrabarPaginaActual();
  ASSERT_TRUE(datos.TablaNomAsg.Abrir());
  ASSERT_TRUE(datos.TablaAsig.Abrir());
  EXPECT_EQ(datos.TablaNomAsg.recordCount(), 0) << "no subject without abbreviation";
  EXPECT_EQ(datos.TablaAsig.recordCount(), 0) << "no blank line";
}

// A new document, its subject-names grid open for typing, the guide walked
// a few steps and closed on the page it reached: what an Abrir commits
// first (every page) leaves the document unmodified, so that Abrir asks
// nothing and finds no subject without abbreviation.
TEST(AsistenteEntrarDatos, ClosingTheGuideOnAnyStepLeavesANewDocumentUnmodified) {
  for (const int pasos : {-1, 0, 1, 3, 9}) {  // -1: no guide
    SCOPED_TRACE(pasos);
    VentanaDocumentoNuevo ventana;
    ASSERT_TRUE(ventana.preparada());
    TDataMod& datos = ventana.datos;
    TMainForm& form = ventana.form;
    auto* vista = qobject_cast<TMarcoDatos*>(form.MarcoDatos());
    ASSERT_NE(vista, nullptr);
    if (vista->RejillaActual != nullptr) {
      // Opens the cell editor as a user about to type would, so that an edit is under way when the
      // guide starts.
      vista->RejillaActual->setFocus();
      vista->RejillaActual->edit(vista->RejillaActual->currentIndex());
    }
    QApplication::processEvents();
    // The reset comes after the pending events, so changes made while the window settles are not
    // counted against the guide.
    zel::DocumentoEnCurso.SinCambios();
    DatosModificados = RegistrosModificados = 0;
    if (pasos >= 0) {
      EjecutarComando("AbrirAsistenteEntrarDatos");
      TFormAsistenteEntrarDatos* guia = TFormAsistenteEntrarDatos::Actual();
      ASSERT_NE(guia, nullptr);
      // The flag is checked after each stage, so a failure tells whether opening, walking or
      // closing the guide modified the document.
      EXPECT_EQ(ArchivoModificado, 0) << "opening the guide";
      for (int i = 0; i < pasos; ++i) {
        QTest::mouseClick(guia->findChild<QPushButton*>("BSiguiente"), Qt::LeftButton);
        QApplication::processEvents();
      }
      EXPECT_EQ(ArchivoModificado, 0) << "walking the guide";
      QTest::mouseClick(guia->findChild<QPushButton*>("BCerrar"), Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_EQ(ArchivoModificado, 0) << "closing the guide";
    }
    // Commits every page, as an Abrir does first. Neither the document nor the solution may count
    // as modified afterwards.
    zel::serviciosDatos().GrabarTodo();
    EXPECT_EQ(ArchivoModificado, 0);
    EXPECT_EQ(SolucionModificada, 0);
    ASSERT_TRUE(datos.TablaNomAsg.Abrir());
    EXPECT_EQ(datos.TablaNomAsg.recordCount(), 0) << "no subject without abbreviation";
  }
}

TEST(AsistenteEntrarDatos, EachStepShowsOnlyItsPageAndClosingGivesEverythingBack) {
  zel::prueba::ProgramaPrueba programa;
  // The program's language file holds the text of step 6 only.
  std::ofstream(programa.Ruta("Castellano.IDI"))
      << "[AsistenteEntrarDatos]\nLTextoAsig=Una l\xEDnea por asignatura.\n";
  ASSERT_EQ(CrearTablas(), 1);
  TDataMod datos;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  form.show();
  form.MostrarMarcoDatos(0);
  EjecutarComando("AbrirAsistenteEntrarDatos");
  TFormAsistenteEntrarDatos* guia = TFormAsistenteEntrarDatos::Actual();
  ASSERT_NE(guia, nullptr);
  auto* pestanas = form.MarcoDatos()->findChild<QTabWidget*>("PageControl");
  // Gives the names of the pages whose tabs are visible, in tab order, so that one comparison
  // covers both which pages show and that no other does.
  auto visibles = [pestanas] {
    std::vector<std::string> nombres;
    for (int i = 0; i < pestanas->count(); ++i)
      if (pestanas->isTabVisible(i))
        nombres.push_back(pestanas->widget(i)->objectName().toStdString());
    return nombres;
  };
  auto* texto = guia->findChild<QLabel*>("LTexto");
  EXPECT_EQ(visibles(), std::vector<std::string>{"TabNomAsg"});
  EXPECT_TRUE(form.Menus().MenuQuitado());
  // Going back from the first step has no effect.
  guia->BAnteriorClick();
  EXPECT_EQ(guia->Paso(), 1);
  // Four steps from the first reach step 5, the departments; the next one is step 6, whose text
  // comes from the language file.
  for (int i = 0; i < 4; ++i) guia->BSiguienteClick();
  EXPECT_EQ(visibles(), std::vector<std::string>{"TabDepart"});
  guia->BSiguienteClick();
  EXPECT_EQ(visibles(), std::vector<std::string>{"TabAsig"});
  // The file holds the single byte 0xED, the accented i in Windows-1252, and the label must show
  // it as U+00ED.
  EXPECT_EQ(texto->text(), QString::fromUtf8("Una l\u00ednea por asignatura."));
  guia->BSiguienteClick();
  EXPECT_EQ(texto->text(), QString("Revise las conexiones.")) << "the key changes its step only";
  // Five more steps from step 7 would pass the end, but the guide stops at 10.
  for (int i = 0; i < 5; ++i) guia->BSiguienteClick();
  EXPECT_EQ(guia->Paso(), 10);

  EjecutarComando("AbrirAsistenteEntrarDatos");
  EXPECT_EQ(TFormAsistenteEntrarDatos::Actual(), guia) << "a second command brings the same guide";
  EXPECT_EQ(guia->Paso(), 10);

  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  // Asks for a move two screens to the right and two up. The guide stops with its right edge at
  // the screen's edge and its top at 0.
  guia->Desplazar(QPoint(pantalla.width() * 2, -pantalla.height() * 2));
  EXPECT_EQ(guia->x() + guia->width(), pantalla.width());
  EXPECT_EQ(guia->y(), 0);

  QTest::mouseClick(guia->findChild<QPushButton*>("BCerrar"), Qt::LeftButton);
  QApplication::processEvents();
  // Closing clears Actual, so guia must not be used from here on. The 11 pages, the menus and the
  // speed bar must all be back.
  EXPECT_EQ(TFormAsistenteEntrarDatos::Actual(), nullptr);
  EXPECT_EQ(visibles().size(), 11u);
  EXPECT_FALSE(form.Menus().MenuQuitado());
  EXPECT_TRUE(form.Menus().MenuDatosMostrado());
  EXPECT_FALSE(form.findChild<QWidget*>("SpeedBarInicio")->isHidden());
  EXPECT_EQ(datos.CargandoDatos, 0);
}

// The wizard over the editor's current block: what OK hands back is applied.
class AsistentePrefEnEditor : public prueba::MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->grupo("1A");
    e_->profesor("T1");
    e_->linea("MAT", "1A", "T1", "", "3", "111");
    ASSERT_EQ(e_->claves(), 1);
    Crear().activateWindow();
    marco_->CambiarPagina(PaginaMarco::Profes);
    // One round of events can post others for the next, so several are run before the preference
    // form is looked for.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_NE(FormPref(), nullptr);
    // Puts the editor on the teacher's block, the one the wizard reads its sample from and OK
    // writes to.
    FormPref()->Editor().Entrar(ClasePref::Prof, true);
  }
  // Runs the wizard, `enElAsistente` on its window, and closes it with `boton`.
  void Asistente(std::function<void(TFormPrefAsist&)> enElAsistente, const char* boton) {
    // Queued before AbrirAsistentePref, which returns only when the wizard closes. The function
    // and the button name are captured by value.
    QTimer::singleShot(0, [enElAsistente, boton] {
      auto* asistente = qobject_cast<TFormPrefAsist*>(QApplication::activeModalWidget());
      ASSERT_NE(asistente, nullptr);
      enElAsistente(*asistente);
      QTest::mouseClick(asistente->findChild<QPushButton*>(boton), Qt::LeftButton);
    });
    AbrirAsistentePref(nullptr);
  }
  std::unique_ptr<ConstructorEscuela> e_;
};

TEST_F(AsistentePrefEnEditor, OkHandsTheSampleToTheEditorAndCancelNothing) {
  // The lambda may hold this by reference because Asistente returns only after the wizard has
  // closed.
  std::string abierto;
  Asistente(
      [&abierto](TFormPrefAsist& a) {
        abierto = a.Muestra();
        a.BAnadirClick();  // x on every day, 0 to NumHoras
      },
      "BOK");
  EXPECT_EQ(abierto, "") << "the teacher had no preference text";
  EXPECT_EQ(FormPref()->TextoActual(), TextoCanonico("x(0,6)"));
  // OK has to reach the teacher's record too, not only the text in the editor.
  EXPECT_NE(std::string(Profes[0].CodigoPref), "");
  // Empties the sample and then cancels, so the text kept below proves that the wizard works on a
  // copy.
  Asistente([](TFormPrefAsist& a) { a.BBorrarClick(); }, "BCancelar");
  EXPECT_EQ(FormPref()->TextoActual(), TextoCanonico("x(0,6)")) << "Cancel changes nothing";
  Asistente([](TFormPrefAsist& a) { a.BBorrarClick(); }, "BOK");
  EXPECT_EQ(FormPref()->TextoActual(), "") << "Borrar then OK hands an empty text";
}

}  // namespace
}  // namespace zel
