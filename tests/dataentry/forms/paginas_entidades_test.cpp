// The teachers, groups and rooms pages in the data view, offscreen, over a
// small school: the record form and its boxes, the line sub-grid following
// the current row, renaming from the form, the "*" row, sorting, navigation
// and the bulk launchers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dataentry/CambioEntidad.h"
#include "dataentry/PuenteAsig.h"
#include "dataentry/forms/PaginaEntidades.h"
#include "generation/Generar.h"
#include "generation/GenerarDialogo.h"
#include "model/Instalada.h"
#include "model/Modelo.h"
#include "model/Validacion.h"
#include "model/ValidacionAsig.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/Grid.h"
#include "storage/Documento.h"
#include "tests/dataentry/PlantillaPrueba.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"
#include "tests/support/Hijo.h"

namespace zel {
namespace {

using prueba::MarcoDatosPrueba;
using Boton = Navigator::Boton;

std::string Cadena(QWidget* w) {
  std::string s;
  for (; w; w = w->parentWidget())
    s += std::string(w->metaObject()->className()) + ":" + w->objectName().toStdString() + " < ";
  return s;
}

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Teachers T1 (N 10) and T2 (N 20) and, with the undetermined-teacher
// option, "*"; groups 1A, 1B; rooms A1, A2. T1 teaches MAT to both groups in
// A1, T2 LEN to 1A; one MAT line's teacher is chosen at placement.
class PaginasEntidadesTest : public MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    e_ = std::make_unique<ConstructorEscuela>();
    e_->asignatura("MAT");
    e_->asignatura("LEN");
    e_->grupo("1A", "ESO", "1");
    e_->grupo("1B", "ESO", "1");
    e_->profesor("T1");
    e_->profesor("T2");
    Profes[0].N = 10, Profes[1].N = 20;
    std::strcpy(Profes[0].DEPART, "MAT");
    std::strcpy(Profes[1].DEPART, "LEN");
    e_->aula("A1");
    e_->aula("A2");
    e_->linea("MAT", "1A", "T1", "A1", "3", "111");
    e_->linea("MAT", "1B", "T1", "A1", "3", "111");
    e_->linea("LEN", "1A", "T2", "", "2", "11");
    e_->linea("MAT", "1A", "*", "", "3", "111");
    e_->asigProf("MAT", "ESO", "1", {{"T1", 2}});
    UsarProfIndet = 1;
    ASSERT_EQ(e_->claves(), 1);
    UltimoRegProf = UltimoRegGrup = UltimoRegAula = -1;  // a first run
    TMarcoDatos& marco = Crear();
    marco.activateWindow();
    marco.CambiarPagina(PaginaMarco::Profes);
    Settle();
  }

  TPaginaEntidades& Pagina(PaginaMarco cual) {
    return *static_cast<TPaginaEntidades*>(marco_->Pagina(cual));
  }
  template <typename T>
  T* Hijo(const char* nombre) {
    return prueba::Hijo<T>(*marco_, nombre);
  }
  std::vector<std::string> Sub(const char* campo) {
    std::vector<std::string> valores;
    dbf::Cursor& lineas = M().TablaAsigEstruct;
    for (const dbf::Bookmark b : FilasDe(lineas))
      valores.push_back(lineas.fieldAsStringOf(b, campo));
    return valores;
  }
  static std::vector<dbf::Bookmark> FilasDe(dbf::Cursor& tabla) {
    std::vector<dbf::Bookmark> filas;
    for (int i = 0; i < tabla.rowCountInOrder(); ++i) filas.push_back(tabla.bookmarkAt(i));
    return filas;
  }
  // The focus, in the frame made the active window again (a popup or a
  // dialog may have taken that).
  void Enfocar(QWidget* w) {
    QApplication::setActiveWindow(marco_.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(marco_.get()));
    w->setFocus();
    Settle();
  }
  void Ir(Boton boton) {
    Pagina(PaginaMarco::Profes).Navegador().Press(boton);
    Settle();
  }

  std::unique_ptr<ConstructorEscuela> e_;
};

