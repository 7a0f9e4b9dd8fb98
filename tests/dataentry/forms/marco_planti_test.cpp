// The templates window offscreen, over a small template: its grids and
// pages, the courses' navigator, sorting by a title, the half mark, the pop-up
// commands, creating a template and the window that does not open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dataentry/forms/MarcoPlanti.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Navigator.h"
#include "storage/Configuracion.h"
#include "tests/dataentry/MarcoPrueba.h"
#include "tests/dataentry/PlantillaPrueba.h"
#include "tests/support/ScriptedScreen.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Template "prueba" (ESO 1: MAT, LEN, FRA, ALE) with a second course ESO 2
// (BIO); the blank tables lie in Plantillas.
class MarcoPlantiTest : public prueba::MarcoPrueba {
 protected:
  // The base SetUp() must run first: it provides carpeta_, under which the templates folder is
  // made. The window reads PlantillaActual and its tables when it is constructed, so the fixture
  // prepares them and leaves the construction to the tests.
  void SetUp() override {
    prueba::MarcoPrueba::SetUp();
    plantillas_ = carpeta_ / "Plantillas";
    ASSERT_EQ(CrearTablasPlantilla(plantillas_.string()), "");
    prueba::EscribirPlantillaPrueba((plantillas_ / "prueba").string());
    const dbf::Database base((plantillas_ / "prueba").string());
    dbf::Cursor cursos, asignaturas;
    ASSERT_TRUE(cursos.open(base, "NivCurPl").ok);
    // NIVCUR is NIVEL followed by CURSO, here "ESO" + "2" = "ESO2". The BIO row below carries the
    // same key, and that is what makes it a subject of this course.
    prueba::EscribirFila(cursos, {{"NIVCUR", "ESO2"}, {"NIVEL", "ESO"}, {"CURSO", "2"}});
    ASSERT_TRUE(asignaturas.open(base, "AsigCurPl").ok);
    prueba::EscribirFila(asignaturas, {{"N", "1"}, {"NIVCUR", "ESO2"}, {"ABREV", "BIO"}});
    std::strcpy(PlantillaActual, "prueba");
    // Zero is below the lowest accepted splitter position, so a window opened by a test starts
    // from the defaults that the closing test expects.
    DivisorPlanti1 = DivisorPlanti2 = 0;
  }

  // The shown texts of column `campo` of a grid, top to bottom.
  static std::vector<std::string> Columna(Grid& rejilla, const char* campo) {
    std::vector<std::string> textos;
    for (int fila = 0; fila < rejilla.dataModel().rowCount(); ++fila)
      textos.push_back(rejilla.dataModel().cellText(fila, campo));
    return textos;
  }

  // Asks the header for its ForegroundRole, the colour that marks the title the rows are sorted
  // by: red once its column sorts them, black otherwise. N stays black even when clicked.
  static QColor ColorTitulo(Grid& rejilla, const char* campo) {
    return rejilla.dataModel()
        .headerData(rejilla.dataModel().columnOfField(campo), Qt::Horizontal, Qt::ForegroundRole)
        .value<QColor>();
  }

  fs::path plantillas_;
  ScriptedScreen pantalla_;
};

