// The preference editor's panel in the data view, offscreen: it follows the
// rows of the teachers, groups, rooms and assignments pages, hides itself
// elsewhere and on the "*" row, takes codes typed into its tables, and its
// buttons cut, copy, paste and ask for the wizard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "dataentry/CambioEntidad.h"
#include "dataentry/forms/ExtensionesMarcoDatos.h"
#include "dataentry/forms/FormPref.h"
#include "dataentry/forms/PaginaAsig.h"
#include "dataentry/forms/PaginaEntidades.h"
#include "dataentry/forms/PaginaPGA.h"
#include "dataentry/forms/PanelPrefMarco.h"
#include "dataentry/forms/RejillaPref.h"
#include "model/Modelo.h"
#include "model/TablaComandos.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Navigator.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/Hijo.h"

namespace zel {
namespace {

// Runs the event loop three times, so that work one handler queues for a later pass is also done
// before a test looks at the widgets.
void Procesar() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Teachers "*", T1 and T2; groups 1A and 1B; rooms A1 and A2; T1 teaches
// MAT to 1A in A1 and LEN to 1B, T2 LEN to 1A.
class PanelPrefTest : public prueba::MarcoDatosPrueba {
 protected:
  // The school must be complete and pass claves() before Crear() builds the frame over it. The
  // lines are chosen so that the tests can tell them apart: T1 has two, in different groups, and
  // T2 has one, in the other room.
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->asignatura("LEN");
    e_->grupo("1A");
    e_->grupo("1B");
    e_->profesor("T1");
    e_->profesor("T2");
    e_->aula("A1");
    e_->aula("A2");
    e_->linea("MAT", "1A", "T1", "A1", "3", "111");
    e_->linea("LEN", "1B", "T1", "", "2", "11");
    e_->linea("LEN", "1A", "T2", "A2", "2", "11");
    UsarProfIndet = 1;
    UsarMacrosPref = 1;
    ASSERT_EQ(e_->claves(), 1);
    // These globals outlive a test, so they are set before the frame is made; the tests count on
    // starting at the first row, which for teachers is "*".
    UltimoRegProf = UltimoRegGrup = UltimoRegAula = -1;
    // Qt gives a widget the keyboard focus only in an active window, and the tests that type or
    // leave a box depend on it.
    Crear().activateWindow();
    marco_->CambiarPagina(PaginaMarco::Profes);
    Procesar();
  }

  TFormPref& Panel() {
    EXPECT_NE(FormPref(), nullptr);
    return *FormPref();
  }
  template <typename T>
  T* Hijo(const char* nombre) {
    // Qualified because the bare name would find this member, which takes one argument.
    return prueba::Hijo<T>(Panel(), nombre);
  }
  std::string Titulo(const char* etiqueta) { return Hijo<QLabel>(etiqueta)->text().toStdString(); }
  // Presses Next on the navigator of the given page without bringing that page to the front. The
  // cast is unchecked, so the page must be a TPaginaEntidades; the tests pass Profes, Grupos and
  // Aulas.
  void Siguiente(PaginaMarco pagina) {
    static_cast<TPaginaEntidades*>(marco_->Pagina(pagina))
        ->Navegador()
        .Press(Navigator::Boton::Next);
    Procesar();
  }

