#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "platform/core/FileLookup.h"

// Opening the main window allocates the model and re-creates the work tables
// in the program folder; closing it writes the global settings file there.
TEST(MainForm, OpensOnTheProgramFolderAndLeavesItsSettingsBehind) {
  QTemporaryDir programa;
  ASSERT_TRUE(programa.isValid());
  const std::string carpeta = programa.path().toStdString();
  zel::FijarDirPrograma(carpeta);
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
