#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/TablaErrores.h"
#include "platform/core/FileLookup.h"
#include "platform/core/Screen.h"
#include "platform/widgets/QtScreen.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ProgramaPrueba.h"

// Opening the main window allocates the model and re-creates the work tables
// in the program folder; closing it writes the global settings file there.
TEST(MainForm, OpensOnTheProgramFolderAndLeavesItsSettingsBehind) {
  zel::prueba::ProgramaPrueba programa;
  const std::string carpeta = programa.Texto();
  {
    TMainForm form;
    EXPECT_EQ(form.windowTitle(), QString("Zelterra  "));
    EXPECT_EQ(form.objectName(), QString("MainForm"));
    EXPECT_NE(zel::Lineas, nullptr);
    EXPECT_FALSE(zel::findFileNoCase(carpeta, "asig.dbf").empty());
    EXPECT_FALSE(zel::findFileNoCase(carpeta, "errores.dbf").empty());
  }
  EXPECT_EQ(zel::Lineas, nullptr);
  EXPECT_FALSE(zel::findFileNoCase(carpeta, "ZELTERRA.CFG").empty());
}

// The main window installs the program's real implementations for its
// lifetime and puts the stand-ins back when it goes.
TEST(MainForm, InstallsTheRealSeamsForItsLifetime) {
  zel::prueba::ProgramaPrueba programa;
  ASSERT_EQ(zel::CrearTablas(), 1);
  zel::TDataMod datos;
  {
    TMainForm form(&datos);
    EXPECT_TRUE(form.preparada());
    EXPECT_NE(dynamic_cast<zel::QtScreen*>(&zel::screen()), nullptr);
    EXPECT_NE(&zel::tablaErrores(), static_cast<zel::TablaErrores*>(&zel::tablaErroresEnMemoria()))
        << "the errors go to the work table";
  }
  EXPECT_EQ(dynamic_cast<zel::QtScreen*>(&zel::screen()), nullptr);
  EXPECT_EQ(zel::CosturaPantalla().set(nullptr), nullptr) << "the silent screen is back";
  EXPECT_EQ(&zel::tablaErrores(), static_cast<zel::TablaErrores*>(&zel::tablaErroresEnMemoria()));
}

// The title names the document without its extension, but a recovered state
// with its extension: the planner sees which of the two a save writes.
TEST(MainForm, TheTitleTellsARecoveredStateFromItsDocument) {
  zel::prueba::ProgramaPrueba programa;
  TMainForm form;
  const struct {
    const char* archivo;
    const char* titulo;
  } casos[] = {{"/datos/EJEMPLO.DAT", "Zelterra  /datos/ejemplo"},
               {"/datos/EJEMPLO.Q01", "Zelterra  /datos/ejemplo.q01"},
               {"/datos/EJEMPLO.QOM", "Zelterra  /datos/ejemplo"}};
  for (const auto& c : casos) {
    zel::DocumentoEnCurso.Nombrado(c.archivo);
    form.ActualizarTitulo();
    EXPECT_EQ(form.windowTitle(), QString(c.titulo)) << c.archivo;
  }
  zel::DocumentoEnCurso.Nombrado("");
}