TEST_F(PaginasEntidadesTest, TheTeachersPageShowsItsFormAndTheLinesOfTheCurrentTeacher) {
  EXPECT_EQ(marco_->PaginaActual(), PaginaMarco::Profes);
  auto* rejilla = Hijo<Grid>("DBGridAsigProf");
  ASSERT_NE(rejilla, nullptr);
  EXPECT_EQ(marco_->RejillaActual, rejilla);
  EXPECT_EQ(Marco().TablaActual, &M().TablaAsigEstruct);
  EXPECT_EQ(Marco().TablaMaestra, &M().TablaProf);
  EXPECT_EQ(rejilla->Columns().size(), 19u);
  EXPECT_EQ(rejilla->FixedCols(), 1);
  for (const char* caja : {"wwDBEditAbrevProf", "wwDBEditNumProf", "wwDBEditNomProf",
                           "wwDBEditMaxHProf", "wwDBEditMinHProf", "wwDBLookupDepartProf"})
    EXPECT_NE(marco_->findChild<QWidget*>(caja), nullptr) << caja;
  for (const char* boton : {"BNumProf", "BAbrevProf", "BNombreProf", "BDepartProf"})
    EXPECT_NE(marco_->findChild<QToolButton*>(boton), nullptr) << boton;
  EXPECT_EQ(Hijo<QToolButton>("wwDBNavigator1Insert")->toolTip(), "Insertar registro nuevo");

  // The first row is "*" (N 0): its boxes are disabled, its lines are the
  // undetermined teacher's.
  EXPECT_EQ(M().TablaProf.fieldAsString("ABREV"), "*");
  EXPECT_FALSE(Hijo<QWidget>("wwDBEditAbrevProf")->isEnabled());
  EXPECT_FALSE(Hijo<QWidget>("wwDBLookupDepartProf")->isEnabled());
  EXPECT_EQ(Sub("PROF"), std::vector<std::string>{"*"});

  Ir(Boton::Next);  // T1
  EXPECT_EQ(M().TablaProf.fieldAsString("ABREV"), "T1");
  EXPECT_TRUE(Hijo<QWidget>("wwDBEditAbrevProf")->isEnabled());
  EXPECT_EQ(Hijo<QLineEdit>("wwDBEditAbrevProf")->text(), "T1");
  EXPECT_EQ(Sub("GRUP"), (std::vector<std::string>{"1A", "1B"}));
  EXPECT_EQ(Sub("N"), (std::vector<std::string>{"1", "2"}));
  auto* lista = Hijo<QListWidget>("LBAsigProf");
  ASSERT_EQ(lista->count(), 1);
  EXPECT_EQ(lista->item(0)->text(), "2 grups de MAT niv ESO cur 1 (6.0 h)");
  EXPECT_EQ(rejilla->dataModel().rowCount(), 2);

  Ir(Boton::Next);  // T2
  EXPECT_EQ(Sub("ASIG"), std::vector<std::string>{"LEN"});
  EXPECT_EQ(lista->count(), 0);
}

TEST_F(PaginasEntidadesTest, TypingANewAbbreviationRenamesTheTeacherEverywhere) {
  Ir(Boton::Next);  // T1
  auto* abrev = Hijo<DbEdit>("wwDBEditAbrevProf");
  abrev->setFocus();
  abrev->selectAll();
  QTest::keyClicks(abrev, "T9");
  QTest::keyClick(abrev, Qt::Key_Return);
  Settle();
  EXPECT_STREQ(Profes[0].ABREV, "T9");
  EXPECT_STREQ(Lineas[0].PROF, "T9");
  EXPECT_STREQ(Lineas[1].PROF, "T9");
  EXPECT_STREQ(AsigProfs[0].PR[0], "T9");
  EXPECT_EQ(Sub("PROF"), (std::vector<std::string>{"T9", "T9"}))
      << M().TablaAsigEstruct.filterText();
  EXPECT_EQ(ArchivoModificado, 1);
}