  // Held by the fixture so that the school outlives SetUp and lasts through the test body.
  std::unique_ptr<ConstructorEscuela> e_;
};

// Teachers are walked from "*" to T1 and T2, so one Next is needed to reach a real teacher. Groups
// and rooms open straight on their first entity, and there one Next gives the second.
TEST_F(PanelPrefTest, ThePanelFollowsTheRowsOfTheEntityPagesAndHidesElsewhere) {
  // The first teacher row is "*": no preferences there.
  ASSERT_NE(FormPref(), nullptr);
  EXPECT_EQ(M().TablaProf.fieldAsString("ABREV"), "*");
  EXPECT_TRUE(Panel().isHidden());
  Siguiente(PaginaMarco::Profes);
  EXPECT_FALSE(Panel().isHidden());
  EXPECT_EQ(Titulo("LProf"), "Profesor:\nT1 >> T1");
  // T1 teaches MAT for 3 hours and LEN for 2, which makes the 5.0 of the total.
  EXPECT_EQ(Titulo("stRecuentoProf"), "Tot:5.0 Real:5.0 Disp:30.0 ");
  // isVisibleTo asks whether the widget would show if the panel did, so the answer does not depend
  // on the windows around the panel.
  EXPECT_TRUE(Hijo<QWidget>("Draw3DProf2")->isVisibleTo(&Panel()));
  EXPECT_FALSE(Hijo<QWidget>("Draw3DAsig2")->isVisibleTo(&Panel()));
  Siguiente(PaginaMarco::Profes);
  EXPECT_EQ(Titulo("LProf"), "Profesor:\nT2 >> T2");

  const struct {
    PaginaMarco pagina;
    const char* etiqueta;
    const char* primero;
    const char* segundo;
  } casos[] = {
      {PaginaMarco::Grupos, "LGrup", "Grupo:\n1A >> ", "Grupo:\n1B >> "},
      {PaginaMarco::Aulas, "LAula", "Aula:\nA1 >> ", "Aula:\nA2 >> "},
  };
  for (const auto& c : casos) {
    marco_->CambiarPagina(c.pagina);
    Procesar();
    EXPECT_FALSE(Panel().isHidden());
    // rfind with position 0 can match at the start alone, so a result of 0 means that the title
    // begins with the text; whatever follows ">> " is left open.
    EXPECT_EQ(Titulo(c.etiqueta).rfind(c.primero, 0), 0u) << Titulo(c.etiqueta);
    Siguiente(c.pagina);
    EXPECT_EQ(Titulo(c.etiqueta).rfind(c.segundo, 0), 0u) << Titulo(c.etiqueta);
  }

  for (PaginaMarco sinPanel : {PaginaMarco::NomAsg, PaginaMarco::Conex, PaginaMarco::Coment}) {
    // Going back to the groups each time shows the panel again, so that the hiding checked below
    // is the work of this page and not left over from the one before.
    marco_->CambiarPagina(PaginaMarco::Grupos);
    Procesar();
    EXPECT_FALSE(Panel().isHidden());
    marco_->CambiarPagina(sinPanel);
    Procesar();
    EXPECT_TRUE(Panel().isHidden()) << static_cast<int>(sinPanel);
  }
  EXPECT_TRUE(HayComandoDe(marco_.get(), "MostrarPanelPref"));
}

// A new teacher is given its number as abbreviation; the abbreviation the
// planner types over it shows in the panel's title at once.
TEST_F(PanelPrefTest, ANewTeachersTitleFollowsTheAbbreviationTyped) {
  Siguiente(PaginaMarco::Profes);
  static_cast<TPaginaEntidades*>(marco_->Pagina(PaginaMarco::Profes))
      ->Navegador()
      .Press(Navigator::Boton::Insert);
  Procesar();
  auto* abrev = marco_->findChild<QLineEdit*>("wwDBEditAbrevProf");
  ASSERT_NE(abrev, nullptr);
  // Read from the box instead of being fixed here, so the test does not depend on which number the
  // new teacher gets.
  const std::string numero = abrev->text().toStdString();
  EXPECT_EQ(Titulo("LProf").rfind("Profesor:\n" + numero + " >> ", 0), 0u) << Titulo("LProf");
  abrev->setFocus();
  // With the whole text selected, the typed letters replace the number instead of joining it;
  // Return then ends the edit.
  abrev->selectAll();
  QTest::keyClicks(abrev, "NUE");
  QTest::keyClick(abrev, Qt::Key_Return);
  Procesar();
  EXPECT_EQ(M().TablaProf.fieldAsString("ABREV"), "NUE");
  EXPECT_EQ(Titulo("LProf").rfind("Profesor:\nNUE >> ", 0), 0u) << Titulo("LProf");
}

// Sorting the assignment lines by a title keeps the cursor on its line; the
// panel shows that line, on the row the grid marks.
TEST_F(PanelPrefTest, ThePanelFollowsTheLineAfterSortingByATitle) {
  UsarMacrosPref = 0;
  marco_->CambiarPagina(PaginaMarco::Asig);
  Procesar();
  Grid* rejilla = marco_->RejillaActual;
  ASSERT_NE(rejilla, nullptr);
  rejilla->setFocus();
  rejilla->setCurrentIndex(rejilla->model()->index(0, 2));
  Procesar();
  // Each round sorts, compares the panel with the record under the cursor, and then moves to row
  // 2, the last of the three lines, so that the next sort starts with the cursor away from the
  // top.
  for (const char* campo : {"GRUP", "PROF", "ASIG"}) {
    SCOPED_TRACE(campo);
    rejilla->onTitleButtonClick(campo);
    Procesar();
    const std::string asig = M().TablaAsig.fieldAsString("ASIG");
    const std::string grup = M().TablaAsig.fieldAsString("GRUP");
    // The view's current index and the data model's row are kept separately; after a sort they
    // have to name the same row, or the panel would show a line other than the marked one.
    EXPECT_EQ(rejilla->currentIndex().row(), rejilla->dataModel().currentRow());
    EXPECT_EQ(Titulo("LAsig").rfind("Asignatura:\n" + asig + " >> ", 0), 0u) << Titulo("LAsig");
    EXPECT_EQ(Titulo("LGrup").rfind("Grupo:\n" + grup + " >> ", 0), 0u) << Titulo("LGrup");
    rejilla->setCurrentIndex(rejilla->model()->index(2, 2));
    Procesar();
  }
}

TEST_F(PanelPrefTest, TheAssignmentsPageLoadsTheLineUnderTheCursor) {
  UsarMacrosPref = 0;
  marco_->CambiarPagina(PaginaMarco::Asig);
  Procesar();
  Grid* rejilla = marco_->RejillaActual;
  ASSERT_NE(rejilla, nullptr);
  rejilla->setFocus();
  // The expected codes are read from the table after the move, so the test holds whatever order
  // the three lines come in.
  rejilla->setCurrentIndex(rejilla->model()->index(1, 2));
  Procesar();
  const std::string asig = M().TablaAsig.fieldAsString("ASIG");
  const std::string grup = M().TablaAsig.fieldAsString("GRUP");
  EXPECT_EQ(Titulo("LAsig").rfind("Asignatura:\n" + asig + " >> ", 0), 0u) << Titulo("LAsig");
  EXPECT_EQ(Titulo("LGrup").rfind("Grupo:\n" + grup + " >> ", 0), 0u);
  // Without macros only the line's own text box is hidden.
  EXPECT_FALSE(Hijo<QWidget>("EditPref")->isVisibleTo(&Panel()));
  EXPECT_TRUE(Hijo<QWidget>("EditPrefGrup")->isVisibleTo(&Panel()));
  EXPECT_TRUE(Hijo<QWidget>("EditPrefProf")->isVisibleTo(&Panel()));
}

// Teachers are the rows and groups the columns. The cell of T2 and 1A holds a single line, LEN in
// A2, so the three titles checked at the end can come from no other line.
TEST_F(PanelPrefTest, TheCrossTableLoadsTheLineOfItsSelectedCell) {
  UsarVistaPrGrAs = 1;
  extensionesMarcoDatos().TraducirMarcoDatos(*marco_);  // the option's page shows
  marco_->CambiarPagina(PaginaMarco::PGA);
  Procesar();
  auto* pagina = static_cast<TPaginaPGA*>(marco_->Pagina(PaginaMarco::PGA));
  QTableView* tabla = pagina->OvcTablePGA();
  // Finds a row or column by its heading and gives -1 when there is none; the ASSERT_GE checks
  // then stop the test before a bad index is used.
  const auto seccion = [&](Qt::Orientation orientacion, int cuenta, const char* abrev) {
    for (int i = 0; i < cuenta; ++i)
      if (tabla->model()->headerData(i, orientacion).toString() == abrev) return i;
    return -1;
  };
  const int fila = seccion(Qt::Vertical, tabla->model()->rowCount(), "T2");
  const int columna = seccion(Qt::Horizontal, tabla->model()->columnCount(), "1A");
  ASSERT_GE(fila, 0);
  ASSERT_GE(columna, 0);
  // visualRect answers in viewport coordinates, which is why the clicks go to the viewport and not
  // to the table.
  const QPoint centro = tabla->visualRect(tabla->model()->index(fila, columna)).center();
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, centro);  // swallowed after showing
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, centro);
  Procesar();
  EXPECT_EQ(Titulo("LAsig").rfind("Asignatura:\nLEN >> ", 0), 0u) << Titulo("LAsig");
  EXPECT_EQ(Titulo("LProf").rfind("Profesor:\nT2 >> ", 0), 0u) << Titulo("LProf");
  EXPECT_EQ(Titulo("LAula").rfind("Aula:\nA2 >> ", 0), 0u) << Titulo("LAula");
  // The option is a global, so it is put back to 0 for whatever runs next in this process.
  UsarVistaPrGrAs = 0;
}