TEST_F(MarcoPlantiTest, TheSubjectNamesPageNumbersByAClickedTitleAndShowsItRed) {
  TMarcoPlanti marco(nullptr);
  ASSERT_TRUE(marco.Abierto());
  Settle();
  EXPECT_EQ(marco.findChild<QComboBox*>("cbPlantillas")->currentText(), "prueba");
  auto* nombres = marco.findChild<Grid*>("DBGridNomAsgPl");
  ASSERT_NE(nombres, nullptr);
  EXPECT_EQ(Columna(*nombres, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));

  nombres->onTitleButtonClick("N");
  EXPECT_EQ(ColorTitulo(*nombres, "N"), QColor(Qt::black));
  nombres->onTitleButtonClick("NOMBRE");
  Settle();
  // The names are "Nombre " plus the abbreviation, so sorting by NOMBRE gives alphabetical
  // abbreviations. N is then written afresh from the top: ALE goes from 4 to 1 and MAT from 1 to
  // 4.
  EXPECT_EQ(Columna(*nombres, "ABREV"), (std::vector<std::string>{"ALE", "FRA", "LEN", "MAT"}));
  EXPECT_EQ(Columna(*nombres, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(ColorTitulo(*nombres, "NOMBRE"), QColor(Qt::red));
  EXPECT_EQ(ColorTitulo(*nombres, "ABREV"), QColor(Qt::black));

  // "Suprimir línea" deletes the current row at once, without a question.
  M().TablaNomAsgPl.first();
  marco.findChild<QAction*>("MSuprimirLinea")->trigger();
  Settle();
  // ALE is gone because first() follows the sort by NOMBRE; in the earlier numbering the first row
  // was MAT.
  EXPECT_EQ(Columna(*nombres, "ABREV"), (std::vector<std::string>{"FRA", "LEN", "MAT"}));
  EXPECT_TRUE(pantalla_.messages().empty());
}

TEST_F(MarcoPlantiTest, TheCoursesPageFollowsTheNavigatorAndEntersTheHalfMark) {
  TMarcoPlanti marco(nullptr);
  ASSERT_TRUE(marco.Abierto());
  marco.findChild<QTabWidget*>("PageControlPlanti")->setCurrentIndex(1);
  Settle();
  auto* asignaturas = marco.findChild<Grid*>("DBGridAsigCurPl");
  ASSERT_NE(asignaturas, nullptr);
  EXPECT_EQ(Columna(*asignaturas, "ABREV"), (std::vector<std::string>{"MAT", "LEN", "FRA", "ALE"}));
  EXPECT_EQ(Columna(*asignaturas, "NOMBRE"),
            (std::vector<std::string>{"Nombre MAT", "Nombre LEN", "Nombre FRA", "Nombre ALE"}));
  EXPECT_EQ(marco.findChild<QLineEdit*>("EditNivel")->text(), "ESO");

  // The handler takes the key by reference and changes it in place: a double quote comes back as
  // 0xBD, the one-byte half sign of Latin-1. Both SESIONES and NHORAS do this.
  char tecla = '"';
  EXPECT_TRUE(asignaturas->onKeyPress("SESIONES", tecla));
  EXPECT_EQ(tecla, '\xBD');
  tecla = '"';
  asignaturas->onKeyPress("NHORAS", tecla);
  EXPECT_EQ(tecla, '\xBD');

  // Moving the navigator from ESO1 to ESO2 must also filter the subjects grid again, so its four
  // rows give way to the single BIO row.
  marco.findChild<Navigator*>("wwDBNavigatorNivCur")->Press(Navigator::Boton::Next);
  Settle();
  EXPECT_EQ(marco.findChild<QLineEdit*>("EditCurso")->text(), "2");
  EXPECT_EQ(Columna(*asignaturas, "ABREV"), (std::vector<std::string>{"BIO"}));

  // "Insertar línea" adds a row of the course shown.
  marco.findChild<QAction*>("MInsertar")->trigger();
  ASSERT_EQ(M().TablaAsigCurPl.state(), dbf::CursorState::Insert);
  EXPECT_EQ(M().TablaAsigCurPl.fieldAsString("NIVCUR"), "ESO2");
}

// "Crear Plantilla" asks for the name with a prompt that says what to type.
TEST_F(MarcoPlantiTest, TheNewTemplateBoxSaysWhatToType) {
  TMarcoPlanti marco(nullptr);
  ASSERT_TRUE(marco.Abierto());
  QString pregunta;
  // BCrearPlantillaClick() blocks in the modal box, so the check is queued beforehand and runs
  // inside the box's own event loop. Its reject() closes the box, which lets the click handler
  // return.
  QTimer::singleShot(0, [&pregunta] {
    auto* caja = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(caja, nullptr);
    pregunta = caja->labelText();
    caja->reject();
  });
  marco.BCrearPlantillaClick();
  EXPECT_EQ(pregunta, "Nombre de la nueva plantilla:");
}

TEST_F(MarcoPlantiTest, CreatingATemplateRefusesAPathAndChoosesTheNewOne) {
  TMarcoPlanti marco(nullptr);
  ASSERT_TRUE(marco.Abierto());
  std::string respuesta = "../fuera";
  // PedirNombre takes the place of the modal box. It captures respuesta by reference, so assigning
  // a new text further down changes the answer without setting the hook again.
  marco.PedirNombre = [&respuesta](std::string& nombre) {
    nombre = respuesta;
    return true;
  };
  pantalla_.expectMessage("no es v\xE1lido", Answer::Ok);
  marco.BCrearPlantillaClick();
  // Zero pending expectations shows that the refusal did appear. The folder checked next is where
  // Plantillas/../fuera would have landed.
  EXPECT_EQ(pantalla_.pendingExpectations(), 0u);
  EXPECT_FALSE(fs::exists(carpeta_ / "fuera"));

  respuesta = "nueva";
  marco.BCrearPlantillaClick();
  Settle();
  auto* caja = marco.findChild<QComboBox*>("cbPlantillas");
  EXPECT_EQ(caja->currentText(), "nueva");
  EXPECT_EQ(caja->count(), 2);
  EXPECT_STREQ(PlantillaActual, "nueva");
  // An empty template opens on a new row, ready to be typed.
  EXPECT_EQ(M().TablaNomAsgPl.state(), dbf::CursorState::Insert);

  // Its courses page starts the first course: the level and course typed in
  // the boxes make it when the planner goes on to its subjects.
  marco.findChild<QTabWidget*>("PageControlPlanti")->setCurrentIndex(1);
  Settle();
  EXPECT_EQ(M().TablaNomAsgPl.recordCount(), 0) << "the untouched subject row was dropped";
  ASSERT_EQ(M().TablaNivCurPl.state(), dbf::CursorState::Insert);
  auto* nivel = marco.findChild<DbEdit*>("EditNivel");
  auto* curso = marco.findChild<DbEdit*>("EditCurso");
  for (auto [caja, texto] : {std::pair{nivel, "BACH"}, std::pair{curso, "2"}}) {
    caja->setText(texto);
    // setText() clears the modified flag of a QLineEdit, hence the explicit setModified() before
    // Store() hands the text to the field.
    caja->setModified(true);  // as typed
    ASSERT_TRUE(caja->Store());
  }
  // Entering the subjects grid posts the pending course and builds its key, "BACH" + "2" =
  // "BACH2". The insert that follows takes that key, so the course has to exist first.
  marco.DBGridAsigCurPlEnter();
  EXPECT_EQ(M().TablaNivCurPl.recordCount(), 1);
  EXPECT_EQ(M().TablaNivCurPl.fieldAsString("NIVCUR"), "BACH2");
  marco.findChild<QAction*>("MInsertar")->trigger();
  EXPECT_EQ(M().TablaAsigCurPl.fieldAsString("NIVCUR"), "BACH2");

  caja->setCurrentText("prueba");
  Settle();
  EXPECT_STREQ(PlantillaActual, "prueba");
  EXPECT_EQ(M().TablaNomAsgPl.recordCount(), 4);
  EXPECT_TRUE(fs::exists(plantillas_ / "nueva")) << "the untouched row of the new one left nothing";
  // A separate cursor reads the table from disk, since M() now has the tables of "prueba" open.
  dbf::Cursor nueva;
  ASSERT_TRUE(nueva.open(dbf::Database((plantillas_ / "nueva").string()), "NomAsgpl").ok);
  EXPECT_EQ(nueva.recordCount(), 0);
}

TEST_F(MarcoPlantiTest, ClosingKeepsTheSplittersAndWithoutTemplatesTheWindowSaysSo) {
  {
    TMarcoPlanti marco(nullptr);
    marco.reject();
  }
  EXPECT_EQ(DivisorPlanti1, 450) << "a stored position below 200 opens at the default";
  EXPECT_EQ(DivisorPlanti2, 540);
  EXPECT_FALSE(M().TablaNomAsgPl.isOpen());

  // With its folder gone no template is left, and MostrarMarcoPlanti() has to report that and
  // return instead of showing the window.
  fs::remove_all(plantillas_ / "prueba");
  pantalla_.expectMessage("No hay ninguna plantilla", Answer::Ok);
  MostrarMarcoPlanti(nullptr);
  EXPECT_EQ(pantalla_.pendingExpectations(), 0u);
}

}  // namespace
}  // namespace zel