// The lines name their teacher by abbreviation: emptying T1's, or renaming
// T2 onto T1, is asked first, and No leaves every line, the model and the
// saved document as they were.
TEST_F(PaginasEntidadesTest, AnAbbreviationLinesUseIsNeverEmptiedNorRepeatedUnasked) {
  // What a save writes: every page committed into the model first (which
  // leaves the line tables current), then the teachers' page shown again.
  const auto guardado = [this] {
    marco_->GrabarTodo();
    const std::string imagen = ImagenDocumento();
    marco_->CambiarPagina(PaginaMarco::Grupos);
    marco_->CambiarPagina(PaginaMarco::Profes);
    Settle();
    return imagen;
  };
  const std::string antes = guardado();
  auto* abrev = Hijo<DbEdit>("wwDBEditAbrevProf");
  const auto escribir = [&](const QString& texto) {
    abrev->setFocus();
    abrev->selectAll();
    if (texto.isEmpty())
      QTest::keyClick(abrev, Qt::Key_Delete);
    else
      QTest::keyClicks(abrev, texto);
    QTest::keyClick(abrev, Qt::Key_Return);
    Settle();
  };
  struct Caso {
    Boton ir;
    QString texto;
    const char* pregunta;
  } casos[] = {
      {Boton::First, "", "Hay asignaturas que usan este nombre"},  // the delete asks, No
      {Boton::Next, "T1", "Profesor T1 (T1) ya tiene esa abreviatura"},
  };
  for (const Caso& k : casos) {
    Ir(Boton::First);
    Ir(Boton::Next);
    if (k.ir == Boton::Next) Ir(Boton::Next);  // T2
    const std::string antesFila = M().TablaProf.fieldAsString("ABREV");
    pantalla_.expectMessage(k.pregunta, Answer::No);
    escribir(k.texto);
    EXPECT_EQ(pantalla_.messages().size(), k.ir == Boton::Next ? 2u : 1u);
    EXPECT_NE(pantalla_.messages().back().text.find(k.pregunta), std::string::npos)
        << pantalla_.messages().back().text;
    EXPECT_EQ(M().TablaProf.fieldAsString("ABREV"), antesFila);
    EXPECT_EQ(abrev->text().toStdString(), antesFila);
    EXPECT_STREQ(Profes[0].ABREV, "T1");
    EXPECT_STREQ(Profes[1].ABREV, "T2");
    EXPECT_STREQ(Lineas[0].PROF, "T1");
    EXPECT_STREQ(Lineas[1].PROF, "T1");
    EXPECT_STREQ(Lineas[2].PROF, "T2");
    EXPECT_EQ(Lineas[2].IdProf, 1);
    EXPECT_STREQ(AsigProfs[0].PR[0], "T1");
    EXPECT_TRUE(guardado() == antes) << "the saved document changed";
  }
  EXPECT_EQ(M().TablaProf.recordCount(), 3);
}