TEST_F(PanelPrefTest, TypingInATableStoresTheCodeAndMarksTheDocument) {
  Siguiente(PaginaMarco::Profes);
  // Clears the modified mark first, so that the 1 found below is due to the key typed.
  DocumentoEnCurso.SinCambios();
  auto* tabla = Hijo<RejillaPref>("gridPrefProf");
  // Three pixels past the heading column and three past the first row's height fall inside the
  // first cell, the one the editor answers for as (1, 1).
  QTest::mouseClick(tabla, Qt::LeftButton, {},
                    QPoint(RejillaPref::kAnchoCabecera + 3, RejillaPref::kAltoFila + 3));
  EXPECT_TRUE(Hijo<QPushButton>("BCopiar")->isEnabled());
  QTest::keyClick(tabla, Qt::Key_X);
  EXPECT_EQ(ArchivoModificado, 1);
  // One key fills two characters of the stored grid, while the editor reports a single code for
  // the cell. The third character is still ".", the empty mark, so the next cell was not touched.
  EXPECT_EQ(std::string(Profes[0].Cuadricula, 3), "xx.");
  EXPECT_EQ(Panel().Editor().Codigo(ClasePref::Prof, 1, 1), 'x');

  // Copy T1's grid and paste it on T2, then cut T2's.
  QTest::mouseClick(Hijo<QPushButton>("BCopiar"), Qt::LeftButton);
  EXPECT_TRUE(Hijo<QPushButton>("BPegar")->isEnabled());
  // The panel reuses the same table for each teacher, so the pointer taken on T1 stays good here;
  // the cell is clicked again before pasting.
  Siguiente(PaginaMarco::Profes);
  QTest::mouseClick(tabla, Qt::LeftButton, {},
                    QPoint(RejillaPref::kAnchoCabecera + 3, RejillaPref::kAltoFila + 3));
  QTest::mouseClick(Hijo<QPushButton>("BPegar"), Qt::LeftButton);
  EXPECT_EQ(std::string(Profes[1].Cuadricula, 3), "xx.");
  QTest::mouseClick(Hijo<QPushButton>("BCortar"), Qt::LeftButton);
  EXPECT_EQ(std::string(Profes[1].Cuadricula, 3), "...");
}

