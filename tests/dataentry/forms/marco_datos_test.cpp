/*
 * Checks the data view as a whole: its tabs, the pages plugged into them, the current table and
 * grid, saving back into the model, and building a second view after the first. A school is built
 * first and Crear() makes the frame over it; freeing marco_ closes the view. CambiarPagina acts as
 * the planner's own change of page and MostrarPagina as the program's, and several tests rest on
 * that difference. Small page classes defined here are plugged into tabs to watch or supply what
 * the frame uses.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "dataentry/PuenteComun.h"
#include "dataentry/forms/PaginaEnchufada.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Grid.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoDatosPrueba;
using MarcoDatosTest = MarcoDatosPrueba;

// Two lines of the same teacher and group, one with a room and one without. The second frame test
// counts these two records.
void EscuelaPequena(ConstructorEscuela& e) {
  e.asignatura("MAT");
  e.asignatura("LEN");
  e.grupo("1A");
  e.profesor("P1");
  e.aula("A1");
  e.linea("MAT", "1A", "P1", "A1", "2", "11");
  e.linea("LEN", "1A", "P1", "", "2", "11");
  ASSERT_EQ(e.claves(), 1);
}

TEST_F(MarcoDatosTest, ElevenTabsInTheirOrderOverTheSubjectNames) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  TMarcoDatos& marco = Crear();
  QTabWidget* paginas = marco.findChild<QTabWidget*>("PageControl");
  ASSERT_NE(paginas, nullptr);
  // The order matters beyond looks: the tests turn a PaginaMarco value straight into a tab index.
  const std::vector<std::pair<const char*, const char*>> esperadas = {
      {"TabNomAsg", "Nombres de asig"}, {"TabProfes", "Profes."},
      {"TabGrupos", "Grupos"},          {"TabAulas", "Aulas"},
      {"TabDepart", "Depart."},         {"TabPGA", "Pr/Gr/As"},
      {"TabAsig", "Asignaturas"},       {"TabAsigProf", "Asig. de prof."},
      {"TabConex", "Conex."},           {"TabResPref", "Resumen de pref."},
      {"TabComent", "Coment."}};
  ASSERT_EQ(paginas->count(), static_cast<int>(esperadas.size()));
  for (int i = 0; i < paginas->count(); ++i) {
    EXPECT_EQ(paginas->widget(i)->objectName().toStdString(), esperadas[i].first);
    EXPECT_EQ(paginas->tabText(i).toStdString(), esperadas[i].second);
  }
  EXPECT_EQ(paginas->tabToolTip(1).toStdString(), "Datos de los profesores");
  EXPECT_EQ(marco.PaginaActual(), PaginaMarco::NomAsg);
  auto* rejilla = marco.findChild<Grid*>("DBGridNomAsg");
  ASSERT_NE(rejilla, nullptr);
  EXPECT_EQ(marco.RejillaActual, rejilla);
  EXPECT_EQ(Marco().TablaActual, &M().TablaNomAsg);

  // Nomasg.dbf holds the model's names.
  std::vector<std::string> abrevs;
  dbf::Cursor& tabla = M().TablaNomAsg;
  for (tabla.first(); !tabla.eof(); tabla.next()) abrevs.push_back(tabla.fieldAsString("ABREV"));
  // The names are sorted before comparing, so the check does not depend on the order the table is
  // in.
  std::sort(abrevs.begin(), abrevs.end());
  EXPECT_EQ(abrevs, (std::vector<std::string>{"LEN", "MAT"}));
  EXPECT_EQ(ValidacionActiva, 1);
}

// A page plugged into its tab replaces the placeholder and its show handler
// runs when the tab becomes current.
class PaginaContada : public PaginaEnchufada {
 public:
  void Mostrar() override { ++mostrada; }
  void TrasCambio() override { ++cambios; }
  // Counts every showing, whether the planner or the program changed the page.
  int mostrada = 0;
  // Counts only the changes made by the planner, which go on to TrasCambio after the page is
  // shown.
  int cambios = 0;
};

TEST_F(MarcoDatosTest, APluggedPageShowsWhenItsTabBecomesCurrent) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  TMarcoDatos& marco = Crear();
  // A tab holds its placeholder exactly while no page is plugged into it.
  EXPECT_EQ(marco.Tab(PaginaMarco::ResPref)->findChild<QWidget*>("MarcadorTabResPref") == nullptr,
            marco.Pagina(PaginaMarco::ResPref) != nullptr);
  auto* pagina = new PaginaContada;
  marco.EnchufarPagina(PaginaMarco::ResPref, pagina);
  EXPECT_EQ(marco.Tab(PaginaMarco::ResPref)->findChild<QWidget*>("MarcadorTabResPref"), nullptr);
  EXPECT_EQ(marco.Pagina(PaginaMarco::ResPref), pagina);
  // The planner's change raises both counts to 1. Leaving and coming back with MostrarPagina
  // raises mostrada to 2 and leaves cambios at 1.
  marco.CambiarPagina(PaginaMarco::ResPref);
  EXPECT_EQ(pagina->mostrada, 1);
  EXPECT_EQ(pagina->cambios, 1) << "a change by the planner ends with PageControlChange";
  marco.MostrarPagina(PaginaMarco::NomAsg);
  marco.MostrarPagina(PaginaMarco::ResPref);
  EXPECT_EQ(pagina->mostrada, 2);
  EXPECT_EQ(pagina->cambios, 1) << "a change by the program runs the show handler only";
}

TEST_F(MarcoDatosTest, TheFrameIsTheDataViewWhileItExists) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  EXPECT_FALSE(serviciosDatos().MarcoDatosAbierto());
  Crear();
  EXPECT_TRUE(serviciosDatos().MarcoDatosAbierto());
  EXPECT_EQ(MarcoDatos(), marco_.get());
  // GrabarTodo through the seam reads the page tables back into the model.
  dbf::Cursor& tabla = M().TablaNomAsg;
  // The row is found by its id, not by its position, because id 0 must match NomAsignaturas[0],
  // read below.
  ASSERT_TRUE(MarcoPrueba::IrAId(tabla, 0));
  {
    // The loading flag is raised around this edit, and the block ends it before GrabarTodo runs.
    BanderaTemporal cargando(M().CargandoDatos, 1);
    ASSERT_TRUE(tabla.edit());
    tabla.setFieldString("NOMBRE", "Matematicas");
    ASSERT_TRUE(tabla.post());
  }
  serviciosDatos().GrabarTodo();
  EXPECT_EQ(TextoDe(NomAsignaturas[0].NOMBRE), "Matematicas");
  marco_.reset();
  EXPECT_FALSE(serviciosDatos().MarcoDatosAbierto());
  EXPECT_EQ(MarcoDatos(), nullptr);
}

TEST_F(MarcoDatosTest, TheCommentsMemoKeepsAtMost1190Characters) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  // The comments are set before the frame exists, so the memo is filled from them. Its text has
  // plain line feeds where the model has carriage return pairs.
  std::strcpy(ComentariosDatos, "Primera\r\nSegunda\r\n");
  TMarcoDatos& marco = Crear();
  marco.MostrarPagina(PaginaMarco::Coment);
  auto* memo = marco.findChild<QPlainTextEdit*>("MemoComent");
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->toPlainText().toStdString(), "Primera\nSegunda") << "the empty last line goes";
  // The comments page has neither table nor grid, so both current pointers must be cleared and not
  // left on the previous page's.
  EXPECT_EQ(Marco().TablaActual, nullptr);
  EXPECT_EQ(marco.RejillaActual, nullptr);
  memo->clear();
  memo->setFocus();
  // The keys are typed one by one, more than the limit allows, and the surplus must be refused as
  // it is typed.
  QTest::keyClicks(memo, QString(1200, QLatin1Char('x')));
  EXPECT_EQ(memo->toPlainText().size(), MAX_CAR_COMENTARIOS);
  marco.GrabarPaginaActual();
  // The saved length equals the limit exactly, so saving adds no line end to the text.
  EXPECT_EQ(std::strlen(ComentariosDatos), static_cast<size_t>(MAX_CAR_COMENTARIOS));
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// The teacher-subject check makes its tab visible while a page is being
// left; the planner's change of page still ends on the page chosen.
TEST_F(MarcoDatosTest, LeavingAPageWithUndeterminedTeachersShowsTheTeacherSubjectTab) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  // Set before the frame is made. It is a global, so the test puts it back to 0 at the end to keep
  // later tests unaffected.
  UsarProfIndet = 1;
  TMarcoDatos& marco = Crear();
  const int asigProf = static_cast<int>(PaginaMarco::AsigProf);
  // Hidden first, so that finding it visible later can only come from the changes of page.
  marco.PageControl()->setTabVisible(asigProf, false);
  marco.CambiarPagina(PaginaMarco::Profes);
  // Leaving the teachers page shows the extra tab, which must not draw the view away from the
  // groups page chosen.
  marco.CambiarPagina(PaginaMarco::Grupos);
  EXPECT_EQ(marco.PaginaActual(), PaginaMarco::Grupos);
  EXPECT_TRUE(marco.PageControl()->isTabVisible(asigProf));
  // The other way round: leaving the teacher-subject page itself must also end on the page chosen.
  marco.CambiarPagina(PaginaMarco::AsigProf);
  marco.CambiarPagina(PaginaMarco::Profes);
  EXPECT_EQ(marco.PaginaActual(), PaginaMarco::Profes);
  UsarProfIndet = 0;
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// A line page: a grid over asig.dbf that becomes the current grid.
class PaginaLineas : public PaginaEnchufada {
 public:
  PaginaLineas(TMarcoDatos& marco, TablaDatos& tabla) : marco_(marco), fuente_(tabla) {
    grid_ = new Grid(fuente_, this);
    grid_->SetColumns({{"ASIG", "Asig", 6}, {"PROF", "Prof.", 6}, {"GRUP", "Grupo", 6}});
  }
  // The grid goes before the data source it shows.
  ~PaginaLineas() override { delete grid_; }
  // Does what the frame expects of a page with a grid: it makes its own table and grid the current
  // ones.
  void Mostrar() override {
    Marco().TablaActual = fuente_.cursor();
    marco_.RejillaActual = grid_;
  }
  Grid* Rejilla() const override { return grid_; }
  Grid* grid_;

 private:
  TMarcoDatos& marco_;
  // Members are destroyed before the base widget deletes its children, so without the destructor
  // above the grid would outlive this source.
  DataSource fuente_;
};

TEST_F(MarcoDatosTest, TheEntityTitlesOfALineGridShowThePagesOrder) {
  ConstructorEscuela e;
  EscuelaPequena(e);
  TMarcoDatos& marco = Crear();
  // The table is opened here because the plugged page only wraps it and does not open it.
  ASSERT_TRUE(M().TablaAsig.Abrir());
  auto* pagina = new PaginaLineas(marco, M().TablaAsig);
  marco.EnchufarPagina(PaginaMarco::Asig, pagina);
  // CampoOrden gives a reference, so this sets the page's order before it is shown. PROFN orders
  // teachers by number, so the teacher title gains the mark while the group title stays plain.
  CampoOrden(PaginaMarco::Asig) = "PROFN";
  marco.CambiarPagina(PaginaMarco::Asig);
  EXPECT_EQ(pagina->grid_->Columns()[1].title, "Prof.~(num)");
  EXPECT_EQ(pagina->grid_->Columns()[2].title, "Grupo");
  marco.CambiarPagina(PaginaMarco::NomAsg);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// A frame built after another one was freed fills the tables again: no
// table object of the first one keeps a file open.
TEST_F(MarcoDatosTest, ASecondFrameRebuildsTheTablesOfTheFirst) {
  // The first frame visits the lines page and returns before it is freed, so the second one has to
  // refill tables that were really in use.
  ConstructorEscuela e;
  EscuelaPequena(e);
  Crear();
  // The grids read their tables as the program's event loop turns.
  QCoreApplication::processEvents();
  marco_->CambiarPagina(PaginaMarco::Asig);
  QCoreApplication::processEvents();
  marco_->CambiarPagina(PaginaMarco::NomAsg);
  marco_.reset();
  Crear();
  QCoreApplication::processEvents();
  // Any message shown on the way counts as a failure, and its text is reported so that the cause
  // can be read.
  for (const ShownMessage& mensaje : pantalla_.messages()) ADD_FAILURE() << mensaje.text;
  EXPECT_EQ(M().TablaAsig.recordCount(), 2);
}

}  // namespace
}  // namespace zel