// The name box stops at the field's width as it is typed (what the planner
// sees is what is stored), and a pasted block keeps no tab or line break.
TEST_F(PaginasEntidadesTest, ANameIsStoredAsTypedOnOneLineWithinItsField) {
  Ir(Boton::Next);  // T1
  auto* nombre = Hijo<DbEdit>("wwDBEditNomProf");
  nombre->setFocus();
  nombre->selectAll();
  QTest::keyClicks(nombre, QString(200, QLatin1Char('x')));
  QTest::keyClick(nombre, Qt::Key_Return);
  Settle();
  EXPECT_EQ(nombre->text(), QString(80, QLatin1Char('x')));
  EXPECT_EQ(std::string(Profes[0].NOMBRE), std::string(80, 'x'));

  QApplication::clipboard()->setText(QString::fromUtf8("Ana\tBel\u00E9n\r\nRuiz"));
  nombre->setFocus();
  nombre->selectAll();
  QTest::keyClick(nombre, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(nombre, Qt::Key_Return);
  Settle();
  EXPECT_EQ(M().TablaProf.fieldAsString("NOMBRE"), "Ana Bel\xE9n  Ruiz");
  EXPECT_STREQ(Profes[0].NOMBRE, "Ana Bel\xE9n  Ruiz");
}

TEST_F(PaginasEntidadesTest, SortButtonsAndMovesPutTheFocusInTheNumberOrAbbreviation) {
  Ir(Boton::Next);  // T1
  QTest::mouseClick(Hijo<QToolButton>("BDepartProf"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(M().TablaProf.indexName(), "DEPART");
  EXPECT_TRUE(Hijo<QToolButton>("BDepartProf")->isChecked());
  EXPECT_FALSE(Hijo<QToolButton>("BNumProf")->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>("wwDBEditNumProf"));
  Ir(Boton::Prior);  // by department: "*", T2 (LEN), T1 (MAT)
  EXPECT_EQ(M().TablaProf.fieldAsString("ABREV"), "T2");
  EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>("wwDBEditAbrevProf"))
      << Cadena(QApplication::focusWidget());
  NoNuevosNombres = 1;
  Ir(Boton::Next);
  EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>("wwDBEditNumProf"));
  EXPECT_FALSE(Hijo<QWidget>("wwDBEditAbrevProf")->isEnabled());
  NoNuevosNombres = 0;
}

TEST_F(PaginasEntidadesTest, TheGroupsAndRoomsPagesFollowTheirRows) {
  marco_->CambiarPagina(PaginaMarco::Grupos);
  Settle();
  EXPECT_EQ(marco_->RejillaActual, Hijo<Grid>("DBGridAsigGrup"));
  EXPECT_EQ(Marco().TablaMaestra, &M().TablaGrup);
  EXPECT_EQ(M().TablaGrup.fieldAsString("ABREV"), "1A");
  EXPECT_EQ(Sub("ASIG"), (std::vector<std::string>{"LEN", "MAT", "MAT"}));
  EXPECT_NE(marco_->findChild<QWidget*>("wwDBLookupComboDlgProfes4"), nullptr);

  marco_->CambiarPagina(PaginaMarco::Aulas);
  Settle();
  EXPECT_EQ(marco_->RejillaActual, Hijo<Grid>("DBGridAsigAula"));
  EXPECT_EQ(M().TablaAula.fieldAsString("ABREV"), "A1");
  EXPECT_EQ(Sub("AULA0"), (std::vector<std::string>{"A1", "A1"}));
  Pagina(PaginaMarco::Aulas).Navegador().Press(Boton::Next);
  Settle();
  EXPECT_TRUE(Sub("AULA0").empty());
}

// Whatever committed the page while the frame was inactive (a solution view
// taking the focus, the font box, another window), the sub-grid shows only
// the current row's lines once the frame is active again.
TEST_F(PaginasEntidadesTest, TheSubGridKeepsToTheCurrentRowAfterTheFrameWasInactive) {
  const struct {
    PaginaMarco pagina;
    const char* campo;
    int avance;  // rows forward to one with lines
  } casos[] = {{PaginaMarco::Profes, "PROF", 1},
               {PaginaMarco::Grupos, "GRUP", 1},
               {PaginaMarco::Aulas, "AULA0", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    marco_->CambiarPagina(c.pagina);
    Settle();
    for (int i = 0; i < c.avance; ++i) Pagina(c.pagina).Navegador().Press(Boton::Next);
    Settle();
    const std::string abrev = TablaPagina(Pagina(c.pagina).Clase()).fieldAsString("ABREV");
    const std::vector<std::string> antes = Sub(c.campo);
    ASSERT_FALSE(antes.empty());
    for (int vez = 0; vez < 2; ++vez) {
      marco_->FormDeactivate();
      Settle();
      EXPECT_EQ(Sub(c.campo), antes) << "while another view is active";
      marco_->GrabarTodo();  // as a generation starts
      Settle();
      EXPECT_EQ(Sub(c.campo), antes) << "after every page was committed";
      marco_->FormActivate();
      Settle();
      EXPECT_EQ(Sub(c.campo), antes);
      EXPECT_EQ(Pagina(c.pagina).Rejilla()->model()->rowCount(), static_cast<int>(antes.size()));
      EXPECT_EQ(Marco().TablaActual, &M().TablaAsigEstruct);
    }
    for (const std::string& v : Sub(c.campo)) EXPECT_EQ(v, abrev);
  }
}

// A new line started in a teacher's sub-grid (Insert, a click under the
// last line): Escape drops it, and a new line nothing was typed into is
// never written by a commit either; no blank line reaches the teacher.
TEST_F(PaginasEntidadesTest, AnUntouchedNewLineOfASubGridIsNeverWritten) {
  Ir(Boton::Next);  // T1, two lines
  const std::vector<std::string> deT1{"T1", "T1"};
  ASSERT_EQ(Sub("PROF"), deT1);
  auto* rejilla = Hijo<Grid>("DBGridAsigProf");
  const int lineas = M().TablaAsig.recordCount();
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "commit");
    Enfocar(rejilla);
    ASSERT_TRUE(rejilla->InsertRow());
    if (escape) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      Settle();
      EXPECT_NE(M().TablaAsigEstruct.state(), dbf::CursorState::Insert);
      EXPECT_EQ(rejilla->model()->rowCount(), 2);
    }
    Enfocar(Hijo<QWidget>("wwDBEditNomProf"));
    marco_->GrabarPaginaActual();
    Settle();
    EXPECT_EQ(M().TablaAsig.recordCount(), lineas);
    EXPECT_EQ(Sub("PROF"), deT1);
  }
}

