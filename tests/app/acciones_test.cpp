// No command does nothing in silence: every named action and toolbar button
// of the main window, the data view and a solution view is bound to
// something, and the ones whose work is not built yet say "Todavía no
// disponible" when clicked.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QMetaMethod>
#include <QToolButton>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "model/Carpetas.h"
#include "model/TablaComandos.h"
#include "storage/ModuloDatos.h"
#include "storage/TablasTrabajo.h"
#include "tests/support/ProgramaPrueba.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedScreen.h"

namespace {

// Whether a signal of an object has a receiver (QObject keeps the question
// protected; a member pointer taken through a subclass may ask it of any
// object).
struct Conexiones : QObject {
  static bool Conectada(const QObject* objeto, const QMetaMethod& senal) {
    return (objeto->*(&Conexiones::isSignalConnected))(senal);
  }
};

std::string Lista(const std::vector<std::string>& nombres) {
  std::string texto;
  for (const std::string& n : nombres) texto += n + " ";
  return texto;
}

class Acciones : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(zel::CrearTablas(), 1); }
  zel::prueba::ProgramaPrueba programa_;
};

TEST_F(Acciones, EveryActionAndButtonOfTheThreeWindowsIsBound) {
  zel::TDataMod datos;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  form.show();
  form.MostrarMarcoDatos(0);
  form.MostrarMarcoSoluc();
  ASSERT_NE(form.MarcoDatos(), nullptr);
  ASSERT_NE(form.MarcoSoluc(), nullptr);

  std::vector<std::string> sueltas;
  int vistas = 0;
  for (QAction* accion : form.findChildren<QAction*>()) {
    if (accion->objectName().isEmpty() || accion->isSeparator() || accion->menu() != nullptr)
      continue;
    ++vistas;
    if (!Conexiones::Conectada(accion, QMetaMethod::fromSignal(&QAction::triggered)))
      sueltas.push_back(accion->objectName().toStdString());
  }
  for (QToolButton* boton : form.findChildren<QToolButton*>()) {
    // Qt's own buttons (the menu bar's overflow arrow) are named "qt_...".
    if (boton->objectName().isEmpty() || boton->objectName().startsWith("qt_") ||
        boton->defaultAction() != nullptr)
      continue;
    ++vistas;
    // A button of a group (the sort buttons of a page) answers through it.
    const QButtonGroup* grupo = boton->group();
    const bool porGrupo =
        grupo != nullptr &&
        Conexiones::Conectada(grupo, QMetaMethod::fromSignal(&QButtonGroup::idClicked));
    if (!porGrupo && !Conexiones::Conectada(boton, QMetaMethod::fromSignal(&QToolButton::clicked)))
      sueltas.push_back(boton->objectName().toStdString());
  }
  EXPECT_GT(vistas, 100) << "the three windows' items were walked";
  EXPECT_TRUE(sueltas.empty()) << "bound to nothing: " << Lista(sueltas);
}

// The items whose work no window has built yet answer in status panel 0.
TEST_F(Acciones, TheDepartmentsExchangeButtonsAndTheExportReachTheirCommands) {
  zel::TDataMod datos;
  TMainForm form(&datos);
  ASSERT_TRUE(form.preparada());
  form.show();
  form.MostrarMarcoDatos(0);
  form.MostrarMarcoSoluc();
  zel::ScriptedScreen pantalla;
  zel::ScriptedFileChooser elector;
  ASSERT_NE(form.MarcoDatos(), nullptr);
  EXPECT_TRUE(zel::HayComandoDe(&form, "MExportar"));
  // Each button asks for its folder; cancelled, the export has still
  // written its tables into the departments folder.
  for (const char* boton : {"BExportarDepart", "BImportarDepart"}) {
    SCOPED_TRACE(boton);
    EXPECT_TRUE(zel::HayComandoDe(form.MarcoDatos(), std::string(boton) + "Click"));
    auto* pulsador = form.MarcoDatos()->findChild<QAbstractButton*>(boton);
    ASSERT_NE(pulsador, nullptr);
    elector.cancel();
    pulsador->click();
  }
  ASSERT_EQ(elector.shown().size(), 2u);
  EXPECT_TRUE(elector.shown()[0].folder);
  EXPECT_TRUE(zel::dbf::Database(programa_.Texto() + "/Departamentos").tableExists("asigdeprof"));
  EXPECT_TRUE(pantalla.messages().empty());
  EXPECT_TRUE(pantalla.statusTexts(0).empty() ||
              pantalla.statusText(0) != zel::TextoNoDisponible());
}

}  // namespace