// Typing alone does not store the text: moving the focus to the table does. The box then shows it
// tidied, "lx(0,1)" as "Lx(0,1)", and the record keeps a coded form, "Ax02".
TEST_F(PanelPrefTest, TheTextBoxAppliesItsTextWhenLeft) {
  Siguiente(PaginaMarco::Profes);
  auto* caja = Hijo<QPlainTextEdit>("EditPrefProf");
  caja->setFocus();
  Procesar();
  QTest::keyClicks(caja, "lx(0,1)");
  Hijo<RejillaPref>("gridPrefProf")->setFocus();
  Procesar();
  EXPECT_EQ(caja->toPlainText().toStdString(), "Lx(0,1)");
  EXPECT_EQ(std::string(Profes[0].CodigoPref), "Ax02");
  EXPECT_EQ(Panel().Editor().Codigo(ClasePref::Prof, 1, 1), 'x');

  // A double quote is typed as the half mark.
  caja->setFocus();
  Procesar();
  // Ctrl+End puts the cursor after the existing text, so that the second preference is added to
  // the first.
  QTest::keyClick(caja, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(caja, ",Mp(0,1\")");
  EXPECT_EQ(caja->toPlainText(), QString::fromUtf8("Lx(0,1),Mp(0,1\u00BD)"));
}

// With no command registered the button just writes the "not available" text in the status bar. A
// lambda then takes the wizard's place and hands its text back to the panel.
TEST_F(PanelPrefTest, TheWizardButtonRunsItsCommand) {
  Siguiente(PaginaMarco::Profes);
  Panel().BAsistenteClick();
  EXPECT_EQ(pantalla_.statusText(0), TextoNoDisponible());
  int abierto = 0;
  RegistrarComando("AbrirAsistentePref", [&] {
    ++abierto;
    FormPref()->AplicarTextoAsistente("Mx(0,1)");
  });
  // The wizard's text arrives without saying whose it is; the teachers' class is entered
  // beforehand, and the text ends in Profes[0]. The modified mark is cleared after this, so it
  // records the wizard's change alone.
  Panel().Editor().Entrar(ClasePref::Prof, true);
  DocumentoEnCurso.SinCambios();
  Panel().BAsistenteClick();
  // The lambda holds a reference to the local counter, so the command has to go before the test
  // returns.
  QuitarComando("AbrirAsistentePref");
  EXPECT_EQ(abierto, 1);
  EXPECT_EQ(std::string(Profes[0].CodigoPref), "Bx02");
  EXPECT_EQ(ArchivoModificado, 1);
}

}  // namespace
}  // namespace zel