// The assignment page's filter bar, hidden while the lines have findings,
// comes back as soon as a check finds none: the planner typing a school's
// first lines never has to leave the grid and come back for it.
TEST_F(PaginasEntidadesTest, TheAssignmentFilterBarComesBackOnceTheLinesAreMended) {
  marco_->CambiarPagina(PaginaMarco::Asig);
  Settle();
  auto* barra = Hijo<QWidget>("TabAsig")->findChild<QFrame*>("Draw3D8");
  ASSERT_NE(barra, nullptr);
  ASSERT_TRUE(barra->isVisible());
  std::strcpy(Lineas[2].ASIG, "ZZZ");
  ComprobarAsig();
  Settle();
  ASSERT_EQ(ErroresEnAsig, 1);
  EXPECT_FALSE(barra->isVisible()) << "a finding hides the bar";
  std::strcpy(Lineas[2].ASIG, "LEN");
  ComprobarAsig();
  Settle();
  EXPECT_EQ(ErroresEnAsig, 0);
  EXPECT_TRUE(barra->isVisible()) << "the lines mended show it again";
}

// The sub-grid numbers one teacher's lines 1, 2 ... in the shared lines
// table; committing every page (as "Sol." does before a new solution) leaves
// the assignment page and the model numbered 1..n all the same.
TEST_F(PaginasEntidadesTest, CommittingEveryPageKeepsTheLinesNumberedOneToN) {
  const auto numeros = [this] {
    std::vector<std::string> valores;
    dbf::Cursor& asig = M().TablaAsig;
    for (const dbf::Bookmark b : FilasDe(asig)) valores.push_back(asig.fieldAsStringOf(b, "N"));
    return valores;
  };
  const std::vector<std::string> esperados{"1", "2", "3", "4"};
  const struct {
    PaginaMarco pagina;
    int avance;
  } visitas[] = {{PaginaMarco::Profes, 1}, {PaginaMarco::Grupos, 1}, {PaginaMarco::Aulas, 0}};
  for (const auto& v : visitas) {
    marco_->CambiarPagina(v.pagina);
    Settle();
    for (int i = 0; i < v.avance; ++i) Pagina(v.pagina).Navegador().Press(Boton::Next);
    Settle();
    marco_->CambiarPagina(PaginaMarco::Asig);
    Settle();
    ASSERT_EQ(numeros(), esperados);
    marco_->FormDeactivate();
    marco_->GrabarTodo();
    marco_->FormActivate();
    Settle();
    EXPECT_EQ(numeros(), esperados)
        << "after the page visited last was " << static_cast<int>(v.pagina);
    std::vector<int> enModelo;
    for (int i = 0; i < NumLineas; ++i)
      if (const InfoSesAsig* info = PunteroInfoSesAsig(i)) enModelo.push_back(info->N);
    std::sort(enModelo.begin(), enModelo.end());
    EXPECT_EQ(enModelo, (std::vector<int>{1, 2, 3, 4}));
  }
}

