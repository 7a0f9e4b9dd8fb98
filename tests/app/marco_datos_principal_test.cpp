#include <gtest/gtest.h>

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <cstring>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Seams.h"
#include "model/TablaErrores.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ProgramaPrueba.h"

// The main window shows the data view through its factory, docked, with the
// subject names in front and their grid in the focus; closing every view
// and the window itself frees it cleanly.
TEST(MarcoDatosPrincipal, TheMainWindowShowsTheDataViewOverTheSchool) {
  zel::prueba::ProgramaPrueba programa;
  ASSERT_EQ(zel::CrearTablas(), 1);
  zel::TDataMod datos;
  {
    TMainForm form(&datos);
    ASSERT_TRUE(form.preparada());
    std::strcpy(zel::NomAsignaturas[0].ABREV, "MAT");
    zel::NomAsignaturas[0].ID = 0;
    zel::NumNomAsig = 1;
    form.show();
    form.MostrarMarcoDatos(0);
    QWidget* marco = form.MarcoDatos();
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->objectName(), QString("MarcoDatos"));
    EXPECT_TRUE(zel::serviciosDatos().MarcoDatosAbierto());
    auto* paginas = marco->findChild<QTabWidget*>("PageControl");
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(paginas->currentWidget()->objectName(), QString("TabNomAsg"));
    QApplication::processEvents();
    QWidget* rejilla = marco->findChild<QWidget*>("DBGridNomAsg");
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_TRUE(foco == rejilla || rejilla->isAncestorOf(foco))
        << foco->metaObject()->className() << " " << foco->objectName().toStdString();
    form.CerrarVentanas();
    EXPECT_EQ(form.MarcoDatos(), nullptr);
    EXPECT_FALSE(zel::serviciosDatos().MarcoDatosAbierto());
    form.MostrarMarcoDatos(0);
    EXPECT_NE(form.MarcoDatos(), nullptr);
  }
  EXPECT_FALSE(zel::serviciosDatos().MarcoDatosAbierto()) << "the window took its view with it";
}

// A generation refused for its data brings the data view up again: its error
// pane opens at once, without waiting for the planner to change tabs.
TEST(MarcoDatosPrincipal, ShowingTheDataViewWithErrorsOpensTheErrorPaneAtOnce) {
  zel::prueba::ProgramaPrueba programa;
  ASSERT_EQ(zel::CrearTablas(), 1);
  zel::TDataMod datos;
  {
    TMainForm form(&datos);
    ASSERT_TRUE(form.preparada());
    form.show();
    form.MostrarMarcoDatos(0);
    QApplication::processEvents();
    auto* division = form.MarcoDatos()->findChild<QSplitter*>("SplitErrores");
    ASSERT_NE(division, nullptr);
    ASSERT_EQ(division->sizes().at(1), 0) << "no errors: the pane is closed";

    zel::tablaErrores().anadir("No hay asignaturas para colocar.", "", -1, -1);
    zel::HayErrores = 1;
    form.MostrarMarcoDatos(0);
    EXPECT_GT(division->sizes().at(1), 0);
    zel::HayErrores = 0;
  }
}