// The day headings are the short day names of the language in force, spread
// over a day's two half-hour columns or whole in its one column.
TEST(RejillaPrefCabeceras, TheDayHeadingsAreTheShortDayNamesOfTheLanguage) {
  // There is no fixture here, so the test sets the globals that the headings are computed from.
  zel::NumDias = 7;
  zel::MediasHoras = 1;
  EXPECT_EQ(RejillaPref::TextoCabecera(1), QString("L")) << "no language file: Spanish";
  EXPECT_EQ(RejillaPref::TextoCabecera(2), QString("u"));
  const std::string ruta = ::testing::TempDir() + "rejilla_pref_idioma.IDI";
  // The second row has blanks after its commas, which must not reach the headings. The third has
  // two names for seven days, so the whole list is set aside: the first day reads "Lu", not "Mo".
  const struct {
    const char* valor;
    const char* primera;
    const char* segunda;
    const char* entera;
  } casos[] = {
      {"Mo,Tu,We,Th,Fr,Sa,Su", "M", "o", "Mo"},
      {"Dl, Dt, Dc, Dj, Dv, Ds, Dg", "D", "l", "Dl"},
      {"Mo,Tu", "L", "u", "Lu"},  // not seven names: the Spanish ones
  };
  for (const auto& caso : casos) {
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // IniFile opens it.
    std::ofstream(ruta, std::ios::binary) << "[Otros]\r\nSDiasCortos=" << caso.valor << "\r\n";
    zel::IniFile idioma(ruta);
    zel::IniIdioma = &idioma;
    zel::MediasHoras = 1;
    EXPECT_EQ(RejillaPref::TextoCabecera(1), QString(caso.primera)) << caso.valor;
    EXPECT_EQ(RejillaPref::TextoCabecera(2), QString(caso.segunda)) << caso.valor;
    zel::MediasHoras = 0;
    EXPECT_EQ(RejillaPref::TextoCabecera(1), QString(caso.entera)) << caso.valor;
    // The pointer is cleared while the file object still exists, since that object dies at the end
    // of each round.
    zel::IniIdioma = nullptr;
  }
  // Seven days take 7 columns, or 14 with half hours, so column 15 is past the end either way.
  EXPECT_TRUE(RejillaPref::TextoCabecera(15).isEmpty());
}