// The right button on a cell of any data grid, or in the editor open on
// it, shows the page's popup with the edit commands.
TEST_F(PaginasEntidadesTest, TheRightButtonOnAGridCellShowsThePagePopup) {
  const struct {
    PaginaMarco pagina;
    const char* rejilla;
  } casos[] = {
      {PaginaMarco::NomAsg, "DBGridNomAsg"},   {PaginaMarco::Profes, "DBGridAsigProf"},
      {PaginaMarco::Grupos, "DBGridAsigGrup"}, {PaginaMarco::Aulas, "DBGridAsigAula"},
      {PaginaMarco::Asig, "DBGridAsig"},       {PaginaMarco::AsigProf, "DBGridAsigDeProf"}};
  QMenu* menu = marco_->PopupMenu1();
  ASSERT_NE(menu, nullptr);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rejilla);
    marco_->CambiarPagina(c.pagina);
    Settle();
    auto* rejilla = Hijo<Grid>(c.rejilla);
    ASSERT_NE(rejilla, nullptr);
    const QPoint punto = rejilla->visualRect(rejilla->model()->index(0, 2)).center();
    QContextMenuEvent enCelda(QContextMenuEvent::Mouse, punto,
                              rejilla->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(rejilla->viewport(), &enCelda);
    EXPECT_TRUE(menu->isVisible()) << "on the cell";
    menu->hide();
    rejilla->setCurrentIndex(rejilla->model()->index(0, 2));
    rejilla->edit(rejilla->currentIndex());
    Settle();
    QWidget* editor = rejilla->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    {
      QContextMenuEvent enEditor(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 editor->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(editor, &enEditor);
      EXPECT_TRUE(menu->isVisible()) << "in the editor " << Cadena(editor);
      menu->hide();
    }
    Enfocar(Hijo<QTabWidget>("PageControl"));
  }
}

// Only the groups are made from a template; the teachers' and rooms' bulk
// buttons say what they do.
TEST_F(PaginasEntidadesTest, TheBulkButtonsNameATemplateOnlyWhereOneIsUsed) {
  const struct {
    const char* boton;
    const char* texto;
  } casos[] = {{"BAnadirProfes", "A\u00f1adir profesores (en bloque)"},
               {"BAnadirAulas", "A\u00f1adir aulas (en bloque)"},
               {"BAnadirGrupo", "A\u00f1adir Grupo (desde plantilla)"}};
  for (const auto& c : casos)
    EXPECT_EQ(Hijo<QPushButton>(c.boton)->text(), QString::fromUtf8(c.texto)) << c.boton;
}

// A generation starts by committing every page and writing the assignment
// table afresh: a page holding a line not yet written (typed into, or
// untouched) must leave the table free to be made again.
TEST_F(PaginasEntidadesTest, APendingLineNeverKeepsTheAssignmentTableOpenForAGeneration) {
  const struct {
    PaginaMarco pagina;
    const char* rejilla;
    bool tecleada;
  } casos[] = {{PaginaMarco::Profes, "DBGridAsigProf", true},
               {PaginaMarco::Profes, "DBGridAsigProf", false},
               {PaginaMarco::Asig, "DBGridAsig", true},
               {PaginaMarco::Asig, "DBGridAsig", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.rejilla) + (c.tecleada ? " typed" : " untouched"));
    // The page shown afresh, as after a generation.
    marco_->CambiarPagina(PaginaMarco::NomAsg);
    Settle();
    marco_->CambiarPagina(c.pagina);
    Settle();
    auto* rejilla = Hijo<Grid>(c.rejilla);
    Enfocar(rejilla);
    ASSERT_TRUE(rejilla->InsertRow());
    Settle();
    rejilla->SetCurrentField("NHORAS");
    Settle();
    if (c.tecleada) {
      QTest::keyClicks(QApplication::focusWidget(), "2");
      Settle();
    }
    const std::size_t avisos = pantalla_.messages().size();
    marco_->GrabarTodo();
    EXPECT_TRUE(CargarTablaAsig());
    for (std::size_t i = avisos; i < pantalla_.messages().size(); ++i)
      EXPECT_EQ(pantalla_.messages()[i].text.find("tablas de trabajo"), std::string::npos)
          << pantalla_.messages()[i].text;
    Enfocar(Hijo<QTabWidget>("PageControl"));
  }
}

// What the planner sees behind the generation dialog: the page and the
// lines of the sub-grid at the moment the dialog shows.
class DialogoQueMiraElMarco : public VentanaGenerarSinPantalla {
 public:
  explicit DialogoQueMiraElMarco(std::function<void()> mirar) : mirar_(std::move(mirar)) {}
  void mostrarModal() override { mirar_(); }

 private:
  std::function<void()> mirar_;
};

