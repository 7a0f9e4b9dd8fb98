/*
 * Checks how the data view works with the main window that holds it: activation sets commands and
 * panels, leaving commits the page or holds it back, and building the frame opens the translator
 * table or rereads the model. The fixture's plain widget has children bearing the object names the
 * frame searches for, so it must exist before the frame does. A test fills the model first, then
 * creates the frame and calls its handlers directly. The results are read from those children and
 * from the model's globals.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>
#include <memory>

#include "dataentry/PuenteComun.h"
#include "dataentry/forms/TraductorMatIB.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "tests/dataentry/forms/MarcoDatosPrueba.h"
#include "tests/support/ConstructorEscuela.h"

namespace zel {
namespace {

using prueba::MarcoDatosPrueba;

// A main window reduced to the commands and panels the data view reaches by
// name; the frame is docked in it.
class VentanaPrincipalTest : public MarcoDatosPrueba {
 protected:
  void SetUp() override {
    MarcoDatosPrueba::SetUp();
    principal_ = std::make_unique<QWidget>();
    principal_->resize(1000, 700);
    for (const char* nombre : {"MMover", "MPonerActual", "MImprimir", "MReplicarLinea"}) {
      auto* accion = new QAction(nombre, principal_.get());
      accion->setObjectName(nombre);
    }
    for (const char* nombre : {"PanelSBGuardar", "PanelSBDatos", "PanelSBSoluc", "SpeedButton9"}) {
      auto* panel = new QWidget(principal_.get());
      panel->setObjectName(nombre);
    }
    principal_->show();
  }
  void TearDown() override {
    // The frame is a child of the window, which deletes it below; release() gives it up so that it
    // is not freed twice.
    marco_.release();
    principal_.reset();  // frees the frame docked in it
    MarcoDatosPrueba::TearDown();
  }

  // The 0 builds the frame from the model; the import test passes 1 to have the tables read
  // instead.
  TMarcoDatos& CrearEnPrincipal() {
    marco_.reset(new TMarcoDatos(principal_.get(), 0));
    marco_->resize(800, 541);
    marco_->show();
    return *marco_;
  }
  QAction* Accion(const char* nombre) { return principal_->findChild<QAction*>(nombre); }
  QWidget* Panel(const char* nombre) { return principal_->findChild<QWidget*>(nombre); }

  std::unique_ptr<QWidget> principal_;
};

void Escuela(ConstructorEscuela& e) {
  e.asignatura("MAT");
  e.grupo("1A");
  e.profesor("P1");
  e.linea("MAT", "1A", "P1", "", "2", "11");
  ASSERT_EQ(e.claves(), 1);
}

TEST_F(VentanaPrincipalTest, ActivationPutsTheMainWindowInTheDataEntryState) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = CrearEnPrincipal();
  // Both panels start in the opposite state, so activation has to change each of them.
  Panel("PanelSBSoluc")->show();
  Panel("PanelSBDatos")->hide();
  DocumentoEnCurso.SolucionCreada();
  marco.FormActivate();
  EXPECT_TRUE(Panel("PanelSBDatos")->isVisible());
  EXPECT_FALSE(Panel("PanelSBSoluc")->isVisible());
  EXPECT_TRUE(Accion("MMover")->isEnabled()) << "a placed timetable can be moved";
  HayErrores = 1;
  marco.PageControlEnter();
  EXPECT_FALSE(Accion("MPonerActual")->isEnabled()) << "entering the pages with errors";
  DocumentoEnCurso.HaySolucion =
      0;  // the timetable gone, set by hand (no transition drops only it)
  HayErrores = 0;
  marco.FormActivate();
  EXPECT_FALSE(Accion("MMover")->isEnabled()) << "no timetable placed";
}

TEST_F(VentanaPrincipalTest, TheCommentsPageCannotPrint) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = CrearEnPrincipal();
  marco.CambiarPagina(PaginaMarco::Coment);
  EXPECT_FALSE(Accion("MImprimir")->isEnabled());
  EXPECT_FALSE(Panel("SpeedButton9")->isEnabled());
  marco.CambiarPagina(PaginaMarco::NomAsg);
  EXPECT_TRUE(Accion("MImprimir")->isEnabled()) << "leaving any page enables printing again";
}

TEST_F(VentanaPrincipalTest, AFloatingSolutionViewKeepsThePageUncommitted) {
  ConstructorEscuela e;
  Escuela(e);
  TMarcoDatos& marco = CrearEnPrincipal();
  auto* flotante = new QWidget(principal_.get(), Qt::Window);
  // The view is recognised by this property and its parent, without ever being shown. While it
  // exists, leaving the page keeps DatosModificados at 1; once it is deleted, the same call
  // commits.
  flotante->setProperty("Tag", 1);
  DocumentoEnCurso.SinCambios();
  DatosModificados = 1;  // an edit the page holds
  marco.FormDeactivate();
  EXPECT_EQ(ArchivoModificado, 0) << "nothing committed";
  EXPECT_EQ(DatosModificados, 1);
  EXPECT_EQ(marco.EntidadesPagina, nullptr);
  delete flotante;
  marco.FormDeactivate();
  EXPECT_EQ(ArchivoModificado, 1) << "a page without errors is committed";
  EXPECT_EQ(DatosModificados, 0);
}

TEST_F(VentanaPrincipalTest, TheTranslatorTableIsOpenWhileTheFrameLivesWhenItExists) {
  ConstructorEscuela e;
  Escuela(e);
  CrearEnPrincipal();
  EXPECT_EQ(TablaMatIB(), nullptr) << "no translator table in the scratch folder";
  // The table is looked for when a frame is built, so this one goes before the file is created and
  // a new one is made after.
  marco_.reset();
  const dbf::Database temporal(CarpetaTemporal());
  ASSERT_TRUE(temporal.createTable("matib.DBF", {dbf::FieldDef::C("ABREV", 10)}, {}));
  CrearEnPrincipal();
  ASSERT_NE(TablaMatIB(), nullptr) << "found whatever the case of its name";
  marco_.reset();
  EXPECT_EQ(TablaMatIB(), nullptr);
}

// The first frame leaves MAT in the tables when it goes. The empty school then brings the model to
// 0 subjects, so the 1 found at the end can come from nowhere but the tables.
TEST_F(VentanaPrincipalTest, AfterAnImportTheModelIsReadFromTheTables) {
  {
    ConstructorEscuela e;
    Escuela(e);
    CrearEnPrincipal();
    marco_.reset();
  }
  ConstructorEscuela vacia;
  ASSERT_EQ(NumNomAsig, 0);
  marco_.reset(new TMarcoDatos(principal_.get(), 1));
  EXPECT_EQ(NumNomAsig, 1);
  EXPECT_EQ(TextoDe(NomAsignaturas[0].ABREV), "MAT");
  EXPECT_EQ(ValidacionActiva, 1);
}

}  // namespace
}  // namespace zel