// A generation writes the assignment table afresh; the data view stays on
// the planner's page with the lines it showed, while the dialog is open (it
// showed the subject names) and after it closes: the teachers' sub-grid on the
// current teacher's lines, the assignment page under its box filter.
TEST_F(PaginasEntidadesTest, TheGenerationDialogLeavesTheDataViewOnItsPageAndLines) {
  struct Caso {
    PaginaMarco pagina;
    const char* rejilla;
    std::function<void()> preparar;
    std::function<std::vector<std::string>()> lineas;
    std::vector<std::string> esperadas;
  };
  const auto filasDe = [this](dbf::Cursor& tabla, const char* nombreRejilla) {
    std::vector<std::string> grupos;
    auto& modelo = Hijo<Grid>(nombreRejilla)->dataModel();
    for (int f = 0; f < modelo.rowCount(); ++f)
      grupos.push_back(tabla.fieldAsStringOf(modelo.bookmarkAt(f), "GRUP"));
    return grupos;
  };
  const Caso casos[] = {{PaginaMarco::Profes,
                         "DBGridAsigProf",
                         [this] {
                           Ir(Boton::Next); /* T1 */
                         },
                         [&] { return filasDe(M().TablaAsigEstruct, "DBGridAsigProf"); },
                         {"1A", "1B"}},
                        {PaginaMarco::Asig,
                         "DBGridAsig",
                         [this] {
                           marco_->CambiarPagina(PaginaMarco::Asig);
                           Settle();
                           Hijo<QComboBox>("CBGrupFiltro")->setEditText("1B");
                           Settle();
                         },
                         [&] { return filasDe(M().TablaAsig, "DBGridAsig"); },
                         {"1B"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rejilla);
    c.preparar();
    ASSERT_EQ(c.lineas(), c.esperadas);
    PaginaMarco paginaDurante = PaginaMarco::Ninguna;
    std::vector<std::string> lineasDurante;
    DialogoQueMiraElMarco dialogo([&] {
      Settle();
      paginaDurante = marco_->PaginaActual();
      lineasDurante = c.lineas();
    });
    Instalada<VentanaGenerar> instalado(CosturaVentanaGenerar(), &dialogo);
    EjecutarGenerar(ModoGeneracion::PonerNoColocadas);
    Settle();
    EXPECT_EQ(paginaDurante, c.pagina);
    EXPECT_EQ(lineasDurante, c.esperadas);
    EXPECT_EQ(marco_->PaginaActual(), c.pagina);
    EXPECT_EQ(c.lineas(), c.esperadas);
  }
}

// Runs `enElDialogo` on the modal dialog named `nombre` once it shows.
void AlMostrarse(const char* nombre, std::function<void(QWidget&)> enElDialogo) {
  QTimer::singleShot(0, [nombre, enElDialogo] {
    QWidget* dialogo = QApplication::activeModalWidget();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->objectName().toStdString(), nombre);
    enElDialogo(*dialogo);
  });
}

TEST_F(PaginasEntidadesTest, TheBulkDialogMarksTheDocumentOnlyWhenItWrites) {
  DocumentoEnCurso.SinCambios();
  DatosModificados = 0;
  AlMostrarse("FormAnadirProfes", [](QWidget& dialogo) {
    dialogo.findChild<QSpinBox*>("EdNumProf")->setValue(2);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BAnadirBloque"), Qt::LeftButton);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BCancelar"), Qt::LeftButton);
  });
  QTest::mouseClick(Hijo<QWidget>("BAnadirProfes"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ArchivoModificado, 0) << "a cancelled dialog asks for no save";
  EXPECT_EQ(NumProfes, 2);

  AlMostrarse("FormAnadirProfes", [](QWidget& dialogo) {
    dialogo.findChild<QSpinBox*>("EdNumProf")->setValue(2);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BAnadirBloque"), Qt::LeftButton);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BOK"), Qt::LeftButton);
  });
  QTest::mouseClick(Hijo<QWidget>("BAnadirProfes"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ArchivoModificado, 1);
  EXPECT_EQ(DatosModificados, 1);
  EXPECT_EQ(NumProfes, 4);
  EXPECT_STREQ(Profes[3].ABREV, "Pr02");
}

TEST_F(PaginasEntidadesTest, TheTeachersDialogFollowsTheChosenDepartment) {
  AlMostrarse("FormAnadirProfes", [](QWidget& dialogo) {
    auto* departamento = dialogo.findChild<QComboBox*>("wwDBLookupDepartProf");
    ASSERT_NE(departamento, nullptr);
    departamento->setEditText(QString::fromUtf8("Matem\u00e1ticas"));
    EXPECT_EQ(dialogo.findChild<QLineEdit*>("EdAbrevEmpieza")->text(), "Ma");
    EXPECT_EQ(dialogo.findChild<QLineEdit*>("EdNombreEmpieza")->text(),
              QString::fromUtf8("Profesor Matem\u00e1ticas"));
    dialogo.findChild<QSpinBox*>("EdNumProf")->setValue(1);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BAnadirBloque"), Qt::LeftButton);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BOK"), Qt::LeftButton);
  });
  QTest::mouseClick(Hijo<QWidget>("BAnadirProfes"), Qt::LeftButton);
  Settle();
  ASSERT_EQ(NumProfes, 3);
  EXPECT_STREQ(Profes[2].ABREV, "Ma01");
  EXPECT_STREQ(Profes[2].NOMBRE, "Profesor Matem\xE1ticas 1");
  EXPECT_STREQ(Profes[2].DEPART, "Matem\xE1ticas");
}

// The groups page's launcher opens the group dialog on the template; a
// group created there reaches the model with its lines, and leaving without
// creating asks for no save.
TEST_F(PaginasEntidadesTest, TheGroupDialogCreatesAGroupFromTheTemplate) {
  prueba::EscribirPlantillaPrueba((carpeta_ / "Plantillas" / "prueba").string());
  marco_->CambiarPagina(PaginaMarco::Grupos);
  Settle();
  DocumentoEnCurso.SinCambios();
  DatosModificados = 0;
  AlMostrarse("FormAnadirGrupo", [](QWidget& dialogo) {
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BSalir"), Qt::LeftButton);
  });
  QTest::mouseClick(Hijo<QWidget>("BAnadirGrupo"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ArchivoModificado, 0) << "a dialog left without creating asks for no save";

  AlMostrarse("FormAnadirGrupo", [this](QWidget& dialogo) {
    auto* grupo = dialogo.findChild<QLineEdit*>("EdGrupo");
    ASSERT_NE(grupo, nullptr);
    // Without its letter the group is not created: the dialog says so.
    grupo->setText("");
    dialogo.findChild<QLineEdit*>("EdAbrev")->setText("E1X");
    pantalla_.expectMessage("letra del grupo", Answer::Ok);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BCrearGrupo"), Qt::LeftButton);
    EXPECT_EQ(dialogo.findChild<QTableWidget*>("wwDBGridGrupos")->rowCount(), 2);
    grupo->setText("C");
    EXPECT_EQ(dialogo.findChild<QLineEdit*>("EdAbrev")->text(), "E1C");
    auto* optativas = dialogo.findChild<QTableWidget*>("SGOptativas");
    ASSERT_EQ(optativas->rowCount(), 2);
    EXPECT_EQ(optativas->item(0, 0)->text(), "FRA");
    QTest::mouseClick(dialogo.findChild<QPushButton*>("SBDer"), Qt::LeftButton);
    EXPECT_EQ(optativas->rowCount(), 1);
    // A typed double quote enters the half mark in the sessions column.
    auto* rejilla = dialogo.findChild<Grid*>("DBGridAsigGrup");
    ASSERT_TRUE(rejilla && rejilla->onKeyPress);
    char tecla = '"';
    EXPECT_TRUE(rejilla->onKeyPress("SESI", tecla));
    EXPECT_EQ(tecla, '\xBD');
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BCrearGrupo"), Qt::LeftButton);
    EXPECT_EQ(dialogo.findChild<QTableWidget*>("wwDBGridGrupos")->rowCount(), 3);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("BSalir"), Qt::LeftButton);
  });
  QTest::mouseClick(Hijo<QWidget>("BAnadirGrupo"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ArchivoModificado, 1);
  ASSERT_EQ(NumGrupos, 3);
  std::vector<std::string> lineas;
  for (int i = 0; i < CapLineas; ++i)
    if (Lineas[i].ID != SIN_VALOR && std::string(Lineas[i].GRUP) == "E1C")
      lineas.push_back(Lineas[i].ASIG);
  std::sort(lineas.begin(), lineas.end());
  EXPECT_EQ(lineas, (std::vector<std::string>{"FRA", "LEN", "MAT"}));
}

}  // namespace
}  // namespace zel
